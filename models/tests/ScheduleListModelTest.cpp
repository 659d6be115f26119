/*
 * Drives the schedule list model against a fake device layer and checks both sides of it: the rows
 * it shows and the requests it sends. The fixture gives the fake one adapter and two arrays, and a
 * test then loads adapters, arrays and schedules in that order, because a fetch needs a current
 * adapter and an add needs a current array as well. Replies are XML strings built by the small
 * helpers. Reads and commands are counted by searching the text of the fake's log, so the tests
 * depend on how requests are worded there.
 */
#include "ScheduleListModel.h"
#include "AdapterListModel.h"
#include "Bridge.h"
#include "ListBackend.h"
#include "PackageVDListModel.h"

#include "LogCapture.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Models;

namespace {

// SERIAL-A is the fixture's adapter. SERIAL-B is given to schedules alone, so a row with it
// belongs to an enclosure the adapter list does not hold.
const QString A = QStringLiteral("SERIAL-A");
const QString B = QStringLiteral("SERIAL-B");

// A run-once job: its SettingDate is a day (a repeating job's holds its interval).
QString scheduleXml(int index, const QString &serial, int array, const QString &date = "20240229",
                    const QString &time = "0930")
{
    // Chained arg() calls fill the lowest marker left, so their order must follow %1 to %5:
    // serial, index, array, then date and time together. AdapterID is 0 for both serials, which
    // leaves the serial as the one thing that tells their jobs apart.
    return QStringLiteral("<Schedule><AdapterID>0</AdapterID><AdapterSN>%1</AdapterSN>"
                          "<Index>%2</Index><PackageVDID>%3</PackageVDID><ScheduleType>0"
                          "</ScheduleType><SettingDate>%4</SettingDate><SettingTime>%5"
                          "</SettingTime><VDBGAType>2</VDBGAType></Schedule>")
            .arg(serial)
            .arg(index)
            .arg(array)
            .arg(date, time);
}

QString arrayXml(int id, const QString &name)
{
    return QStringLiteral("<PackageVD><ID>%1</ID><Name>%2</Name><RAID>1</RAID></PackageVD>")
            .arg(id)
            .arg(name);
}

class ScheduleListTest : public ::testing::Test
{
protected:
    // Registers the arrays twice, in the list reply and as single replies keyed by ID. The key is
    // parsed back from the same XML, so the two replies cannot disagree when an array is changed
    // here.
    ScheduleListTest()
    {
        fake = install.backend();
        fake->setAdapters(listXml("Adapters", {adapterXml(A, 0, 4)}));
        const QStringList arrays = {arrayXml(1, "Data"), arrayXml(2, "Backup")};
        fake->setList("PackageVD", listXml("PackageVDs", arrays));
        for (const QString &array : arrays) {
            PackageVDItem item;
            item.parseXml(array);
            fake->setSingle("PackageVD", QString::number(item.id()), array);
        }
    }

    // Row count stands in for the result of the array fetch, which is not checked itself. A failed
    // ASSERT leaves this helper but not the test that called it.
    void fetchDevices()
    {
        ASSERT_TRUE(AdapterListModel::instance(nullptr, nullptr)->fetchAll());
        PackageVDListModel::instance(nullptr, nullptr)->fetchAll();
        ASSERT_EQ(PackageVDListModel::instance(nullptr, nullptr)->rowCount(), 2);
    }

    void setSchedules(const QStringList &schedules)
    {
        fake->setList("Schedule", listXml("Schedules", schedules));
    }

    // Counts since the log was last cleared, so most callers keep an earlier value and compare
    // with it.
    int scheduleReads() const
    {
        return int(install.log->matching("getArrayInfo(Schedule)").size());
    }
    // The tag is left open in the search text, so whatever follows the root name matches. The
    // returned strings hold the request itself, which lets tests look for fields in them.
    std::vector<std::string> commands(const char *root) const
    {
        return install.log->matching(std::string("sendCommand(<") + root);
    }

