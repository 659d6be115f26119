/*
 * Exercises local sockets over real socket files: message boundaries, error codes, stale files,
 * stop events and the check of the peer's user. The fixture installs its own folder as the socket
 * folder, so bare names given to listen and connect become files there. Most tests play both ends
 * on one thread, connecting first and accepting afterwards. Tests that fake the user's id or
 * change the folder leave the cleanup to TearDown.
 */
#include "LocalSocket.h"

#include "Backends.h"
#include "OtherUserPeer.h"
#include "PrivateFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace Nolva::Platform;
using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;

namespace {

class LocalSocketTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = privateFolder() + "sockets";
        ASSERT_TRUE(preparePrivateFolder(m_folder));
        // Added only now, since the tests append bare file names to m_folder.
        m_folder += "/";
        useFolder(m_folder);
    }
    void TearDown() override
    {
        // Both settings outlive the fixture object, so a faked user id or a removed folder would
        // otherwise reach the next test in the process.
        setLocalSocketChecks({});
        installBackends({});
    }
    // The test with real foreign peers calls this a second time, because uid 65534 needs a folder
    // it can enter; from then on m_folder is not the folder in use.
    static void useFolder(const std::string &folder)
    {
        Backends backends;
        backends.socketFolder = folder;
        installBackends(backends);
    }

    std::unique_ptr<LocalServer> listen(const std::string &name)
    {
        // -1 is no errno, so a failure that leaves error unset shows in the message.
        int error = -1;
        auto server = LocalServer::listen(name, error);
        EXPECT_TRUE(server) << name << ": " << std::strerror(error);
        return server;
    }
    // A connected pair: the client end and the server's end.
    std::pair<std::unique_ptr<LocalSocket>, std::unique_ptr<LocalSocket>>
    connectPair(LocalServer &server, const std::string &name)
    {
        int error = -1;
        // Needs no second thread: the kernel completes the connection against the listen queue,
        // and accept picks it up afterwards.
        auto client = LocalSocket::connect(name, error);
        EXPECT_TRUE(client) << std::strerror(error);
        auto accepted = server.accept(1000, nullptr, error);
        // EXPECT, since ASSERT cannot be used in a function that returns a value; either end may
        // therefore be null, and the callers check them.
        EXPECT_TRUE(accepted) << std::strerror(error);
        return {std::move(client), std::move(accepted)};
    }

    std::string m_folder;
};

TEST_F(LocalSocketTest, MessagesKeepTheirBoundariesBothWays)
{
    auto server = listen("pipe_a");
    ASSERT_TRUE(server);
    struct stat status;
    ASSERT_EQ(0, lstat((m_folder + "pipe_a").c_str(), &status));
    EXPECT_TRUE(S_ISSOCK(status.st_mode));
    // The mask also covers the set-id and sticky bits, so none of those may be set either.
    EXPECT_EQ(0600u, status.st_mode & 07777);

    auto [client, peer] = connectPair(*server, "pipe_a");
    ASSERT_TRUE(client && peer);
    EXPECT_EQ(geteuid(), client->peerUid());
    EXPECT_EQ(geteuid(), peer->peerUid());
    // Lengths 3, 6 and 1, all sent before the first receive: a byte stream could hand over the ten
    // bytes run together, while each receive here must return one whole message.
    const Bytes messages[] = {{1, 2, 3}, {4, 5, 6, 7, 8, 9}, {10}};
    for (const Bytes &message : messages)
        EXPECT_EQ(0, client->send(message, 1000, nullptr));
    for (const Bytes &message : messages) {
        Bytes got;
        EXPECT_EQ(0, peer->receive(got, 1000, nullptr));
        EXPECT_EQ(message, got);
    }
    EXPECT_EQ(0, peer->send({0xFF, 0xFF, 0xFF}, 1000, nullptr));
    Bytes got;
    EXPECT_EQ(0, client->receive(got, 1000, nullptr));
    EXPECT_EQ((Bytes{0xFF, 0xFF, 0xFF}), got);

    // The peer's end: the receiver learns at once, the sender at its next send.
    peer.reset();
    EXPECT_EQ(ECONNRESET, client->receive(got, 1000, nullptr));
    EXPECT_EQ(EPIPE, client->send({1, 2, 3}, 1000, nullptr));

    server.reset();
    EXPECT_NE(0, lstat((m_folder + "pipe_a").c_str(), &status)) << "the file goes with it";
}

