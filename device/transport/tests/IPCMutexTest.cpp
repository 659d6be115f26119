/*
 * Checks that an entry point's IPC mutex keeps other threads and processes out, honours its
 * timeout and leaves nothing held after a failure. A test holds the lock from another thread, a
 * forked child or another entry point, then asks lockIPCMutex for it and often probes with
 * freeForOthers afterwards. The long waits use a fake clock whose sleep hook makes something
 * happen at a chosen sleep, so they take little real time.
 */
#include "FakeSteadyClock.h"
#include "FlockNamedLock.h"
#include "HIDEntryPoint.h"
#include "LogCapture.h"
#include "NamedLock.h"
#include "PrivateFolder.h"
#include "TransportFixture.h"
#include "WideText.h"

#include <atomic>
#include <climits>
#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace Nolva;
using LockResult = Platform::NamedLock::LockResult;
using namespace std::chrono_literals;

namespace {

const std::wstring kPath = L"/sim/hid/locked-device";

// True when a thread of this process other than the caller can take the lock at once:
// nothing in the process holds it.
bool freeForOthers(const std::wstring &name)
{
    bool free = false;
    // Needs its own thread because the owning thread can re-lock at once, so a probe on the
    // caller's thread would succeed even while the lock is held.
    std::thread probe([&] {
        int error = 0;
        auto lock = Platform::openOrCreateNamedLock(wideToUtf8(name), error);
        const auto result = lock ? lock->lock(0ms) : LockResult::Failed;
        free = result == LockResult::Acquired || result == LockResult::Abandoned;
        if (free)
            lock->unlock();
    });
    probe.join();
    return free;
}

// Returns once the child has reported that it holds the lock. The flag only sets how long it holds
// on, 10 s or 2 s, and the caller has to reap the child with waitpid.
pid_t holdInChild(const std::wstring &name, bool killable)
{
    int ready[2];
    EXPECT_EQ(0, pipe(ready));
    const pid_t child = fork();
    if (child == 0) {
        int error = 0;
        auto lock = Platform::openOrCreateNamedLock(wideToUtf8(name), error);
        const char ok = lock && lock->lock(1000ms) == LockResult::Acquired ? '1' : '0';
        (void)!write(ready[1], &ok, 1);
        usleep(killable ? 10000000 : 2000000);
        // Ends the child without running destructors or exit handlers copied from the test
        // process.
        _exit(0);
    }
    // With the parent's write end closed, a child that dies before writing makes read() return 0
    // instead of blocking for good.
    close(ready[1]);
    char ok = 0;
    EXPECT_EQ(1, read(ready[0], &ok, 1));
    close(ready[0]);
    EXPECT_EQ('1', ok);
    return child;
}

} // namespace

TEST_F(TransportTest, ZeroTimeoutFailsAndHoldsNothing)
{
    LogCapture log;
    HIDEntryPoint entry(kPath, 3, 1);
    EXPECT_FALSE(entry.lockIPCMutex(0));
    EXPECT_EQ(std::vector<std::string>{"Failed to lock IPC mutex"}, log.texts(LogCapture::Error));
    EXPECT_TRUE(freeForOthers(entry.ipcMutexName()));
    // An empty path cannot be locked, whatever the timeout.
    HIDEntryPoint unnamed(L"", 3, 1);
    EXPECT_FALSE(unnamed.lockIPCMutex(1000));
}

TEST_F(TransportTest, LockAndUnlockLogAndRelease)
{
    LogCapture log;
    HIDEntryPoint entry(kPath, 3, 1);
    ASSERT_TRUE(entry.lockIPCMutex(1000));
    EXPECT_FALSE(freeForOthers(entry.ipcMutexName()));
    EXPECT_TRUE(entry.unlockIPCMutex());
    // The repeated unlock logs nothing either: the list below has a single unlock line.
    EXPECT_TRUE(entry.unlockIPCMutex()) << "always true";
    EXPECT_TRUE(freeForOthers(entry.ipcMutexName()));
    EXPECT_EQ((std::vector<std::string>{"Locked IPC mutex", "Unlocked IPC mutex"}),
              log.texts(LogCapture::Info));
}

TEST_F(TransportTest, ForkedHolderPastTheTimeout)
{
    HIDEntryPoint entry(kPath, 3, 1);
    const pid_t child = holdInChild(entry.ipcMutexName(), false);
    LogCapture log;
    // 50 ms is far shorter than the child's 2 s hold, so the wait runs out first.
    EXPECT_FALSE(entry.lockIPCMutex(50));
    EXPECT_EQ(std::vector<std::string>{"Failed to lock IPC mutex WaitForSingleObject"},
              log.texts(LogCapture::Warning));
    // With the child dead and reaped, only this process could still be holding the lock.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(freeForOthers(entry.ipcMutexName())) << "the failed lock holds nothing";
}

TEST_F(TransportTest, KilledHolderCountsAsAcquired)
{
    HIDEntryPoint entry(kPath, 3, 1);
    const pid_t child = holdInChild(entry.ipcMutexName(), true);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(entry.lockIPCMutex(1000));
    entry.unlockIPCMutex();
}

