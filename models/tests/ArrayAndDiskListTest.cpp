/*
 * Checks the array and disk list models against a fake backend that hands out canned XML. Small
 * builders produce that XML, the fixture loads it into the fake as list elements and as single
 * answers, and the models read it back through fetchAll, extendItem or an event handler. The tests
 * then compare the rows, the emitted signals and the number of backend reads, which they count in
 * the fake's call log. The fake must hold its new answers before a model is asked to read, and the
 * log is cleared just before a step whose reads are counted. The tests without a fixture feed XML
 * straight to a single row.
 */
#include "BaseRAIDVolumeData.h"
#include "Bridge.h"
#include "ExtendedRAIDVolumeData.h"
#include "ListBackend.h"
#include "PDListModel.h"
#include "PackageVDListModel.h"
#include "RangeModel.h"
#include "SecureConfigCopy.h"

#include "LogCapture.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Models;

namespace {

// Serial of the adapter that the fixture both registers and selects; the two uses must agree.
const QString A = QStringLiteral("SERIAL-A");

// For disks 0 and 1 this gives <Disks><ID>0</ID><ID>1</ID></Disks>; an empty list still gives the
// enclosing element.
QString disksXml(const QList<int> &disks)
{
    QString xml = QStringLiteral("<Disks>");
    for (const int disk : disks)
        xml += QStringLiteral("<ID>%1</ID>").arg(disk);
    return xml + QStringLiteral("</Disks>");
}

// PDCount is taken from the length of the disk list, so the two agree unless a caller edits the
// text afterwards, as the cases with missing disks do. The extra elements go in after the disks.
QString arrayXml(int id, int raid, int status, const QList<int> &disks, const QString &extra = {})
{
    // The last arg call fills %5 and %6 in one pass, so a percent sign inside the disk text could
    // not be taken for a marker.
    return QStringLiteral("<PackageVD><ID>%1</ID><Name>Array %1</Name><RAID>%2</RAID>"
                          "<VDStatus>%3</VDStatus><PDCount>%4</PDCount>%5%6</PackageVD>")
            .arg(id)
            .arg(raid)
            .arg(status)
            .arg(disks.size())
            .arg(disksXml(disks), extra);
}

// Backup is fixed at 1 and Unused at 0. The row reports these amounts multiplied by 1024, so an
// available value of 3 reads back as 3072.
QString distributionXml(int id, int available)
{
    return QStringLiteral("<VDDistribution><ID>%1</ID><Available>%2</Available>"
                          "<Backup>1</Backup><Unused>0</Unused></VDDistribution>")
            .arg(id)
            .arg(available);
}

// The size is in units of 1024 bytes; tests that do not look at sizes leave it at 1000.
QString diskXml(int id, const QString &serial, int status, qulonglong sizeKiB = 1000,
                const QString &extra = {})
{
    return QStringLiteral("<PD><ID>%1</ID><Serial>%2</Serial><PDStatus>%3</PDStatus>"
                          "<Size>%4</Size>%5</PD>")
            .arg(id)
            .arg(serial)
            .arg(status)
            .arg(sizeKiB)
            .arg(extra);
}

// The time stamp is in seconds: the usage records built from these events carry it in
// milliseconds, so 1234 becomes 1234000.
EventItem::Ptr event(int evtClass, int code, int deviceId, qulonglong timeStamp = 1000)
{
    auto item = std::make_shared<EventItem>();
    item->setEvtClass(EnumTypes::EvtClassType(evtClass));
    item->setCode(code);
    item->setDeviceID(deviceId);
    item->setTimeStamp(timeStamp);
    return item;
}

// Gives each test its own fake backend with one selected adapter, and a Qt application object for
// the models to run under. Members are built in declaration order before the constructor body
// runs, so the body can already use the installed backend.
class ListFixture : public ::testing::Test
{
protected:
    ListFixture()
    {
        // The pointer is borrowed from install, which stays responsible for the backend; the
        // fixture does not delete it.
        fake = install.backend();
        // The adapter is put in the fake's list before it is selected, so the selected serial is
        // one the backend can report.
        fake->setAdapters(listXml("Adapters", {adapterXml(A, 0, 4)}));
        Bridge::selectAdapter(A);
    }

    // One array: its list element, single answer and distribution.
    void setArrays(const QStringList &arrays)
    {
        // Replaces the array list as a whole. Single answers are written just for the arrays given
        // here; one set earlier for another id is not touched by this helper.
        fake->setList("PackageVD", listXml("PackageVDs", arrays));
        for (const QString &array : arrays) {
            // The id is parsed back out of the XML, so the key of the single answer cannot drift
            // from the id in its text.
            auto item = std::make_shared<PackageVDItem>();
            item->parseXml(array);
            const QString id = QString::number(item->id());
            fake->setSingle("PackageVD", id, array);
            fake->setSingle("VDDistribution", id, distributionXml(item->id(), 1));
        }
    }

