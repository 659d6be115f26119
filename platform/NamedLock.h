#pragma once

#include "Handle.h"
#include "SteadyClock.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace Nolva::Platform {

// now + timeout on the steady clock's scale, saturated: a timeout past the clock's range
// gives the latest time point (a deadline that never passes), a negative one gives now.
inline SteadyClock::time_point lockDeadline(SteadyClock::time_point now,
                                            std::chrono::milliseconds timeout)
{
    using Ticks = SteadyClock::time_point::duration;
    if (timeout <= std::chrono::milliseconds::zero())
        return now;
    const Ticks left = now.time_since_epoch() >= Ticks::zero()
                               ? SteadyClock::time_point::max() - now
                               : Ticks::max();
    if (timeout >= std::chrono::duration_cast<std::chrono::milliseconds>(left))
        return SteadyClock::time_point::max();
    return now + std::chrono::duration_cast<Ticks>(timeout);
}

class NamedLockHold;

// A lock shared by every process of the user under one name, with the semantics of a
// Windows mutex: ownership belongs to a thread, the owning thread may lock again (each lock
// needs its unlock), another thread or process waits, an unlock by a non-owner fails, and a
// lock whose holder (process or thread) ended without unlocking is acquired as abandoned.
// A thread is known by a token of its own that no later thread is given again.
class NamedLock : public Handle
{
public:
    enum class LockResult { Acquired, Abandoned, TimedOut, Failed };

    // Tries at once, then every 1 ms on the clock until the timeout has passed (lockDeadline).
    virtual LockResult lock(std::chrono::milliseconds timeout,
                            const SteadyClock &clock = SteadyClock::system()) = 0;
    // 0, or EPERM when the calling thread does not own the lock. Never ends a hold.
    virtual int unlock() = 0;
    // Takes the lock for the returned object instead of the calling thread, with lock's
    // waiting and results (NamedLockHold). It waits while any thread, the calling one too,
    // owns the lock or another hold lives.
    virtual NamedLockHold hold(std::chrono::milliseconds timeout,
                               const SteadyClock &clock = SteadyClock::system()) = 0;
};

// A named lock taken by an object rather than a thread (NamedLock::hold). While it lives,
// every lock or hold of the name waits, in this process (any thread, the taker's too) as in
// other processes. release() or the destructor ends it exactly once, on any thread; moving it
// moves the hold. An empty hold (default, failed, moved from, released) holds nothing.
class NamedLockHold
{
public:
    using Result = NamedLock::LockResult;

    NamedLockHold() = default;
    // A failed or timed-out take: holds nothing.
    explicit NamedLockHold(Result result);
    // A taken hold (Acquired or Abandoned); end runs once when it ends.
    NamedLockHold(Result result, std::function<void()> end);
    ~NamedLockHold();
    NamedLockHold(NamedLockHold &&other) noexcept;
    NamedLockHold &operator=(NamedLockHold &&other) noexcept;
    NamedLockHold(const NamedLockHold &) = delete;
    NamedLockHold &operator=(const NamedLockHold &) = delete;

    // The result of the take (Failed for a default hold); kept after release.
    Result result() const { return m_result; }
    // True from a successful take until the hold ended.
    bool isHeld() const;
    // Ends the hold; true when this call ended it, false when it held nothing. Safe to call
    // from several threads at once: one of them ends it.
    bool release();

private:
    struct State
    {
        std::atomic<bool> ended{false};
        std::function<void()> end;
    };

    Result m_result = Result::Failed;
    std::unique_ptr<State> m_state;
};

// Opens the lock of that name, creating it when missing; empty with error set on failure.
std::shared_ptr<NamedLock> openOrCreateNamedLock(const std::string &name, int &error);
// Opens the lock only when some process created it before (error ENOENT otherwise).
std::shared_ptr<NamedLock> openExistingNamedLock(const std::string &name, int &error);

// Watches the lock folder for locks being created, so that a waiter for a lock that no process
// has created yet sleeps until one may exist. fd() becomes readable once any entry appeared in
// the folder since the last clear(); it is -1 when the folder cannot be watched (then only
// time passing tells). One thread uses an object.
class NamedLockCreationWatch
{
public:
    NamedLockCreationWatch();
    ~NamedLockCreationWatch();
    NamedLockCreationWatch(const NamedLockCreationWatch &) = delete;
    NamedLockCreationWatch &operator=(const NamedLockCreationWatch &) = delete;

    int fd() const { return m_fd; }
    // Forgets the changes seen so far.
    void clear();

private:
    int m_fd = -1;
};

// The file name of a lock inside the lock folder: every byte outside [A-Za-z0-9._-] becomes
// "%XX" (upper-case hex); an escaped name longer than 200 characters keeps its first 180
// characters, then "~" and the 16 hex digits of the 64-bit FNV-1a hash of the whole name.
std::string namedLockFileName(const std::string &name);

} // namespace Nolva::Platform
