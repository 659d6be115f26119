/*
 * Runs IPC::NamedPipe over real local sockets as server (role 1) and as client (role 2), checking
 * what it sends, queues and logs. For the client, a RawServer usually answers by hand, so the test
 * decides what each request gets back. Once started, the pipe works on its own thread; tests
 * therefore wait with eventually() on a notification counter or a log before calling read(), which
 * empties the queue. The timing tests check that waits end on an event, such as a new socket or
 * terminate(), and not on a polling period.
 */
#include "NamedPipe.h"

#include "FakeSteadyClock.h"
#include "IPCFixture.h"
#include "LocalSocket.h"
#include "LogCapture.h"
#include "OtherUserPeer.h"
#include "TransportFixture.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <sys/stat.h>
#include <thread>

using namespace Nolva;
using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;

namespace {

// The list may hold at most PipeMsg::capacity() bytes, which is 3: std::copy does not check the
// end of data. With fewer bytes, the rest stay as a fresh PipeMsg has them.
IPC::PipeMsg message(std::initializer_list<uint8_t> bytes)
{
    IPC::PipeMsg result;
    std::copy(bytes.begin(), bytes.end(), result.data);
    return result;
}

Bytes bytesOf(const IPC::PipeMsg &message)
{
    return Bytes(std::begin(message.data), std::end(message.data));
}

// Also checks every header, which the single-message overload drops from its result.
std::vector<Bytes> bytesOf(const std::vector<IPC::PipeMsg> &messages)
{
    std::vector<Bytes> result;
    for (const IPC::PipeMsg &message : messages) {
        EXPECT_EQ(255u, message.header);
        result.push_back(bytesOf(message));
    }
    return result;
}

// Goes out in place of a message when the sender's write queue is empty. The receiver queues it
// like any other message, so tests must count it among the results.
const Bytes kFiller = {0xFF, 0xFF, 0xFF};

// The test's end of the pipe: a bare listening socket that answers by hand.
struct RawServer
{
    // Open to the tests, which reset it to stop listening or call accept() on it when a connection
    // has to outlive one exchange.
    std::unique_ptr<Platform::LocalServer> server;