    ListBackendInstall install;
    ListBackend *fake = nullptr;
    // QCoreApplication keeps referring to argc and argv, so these stand before it and outlive it.
    // Being the last member, it is also ready before the constructor's body runs and is destroyed
    // first.
    int argc = 1;
    char name[5] = "test";
    char *argv[1] = {name};
    QCoreApplication application{argc, argv};
};

TEST_F(ScheduleListTest, RolesTargetsAndDates)
{
    ScheduleListModel &model = *ScheduleListModel::instance(nullptr, nullptr);
    // The order is part of the check: entry i has to be role 257 + i, one past Qt::UserRole for
    // the first. "target" is entry 14, hence the 271 asked of data() further down.
    const QStringList names = {"adapterID",
                               "adapterSN",
                               "creationDateTimeString",
                               "id",
                               "packageVDID",
                               "raid",
                               "result",
                               "scheduleType",
                               "settingDateString",
                               "settingDateSupplement",
                               "settingTimeString",
                               "status",
                               "vdBGAType",
                               "vdStatus",
                               "target",
                               "frequency",
                               "jobName",
                               "settingDate",
                               "settingTime",
                               "startDateTime"};
    const auto roles = model.roleNames();
    ASSERT_EQ(roles.size(), 20);
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(roles.value(257 + i), names.at(i).toUtf8()) << 257 + i;

    // No current adapter yet.
    EXPECT_FALSE(model.fetchAll());
    // The fetch gives up before it asks the device layer, so the log shows no read.
    EXPECT_EQ(scheduleReads(), 0);
    fetchDevices();

    // The second job has a date and a time with separators: its date and start time come out
    // invalid, but the row stays listed. The third names array 1, which exists here as "Data", so
    // a lookup by number without the serial would give it a wrong target.
    setSchedules({scheduleXml(1, A, 2), scheduleXml(2, A, 9, "2023-02-01", "9:30"),
                  scheduleXml(3, B, 1)});
    ASSERT_TRUE(model.fetchAll());
    ASSERT_EQ(model.rowCount(), 3);
    const auto &rows = model.items();
    EXPECT_EQ(rows.at(0)->target(), "Backup");
    EXPECT_EQ(rows.at(1)->target(), "---"); // no array 9
    EXPECT_EQ(rows.at(2)->target(), "---"); // another adapter's schedule
    EXPECT_EQ(rows.at(0)->settingDate(), QDate(2024, 2, 29));
    EXPECT_EQ(rows.at(0)->startDateTime(), QDateTime(QDate(2024, 2, 29), QTime(9, 30)));
    EXPECT_FALSE(rows.at(1)->settingDate().isValid());
    EXPECT_FALSE(rows.at(1)->startDateTime().isValid());
    EXPECT_EQ(model.data(model.index(0, 0), 271).toString(), "Backup");

    // Every fetch replaces every row object, also when nothing changed.
    const ScheduleItem *first = rows.at(0).get();
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    ASSERT_TRUE(model.fetchAll());
    EXPECT_NE(model.items().at(0).get(), first);
    EXPECT_EQ(changed.count(), 1);

    // While a firmware upload runs nothing is read.
    Bridge::setFirmwareUploading(true);
    const int reads = scheduleReads();
    // True although nothing was read: a fetch skipped for an upload does not count as failed.
    EXPECT_TRUE(model.fetchAll());
    EXPECT_EQ(scheduleReads(), reads);
    // Set back because the flag belongs to Bridge and not to this model.
    Bridge::setFirmwareUploading(false);
}

TEST_F(ScheduleListTest, AddScheduleSendsTheGuiValuesAndFetchesAgain)
{
    ScheduleListModel &model = *ScheduleListModel::instance(nullptr, nullptr);
    const QTime time(9, 5);
    const QDate date(2025, 3, 7);
    // Both preconditions are taken away in turn: here there is no adapter, below there is an
    // adapter but no array. Either way the add is refused before a command goes out.
    EXPECT_FALSE(
            model.addSchedule(EnumTypes::VDBGAType(2), EnumTypes::ScheduleType(1), time, date));
    EXPECT_TRUE(commands("AddSchedule").empty());

    ASSERT_TRUE(AdapterListModel::instance(nullptr, nullptr)->fetchAll()); // no array yet
    EXPECT_FALSE(
            model.addSchedule(EnumTypes::VDBGAType(2), EnumTypes::ScheduleType(1), time, date));
    EXPECT_TRUE(commands("AddSchedule").empty());

    fetchDevices();
    ASSERT_NE(PackageVDListModel::instance(nullptr, nullptr)->currentItem(), nullptr);
    const int currentArray = PackageVDListModel::instance(nullptr, nullptr)->currentItem()->id();
    setSchedules({});
    EXPECT_TRUE(
            model.addSchedule(EnumTypes::VDBGAType(2), EnumTypes::Schedule_RunOnce, time, date));
    ASSERT_EQ(commands("AddSchedule").size(), 1u);
    const std::string request = commands("AddSchedule").front();
    // Time and date go out without separators and with leading zeros: 9:05 becomes 0905 and 7
    // March 2025 becomes 20250307. The supplement was left out of the call and is sent as 0.
    for (const std::string &field :
         {std::string("<AdapterID>0</AdapterID>"),
          "<PackageVDID>" + std::to_string(currentArray) + "</PackageVDID>",
          std::string("<SettingTime>0905</SettingTime>"),
          std::string("<SettingDate>20250307</SettingDate>"),
          std::string("<SettingDateSupplement>0</SettingDateSupplement>")})
        EXPECT_NE(request.find(field), std::string::npos) << field << " in " << request;
    // The device lists announce their changes over queued connections and no event loop runs here,
    // so this one read comes from the add.
    EXPECT_EQ(scheduleReads(), 1);

    EXPECT_EQ(model.lastAddAnswer(), 0);

    // The fake now answers commands with 6. The add returns false, and lastAddAnswer() keeps the
    // number for a caller that needs the reason.
    fake->commandCode = 6;
    EXPECT_FALSE(
            model.addSchedule(EnumTypes::VDBGAType(2), EnumTypes::ScheduleType(1), time, date, 3));
    EXPECT_EQ(scheduleReads(), 2); // fetched again whatever the answer
    EXPECT_EQ(model.lastAddAnswer(), 6);
}

// An edit sends one add that names the job it replaces, then fetches again; a check asks the
// question whether the enclosure may hold schedules, adds nothing, fetches nothing and gives the
// answer. A device layer that does not know the question answers nothing, and the check gives
// no refusal. Neither sends anything without an array.
TEST_F(ScheduleListTest, AnEditReplacesItsJobInOneCommandAndACheckOnlyAsks)
{
    ScheduleListModel &model = *ScheduleListModel::instance(nullptr, nullptr);
    const QTime time(7, 45);
    const QDate date(2025, 3, 7);
    EXPECT_FALSE(model.replaceSchedule(12, EnumTypes::VDBGAType(4), EnumTypes::Schedule_RunOnce,
                                       time, date, 0));
    EXPECT_EQ(model.checkCurrentAdapter(), EnumTypes::Error_Undefined);
    EXPECT_TRUE(commands("AddSchedule").empty());

    fetchDevices();
    setSchedules({scheduleXml(12, A, 1)});
    ASSERT_TRUE(model.fetchAll());
    const int reads = scheduleReads();
    EXPECT_TRUE(model.replaceSchedule(12, EnumTypes::VDBGAType(4), EnumTypes::Schedule_RunOnce,
                                      time, date, 0));
    ASSERT_EQ(commands("AddSchedule").size(), 1u);
    EXPECT_NE(commands("AddSchedule").front().find("<Replaces>12</Replaces>"), std::string::npos)
            << commands("AddSchedule").front();
    // The old job goes through the Replaces field alone. With a separate remove sent first, a
    // refused add would lose the job.
    EXPECT_EQ(commands("RemoveSchedule").size(), 0u);
    EXPECT_EQ(scheduleReads(), reads + 1);
    // -1 names no job, so the call is refused before sending and the count below stays at 1.
    EXPECT_FALSE(model.replaceSchedule(-1, EnumTypes::VDBGAType(4), EnumTypes::Schedule_RunOnce,
                                       time, date, 0));
    EXPECT_EQ(commands("AddSchedule").size(), 1u);

    // A command would now be refused with 19, yet the first check gives Error_Undefined: its
    // answer is taken from the condition reply, which this test has not set so far.
    fake->commandCode = 19;
    EXPECT_EQ(model.checkCurrentAdapter(), EnumTypes::Error_Undefined);
    const auto asked = install.log->matching("getCondition(<GetScheduleSupport>");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked.front().find("<AdapterID>0</AdapterID>"), std::string::npos) << asked.front();
    fake->condition = "<GetScheduleSupport><Answer>19</Answer></GetScheduleSupport>";
    EXPECT_EQ(model.checkCurrentAdapter(), 19);
    fake->condition = "<GetScheduleSupport><Answer>0</Answer></GetScheduleSupport>";
    EXPECT_EQ(model.checkCurrentAdapter(), 0);
    EXPECT_EQ(commands("AddSchedule").size(), 1u);
    EXPECT_EQ(scheduleReads(), reads + 1);
    // commandCode is still 19, so the add is refused. The last check answered 0, which shows that
    // the 19 read below comes from this add.
    EXPECT_FALSE(model.replaceSchedule(12, EnumTypes::VDBGAType(4), EnumTypes::Schedule_RunOnce,
                                       time, date, 0));
    EXPECT_EQ(model.lastAddAnswer(), 19);
}

