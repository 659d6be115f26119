/*
 * Checks the launchers for outside programs: the Windows command line they build, the choice
 * between raising a running tool and starting it, and the look-up of an installed utility. The
 * disk tool fixture installs a fake process list and fake windows, then lets the launcher start a
 * real shell script whose marker file proves the start. The utility fixture points the XDG
 * variables at a temporary folder and writes install locations into ini files there. The script
 * tests run real programs and read back their output.
 */
#include "AbstractLaunchHelper.h"
#include "DiskManagementLauncher.h"
#include "HostFacts.h"
#include "ScriptLauncher.h"
#include "VexaPelloreLauncher.h"
#include "WindowSystem.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

namespace {

using Nolva::Platform::HostObject;
using Nolva::Platform::TopLevelWindow;
using Nolva::Platform::WmiValue;

// The running processes that the process query answers from; no namespace when unreachable.
class FakeProcesses : public Nolva::Platform::HostFacts
{
public:
    // False makes hasNamespace() deny everything, so instances() comes back empty too; only
    // hasNamespace() tells an unreadable process list from one without processes.
    bool reachable = true;
    std::vector<std::pair<std::string, uint32_t>> processes; // name, id

    bool hasNamespace(const std::string &nameSpace) const override
    {
        return reachable && nameSpace == "ROOT\\CIMV2";
    }
    std::vector<HostObject> instances(const std::string &nameSpace,
                                      const std::string &className) const override
    {
        std::vector<HostObject> objects;
        if (!hasNamespace(nameSpace) || className != "Win32_Process")
            return objects;
        // The order of the vector is kept, because the tests with several processes of one name
        // depend on which comes first.
        for (const auto &[name, id] : processes)
            objects.push_back(HostObject{
                    {{"Caption", WmiValue::text(name)}, {"ProcessId", WmiValue::uint32(id)}}});
        return objects;
    }
    std::vector<HostObject> associators(const std::string &, const std::string &,
                                        const std::string &, const std::string &,
                                        const std::string &) const override
    {
        return {};
    }
};

// Windows that record every raise.
class RecordingWindows : public Nolva::Platform::WindowSystem
{
public:
    std::vector<TopLevelWindow> windows;
    // The ids in the order of the calls; a test with several rows has to clear it between them.
    std::vector<uint64_t> raised;

    std::vector<TopLevelWindow> topLevelWindows() const override { return windows; }
    bool closeWindow(uint64_t, std::chrono::milliseconds) override { return false; }
    // Answers true for any id, even one that is not in `windows`, so a test has to look at
    // `raised` to learn which window was chosen.
    bool raiseWindow(uint64_t id) override
    {
        raised.push_back(id);
        return true;
    }
};

// Writes an executable script that appends its argument count to `marker`.
QString writeMarkerTool(const QString &path, const QString &marker)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    // The shell fills in `$#` when the script runs, so a start without arguments writes "0" and a
    // line end. The marker's path stands in single quotes: it may hold spaces, but no single
    // quote.
    file.write(QStringLiteral("#!/bin/sh\necho \"$#\" >> '%1'\n").arg(marker).toUtf8());
    // Closed before anyone starts it: the text has to be on disk, and Linux refuses to execute a
    // file that is still open for writing.
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// The marker's text once the detached tool has written it; empty after 10 s.
QByteArray waitForMarker(const QString &marker)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 10000) {
        QFile file(marker);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray text = file.readAll();
            // The shell creates the file before echo writes to it, so an existing file may still
            // be empty; the line end shows that the write is complete.
            if (text.endsWith('\n'))
                return text;
        }
        QThread::msleep(5);
    }
    return QByteArray();
}

// GoogleTest makes a new fixture object for each test, so the folder, the marker and both fakes
// start fresh every time.
class DiskManagementLauncherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        Nolva::Platform::installHostFacts(processes);
        Nolva::Platform::installWindowSystem(windows);
        marker = dir.filePath(QStringLiteral("started"));
        tool = writeMarkerTool(dir.filePath(QStringLiteral("disk-tool")), marker);
        ASSERT_FALSE(tool.isEmpty());
    }
    void TearDown() override
    {
        // The install calls name no launcher, so what they set would outlast this test; null
        // replaces the fakes before the fixture goes.
        Nolva::Platform::installHostFacts(nullptr);
        Nolva::Platform::installWindowSystem(nullptr);
    }

    QTemporaryDir dir;
    QString marker;
    QString tool;
    // The fixture keeps its own pointer to the installed object, which lets a test change the
    // answers after SetUp().
    std::shared_ptr<FakeProcesses> processes = std::make_shared<FakeProcesses>();
    std::shared_ptr<RecordingWindows> windows = std::make_shared<RecordingWindows>();
};

} // namespace