TEST_F(TransportTest, SecondEntryPointWaitsOnAnotherThread)
{
    HIDEntryPoint first(kPath, 3, 1), second(kPath, 3, 1);
    ASSERT_TRUE(first.lockIPCMutex(1000));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(second.lockIPCMutex(5000)) << "the owning thread re-locks at once";
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    // Gives back only the second hold. The first still keeps other threads out, as the thread
    // below verifies.
    second.unlockIPCMutex();

    std::atomic<bool> released{false};
    std::thread other([&] {
        HIDEntryPoint third(kPath, 3, 1);
        EXPECT_TRUE(third.lockIPCMutex(5000));
        EXPECT_TRUE(released);
        third.unlockIPCMutex();
    });
    std::this_thread::sleep_for(30ms);
    // Set before unlocking, so a thread that gets the lock properly is bound to see true. The
    // other order would let it win the lock first and fail.
    released = true;
    first.unlockIPCMutex();
    other.join();
}

TEST_F(TransportTest, TimeoutsAtTheEdgesOfTheRange)
{
    HIDEntryPoint entry(kPath, 3, 1);
    const struct
    {
        // In milliseconds. The large values cannot be turned into nanoseconds in 64 bits, which
        // hold about 9.2e12 ms, while INT64_MAX / 1000 is still about 9.2e15. They must act as
        // very long waits, not wrap round; zero and negatives fail.
        int64_t timeout;
        bool locked;
    } table[] = {{INT64_MAX, true}, {INT64_MAX - 1, true}, {INT64_MAX / 1000, true}, {1000, true},
                 {0, false},        {-1, false},           {INT64_MIN, false}};
    for (const auto &row : table) {
        EXPECT_EQ(row.locked, entry.lockIPCMutex(row.timeout)) << row.timeout;
        entry.unlockIPCMutex();
        EXPECT_TRUE(freeForOthers(entry.ipcMutexName())) << row.timeout;
    }

    // A held lock: a timeout too long for the clock waits until the holder lets go.
    std::atomic<bool> held{false}, release{false};
    std::thread holder([&] {
        int error = 0;
        auto lock = Platform::openOrCreateNamedLock(wideToUtf8(entry.ipcMutexName()), error);
        EXPECT_EQ(LockResult::Acquired, lock->lock(5000ms));
        held = true;
        while (!release)
            std::this_thread::yield();
        lock->unlock();
    });
    while (!held)
        std::this_thread::yield();
    Platform::FakeSteadyClock clock;
    clock.onSleep = [&](int count) {
        // Joining inside the hook means the lock is already free when the tenth sleep returns, so
        // the next attempt gets it and the sleep count stops at exactly 10.
        if (count == 10) {
            release = true;
            holder.join();
        }
    };
    HIDEntryPoint waiting(kPath, 3, 1, clock);
    EXPECT_TRUE(waiting.lockIPCMutex(INT64_MAX));
    EXPECT_EQ(10, clock.sleeps());
    waiting.unlockIPCMutex();
    // Reached with a running holder only if the wait ended before the tenth sleep. Destroying a
    // joinable thread would terminate the program.
    if (holder.joinable()) {
        release = true;
        holder.join();
    }
}

TEST_F(TransportTest, FailedOpensUseUpTheSameTimeout)
{
    // The lock folder appears only after 700 ms, and then another holder keeps the lock.
    const std::string staged = Platform::privateFolder() + "staged-locks";
    const std::string late = Platform::privateFolder() + "late-locks";
    ASSERT_TRUE(Platform::preparePrivateFolder(staged));
    Platform::Backends backends = Platform::installedBackends();
    backends.lockFolder = late + "/";
    Platform::installBackends(backends);

    Platform::FakeSteadyClock clock;
    HIDEntryPoint entry(kPath, 3, 1, clock);
    int error = 0;
    // Opened in the staged folder under the name the entry point will look for. Renaming the
    // folder keeps the same lock file, so the hold carries over to the late path.
    auto holder = Platform::FlockNamedLock::open(staged + "/", wideToUtf8(entry.ipcMutexName()),
                                                 true, error);
    ASSERT_TRUE(holder) << error;
    ASSERT_EQ(LockResult::Acquired, holder->lock(0ms, Platform::SteadyClock::system()));
    clock.onSleep = [&](int count) {
        if (count == 700) {
            EXPECT_EQ(0, std::rename(staged.c_str(), late.c_str()));
        }
    };

    LogCapture log;
    const auto start = clock.now();
    EXPECT_FALSE(entry.lockIPCMutex(1000));
    // Opens fail for 700 ms, leaving 300 ms for the lock. A fresh timeout for the second stage
    // would add up to 1700 ms.
    EXPECT_EQ(1000ms, clock.now() - start) << "the lock waits what the opens left";
    EXPECT_GE(clock.sleeps(), 1000);
    EXPECT_EQ(std::vector<std::string>{"Failed to lock IPC mutex WaitForSingleObject"},
              log.texts(LogCapture::Warning));
    holder->unlock();
}
