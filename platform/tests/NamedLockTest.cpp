/*
 * Tests locks that are known by name and kept as files in a private folder, so that they exclude
 * other threads and other processes alike. The fixture installs the lock folder before a test
 * opens a name, and an empty Backends afterwards. Contention comes from a second thread, from a
 * forked child that reports over a pipe, or from a hold, which belongs to an object and not to a
 * thread. Exact timeouts are counted on a fake clock. Where a holder dies without unlocking, the
 * next taker must see Abandoned instead of Acquired.
 */
#include "NamedLock.h"
#include "Backends.h"
#include "FakeSteadyClock.h"
#include "FlockNamedLock.h"
#include "PrivateFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace Nolva::Platform;
using LockResult = NamedLock::LockResult;
using std::chrono::milliseconds;

namespace {

class NamedLockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = privateFolder() + "locks";
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on with a
        // folder that could not be prepared.
        ASSERT_TRUE(preparePrivateFolder(m_folder));
        // The tests append file names straight to m_folder, so it needs the closing slash from
        // here on.
        m_folder += "/";
        Backends backends;
        backends.lockFolder = m_folder;
        installBackends(backends);
    }
    // The installed backends outlive the fixture object, so they are replaced here to keep this
    // lock folder out of later tests in the same process.
    void TearDown() override { installBackends({}); }

    std::shared_ptr<NamedLock> open(const std::string &name)
    {
        int error = 0;
        auto lock = openOrCreateNamedLock(name, error);
        // EXPECT and not ASSERT, because gtest's fatal assertions cannot be used in a function
        // that returns a value; after a failure the null pointer still goes back to the caller.
        EXPECT_TRUE(lock) << name << ": " << error;
        return lock;
    }

    // Takes the lock (as a hold when asHold) in a child process that signals readiness over
    // a pipe, then waits to be killed or ends on its own after holdMs.
    pid_t holdInChild(const std::string &name, int holdMs, bool unlockAtEnd, bool asHold = false)
    {
        int ready[2];
        EXPECT_EQ(0, pipe(ready));
        const pid_t child = fork();
        if (child == 0) {
            close(ready[0]);
            int error = 0;
            auto lock = openOrCreateNamedLock(name, error);
            // Declared outside the if so that it lives through the sleep below; a hold ends with
            // the object that has it.
            NamedLockHold hold;
            if (lock && asHold)
                hold = lock->hold(milliseconds(1000));
            const bool ok =
                    lock && (asHold ? hold.isHeld()
                                    : lock->lock(milliseconds(1000)) == LockResult::Acquired);
            // The byte is sent on failure too, so the parent sees '0' for a lock that was not
            // obtained and can tell it from a child that died early.
            const char byte = ok ? '1' : '0';
            (void)!write(ready[1], &byte, 1);
            usleep(static_cast<useconds_t>(holdMs) * 1000);
            // Without asHold the hold is empty and release() returns false, which leads to the
            // plain unlock. A true result means the hold was ended and there is nothing left to
            // unlock.
            if (unlockAtEnd && lock && !hold.release())
                lock->unlock();
            // Leaves without running destructors, exit handlers or the flush of output buffers
            // copied from the parent. The child therefore never runs on into the test, and a lock
            // not released above is still held when the process ends.
            _exit(0);
        }
        // The parent's copy of the writing end has to go first: while it is open, a child that
        // died before writing would leave the read below waiting forever instead of giving end of
        // file.
        close(ready[1]);
        char byte = 0;
        // Blocks until the child has made its attempt, so the callers can count on the lock being
        // taken without sleeping.
        EXPECT_EQ(1, read(ready[0], &byte, 1));
        close(ready[0]);
        EXPECT_EQ('1', byte);
        return child;
    }

    std::string m_folder;
};

} // namespace