TEST_F(ScheduleListTest, RemovalAndDeletedArrays)
{
    ScheduleListModel &model = *ScheduleListModel::instance(nullptr, nullptr);
    fetchDevices();
    setSchedules({scheduleXml(10, A, 1), scheduleXml(11, A, 2), scheduleXml(12, A, 2)});
    ASSERT_TRUE(model.fetchAll());
    {
        // The rows are 0 to 2. Row 3 is past the end, and two rows from row 2 would need row 3 as
        // well; the two mistakes have their own error texts.
        LogCapture log;
        EXPECT_FALSE(model.remove(3));
        EXPECT_FALSE(model.remove(2, 2));
        EXPECT_EQ(log.texts(LogCapture::Error),
                  (std::vector<std::string>{"error: Index not in range!",
                                            "error: Index interval not in range!"}));
        // A count of 0 is a valid request with nothing to do: it succeeds and sends no command.
        EXPECT_TRUE(model.remove(1, 0));
        EXPECT_TRUE(commands("RemoveSchedule").empty());
    }

    // Refused commands: the rows still go, the result is false.
    fake->commandCode = 1;
    EXPECT_FALSE(model.remove(1, 2));
    const auto removes = commands("RemoveSchedule");
    // The first refusal does not stop the second command. Rows 1 and 2 hold the jobs 11 and 12,
    // and the request names the job's index, not its row.
    ASSERT_EQ(removes.size(), 2u);
    EXPECT_NE(removes.at(0).find("<Index>11</Index>"), std::string::npos);
    EXPECT_NE(removes.at(1).find("<Index>12</Index>"), std::string::npos);
    EXPECT_EQ(model.rowCount(), 1);

    // An array deleted: its schedules of the current adapter are removed, the list read again.
    fake->commandCode = 0;
    install.log->clear();
    // Job 12 now carries serial B with the same array number 2, so matching by number alone would
    // remove it too.
    setSchedules({scheduleXml(10, A, 1), scheduleXml(11, A, 2), scheduleXml(12, B, 2)});
    ASSERT_TRUE(model.fetchAll());
    auto deleted = std::make_shared<EventItem>();
    deleted->setEvtClass(EnumTypes::EvtClass_VD);
    deleted->setCode(3);
    deleted->setDeviceID(2);
    const int reads = scheduleReads();
    // The null entry has to be passed over. Of the three jobs just job 11 is on array 2 and of
    // serial A, so one command is expected.
    model.vdEventListReceived({nullptr, deleted}, false);
    const auto sent = commands("RemoveSchedule");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent.at(0).find("<Index>11</Index>"), std::string::npos);
    EXPECT_EQ(scheduleReads(), reads + 1);

    deleted->setDeviceID(7); // no schedules of that array: nothing sent, nothing read
    model.vdEventListReceived({deleted}, false);
    EXPECT_EQ(commands("RemoveSchedule").size(), 1u);
    EXPECT_EQ(scheduleReads(), reads + 1);

    model.clear();
    EXPECT_EQ(model.rowCount(), 0);
}

