/*
 * Drives the background task list model from a fake list backend and checks which rows it holds,
 * how events change them and which commands it sends. The fixture puts canned XML into the backend
 * and fetches the array and disk lists; the task list, connected to both and to the adapter list,
 * takes its rows from them. Events are handed straight to the task list, after the two lists have
 * been refreshed, since the expected rows depend on both. Commands are read back from the
 * backend's call log and refusals from captured error messages.
 */
#include "AdapterListModel.h"
#include "BackgroundTaskListModel.h"
#include "Bridge.h"
#include "ListBackend.h"
#include "PDListModel.h"
#include "PackageVDListModel.h"

#include "LogCapture.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>
#include <utility>

using namespace Models;

namespace {

const QString A = QStringLiteral("SERIAL-A");
const QString B = QStringLiteral("SERIAL-B");

// QString::arg fills each occurrence of the lowest marker, so %1 sets both the ID and the name:
// arrayTask(2, 1, 1) is "Array 2", which the description check relies on. Type 0 or status 0
// describes an array that yields no task row.
QString arrayTask(int id, int bga, int status, int percentage = 10)
{
    return QStringLiteral("<PackageVD><ID>%1</ID><Name>Array %1</Name><VDBGAType>%2</VDBGAType>"
                          "<BGAStatus>%3</BGAStatus><BGAPercentage>%4</BGAPercentage>"
                          "<SupportBGAControl>1</SupportBGAControl></PackageVD>")
            .arg(id)
            .arg(bga)
            .arg(status)
            .arg(percentage);
}

// Unlike arrayTask, this gives no percentage and no SupportBGAControl element, so the abort and
// retry results for disks are reached without them.
QString diskTask(int id, int bga, int status)
{
    return QStringLiteral("<PD><ID>%1</ID><Serial>D%1</Serial><PDBGAType>%2</PDBGAType>"
                          "<BGAStatus>%3</BGAStatus></PD>")
            .arg(id)
            .arg(bga)
            .arg(status);
}

// Takes the class as a plain number and casts it, so event(1, 75, 2) is class 1, code 75, device
// 2. The device id ties an event to a row, but event(15, 14, 0) further down changes several rows.
EventItem::Ptr event(int evtClass, int code, int deviceId)
{
    auto item = std::make_shared<EventItem>();
    item->setEvtClass(EnumTypes::EvtClassType(evtClass));
    item->setCode(code);
    item->setDeviceID(deviceId);
    return item;
}

TEST(BackgroundTaskItem, ReadingAndAbortRules)
{
    struct Case
    {
        QString xml;
        bool abort;
        bool retry;
    };
    // Abort depends on device kind, type and status together. At status 3 an array of type 4
    // refuses it while type 8 allows it, and type 4 allows it at status 1. At status 1 type 1 is
    // refused for an array but allowed for a disk.
    const Case cases[] = {
            {arrayTask(0, 1, 1), false, true},   {arrayTask(0, 4, 1), true, true},
            {arrayTask(0, 4, 3), false, true},   {arrayTask(0, 8, 3), true, true},
            {arrayTask(0, 32, 4), false, false}, {arrayTask(0, 16, 1), true, true},
            {diskTask(3, 1, 3), false, true},    {diskTask(3, 1, 1024), true, false},
            {diskTask(3, 1, 1), true, true},
    };
    for (const Case &c : cases) {
        BackgroundTaskItem task;
        ASSERT_TRUE(task.parseXml(c.xml));
        EXPECT_EQ(task.supportAbort(), c.abort) << c.xml.toStdString();
        EXPECT_EQ(task.supportRetry(), c.retry) << c.xml.toStdString();
    }

    BackgroundTaskItem disk;
    disk.parseXml(diskTask(3, 1, 1));
    EXPECT_TRUE(disk.pdTaskType());
    EXPECT_FALSE(disk.vdTaskType());
    EXPECT_TRUE(disk.description().endsWith(QStringLiteral(" [HDD 3]")));
    BackgroundTaskItem array;
    array.parseXml(arrayTask(2, 1, 1025, 40));
    EXPECT_EQ(array.percentage(), 40);
    EXPECT_TRUE(array.description().endsWith(QStringLiteral(" [Array 2]")));
    // Parsing status 1025 left the percentage at the 40 from the XML; reaching Ready through
    // setStatus is what raises it to 100. Passing through Running first makes the second call a
    // real change of status.
    array.setStatus(EnumTypes::BGAStatus_Running);
    array.setStatus(EnumTypes::BGAStatus_Ready);
    EXPECT_EQ(array.percentage(), 100);

    BackgroundTaskItem other;
    // A foreign root element makes parseXml return false, and the getters must still answer on
    // such an item.
    EXPECT_FALSE(other.parseXml(QStringLiteral("<Adapter><ID>1</ID></Adapter>")));
    EXPECT_FALSE(other.supportAbort());
    EXPECT_FALSE(other.supportRetry());
    EXPECT_TRUE(other.description().isEmpty());
    // 274 is Qt::UserRole (256) plus 18, the last number if the 18 roles count up from 257. Adding
    // or removing a role changes the size, and moving "running" changes its number.
    EXPECT_EQ(roleTable<BackgroundTaskItem>().size(), 18);
    EXPECT_EQ(roleTable<BackgroundTaskItem>().value(274), "running");
}

// GoogleTest builds a new fixture for each test, so models and their rows do not carry over. A
// test starts with two adapters and with empty array and disk lists.
class BackgroundTaskListTest : public ::testing::Test
{
protected:
    BackgroundTaskListTest()
    {
        fake = install.backend();
        fake->setAdapters(listXml("Adapters", {adapterXml(A, 0, 4), adapterXml(B, 1, 4)}));
        setLists({}, {});
        // Qt calls slots in the order they were connected, so on an adapter change both lists are
        // told to fetch before any slot that tasks connects to the same signal.
        QObject::connect(&adapters, &AdapterListModel::currentItemChanged, &arrays,
                         &PackageVDListModel::fetchAll);
        QObject::connect(&adapters, &AdapterListModel::currentItemChanged, &disks,
                         &PDListModel::fetchAll);
        EXPECT_TRUE(tasks.initExternalConnections(&adapters, &arrays, &disks));
        // Comes last, so that a currentItemChanged from this first load finds the answers set and
        // the connections made.
        adapters.fetchAll();
    }

