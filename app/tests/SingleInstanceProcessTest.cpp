#include "QtLocalPeer.h"
#include "QtLockedFile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr int waitMs = 30000;

// One copy of the program's main flow (app_shell_probe) with a scripted answer; it runs on
// Qt's minimal platform with the software Quick back end, so it needs no display.
class Probe
{
public:
    using Settings = std::vector<std::pair<QString, QString>>;

    // settings: further environment variables (see ShellProbe.cpp).
    explicit Probe(const QString &answer = QStringLiteral("no"), bool hideWindow = false,
                   const char *program = NOLVA_SHELL_PROBE, const Settings &settings = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("minimal"));
        environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        environment.insert(QStringLiteral("NOLVA_PROBE_ANSWER"), answer);
        environment.insert(QStringLiteral("NOLVA_PROBE_FAKE_BACKENDS"), QStringLiteral("1"));
        for (const auto &setting : settings)
            environment.insert(setting.first, setting.second);
        environment.insert(QStringLiteral("LSAN_OPTIONS"),
                           QStringLiteral("suppressions=" NOLVA_PROBE_LSAN_SUPPRESSIONS));
        if (hideWindow)
            environment.insert(QStringLiteral("NOLVA_PROBE_HIDE"), QStringLiteral("1"));
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QString::fromUtf8(program), QStringList());
        EXPECT_TRUE(m_process.waitForStarted(waitMs));
    }

    ~Probe()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(waitMs);
        }
    }

    // Waits until the probe printed the line; false when it ended or the wait ran out first.
    bool waitForLine(const std::string &line)
    {
        const QDeadlineTimer deadline(waitMs);
        while (!hasLine(line)) {
            if (deadline.hasExpired() || !readMore(deadline))
                return hasLine(line);
        }
        return true;
    }

    bool hasLine(const std::string &line)
    {
        readAvailable();
        return std::find(m_lines.begin(), m_lines.end(), line) != m_lines.end();
    }

    // The exit code, or -1 when the probe did not exit normally in time.
    int waitForExit()
    {
        if (!m_process.waitForFinished(waitMs) || m_process.exitStatus() != QProcess::NormalExit)
            return -1;
        readAvailable();
        return m_process.exitCode();
    }

    qint64 pid() const { return m_process.processId(); }

    // One line on the probe's standard input.
    void tell(const QByteArray &line)
    {
        m_process.write(line + '\n');
        m_process.waitForBytesWritten(waitMs);
    }

    void killHard()
    {
        m_process.kill();
        m_process.waitForFinished(waitMs);
    }

    std::string output()
    {
        readAvailable();
        std::string text;
        for (const std::string &line : m_lines)
            text += line + "\n";
        return text;
    }

private:
    bool readMore(const QDeadlineTimer &deadline)
    {
        if (m_process.state() == QProcess::NotRunning)
            return false;
        m_process.waitForReadyRead(int(std::min<qint64>(deadline.remainingTime(), 200)));
        return true;
    }

    void readAvailable()
    {
        m_pending += m_process.readAllStandardOutput();
        int end;
        while ((end = m_pending.indexOf('\n')) >= 0) {
            m_lines.push_back(m_pending.left(end).toStdString());
            m_pending.remove(0, end + 1);
        }
    }

    QProcess m_process;
    QByteArray m_pending;
    std::vector<std::string> m_lines;
};

class SingleInstanceProcessTest : public ::testing::Test
{
protected:
    int argc = 1;
    char program[5] = "test";
    char *argv[2] = {program, nullptr};
    QCoreApplication app{argc, argv};
};

