#include "HIDEntryPoint.h"
#include "LogCapture.h"
#include "NamedLock.h"
#include "TransportFixture.h"
#include "WideText.h"

#include <atomic>
#include <csignal>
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
        _exit(0);
    }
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
    EXPECT_FALSE(entry.lockIPCMutex(50));
    EXPECT_EQ(std::vector<std::string>{"Failed to lock IPC mutex WaitForSingleObject"},
              log.texts(LogCapture::Warning));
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
    second.unlockIPCMutex();

    std::atomic<bool> released{false};
    std::thread other([&] {
        HIDEntryPoint third(kPath, 3, 1);
        EXPECT_TRUE(third.lockIPCMutex(5000));
        EXPECT_TRUE(released);
        third.unlockIPCMutex();
    });
    std::this_thread::sleep_for(30ms);
    released = true;
    first.unlockIPCMutex();
    other.join();
}
