/*
 * Pins the binary stored form of the records. Bytes a record writes are compared with bytes laid
 * out by hand through StoredBytes, and such bytes are read back into new records. The written
 * records mostly come from XML fixtures, so data runs from XML to a record, to a stream and into a
 * second record, and the two are compared by their properties. The remaining tests cover what
 * reading must leave alone, such as fields outside the form or a whole record with a refused
 * header, and how failing streams are reported.
 */
#include "StoredForm.h"
#include "AdapterBridgeData.h"
#include "EventBridgeData.h"
#include "EventItem.h"
#include "LogCapture.h"
#include "PDBridgeData.h"
#include "PackageVDBridgeData.h"
#include "RecordTestSupport.h"
#include "ScheduleBridgeData.h"
#include "SignalLog.h"
#include "StoredBytes.h"

#include <QBuffer>
#include <QDataStream>

#include <gtest/gtest.h>

using namespace Models;
using RecordTest::fixture;
using RecordTest::properties;
using RecordTest::SignalLog;

namespace {

// The id is the first text of a stored record and tells the kinds apart: an event refuses bytes
// that start with the adapter's id.
constexpr const char *adapterTypeId = "B7854C9E-0B82-4EDF-97D2-01E903DED81F";
constexpr const char *eventTypeId = "168B468C-7E91-4B6C-AB2E-4CFCECD164E2";

// The stream version is set before writing because it decides how QDataStream encodes Qt types.
// EXPECT is used since ASSERT cannot stand in a function that returns a value.
QByteArray serialized(const AbstractBridgeData &record)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(StoredForm::StreamVersion);
    EXPECT_TRUE(record.serialize(stream));
    return bytes;
}

// The adapter of adapter.xml in its stored form.
QByteArray adapterBytes(quint8 reserved = 0)
{
    // The order of the calls is the format. Fields carry no name or tag, so one line moved or left
    // out shifts the meaning of the bytes after it.
    return StoredBytes()
            .header(adapterTypeId)
            .i32(1)          // adapterLinkType
            .byte(1)         // alarmStatus
            .byte(1)         // autoRebuild
            .text("BL 2.01") // bootLoader
            .i32(4)          // device
            .i32(10)         // diskCheckSpeed
            .text("1.0.4")   // driver
            .text("1.2.3")   // firmware
            .i32(0)          // id
            .i32(30)         // initSpeed
            .i32(2)          // maxParityDisks
            .i32(8)          // maxPD
            .i32(40)         // migrateSpeed
            .text("5.7")     // nxpVersion
            .i32(8)          // portCount
            .i32(50)         // rebuildSpeed
            .text("1A")      // revision
            .text("SN-0001") // serial
            .byte(0)         // smartPoll
            .i32(4)          // subDevice
            .text("6981")    // subVendor
            .byte(reserved)  // reserved flag
            .list({0, 5})    // supportRAIDMode
            .list({64, 128}) // supportStripeSize
            .i32(20)         // syncSpeed
            .text("70")      // vendor
            .bytes();
}

class StoredFormTest : public ::testing::Test
{};

TEST_F(StoredFormTest, AdapterGoldenBytesBothWays)
{
    AdapterBridgeData adapter;
    ASSERT_TRUE(adapter.parseXml(fixture(QStringLiteral("adapter.xml"))));
    EXPECT_EQ(serialized(adapter).toHex(), adapterBytes().toHex());

    // The reserved flag has no property, but is read and written back.
    const QByteArray withReserved = adapterBytes(1);
    QDataStream in(withReserved);
    in.setVersion(StoredForm::StreamVersion);
    AdapterBridgeData restored;
    ASSERT_TRUE(restored.deserialize(in));
    EXPECT_EQ(in.status(), QDataStream::Ok);
    // Status and end are checked together: reading neither ran short nor left bytes over, so a
    // record following in the same stream would start at the right place.
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(serialized(restored).toHex(), withReserved.toHex());
    // The stored text is the decimal 6981, shown in hexadecimal: 0x1B45 is 27 * 256 + 69.
    EXPECT_EQ(restored.subVendor(), "0x1B45");
    EXPECT_EQ(restored.supportRAIDModeString(), "0; 5");
}

