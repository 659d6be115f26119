/*
 * Drives the clock that turns elapsed time into progress of the simulated controller's background
 * tasks. A test moves a fake steady clock, the task clock's own thread calls the tick that TickLog
 * hands out, and that tick advances the controller and then records the total percent. The test
 * waits on that total and reads the array's status back through ZR_LD_GetStatus, as a client
 * would. Reading before the wait would race with the clock's thread. The pace itself comes from
 * the loaded scenario or, without a key, from the default.
 */
#include "SimTaskClock.h"

#include "FakeSteadyClock.h"
#include "SimTestSupport.h"
#include "ThreadNames.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <pthread.h>
#include <string>

namespace Nolva::Sim::Test {
namespace {

using namespace ZrApi;
using namespace std::chrono_literals;
using Nolva::Test::threadsNamed;

// The ticks a clock made, as the controller took them, and the thread they came from.
struct TickLog
{
    // Guards the total and the name while the clock's thread writes them and waitFor reads the
    // total.
    std::mutex mutex;
    std::condition_variable changed;
    unsigned percent = 0;
    std::string thread;

    SimTaskClock::Tick tick()
    {
        // The callable keeps a pointer to this log, so the log must outlive the clock. The tests
        // declare the log first for that reason. The controller is advanced before the total is
        // published, so once waitFor returns, the status already shows the new progress.
        return [this](unsigned step) {
            SimController::instance().tick(step);
            // Linux limits a thread name to 16 bytes, terminating null included.
            char name[16] = {};
            pthread_getname_np(pthread_self(), name, sizeof name);
            std::lock_guard<std::mutex> lock(mutex);
            percent += step;
            thread = name;
            changed.notify_all();
        };
    }
    // Waits for the clock's thread to have ticked `total` percent in all; the bound only ends
    // a failing test.
    bool waitFor(unsigned total)
    {
        // Waiting for "at least" and then checking for "exactly" makes a total that overshoots
        // fail at once instead of after 30 seconds.
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, 30s, [&] { return percent >= total; }) && percent == total;
    }
};

class TaskClockTest : public SimTest
{
protected:
    // Asks for the single record keyed by the array id and copies its bytes, because the page
    // buffer is gone on return. A failed call and a page without records both give an empty
    // vector.
    std::vector<uint8_t> arrayStatus(uint16_t ldId, uint8_t adapterId)
    {
        PageRequest page(ZR_LD_GetStatus, adapterId, ldId, 1, Page::TypeOne);
        if (page.status != Status::Ok || page.returned() == 0)
            return {};
        const uint8_t *record = page.record(0, LdStatus::Size);
        return std::vector<uint8_t>(record, record + LdStatus::Size);
    }
    // The value -1 means no status was returned; it cannot be mistaken for a progress, which is
    // read as an unsigned 16-bit number.
    int progress(uint16_t ldId, uint8_t adapterId = 0)
    {
        const auto status = arrayStatus(ldId, adapterId);
        return status.empty() ? -1 : get16(status.data(), LdStatus::Progress);
    }
    int taskKind(uint16_t ldId, uint8_t adapterId = 0)
    {
        const auto status = arrayStatus(ldId, adapterId);
        return status.empty() ? -1 : status[LdStatus::BgaKind];
    }
};

// A scenario's interval paces the clock's thread; time that passed by several intervals at
// once advances the tasks by as many percent.
TEST_F(TaskClockTest, RunningTasksAdvanceOnePercentPerIntervalOfTheScenario)
{
    load(R"({"controller": {"taskTickMs": 500, "adapters": [{"serial": "CLOCK",
        "disks": [{"id": 1, "sizeKiB": 1000}, {"id": 2, "sizeKiB": 1000}],
        "arrays": [{"dgId": 0, "raid": 1, "members": [1, 2],
                    "task": {"kind": 4, "progress": 10, "state": 1}}]}]}})");
    ASSERT_EQ(sim().taskTickInterval(), 500ms);
    Platform::FakeSteadyClock clock;
    TickLog log;
    {
        SimTaskClock taskClock(clock, log.tick());
        EXPECT_EQ(threadsNamed(SimTaskClock::kThreadName), 1);

        // Together the two advances make exactly one 500 ms interval, so the total is 1 and
        // progress goes from 10 to 11.
        clock.advance(499ms);
        clock.advance(1ms);
        ASSERT_TRUE(log.waitFor(1));
        EXPECT_EQ(log.thread, SimTaskClock::kThreadName);
        EXPECT_EQ(progress(0), 11);

        // 2000 / 500 gives four steps: total 1 + 4 = 5, progress 15.
        clock.advance(2000ms);
        ASSERT_TRUE(log.waitFor(5));
        EXPECT_EQ(progress(0), 15);

        // The 85 missing percent bring the total to 90 and the task to 100.
        clock.advance(85 * 500ms);
        ASSERT_TRUE(log.waitFor(90));
        EXPECT_EQ(taskKind(0), 0) << "a task at 100 % ends";
    }
    EXPECT_EQ(threadsNamed(SimTaskClock::kThreadName), 0) << "joined by its owner";
}

