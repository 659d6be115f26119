#include "SteadyClock.h"
#include "FakeSteadyClock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace Nolva::Platform;
using namespace std::chrono_literals;

// A waiter on the test clock wakes when the clock moves past its deadline, with no real
// time passing beyond the thread hand-over (the bound is far above it).
TEST(SteadyClockTest, TestClockMoveWakesATimedWaiter)
{
    FakeSteadyClock clock;
    std::mutex mutex;
    std::condition_variable condition;
    std::atomic<bool> waiting{false}, done{false};
    const auto deadline = clock.now() + 10s;
    std::thread waiter([&] {
        std::unique_lock<std::mutex> lock(mutex);
        waiting = true;
        while (clock.now() < deadline)
            clock.waitUntil(condition, lock, deadline);
        done = true;
    });
    while (!waiting)
        std::this_thread::yield();
    clock.sleepFor(9s);
    EXPECT_FALSE(done) << "the deadline is not reached";
    clock.advance(1s);
    const auto start = std::chrono::steady_clock::now();
    waiter.join();
    EXPECT_TRUE(done);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    EXPECT_EQ(1, clock.sleeps()) << "advance is no sleep";
}