TEST_F(LocalSocketTest, ConnectAndNameErrors)
{
    int error = 0;
    EXPECT_FALSE(LocalSocket::connect("absent", error));
    EXPECT_EQ(ENOENT, error);

    // A socket file nobody listens on.
    {
        auto server = listen("gone");
        // The hard link survives when the server removes its own name, which leaves a socket file
        // without a listener.
        ASSERT_EQ(0, link((m_folder + "gone").c_str(), (m_folder + "stale").c_str()));
    }
    EXPECT_FALSE(LocalSocket::connect("stale", error));
    EXPECT_EQ(ECONNREFUSED, error);

    // 107 bytes of path fit, 108 do not.
    const std::string fits(107 - m_folder.size(), 'n');
    // sun_path has 108 bytes including the terminating null. With a folder path of 40 characters,
    // fits has 67 and the path 107; one more "n" is too long. The explicit length of 3 keeps the
    // embedded null, which would otherwise cut the name to "a".
    const struct
    {
        std::string name;
        int error;
    } names[] = {{"", EINVAL},
                 {".", EINVAL},
                 {"..", EINVAL},
                 {"a/b", EINVAL},
                 {std::string("a\0b", 3), EINVAL},
                 {fits + "n", ENAMETOOLONG},
                 {fits, 0}};
    for (const auto &row : names) {
        std::string path;
        // The size is printed instead of the name, which may be empty or hold a null.
        EXPECT_EQ(row.error, localSocketPath(row.name, path)) << row.name.size();
        error = 0;
        auto server = LocalServer::listen(row.name, error);
        EXPECT_EQ(row.error, error) << row.name.size();
        EXPECT_EQ(row.error == 0, server != nullptr);
    }
}

TEST_F(LocalSocketTest, OnlyTheUsersOwnStaleSocketIsReplaced)
{
    // A stale socket of the user's: replaced.
    {
        auto server = listen("old");
        ASSERT_EQ(0, link((m_folder + "old").c_str(), (m_folder + "stale_own").c_str()));
    }
    auto replaced = listen("stale_own");
    ASSERT_TRUE(replaced);
    // A connection through the name shows that the new server is really bound there.
    auto [client, peer] = connectPair(*replaced, "stale_own");
    EXPECT_TRUE(client && peer);

    int error = 0;
    EXPECT_FALSE(LocalServer::listen("stale_own", error)) << "someone listens there";
    EXPECT_EQ(EADDRINUSE, error);

    // Not a socket: left alone.
    const int fd = open((m_folder + "plain").c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    close(fd);
    EXPECT_FALSE(LocalServer::listen("plain", error));
    EXPECT_EQ(EADDRINUSE, error);
    struct stat status;
    ASSERT_EQ(0, lstat((m_folder + "plain").c_str(), &status));
    EXPECT_TRUE(S_ISREG(status.st_mode));

    // Another user's stale socket: left alone.
    {
        auto server = listen("theirs");
        ASSERT_EQ(0, link((m_folder + "theirs").c_str(), (m_folder + "stale2").c_str()));
    }
    // Set only after the file exists: with the user's id given as 12345, the socket just made
    // counts as someone else's.
    setLocalSocketChecks({[] { return uid_t(12345); }});
    EXPECT_FALSE(LocalServer::listen("stale2", error));
    EXPECT_EQ(EADDRINUSE, error);
    EXPECT_EQ(0, lstat((m_folder + "stale2").c_str(), &status));
}

TEST_F(LocalSocketTest, StopEventEndsEveryWaitAtOnce)
{
    auto server = listen("quiet");
    ASSERT_TRUE(server);
    LocalStopEvent stop;
    ASSERT_EQ(0, stop.error());
    int error = 0;
    EXPECT_FALSE(server->accept(0, &stop, error));
    EXPECT_EQ(ETIMEDOUT, error);

    auto [client, peer] = connectPair(*server, "quiet");
    ASSERT_TRUE(client && peer);
    Bytes got;
    // Not raised yet, so the event must leave the ordinary timeout alone.
    EXPECT_EQ(ETIMEDOUT, client->receive(got, 20, &stop));

    const auto start = std::chrono::steady_clock::now();
    std::thread raiser([&] {
        std::this_thread::sleep_for(20ms);
        stop.raise();
    });
    // Only the event can end this wait. Should the raise come before the wait begins, the result
    // is the same, as the event stays signalled.
    EXPECT_EQ(ECANCELED, client->receive(got, -1, &stop)) << "the peer never answers";
    raiser.join();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    // Success is mapped to 0, so a leftover error value cannot pass for a cancelled accept.
    EXPECT_EQ(ECANCELED, server->accept(-1, &stop, error) ? 0 : error);
    // The socket has room for this byte, yet a raised event comes first.
    EXPECT_EQ(ECANCELED, client->send({1}, -1, &stop));
    EXPECT_TRUE(stop.raised());
    EXPECT_TRUE(stop.waitFor(1h));
}

// Retry loops pause on the event between attempts: a pause must last its whole time.
TEST_F(LocalSocketTest, UnraisedStopEventWaitsTheWholeTime)
{
    LocalStopEvent stop;
    ASSERT_EQ(0, stop.error());
    // Short times show a lost remainder best: of 1 ms perhaps 0.99 ms is left when the wait
    // starts, and rounding down would make that a poll of 0.
    for (const auto time : {1ms, 2ms, 5ms}) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(stop.waitFor(time));
        EXPECT_GE(std::chrono::steady_clock::now() - start, time) << time.count() << " ms";
    }
    EXPECT_FALSE(stop.raised());
}