TEST_F(NamedLockTest, FileNamesAreEscapedAndBounded)
{
    // A backslash becomes %5C, a slash %2F, and the two bytes of the accented letter %C3%A9. The
    // lone percent sign keeps ".." from naming the parent folder and gives the empty name a file
    // at all.
    const struct
    {
        std::string name;
        std::string file;
    } table[] = {
            {"Global\\raw3", "Global%5Craw3"},
            {"plain-name_1.x", "plain-name_1.x"},
            {"../../etc/passwd", "..%2F..%2Fetc%2Fpasswd"},
            {"..", "%.."},
            {"", "%"},
            {"sp ace\xc3\xa9", "sp%20ace%C3%A9"},
    };
    for (const auto &row : table)
        EXPECT_EQ(row.file, namedLockFileName(row.name)) << row.name;

    // Escaped in full, 300 slashes would take 900 characters, more than the 255 bytes that common
    // file systems allow for one name.
    const std::string longName(300, '/');
    const std::string file = namedLockFileName(longName);
    EXPECT_EQ(180u + 1 + 16, file.size());
    EXPECT_EQ(file, namedLockFileName(longName)) << "stable";
    // Differs from longName in the last character alone. Names that were merely cut short would
    // give both the same file, and two unrelated locks would block each other.
    EXPECT_NE(file, namedLockFileName(std::string(299, '/') + "x"));
}

TEST_F(NamedLockTest, HostileNameStaysInTheFolderWithPrivateMode)
{
    const std::string name = "../../escape/../x";
    auto lock = open(name);
    ASSERT_TRUE(lock);
    struct stat st;
    ASSERT_EQ(0, stat((m_folder + namedLockFileName(name)).c_str(), &st));
    EXPECT_EQ(0600u, st.st_mode & 0777);
    EXPECT_NE(0, access((m_folder + "../escape").c_str(), F_OK));
}

TEST_F(NamedLockTest, OpenExistingFailsUntilCreated)
{
    int error = 0;
    EXPECT_FALSE(openExistingNamedLock("later", error));
    EXPECT_EQ(ENOENT, error);
    auto created = open("later");
    // error still holds ENOENT from the failed call, so the 0 expected next shows that a
    // successful open writes it too.
    EXPECT_TRUE(openExistingNamedLock("later", error));
    EXPECT_EQ(0, error);
}

TEST_F(NamedLockTest, SymbolicLinkIsNotFollowed)
{
    const std::string target = m_folder + "target";
    // The target is never created, so the link dangles. An open that followed it while creating
    // would make the target file, which the last check rules out.
    ASSERT_EQ(0, symlink(target.c_str(), (m_folder + "linked").c_str()));
    int error = 0;
    EXPECT_FALSE(openOrCreateNamedLock("linked", error));
    EXPECT_EQ(ELOOP, error);
    EXPECT_NE(0, access(target.c_str(), F_OK));
}

TEST_F(NamedLockTest, OwnerRelocksAndOnlyTheOwnerUnlocks)
{
    auto lock = open("owner");
    auto second = open("owner");
    EXPECT_EQ(LockResult::Acquired, lock->lock(milliseconds(0)));
    EXPECT_EQ(LockResult::Acquired, second->lock(milliseconds(0))) << "same thread re-locks";

    // Ownership goes by thread and not by handle: these are the same two objects, yet this thread
    // can neither unlock nor re-lock.
    std::thread other([&] {
        EXPECT_EQ(EPERM, lock->unlock());
        EXPECT_EQ(LockResult::TimedOut, second->lock(milliseconds(0)));
    });
    // Joined before the unlocks below, or the other thread might find the lock free and acquire
    // it.
    other.join();

    // Two locks through two handles make one count of two for the thread. These unlocks bring it
    // to one and then zero, so a third has nothing to undo.
    EXPECT_EQ(0, lock->unlock());
    EXPECT_EQ(0, second->unlock());
    EXPECT_EQ(EPERM, lock->unlock()) << "one unlock per lock";
}

TEST_F(NamedLockTest, AnotherThreadWaitsThenAcquires)
{
    auto lock = open("shared");
    ASSERT_EQ(LockResult::Acquired, lock->lock(milliseconds(0)));
    std::atomic<bool> released{false};
    std::thread waiter([&] {
        auto mine = open("shared");
        EXPECT_EQ(LockResult::Acquired, mine->lock(milliseconds(5000)));
        EXPECT_TRUE(released);
        EXPECT_EQ(0, mine->unlock());
    });
    // Gives the waiter time to start waiting. If it is slower than this, the test still passes but
    // the waiter finds the lock already free.
    std::this_thread::sleep_for(milliseconds(20));
    // Set before the unlock: the other way round, the waiter could acquire the lock and still read
    // false.
    released = true;
    EXPECT_EQ(0, lock->unlock());
    waiter.join();
}

