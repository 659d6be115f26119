/*
 * Drives the single-instance channel over real local sockets, with clients and the primary in one
 * thread. frame builds a message and exchange sends it while turning the event loop, since the
 * primary answers only when the loop runs. The first tests use a bare QtLocalPeer: timing is set
 * first, then isSecondary() must answer false, and only then do clients connect. Those after them
 * use the fixture's QtSingleApplication and check the effect on windows, the event loop and the
 * channel's files. LogCapture is created at the point where counting warnings should begin.
 */
#include "QtLocalPeer.h"
#include "LogCapture.h"
#include "QtSingleApplication.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileOpenEvent>
#include <QFileSystemWatcher>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace {

// A message is a four-byte big-endian length, then the body: frame(5, "Hello") is 00 00 00 05 and
// five letters, nine bytes. The length is not checked against the body, so that a test can
// announce more than it sends.
QByteArray frame(quint32 length, const QByteArray &body = QByteArray())
{
    uchar header[4];
    qToBigEndian(length, header);
    return QByteArray(reinterpret_cast<const char *>(header), 4) + body;
}

// A raw client: connects, writes the bytes, then lets the primary's event loop run until the
// answer is in or the connection is gone. Returns the answer bytes.
QByteArray exchange(const QString &socketPath, const QByteArray &bytes)
{
    QLocalSocket client;
    client.connectToServer(socketPath);
    EXPECT_TRUE(client.waitForConnected(2000));
    client.write(bytes);
    client.waitForBytesWritten(2000);
    const QDeadlineTimer deadline(5000);
    // Client and primary share this thread, so one long blocking wait would keep the primary from
    // answering; the loop alternates up to 20 ms of events with up to 10 ms of reading. Three
    // bytes are the length of "ack", and a dropped connection ends the loop early, leaving an
    // empty result.
    while (!deadline.hasExpired() && client.bytesAvailable() < 3 &&
           client.state() == QLocalSocket::ConnectedState) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        client.waitForReadyRead(10);
    }
    return client.readAll();
}

char programName[] = "peer";
char *arguments[] = {programName, nullptr};

TEST(QtLocalPeerTest, PrimaryAnswersRawClients)
{
    int argc = 1;
    QCoreApplication app(argc, arguments);
    QtLocalPeer peer(nullptr, QStringLiteral("peer test"));
    QtLocalPeer::Timing timing;
    timing.headerWaitMs = 100;
    timing.chunkWaitMs = 50;
    peer.setTiming(timing);
    ASSERT_FALSE(peer.isSecondary());
    EXPECT_FALSE(peer.isSecondary());
    // A second peer with the same id must find the first one in charge, even within one process.
    EXPECT_TRUE(QtLocalPeer(nullptr, QStringLiteral("peer test")).isSecondary());

    struct Row
    {
        const char *name;
        QByteArray bytes;
        bool acked;
        // No value means that messageReceived must not fire; an empty array means that it fires
        // with an empty text.
        std::optional<QByteArray> message;
        const char *warning;
    };
    // The bound is 65536 bytes: one more is refused from the length alone, though a single body
    // byte was sent. The row past 2^31 needs an unsigned length: 0x80000000 is reported as
    // 2147483648, not as a negative number. "truncated" announces eight bytes, sends five and is
    // still acknowledged, with three zero bytes in the expected message.
    const Row table[] = {
            {"empty", frame(0), true, QByteArray(), nullptr},
            {"unknown text", frame(5, "Hello"), true, QByteArray("Hello"), nullptr},
            {"UTF-8", frame(3, "\xc3\xa9!"), true, QByteArray("\xc3\xa9!"), nullptr},
            {"largest", frame(QtLocalPeer::maxMessageBytes, QByteArray(65536, 'a')), true,
             QByteArray(65536, 'a'), nullptr},
            {"oversized", frame(QtLocalPeer::maxMessageBytes + 1, "a"), false, std::nullopt,
             "QtLocalPeer: Message reception failed (announced length 65537 too large)"},
            {"past 2^31", frame(0x80000000u, "a"), false, std::nullopt,
             "QtLocalPeer: Message reception failed (announced length 2147483648 too large)"},
            {"truncated", frame(8, "Activ"), true, QByteArray("Activ\0\0\0", 8), nullptr},
            {"no header", QByteArray("\0\0", 2), false, std::nullopt,
             "QtLocalPeer: Message reception failed"},
    };
    for (const Row &row : table) {
        SCOPED_TRACE(row.name);
        LogCapture log;
        QSignalSpy received(&peer, &QtLocalPeer::messageReceived);
        EXPECT_EQ(exchange(peer.socketPath(), row.bytes), row.acked ? "ack" : "");
        if (row.message) {
            ASSERT_EQ(received.count(), 1);
            EXPECT_EQ(received.at(0).at(0).toString(), QString::fromUtf8(*row.message));
        } else {
            EXPECT_EQ(received.count(), 0);
        }
        const std::vector<std::string> warnings = log.texts(LogCapture::Warning);
        if (row.warning) {
            ASSERT_EQ(warnings.size(), 1u);
            // rfind with position 0 can match only at the start, so this asks whether the warning
            // begins with the expected text and lets a longer ending pass.
            EXPECT_EQ(warnings[0].rfind(row.warning, 0), 0u) << warnings[0];
        } else {
            EXPECT_TRUE(warnings.empty());
        }
    }
}