    // Makes the list query and the queries by id answer from the same elements. Each element is
    // parsed here only to learn the id that keys its single answer.
    void setLists(const QStringList &arrayElements, const QStringList &diskElements)
    {
        fake->setList("PackageVD", listXml("PackageVDs", arrayElements));
        fake->setList("PD", listXml("PDs", diskElements));
        // Without this, a device left out of the new lists would still be answered by id, and its
        // disappearance would be only half simulated.
        fake->singles.erase("PackageVD");
        fake->singles.erase("PD");
        for (const QString &element : arrayElements) {
            PackageVDItem item;
            item.parseXml(element);
            fake->setSingle("PackageVD", QString::number(item.id()), element);
            fake->setSingle(
                    "VDDistribution", QString::number(item.id()),
                    QStringLiteral("<VDDistribution><ID>%1</ID></VDDistribution>").arg(item.id()));
        }
        for (const QString &element : diskElements) {
            PDItem item;
            item.parseXml(element);
            fake->setSingle("PD", QString::number(item.id()), element);
        }
    }

    // Does not call the task list, so changes seen after it reached tasks through its connections
    // to the two lists.
    void refresh()
    {
        arrays.fetchAll();
        disks.fetchAll();
    }

    // As the program delivers events: the array and disk lists refresh their rows first, then
    // the task list applies the same events.
    void deliver(const QStringList &arrayElements, const QStringList &diskElements,
                 const QVector<EventItem::Ptr> &events)
    {
        setLists(arrayElements, diskElements);
        refresh();
        tasks.eventDataListReceived(events, false);
    }

    // Writes each row as id:status plus flags, so "3:1024 done gone" is device 3 at status 1024,
    // finished and with its device missing. The order of the rows is part of what the tests
    // compare.
    std::vector<std::string> statuses() const
    {
        std::vector<std::string> out;
        for (const auto &row : tasks.items())
            out.push_back(std::to_string(row->deviceID()) + ":" + std::to_string(row->status()) +
                          (row->taskFinished() ? " done" : "") +
                          (row->deviceGone() ? " gone" : ""));
        return out;
    }