    // Takes the bare name: the client reaches "nolva_test_pipe" through
    // "\\.\pipe\nolva_test_pipe".
    explicit RawServer(const std::string &name)
    {
        int error = 0;
        server = Platform::LocalServer::listen(name, error);
        EXPECT_TRUE(server) << std::strerror(error);
    }
    // Takes the next exchange's request and answers it (no answer when reply is null).
    Bytes exchange(const Bytes *reply)
    {
        int error = 0;
        // Every call accepts a new connection and closes it on return, so a client must connect
        // again for its next request.
        auto peer = server->accept(10000, nullptr, error);
        EXPECT_TRUE(peer) << std::strerror(error);
        Bytes request;
        // gtest's ASSERT macros cannot be used in a function that returns a value, hence the
        // explicit early return.
        if (!peer)
            return request;
        EXPECT_EQ(0, peer->receive(request, 10000, nullptr));
        // A null reply differs from an empty one: null closes the connection without sending,
        // while empty bytes are sent as an empty message.
        if (reply) {
            EXPECT_EQ(0, peer->send(*reply, 1000, nullptr));
        }
        return request;
    }
};

bool contains(const std::vector<std::string> &texts, const std::string &text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

} // namespace

TEST_F(IPCTest, ClientSendsQueuedMessagesThenFillerAndQueuesEveryReply)
{
    RawServer server("nolva_test_pipe");
    // Atomic because the callback runs on the pipe's thread while the test thread reads the count.
    std::atomic<int> notified{0};
    LogCapture log;
    IPC::NamedPipe pipe("\\\\.\\pipe\\nolva_test_pipe", 2, [&] { ++notified; });
    EXPECT_EQ(3u, IPC::PipeMsg::capacity());
    // Written before start(), so it is already queued when the first request is made and must be
    // the one that goes out first.
    EXPECT_TRUE(pipe.write(message({0x0A, 0x0B, 0x0C})));
    pipe.start();

    const std::vector<Bytes> replies = {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, kFiller};
    std::vector<Bytes> requests;
    for (const Bytes &reply : replies)
        requests.push_back(server.exchange(&reply));
    // One queued message and four exchanges: the first request carries it, the other three are
    // filler.
    EXPECT_EQ((std::vector<Bytes>{{0x0A, 0x0B, 0x0C}, kFiller, kFiller, kFiller}), requests);
    // The last reply may still be on its way into the queue when exchange() returns. Nobody
    // answers a fifth request, so the count settles at 4.
    ASSERT_TRUE(eventually([&] { return notified == 4; }));
    EXPECT_EQ(replies, bytesOf(pipe.read())) << "oldest first, filler included";
    EXPECT_TRUE(pipe.read().empty());
    EXPECT_EQ(0u, pipe.readQueueSize());
    pipe.terminate();

    const auto info = log.texts(LogCapture::Info);
    EXPECT_TRUE(contains(info, "Named Pipe: write data: 0A 0B 0C "));
    EXPECT_TRUE(contains(info, "Named Pipe: writing request to server: 0A 0B 0C "));
    EXPECT_TRUE(contains(log.texts(LogCapture::Debug), "Named Pipe: reply from server: 02 02 02 "));
}

TEST_F(IPCTest, ClientKeepsTheLastThreeBytePieceOfALongReply)
{
    RawServer server("nolva_test_pipe");
    std::atomic<int> notified{0};
    IPC::NamedPipe pipe("\\\\.\\pipe\\nolva_test_pipe", 2, [&] { ++notified; });
    pipe.start();
    // The expected bytes are what remains when a reply is laid over one three-byte message piece
    // by piece. For {1, 2, 3, 4}, the first piece gives 1 2 3, then the 4 replaces only the first
    // byte: 4 2 3. For thirteen bytes, the fourth piece leaves 10 11 12 and the 13 turns that into
    // 13 11 12. A lone 9 leaves the other two bytes at 0xFF.
    const struct
    {
        Bytes reply;
        Bytes kept; // empty: nothing queued
    } table[] = {
            {{}, {}}, // an empty message reads as the server's end
            {{1, 2, 3, 4, 5, 6}, {4, 5, 6}},
            {{1, 2, 3, 4}, {4, 2, 3}},
            {{9}, {9, 0xFF, 0xFF}},
            {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, {13, 11, 12}},
    };
    std::vector<Bytes> expected;
    for (const auto &row : table) {
        // Nothing is written to this pipe, so every request is filler. The row after the empty
        // reply also shows that the client connects again after it.
        EXPECT_EQ(kFiller, server.exchange(&row.reply));
        if (!row.kept.empty())
            expected.push_back(row.kept);
    }
    // Five replies but four notifications: the empty one neither queues nor notifies.
    ASSERT_TRUE(eventually([&] { return notified == int(expected.size()); }));
    EXPECT_EQ(expected, bytesOf(pipe.read()));
}

TEST_F(IPCTest, WriteQueueHoldsSixteenAndTerminateDropsBothQueues)
{
    {
        LogCapture log;
        // With no server under this name nothing leaves the write queue, so exactly sixteen
        // messages fit and the seventeenth is refused.
        IPC::NamedPipe pipe("\\\\.\\pipe\\nolva_absent", 2, {});
        pipe.start();
        for (int i = 0; i < 16; ++i)
            EXPECT_TRUE(pipe.write(message({uint8_t(i), 0, 0}))) << i;
        EXPECT_FALSE(pipe.write(message({16, 0, 0})));
        EXPECT_EQ(std::vector<std::string>{"Named Pipe: max size of write buffer is exceeded"},
                  log.texts(LogCapture::Warning));
        pipe.terminate();
        // write() still accepts messages after terminate(); only what was queued before it is
        // gone.
        EXPECT_TRUE(pipe.write(message({1, 2, 3}))) << "the dropped messages left room";
    }

    RawServer server("nolva_test_pipe");
    std::atomic<int> notified{0};
    IPC::NamedPipe pipe("\\\\.\\pipe\\nolva_test_pipe", 2, [&] { ++notified; });
    pipe.start();
    const Bytes reply = {5, 5, 5};
    server.exchange(&reply);
    server.exchange(&reply);
    // Both replies must be in the read queue before terminate(), or the empty queue afterwards
    // would prove nothing.
    ASSERT_TRUE(eventually([&] { return notified == 2; }));
    pipe.terminate();
    EXPECT_EQ(0u, pipe.readQueueSize());
    EXPECT_TRUE(pipe.read().empty());
}

TEST_F(IPCTest, ClientWaitingForAnAbsentServerConnectsAsSoonAsItListens)
{
    IPC::NamedPipe pipe("\\\\.\\pipe\\nolva_late_pipe", 2, {});
    pipe.start();
    std::this_thread::sleep_for(50ms); // the client now waits for the server to appear

    // Taken before the server exists, so the bound covers listening, the client's wake-up and the
    // whole exchange.
    const auto start = std::chrono::steady_clock::now();
    RawServer server("nolva_late_pipe");
    EXPECT_EQ(kFiller, server.exchange(&kFiller));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms) << "woken by the new socket";