// Connections that send nothing, or only part of their length, each wait on a timer of their
// own: a real message is answered while all of them still wait, and the event loop keeps
// turning. Each idle connection is still dropped at its own limit.
TEST(QtLocalPeerTest, IdleConnectionsNeverHoldTheEventLoop)
{
    int argc = 1;
    QCoreApplication app(argc, arguments);
    QtLocalPeer peer(nullptr, QStringLiteral("idle test"));
    QtLocalPeer::Timing timing;
    timing.headerWaitMs = 3000;
    peer.setTiming(timing);
    ASSERT_FALSE(peer.isSecondary());
    LogCapture log;
    QSignalSpy received(&peer, &QtLocalPeer::messageReceived);

    std::vector<std::unique_ptr<QLocalSocket>> idle;
    for (int i = 0; i < 20; ++i) {
        idle.push_back(std::make_unique<QLocalSocket>());
        idle.back()->connectToServer(peer.socketPath());
        ASSERT_TRUE(idle.back()->waitForConnected(2000));
        // Of the twenty, the ten with an odd index send two of the four length bytes; the others
        // send nothing.
        if (i % 2 == 1)
            idle.back()->write(QByteArray("\0\0", 2));
    }
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(1);

    // The idle connections were made before this one, so the answer shows that the primary does
    // not wait for them in turn.
    EXPECT_EQ(exchange(peer.socketPath(), frame(19, "ActivateInstanceCmd")), "ack");
    ASSERT_EQ(received.count(), 1);
    EXPECT_EQ(received.at(0).at(0).toString(), QStringLiteral("ActivateInstanceCmd"));
    const int ticksAtAnswer = ticks;
    const QDeadlineTimer turning(2000);
    // Five more ticks of the 1 ms timer after the answer show that no idle connection blocks the
    // loop; two seconds bound the wait.
    while (ticks < ticksAtAnswer + 5 && !turning.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    EXPECT_GE(ticks, ticksAtAnswer + 5);
    for (const auto &client : idle)
        EXPECT_EQ(client->state(), QLocalSocket::ConnectedState);
    EXPECT_TRUE(log.texts(LogCapture::Warning).empty());

    // A sender that writes its message and hangs up at once is still heard.
    {
        // The block ends before the event loop runs again, so this socket is already closed when
        // the primary gets to it.
        QLocalSocket client;
        client.connectToServer(peer.socketPath());
        ASSERT_TRUE(client.waitForConnected(2000));
        client.write(frame(5, "Hello"));
        client.waitForBytesWritten(2000);
    }
    const QDeadlineTimer limit(timing.headerWaitMs + 5000);
    const auto allDropped = [&idle] {
        for (const auto &client : idle) {
            if (client->state() != QLocalSocket::UnconnectedState)
                return false;
        }
        return true;
    };
    while ((!allDropped() || received.count() < 2) && !limit.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        for (const auto &client : idle) {
            // A zero wait only polls, letting the client notice that the other end hung up. Qt
            // prints a warning when this is called on an unconnected socket, which the running
            // LogCapture would count, hence the state check.
            if (client->state() != QLocalSocket::UnconnectedState)
                client->waitForDisconnected(0);
        }
    }
    ASSERT_EQ(received.count(), 2);
    EXPECT_EQ(received.at(1).at(0).toString(), QStringLiteral("Hello"));
    EXPECT_TRUE(allDropped());
    const std::vector<std::string> warnings = log.texts(LogCapture::Warning);
    ASSERT_EQ(warnings.size(), idle.size()) << (warnings.empty() ? "" : warnings.back());
    EXPECT_EQ(warnings[0], "QtLocalPeer: Message reception failed (no message within 3000 ms)");
}

// A burst of connections that stay open: the primary holds the newest ones up to its bound and
// drops the oldest, so its descriptors stay bounded and a message still gets through.
TEST(QtLocalPeerTest, HoldsABoundedNumberOfConnectionsDroppingTheOldest)
{
    int argc = 1;
    QCoreApplication app(argc, arguments);
    QtLocalPeer peer(nullptr, QStringLiteral("burst test"));
    QtLocalPeer::Timing timing;
    // Ten minutes, so that no connection times out during the test and a drop can only come from
    // the bound.
    timing.headerWaitMs = 600000;
    peer.setTiming(timing);
    ASSERT_FALSE(peer.isSecondary());

    // Eight over the bound, so exactly connections 0 to 7 must go.
    const int burst = QtLocalPeer::maxHeldConnections + 8;
    std::vector<std::unique_ptr<QLocalSocket>> clients;
    for (int i = 0; i < burst; ++i) {
        clients.push_back(std::make_unique<QLocalSocket>());
        clients.back()->connectToServer(peer.socketPath());
        ASSERT_TRUE(clients.back()->waitForConnected(2000));
    }
    const auto dropped = [&clients] {
        int count = 0;
        for (const auto &client : clients) {
            if (client->state() != QLocalSocket::UnconnectedState)
                client->waitForDisconnected(0);
            if (client->state() == QLocalSocket::UnconnectedState)
                ++count;
        }
        return count;
    };
    const QDeadlineTimer limit(10000);
    while (dropped() < burst - QtLocalPeer::maxHeldConnections && !limit.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    for (int i = 0; i < burst; ++i) {
        const bool oldest = i < burst - QtLocalPeer::maxHeldConnections;
        EXPECT_EQ(clients[std::size_t(i)]->state() == QLocalSocket::UnconnectedState, oldest)
                << "connection " << i;
    }

    QSignalSpy received(&peer, &QtLocalPeer::messageReceived);
    // The primary is full at this point, so this client is itself one too many and must still be
    // served.
    EXPECT_EQ(exchange(peer.socketPath(), frame(5, "Hello")), "ack");
    EXPECT_EQ(received.count(), 1);
}

// Qt's local server closes itself, removing its socket file, when an accept fails (the process
// is out of descriptors). The primary notices, says so, and listens again.
TEST(QtLocalPeerTest, AServerThatStoppedListeningListensAgain)
{
    int argc = 1;
    QCoreApplication app(argc, arguments);
    QtLocalPeer peer(nullptr, QStringLiteral("relisten test"));
    QtLocalPeer::Timing timing;
    // No look while descriptors are short: the sanitizers' own checks need some.
    timing.listenCheckMs = 600000;
    peer.setTiming(timing);
    ASSERT_FALSE(peer.isSecondary());
    auto *const folderWatch = peer.findChild<QFileSystemWatcher *>();
    ASSERT_NE(folderWatch, nullptr);
    // Hides the vanishing socket file from the primary, which could otherwise react while the
    // descriptors are still taken.
    folderWatch->blockSignals(true);
    LogCapture log;

    // One connection waits in the backlog; then every descriptor below a lowered limit is taken,
    // so that the primary's accept fails.
    QLocalSocket waiting;
    waiting.connectToServer(peer.socketPath());
    ASSERT_TRUE(waiting.waitForConnected(2000));
    rlimit original{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &original), 0);
    int highest = 0;
    for (const QString &entry : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files))
        highest = std::max(highest, entry.toInt());
    rlimit lowered = original;
    // The limit caps descriptor numbers, not their count: with 20 as the highest in use, a limit
    // of 24 leaves 21 to 23 and any gaps below, which dup then fills until it fails.
    lowered.rlim_cur = rlim_t(highest) + 4;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
    std::vector<int> fillers;
    for (int fd; (fd = ::dup(STDERR_FILENO)) >= 0;)
        fillers.push_back(fd);
    const QDeadlineTimer limit(10000);
    while (QFile::exists(peer.socketPath()) && !limit.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Descriptors and limit are restored before the outcome is asserted, since a failing ASSERT
    // leaves the test at once and would leave the process short of descriptors.
    for (const int fd : fillers)
        ::close(fd);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &original), 0);
    ASSERT_FALSE(QFile::exists(peer.socketPath()));

    // The next change in the folder makes it look.
    folderWatch->blockSignals(false);
    // Built from the socket's path, the file lands in the watched folder; creating it is the
    // change that fires the watcher.
    QFile other(peer.socketPath() + QStringLiteral("-other"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.remove();
    const QDeadlineTimer again(10000);
    while (!QFile::exists(peer.socketPath()) && !again.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const std::vector<std::string> warnings = log.texts(LogCapture::Warning);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0].rfind("QtLocalPeer: the instance server stopped listening (", 0), 0u)
            << warnings[0];
    EXPECT_EQ(warnings[1], "QtLocalPeer: the instance server listens again");
    QSignalSpy received(&peer, &QtLocalPeer::messageReceived);
    EXPECT_EQ(exchange(peer.socketPath(), frame(19, "ActivateInstanceCmd")), "ack");
    EXPECT_EQ(received.count(), 1);
}