TEST_F(SingleInstanceProcessTest, AnswerNoActivatesTheRunningCopyAndLeaves)
{
    Probe first(QStringLiteral("no"), true);
    ASSERT_TRUE(first.waitForLine("running")) << first.output();
    EXPECT_FALSE(first.hasLine("ask close"));

    Probe second(QStringLiteral("no"));
    EXPECT_EQ(second.waitForExit(), 0) << second.output();
    EXPECT_TRUE(second.hasLine("ask close"));
    EXPECT_FALSE(second.hasLine("running")) << "no engine in a copy that leaves";
    // The copy that leaves never opens the devices the running copy has, and never makes "App"
    // or the singletons.
    const std::string secondOutput = second.output();
    EXPECT_EQ(secondOutput.find("started!"), std::string::npos) << secondOutput;
    EXPECT_FALSE(second.hasLine("devices opened")) << secondOutput;
    EXPECT_TRUE(first.hasLine("devices opened")) << first.output();

    EXPECT_TRUE(first.waitForLine("log warning: ActivateInstanceCmd")) << first.output();
    EXPECT_TRUE(first.waitForLine("window visible true")) << first.output();

    Probe closed(QStringLiteral("close"));
    EXPECT_EQ(closed.waitForExit(), 0) << closed.output();
}

const Probe::Settings holdQuit = {{QStringLiteral("NOLVA_PROBE_HOLD_QUIT"), QStringLiteral("1")}};

// "Yes" closes the running copy as its user's close does; the later copy opens the devices only
// once that copy has ended: the running copy is held in its quit work (with its lock and its
// devices) until the test lets it go on.
TEST_F(SingleInstanceProcessTest, AnswerYesClosesTheRunningCopyAndTakesOver)
{
    Probe first(QStringLiteral("no"), false, NOLVA_SHELL_PROBE, holdQuit);
    ASSERT_TRUE(first.waitForLine("running")) << first.output();

    Probe second(QStringLiteral("yes"));
    ASSERT_TRUE(second.waitForLine("ask close")) << second.output();
    ASSERT_TRUE(first.waitForLine("about to quit")) << first.output();
    EXPECT_TRUE(first.hasLine("log warning: CloseInstanceCmd"));
    EXPECT_FALSE(second.hasLine("devices opened")) << second.output();
    first.tell("go on");
    EXPECT_EQ(first.waitForExit(), 0) << first.output();
    ASSERT_TRUE(second.waitForLine("running")) << second.output();
    EXPECT_TRUE(second.hasLine("devices opened")) << second.output();
    EXPECT_FALSE(second.hasLine("warn close failed"));

    Probe third(QStringLiteral("no"));
    EXPECT_EQ(third.waitForExit(), 0) << third.output();
    EXPECT_TRUE(second.waitForLine("log warning: ActivateInstanceCmd")) << second.output();
}

// A running copy that agreed to close but does not end within the later copy's wait: the later
// copy warns and leaves as "No" does, without ever opening the devices.
TEST_F(SingleInstanceProcessTest, CopyThatDoesNotEndInTimeIsNotJoined)
{
    Probe first(QStringLiteral("no"), false, NOLVA_SHELL_PROBE, holdQuit);
    ASSERT_TRUE(first.waitForLine("running")) << first.output();

    Probe second(QStringLiteral("yes"), false, NOLVA_SHELL_PROBE,
                 {{QStringLiteral("NOLVA_PROBE_CLOSE_WAIT_MS"), QStringLiteral("0")}});
    EXPECT_EQ(second.waitForExit(), 0) << second.output();
    EXPECT_TRUE(second.hasLine("warn close failed")) << second.output();
    EXPECT_FALSE(second.hasLine("devices opened")) << second.output();
    EXPECT_FALSE(second.hasLine("running")) << second.output();
    EXPECT_TRUE(first.waitForLine("about to quit")) << first.output();

    first.tell("go on");
    EXPECT_EQ(first.waitForExit(), 0) << first.output();
}