    // Members are built top down and destroyed bottom up: the backend is installed before the
    // models exist and outlives them, and tasks is destroyed before the lists it is connected to.
    ListBackendInstall install;
    ListBackend *fake = nullptr;
    // QCoreApplication keeps a reference to argc and needs argv for its whole life, so these are
    // members declared ahead of it.
    int argc = 1;
    char name[5] = "test";
    char *argv[1] = {name};
    QCoreApplication application{argc, argv};
    AdapterListModel adapters;
    PackageVDListModel arrays;
    PDListModel disks;
    BackgroundTaskListModel tasks;
};

TEST_F(BackgroundTaskListTest, TasksFollowTheRowsAndEvents)
{
    setLists({arrayTask(0, 0, 0), arrayTask(1, 1, 0), arrayTask(2, 1, 1), arrayTask(3, 4, 1)},
             {diskTask(5, 1, 3)});
    refresh();
    // Array 0 has type 0 and array 1 has status 0, so neither gets a row. Array tasks come before
    // disk tasks.
    EXPECT_EQ(statuses(), (std::vector<std::string>{"2:1", "3:1", "5:3"}));
    EXPECT_EQ(tasks.runningStatusCount(), 2);
    EXPECT_EQ(tasks.pausedStatusCount(), 1);
    EXPECT_EQ(tasks.get(0, QStringLiteral("supportAbort")).toBool(), false);

    // Progress follows the array rows: the row is replaced by the fresh task.
    setLists({arrayTask(2, 1, 1, 60), arrayTask(3, 4, 1)}, {diskTask(5, 1, 3)});
    refresh();
    EXPECT_EQ(tasks.items().at(0)->percentage(), 60);

    // Array 2 no longer reports a task, yet its row stays and ends at 1025 with 100 percent. Array
    // 3 has left the list, so its row ends at 1024, is marked gone and refuses retry.
    deliver({arrayTask(2, 0, 0)}, {diskTask(5, 1, 3)}, {event(1, 75, 2), event(1, 3, 3)});
    EXPECT_EQ(statuses(), (std::vector<std::string>{"2:1025 done", "3:1024 done gone", "5:3"}));
    EXPECT_EQ(tasks.items().at(0)->percentage(), 100);
    EXPECT_TRUE(tasks.items().at(1)->deviceGone());
    EXPECT_FALSE(tasks.items().at(1)->supportRetry());
    // A second completion finds no unfinished row.
    tasks.eventDataListReceived({event(1, 75, 2)}, false);
    EXPECT_EQ(statuses(), (std::vector<std::string>{"2:1025 done", "3:1024 done gone", "5:3"}));

    // The paused disk's task vanishes with its disk.
    setLists({arrayTask(2, 0, 0)}, {});
    // No event is delivered here: the refresh alone takes disk 5 from status 3 to 1024, and its
    // row is kept.
    refresh();
    EXPECT_EQ(statuses(),
              (std::vector<std::string>{"2:1025 done", "3:1024 done gone", "5:1024 done gone"}));
}

TEST_F(BackgroundTaskListTest, LowPowerEventPausesOnlyUnfinishedTasks)
{
    setLists({arrayTask(2, 1, 1), arrayTask(3, 4, 3)}, {diskTask(5, 1, 1)});
    refresh();
    deliver({arrayTask(2, 1, 1), arrayTask(3, 4, 3)}, {diskTask(5, 0, 0)}, {event(2, 22, 5)});
    // Created after the first delivery, so its first record belongs to the batch below.
    QSignalSpy changed(&tasks, &QAbstractItemModel::dataChanged);
    tasks.eventDataListReceived({event(1, 75, 2), event(15, 14, 0)}, false);
    // Row 2 ends at 4 and not 1025, although its completion precedes the pause event in the same
    // batch. Finished row 5 keeps its status, but the first dataChanged still spans rows 0 to 2.
    EXPECT_EQ(statuses(), (std::vector<std::string>{"2:4", "3:4", "5:1025 done"}));
    ASSERT_GE(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<QModelIndex>().row(), 0);
    EXPECT_EQ(changed.at(0).at(1).value<QModelIndex>().row(), 2);
    // Auto-paused rows ignore events.
    tasks.eventDataListReceived({event(1, 75, 2)}, false);
    EXPECT_EQ(tasks.items().at(0)->status(), EnumTypes::BGAStatus_AutoPaused);
}

TEST_F(BackgroundTaskListTest, RemovalAbortsRunningTasks)
{
    setLists({arrayTask(2, 1, 1), arrayTask(3, 4, 1)}, {diskTask(5, 1, 1)});
    refresh();
    deliver({arrayTask(2, 1, 1), arrayTask(3, 0, 0)}, {diskTask(5, 1, 1)}, {event(1, 25, 3)});
    // Cleared so that the match below can only find what remove() sent.
    install.log->clear();
    EXPECT_TRUE(tasks.remove(0));
    const auto sent = install.log->matching("sendCommand(<PackageVDBGAControl>");
    // Removing an unfinished row sends control 4 for its array, even though supportAbort is false
    // for type 1 at status 1.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find("<PackageVDID>2</PackageVDID>"), std::string::npos);
    EXPECT_NE(sent[0].find("<BGAControl>4</BGAControl>"), std::string::npos);
    EXPECT_EQ(tasks.count(), 2);

    install.log->clear();
    // Row 0 is now array 3, already finished by the event above, so it goes without a command.
    EXPECT_TRUE(tasks.remove(0));
    EXPECT_TRUE(install.log->matching("sendCommand(<").empty());

    LogCapture log;
    EXPECT_FALSE(tasks.remove(5));
    EXPECT_FALSE(tasks.remove(-1));
    EXPECT_FALSE(tasks.remove(0, 2));
    EXPECT_FALSE(tasks.remove(0, 0));
    EXPECT_FALSE(tasks.remove(0, -3));
    EXPECT_FALSE(tasks.pause(3));
    EXPECT_EQ(tasks.count(), 1);
    // Six calls are refused but four messages are expected, so a false result does not imply a
    // logged error.
    EXPECT_EQ(log.texts(LogCapture::Error),
              (std::vector<std::string>{"error: Index not in range!", "error: Index not in range!",
                                        "error: Index interval not in range!",
                                        "error: Index not in range!"}));

    // A nonzero backend code must turn into a false result; it is reset so that the resume can
    // succeed.
    fake->commandCode = 181;
    EXPECT_FALSE(tasks.pause(0));
    fake->commandCode = 0;
    EXPECT_TRUE(tasks.resume(0));
    EXPECT_FALSE(install.log->matching("<BGAControl>3</BGAControl><PDID>5</PDID>").empty());
}

// A range whose end lies past the largest int (QML passes any number) is refused like any
// other range past the rows: nothing is sent or removed.
TEST_F(BackgroundTaskListTest, RangesEndingPastTheIntLimitAreRefused)
{
    setLists({arrayTask(2, 1, 1), arrayTask(3, 4, 1)}, {diskTask(5, 1, 1)});
    refresh();
    ASSERT_EQ(tasks.count(), 3);
    install.log->clear();
    LogCapture log;
    const int max = std::numeric_limits<int>::max();
    // Computed in int, 2 + (max - 1) is 2147483648, one past the limit, while 0 + max still fits
    // and is merely past the three rows. Both kinds must give the same refusal.
    for (const auto &[row, count] : {std::pair{1, max}, {2, max}, {0, max}, {2, max - 1}})
        EXPECT_FALSE(tasks.remove(row, count)) << row << ", " << count;
    EXPECT_EQ(tasks.count(), 3);
    EXPECT_TRUE(install.log->matching("sendCommand(<").empty());
    EXPECT_EQ(log.texts(LogCapture::Error),
              std::vector<std::string>(4, "error: Index interval not in range!"));
}

TEST_F(BackgroundTaskListTest, AnotherAdapterEmptiesTheListFirst)
{
    setLists({arrayTask(2, 1, 1)}, {diskTask(5, 1, 1)});
    refresh();
    ASSERT_EQ(tasks.count(), 2);
    QSignalSpy removed(&tasks, &QAbstractItemModel::rowsRemoved);
    // Set before the switch, because changing the adapter fetches the lists at once.
    setLists({arrayTask(7, 2, 1)}, {});
    adapters.extendItem(1);
    // One removal of every row (the new adapter's lists may already have added theirs).
    ASSERT_EQ(removed.count(), 1);
    // The arguments of rowsRemoved are parent, first and last, so 0 and at least 1 cover both old
    // rows.
    EXPECT_EQ(removed.at(0).at(1).toInt(), 0);
    EXPECT_GE(removed.at(0).at(2).toInt(), 1);
    EXPECT_EQ(statuses(), (std::vector<std::string>{"7:1"}));
}

TEST(BackgroundTaskListModel, NullListsAreRefused)
{
    LogCapture log;
    BackgroundTaskListModel tasks;
    AdapterListModel adapters;
    PackageVDListModel arrays;
    // The first missing list ends the call: the disk list is null here too, yet only the adapter
    // message is expected.
    EXPECT_FALSE(tasks.initExternalConnections(nullptr, &arrays, nullptr));
    EXPECT_FALSE(tasks.initExternalConnections(&adapters, nullptr, nullptr));
    EXPECT_FALSE(tasks.initExternalConnections(&adapters, &arrays, nullptr));
    EXPECT_EQ(log.texts(LogCapture::Error),
              (std::vector<std::string>{
                      "Can't init BackgroundTaskListModel with empty adapter list model!",
                      "Can't init BackgroundTaskListModel with empty package vd list model!",
                      "Can't init BackgroundTaskListModel with empty pd list model!"}));
}

} // namespace
