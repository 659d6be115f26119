#pragma once

#include "Handle.h"
#include "SteadyClock.h"

#include <chrono>
#include <memory>
#include <string>

namespace Nolva::Platform {

// A lock shared by every process of the user under one name, with the semantics of a
// Windows mutex: ownership belongs to a thread, the owning thread may lock again (each lock
// needs its unlock), another thread or process waits, an unlock by a non-owner fails, and a
// lock whose holder died without unlocking is acquired as abandoned.
class NamedLock : public Handle
{
public:
    enum class LockResult { Acquired, Abandoned, TimedOut, Failed };

    // Tries at once, then every 1 ms on the clock until the timeout has passed.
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