    // The server going away and another listening under the same name.
    server.server.reset();
    // Gives the client time to notice that the server has gone and to start waiting again.
    std::this_thread::sleep_for(50ms);
    const auto again = std::chrono::steady_clock::now();
    // The name is free only because the first server was reset; a second listener on a name in use
    // fails with "Address already in use".
    RawServer second("nolva_late_pipe");
    EXPECT_EQ(kFiller, second.exchange(&kFiller));
    EXPECT_LT(std::chrono::steady_clock::now() - again, 500ms);

    const auto stop = std::chrono::steady_clock::now();
    second.server.reset();
    std::this_thread::sleep_for(20ms);
    pipe.terminate();
    EXPECT_LT(std::chrono::steady_clock::now() - stop, 500ms) << "terminate ends the wait";
}

// While no server listens the client sleeps on the socket folder alone: its waits on the
// clock have no deadline however much time passes, and a server that starts listening is still
// met at once.
TEST_F(IPCTest, ClientWaitsForAnAbsentServerWithoutADeadline)
{
    Platform::FakeSteadyClock clock;
    IPC::NamedPipe pipe("\\\\.\\pipe\\nolva_idle_pipe", 2, {}, clock);
    pipe.start();
    // Advance only once a wait is on record; otherwise the hour could pass before the client
    // begins waiting.
    ASSERT_TRUE(eventually([&] { return !clock.readyDeadlines().empty(); }));
    // An hour would end any wait with a finite deadline, and such a deadline would be in the list.
    // time_point::max() as the only entry means no wait had one.
    clock.advance(std::chrono::hours(1));
    EXPECT_EQ(std::vector<Platform::SteadyClock::time_point>{Platform::SteadyClock::time_point::max()},
              clock.readyDeadlines());

    RawServer server("nolva_idle_pipe");
    EXPECT_EQ(kFiller, server.exchange(&kFiller));
    pipe.terminate();
}

TEST_F(IPCTest, TerminateEndsAClientWaitingOnASilentServer)
{
    RawServer server("nolva_test_pipe");
    IPC::NamedPipe pipe("\\\\.\\pipe\\nolva_test_pipe", 2, {});
    pipe.start();
    int error = 0;
    // Accepted by hand because exchange() would close the connection on return, and the client
    // would then no longer be waiting for a reply.
    auto peer = server.server->accept(10000, nullptr, error);
    ASSERT_TRUE(peer);
    Bytes request;
    ASSERT_EQ(0, peer->receive(request, 10000, nullptr)) << "the client now waits for a reply";

    // Created after the client has connected, so it captures only what terminate() logs.
    LogCapture log;
    const auto start = std::chrono::steady_clock::now();
    pipe.terminate();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    EXPECT_EQ((std::vector<std::string>{"Named Pipe: terminate work loop",
                                        "Named Pipe: close pipe handle"}),
              log.texts(LogCapture::Info));
    EXPECT_EQ(ECONNRESET, peer->receive(request, 1000, nullptr)) << "the connection is gone";
}

