/*
 * Runs ScheduleSortingProxyModel over scripted job lists and checks which jobs it shows, in what
 * order, and what a removal sends. The fixture installs a list backend and fills the adapter and
 * array models; setSchedules then scripts the jobs and fetches them into the shared schedule
 * model. The tests give the proxy no source model: they choose an adapter and an array on it and
 * read the job numbers back through ids(). Expected results are therefore lists of job numbers in
 * row order.
 */
#include "ScheduleSortingProxyModel.h"

#include "AdapterListModel.h"
#include "Bridge.h"
#include "ListBackend.h"
#include "PackageVDListModel.h"
#include "ScheduleListModel.h"

#include "LogCapture.h"

#include <QCoreApplication>
#include <QDate>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <iterator>

using ProxyModels::ScheduleSortingProxyModel;

namespace {

const QString A = QStringLiteral("SERIAL-A");
const QString B = QStringLiteral("SERIAL-B");

// Each arg() fills the lowest marker still left, so the chain follows the marker numbers and not
// the parameter order: serial is %1 and index %2. The three strings go in with one call, which
// fills %5 to %7 in a single pass.
QString scheduleXml(int index, const QString &serial, int array, const QString &date,
                    int scheduleType = 1, const QString &time = QStringLiteral("0930"),
                    const QString &start = QString(), int status = 0)
{
    return QStringLiteral("<Schedule><AdapterID>0</AdapterID><AdapterSN>%1</AdapterSN>"
                          "<Index>%2</Index><PackageVDID>%3</PackageVDID><ScheduleType>%4"
                          "</ScheduleType><SettingDate>%5</SettingDate><SettingTime>%6"
                          "</SettingTime><StartTime>%7</StartTime><Status>%8</Status>"
                          "<VDBGAType>2</VDBGAType></Schedule>")
            .arg(serial)
            .arg(index)
            .arg(array)
            .arg(scheduleType)
            .arg(date, time, start)
            .arg(status);
}

class ScheduleProxyTest : public ::testing::Test
{
protected:
    ScheduleProxyTest()
    {
        fake = install.backend();
        fake->setAdapters(listXml("Adapters", {adapterXml(A, 0, 4)}));
        const QString array =
                QStringLiteral("<PackageVD><ID>1</ID><Name>Data</Name><RAID>1</RAID></PackageVD>");
        // The same array text is scripted as a list and as the single answer for key "1", so both
        // ways of asking agree. The key has to match the ID inside the text.
        fake->setList("PackageVD", listXml("PackageVDs", {array}));
        fake->setSingle("PackageVD", QStringLiteral("1"), array);
        EXPECT_TRUE(Models::AdapterListModel::instance(nullptr, nullptr)->fetchAll());
        Models::PackageVDListModel::instance(nullptr, nullptr)->fetchAll();
    }

    void setSchedules(const QStringList &schedules)
    {
        fake->setList("Schedule", listXml("Schedules", schedules));
        // The model is a process-wide singleton, so this fetch is what puts the current test's
        // jobs in place of those an earlier test left there.
        EXPECT_TRUE(Models::ScheduleListModel::instance(nullptr, nullptr)->fetchAll());
    }

    static QList<int> ids(const ScheduleSortingProxyModel &proxy)
    {
        // The role is looked up by name, so the tests do not depend on its number. QHash::key()
        // gives 0 for a name it does not find.
        const int role = proxy.roleNames().key("id");
        QList<int> result;
        for (int row = 0; row < proxy.rowCount(); ++row)
            result.append(proxy.data(proxy.index(row, 0), role).toInt());
        return result;
    }