// Without a key the default scenario's initialisation (40 %) ends after 72 s, and a task run
// from 0 takes two minutes.
TEST_F(TaskClockTest, TheDefaultPaceEndsTheDefaultScenariosInitialisationInAMinuteAndAHalf)
{
    ASSERT_EQ(sim().taskTickInterval(), 1200ms);
    constexpr uint8_t vault = 2;
    ASSERT_EQ(taskKind(0, vault), BgaKind::InitBackground);
    ASSERT_EQ(progress(0, vault), 40);
    Platform::FakeSteadyClock clock;
    TickLog log;
    SimTaskClock taskClock(clock, log.tick());

    // 30 s / 1.2 s is 25 steps, so 40 becomes 65; the next 42 s add the remaining 35.
    clock.advance(30s);
    ASSERT_TRUE(log.waitFor(25));
    EXPECT_EQ(progress(0, vault), 65);
    clock.advance(42s);
    ASSERT_TRUE(log.waitFor(60));
    EXPECT_EQ(taskKind(0, vault), 0);
}

// A stopped clock whose next step is far away ends at once.
TEST_F(TaskClockTest, StoppingDoesNotWaitForTheNextStep)
{
    load(R"({"controller": {"taskTickMs": 3600000, "adapters": []}})");
    TickLog log;
    {
        // With the real clock and an hour between steps, a destructor that slept out the interval
        // would hang here.
        SimTaskClock taskClock(Platform::SteadyClock::system(), log.tick());
        EXPECT_EQ(threadsNamed(SimTaskClock::kThreadName), 1);
    }
    EXPECT_EQ(threadsNamed(SimTaskClock::kThreadName), 0);
    EXPECT_EQ(log.percent, 0u);
}

TEST_F(TaskClockTest, TheScenarioKeyTakesMillisecondsFromOneToAnHour)
{
    // Both limits, the values just outside them, and then a negative number, a fraction, a string
    // and null.
    const struct
    {
        const char *value;
        bool accepted;
    } cases[] = {{"1", true},   {"3600000", true}, {"0", false},        {"3600001", false},
                 {"-5", false}, {"1.5", false},    {"\"1200\"", false}, {"null", false}};
    for (const auto &c : cases) {
        std::string error;
        const bool loaded = sim().loadScenarioText(
                std::string(R"({"controller": {"adapters": [{"serial": "A"}], "taskTickMs": )") +
                        c.value + "}}",
                &error);
        EXPECT_EQ(loaded, c.accepted) << c.value << ": " << error;
        // A refused scenario also drops what the case before it had loaded: after 3600000 was
        // accepted with one adapter, the refused 0 leaves no adapter and the default pace.
        if (!c.accepted) {
            EXPECT_NE(error.find("controller.taskTickMs"), std::string::npos) << error;
            EXPECT_EQ(sim().adapterCount(), 0) << c.value;
            EXPECT_EQ(sim().taskTickInterval(), 1200ms) << c.value;
        }
    }
    ASSERT_TRUE(sim().loadScenarioText(R"({"controller": {"taskTickMs": 250}})"));
    EXPECT_EQ(sim().taskTickInterval(), 250ms);
    ASSERT_TRUE(sim().loadScenarioText(R"({"controller": {}})"));
    EXPECT_EQ(sim().taskTickInterval(), 1200ms) << "each scenario sets its own pace";
}

} // namespace
} // namespace Nolva::Sim::Test