TEST_F(StoredFormTest, EventRowGoldenBytesBothWays)
{
    // 4294967296 is 2 to the power of 32, so a time stamp cut to 32 bits would come out as 0. The
    // leading space of the serial and the repeated 3 in params are data and have to be kept.
    const QByteArray golden = StoredBytes()
                                      .header(eventTypeId)
                                      .i32(1)            // adapterID
                                      .text(" SN-0001")  // adapterSN
                                      .i32(76)           // code
                                      .i32(3)            // deviceID
                                      .i32(1)            // evtClass
                                      .i32(2)            // evtSeverity
                                      .i32(42)           // id
                                      .text("Data")      // packageVDName
                                      .list({3, 0, 3})   // params
                                      .i32(5)            // raidAfterMigration
                                      .i32(1)            // raidBeforeMigration
                                      .i32(2)            // senseDataLength
                                      .list({112, 6})    // senseDatas
                                      .i64(4294967296LL) // timeStamp
                                      .text("Office")    // adapterDescription
                                      .bytes();
    EventItem event;
    ASSERT_TRUE(event.parseXml(fixture(QStringLiteral("event.xml"))));
    // Set apart from the XML and stored last, after the fields of the event itself.
    event.setAdapterDescription(QStringLiteral("Office"));
    EXPECT_EQ(serialized(event).toHex(), golden.toHex());

    QDataStream in(golden);
    in.setVersion(StoredForm::StreamVersion);
    EventItem restored;
    ASSERT_TRUE(restored.deserialize(in));
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(properties(restored), properties(event));
}

TEST_F(StoredFormTest, StoredRecordsRoundTripWithoutSignals)
{
    struct Case
    {
        const char *fixture;
        std::unique_ptr<QObject> written;
        std::unique_ptr<QObject> read;
        // Properties the stored form leaves out. They are dropped from both sides before
        // comparing, so a new property that is not stored belongs here, or the test fails once its
        // fixture gives it a value other than the default.
        std::vector<std::string> notStored;
    };
    Case cases[] = {
            {"adapter.xml",
             std::make_unique<AdapterBridgeData>(),
             std::make_unique<AdapterBridgeData>(),
             {"lowPowerMode", "alias", "encrypted"}},
            {"packagevd.xml",
             std::make_unique<PackageVDBridgeData>(),
             std::make_unique<PackageVDBridgeData>(),
             {"encrypted", "vdBGADescription"}},
            {"pd.xml", std::make_unique<PDBridgeData>(), std::make_unique<PDBridgeData>(), {}},
            {"event.xml",
             std::make_unique<EventBridgeData>(),
             std::make_unique<EventBridgeData>(),
             {}},
            {"schedule.xml",
             std::make_unique<ScheduleBridgeData>(),
             std::make_unique<ScheduleBridgeData>(),
             {}},
    };
    for (Case &c : cases) {
        SCOPED_TRACE(c.fixture);
        // The table holds QObjects, which SignalLog needs, while parsing and streaming go through
        // AbstractBridgeData. A kind added to the table has to be both, otherwise the cast gives
        // null.
        auto *written = dynamic_cast<AbstractBridgeData *>(c.written.get());
        auto *read = dynamic_cast<AbstractBridgeData *>(c.read.get());
        const QString xml = fixture(QString::fromLatin1(c.fixture));
        ASSERT_TRUE(written->parseXml(xml));

        const QByteArray bytes = serialized(*written);
        QDataStream in(bytes);
        in.setVersion(StoredForm::StreamVersion);
        // Attached before the read, because a spy counts from the moment it is connected.
        SignalLog log(c.read.get());
        ASSERT_TRUE(read->deserialize(in));
        EXPECT_TRUE(in.atEnd());
        EXPECT_TRUE(log.emitted().isEmpty()) << log.emitted().join(' ').toStdString();
        // The XML text is not part of the stored form, so a record that was only read from a
        // stream has none.
        EXPECT_TRUE(read->rawXml().isEmpty());

        auto expected = properties(*c.written);
        auto actual = properties(*c.read);
        for (const std::string &name : c.notStored) {
            expected.erase(name);
            actual.erase(name);
        }
        EXPECT_EQ(actual, expected);
    }
}

TEST_F(StoredFormTest, FieldsOutsideTheStoredFormKeepTheirValues)
{
    AdapterBridgeData target;
    // These four settings have no place in the stored bytes. A read that first reset the whole
    // record would lose them, while the serial, which is stored, is taken from the stream.
    ASSERT_TRUE(target.parseXml(QStringLiteral(
            "<Adapter><Alias>keep</Alias><LowPowerMode>1</LowPowerMode><Encrypted>1</Encrypted>"
            "<SupportMute>1</SupportMute></Adapter>")));
    const QByteArray bytes = adapterBytes();
    QDataStream in(bytes);
    ASSERT_TRUE(target.deserialize(in));
    EXPECT_EQ(target.alias(), "keep");
    EXPECT_TRUE(target.lowPowerMode());
    EXPECT_TRUE(target.encrypted());
    EXPECT_EQ(target.features(), QList<AdapterBridgeData::Feature>{AdapterBridgeData::FeatureMute});
    EXPECT_EQ(target.serial(), "SN-0001");

    // The same bytes read into a new record show that the values kept above came from the XML and
    // not from the stream.
    AdapterBridgeData fresh;
    QDataStream again(bytes);
    ASSERT_TRUE(fresh.deserialize(again));
    EXPECT_TRUE(fresh.features().isEmpty());
    EXPECT_TRUE(fresh.alias().isEmpty());
}

