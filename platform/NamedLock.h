#pragma once

#include "Handle.h"
#include "SteadyClock.h"

#include <chrono>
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
    // 0, or EPERM when the calling thread does not own the lock.
    virtual int unlock() = 0;
};

// Opens the lock of that name, creating it when missing; empty with error set on failure.
std::shared_ptr<NamedLock> openOrCreateNamedLock(const std::string &name, int &error);
// Opens the lock only when some process created it before (error ENOENT otherwise).
std::shared_ptr<NamedLock> openExistingNamedLock(const std::string &name, int &error);

// The file name of a lock inside the lock folder: every byte outside [A-Za-z0-9._-] becomes
// "%XX" (upper-case hex); an escaped name longer than 200 characters keeps its first 180
// characters, then "~" and the 16 hex digits of the 64-bit FNV-1a hash of the whole name.
std::string namedLockFileName(const std::string &name);

} // namespace Nolva::Platform
