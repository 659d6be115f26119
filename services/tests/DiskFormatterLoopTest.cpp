// One formatting task end to end on this machine's disk layer: a loop disk attached while the
// task waits is found through the kernel's announcement, and the executor formats and mounts
// it through the real disk tool, which accepts only loop disks of the test's folder.
// Root only; skipped where a facility is missing.

#include "DiskFormatter.h"
#include "DiskFormatterTask.h"

#include "Backends.h"
#include "LinuxDeviceMonitor.h"
#include "LinuxDeviceOpener.h"
#include "LinuxDiskBus.h"
#include "UnmountBelow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Built at the first call and shared by the whole process. The arguments are static as well,
// because Qt keeps referring to them while the application lives.
QCoreApplication &application()
{
    static int argc = 1;
    static char name[] = "services_formatter_loop_tests";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// The condition is tested before any event is processed and once more at the end, so one that
// comes true in the last round still counts. Time is checked between rounds only, so the limit may
// be overrun by a round.
bool spinUntil(const std::function<bool()> &condition, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Without an exec() loop, deferred deletions may stay queued; the final wait for the task
        // to disappear relies on this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return condition();
}

// Looks in fixed folders and not in PATH. The first executable wins: a tool present in both
// /usr/sbin and /sbin is taken from /usr/sbin. Empty when there is none.
std::string findTool(const std::string &name)
{
    for (const char *folder : {"/usr/sbin/", "/sbin/", "/usr/bin/", "/bin/"})
        if (access((folder + name).c_str(), X_OK) == 0)
            return folder + name;
    return {};
}

// Runs a tool by argument vector; its standard output, or "failed" with its exit status.
std::string run(std::vector<std::string> argv)
{
    // execv() does not search PATH, so the name is replaced by its full path.
    argv[0] = findTool(argv[0]);
    int out[2];
    // The name is tested first, so no pipe is left open for a missing tool.
    if (argv[0].empty() || pipe(out) != 0)
        return "failed: no tool";
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        std::vector<char *> args;
        for (std::string &arg : argv)
            args.push_back(arg.data());
        args.push_back(nullptr);
        execv(args[0], args.data());
        // Reached only if execv() failed. _exit() keeps the child from running the exit handlers
        // and flushing the buffers copied from the test process.
        _exit(127);
    }
    // While the parent holds a write end open, the read loop below would never see the end of the
    // output.
    close(out[1]);
    std::string text;
    char buffer[512];
    ssize_t n;
    // Output is drained before waiting for the child; the other way round, a tool that fills the
    // pipe would block and never exit.
    while ((n = read(out[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // The number printed is the raw wait status and not the exit code: on Linux exit code 1 shows
    // as 256.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0
                   ? text
                   : "failed: " + std::to_string(status) + " " + text;
}

class DiskFormatterLoopTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The skips come before m_root is set, which is how TearDown() knows that there is nothing
        // to undo.
        if (geteuid() != 0 || access("/dev/loop-control", F_OK) != 0)
            GTEST_SKIP() << "needs root and /dev/loop-control for a loop device";
        for (const char *program : {"losetup", "mkntfs", "blkid", "sfdisk", "wipefs", "partx"})
            if (findTool(program).empty())
                GTEST_SKIP() << "needs " << program;
        application();
        // The process id keeps parallel runs apart, and the removal clears what an earlier process
        // with the same id may have left.
        m_root = fs::path(::testing::TempDir()) / ("formatter-loop-" + std::to_string(getpid()));
        fs::remove_all(m_root);
        fs::create_directories(m_root / "images");
        fs::create_directories(m_root / "mnt");

        // The tool is started without arguments; this launcher gives it the test's folders.
        const fs::path launcher = m_root / "diskpart";
        // exec replaces the shell, so the started process is the tool itself. The temporary stream
        // closes at the end of the statement; a script still open for writing could not be
        // executed.
        std::ofstream(launcher) << "#!/bin/sh\nexec '" << NOLVA_DISKPART_PEER << "' --loop-only '"
                                << (m_root / "images").string() << "' --mount-root '"
                                << (m_root / "mnt").string() << "' --log '"
                                << (m_root / "peer.log").string() << "'\n";
        fs::permissions(launcher, fs::perms::owner_all);

        Nolva::Platform::Backends backends;
        // One bus object serves both as a backend and inside the opener.
        backends.diskBus = std::make_shared<Nolva::Platform::LinuxDiskBus>();
        backends.deviceOpener =
                std::make_shared<Nolva::Platform::LinuxDeviceOpener>(backends.diskBus);
        backends.deviceMonitor = std::make_shared<Nolva::Platform::LinuxDeviceMonitor>();
        backends.diskPartPath = launcher.string();
        Nolva::Platform::installBackends(backends);
    }

    void TearDown() override
    {
        if (m_root.empty())
            return;
        // The order matters: a disk still mounted keeps its loop device busy, and deleting the
        // folder first would reach into the mounted file system.
        unmountBelow(m_root.string());
        // Empty when the test ended before a disk was attached.
        if (!m_node.empty())
            run({"losetup", "-d", m_node});
        fs::remove_all(m_root);
        Nolva::Platform::installBackends({});
    }

    // Shown when the events differ from those expected; a log that was never written gives an
    // empty text.
    std::string peerLog() const
    {
        std::stringstream text;
        text << std::ifstream(m_root / "peer.log").rdbuf();
        return text.str();
    }

    fs::path m_root;
    // Device path of the attached disk, such as /dev/loop3; once set, TearDown() detaches it.
    std::string m_node;
};

TEST_F(DiskFormatterLoopTest, TaskFormatsAFreshlyAttachedLoopDisk)
{
    // Declared outside the formatter's scope, so that the last check can see the pointer turn null
    // when the task is destroyed.
    QPointer<DiskFormatterTask> task;
    QStringList events;
    {
        DiskFormatter formatter;
        QObject::connect(&formatter, &DiskFormatter::taskActivated,
                         [&](const QString &) { events << "activated"; });
        QObject::connect(&formatter, &DiskFormatter::taskStarted,
                         [&](const QString &) { events << "started"; });
        QObject::connect(&formatter, &DiskFormatter::taskFinished, [&](const QString &, bool ok) {
            events << (ok ? "finished(true)" : "finished(false)");
        });
        task = formatter.task(formatter.waitFor(1));
        ASSERT_TRUE(task);
        task->setExecutorRetryDelay(200, 500);
        task->setStartupTimeout(60000);
        ASSERT_TRUE(formatter.activateLastAdded());
        // The disk is attached only after this, so the waiting task has to find it through the
        // announcement and not among the disks already present.
        ASSERT_TRUE(spinUntil([&] { return events.contains("activated"); }, 10000));

        const fs::path image = m_root / "images" / "disk.img";
        std::ofstream(image).close();
        // 64 << 20 is 67108864 bytes, or 64 MiB. Growing an empty file leaves it sparse, so little
        // disk space is used.
        fs::resize_file(image, 64 << 20);
        // -f takes the first free node, --show prints its name, and -P has the kernel look for
        // partitions, which the p1 node checked below needs.
        const std::string node = run({"losetup", "--show", "-f", "-P", image.string()});
        ASSERT_EQ(0u, node.find("/dev/")) << node;
        // Cuts the newline off: "/dev/loop3\n" becomes "/dev/loop3", and without its first 5
        // characters "loop3", the name under /sys/block. It is kept at once, so a later failed
        // assertion still leads to a detach.
        m_node = node.substr(0, node.find('\n'));
        // An existing loop node that gets a backing file only announces a change; the add
        // announcement that a plugged enclosure's disk makes is asked of the kernel.
        std::ofstream("/sys/block/" + m_node.substr(5) + "/uevent") << "add\n";

        // Waiting for either outcome lets a failed run end at once instead of using up the three
        // minutes.
        ASSERT_TRUE(spinUntil(
                [&] {
                    return events.contains("finished(true)") || events.contains("finished(false)");
                },
                180000));
        // Comparing the whole list also catches a repeated event or a wrong order.
        EXPECT_EQ((QStringList{"activated", "started", "finished(true)"}), events) << peerLog();
    }

    EXPECT_NE(std::string::npos, run({"blkid", "-p", "-o", "export", m_node}).find("PTTYPE=gpt"));
    // The kernel puts a "p" before the partition number when the disk's name ends in a digit:
    // loop3 gives loop3p1.
    const std::string part = run({"blkid", "-p", "-o", "export", m_node + "p1"});
    EXPECT_NE(std::string::npos, part.find("TYPE=ntfs\n")) << part;
    // The export format of blkid escapes the space, hence the backslash; the newline makes sure
    // that the label ends there.
    EXPECT_NE(std::string::npos, part.find("LABEL=Nolva\\ Drive\n")) << part;
    EXPECT_NE(std::string::npos, part.find("PART_ENTRY_TYPE=ebd0a0a2-b9e5-4433-87c0-68b6b72699c7"))
            << part;
    std::ifstream info("/proc/self/mountinfo");
    bool mounted = false;
    // The leading space and closing slash restrict the match to paths below the mount folder, so
    // the folder itself or a sibling with a longer name does not count.
    for (std::string line; std::getline(info, line);)
        mounted = mounted || line.find(" " + (m_root / "mnt").string() + "/") != std::string::npos;
    EXPECT_TRUE(mounted);
    // The formatter is gone by now, but its task may be deleted through the event loop, so events
    // are processed until the pointer is null.
    EXPECT_TRUE(spinUntil([&] { return task.isNull(); }, 10000));
}

} // namespace