// A 32-bit build on 64-bit Windows gets `sysnative`, because Windows redirects its view of
// system32; where build and machine agree, system32 is right. Other machines and an empty Windows
// folder give an empty line. The row with "/%2" and "%1" shows that percent marks in the input
// come through as they are, which filling placeholders one after the other would spoil.
TEST(CmdCommandLineTest, LineForEachArchitectureAndWindowsFolder)
{
    const struct
    {
        const char *current;
        const char *build;
        const char *windows;
        const char *command;
        // A QString, unlike its neighbours, because the row with the relative folder works out its
        // line from the current directory.
        QString line;
    } table[] = {
            {"x86_64", "i386", "C:\\Windows", "DISKMGMT.MSC",
             "C:/Windows/sysnative/cmd.exe /C DISKMGMT.MSC"},
            {"x86_64", "x86_64", "C:\\Windows", "DISKMGMT.MSC",
             "C:/Windows/system32/cmd.exe /C DISKMGMT.MSC"},
            {"i386", "i386", "C:\\Windows", "DISKMGMT.MSC",
             "C:/Windows/system32/cmd.exe /C DISKMGMT.MSC"},
            {"x86_64", "x86_64", "/win", "diskpart a b", "/win/system32/cmd.exe /C diskpart a b"},
            {"x86_64", "x86_64", "Windows", "X",
             QDir::current().absoluteFilePath("Windows/system32/cmd.exe /C X")},
            {"x86_64", "i386", "/%2", "%1", "/%2/sysnative/cmd.exe /C %1"},
            {"arm64", "i386", "C:\\Windows", "DISKMGMT.MSC", ""},
            {"ia64", "ia64", "C:\\Windows", "DISKMGMT.MSC", ""},
            {"x86_64", "x86_64", "", "DISKMGMT.MSC", ""},
    };
    for (const auto &row : table)
        EXPECT_EQ(row.line.toStdString(), AbstractLaunchHelper::cmdCommandLine(
                                                  row.current, row.build, row.windows, row.command)
                                                  .toStdString())
                << row.current << " " << row.build << " " << row.windows;

    // This form takes only the command; with WINDIR unset it gives the same empty line as the
    // table's row for an empty folder.
    qunsetenv("WINDIR");
    EXPECT_EQ(QString(), DiskManagementLauncher().cmdCommandLine("DISKMGMT.MSC"));
}

TEST_F(DiskManagementLauncherTest, NameAndDefaults)
{
    DiskManagementLauncher launcher;
    EXPECT_EQ("Disk Management", launcher.externalDiskUtilityName());
    EXPECT_EQ("/usr/bin/gnome-disks", launcher.toolPath());
    EXPECT_EQ("gnome-disks", launcher.toolProcessName());
    launcher.setToolPath("/opt/tools/a-disk-tool-with-a-long-name");
    // Linux keeps 15 characters of a process name, so the file name is cut to its first 15 to be
    // found in the process list.
    EXPECT_EQ("a-disk-tool-wit", launcher.toolProcessName());
}

// A window reads as id, title, process id, owner and visible. In the second row "disk-tool-2" is a
// longer name and "DISK-TOOL" differs in case, so process 7 is the first match. Of its windows, 71
// is owned by 70 and 72 is hidden, which leaves 70.
TEST_F(DiskManagementLauncherTest, ARunningToolWithAMainWindowIsRaisedAndNothingStarts)
{
    const struct
    {
        const char *name;
        std::vector<std::pair<std::string, uint32_t>> processes;
        std::vector<TopLevelWindow> windows;
        std::vector<uint64_t> raised;
    } table[] = {
            {"its main window", {{"disk-tool", 7}}, {{70, "Disks", 7, 0, true}}, {70}},
            {"first exact name wins",
             {{"disk-tool-2", 5}, {"DISK-TOOL", 6}, {"disk-tool", 7}, {"disk-tool", 8}},
             {{50, "", 5, 0, true},
              {60, "", 6, 0, true},
              {80, "", 8, 0, true},
              {71, "Child", 7, 70, true},
              {72, "Hidden", 7, 0, false},
              {70, "Disks", 7, 0, true}},
             {70}},
    };
    for (const auto &row : table) {
        processes->processes = row.processes;
        windows->windows = row.windows;
        // Without this the second row would find {70, 70} instead of {70}.
        windows->raised.clear();
        DiskManagementLauncher launcher;
        // A tool that cannot start: only the raise can answer true.
        launcher.setToolPath(dir.filePath("missing-tool/disk-tool"));
        EXPECT_TRUE(launcher.launchExternalDiskManagementTool()) << row.name;
        EXPECT_EQ(row.raised, windows->raised) << row.name;
    }
}