    ListBackendInstall install;
    ListBackend *fake = nullptr;
    int argc = 1;
    // Four letters and the closing zero; an array, because argv needs writable characters.
    char program[5] = "test";
    char *argv[1] = {program};
    // QCoreApplication keeps references to argc and argv, so they are members declared before it
    // and outlive it.
    QCoreApplication application{argc, argv};
};

TEST_F(ScheduleProxyTest, FilterSortAndRemoval)
{
    // Job 11 carries array -1 and job 13 belongs to the other adapter. The remaining three run at
    // 12:00 (10), 08:00 (12) and 20:00 (14) with types 2, 3 and 1, so ascending time gives 12, 10,
    // 14 and ascending type gives the reverse.
    setSchedules({scheduleXml(10, A, 1, "1", 2, "1200"), scheduleXml(11, A, -1, "20250101"),
                  scheduleXml(12, A, 1, "1", 3, "0800"), scheduleXml(13, B, 1, "20240101"),
                  scheduleXml(14, A, 1, "1", 1, "2000")});
    ScheduleSortingProxyModel proxy;
    // No array chosen: only a job that carries -1 shows.
    EXPECT_EQ(ids(proxy), QList<int>{});
    proxy.setAdapterSN(A);
    EXPECT_EQ(ids(proxy), QList<int>{11});

    proxy.setPackageVDID(1);
    EXPECT_EQ(proxy.sortRoleName(), QStringLiteral("startDateTime"));
    EXPECT_EQ(proxy.sortOrder(), Qt::AscendingOrder);
    // Job 11 drops out once array 1 is chosen: its -1 does not stand for every array.
    EXPECT_EQ(ids(proxy), (QList<int>{12, 10, 14}));
    // Asking for the role that already sorts the rows turns the order round.
    proxy.sortByStartDateTime();
    EXPECT_EQ(ids(proxy), (QList<int>{14, 10, 12}));
    // A change of role keeps the descending order, so types 3, 2, 1 give 12, 10, 14. The list
    // would still read 14, 10, 12 if the role had not changed or the order had gone back to
    // ascending.
    proxy.sortByScheduleType();
    EXPECT_EQ(proxy.sortOrder(), Qt::DescendingOrder);
    EXPECT_EQ(ids(proxy), (QList<int>{12, 10, 14}));

    LogCapture log;
    // An unknown role name is reported and the role in use stays.
    proxy.setSortRoleName(QStringLiteral("noSuchRole"));
    EXPECT_EQ(log.texts(LogCapture::Warning),
              std::vector<std::string>{"Missing sorting role: noSuchRole"});
    EXPECT_EQ(proxy.sortRoleName(), QStringLiteral("scheduleType"));

    // Through the sorted view: one remove command per shown row, for exactly those jobs.
    install.log->clear();
    // The rows are those of the sorted view: jobs 12 and 10 are third and first in the scripted
    // list, so the proxy has to translate rows before it removes anything.
    EXPECT_TRUE(proxy.remove(0, 2)); // jobs 12 and 10
    const auto removes = install.log->matching("sendCommand(<RemoveSchedule");
    // Stops the test here on a wrong count, since at() below needs both entries.
    ASSERT_EQ(removes.size(), 2u);
    EXPECT_NE(removes.at(0).find("<Index>12</Index>"), std::string::npos) << removes.at(0);
    EXPECT_NE(removes.at(1).find("<Index>10</Index>"), std::string::npos) << removes.at(1);
    EXPECT_EQ(ids(proxy), QList<int>{14});
}

// TIME orders by the time of day, then by the listed date: a run-once job's date, a repeating
// job's first day while it has not run (status 0); a repeating job that has run, or whose start
// names no day, has no date and comes first among the jobs of its time.
TEST_F(ScheduleProxyTest, TimeSortsByTimeOfDayThenListedDate)
{
    struct Case
    {
        int id;
        int type;
        const char *date;
        const char *time;
        const char *start;
        int status;
        // A null QDate stands for a job without a date; it equals the date() of an invalid
        // QDateTime, so one comparison serves both kinds of job.
        QDate listed;
    };
    // Five jobs share 10:00, so only the date can order them. Job 24 is listed under its own date,
    // the 20th, although its start names the 15th; job 26 keeps its date with status 2 because it
    // runs once, while job 21 with the same status repeats and loses it. Job 25 has a letter in
    // its start, and job 28 has no time at all.
    const Case cases[] = {
            {20, 3, "1", "1200", "202701050000", 0, QDate(2027, 1, 5)},
            {21, 2, "1", "1000", "202612160931", 2, QDate()},
            {22, 2, "2", "1615", "202612280000", 0, QDate(2026, 12, 28)},
            {23, 1, "1", "1100", "202612161100", 1, QDate()},
            {24, 0, "20261220", "1000", "202612150900", 0, QDate(2026, 12, 20)},
            {25, 1, "1", "1000", "2026x2170000", 0, QDate()},
            {26, 0, "20261219", "1000", "202612150900", 2, QDate(2026, 12, 19)},
            {27, 1, "1", "1000", "202612170000", 0, QDate(2026, 12, 17)},
            {28, 0, "20261201", "", "202611300900", 0, QDate(2026, 12, 1)},
    };
    QStringList schedules;
    for (const Case &c : cases)
        schedules.append(scheduleXml(c.id, A, 1, QString::fromLatin1(c.date), c.type,
                                     QString::fromLatin1(c.time), QString::fromLatin1(c.start),
                                     c.status));
    setSchedules(schedules);
    ScheduleSortingProxyModel proxy;
    proxy.setAdapterSN(A);
    proxy.setPackageVDID(1);

    const int startRole = proxy.roleNames().key("startDateTime");
    const int idRole = proxy.roleNames().key("id");
    // Without this a missing job would go unnoticed in the loop, which checks only the rows that
    // exist.
    ASSERT_EQ(proxy.rowCount(), int(std::size(cases)));
    for (int row = 0; row < proxy.rowCount(); ++row) {
        const QModelIndex at = proxy.index(row, 0);
        const int id = proxy.data(at, idRole).toInt();
        for (const Case &c : cases) {
            if (c.id == id) {
                EXPECT_EQ(proxy.data(at, startRole).toDateTime().date(), c.listed) << "job " << id;
            }
        }
    }

    // At 10:00 come 21 and 25 without a date, then 27, 26 and 24 for the 17th, 19th and 20th. Then
    // follow 11:00, 12:00 and 16:15, and the job with an empty time is last.
    EXPECT_EQ(ids(proxy), (QList<int>{21, 25, 27, 26, 24, 23, 20, 22, 28}));
    proxy.sortByStartDateTime();
    EXPECT_EQ(proxy.sortOrder(), Qt::DescendingOrder);
    // Not a plain reversal: 21 and 25 tie on time and date, and tied jobs keep their scripted
    // order in both directions.
    EXPECT_EQ(ids(proxy), (QList<int>{28, 22, 20, 23, 24, 26, 27, 21, 25}));
}

} // namespace