// Its socket file removed from outside (a cleaner of the runtime folder), the primary listens
// again at once: it watches its folder rather than looking now and then.
TEST(QtLocalPeerTest, ASocketFileRemovedFromOutsideIsMadeAgain)
{
    int argc = 1;
    QCoreApplication app(argc, arguments);
    QtLocalPeer peer(nullptr, QStringLiteral("removed socket test"));
    QtLocalPeer::Timing timing;
    // Ten minutes against a ten-second deadline: a periodic look cannot bring the file back in
    // time, only the folder watch can.
    timing.listenCheckMs = 600000;
    peer.setTiming(timing);
    ASSERT_FALSE(peer.isSecondary());
    LogCapture log;

    ASSERT_TRUE(QFile::remove(peer.socketPath()));
    const QDeadlineTimer again(10000);
    while (!QFile::exists(peer.socketPath()) && !again.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(QFile::exists(peer.socketPath()));
    EXPECT_EQ(log.texts(LogCapture::Warning).size(), 2u);
    QSignalSpy received(&peer, &QtLocalPeer::messageReceived);
    EXPECT_EQ(exchange(peer.socketPath(), frame(19, "ActivateInstanceCmd")), "ack");
    EXPECT_EQ(received.count(), 1);
}

// gtest makes a new fixture for each test, so no activation target or pending request carries over
// from one to the next.
class QtSingleApplicationTest : public ::testing::Test
{
protected:
    // The minimal platform: windows without a display, and no leak in the platform plugin.
    static int minimalPlatform()
    {
        qputenv("QT_QPA_PLATFORM", "minimal");
        return 1;
    }

    // Declared before app and so initialised first: its initialiser sets the platform variable
    // that Qt reads while app is constructed. Swapping the two would lose that.
    int argc = minimalPlatform();
    QtSingleApplication app{QStringLiteral("single test"), argc, arguments};
};

TEST_F(QtSingleApplicationTest, OnlyActivateRaisesAndEveryMessageIsLogged)
{
    EXPECT_FALSE(app.otherInstanceRunning());
    QWindow window;
    // With false, only the exact, case-sensitive ActivateInstanceCmd shows the window; with true,
    // as further down, "Hello" does too.
    app.setActivationTarget(&window, false);
    LogCapture log;

    for (const char *text : {"", "Hello", "activateinstancecmd"}) {
        EXPECT_EQ(exchange(app.peer()->socketPath(), frame(uint(qstrlen(text)), text)), "ack");
        EXPECT_FALSE(window.isVisible()) << text;
    }
    EXPECT_EQ(exchange(app.peer()->socketPath(), frame(19, "ActivateInstanceCmd")), "ack");
    EXPECT_TRUE(window.isVisible());
    // Four messages were acknowledged but three are logged: the empty one leaves no warning.
    EXPECT_EQ(log.texts(LogCapture::Warning),
              (std::vector<std::string>{"Hello", "activateinstancecmd", "ActivateInstanceCmd"}));

    window.hide();
    app.setActivationTarget(&window, true);
    exchange(app.peer()->socketPath(), frame(5, "Hello"));
    EXPECT_TRUE(window.isVisible());
}

// The program may serve the channel before its window is handed over (while its device layer is
// prepared): an activation asked for then raises the window once it is.
TEST_F(QtSingleApplicationTest, ActivationBeforeTheWindowIsSetRaisesItThen)
{
    EXPECT_EQ(exchange(app.peer()->socketPath(), frame(19, "ActivateInstanceCmd")), "ack");
    QWindow window;
    app.setActivationTarget(&window, false);
    EXPECT_TRUE(window.isVisible());

    // Only once: a later window is not raised by the same request.
    QWindow later;
    app.setActivationTarget(&later, false);
    EXPECT_FALSE(later.isVisible());
}

TEST_F(QtSingleApplicationTest, CloseCommandEndsTheEventLoop)
{
    QLocalSocket client;
    client.connectToServer(app.peer()->socketPath());
    ASSERT_TRUE(client.waitForConnected(2000));
    client.write(frame(16, "CloseInstanceCmd"));
    ASSERT_TRUE(client.waitForBytesWritten(2000));
    // A way out if the command goes unheard: after ten seconds the loop ends with 7, which the
    // check for 0 tells from a proper close.
    QTimer::singleShot(10000, [] { QCoreApplication::exit(7); });
    EXPECT_EQ(app.exec(), 0);
}

TEST_F(QtSingleApplicationTest, FileOpenEventIsForwarded)
{
    QSignalSpy requests(&app, &QtSingleApplication::fileOpenRequest);
    QFileOpenEvent event(QStringLiteral("/media/backup.cfg"));
    // Sent straight to the application in place of the platform; sendEvent returns what the event
    // handling returned, so true means it was accepted there.
    EXPECT_TRUE(QCoreApplication::sendEvent(&app, &event));
    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(requests.at(0).at(0).toString(), QStringLiteral("/media/backup.cfg"));
}

TEST_F(QtSingleApplicationTest, PrimaryDeletesItsLockFileAtExit)
{
    const QString lockFile = app.peer()->lockFilePath();
    EXPECT_TRUE(lockFile.endsWith(QStringLiteral("-lockfile")));
    EXPECT_TRUE(QFile::exists(lockFile));
    EXPECT_TRUE(QFile::exists(app.peer()->socketPath()));
    // Both paths are copied beforehand, because the peer is gone after the delete that stands in
    // for the program's exit.
    const QString socket = app.peer()->socketPath();
    delete app.peer();
    EXPECT_FALSE(QFile::exists(lockFile));
    EXPECT_FALSE(QFile::exists(socket));
}

} // namespace