// Only the first matching process counts: in the last row process 7 has no window, and the one of
// process 8 is left alone although the name is the same.
TEST_F(DiskManagementLauncherTest, WithoutAMainWindowTheToolStartsWithoutArguments)
{
    const struct
    {
        const char *name;
        std::vector<std::pair<std::string, uint32_t>> processes;
        std::vector<TopLevelWindow> windows;
    } table[] = {
            {"not running", {}, {{70, "Disks", 9, 0, true}}},
            {"no window", {{"disk-tool", 7}}, {}},
            {"hidden or owned windows only",
             {{"disk-tool", 7}},
             {{71, "", 7, 0, false}, {72, "", 7, 3, true}}},
            {"the first match has none",
             {{"disk-tool", 7}, {"disk-tool", 8}},
             {{80, "", 8, 0, true}}},
    };
    for (const auto &row : table) {
        // The script appends and waitForMarker() takes any complete text, so an old marker would
        // pass for a start that never happened.
        QFile::remove(marker);
        processes->processes = row.processes;
        windows->windows = row.windows;
        windows->raised.clear();
        DiskManagementLauncher launcher;
        launcher.setToolPath(tool);
        EXPECT_TRUE(launcher.launchExternalDiskManagementTool()) << row.name;
        EXPECT_EQ("0\n", waitForMarker(marker)) << row.name;
        EXPECT_TRUE(windows->raised.empty()) << row.name;
    }
}

TEST_F(DiskManagementLauncherTest, FailuresStartNothing)
{
    DiskManagementLauncher launcher;
    // This tool works, so the first refusal can only come from the unreadable process list.
    launcher.setToolPath(tool);
    processes->reachable = false;
    EXPECT_FALSE(launcher.launchExternalDiskManagementTool()) << "process list unreadable";
    // Restored before the path cases, which would otherwise fail for the first reason again.
    processes->reachable = true;
    launcher.setToolPath("disk-tool");
    EXPECT_FALSE(launcher.launchExternalDiskManagementTool()) << "relative tool path";
    launcher.setToolPath(dir.filePath("missing"));
    EXPECT_FALSE(launcher.launchExternalDiskManagementTool()) << "missing tool";
    EXPECT_FALSE(QFile::exists(marker));
}

namespace {

class VexaPelloreLauncherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The middle entry is not an absolute path; the tests that register in sys2 show that the
        // search gets past it.
        qputenv("XDG_CONFIG_DIRS",
                (dir.filePath("sys1") + ":relative:" + dir.filePath("sys2")).toUtf8());
        qputenv("XDG_CONFIG_HOME", dir.filePath("home").toUtf8());
    }

    // Writes the install location into the uninstall file of the configuration folder.
    void registerIn(const QString &folder, const QVariant &location)
    {
        // A second call for the same folder replaces the location, which is how a test moves the
        // installation.
        QSettings file(dir.filePath(folder + "/nolva/uninstall.ini"), QSettings::IniFormat);
        file.setValue("Pellore/InstallLocation", location);
        // Writes the file now, so that the launcher can read it, and brings a write error into
        // status().
        file.sync();
        ASSERT_EQ(QSettings::NoError, file.status());
    }
    // An installed utility in the folder, that records its start in `started`.
    QString install(const QString &folder)
    {
        // Makes missing parent folders as well, as for "opt/pellore"; opening the script for
        // writing would not create them.
        QDir(dir.path()).mkpath(folder);
        writeMarkerTool(dir.filePath(folder + "/Pellore"), dir.filePath("started"));
        return dir.filePath(folder);
    }

    QTemporaryDir dir;
};

} // namespace

