/*
 * Runs a SimCompanion as a peer of the code under test, once over its local socket and once
 * through a named lock. The fixture points the platform's lock and socket folders at a private
 * place first, since both are looked up through the installed backends. The socket test drives the
 * companion with one connection per request and then reads back its log. The lock test lets the
 * companion and the test thread take turns at holding the same lock.
 */
#include "SimCompanion.h"

#include "Backends.h"
#include "LocalSocket.h"
#include "NamedLock.h"
#include "PrivateFolder.h"

#include <gtest/gtest.h>

#include <future>

using namespace Nolva;
using namespace Nolva::Sim;
using Message = SimCompanion::Message;

namespace {

class SimCompanionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string locks = Platform::privateFolder() + "locks";
        const std::string sockets = Platform::privateFolder() + "companion-sockets";
        ASSERT_TRUE(Platform::preparePrivateFolder(locks));
        ASSERT_TRUE(Platform::preparePrivateFolder(sockets));
        Platform::Backends backends;
        backends.lockFolder = locks + "/";
        backends.socketFolder = sockets + "/";
        Platform::installBackends(backends);
    }
    // Runs even when SetUp stopped at a failed assertion, so the redirected folders do not reach
    // the next test.
    void TearDown() override { Platform::installBackends({}); }

    // One exchange as the pipe's client makes it: connect, one request, one reply.
    Message exchange(const Message &request)
    {
        int error = 0;
        auto socket = Platform::LocalSocket::connect("nolva_pellore_pipe", error);
        EXPECT_TRUE(socket) << error;
        // EXPECT_TRUE does not leave the function, so a failed connection has to return here
        // before the socket is used.
        if (!socket)
            return {};
        EXPECT_EQ(0, socket->send({request.begin(), request.end()}, 2000, nullptr));
        std::vector<uint8_t> reply;
        EXPECT_EQ(0, socket->receive(reply, 2000, nullptr));
        Message message{};
        // Copies at most three bytes; a shorter reply keeps zeros at its end and so differs from
        // the messages the tests expect.
        std::copy_n(reply.begin(), std::min<size_t>(3, reply.size()), message.begin());
        return message;
    }
};

} // namespace

TEST_F(SimCompanionTest, AnswersEachRequestWithAQueuedMessageOrFiller)
{
    SimCompanion companion;
    ASSERT_EQ(0, companion.start());
    EXPECT_EQ((Message{0xFF, 0xFF, 0xFF}), exchange({0xEE, 3, 1}));
    companion.queueRaidMode(3);
    EXPECT_EQ((Message{0xEE, 3, 3}), exchange({0xFF, 0xFF, 0xFF}));
    EXPECT_EQ((Message{0xFF, 0xFF, 0xFF}), exchange({0, 1, 0}));
    EXPECT_EQ((std::vector<Message>{{0xEE, 3, 1}, {0xFF, 0xFF, 0xFF}, {0, 1, 0}}),
              companion.requests());
    companion.stop();
    int error = 0;
    EXPECT_FALSE(Platform::LocalSocket::connect("nolva_pellore_pipe", error));
}

TEST_F(SimCompanionTest, HoldsTheNamedLockUntilReleased)
{
    SimCompanion companion;
    ASSERT_TRUE(companion.holdLock("sim-companion-lock", std::chrono::milliseconds(1000)));
    int error = 0;
    auto lock = Platform::openExistingNamedLock("sim-companion-lock", error);
    ASSERT_TRUE(lock) << error;
    EXPECT_EQ(Platform::NamedLock::LockResult::TimedOut, lock->lock(std::chrono::milliseconds(20)));
    companion.releaseLock();
    EXPECT_EQ(Platform::NamedLock::LockResult::Acquired,
              lock->lock(std::chrono::milliseconds(1000)));
    // The roles are now swapped: this thread holds the lock, and holdLock gives up with false
    // after its 20 ms.
    EXPECT_FALSE(companion.holdLock("sim-companion-lock", std::chrono::milliseconds(20)))
            << "held by this thread meanwhile";
    lock->unlock();
}