TEST_F(StoredFormTest, RejectedHeaders)
{
    struct Case
    {
        const char *name;
        QByteArray bytes;
        // The exact warnings expected; an empty list means the header is refused silently.
        std::vector<std::string> warnings;
    };
    AdapterBridgeData adapter;
    ASSERT_TRUE(adapter.parseXml(fixture(QStringLiteral("adapter.xml"))));
    QByteArray version2 = StoredBytes().header(eventTypeId, 2).i32(7).bytes();
    // The cases fail at different steps: the id is another kind's, there are no bytes, two of the
    // version's four bytes are there, or the version is outside what can be read. Of these,
    // version 2 alone is logged.
    const Case cases[] = {
            {"another record kind", serialized(adapter), {}},
            {"empty stream", QByteArray(), {}},
            {"stream ends inside the version",
             StoredBytes().text(eventTypeId).bytes() + QByteArray(2, '\0'),
             {}},
            {"version 0", StoredBytes().header(eventTypeId, 0).bytes(), {}},
            {"version 2",
             version2,
             {"EventBridgeDataPrivate::deserialize Can't find deserialization implementation for "
              "2 version!"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EventItem event;
        // The record is filled first, so the comparison below would notice a refused read that
        // cleared or changed a field.
        ASSERT_TRUE(event.parseXml(fixture(QStringLiteral("event.xml"))));
        const auto before = properties(event);
        // Captured from here on, so that messages from parsing the fixture do not count.
        LogCapture log;
        QDataStream in(c.bytes);
        EXPECT_FALSE(event.deserialize(in));
        // The same status for all cases, also for the empty and the cut stream, where QDataStream
        // by itself would report ReadPastEnd.
        EXPECT_EQ(in.status(), QDataStream::ReadCorruptData);
        EXPECT_EQ(properties(event), before);
        EXPECT_EQ(log.texts(LogCapture::Warning), c.warnings);
    }
}

TEST_F(StoredFormTest, WriteFailureIsReported)
{
    QBuffer buffer;
    // Open for reading only, so writes fail at the device and serialize() has to pass that on as
    // false. The stream is not reset in between, so the disk is written to one that has already
    // failed.
    buffer.open(QIODevice::ReadOnly);
    QDataStream out(&buffer);
    EventItem event;
    EXPECT_FALSE(event.serialize(out));
    PDBridgeData disk;
    EXPECT_FALSE(disk.serialize(out));
}

TEST_F(StoredFormTest, ListReaderNeverTrustsTheCount)
{
    struct Case
    {
        const char *name;
        QByteArray bytes;
        bool ok;
        QList<int> list;
    };
    // The count is checked against what the stream really holds. 0x7FFFFFF0 claims 2147483632
    // elements with no bytes behind them, and reserving room for that many 4-byte values would
    // take about 8 GiB.
    const Case cases[] = {
            {"exact", StoredBytes().list({1, 2}).bytes(), true, {1, 2}},
            {"empty", StoredBytes().list({}).bytes(), true, {}},
            {"count beyond the data", StoredBytes().i32(3).i32(1).i32(2).bytes(), false, {}},
            {"count 0xFFFFFFFF", StoredBytes().i32(-1).i32(1).bytes(), false, {}},
            {"count without elements", StoredBytes().i32(0x7FFFFFF0).bytes(), false, {}},
            {"no count", QByteArray(2, 0), false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QDataStream in(c.bytes);
        // Starts with a 9, so a list the reader did not touch cannot pass for an empty one.
        QList<int> list{9};
        StoredForm::read(in, list);
        EXPECT_EQ(in.status() == QDataStream::Ok, c.ok);
        // A failed read leaves no partial result: with a count of 3 and just 1 and 2 present, the
        // list ends empty, not as 1, 2.
        EXPECT_EQ(list, c.list);
    }

    // A stream that has already failed reads nothing.
    QByteArray bytes = StoredBytes().list({1}).bytes();
    QDataStream in(bytes);
    in.setStatus(QDataStream::ReadCorruptData);
    QStringList texts{QStringLiteral("x")};
    // The bytes hold integers while texts are asked for, which makes no difference: the list is
    // emptied and the position stays at 0.
    StoredForm::read(in, texts);
    EXPECT_TRUE(texts.isEmpty());
    EXPECT_EQ(in.device()->pos(), 0);
}

} // namespace