// Stands in for the desktop's browser.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this by its name through the meta-object, hence the slot, Q_OBJECT
    // and the moc file included at the end.
    void open(const QUrl &url) { urls << url; }
};

TEST_F(VexaPelloreLauncherTest, UtilityFoundInTheUserFileStarts)
{
    VexaPelloreLauncher launcher;
    EXPECT_EQ(QString(), launcher.installLocation());
    EXPECT_FALSE(launcher.isInstalled());
    EXPECT_FALSE(launcher.launch());

    const QString location = install("opt/pellore");
    // An empty location in a system file does not end the search; the user's file is still read.
    registerIn("sys1", "");
    registerIn("home", location);
    EXPECT_EQ(location, launcher.installLocation()) << "read on every call";
    EXPECT_TRUE(launcher.isInstalled());
    EXPECT_TRUE(launcher.launch());
    EXPECT_EQ("0\n", waitForMarker(dir.filePath("started")));
}

TEST_F(VexaPelloreLauncherTest, SystemFileComesFirstAndOnlyAnAbsoluteFolderWithTheUtilityCounts)
{
    VexaPelloreLauncher launcher;
    const QString installed = install("pellore");
    registerIn("home", installed);
    // The system file wins although its folder does not exist: the launcher does not fall back to
    // the working installation in the user's file.
    registerIn("sys2", dir.filePath("elsewhere"));
    EXPECT_EQ(dir.filePath("elsewhere"), launcher.installLocation());
    EXPECT_FALSE(launcher.isInstalled()) << "no utility in the system file's folder";
    EXPECT_FALSE(launcher.launch());

    // From here "pellore" leads to the real installation, so the refusal below is due to the
    // relative path and not to a missing folder.
    QDir::setCurrent(dir.path());
    registerIn("sys2", "pellore");
    EXPECT_EQ("pellore", launcher.installLocation());
    EXPECT_FALSE(launcher.isInstalled()) << "relative folder";

    registerIn("sys2", "/");
    EXPECT_FALSE(launcher.isInstalled());
    registerIn("sys2", installed + "/Pellore");
    EXPECT_FALSE(launcher.isInstalled()) << "the utility itself is no folder";
    EXPECT_FALSE(QFile::exists(dir.filePath("started")));
}

TEST_F(VexaPelloreLauncherTest, SupportPageOpensThroughTheDesktop)
{
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler("https", &recorder, "open");
    VexaPelloreLauncher launcher;
    EXPECT_TRUE(launcher.openExternalURL());
    // Taken off before the first assertion that could leave the test, since the recorder is a
    // local object.
    QDesktopServices::unsetUrlHandler("https");
    ASSERT_EQ(1, recorder.urls.size());
    EXPECT_EQ("https://www.nolva.example/gb/en/support/software/pellore/#",
              recorder.urls[0].toString());
}

TEST(ScriptLauncherTest, ArgumentsReachTheProgramUnchangedAndNoShellReadsThem)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ScriptLauncher script;
    script.setWorkingDirectory(dir.path());
    // printf repeats its format for each further argument, so every argument comes back in
    // brackets of its own: the one with blanks stays whole and the empty one shows as [].
    script.start("/usr/bin/printf", {"[%s]", "a; touch x", 7, "$(touch y)", "", "b c"});
    ASSERT_TRUE(script.waitForFinished(10000));
    EXPECT_EQ(0, script.exitCode());
    EXPECT_EQ("[a; touch x][7][$(touch y)][][b c]", script.readAllStandardOutput());

    script.start("touch x", {});
    EXPECT_FALSE(script.waitForStarted(10000)) << "the program is one name, not a command";
    EXPECT_EQ(QProcess::FailedToStart, script.error());
    // The temporary folder is the working directory, so a `touch` run by a shell at either start
    // would have left x or y here.
    EXPECT_EQ(QStringList(), QDir(dir.path()).entryList(QDir::Files)) << "no file was made";

    script.start("/bin/cat", {});
    ASSERT_TRUE(script.waitForStarted(10000));
    script.write("to and fro");
    // cat reads until its input ends; with the channel left open it would not finish.
    script.closeWriteChannel();
    ASSERT_TRUE(script.waitForFinished(10000));
    EXPECT_EQ("to and fro", script.readAllStandardOutput());
}

#include "LaunchersTest.moc"