    // List element and single answer get the same text here. A test that needs the two to disagree
    // has to set the single answer itself after this call.
    void setDisks(const QStringList &disks)
    {
        fake->setList("PD", listXml("PDs", disks));
        for (const QString &disk : disks) {
            PDItem item;
            item.parseXml(disk);
            fake->setSingle("PD", QString::number(item.id()), disk);
        }
    }

    // Counts the logged single reads since the log was last cleared. The comma closes the type
    // name, so a longer name that starts the same way is not counted.
    int singleReads(const char *type) const
    {
        return int(install.log->matching(std::string("getSingleInfo(") + type + ",").size());
    }
    // The closing parenthesis does here what the comma does for single reads: it ends the type
    // name in the searched text.
    int listReads(const char *type) const
    {
        return int(install.log->matching(std::string("getArrayInfo(") + type + ")").size());
    }

    ListBackendInstall install;
    ListBackend *fake = nullptr;
    // QCoreApplication keeps a reference to argc and uses argv for its whole life. These members
    // therefore stand before it: they are built first and destroyed after it.
    int argc = 1;
    char name[5] = "test";
    char *argv[1] = {name};
    QCoreApplication application{argc, argv};
};

using ArrayListTest = ListFixture;
using DiskListTest = ListFixture;

// Views address row data by these role numbers and names, so the test pins the table size, both
// ends and some entries between. Adding or removing a role changes the count and fails here.
TEST(ListRoles, ArrayAndDiskRoleTables)
{
    const auto &arrays = roleTable<PackageVDItem>();
    // Roles start one above Qt::UserRole, at 257; 55 of them without a gap end at 257 + 54 = 311,
    // the last number checked below.
    ASSERT_EQ(arrays.size(), 55);
    EXPECT_EQ(arrays.value(257), "available");
    EXPECT_EQ(arrays.value(286), "vdStatusDescription");
    EXPECT_EQ(arrays.value(287), "vdConsistentStatusDescription");
    EXPECT_EQ(arrays.value(311), "supportVDCache");
    const auto &disks = roleTable<PDItem>();
    // By the same sum, 49 roles end at 257 + 48 = 305.
    ASSERT_EQ(disks.size(), 49);
    EXPECT_EQ(disks.value(257), "adapterId");
    EXPECT_EQ(disks.value(287), "featureString");
    EXPECT_EQ(disks.value(305), "supportSpare");
}

// The plain text describes the state alone. The extended text adds the number of missing disks for
// a degraded RAID 5, and mentions a missing initialization just when the array supports
// initializing.
TEST(ArrayRow, StatusTextsAndSupport)
{
    struct Case
    {
        const char *label;
        QString xml;
        const char *plain;
        const char *extended;
        // PDCount minus the number of listed disks, but not below zero: 4 counted and 2 listed
        // gives 2, while 2 counted and 3 listed gives 0.
        int missing;
    };
    // The replace calls break the agreement between PDCount and the disk list that arrayXml sets
    // up, which is how a case gets missing or surplus disks.
    const Case cases[] = {
            {"RAID 0 with missing disks",
             arrayXml(1, 0, 1, {0}).replace("<PDCount>1", "<PDCount>3"), "No protection",
             "No protection", 2},
            {"RAID 5 degraded, two missing",
             arrayXml(1, 5, 1, {0, 1}).replace("<PDCount>2", "<PDCount>4"), "No protection",
             "No protection (2 disk(s))", 2},
            {"RAID 5 degraded, more disks than counted",
             arrayXml(1, 5, 1, {0, 1, 2}).replace("<PDCount>3", "<PDCount>2"), "No protection",
             "No protection", 0},
            {"RAID 1 not initialized", arrayXml(1, 1, 0, {0, 1}, "<VDBGAType>0</VDBGAType>"),
             "OK (Not initialized)", "OK", 0},
            {"RAID 1 not initialized, can initialize",
             arrayXml(1, 1, 0, {0, 1},
                      "<VDBGAType>0</VDBGAType><SupportInitialization>1</SupportInitialization>"),
             "OK (Not initialized)", "OK (Not initialized)", 0},
            {"RAID 1 offline", arrayXml(1, 1, 4, {0, 1}), "RAID broken", "RAID broken", 0},
            {"RAID 1 optimal", arrayXml(1, 1, 15, {0, 1}), "OK", "OK", 0},
    };
    for (const Case &c : cases) {
        PackageVDItem item;
        ASSERT_TRUE(item.parseXml(c.xml)) << c.label;
        EXPECT_EQ(item.vdConsistentStatusDescription(), QLatin1String(c.plain)) << c.label;
        EXPECT_EQ(item.vdExtendedConsistentStatusDescription(), QLatin1String(c.extended))
                << c.label;
        EXPECT_EQ(item.missingDiskCount(), c.missing) << c.label;
    }

    // A running background activity takes over both status texts, and the four support flags read
    // false although the XML sets each of them to 1. Protection is still judged from the degraded
    // RAID 5 underneath.
    PackageVDItem rebuilding;
    rebuilding.parseXml(
            arrayXml(1, 5, 1, {0, 1, 2},
                     "<VDBGAType>1</VDBGAType><SupportRebuild>1</SupportRebuild><SupportMigration>1"
                     "</SupportMigration><SupportInitialization>1</SupportInitialization>"
                     "<SupportConsistencyCheck>1</SupportConsistencyCheck>"));
    EXPECT_EQ(rebuilding.vdConsistentStatusDescription(), rebuilding.vdBGADescription());
    EXPECT_EQ(rebuilding.vdExtendedConsistentStatusDescription(), rebuilding.vdBGADescription());
    EXPECT_FALSE(rebuilding.supportRebuild());
    EXPECT_FALSE(rebuilding.supportInitialization());
    EXPECT_FALSE(rebuilding.supportMigration());
    EXPECT_FALSE(rebuilding.supportConsistencyCheck());
    EXPECT_TRUE(rebuilding.isNoProtection());

    // RAID 0 has nothing to initialize, so a stored 0 is shown as functional and initialized.
    // storedStatus keeps the raw value for callers that need what the backend said.
    PackageVDItem raid0;
    raid0.parseXml(arrayXml(1, 0, 0, {0}));
    EXPECT_TRUE(raid0.isNoProtection());
    EXPECT_EQ(raid0.storedStatus(), EnumTypes::VDStatus_FunctionalButNotInitialized);
    EXPECT_EQ(raid0.vdStatus(), EnumTypes::VDStatus_FunctionalAndInitialized);
}

TEST(ArrayRow, Distribution)
{
    PackageVDItem item;
    item.parseXml(arrayXml(2, 1, 15, {0, 1}));
    QSignalSpy available(&item, &PackageVDItem::vdDistributionAvailableChanged);
    // Three answers that must be refused: one for array 3 while the row is array 2, one without an
    // id, and one with the wrong root element. None may alter the row, so the available amount is
    // still 0 afterwards.
    EXPECT_FALSE(item.parseVDDistribution(distributionXml(3, 7)));
    EXPECT_FALSE(item.parseVDDistribution(QStringLiteral("<VDDistribution/>")));
    EXPECT_FALSE(item.parseVDDistribution(QStringLiteral("<PackageVD><ID>2</ID></PackageVD>")));
    EXPECT_EQ(item.vdDistributionAvailable(), 0u);
    EXPECT_TRUE(item.parseVDDistribution(distributionXml(2, 3)));
    EXPECT_EQ(item.vdDistributionAvailable(), 3072u);
    EXPECT_EQ(item.vdDistributionBackup(), 1024u);
    // Parsing the same answer again succeeds but changes nothing, so the spy still holds the one
    // signal from the first time.
    EXPECT_TRUE(item.parseVDDistribution(distributionXml(2, 3)));
    EXPECT_EQ(available.count(), 1);
    EXPECT_EQ(item.vdDistributionXml(), distributionXml(2, 3));
}

TEST_F(ArrayListTest, FetchKeepsTheCurrentArrayById)
{
    // The ids 0 and 3 differ from the positions 0 and 1 on purpose: a mix-up of id and row would
    // show in the checks below.
    setArrays({arrayXml(0, 1, 15, {0, 1}), arrayXml(3, 5, 15, {2, 3, 4})});
    PackageVDListModel model;
    QSignalSpy current(&model, &PackageVDListModel::currentItemChanged);
    EXPECT_TRUE(model.fetchAll());
    ASSERT_EQ(model.count(), 2);
    EXPECT_EQ(model.currentItem()->id(), 0);
    // The 1024 comes from the distribution answer, where available is 1, so a fetch also reads the
    // distribution of the arrays it lists.
    EXPECT_EQ(model.items().at(1)->vdDistributionAvailable(), 1024u);
    EXPECT_EQ(model.arrayNameList(), (QStringList{"Array 0", "Array 3"}));
    EXPECT_FALSE(model.checkUnique(QStringLiteral("Array 3")));
    // Names are compared with regard to case, so "array 3" counts as unused beside "Array 3".
    EXPECT_TRUE(model.checkUnique(QStringLiteral("array 3")));
    // The argument is a row, not an id; extending row 1 also makes its array, id 3, the current
    // one.
    EXPECT_TRUE(model.extendItem(1));
    EXPECT_EQ(model.currentItem()->id(), 3);

    // Unchanged: no signal at all; the refresh of an unchanged row is true and emits nothing.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // The earlier fetch and row change have already signalled, so the spy is emptied before the
    // quiet part is measured.
    current.clear();
    EXPECT_TRUE(model.fetchAll());
    EXPECT_TRUE(model.extendItem(1));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(current.count(), 0);

    // Another order: rows are replaced by position and the current array follows its id.
    setArrays({arrayXml(3, 5, 15, {2, 3, 4}), arrayXml(0, 1, 15, {0, 1})});
    model.fetchAll();
    // The current array was id 3 in row 1 and is now in row 0. Its item is the object in the new
    // row, which is why one change signal is due although the id stayed the same.
    EXPECT_EQ(model.currentItem(), model.items().at(0).get());
    EXPECT_EQ(current.count(), 1);

    LogCapture log;
    // With two rows the valid range is 0 to 1, so -1 and 2 are the nearest values outside it.
    EXPECT_FALSE(model.extendItem(-1));
    EXPECT_FALSE(model.extendItem(2));
    EXPECT_EQ(
            log.texts(LogCapture::Error),
            (std::vector<std::string>{"error: Index not in range!", "error: Index not in range!"}));
}

TEST_F(ArrayListTest, ExtendCurrentItemDropsTheSecureConfigCopy)
{
    const QString copy = secureConfigBackupPath();
    ASSERT_FALSE(copy.isEmpty());
    // True when the file could be opened and all six bytes were written. The file is closed as the
    // lambda returns, so the copy is complete before the model acts on it.
    const auto makeCopy = [&copy] {
        QFile file(copy);
        return file.open(QIODevice::WriteOnly) && file.write("secure", 6) == 6;
    };
    PackageVDListModel model;
    ASSERT_TRUE(makeCopy());
    // An empty model has no current array, so the call fails, yet the copy must be gone all the
    // same: the removal does not depend on a successful refresh.
    EXPECT_FALSE(model.extendCurrentItem());
    EXPECT_FALSE(QFile::exists(copy));

    setArrays({arrayXml(0, 1, 15, {0, 1})});
    model.fetchAll();
    ASSERT_TRUE(makeCopy());
    QSignalSpy current(&model, &PackageVDListModel::currentItemChanged);
    EXPECT_TRUE(model.extendCurrentItem());
    EXPECT_FALSE(QFile::exists(copy));
    // Extending the current item signals even though the array is unchanged, unlike extendItem on
    // an unchanged row, which stays quiet.
    EXPECT_EQ(current.count(), 1);
}

TEST_F(ArrayListTest, GoneArrayReadsAsNoAnswer)
{
    setArrays({arrayXml(0, 1, 15, {0, 1}), arrayXml(1, 1, 15, {2, 3})});
    PackageVDListModel model;
    model.fetchAll();
    // The array is gone: its single answer is the hub's childless record, which must not blank
    // the row; the refresh falls back to reading the whole list.
    fake->setSingle("PackageVD", QStringLiteral("1"), QStringLiteral("<PackageVD/>"));
    fake->setList("PackageVD", listXml("PackageVDs", {arrayXml(0, 1, 15, {0, 1})}));
    // The call returns true although row 1 no longer exists, because the fallback read of the list
    // succeeded. The current array was in row 0 and stays there.
    EXPECT_TRUE(model.extendItem(1));
    ASSERT_EQ(model.count(), 1);
    EXPECT_EQ(model.items().at(0)->id(), 0);
    EXPECT_EQ(model.currentItem()->id(), 0);
}

TEST_F(ArrayListTest, EventsPickWholeListOrRows)
{
    setArrays({arrayXml(0, 1, 15, {0, 1}), arrayXml(1, 5, 15, {2, 3, 4})});
    PackageVDListModel model;
    model.fetchAll();

    install.log->clear();
    // Code 2 calls for the whole list. That one list read brings one single read for each of the
    // two arrays, and the code 4 event for array 1 adds no further read.
    model.vdEventListReceived({event(1, 2, 7), event(1, 4, 1)}, false);
    EXPECT_EQ(listReads("PackageVD"), 1);
    EXPECT_EQ(singleReads("PackageVD"), 2);

    install.log->clear();
    // The null event is skipped, and the two events for array 1 share one read. With array 0 that
    // makes two single reads and no list read.
    model.vdEventListReceived({nullptr, event(1, 24, 1), event(1, 25, 1), event(1, 24, 0)}, false);
    EXPECT_EQ(listReads("PackageVD"), 0);
    EXPECT_EQ(singleReads("PackageVD"), 2);

    install.log->clear();
    // With the flag set the rows count as freshly read, so an event that would otherwise refresh a
    // row causes no single read.
    model.vdEventListReceived({event(1, 4, 1)}, true);
    EXPECT_TRUE(install.log->matching("getSingleInfo").empty());

    LogCapture log;
    install.log->clear();
    // A forced update reads the whole list whatever array the event names; id 9 does not exist
    // here. It also leaves one warning in the log.
    model.internalForceUpdateEventListReceived({event(129, 1, 9)}, false);
    EXPECT_EQ(listReads("PackageVD"), 1);
    ASSERT_EQ(log.texts(LogCapture::Warning).size(), 1u);
    EXPECT_NE(log.texts(LogCapture::Warning)[0].find("Actualize all available data"),
              std::string::npos);

    install.log->clear();
    // Disk events can change the arrays too. Two of them in one batch still cost a single list
    // read.
    model.hdEventListReceived({event(2, 8, 0), event(2, 10, 0)}, false);
    EXPECT_EQ(listReads("PackageVD"), 1);
}

// Turns a record into one line of text, so that a mismatch prints readably. The part for RAID mode
// and drives, and the part for status, appear when the record's type carries them. The record must
// not be null.
std::string describe(const Telemetry::ActionData::Ptr &record)
{
    const auto *base = dynamic_cast<const Telemetry::BaseRAIDVolumeData *>(record.get());
    const auto *extended = dynamic_cast<const Telemetry::ExtendedRAIDVolumeData *>(record.get());
    std::string text = "code " + std::to_string(record->code());
    if (base)
        text += " raid " + std::to_string(base->raidMode()) + " drives " +
                std::to_string(base->driveQuantity());
    if (extended)
        text += " status " + std::to_string(extended->volumeStatus());
    return text;
}

// Each event batch must yield four signals in a fixed order: created, deleted, modified and
// alerts, with an empty list where there is nothing to report.
TEST_F(ArrayListTest, UsageRecords)
{
    using Texts = std::vector<std::string>;
    struct Case
    {
        const char *label;
        // What the model has read before the event arrives; the next field is what the backend
        // answers from then on. A deleted array can be described just from the earlier state.
        QStringList before;
        QStringList after;
        int code;
        int arrayId;
        Texts created, deleted, modified, alerts;
    };
    // A degraded event for an array that already reads optimal gives two alerts, first with status
    // 1 and then with 15, so the fault is not lost. An online event is reported for RAID 5 but not
    // for RAID 0. An unknown array is reported with -1 in its fields, except that an offline event
    // still sets status 4.
    const Case cases[] = {
            {"created",
             {},
             {arrayXml(4, 5, 15, {0, 1, 2, 3})},
             2,
             4,
             {"code 0 raid 5 drives 4"},
             {},
             {},
             {}},
            {"deleted, known before the refresh",
             {arrayXml(4, 5, 15, {0, 1, 2, 3})},
             {},
             3,
             4,
             {},
             {"code 1 raid 5 drives 4"},
             {},
             {}},
            {"degraded RAID 1 reporting degraded",
             {arrayXml(1, 1, 15, {0, 1})},
             {arrayXml(1, 1, 1, {0, 1})},
             4,
             1,
             {},
             {},
             {},
             {"code 2 raid 1 drives 2 status 1"}},
            {"degraded RAID 1 reporting optimal",
             {arrayXml(1, 1, 15, {0, 1})},
             {arrayXml(1, 1, 15, {0, 1})},
             4,
             1,
             {},
             {},
             {},
             {"code 2 raid 1 drives 2 status 1", "code 2 raid 1 drives 2 status 15"}},
            {"quick init done on RAID 0",
             {arrayXml(1, 0, 0, {0, 1})},
             {arrayXml(1, 0, 0, {0, 1})},
             45,
             1,
             {},
             {},
             {},
             {"code 2 raid 0 drives 2 status 15"}},
            {"quick init done on RAID 5",
             {arrayXml(1, 5, 0, {0, 1, 2})},
             {arrayXml(1, 5, 0, {0, 1, 2})},
             45,
             1,
             {},
             {},
             {},
             {"code 2 raid 5 drives 3 status 0"}},
            {"online RAID 0",
             {arrayXml(1, 0, 15, {0})},
             {arrayXml(1, 0, 15, {0})},
             1,
             1,
             {},
             {},
             {},
             {}},
            {"online RAID 5",
             {arrayXml(1, 5, 15, {0, 1, 2})},
             {arrayXml(1, 5, 15, {0, 1, 2})},
             1,
             1,
             {},
             {},
             {},
             {"code 2 raid 5 drives 3 status 15"}},
            {"online, unknown array",
             {},
             {},
             1,
             9,
             {},
             {},
             {},
             {"code 2 raid -1 drives -1 status -1"}},
            {"offline, unknown array",
             {},
             {},
             0,
             9,
             {},
             {},
             {},
             {"code 2 raid -1 drives -1 status 4"}},
            {"modified",
             {arrayXml(1, 5, 15, {0, 1, 2})},
             {arrayXml(1, 6, 15, {0, 1, 2, 3})},
             256,
             1,
             {},
             {},
             {"code 3 raid 6 drives 4"},
             {}},
            {"outside the table",
             {arrayXml(1, 5, 15, {0, 1, 2})},
             {arrayXml(1, 5, 15, {0, 1, 2})},
             24,
             1,
             {},
             {},
             {},
             {}},
    };
    // The second pass keeps the cases whose backend state does not change, 8 of the 12, and
    // expects the same records from them as the first pass.
    for (const bool first : {false, true}) {
        for (const Case &c : cases) {
            // A first fetch for a newly selected adapter comes with the rows already read.
            if (first && c.before != c.after)
                continue;
            setArrays(c.before);
            PackageVDListModel model;
            model.fetchAll();
            // The backend changes after the fetch, so the model still holds the old rows when the
            // event reaches it.
            setArrays(c.after);
            // One entry per signal, empty ones included, so that the position tells the four kinds
            // apart.
            std::vector<Texts> emitted;
            std::vector<qint64> times;
            QObject::connect(&model, &PackageVDListModel::telemetryRecordFound,
                             [&](std::vector<Telemetry::ActionData::Ptr> records) {
                                 Texts texts;
                                 for (const auto &record : records) {
                                     texts.push_back(describe(record));
                                     times.push_back(record->time());
                                 }
                                 emitted.push_back(texts);
                             });
            model.vdEventListReceived({event(1, c.code, c.arrayId, 1234)}, first);
            const std::string label = std::string(c.label) + (first ? " (first fetch)" : "");
            // Stops the test here if the number of signals is off, since the checks below index
            // into the list.
            ASSERT_EQ(emitted.size(), 4u) << label;
            EXPECT_EQ(emitted[0], c.created) << label;
            EXPECT_EQ(emitted[1], c.deleted) << label;
            EXPECT_EQ(emitted[2], c.modified) << label;
            EXPECT_EQ(emitted[3], c.alerts) << label;
            for (const qint64 time : times)
                EXPECT_EQ(time, 1234000) << label;
        }
    }
}

// One status number decides the whole group of answers. Status 98 is assigned, a dedicated spare
// and a template at once, while 512 is assigned and a template but no spare.
TEST(DiskRow, StatusGroupsAndFeatures)
{
    struct Case
    {
        int status;
        bool offline, assigned, dedicated, spare, templ, free, patrol;
    };
    const Case cases[] = {
            {10, false, false, false, false, false, false, false},
            {98, false, true, true, true, true, false, true},
            {32, false, false, false, false, false, true, true},
            {9, true, false, false, false, false, false, false},
            {512, false, true, false, false, true, false, false},
    };
    for (const Case &c : cases) {
        PDItem disk;
        disk.parseXml(diskXml(0, QStringLiteral("S"), c.status, 1,
                              QStringLiteral("<SupportMediaPatrol>1</SupportMediaPatrol>")));
        EXPECT_EQ(disk.isOffline(), c.offline) << c.status;
        EXPECT_EQ(disk.isOnline(), !c.offline) << c.status;
        EXPECT_EQ(disk.isAssigned(), c.assigned) << c.status;
        EXPECT_EQ(disk.isDedicatedSpare(), c.dedicated) << c.status;
        EXPECT_EQ(disk.isSpare(), c.spare) << c.status;
        EXPECT_EQ(disk.isArrayTemplate(), c.templ) << c.status;
        EXPECT_EQ(disk.isFree(), c.free) << c.status;
        EXPECT_EQ(disk.mediaPatrolRunningOnDrive(), c.patrol) << c.status;
        // The XML says media patrol is supported in each case, yet a free disk must report false.
        EXPECT_EQ(disk.supportMediaPatrol(), !c.free) << c.status;
    }

    PDItem disk;
    EXPECT_EQ(disk.featureString(), QStringLiteral("No features found"));
    // Two feature values added together, SMART and NCQ; the text lists them in that order, joined
    // by a semicolon and a space.
    disk.setPdFeature(1 + 64);
    EXPECT_EQ(disk.featureString(),
              RangeModel::pdFeatureDescription(EnumTypes::PDFeature_SMART) + "; " +
                      RangeModel::pdFeatureDescription(EnumTypes::PDFeature_NCQ));
    EXPECT_TRUE(disk.hasPDFeature(EnumTypes::PDFeature_SMART));
    EXPECT_FALSE(disk.hasPDFeature(EnumTypes::PDFeature_TCQ));
    // clone hands back a raw pointer that the caller owns, hence the unique_ptr. Cloning null
    // gives null.
    std::unique_ptr<PDItem> copy(PDItem::clone(&disk));
    EXPECT_EQ(copy->pdFeature(), 65u);
    EXPECT_EQ(PDItem::clone(nullptr), nullptr);
}

TEST_F(DiskListTest, SpareSizes)
{
    // Sizes in 1024-byte units: 2000, 1000 and 500 whole gigabytes, and the rounding edges.
    const auto kib = [](qulonglong bytes) { return (bytes + 1023) / 1024; };
    setDisks({diskXml(0, "S0", 2, kib(2000000000000)), diskXml(1, "S1", 2, kib(1000000000000)),
              diskXml(2, "S2", 1, kib(1000000000000)), diskXml(3, "S3", 1, kib(500000000000)),
              diskXml(4, "S4", 1, kib(999999000000 + 5000)),
              diskXml(5, "S5", 1, kib(999499000000))});
    PDListModel model;
    model.fetchAll();
    // Whole gigabytes are rounded to the nearest: about 999.999 gives 1000, while 999.499 gives
    // 999. That one gigabyte decides below whether a disk is big enough.
    EXPECT_EQ(model.items().at(4)->sizeInWholeGigabytes(), 1000u);
    EXPECT_EQ(model.items().at(5)->sizeInWholeGigabytes(), 999u);
    QStringList spares;
    // A spare must match the smallest disk of the set. Disks 0 and 1 have 2000 and 1000, so 1000
    // is enough: S2 and S4 qualify, S3 with 500 and S5 with 999 do not.
    for (const PDItem::Ptr &disk : model.availableSpareItems({0, 1}))
        spares.append(disk->serial());
    EXPECT_EQ(spares, (QStringList{"S2", "S4"}));
    EXPECT_TRUE(model.availableSpareItems({9}).isEmpty());
    // An empty set or an unknown id gives no size to compare with, so the answer is no.
    EXPECT_FALSE(model.isCurrentPDAvailableAsSpare({}));
    EXPECT_FALSE(model.isCurrentPDAvailableAsSpare({9}));
    // The smallest of disks 1 and 3 has 500, and no disk in the list is smaller, so the current
    // one fits.
    EXPECT_TRUE(model.isCurrentPDAvailableAsSpare({1, 3}));
}

TEST_F(DiskListTest, CurrentDiskFollowsItsSerial)
{
    setDisks({diskXml(0, "S0", 1), diskXml(1, "S1", 1)});
    PDListModel model;
    model.fetchAll();
    model.extendItem(1);
    EXPECT_EQ(model.currentItem()->serial(), QStringLiteral("S1"));
    // The same two disks in the other order: S1 moves from row 1 to row 0, and the current disk
    // must move with it.
    setDisks({diskXml(1, "S1", 1), diskXml(0, "S0", 1)});
    QSignalSpy current(&model, &PDListModel::currentItemChanged);
    model.fetchAll();
    EXPECT_EQ(current.count(), 1);
    EXPECT_EQ(model.currentItem(), model.items().at(0).get());

    // A plug-out among SMART events: only the whole list is read.
    install.log->clear();
    model.hdEventListReceived({event(2, 12, 0), event(2, 8, 1), event(2, 12, 1)}, false);
    EXPECT_EQ(listReads("PD"), 1);
    // These two reads belong to the list read, one per disk; the SMART events in the batch add
    // none.
    EXPECT_EQ(singleReads("PD"), 2);

    install.log->clear();
    // Four events concern two disks, so repeated events for the same disk are merged into one read
    // each.
    model.hdEventListReceived({event(2, 12, 0), event(2, 12, 0), event(2, 6, 1), event(2, 30, 1)},
                              false);
    EXPECT_EQ(listReads("PD"), 0);
    EXPECT_EQ(singleReads("PD"), 2);

    // A gone disk answers the hub's childless record: the whole list is read again.
    fake->setSingle("PD", QStringLiteral("0"), QStringLiteral("<PD/>"));
    setDisks({diskXml(1, "S1", 1)});
    fake->setSingle("PD", QStringLiteral("0"), QStringLiteral("<PD/>"));
    // Since the swap, row 1 holds disk 0, the one that no longer answers. After the fallback only
    // S1 is left, and it remains the current disk.
    model.extendItem(1);
    EXPECT_EQ(model.count(), 1);
    EXPECT_EQ(model.currentItem()->serial(), QStringLiteral("S1"));
}

// Each fetch reads the list and every disk's own answer; an answer seen before is not parsed
// again, yet every change of any answer shows, and a row changed in place never leaks into a
// later fetch.
TEST_F(DiskListTest, RepeatedAnswersShowWhatTheyAndTheirChangesSay)
{
    // The list gives status 1 and the disks' own answers give 2, so the status in a row tells
    // which source it came from.
    const QString list01 = listXml("PDs", {diskXml(0, "S0", 1), diskXml(1, "S1", 1)});
    fake->setList("PD", list01);
    fake->setSingle("PD", "0", diskXml(0, "S0", 2));
    fake->setSingle("PD", "1", diskXml(1, "S1", 2));
    // Disk 2 is not in the first list; its answer waits for the step that brings in another list.
    fake->setSingle("PD", "2", diskXml(2, "S2", 5));
    PDListModel model;
    model.fetchAll();

    struct Step
    {
        const char *label;
        // True when the rows must be new objects with one dataChanged signal, false when the old
        // objects must stay and no signal may come.
        bool replaced;
        QString list;
        // Empty means that the step leaves the single answers as they are.
        QString id;
        QString single;
        QStringList serials;
        QList<int> statuses;
    };
    // The steps build on one another, because single answers stay in the fake until replaced. Rows
    // may be replaced though the visible values match, as when an absent answer gives way to an
    // unreadable one. They may also stay though the list text changed, as when the disk's own
    // answer still overrides the new serial S9 with S0.
    const Step steps[] = {
            {"nothing new", false, list01, {}, {}, {"S0", "S1"}, {2, 2}},
            {"a disk answers anew", true, list01, "0", diskXml(0, "S0", 3), {"S0", "S1"}, {3, 2}},
            {"and its earlier answer again",
             true,
             list01,
             "0",
             diskXml(0, "S0", 2),
             {"S0", "S1"},
             {2, 2}},
            {"no answer: the list's word", true, list01, "0", "<PD/>", {"S0", "S1"}, {1, 2}},
            {"an answer that does not read: the list's fields",
             true,
             list01,
             "0",
             "<VD><ID>0</ID><PDStatus>7</PDStatus></VD>",
             {"S0", "S1"},
             {1, 2}},
            {"the same answer once more", false, list01, {}, {}, {"S0", "S1"}, {1, 2}},
            {"its own answer back", true, list01, "0", diskXml(0, "S0", 2), {"S0", "S1"}, {2, 2}},
            {"another list",
             true,
             listXml("PDs", {diskXml(1, "S1", 1), diskXml(2, "S2", 1)}),
             {},
             {},
             {"S1", "S2"},
             {2, 5}},
            {"the first list again", true, list01, {}, {}, {"S0", "S1"}, {2, 2}},
            {"a new list whose new disk does not answer: the list's word",
             true,
             listXml("PDs", {diskXml(0, "S0", 1), diskXml(3, "S3", 8)}),
             "3",
             "<PD/>",
             {"S0", "S3"},
             {2, 8}},
            {"the first list again", true, list01, {}, {}, {"S0", "S1"}, {2, 2}},
            {"the list changes a serial the disk's answer keeps",
             false,
             listXml("PDs", {diskXml(0, "S9", 1), diskXml(1, "S1", 1)}),
             {},
             {},
             {"S0", "S1"},
             {2, 2}},
    };
    for (const Step &step : steps) {
        fake->setList("PD", step.list);
        if (!step.id.isEmpty())
            fake->setSingle("PD", step.id, step.single);
        install.log->clear();
        // This copy keeps the old rows alive during the fetch. Without it a new row could land at
        // a freed address and pass for the old one in the pointer comparison below.
        const QVector<PDItem::Ptr> before = model.items();
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.fetchAll();
        EXPECT_EQ(listReads("PD"), 1) << step.label;
        // A known answer saves the parsing, not the read: each listed disk is asked again,
        // including one that gives no answer.
        EXPECT_EQ(singleReads("PD"), step.serials.size()) << step.label;
        QStringList serials;
        QList<int> statuses;
        for (const PDItem::Ptr &row : model.items()) {
            serials.append(row->serial());
            statuses.append(row->pdStatus());
        }
        EXPECT_EQ(serials, step.serials) << step.label;
        EXPECT_EQ(statuses, step.statuses) << step.label;
        EXPECT_EQ(changed.count(), step.replaced ? 1 : 0) << step.label;
        EXPECT_EQ(model.items() == before, !step.replaced) << step.label;
    }

    // A shown row changed in place: the next replacement shows what the answer says.
    model.items().at(0)->setPdStatus(EnumTypes::PDStatusType(99));
    model.items().at(1)->setSerial(QStringLiteral("X"));
    // Disk 1 alone answers anew, yet row 0 must also go back from 99 to 2. That holds only if the
    // remembered result for disk 0 is separate from the row that was changed in place.
    fake->setSingle("PD", "1", diskXml(1, "S1", 4));
    model.fetchAll();
    EXPECT_EQ(model.items().at(0)->pdStatus(), 2);
    EXPECT_EQ(model.items().at(1)->serial(), QStringLiteral("S1"));
    EXPECT_EQ(model.items().at(1)->pdStatus(), 4);
}

} // namespace