TEST_F(LocalSocketTest, PeerOfAnotherUserIsClosedUnread)
{
    // Whoever runs the test, its peers count as another user's here.
    auto server = listen("checked");
    ASSERT_TRUE(server);
    setLocalSocketChecks({[] { return uid_t(12345); }});
    int error = 0;
    uid_t peer = 0;
    EXPECT_FALSE(LocalSocket::connect("checked", error, &peer));
    EXPECT_EQ(EPERM, error);
    EXPECT_EQ(geteuid(), peer);
    peer = 0;
    // The client that gave up above has left its connection in the queue, so accept has a peer to
    // refuse.
    EXPECT_FALSE(server->accept(1000, nullptr, error, &peer));
    EXPECT_EQ(EPERM, error);
    EXPECT_EQ(geteuid(), peer);
}

TEST_F(LocalSocketTest, RealPeersOfAnotherUserAreRefusedBothWays)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to run a peer as uid 65534";
    OtherUserPeer::SharedFolder shared;
    ASSERT_FALSE(shared.path().empty());
    useFolder(shared.path());

    // Their listener: our connect refuses it and sends nothing.
    {
        OtherUserPeer::Child child;
        // Returns once the child has reported that it listens, so the connect below cannot come
        // too early.
        OtherUserPeer::listenAs(child, shared.path() + "theirs");
        int error = 0;
        uid_t peer = 0;
        EXPECT_FALSE(LocalSocket::connect("theirs", error, &peer));
        EXPECT_EQ(EPERM, error);
        EXPECT_EQ(OtherUserPeer::Nobody, peer);
        EXPECT_EQ('c', child.verdict()) << "closed without a byte";
    }
    // Their client, let in by a socket mode made too wide: our accept refuses it unread.
    {
        auto server = listen("ours");
        ASSERT_TRUE(server);
        // Connecting needs write permission on the socket file; mode 0600 would stop the child
        // there, and the check in accept would never run.
        ASSERT_EQ(0, chmod(server->path().c_str(), 0666));
        OtherUserPeer::Child child;
        OtherUserPeer::connectAs(child, server->path(), "\x01\x02\x03");
        int error = 0;
        uid_t peer = 0;
        EXPECT_FALSE(server->accept(5000, nullptr, error, &peer));
        EXPECT_EQ(EPERM, error);
        EXPECT_EQ(OtherUserPeer::Nobody, peer);
        // Closing with the message unread can give the child ECONNRESET, which watch() reports as
        // 'c' too.
        EXPECT_EQ('c', child.verdict());
    }
}

} // namespace