// The list follows the adapter and array lists over queued connections: a newly selected adapter
// and a changed array list each bring one fetch on the next turn of the event loop.
TEST_F(ScheduleListTest, FetchesWhenTheAdapterOrTheArraysChange)
{
    // A queued connection copies its arguments into an event, which Qt can do only for types its
    // meta-type system knows.
    qRegisterMetaType<AdapterItem::Ptr>("AdapterItem::Ptr");
    qRegisterMetaType<PackageVDItem::Ptr>("PackageVDItem::Ptr");
    ScheduleListModel &model = *ScheduleListModel::instance(nullptr, nullptr);
    setSchedules({scheduleXml(1, A, 1)});
    ASSERT_TRUE(AdapterListModel::instance(nullptr, nullptr)->fetchAll());
    // The adapter's signal is still waiting in the event queue, so nothing has been read at this
    // point.
    EXPECT_EQ(scheduleReads(), 0);
    QCoreApplication::processEvents();
    // A lower bound, here and below, so further fetches in the same turn do not fail the test.
    EXPECT_GE(scheduleReads(), 1);
    const int reads = scheduleReads();
    PackageVDListModel::instance(nullptr, nullptr)->fetchAll();
    QCoreApplication::processEvents();
    EXPECT_GT(scheduleReads(), reads);
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.items().at(0)->target(), "Data");
}

} // namespace