TEST_F(IPCTest, ServerAnswersEachRequestWithTheQueuedReplyOrFiller)
{
    std::atomic<int> serverNotified{0}, clientNotified{0};
    IPC::NamedPipe server("\\\\.\\pipe\\nolva_server_pipe", 1, [&] { ++serverNotified; });
    server.start();
    // Queued before any client connects, so the first request must receive it and the second gets
    // filler.
    EXPECT_TRUE(server.write(message({7, 7, 7})));

    // A bare client: request, reply, then a request too long for one message breaks it.
    int error = 0;
    auto raw = Platform::LocalSocket::connect("nolva_server_pipe", error);
    ASSERT_TRUE(raw) << std::strerror(error);
    Bytes reply;
    ASSERT_EQ(0, raw->send({1, 2, 3}, 1000, nullptr));
    ASSERT_EQ(0, raw->receive(reply, 10000, nullptr));
    EXPECT_EQ((Bytes{7, 7, 7}), reply);
    ASSERT_EQ(0, raw->send({4, 5, 6}, 1000, nullptr));
    ASSERT_EQ(0, raw->receive(reply, 10000, nullptr));
    EXPECT_EQ(kFiller, reply);
    // Six bytes exceed the three of a message. The server drops the connection without replying
    // and queues nothing, whereas a client given a long reply keeps its last piece.
    ASSERT_EQ(0, raw->send({1, 2, 3, 4, 5, 6}, 1000, nullptr));
    EXPECT_EQ(ECONNRESET, raw->receive(reply, 10000, nullptr));
    raw.reset();
    // Besides checking the requests, this empties the server's queue, so requests[0] below is the
    // new client's first one.
    EXPECT_EQ((std::vector<Bytes>{{1, 2, 3}, {4, 5, 6}}), bytesOf(server.read()));

    // The client role on the same pipe.
    IPC::NamedPipe client("\\\\.\\pipe\\nolva_server_pipe", 2, [&] { ++clientNotified; });
    // Both messages are queued before the client starts, so the first exchange swaps them.
    EXPECT_TRUE(client.write(message({0x21, 0x22, 0x23})));
    EXPECT_TRUE(server.write(message({0x31, 0x32, 0x33})));
    client.start();
    // The server has counted two requests from the bare client, so three means one from the new
    // client. The comparison is >= because filler exchanges go on until terminate().
    ASSERT_TRUE(eventually([&] { return serverNotified >= 3 && clientNotified >= 1; }));
    const auto requests = server.read(), replies = client.read();
    client.terminate();
    server.terminate();
    ASSERT_FALSE(requests.empty() || replies.empty());
    // Only the first entries are compared, as the number of fillers behind them depends on timing.
    EXPECT_EQ((Bytes{0x21, 0x22, 0x23}), bytesOf(requests[0]));
    EXPECT_EQ((Bytes{0x31, 0x32, 0x33}), bytesOf(replies[0]));
}

TEST_F(IPCTest, ServerThatCannotListenSaysSo)
{
    int error = 0;
    auto other = Platform::LocalServer::listen("nolva_taken", error);
    ASSERT_TRUE(other);
    LogCapture log;
    IPC::NamedPipe server("\\\\.\\pipe\\nolva_taken", 1, {});
    server.start();
    EXPECT_EQ(std::vector<std::string>{"Named Pipe: failed to create pipe object, error: "
                                       "Address already in use"},
              log.texts(LogCapture::Error));
    // Role 3 is neither server nor client: start() adds no error, even though the name is still
    // taken.
    IPC::NamedPipe unknownRole("\\\\.\\pipe\\nolva_taken", 3, {});
    unknownRole.start();
    EXPECT_EQ(1u, log.texts(LogCapture::Error).size());
}

TEST_F(IPCTest, PeersOfAnotherUserAreRefusedBothWays)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to run a peer as uid 65534";
    OtherUserPeer::SharedFolder shared;
    ASSERT_FALSE(shared.path().empty());
    useSocketFolder(shared.path());

    // A server of another user: the client never sends it a byte.
    {
        OtherUserPeer::Child child;
        OtherUserPeer::listenAs(child, shared.path() + "nolva_pellore_pipe");
        LogCapture log;
        IPC::NamedPipe client("\\\\.\\pipe\\nolva_pellore_pipe", 2, {});
        // Gives the client something to send, so that a missing check would show at the other
        // user's server.
        ASSERT_TRUE(client.write(message({1, 2, 3})));
        client.start();
        EXPECT_EQ('c', child.verdict());
        ASSERT_TRUE(eventually([&] { return !log.texts(LogCapture::Error).empty(); }));
        client.terminate();
        // Looks at the first entry only, so repeated refusals before terminate() do not matter.
        EXPECT_EQ("Named Pipe: refused server of another user, uid: 65534",
                  log.texts(LogCapture::Error).at(0));
        EXPECT_TRUE(client.read().empty());
    }
    // A client of another user, let in by a socket mode made too wide: closed unread.
    {
        LogCapture log;
        IPC::NamedPipe server("\\\\.\\pipe\\nolva_server_pipe", 1, {});
        server.start();
        // Must follow start(), which creates the socket file. With mode 0666 the file permissions
        // let the other user connect, so the refusal has to come from the server's own uid check.
        ASSERT_EQ(0, chmod((shared.path() + "nolva_server_pipe").c_str(), 0666));
        OtherUserPeer::Child child;
        OtherUserPeer::connectAs(child, shared.path() + "nolva_server_pipe", "\x01\x02\x03");
        EXPECT_EQ('c', child.verdict());
        ASSERT_TRUE(eventually([&] { return !log.texts(LogCapture::Error).empty(); }));
        server.terminate();
        EXPECT_EQ(std::vector<std::string>{"Named Pipe: refused client of another user, uid: "
                                           "65534"},
                  log.texts(LogCapture::Error));
        EXPECT_TRUE(server.read().empty());
    }
}
