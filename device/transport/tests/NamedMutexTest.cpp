#include "NamedMutex.h"

#include "Backends.h"
#include "FakeSteadyClock.h"
#include "IPCFixture.h"
#include "LogCapture.h"
#include "NamedLock.h"
#include "TransportFixture.h"
#include "WaitCountingClock.h"

#include <atomic>
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace Nolva;
using namespace std::chrono_literals;
using LockResult = Platform::NamedLock::LockResult;

namespace {

const std::wstring kName = L"Global\\sim-hid-device";

// A child process holding the lock until killed; returns once it holds it.
pid_t holdInChild(const std::wstring &name)
{
    int ready[2];
    EXPECT_EQ(0, pipe(ready));
    const pid_t child = fork();
    if (child == 0) {
        int error = 0;
        auto lock = Platform::openOrCreateNamedLock(std::string(name.begin(), name.end()), error);
        const char ok = lock && lock->lock(1000ms) == LockResult::Acquired ? '1' : '0';
        (void)!write(ready[1], &ok, 1);
        pause();
        _exit(0);
    }
    close(ready[1]);
    char ok = 0;
    EXPECT_EQ(1, read(ready[0], &ok, 1));
    close(ready[0]);
    EXPECT_EQ('1', ok);
    return child;
}

struct Statuses
{
    std::mutex mutex;
    std::vector<bool> values;
    void add(bool value)
    {
        std::lock_guard<std::mutex> guard(mutex);
        values.push_back(value);
    }
    std::vector<bool> get()
    {
        std::lock_guard<std::mutex> guard(mutex);
        return values;
    }
};

// Returns once the watcher has begun two more waits than it had: it came back from the wait it
// was in (or the one it began last) and began the next. The fake clock ends each wait after a
// few milliseconds of real time, so what a watcher does after a wait that returned early with
// nothing seen shows in the deadlines.
bool twoMoreWaits(const Platform::WaitCountingClock &clock)
{
    const int begun = clock.timedWaits("ipc-mutex");
    return eventually([&] { return clock.timedWaits("ipc-mutex") >= begun + 2; });
}

// The deadlines the watcher waited for, in milliseconds after start.
std::vector<int64_t> deadlinesAfter(const Platform::FakeSteadyClock &clock,
                                    Platform::SteadyClock::time_point start)
{
    std::vector<int64_t> out;
    for (const Platform::SteadyClock::time_point deadline : clock.readyDeadlines())
        out.push_back(
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - start).count());
    return out;
}

} // namespace

TEST_F(IPCTest, OpenWaitsForTheCreatorOnePeriodAtATime)
{
    for (const int64_t timeout : {50, 2000}) {
        const std::wstring name = kName + std::to_wstring(timeout);
        Platform::FakeSteadyClock clock;
        Statuses statuses;
        std::shared_ptr<Platform::NamedLock> creator;
        LogCapture log;
        // Time runs ten times as fast as real time.
        std::atomic<bool> ticking{true};
        std::thread ticker([&] {
            while (ticking) {
                std::this_thread::sleep_for(1ms);
                clock.advance(10ms);
            }
        });
        {
            IPC::NamedMutex mutex(
                    name, timeout,
                    [&](bool available) {
                        statuses.add(available);
                        // The companion utility starts after the first failed period.
                        if (!available && !creator) {
                            int error = 0;
                            creator = Platform::openOrCreateNamedLock(
                                    std::string(name.begin(), name.end()), error);
                        }
                    },
                    1, clock);
            EXPECT_TRUE(eventually([&] { return statuses.get().size() == 2; }));
            EXPECT_TRUE(mutex.isValid());
        }
        ticking = false;
        ticker.join();
        EXPECT_EQ((std::vector<bool>{false, true}), statuses.get());
        EXPECT_EQ(std::vector<std::string>{"Failed to open IPC mutex within timeout period: " +
                                           std::to_string(timeout) +
                                           ", error: No such file or directory"},
                  log.texts(LogCapture::Error));
    }
}