// A later copy while the running one uploads firmware: the close is refused as the window's own
// close is ("Update in progress" shows there), the later copy says why and leaves without
// opening the devices, and the upload runs to its end. Once it has, "Yes" closes the copy again.
TEST_F(SingleInstanceProcessTest, CloseRefusedWhileFirmwareUploads)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString image = folder.filePath(QStringLiteral("upload.bin"));
    Probe first(QStringLiteral("no"), false, NOLVA_SHELL_PROBE,
                {{QStringLiteral("NOLVA_PROBE_UPLOAD"), image},
                 {QStringLiteral("NOLVA_SIM_SCENARIO"), QStringLiteral(NOLVA_UPLOAD_SCENARIO)}});
    ASSERT_TRUE(first.waitForLine("upload held")) << first.output();

    Probe second(QStringLiteral("yes"));
    EXPECT_EQ(second.waitForExit(), 0) << second.output();
    EXPECT_TRUE(second.hasLine("ask close")) << second.output();
    EXPECT_TRUE(second.hasLine(
            "close refused: Nolva RAID Manager cannot be closed while a firmware update is in "
            "progress. Wait for the update to finish, then open Nolva RAID Manager again."))
            << second.output();
    EXPECT_FALSE(second.hasLine("devices opened")) << second.output();
    EXPECT_FALSE(second.hasLine("running")) << second.output();

    EXPECT_TRUE(first.waitForLine("popup qrc:///qml/Wizards/Update/UpdateInProgressWizard.qml"))
            << first.output();
    EXPECT_TRUE(first.hasLine("log warning: CloseInstanceCmd"));
    EXPECT_FALSE(first.hasLine("about to quit")) << first.output();
    first.tell("release");
    EXPECT_TRUE(first.waitForLine("upload finished")) << first.output();

    Probe third(QStringLiteral("yes"));
    EXPECT_EQ(first.waitForExit(), 0) << first.output();
    ASSERT_TRUE(third.waitForLine("running")) << third.output();
    EXPECT_TRUE(third.hasLine("devices opened")) << third.output();
}

TEST_F(SingleInstanceProcessTest, KilledCopyIsReplacedWithoutAsking)
{
    Probe first;
    ASSERT_TRUE(first.waitForLine("running")) << first.output();
    QtLocalPeer names(nullptr, QStringLiteral("Nolva RAID Manager"));
    first.killHard();
    ASSERT_TRUE(QFile::exists(names.socketPath()));
    ASSERT_TRUE(QFile::exists(names.lockFilePath()));

    Probe second;
    ASSERT_TRUE(second.waitForLine("running")) << second.output();
    EXPECT_FALSE(second.hasLine("ask close"));

    Probe third(QStringLiteral("no"));
    EXPECT_EQ(third.waitForExit(), 0) << third.output();
    EXPECT_TRUE(second.waitForLine("log warning: ActivateInstanceCmd")) << second.output();
}

// A desktop that logs out sends SIGTERM; a terminal sends SIGINT or SIGHUP. Each ends the copy
// as closing its window does: the quit work runs, the exit is normal, and the lock is released,
// so a later copy starts without asking.
TEST_F(SingleInstanceProcessTest, TerminationSignalEndsTheCopyAsAWindowCloseDoes)
{
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signalNumber));
        Probe first;
        ASSERT_TRUE(first.waitForLine("running")) << first.output();
        ASSERT_EQ(::kill(pid_t(first.pid()), signalNumber), 0);
        EXPECT_EQ(first.waitForExit(), 0) << first.output();
        EXPECT_TRUE(first.hasLine("about to quit")) << first.output();
        EXPECT_TRUE(first.hasLine("exit 0")) << first.output();

        Probe second;
        ASSERT_TRUE(second.waitForLine("running")) << second.output();
        EXPECT_FALSE(second.hasLine("ask close"));
    }
}

// A logout while a later copy asks whether to close the running one: the signal answers the
// program's own question as "No" does, so the copy leaves with a normal exit and the running copy
// comes forward.
TEST_F(SingleInstanceProcessTest, TerminationSignalWhileAskingEndsAsNo)
{
    Probe first(QStringLiteral("no"), true);
    ASSERT_TRUE(first.waitForLine("running")) << first.output();

    Probe second(QStringLiteral("box"));
    ASSERT_TRUE(second.waitForLine("ask close")) << second.output();
    ASSERT_EQ(::kill(pid_t(second.pid()), SIGTERM), 0);
    EXPECT_EQ(second.waitForExit(), 0) << second.output();
    EXPECT_TRUE(second.hasLine("exit 0")) << second.output();
    EXPECT_FALSE(second.hasLine("running")) << second.output();
    EXPECT_TRUE(first.waitForLine("log warning: ActivateInstanceCmd")) << first.output();
}

