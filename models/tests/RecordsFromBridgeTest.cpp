// The records read from the Bridge front's real answers over the simulated controller's default
// scenario, compared with the scenario file.
#include "AdapterBridgeData.h"
#include "Bridge.h"
#include "EventItem.h"
#include "PDBridgeData.h"
#include "PackageVDBridgeData.h"
#include "RecordTestSupport.h"
#include "ScheduleBridgeData.h"
#include "StoredForm.h"
#include "XmlAnswerReader.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Models;
using RecordTest::properties;

namespace {

// Walks down to controller.adapters in the scenario file. An unreadable file or a missing key ends
// in an empty array, so the caller has to check for that before looping.
QJsonArray scenarioAdapters()
{
    QFile file(QStringLiteral(NOLVA_DEFAULT_SCENARIO));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll())
            .object()
            .value(QStringLiteral("controller"))
            .toObject()
            .value(QStringLiteral("adapters"))
            .toArray();
}

// Every stored record reads back from its stored form as it was.
template <typename Record>
void expectRoundTrip(const Record &record)
{
    // Writes the record into a byte array and reads it into a fresh one. Both streams get the same
    // version, since QDataStream's encoding of types depends on it.
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(StoredForm::StreamVersion);
        ASSERT_TRUE(record.serialize(out));
    }
    QDataStream in(bytes);
    in.setVersion(StoredForm::StreamVersion);
    Record restored;
    ASSERT_TRUE(restored.deserialize(in));
    // Bytes left over would mean that writing and reading disagree about the fields, even if the
    // ones read look right.
    EXPECT_TRUE(in.atEnd());
    auto expected = properties(record);
    auto actual = properties(restored);
    // These properties do not come back from the stored form, so they are taken out of both maps.
    // Erasing a name that a record type does not have does nothing, which lets one list serve the
    // different types.
    for (const char *notStored : {"lowPowerMode", "alias", "encrypted", "vdBGADescription"}) {
        expected.erase(notStored);
        actual.erase(notStored);
    }
    EXPECT_EQ(actual, expected);
}

// Cuts a list answer into its elements by the record type's own element name and reads each into a
// record. One that fails to parse is reported but still added, so the size matches the number of
// elements. Records are QObjects and cannot be copied, hence the pointers.
template <typename Record>
std::vector<std::unique_ptr<Record>> readList(const QString &answer)
{
    std::vector<std::unique_ptr<Record>> records;
    for (const QString &element : XmlAnswerReader::splitElements(answer, Record::elementName())) {
        auto record = std::make_unique<Record>();
        EXPECT_TRUE(record->parseXml(element)) << element.toStdString();
        records.push_back(std::move(record));
    }
    return records;
}

class RecordsFromBridgeTest : public ::testing::Test
{
protected:
    // Runs before the fixture's members are destroyed, so the wrapper is released while the
    // application object still exists.
    void TearDown() override { Bridge::releaseAdapterWrapper(); }

    // QCoreApplication keeps references to argc and argv. They are declared before app, so they
    // are initialised earlier and destroyed later than it.
    int argc = 1;
    char name[32] = "models_bridge_tests";
    char *argv[2] = {name, nullptr};
    QCoreApplication app{argc, argv};
};