// Between tries the watcher sleeps until a lock may have been created or the period ends on
// its clock: no retry in between, one failure report per period, the pause between periods.
// While nothing is created it wakes once a period, to report: the pause and the try that would
// start the next period (it could only fail again) cost no wake-up of their own, and a wait that
// returns early with nothing seen is taken up again until the period's end.
TEST_F(IPCTest, OpenSleepsUntilThePeriodEndsOnItsClock)
{
    const std::wstring name = kName + L"-periods";
    Platform::WaitCountingClock clock;
    const auto start = clock.now();
    Statuses statuses;
    LogCapture log;
    IPC::NamedMutex mutex(
            name, 2000, [&](bool v) { statuses.add(v); }, 1, clock);
    ASSERT_TRUE(eventually([&] { return !clock.readyDeadlines().empty(); }));
    ASSERT_TRUE(twoMoreWaits(clock));
    EXPECT_EQ(std::vector<int64_t>{2000}, deadlinesAfter(clock, start));
    clock.advance(2000ms);
    ASSERT_TRUE(eventually([&] { return statuses.get().size() == 1; }));
    ASSERT_TRUE(eventually([&] { return clock.readyDeadlines().size() >= 2; }));
    ASSERT_TRUE(twoMoreWaits(clock));
    EXPECT_EQ((std::vector<int64_t>{2000, 4010}), deadlinesAfter(clock, start));
    clock.advance(10ms);
    clock.advance(2000ms);
    ASSERT_TRUE(eventually([&] { return statuses.get().size() == 2; }));
    ASSERT_TRUE(eventually([&] { return clock.readyDeadlines().size() >= 3; }));
    ASSERT_TRUE(twoMoreWaits(clock));
    EXPECT_EQ((std::vector<int64_t>{2000, 4010, 6020}), deadlinesAfter(clock, start));
    EXPECT_EQ((std::vector<bool>{false, false}), statuses.get());
    EXPECT_EQ(2u, log.texts(LogCapture::Error).size());
    EXPECT_FALSE(mutex.isValid());
}

// A lock created during the pause between periods is tried once the pause is over, not before.
TEST_F(IPCTest, OpenTriesALockCreatedInThePauseWhenThePauseEnds)
{
    const std::wstring name = kName + L"-pause";
    Platform::WaitCountingClock clock;
    const auto start = clock.now();
    Statuses statuses;
    IPC::NamedMutex mutex(
            name, 2000, [&](bool v) { statuses.add(v); }, 1, clock);
    ASSERT_TRUE(eventually([&] { return !clock.readyDeadlines().empty(); }));
    clock.advance(2000ms);
    ASSERT_TRUE(eventually([&] { return clock.readyDeadlines().size() >= 2; }));
    ASSERT_TRUE(twoMoreWaits(clock));
    EXPECT_EQ((std::vector<int64_t>{2000, 4010}), deadlinesAfter(clock, start))
            << "nothing is tried before a lock is created";
    int error = 0;
    const auto creator =
            Platform::openOrCreateNamedLock(std::string(name.begin(), name.end()), error);
    ASSERT_TRUE(creator);
    ASSERT_TRUE(eventually([&] { return clock.readyDeadlines().size() >= 3; }));
    EXPECT_EQ((std::vector<int64_t>{2000, 4010, 2010}), deadlinesAfter(clock, start))
            << "waits out the pause";
    EXPECT_FALSE(mutex.isValid());
    clock.advance(10ms);
    ASSERT_TRUE(eventually([&] { return mutex.isValid(); }));
    // The status follows the handle: it is reported once the handle is in place.
    ASSERT_TRUE(eventually([&] { return statuses.get().size() == 2; }));
    EXPECT_EQ((std::vector<bool>{false, true}), statuses.get());
}

