#pragma once

#include "NamedLock.h"
#include "SteadyClock.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Nolva::IPC {

// A mutex shared with other processes under one name, held for the object's life.
//
// Mode 2 creates the mutex (or opens it when it exists) on the constructing thread, trying
// until the time-out has passed. Any other mode opens an existing mutex on a watcher thread,
// one time-out period after another, until some process has created it or the object is
// destroyed; between tries it sleeps until a lock may have been created (a change in the lock
// folder) or the period ends on the clock. Each failed period logs one error line and reports
// false.
// The status callback gets true once the mutex is available and false for each failed period
// (creation: once); it runs on the watcher thread in open mode, on the constructing thread in
// create mode.
//
// lock, unlock, hold and release may be called from any thread; ownership belongs to the
// thread that locked, and only that thread can unlock; a hold belongs to its object and
// outlives release. The clock must outlive the object.
class NamedMutex
{
public:
    using StatusCallback = std::function<void(bool available)>;

    NamedMutex(const std::wstring &name, int64_t timeoutMs, StatusCallback statusCallback,
               uint8_t mode, const Platform::SteadyClock &clock = Platform::SteadyClock::system());
    // Stops and joins the watcher (its waits end at once), then closes the mutex.
    ~NamedMutex();
    NamedMutex(const NamedMutex &) = delete;
    NamedMutex &operator=(const NamedMutex &) = delete;

    bool isValid() const;
    // Waits at most the time-out for ownership; an abandoned mutex counts as locked.
    bool lock();
    bool unlock();
    // Like lock, but the ownership belongs to the returned hold, not to the calling thread:
    // any thread ends it (NamedLockHold::release or its destructor), unlock never does, and
    // while it lives lock and hold wait on every thread. Logs as lock does. Empty without a
    // mutex or when the time-out passed.
    Platform::NamedLockHold hold();
    // Closes the mutex; false when there was none to close.
    bool release();

    struct Data;

private:
    void openProcedure();
    void createProcedure();

    std::unique_ptr<Data> d;
};

} // namespace Nolva::IPC