TEST_F(RecordsFromBridgeTest, DefaultScenario)
{
    const QJsonArray expectedAdapters = scenarioAdapters();
    // Without this check, an unreadable scenario would skip the loop below.
    ASSERT_FALSE(expectedAdapters.isEmpty());

    const auto adapters =
            readList<AdapterBridgeData>(Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter));
    ASSERT_EQ(adapters.size(), size_t(expectedAdapters.size()));

    int eventCount = 0;
    for (const QJsonValue &value : expectedAdapters) {
        const QJsonObject expected = value.toObject();
        const QString serial = expected.value(QStringLiteral("serial")).toString();
        SCOPED_TRACE(serial.toStdString());
        ASSERT_TRUE(std::any_of(adapters.begin(), adapters.end(),
                                [&serial](const auto &a) { return a->serial() == serial; }));
        // The list calls further down carry no serial, so they depend on this selection; it has to
        // come first in each round.
        ASSERT_TRUE(Bridge::selectAdapter(serial));

        AdapterBridgeData adapter;
        ASSERT_TRUE(adapter.parseXml(Bridge::getSingleInfo(Bridge::SingleInfo_Adapter, serial)));
        EXPECT_EQ(adapter.serial(), serial);
        EXPECT_EQ(adapter.maxPD(), expected.value(QStringLiteral("maxPd")).toInt());
        EXPECT_EQ(adapter.alias(), expected.value(QStringLiteral("alias")).toString());
        expectRoundTrip(adapter);

        // Disk sizes in bytes by id, taken from the scenario's KiB numbers. The array checks below
        // use them again, so this loop must run before those.
        std::map<int, qulonglong> diskBytes;
        for (const QJsonValue &d : expected.value(QStringLiteral("disks")).toArray()) {
            const QJsonObject disk = d.toObject();
            const int id = disk.value(QStringLiteral("id")).toInt();
            diskBytes[id] = qulonglong(disk.value(QStringLiteral("sizeKiB")).toDouble()) * 1024;
            PDBridgeData record;
            ASSERT_TRUE(record.parseXml(Bridge::getSingleInfoById(Bridge::SingleInfo_PD, id)));
            EXPECT_EQ(record.id(), id);
            EXPECT_EQ(record.serial(), disk.value(QStringLiteral("serial")).toString());
            EXPECT_EQ(record.model(), disk.value(QStringLiteral("model")).toString());
            EXPECT_EQ(record.size(), diskBytes[id]);
            expectRoundTrip(record);
        }
        const auto disks = readList<PDBridgeData>(Bridge::getArrayInfo(Bridge::ArrayInfo_PD));
        ASSERT_EQ(disks.size(), diskBytes.size());
        // Looking up an id that the scenario does not have inserts 0, so a stray disk shows up as
        // a size mismatch.
        for (const auto &disk : disks)
            EXPECT_EQ(disk->size(), diskBytes[disk->id()]) << disk->id();

        const QJsonArray expectedArrays = expected.value(QStringLiteral("arrays")).toArray();
        const auto arrays =
                readList<PackageVDBridgeData>(Bridge::getArrayInfo(Bridge::ArrayInfo_PackageVD));
        ASSERT_EQ(arrays.size(), size_t(expectedArrays.size()));
        for (const QJsonValue &a : expectedArrays) {
            const QJsonObject array = a.toObject();
            const int id = array.value(QStringLiteral("ldId")).toInt();
            PackageVDBridgeData record;
            ASSERT_TRUE(
                    record.parseXml(Bridge::getSingleInfoById(Bridge::SingleInfo_PackageVD, id)));
            EXPECT_EQ(record.id(), id);
            EXPECT_EQ(record.name(), array.value(QStringLiteral("name")).toString());
            EXPECT_EQ(int(record.raid()), array.value(QStringLiteral("raid")).toInt());
            QList<int> members;
            // Starts at the largest value, so the first member always replaces it.
            qulonglong smallest = ~0ULL;
            for (const QJsonValue &m : array.value(QStringLiteral("members")).toArray()) {
                members.append(m.toInt());
                smallest = std::min(smallest, diskBytes[m.toInt()]);
            }
            EXPECT_EQ(record.disks(), members);
            // RAID 5 spends one member's worth of space on parity, and each member counts only as
            // much as the smallest: three members, the smallest of 1000 KiB, give 2 * 1024000 =
            // 2048000 bytes.
            if (record.raid() == EnumTypes::RAID_5) {
                EXPECT_EQ(record.size(), smallest * qulonglong(members.size() - 1));
            }
            expectRoundTrip(record);
        }

        for (const auto &schedule :
             readList<ScheduleBridgeData>(Bridge::getArrayInfo(Bridge::ArrayInfo_Schedule)))
            expectRoundTrip(*schedule);

        for (const auto &event : readList<EventItem>(Bridge::getEvent())) {
            EXPECT_EQ(event->adapterSN(), serial);
            EXPECT_TRUE(event->isKnownEvent()) << event->rawXml().toStdString();
            event->setAdapterDescription(adapter.alias());
            expectRoundTrip(*event);
            ++eventCount;
        }
    }
    // The checks inside the event loop pass unnoticed if there are no events. Counting over all
    // adapters requires at least one, though not one from each.
    EXPECT_GT(eventCount, 0);
}

} // namespace