// On the real clock, with a period far longer than the test, the creator's lock is seen at once.
TEST_F(IPCTest, OpenWakesWhenTheLockIsCreated)
{
    const std::wstring name = kName + L"-created";
    Statuses statuses;
    IPC::NamedMutex mutex(
            name, 600000, [&](bool v) { statuses.add(v); }, 1);
    int error = 0;
    const auto creator =
            Platform::openOrCreateNamedLock(std::string(name.begin(), name.end()), error);
    ASSERT_TRUE(creator);
    EXPECT_TRUE(eventually([&] { return mutex.isValid(); }));
    ASSERT_TRUE(eventually([&] { return !statuses.get().empty(); }));
    EXPECT_EQ(std::vector<bool>{true}, statuses.get());
}

TEST_F(IPCTest, DestroyingAWaitingMutexReturnsAtOnce)
{
    Statuses statuses;
    const auto start = std::chrono::steady_clock::now();
    {
        IPC::NamedMutex mutex(
                L"Global\\never-created", 600000, [&](bool v) { statuses.add(v); }, 1);
        std::this_thread::sleep_for(5ms);
        EXPECT_FALSE(mutex.isValid());
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s) << "not a whole period";
    EXPECT_TRUE(statuses.get().empty());
}

TEST_F(IPCTest, LockFollowsTheHolderInAnotherProcess)
{
    Statuses statuses;
    IPC::NamedMutex mutex(
            kName, 50, [&](bool v) { statuses.add(v); }, 2);
    EXPECT_EQ(std::vector<bool>{true}, statuses.get()) << "created on the constructing thread";
    ASSERT_TRUE(mutex.isValid());

    const pid_t child = holdInChild(kName);
    LogCapture log;
    EXPECT_FALSE(mutex.lock());
    EXPECT_EQ(std::vector<std::string>{"Failed to lock IPC mutex. Error message: "
                                       "Connection timed out"},
              log.texts(LogCapture::Warning));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(mutex.lock()) << "abandoned counts as locked";

    bool otherThread = true;
    std::thread([&] { otherThread = mutex.unlock(); }).join();
    EXPECT_FALSE(otherThread) << "only the owning thread unlocks";
    EXPECT_TRUE(mutex.unlock());
    EXPECT_EQ((std::vector<std::string>{"Locked IPC mutex", "Unlocked IPC mutex"}),
              log.texts(LogCapture::Info));
    EXPECT_EQ((std::vector<std::string>{
                      "Failed to lock IPC mutex. Error message: Connection timed out",
                      "Failed to unlock IPC mutex. Error message: Operation not permitted"}),
              log.texts(LogCapture::Warning));
}

TEST_F(IPCTest, ReleaseClosesOnce)
{
    IPC::NamedMutex mutex(kName, 50, {}, 2);
    LogCapture log;
    EXPECT_TRUE(mutex.release());
    EXPECT_FALSE(mutex.release());
    EXPECT_FALSE(mutex.isValid());
    EXPECT_FALSE(mutex.lock());
    EXPECT_FALSE(mutex.unlock());
    EXPECT_EQ(std::vector<std::string>{"IPC Mutex successfully released"},
              log.texts(LogCapture::Info));
    EXPECT_EQ((std::vector<std::string>{
                      "Failed to lock IPC mutex. Error message: Bad file descriptor",
                      "Failed to unlock IPC mutex. Error message: Bad file descriptor"}),
              log.texts(LogCapture::Warning));
}

TEST_F(IPCTest, CreationThatCannotSucceedReportsOnce)
{
    // No lock folder can be made: the creator gives up after its time-out.
    Platform::Backends backends = Platform::installedBackends();
    backends.lockFolder = "/proc/no-such-folder/";
    Platform::installBackends(backends);
    Platform::FakeSteadyClock clock;
    Statuses statuses;
    LogCapture log;
    IPC::NamedMutex mutex(
            kName, 2000, [&](bool v) { statuses.add(v); }, 2, clock);
    EXPECT_EQ(std::vector<bool>{false}, statuses.get());
    EXPECT_FALSE(mutex.isValid());
    ASSERT_EQ(1u, log.texts(LogCapture::Error).size());
    EXPECT_EQ(0u, log.texts(LogCapture::Error)[0].find(
                          "Failed to create IPC mutex within timeout period: 2000, error: "));
}
