// Formatting tasks over the simulated disk bus and the simulated disk tool: disks arrive and
// leave through the bus's control calls, whose notifications reach the task's hot-plug
// watcher as they do on real hardware; the tool edits the shared disk state file.

#include "DiskFormatter.h"
#include "DiskFormatterTask.h"
#include "DiskToolTestSupport.h"

#include "BackendSelection.h"
#include "Backends.h"
#include "SimArrayDisks.h"
#include "SimController.h"
#include "SimDeviceMonitor.h"
#include "SimDeviceOpener.h"
#include "SimDiskBus.h"
#include "SimDiskStateFile.h"
#include "zrbridge.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <mutex>

namespace {

using DiskToolTest::spinFor;
using DiskToolTest::spinUntil;

// The application object is built on the first call and lives until the process ends, because a
// process may hold one QCoreApplication only. QCoreApplication keeps a reference to argc and the
// argv pointer instead of copying them, so argc, the name and the array are static as well.
QCoreApplication &application()
{
    static int argc = 1;
    static char name[] = "services_formatter_tests";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// The Qt messages of the running test, from any thread.
class Messages
{
public:
    // The instance is published before the handler is installed, so that a message logged right
    // after the switch already finds its collector.
    Messages()
    {
        current() = this;
        m_previous = qInstallMessageHandler(&Messages::handle);
    }
    // Undoes the constructor in reverse: the earlier handler is back in place before the pointer
    // is cleared.
    ~Messages()
    {
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    // Hands out a copy taken under the lock, so that callers can walk the lines while other
    // threads go on logging.
    QStringList all() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines;
    }
    // Counts lines, not occurrences: contains() adds 0 or 1 for each line, so a line holding the
    // text twice still counts once.
    int count(const QString &text) const
    {
        int n = 0;
        for (const QString &line : all())
            n += line.contains(text);
        return n;
    }

private:
    // Qt takes a plain function as message handler, which carries no object, so the handler finds
    // its collector through this static pointer. There is one slot: a second live Messages would
    // take over from the first.
    static Messages *&current()
    {
        static Messages *instance = nullptr;
        return instance;
    }
    // Messages are stored and not passed on to m_previous, so they don't reach the usual output
    // while a collector exists.
    static void handle(QtMsgType, const QMessageLogContext &, const QString &text)
    {
        if (Messages *messages = current()) {
            std::lock_guard<std::mutex> lock(messages->m_mutex);
            messages->m_lines << text;
        }
    }

    // Mutable because the const all() has to lock it too.
    mutable std::mutex m_mutex;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

// The formatter's signals in order: "activated", "started", "complete", "failed",
// "finished(true)", "finished(false)".
struct Events
{
    // The lambdas capture this and are connected without a context object, so the connections last
    // as long as the formatter. An Events must therefore neither move nor go away before the
    // formatter it listens to.
    explicit Events(DiskFormatter &formatter)
    {
        QObject::connect(&formatter, &DiskFormatter::taskActivated,
                         [this](const QString &) { list << "activated"; });
        QObject::connect(&formatter, &DiskFormatter::taskStarted,
                         [this](const QString &) { list << "started"; });
        QObject::connect(&formatter, &DiskFormatter::taskComplete,
                         [this](const QString &) { list << "complete"; });
        QObject::connect(&formatter, &DiskFormatter::taskFailed,
                         [this](const QString &) { list << "failed"; });
        QObject::connect(&formatter, &DiskFormatter::taskFinished,
                         [this](const QString &, bool ok) {
                             list << (ok ? "finished(true)" : "finished(false)");
                         });
    }
    // The finished signal closes both expected sequences, so once this is true a test can compare
    // the whole list at once.
    bool ended() const
    {
        return list.contains("finished(true)") || list.contains("finished(false)");
    }
    QStringList list;
};

// Compared as whole lists, so a missing, repeated or misplaced signal fails the test. The refused
// sequence has no "started", because there the task ends before formatting begins.
const QStringList kFormatted = {"activated", "started", "complete", "finished(true)"};
const QStringList kRefused = {"activated", "failed", "finished(false)"};

class DiskFormatterTest : public ::testing::Test
{
protected:
    // Runs before each test, with a new folder each time. The two variables are overwritten here
    // and stay set afterwards, so a tool process started by the test inherits the paths of the
    // current folder. The empty script leaves the tool without special behaviour until a test
    // writes another one.
    void SetUp() override
    {
        application();
        ASSERT_TRUE(folder.isValid());
        stateFile = folder.filePath("state.json");
        scriptFile = folder.filePath("script.json");
        transcriptFile = folder.filePath("transcript.txt");
        setenv(Nolva::Sim::kSimDiskStateVariable, stateFile.toUtf8().constData(), 1);
        setenv("NOLVA_SIM_DISKPART_SCRIPT", scriptFile.toUtf8().constData(), 1);
        script({});
    }

    // The order matters: the formatter goes first, then the tasks are waited for, and only then
    // are the backends removed, since a task that is still winding down may be using them. The
    // controller link is cut here as well because a failed ASSERT leaves a test body before its
    // own clean-up.
    void TearDown() override
    {
        formatter.reset();
        // Every task deletes itself once its thread has ended.
        EXPECT_TRUE(spinUntil([this] {
            // A QPointer turns null when its object is deleted, so the loop sees the end of a task
            // without touching freed memory.
            for (const QPointer<DiskFormatterTask> &task : tasks)
                if (task)
                    return false;
            return true;
        }));
        Nolva::Sim::linkControllerArraysToDisks(nullptr);
        Nolva::Platform::installBackends({});
    }

    // A fresh simulated disk bus with the system disk and two unrelated USB sticks that hold
    // a volume each.
    void installSimulatedDisks()
    {
        // One monitor serves both the bus and the installed backends. With two separate ones, a
        // disk added to the bus would not be announced where the watcher listens.
        monitor = std::make_shared<Nolva::Sim::SimDeviceMonitor>();
        disks = std::make_shared<Nolva::Sim::SimDiskBus>(monitor);
        disks->setStateFile(stateFile.toStdString());
        Nolva::Platform::Backends backends;
        backends.diskBus = disks;
        backends.deviceMonitor = monitor;
        backends.deviceOpener = std::make_shared<Nolva::Sim::SimDeviceOpener>(nullptr, disks);
        backends.diskPartPath = NOLVA_DISKPART_SIM;
        Nolva::Platform::installBackends(backends);
        // These three are on the bus before the formatter exists, so they belong to the drives a
        // task starts from and don't count as new arrivals.
        addDisk("/sim/disks/system", 0, true);
        addDisk("/sim/disks/stick-1", 1, true);
        addDisk("/sim/disks/stick-2", 2, true);
        // Tests that loop call this more than once. Assigning the formatter first destroys the old
        // one while its old Events is still alive; the other way round, signals from its
        // destruction would write to a deleted list.
        formatter = std::make_unique<DiskFormatter>();
        events = std::make_unique<Events>(*formatter);
    }

    // The number makes every identity distinct: disk 5 gets product id 0x0B05, instance serial
    // "E5" and serial string "N5". A used disk also gets one MBR partition that starts at 1 MiB
    // and is 32 MiB long, within the disk's 64 MiB, plus one volume. An unused disk keeps the
    // default layout and has no volumes.
    Nolva::Sim::SimDiskSetup diskSetup(const std::string &path, int number, bool used) const
    {
        Nolva::Sim::SimDiskSetup setup;
        setup.path = path;
        setup.parentInstanceId = Nolva::Sim::SimDiskBus::usbInstanceId(
                0x1E5A, 0x0B00 + static_cast<uint16_t>(number), "E" + std::to_string(number));
        setup.number = number;
        setup.size = 64ull << 20;
        setup.strings = {"Nolva ", "Drive", "", "N" + std::to_string(number)};
        setup.busType = Nolva::Platform::BusType::Usb;
        setup.hotplug.mediaRemovable = true;
        if (used) {
            Nolva::Platform::PartitionEntry partition;
            partition.start = 1 << 20;
            partition.length = 32 << 20;
            partition.number = 1;
            partition.mbrType = 0x07;
            setup.layout.style = Nolva::Platform::PartitionStyle::Mbr;
            setup.layout.entries = {partition};
            setup.volumes = {folder.filePath("mounted-" + QString::number(number)).toStdString()};
        }
        return setup;
    }

    // Returns void because ASSERT_TRUE needs that. A failure leaves only this helper, not the
    // calling test, which runs on with the failure recorded.
    void addDisk(const std::string &path, int number, bool used = false)
    {
        ASSERT_TRUE(disks->addDisk(diskSetup(path, number, used))) << path;
    }

    // Replaces the whole script file, so knobs from an earlier call don't add up. Call it before
    // the tool starts.
    void script(const QJsonObject &knobs)
    {
        ASSERT_TRUE(DiskToolTest::writeScript(scriptFile, knobs, transcriptFile,
                                              folder.filePath("volumes")));
    }

    // Reads the file anew on each call, which lets tests poll it while the tool is still writing.
    QStringList transcript() const { return DiskToolTest::readLines(transcriptFile); }

    // Gives one line for each disk the tool was told to select, in the order written. Tests with
    // two disks sort the result, as that order isn't fixed.
    QStringList selectedDisks() const { return transcript().filter("select disk "); }

    // Keyed by disk number, so count(7) asks whether the file has an entry for disk 7.
    Nolva::Sim::SimDiskStates states() const { return DiskToolTest::readStates(stateFile); }

    // A task with quick executor timing; not yet activated.
    DiskFormatterTask *makeTask(ushort count, bool validate = true, bool autoStart = true,
                                bool noRemoval = false)
    {
        // The formatter returns only an id, and the task itself is looked up with it. EXPECT_NE
        // doesn't stop the helper, hence the null check before the task is used.
        const QString id = formatter->waitFor(count, validate, autoStart, noRemoval);
        DiskFormatterTask *task = formatter->task(id);
        EXPECT_NE(nullptr, task);
        if (task) {
            task->setExecutorRetryDelay(0, 5);
            task->setExecutorStepTimeout(20000);
            tasks << task;
        }
        return task;
    }

    // The signal may come after activate() has returned, so its arrival is waited for; tests plug
    // in their disks only afterwards. The list isn't cleared, so an "activated" from an earlier
    // task of the same Events would satisfy the wait at once.
    bool activated(DiskFormatterTask *task)
    {
        return formatter->activate(task->uniqueId()) &&
               spinUntil([&] { return events->list.contains("activated"); });
    }

    // Members are destroyed in reverse order, so the folder, declared first, outlives everything
    // that may still use files in it.
    QTemporaryDir folder;
    QString stateFile;
    QString scriptFile;
    QString transcriptFile;
    std::shared_ptr<Nolva::Sim::SimDeviceMonitor> monitor;
    std::shared_ptr<Nolva::Sim::SimDiskBus> disks;
    std::unique_ptr<DiskFormatter> formatter;
    std::unique_ptr<Events> events;
    // Watches the tasks without owning them, for the wait in TearDown and for tests that check
    // that a task has gone.
    QList<QPointer<DiskFormatterTask>> tasks;
};

// The first arrival gives one new disk where two are wanted, so the task keeps waiting. The second
// completes the set and both disks are formatted in a single run with one signal sequence.
TEST_F(DiskFormatterTest, TwoDisksArrivingOneByOneAreFormattedTogether)
{
    installSimulatedDisks();
    Messages messages;
    DiskFormatterTask *task = makeTask(2);
    const QString id = task->uniqueId();
    EXPECT_EQ(QStringList{id}, formatter->activeTaskList());
    ASSERT_TRUE(activated(task));
    EXPECT_EQ(DiskFormatterTask::Activated, task->phase());

    addDisk("/sim/disks/array-a", 7);
    // This message shows that the task has looked at the first disk and decided to wait. Without
    // it, the checks below could pass merely because nothing had happened yet.
    ASSERT_TRUE(spinUntil([&] { return messages.count("empty diff. set") == 1; }));
    EXPECT_EQ(1, messages.count("vDiff size: 1, disk count to format: 2"));
    EXPECT_EQ(QStringList{"activated"}, events->list);
    EXPECT_FALSE(QFileInfo::exists(transcriptFile));

    addDisk("/sim/disks/array-b", 8);
    ASSERT_TRUE(spinUntil([&] { return events->ended(); }));
    EXPECT_EQ(kFormatted, events->list);
    QStringList selected = selectedDisks();
    selected.sort();
    EXPECT_EQ((QStringList{"select disk 7", "select disk 8"}), selected);
    const auto layout = states();
    EXPECT_EQ(1u, layout.count(7));
    EXPECT_EQ(1u, layout.count(8));
    // The entries for 7 and 8 are the only ones, so the system disk and both sticks have none.
    EXPECT_EQ(2u, layout.size()) << "no other disk was touched";
    EXPECT_TRUE(formatter->activeTaskList().isEmpty());
}

TEST_F(DiskFormatterTest, UnrelatedRemovalsWhileWaiting)
{
    // Both sticks leave, then the new disk arrives. Handled removals shrink the previous
    // drives, so the new disk is found at once; unhandled ones leave fewer current than
    // previous drives, and the task waits until the sticks are back.
    for (const bool handleRemoval : {true, false}) {
        SCOPED_TRACE(handleRemoval ? "removal handled" : "removal not handled");
        // The first pass leaves its transcript and a formatted state for disk 5. Either would
        // spoil the second pass, which uses the same number and expects a blank disk.
        QFile::remove(transcriptFile);
        QFile::remove(stateFile);
        installSimulatedDisks();
        Messages messages;
        // The last argument is noRemoval, so it is the inverse of the loop variable.
        DiskFormatterTask *task = makeTask(1, true, true, !handleRemoval);
        ASSERT_TRUE(activated(task));

        ASSERT_TRUE(disks->unplug("/sim/disks/stick-1"));
        ASSERT_TRUE(disks->unplug("/sim/disks/stick-2"));
        // Both removals have to be processed before the new disk arrives, otherwise it could be
        // compared with a list that still holds a stick.
        if (handleRemoval) {
            ASSERT_TRUE(
                    spinUntil([&] { return messages.count("update previous Drive state") == 2; }));
        }
        // With removals handled, the previous drives have shrunk from three to the system disk
        // alone, and two current drives leave one new. Unhandled, two current drives stand against
        // three previous ones, so no start is possible; with both sticks back it is four against
        // three, and the array is the one left over.
        addDisk("/sim/disks/array", 5);
        if (!handleRemoval) {
            ASSERT_TRUE(spinUntil([&] { return messages.count("not equivalent") == 1; }));
            EXPECT_EQ(QStringList{"activated"}, events->list);
            EXPECT_EQ(DiskFormatterTask::Activated, task->phase());
            ASSERT_TRUE(disks->plug("/sim/disks/stick-1"));
            ASSERT_TRUE(disks->plug("/sim/disks/stick-2"));
        }
        ASSERT_TRUE(spinUntil([&] { return events->ended(); }));
        EXPECT_EQ(kFormatted, events->list);
        EXPECT_EQ(QStringList{"select disk 5"}, selectedDisks());
        if (!handleRemoval) {
            EXPECT_EQ(0, messages.count("update previous Drive state"));
        }
    }
}

// A layout that can't be read is treated like existing partitions: the task refuses with the same
// messages, because it can't tell that the disk is empty.
TEST_F(DiskFormatterTest, NewDiskWithPartitionsOrUnreadableLayoutIsRefusedWithoutTheTool)
{
    for (const bool unreadable : {false, true}) {
        SCOPED_TRACE(unreadable ? "unreadable layout" : "partitioned");
        QFile::remove(stateFile);
        installSimulatedDisks();
        Messages messages;
        DiskFormatterTask *task = makeTask(1);
        ASSERT_TRUE(activated(task));
        // The flag is inverted so that each pass has a single cause: the first disk holds a
        // partition and reads well, the second is blank and fails only through the read error.
        auto setup = diskSetup("/sim/disks/array", 5, !unreadable);
        ASSERT_TRUE(disks->addDisk(setup));
        if (unreadable) {
            ASSERT_TRUE(disks->failLayout(setup.path, EIO));
        }
        ASSERT_TRUE(spinUntil([&] { return events->ended(); }));
        EXPECT_EQ(kRefused, events->list);
        EXPECT_EQ(1, messages.count("Found existing partitions"));
        EXPECT_EQ(1, messages.count("Invalid HDD configuration!"));
        EXPECT_FALSE(QFileInfo::exists(transcriptFile)) << "no tool was started";
        EXPECT_TRUE(formatter->activeTaskList().isEmpty());
    }
}

// With a count of 0 the thread runs, but the task never leaves NotActivated, even when a disk
// arrives.
TEST_F(DiskFormatterTest, NoDiskCountActivatesNothing)
{
    installSimulatedDisks();
    DiskFormatterTask *task = makeTask(0);
    ASSERT_TRUE(formatter->activate(task->uniqueId()));
    EXPECT_TRUE(spinUntil([&] { return task->isRunning(); }));
    addDisk("/sim/disks/array", 5);
    // Nothing marks the absence of a signal, so the test lets a fixed time pass before checking
    // that none came.
    spinFor(200);
    EXPECT_TRUE(events->list.isEmpty());
    EXPECT_EQ(DiskFormatterTask::NotActivated, task->phase());
    EXPECT_FALSE(QFileInfo::exists(transcriptFile));
    // Cancelling ends the thread, and the task goes.
    EXPECT_TRUE(formatter->cancel(task->uniqueId()));
    EXPECT_TRUE(formatter->activeTaskList().isEmpty());
    // Goes through the QPointer, since the raw task pointer may already be dangling after the
    // cancel.
    EXPECT_TRUE(spinUntil([&] { return tasks.first().isNull(); }));
}

// With autoStart off, a start request made before any disk is there is accepted and remembered. It
// raises the startup timeout to 300000 ms, which is five minutes, without emitting the change
// signal, and the later arrival then starts formatting with no further call.
TEST_F(DiskFormatterTest, EarlyStartRequestWaitsLongerAndStartsOnArrival)
{
    installSimulatedDisks();
    DiskFormatterTask *task = makeTask(1, true, false);
    int timeoutSignals = 0;
    QObject::connect(task, &DiskFormatterTask::startupTimeoutChanged, [&] { ++timeoutSignals; });
    ASSERT_TRUE(activated(task));
    EXPECT_EQ(DiskFormatterTask::kDefaultStartupTimeoutMs, task->startupTimeout());
    // Asks once through the formatter and once on the task itself; both accept although there is
    // nothing to format yet.
    EXPECT_TRUE(formatter->startFormattingLastAdded());
    EXPECT_TRUE(task->forceStartFormatting());
    EXPECT_EQ(300000, task->startupTimeout());
    EXPECT_EQ(0, timeoutSignals);
    EXPECT_EQ(QStringList{"activated"}, events->list);

    addDisk("/sim/disks/array", 5);
    ASSERT_TRUE(spinUntil([&] { return events->ended(); }));
    EXPECT_EQ(kFormatted, events->list);
    EXPECT_EQ(QStringList{"select disk 5"}, selectedDisks());
}

// The timeout can be set only before activation: 150 ms holds, and the later 1000 ms is ignored.
// When it runs out with no new disk, the task fails and leaves the active list.
TEST_F(DiskFormatterTest, NoDiskWithinTheStartupTimeoutFails)
{
    installSimulatedDisks();
    DiskFormatterTask *task = makeTask(1);
    task->setStartupTimeout(150);
    EXPECT_EQ(150, task->startupTimeout());
    ASSERT_TRUE(activated(task));
    task->setStartupTimeout(1000);
    EXPECT_EQ(150, task->startupTimeout()) << "fixed once activated";
    ASSERT_TRUE(spinUntil([&] { return events->ended(); }, 5000));
    EXPECT_EQ(kRefused, events->list);
    EXPECT_TRUE(formatter->activeTaskList().isEmpty());
}

TEST_F(DiskFormatterTest, LabelsGoToTheChosenDisksInOrder)
{
    installSimulatedDisks();
    Messages messages;
    // Labels must be set before the task is made: makeTask() calls waitFor(), which hands them to
    // the new task and empties the formatter's list, so the next task starts without any.
    formatter->setFutureDriveLabels({"First", "Second"});
    DiskFormatterTask *task = makeTask(2);
    EXPECT_TRUE(formatter->futureDriveLabels().isEmpty());
    EXPECT_EQ((QStringList{"First", "Second"}), task->futureDriveLabels());
    ASSERT_TRUE(activated(task));
    // Array-b is plugged in first on purpose: "First" still goes to array-a, which shows that the
    // path order decides and not the order of arrival.
    addDisk("/sim/disks/array-b", 8);
    addDisk("/sim/disks/array-a", 7);
    ASSERT_TRUE(spinUntil([&] { return events->ended(); }));
    EXPECT_EQ(kFormatted, events->list);

    // Disks are chosen in the drive order (by path): array-a first.
    QStringList order;
    for (const QString &line : messages.all())
        if (line.startsWith("HDD BSDName: ") || line.startsWith("HDD volume label: "))
            order << line;
    EXPECT_EQ((QStringList{"HDD BSDName: /sim/disks/array-a", "HDD volume label: First",
                           "HDD BSDName: /sim/disks/array-b", "HDD volume label: Second"}),
              order);
    QStringList formats = transcript().filter("Format ");
    // Sorted because the two disks' Format lines may reach the transcript in either order.
    formats.sort();
    EXPECT_EQ((QStringList{"Format FS=NTFS Label=\"First\" QUICK OVERRIDE NOERR",
                           "Format FS=NTFS Label=\"Second\" QUICK OVERRIDE NOERR"}),
              formats);
}

// With no task on the list the LastAdded calls return false, as do calls with an id the formatter
// doesn't know. Each new task is appended to the list and announced with one change signal.
TEST_F(DiskFormatterTest, FormatterCallsAnswerByTheirIds)
{
    installSimulatedDisks();
    EXPECT_FALSE(formatter->activateLastAdded());
    EXPECT_FALSE(formatter->startFormattingLastAdded());
    EXPECT_FALSE(formatter->cancelLastAdded());
    EXPECT_FALSE(formatter->activate(""));
    EXPECT_FALSE(formatter->startFormatting("unknown"));
    EXPECT_FALSE(formatter->cancel("unknown"));

    int listChanges = 0;
    QObject::connect(formatter.get(), &DiskFormatter::activeTaskListChanged,
                     [&] { ++listChanges; });
    DiskFormatterTask *first = makeTask(1);
    DiskFormatterTask *second = makeTask(1);
    EXPECT_EQ(36, first->uniqueId().size());
    EXPECT_EQ(first->uniqueId().toUpper(), first->uniqueId());
    EXPECT_NE(first->uniqueId(), second->uniqueId());
    EXPECT_EQ((QStringList{first->uniqueId(), second->uniqueId()}), formatter->activeTaskList());
    EXPECT_EQ(2, listChanges);

    // A task cancelled before activation reports its end and goes.
    EXPECT_TRUE(formatter->cancelLastAdded());
    EXPECT_EQ(QStringList{first->uniqueId()}, formatter->activeTaskList());
    EXPECT_EQ((QStringList{"failed", "finished(false)"}), events->list);
    EXPECT_TRUE(spinUntil([&] { return tasks.last().isNull(); }));

    ASSERT_TRUE(activated(first));
    formatter->cancelAll();
    EXPECT_TRUE(formatter->activeTaskList().isEmpty());
    EXPECT_TRUE(spinUntil([&] { return tasks.first().isNull(); }));
}

// The tool stops answering at its third command, which leaves the task in the middle of formatting
// when the formatter is destroyed.
TEST_F(DiskFormatterTest, DestroyingTheFormatterStopsRunningTasks)
{
    installSimulatedDisks();
    script({{"hangAtStep", 3}});
    DiskFormatterTask *task = makeTask(1);
    ASSERT_TRUE(activated(task));
    addDisk("/sim/disks/array", 5);
    // Two transcript lines prove that the tool is running and has taken commands before the
    // formatter is taken away.
    ASSERT_TRUE(spinUntil([&] { return transcript().size() >= 2; }));
    EXPECT_EQ(DiskFormatterTask::Formatting, task->phase());
    // Stopped before the tool reported: no success.
    formatter.reset();
    EXPECT_EQ((QStringList{"activated", "started", "failed", "finished(false)"}), events->list);
    // TearDown waits for the task to go; its executor has killed the hanging tool.
}

// The task is created without the formatter and isn't entered in the tasks list, so TearDown
// doesn't wait for it and the test deletes it itself.
TEST_F(DiskFormatterTest, DestroyingAWaitingTaskEndsItsThread)
{
    installSimulatedDisks();
    auto *task = new DiskFormatterTask("TASK", 1, true, true, false);
    QStringList seen;
    QObject::connect(task, &DiskFormatterTask::taskActivated,
                     [&](const QString &id) { seen << id; });
    task->start();
    ASSERT_TRUE(spinUntil([&] { return seen == QStringList{"TASK"}; }));
    EXPECT_TRUE(task->isRunning());
    // The thread is still running here, so the destructor has to end it before the object goes.
    delete task;
    // Neither the thread nor a late disk notification outlives it.
    addDisk("/sim/disks/array", 5);
    spinFor(100);
    EXPECT_FALSE(QFileInfo::exists(transcriptFile));
}

// The road of the array-creation wizard in the simulated run: the selection links the
// simulated controller to the disk bus, and an array created through the bridge library
// arrives as the one new disk that the task formats.
TEST_F(DiskFormatterTest, ArrayCreatedThroughTheBridgeIsFormatted)
{
    // This test doesn't call installSimulatedDisks(), so the fixture's disks and monitor stay null
    // and addDisk() can't be used; the bus comes from the selected backends instead.
    const QString scenario = folder.filePath("scenario.json");
    {
        // The inner block closes the file, and so flushes it, before anything reads the scenario.
        QFile file(scenario);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // One adapter with two disks of 2097152 KiB, 2 GiB each, for the array, and a bus holding
        // only a 1 GiB system disk that already has a partition.
        file.write(R"({"controller":{"adapters":[{"serial":"FMT1","maxPd":8,"vendorId":7770,
            "deviceId":2561,"disks":[{"id":1,"sizeKiB":2097152},{"id":2,"sizeKiB":2097152}]}]},
            "disks":[{"path":"/sim/disks/system","busType":3,"size":1073741824,
            "layout":{"style":"gpt","partitions":[{"start":1048576,"length":536870912,
            "gptType":"ebd0a0a2-b9e5-4433-87c0-68b6b72699c7"}]}}]})");
    }
    setenv("NOLVA_SIM_SCENARIO", scenario.toUtf8().constData(), 1);
    setenv("NOLVA_PLATFORM", "sim", 1);
    const Nolva::Platform::BackendSelection selection = Nolva::Platform::installSelectedBackends();
    // Cleared before the first ASSERT that follows, so that an early exit can't leave the
    // selection set for later tests.
    unsetenv("NOLVA_SIM_SCENARIO");
    unsetenv("NOLVA_PLATFORM");
    ASSERT_EQ("sim", selection.name) << selection.warning;
    // Takes the installed set and changes only the tool's path, so the bus and the monitor chosen
    // by the selection stay in use.
    auto backends = Nolva::Platform::installedBackends();
    backends.diskPartPath = NOLVA_DISKPART_SIM;
    Nolva::Platform::installBackends(backends);
    auto bus = std::dynamic_pointer_cast<Nolva::Sim::SimDiskBus>(backends.diskBus);
    ASSERT_NE(nullptr, bus);

    void *bridge = dlopen(ZRBRIDGE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(nullptr, bridge) << dlerror();
    const auto select = reinterpret_cast<SelectAdapterFn>(dlsym(bridge, "selectAdapter"));
    const auto command = reinterpret_cast<SendCommandFn>(dlsym(bridge, "sendCommand"));
    ASSERT_TRUE(select && command);
    auto &controller = Nolva::Sim::SimController::instance();
    // The controller is a single shared instance, so it is emptied before the scenario is loaded
    // into it.
    controller.reset();
    std::string error;
    ASSERT_TRUE(controller.loadScenarioFile(scenario.toStdString(), &error)) << error;
    // The commands below name no adapter, so it has to be selected first.
    select("0");

    formatter = std::make_unique<DiskFormatter>();
    events = std::make_unique<Events>(*formatter);
    DiskFormatterTask *task = makeTask(1);
    ASSERT_TRUE(activated(task));
    // Sent only after activation, so that the array's disk counts as new. The command mirrors
    // disks 1 and 2 and returns 0 on success.
    ASSERT_EQ(0, command("<CreatePackageVD><Name>Formatted</Name><RAID>1</RAID><Disks><ID>1</ID>"
                         "<ID>2</ID></Disks><StripeSize>64</StripeSize><PDCache>1</PDCache>"
                         "<InitType>3</InitType></CreatePackageVD>"));
    ASSERT_TRUE(spinUntil([&] { return events->ended(); }));
    EXPECT_EQ(kFormatted, events->list);

    std::string arrayDisk;
    // rfind() with position 0 can match only at the start, so this is a prefix test; FMT1 is the
    // adapter serial from the scenario.
    for (const auto &record : bus->enumerate())
        if (record.path.rfind("/sim/disks/array-FMT1-", 0) == 0)
            arrayDisk = record.path;
    ASSERT_FALSE(arrayDisk.empty());
    EXPECT_EQ(0u, arrayDisk.find("/sim/disks/array-FMT1-"));
    // The system disk holds number 0; the array's disk takes the next one.
    EXPECT_EQ(QStringList{"select disk 1"}, selectedDisks());
    const auto formatted = states();
    ASSERT_EQ(1u, formatted.size());
    EXPECT_EQ(1u, formatted.count(1));

    // Deleting the array takes its disk away, and its number's state with it.
    ASSERT_EQ(0, command("<DeletePackageVD><ID>0</ID></DeletePackageVD>"));
    for (const auto &record : bus->enumerate())
        EXPECT_NE(arrayDisk, record.path);
    EXPECT_TRUE(states().empty());
    Nolva::Sim::linkControllerArraysToDisks(nullptr);
    dlclose(bridge);
}

} // namespace