TEST_F(NamedLockTest, TimeoutRunsOnTheInjectedClock)
{
    auto lock = open("clocked");
    ASSERT_EQ(LockResult::Acquired, lock->lock(milliseconds(0)));
    // A thread of its own is needed, since the owning thread would re-lock at once and never reach
    // the clock.
    std::thread other([&] {
        FakeSteadyClock clock;
        EXPECT_EQ(LockResult::TimedOut, open("clocked")->lock(milliseconds(50), clock));
        EXPECT_EQ(50, clock.sleeps()) << "one try per millisecond";
    });
    other.join();
    lock->unlock();
}

TEST_F(NamedLockTest, ForkedHolderPastTheTimeoutTimesOut)
{
    // The child sleeps for 2000 ms and the attempt below gives up after 50, so the lock is still
    // taken when the time is up.
    const pid_t child = holdInChild("forked", 2000, true);
    auto lock = open("forked");
    EXPECT_EQ(LockResult::TimedOut, lock->lock(milliseconds(50)));
    EXPECT_EQ(EPERM, lock->unlock()) << "nothing held";
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

TEST_F(NamedLockTest, KilledHolderLeavesAnAbandonedLock)
{
    const pid_t child = holdInChild("killed", 10000, true);
    // The kill lands in the child's 10 second sleep, so its unlock is never reached although
    // unlockAtEnd is true.
    kill(child, SIGKILL);
    // Returns once the child has ended, so the attempt below cannot meet a holder that is still
    // dying.
    waitpid(child, nullptr, 0);
    auto lock = open("killed");
    EXPECT_EQ(LockResult::Abandoned, lock->lock(milliseconds(1000)));
    EXPECT_EQ(0, lock->unlock());
    EXPECT_EQ(LockResult::Acquired, lock->lock(milliseconds(0))) << "a clean unlock is no abandon";
    lock->unlock();
}

TEST_F(NamedLockTest, HolderThatUnlocksLeavesAPlainLock)
{
    const pid_t child = holdInChild("clean", 0, true);
    waitpid(child, nullptr, 0);
    EXPECT_EQ(LockResult::Acquired, open("clean")->lock(milliseconds(1000)));
}

TEST_F(NamedLockTest, DeadlinesSaturateAtTheClocksRange)
{
    using TimePoint = SteadyClock::time_point;
    using std::chrono::seconds;
    const TimePoint max = TimePoint::max();
    const TimePoint nearMax = max - milliseconds(2);
    // With nanoseconds in 64 bits the clock ends at 9223372036854775807. One second plus
    // 9223372034854 ms is 9223372035854000000 and still fits, while INT64_MAX / 1000000 ms fits
    // alone but not with the second added, so it gives max. From nearMax, 2 ms before the end, 1
    // ms fits and 3 ms does not. Negative timeouts give now itself.
    const struct
    {
        TimePoint now;
        milliseconds timeout;
        TimePoint deadline;
    } table[] = {
            {TimePoint(seconds(1)), milliseconds(1000), TimePoint(seconds(2))},
            {TimePoint(seconds(1)), milliseconds(0), TimePoint(seconds(1))},
            {TimePoint(seconds(1)), milliseconds(-5), TimePoint(seconds(1))},
            {TimePoint(seconds(1)), milliseconds::min(), TimePoint(seconds(1))},
            {TimePoint(seconds(1)), milliseconds::max(), max},
            {TimePoint(seconds(1)), milliseconds(INT64_MAX / 1000000), max},
            {TimePoint(seconds(1)), milliseconds(9223372034854),
             TimePoint(std::chrono::nanoseconds(9223372035854000000))},
            {nearMax, milliseconds(1), nearMax + milliseconds(1)},
            {nearMax, milliseconds(3), max},
            {TimePoint(seconds(-5)), milliseconds::max(), max},
            {TimePoint(seconds(-5)), milliseconds(2000), TimePoint(seconds(-3))},
    };
    for (const auto &row : table)
        EXPECT_EQ(row.deadline, lockDeadline(row.now, row.timeout))
                << row.now.time_since_epoch().count() << " + " << row.timeout.count() << " ms";
}

TEST_F(NamedLockTest, TimeoutsPastTheClocksRangeNeverRunOut)
{
    auto lock = open("endless");
    std::atomic<bool> held{false}, release{false};
    std::thread holder([&] {
        auto mine = open("endless");
        EXPECT_EQ(LockResult::Acquired, mine->lock(milliseconds(5000)));
        held = true;
        while (!release)
            std::this_thread::yield();
        EXPECT_EQ(0, mine->unlock());
    });
    // Without this wait the single try below could come before the holder has the lock and
    // succeed.
    while (!held)
        std::this_thread::yield();

    FakeSteadyClock clock;
    EXPECT_EQ(LockResult::TimedOut, lock->lock(milliseconds::min(), clock));
    EXPECT_EQ(0, clock.sleeps()) << "a negative timeout tries once";

    // Runs on the waiting thread from within the clock's sleep. Joining the holder at the 20th
    // sleep makes sure the lock is free before the next try, so the count ends at exactly 20.
    clock.onSleep = [&](int count) {
        if (count == 20) {
            release = true;
            holder.join();
        }
    };
    // Added to the current time without a limit, this timeout would overflow, and a deadline
    // wrapped into the past would end the wait at once.
    EXPECT_EQ(LockResult::Acquired, lock->lock(milliseconds::max(), clock));
    EXPECT_EQ(20, clock.sleeps()) << "waits until the holder lets go";
    EXPECT_EQ(0, lock->unlock());
    // Reached with a running holder if the lock call returned before the 20th sleep. Destroying a
    // joinable std::thread would terminate the whole test program.
    if (holder.joinable()) {
        release = true;
        holder.join();
    }
}

TEST_F(NamedLockTest, ThreadThatEndsHoldingLeavesAnAbandonedLock)
{
    auto lock = open("thread-ended");
    std::thread([&] { EXPECT_EQ(LockResult::Acquired, lock->lock(milliseconds(0))); }).join();
    // A thread started now may be given the ended thread's id; it is still not the owner.
    std::thread([&] {
        EXPECT_EQ(LockResult::Abandoned, lock->lock(milliseconds(0)));
        EXPECT_EQ(0, lock->unlock());
        EXPECT_EQ(EPERM, lock->unlock()) << "one lock, one unlock";
    }).join();
    std::thread([&] {
        EXPECT_EQ(LockResult::Acquired, lock->lock(milliseconds(0))) << "released for good";
        EXPECT_EQ(0, lock->unlock());
    }).join();
}

namespace {

// Exit status of a forked child that tries the lock once: 0 acquired, 1 timed out, 2 other.
int lockInChild(const std::string &name)
{
    const pid_t child = fork();
    if (child == 0) {
        int error = 0;
        auto lock = openOrCreateNamedLock(name, error);
        // An open that failed counts as Failed and ends up as exit status 2, apart from a lock
        // that is merely taken.
        const LockResult result = lock ? lock->lock(milliseconds(0)) : LockResult::Failed;
        // Ending the process with the lock held would make the next taker see Abandoned, and
        // callers expect a plain Acquired after this probe.
        if (result == LockResult::Acquired)
            lock->unlock();
        _exit(result == LockResult::Acquired ? 0 : result == LockResult::TimedOut ? 1 : 2);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal has no exit status; -1 matches none of the three results.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST_F(NamedLockTest, HoldKeepsEveryTakerWaitingUntilReleasedOnAnotherThread)
{
    auto lock = open("held");
    NamedLockHold hold = lock->hold(milliseconds(0));
    ASSERT_TRUE(hold.isHeld());
    EXPECT_EQ(LockResult::Acquired, hold.result());

    // A plain lock would let its own thread in again, but a hold has no owning thread, so the
    // caller is refused like others.
    EXPECT_EQ(LockResult::TimedOut, lock->lock(milliseconds(0))) << "the taker's thread waits too";
    EXPECT_EQ(EPERM, lock->unlock()) << "unlock never ends a hold";
    EXPECT_FALSE(lock->hold(milliseconds(0)).isHeld());
    EXPECT_EQ(1, lockInChild("held")) << "another process waits";

    std::atomic<bool> released{false};
    std::thread waiter([&] {
        auto mine = open("held");
        EXPECT_EQ(LockResult::Acquired, mine->lock(milliseconds(5000)));
        EXPECT_TRUE(released) << "acquired only after the release";
        EXPECT_EQ(0, mine->unlock());
    });
    std::this_thread::sleep_for(milliseconds(20));
    // Releases on a thread that did not take the hold, which a plain lock answers with EPERM.
    std::thread releaser([&] {
        released = true;
        EXPECT_TRUE(hold.release());
    });
    releaser.join();
    waiter.join();
    EXPECT_FALSE(hold.release()) << "ends once";
    EXPECT_FALSE(hold.isHeld());
    EXPECT_EQ(0, lockInChild("held"));
    EXPECT_EQ(LockResult::Acquired, lock->lock(milliseconds(0)));
    EXPECT_EQ(0, lock->unlock());
}

TEST_F(NamedLockTest, HoldWaitsForAnOwningThreadAndEndsWithItsLastOwner)
{
    auto lock = open("hold-after-lock");
    ASSERT_EQ(LockResult::Acquired, lock->lock(milliseconds(0)));
    EXPECT_FALSE(lock->hold(milliseconds(0)).isHeld()) << "not even on the owning thread";
    EXPECT_EQ(0, lock->unlock());

    // Declared outside the block so that it outlives first, whose destructor must not end a hold
    // it has passed on.
    NamedLockHold moved;
    {
        NamedLockHold first = lock->hold(milliseconds(0));
        ASSERT_TRUE(first.isHeld());
        moved = std::move(first);
        EXPECT_FALSE(first.isHeld());
    }
    EXPECT_TRUE(moved.isHeld()) << "the moved-from hold's end left it held";
    EXPECT_EQ(LockResult::TimedOut, lock->lock(milliseconds(0)));
    // Assigning an empty hold ends the one held until now, as the lock taken next shows.
    moved = NamedLockHold();
    EXPECT_EQ(LockResult::Acquired, lock->lock(milliseconds(0))) << "assignment ended it";
    EXPECT_EQ(0, lock->unlock());

    std::thread([&] { EXPECT_EQ(LockResult::Acquired, lock->lock(milliseconds(0))); }).join();
    NamedLockHold taken = lock->hold(milliseconds(0));
    EXPECT_EQ(LockResult::Abandoned, taken.result()) << "its owner thread ended holding";
    EXPECT_TRUE(taken.isHeld());
}

TEST_F(NamedLockTest, HoldTimeoutRunsOnTheInjectedClock)
{
    auto lock = open("hold-clocked");
    NamedLockHold hold = lock->hold(milliseconds(0));
    FakeSteadyClock clock;
    // The main thread can wait against its own hold, so no second thread is needed here.
    const NamedLockHold late = lock->hold(milliseconds(30), clock);
    EXPECT_EQ(LockResult::TimedOut, late.result());
    EXPECT_EQ(30, clock.sleeps());
}

TEST_F(NamedLockTest, KilledHoldingProcessLeavesItAbandoned)
{
    const pid_t child = holdInChild("hold-killed", 10000, false, true);
    auto lock = open("hold-killed");
    // Shows that the child's hold reaches across processes before the kill is tested.
    EXPECT_EQ(LockResult::TimedOut, lock->lock(milliseconds(0)));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    NamedLockHold hold = lock->hold(milliseconds(1000));
    EXPECT_EQ(LockResult::Abandoned, hold.result());
    hold.release();
    EXPECT_EQ(LockResult::Acquired, lock->lock(milliseconds(0))) << "a released hold is clean";
    EXPECT_EQ(0, lock->unlock());
}