// The highest descriptor number the process holds.
int highestDescriptor(qint64 pid)
{
    int highest = 0;
    const QDir folder(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString &entry : folder.entryList(QDir::Files | QDir::System))
        highest = std::max(highest, entry.toInt());
    return highest;
}

// A connection that sends nothing; -1 when it could not be made. Bounded by the send time-out,
// which also bounds connect on a local socket.
int idleConnection(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    const timeval bound{5, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &bound, sizeof(bound));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(),
                std::min<std::size_t>(std::size_t(name.size()), sizeof(address.sun_path) - 1));
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A process of the same user floods the running copy with connections that stay open, many more
// than the descriptors it may open: the copy keeps its server, and a later copy still reaches it.
TEST_F(SingleInstanceProcessTest, ConnectionFloodLeavesTheRunningCopyReachable)
{
    Probe first(QStringLiteral("no"), true);
    ASSERT_TRUE(first.waitForLine("running")) << first.output();
    const qint64 pid = first.pid();
    rlimit lowered{};
    lowered.rlim_cur = lowered.rlim_max = rlim_t(highestDescriptor(pid)) + 64;
    ASSERT_EQ(::prlimit(pid_t(pid), RLIMIT_NOFILE, &lowered, nullptr), 0) << strerror(errno);

    const QString socketPath = QtLocalPeer(nullptr, QStringLiteral("Nolva RAID Manager")).socketPath();
    std::vector<int> flood;
    for (rlim_t i = 0; i < lowered.rlim_cur + 100; ++i) {
        const int fd = idleConnection(socketPath);
        if (fd >= 0)
            flood.push_back(fd);
    }
    EXPECT_TRUE(QFile::exists(socketPath));

    Probe second(QStringLiteral("no"));
    EXPECT_EQ(second.waitForExit(), 0) << second.output();
    EXPECT_TRUE(first.waitForLine("log warning: ActivateInstanceCmd")) << first.output();
    EXPECT_TRUE(first.waitForLine("window visible true")) << first.output();
    for (const int fd : flood)
        ::close(fd);
}

TEST_F(SingleInstanceProcessTest, UndeliverableCloseWarnsAndStartsBesideTheHolder)
{
    // A holder of the lock that does not listen.
    QtLocalPeer names(nullptr, QStringLiteral("Nolva RAID Manager"));
    QtLockedFile lock(names.lockFilePath());
    ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
    ASSERT_TRUE(lock.lock(QtLockedFile::WriteLock, false));

    Probe copy(QStringLiteral("yes"));
    ASSERT_TRUE(copy.waitForLine("running")) << copy.output();
    EXPECT_TRUE(copy.hasLine("ask close"));
    EXPECT_TRUE(copy.hasLine("warn close failed"));
}

} // namespace

namespace {

TEST_F(SingleInstanceProcessTest, MainDocumentThatFailsToLoadEndsTheProgramAndFreesTheLock)
{
    Probe broken(QStringLiteral("no"), false, NOLVA_SHELL_PROBE_WITHOUT_QML);
    EXPECT_EQ(broken.waitForExit(), 1) << broken.output();
    EXPECT_FALSE(broken.hasLine("running"));
    EXPECT_TRUE(broken.hasLine("log error: The main QML document qrc:/qml/main.qml produced no "
                               "root object"))
            << broken.output();

    Probe next;
    ASSERT_TRUE(next.waitForLine("running")) << next.output();
    EXPECT_FALSE(next.hasLine("ask close"));
}

} // namespace
