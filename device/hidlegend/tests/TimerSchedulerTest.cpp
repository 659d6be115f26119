/*
 * Runs a TimerScheduler on a fake steady clock, so tasks fall due when a case moves the clock, not
 * as real time passes. Callbacks run on a thread other than the test's, so cases poll with
 * eventually() for the expected count. The fixture's record() makes callbacks that append a tag to
 * a mutex-guarded list, whose length and order show what ran. Each scheduler is local to its test
 * body and so is gone before the fixture members its callbacks use.
 */
#include "TimerScheduler.h"

#include "FakeSteadyClock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

using namespace Nolva;
using namespace std::chrono_literals;

namespace {

// Polls in real time, apart from the fake clock. The condition is tested before the deadline, so
// it is evaluated at least once, and the 10 s limit turns a hang into a failed check.
bool eventually(const std::function<bool()> &condition)
{
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

class TimerSchedulerTest : public ::testing::Test
{
protected:
    Platform::FakeSteadyClock clock;
    std::mutex mutex;
    std::vector<int> runs;

    TimerScheduler::Callback record(int tag)
    {
        return [this, tag](std::uint32_t) {
            std::lock_guard<std::mutex> lock(mutex);
            runs.push_back(tag);
        };
    }
    std::size_t runCount()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return runs.size();
    }
};

} // namespace

TEST_F(TimerSchedulerTest, PeriodicTaskRunsEachPeriodAndCatchesUp)
{
    TimerScheduler scheduler(clock);
    // The period is in microseconds: 1000000 matches the 1 s steps of the clock below.
    EXPECT_EQ(0u, scheduler.scheduleAfter(1s, record(1), 1000000));
    std::this_thread::sleep_for(5ms);
    EXPECT_EQ(0u, runCount()) << "nothing is due before the clock moves";
    clock.sleepFor(1s);
    ASSERT_TRUE(eventually([&] { return runCount() == 1; }));
    clock.sleepFor(1s);
    ASSERT_TRUE(eventually([&] { return runCount() == 2; }));
    // Three periods late: the missed runs follow back to back, counted from the deadlines.
    clock.sleepFor(3s);
    // Deadlines stand at 1, 2, 3, 4 and 5 s after the start; the clock is now at 5 s, so the runs
    // for 3, 4 and 5 s join the two already counted.
    ASSERT_TRUE(eventually([&] { return runCount() == 5; }));
    // Leaves a surplus sixth run time to show up before the count is read again.
    std::this_thread::sleep_for(5ms);
    EXPECT_EQ(5u, runCount());
}

TEST_F(TimerSchedulerTest, EqualDeadlinesRunInFilingOrderAndOneShotSlotsAreReused)
{
    TimerScheduler scheduler(clock);
    const auto due = clock.now() + 1s;
    EXPECT_EQ(0u, scheduler.scheduleAt(due, record(1), 0));
    // A negative period means one-shot, just as 0 does.
    EXPECT_EQ(1u, scheduler.scheduleAt(due, record(2), -5));
    // Periodic: its slot stays taken, and its run shows the one-shot slots were freed.
    EXPECT_EQ(2u, scheduler.scheduleAt(due, record(3), 3600000000LL));
    clock.sleepFor(1s);
    ASSERT_TRUE(eventually([&] { return runCount() == 3; }));
    // The periodic task is not due again for an hour of fake time, so nothing writes to the list
    // while it is read without the lock.
    EXPECT_EQ((std::vector<int>{1, 2, 3}), runs);
    // Last freed first.
    EXPECT_EQ(1u, scheduler.scheduleAt(due + 10s, record(4), 0));
    EXPECT_EQ(0u, scheduler.scheduleAt(due + 10s, record(5), 0));
    // Slots 0 and 1 are taken again and the periodic task still holds 2, so the table grows to
    // index 3.
    EXPECT_EQ(3u, scheduler.scheduleAt(due + 10s, record(6), 0));
}

TEST_F(TimerSchedulerTest, Cancel)
{
    TimerScheduler scheduler(clock);
    EXPECT_FALSE(scheduler.cancel(0)) << "empty table";
    const std::uint32_t pending = scheduler.scheduleAfter(1s, record(1), 0);
    EXPECT_FALSE(scheduler.cancel(1)) << "index equal to the table length";

    // A periodic task that cancels itself in its callback stops after that run.
    std::atomic<int> selfRuns{0};
    const std::uint32_t self = scheduler.scheduleAfter(
            1s,
            [&](std::uint32_t index) {
                if (++selfRuns == 2)
                    scheduler.cancel(index);
            },
            1000000);
    EXPECT_TRUE(scheduler.cancel(pending));
    clock.sleepFor(1s);
    ASSERT_TRUE(eventually([&] { return selfRuns == 1; }));
    clock.sleepFor(1s);
    ASSERT_TRUE(eventually([&] { return selfRuns == 2; }));
    // Five more periods pass; had the cancel from inside the callback not taken hold, the count
    // would rise above 2.
    clock.sleepFor(5s);
    std::this_thread::sleep_for(5ms);
    EXPECT_EQ(2, selfRuns.load());
    EXPECT_EQ(0u, runCount()) << "the cancelled task never ran";
    // Both slots are free again; a cancelled one-shot index still answers true.
    EXPECT_TRUE(scheduler.cancel(self));
    const std::uint32_t reused = scheduler.scheduleAfter(1s, record(2), 0);
    EXPECT_TRUE(reused == pending || reused == self);
}

TEST_F(TimerSchedulerTest, DestructionWaitsForTheRunningCallbackAndRunsNoMore)
{
    std::atomic<bool> started{false}, go{false}, finished{false};
    auto scheduler = std::make_unique<TimerScheduler>(clock);
    const auto due = clock.now();
    scheduler->scheduleAt(
            due,
            [&](std::uint32_t) {
                started = true;
                while (!go)
                    std::this_thread::sleep_for(1ms);
                finished = true;
            },
            0);
    // Due at the same time as the blocked task, so it is already waiting when destruction begins;
    // a count of 0 at the end shows it was dropped.
    scheduler->scheduleAt(due, record(2), 0);
    scheduler->scheduleAt(due + 1s, record(3), 1000000);
    ASSERT_TRUE(eventually([&] { return started.load(); }));
    // The gate: the running callback ends only once the destructor has begun; the scheduler
    // lives until then, as the destructor waits for that callback.
    TimerScheduler *const destroyed = scheduler.get();
    // Destruction needs its own thread: it blocks until go is set, which the test thread does only
    // afterwards.
    std::thread destroyer([&] { scheduler.reset(); });
    // EXPECT rather than ASSERT, because an early return would leave the callback spinning on go
    // and destroy a joinable std::thread, which ends the process.
    EXPECT_TRUE(eventually([&] { return destroyed->stopping(); }));
    go = true;
    destroyer.join();
    EXPECT_TRUE(finished);
    clock.sleepFor(5s);
    EXPECT_EQ(0u, runCount());
}
