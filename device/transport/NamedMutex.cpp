#include "NamedMutex.h"

#include "LocalStopEvent.h"
#include "Log.h"
#include "NamedLock.h"
#include "ThreadName.h"
#include "WideText.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <poll.h>
#include <thread>

namespace Nolva::IPC {

namespace {

constexpr uint8_t CreateMode = 2;
// Pause between a failed period and the next.
constexpr std::chrono::milliseconds PeriodGap{10};

std::string errorText(int error)
{
    return error == 0 ? std::string() : std::string(std::strerror(error));
}

} // namespace

struct NamedMutex::Data
{
    std::wstring wideName;
    // The name of the lock: the UTF-8 form of the wide name, so that the creating and the
    // opening side meet under the same name whatever characters it holds.
    std::string narrowName;
    int64_t timeout = 0;
    StatusCallback statusCallback;
    uint8_t mode = 0;
    std::thread watcher;
    mutable std::mutex handleMutex; // guards handle
    std::shared_ptr<Platform::NamedLock> handle;
    std::atomic<bool> stopFlag{false};
    Platform::LocalStopEvent stopEvent; // wakes the watcher's waits on stop
    const Platform::SteadyClock *clock = nullptr;

    enum class Wake { Stop, Created, Other };
    // Waits until the clock reaches deadline, a lock may have been created (when a watch is
    // given) or stop is asked. Created when the watch saw a change, which it then forgets;
    // Other for the deadline and for an early return of the clock's wait, which the caller
    // tells apart by the time.
    Wake waitUntil(Platform::SteadyClock::time_point deadline,
                   Platform::NamedLockCreationWatch *watch)
    {
        pollfd fds[2] = {{stopEvent.fd(), POLLIN, 0}, {watch ? watch->fd() : -1, POLLIN, 0}};
        clock->waitReady(fds, 2, deadline);
        if (stopFlag)
            return Wake::Stop;
        if (!watch || fds[1].revents == 0)
            return Wake::Other;
        watch->clear();
        return Wake::Created;
    }
    void stop()
    {
        stopFlag = true;
        stopEvent.raise();
    }

    std::shared_ptr<Platform::NamedLock> currentHandle() const
    {
        std::lock_guard<std::mutex> guard(handleMutex);
        return handle;
    }
    void setHandle(std::shared_ptr<Platform::NamedLock> lock)
    {
        std::lock_guard<std::mutex> guard(handleMutex);
        handle = std::move(lock);
    }
    bool periodOver(Platform::SteadyClock::time_point start) const
    {
        return clock->now() - start >= std::chrono::milliseconds(timeout);
    }
};

NamedMutex::NamedMutex(const std::wstring &name, int64_t timeoutMs, StatusCallback statusCallback,
                       uint8_t mode, const Platform::SteadyClock &clock)
    : d(std::make_unique<Data>())
{
    d->wideName = name;
    d->narrowName = wideToUtf8(name);
    d->timeout = timeoutMs;
    d->statusCallback = std::move(statusCallback);
    d->mode = mode;
    d->clock = &clock;
    if (mode == CreateMode) {
        createProcedure();
    } else {
        d->watcher = std::thread([this] { openProcedure(); });
        Platform::setThreadName(d->watcher, "ipc-mutex");
    }
}

NamedMutex::~NamedMutex()
{
    d->stop();
    if (d->watcher.joinable())
        d->watcher.join();
    d->setHandle(nullptr);
}

void NamedMutex::openProcedure()
{
    // Watching starts before the first try, so a lock created after it is never missed.
    Platform::NamedLockCreationWatch watch;
    const bool watched = watch.fd() >= 0;
    auto periodStart = d->clock->now();
    // After a period that failed because no process had created the lock, the try at the start
    // of the next one is left out while the watch has seen nothing created: it would fail as
    // the last one did. An absent creator then costs one wake-up per period, the one that
    // reports it.
    bool skipFirstTry = false;
    while (!d->stopFlag) {
        const auto periodEnd = periodStart + std::chrono::milliseconds(d->timeout);
        int error = 0;
        bool valid = false;
        bool tryNow = !skipFirstTry;
        while (!d->stopFlag) {
            // The end of the period is reported after one last try, as of the same reading.
            const bool periodOver = d->clock->now() >= periodEnd;
            if (tryNow || periodOver) {
                // A lock seen during the pause between periods is tried once the pause is over.
                if (d->clock->now() < periodStart) {
                    if (d->waitUntil(periodStart, nullptr) == Data::Wake::Stop)
                        return;
                    continue;
                }
                if (auto lock = Platform::openExistingNamedLock(d->narrowName, error)) {
                    d->setHandle(std::move(lock));
                    valid = true;
                    break;
                }
            }
            if (periodOver) {
                logError() << "Failed to open IPC mutex within timeout period: " << d->timeout
                           << ", error: " << errorText(error);
                if (d->statusCallback)
                    d->statusCallback(false);
                break;
            }
            const Data::Wake wake = d->waitUntil(periodEnd, &watch);
            if (wake == Data::Wake::Stop)
                return;
            // Only a change in the lock folder calls for a try before the period ends: a wait
            // that returned early with nothing seen is taken up again.
            tryNow = wake == Data::Wake::Created;
        }
        if (valid) {
            d->stopFlag = true;
            if (d->statusCallback)
                d->statusCallback(true);
            return;
        }
        periodStart = d->clock->now() + PeriodGap;
        skipFirstTry = watched && error == ENOENT;
        if (!skipFirstTry && d->waitUntil(periodStart, nullptr) == Data::Wake::Stop)
            return;
    }
}

void NamedMutex::createProcedure()
{
    using namespace std::chrono_literals;
    const auto start = d->clock->now();
    for (;;) {
        int error = 0;
        if (!d->currentHandle()) {
            if (auto lock = Platform::openOrCreateNamedLock(d->narrowName, error))
                d->setHandle(std::move(lock));
        }
        if (d->currentHandle()) {
            if (d->statusCallback)
                d->statusCallback(true);
            return;
        }
        if (d->periodOver(start)) {
            logError() << "Failed to create IPC mutex within timeout period: " << d->timeout
                       << ", error: " << errorText(error);
            if (d->statusCallback)
                d->statusCallback(false);
            return;
        }
        d->clock->sleepFor(1ms);
    }
}

bool NamedMutex::isValid() const
{
    return d->currentHandle() != nullptr;
}

bool NamedMutex::lock()
{
    using LockResult = Platform::NamedLock::LockResult;
    const auto handle = d->currentHandle();
    int error = EBADF;
    if (handle) {
        errno = 0;
        const LockResult result = handle->lock(std::chrono::milliseconds(d->timeout), *d->clock);
        if (result == LockResult::Acquired || result == LockResult::Abandoned) {
            logInfo() << "Locked IPC mutex";
            return true;
        }
        error = result == LockResult::TimedOut ? ETIMEDOUT : errno ? errno : EIO;
    }
    logWarning() << "Failed to lock IPC mutex. Error message: " << errorText(error);
    return false;
}

Platform::NamedLockHold NamedMutex::hold()
{
    using LockResult = Platform::NamedLock::LockResult;
    const auto handle = d->currentHandle();
    int error = EBADF;
    if (handle) {
        errno = 0;
        Platform::NamedLockHold held =
                handle->hold(std::chrono::milliseconds(d->timeout), *d->clock);
        if (held.isHeld()) {
            logInfo() << "Locked IPC mutex";
            return held;
        }
        error = held.result() == LockResult::TimedOut ? ETIMEDOUT : errno ? errno : EIO;
        logWarning() << "Failed to lock IPC mutex. Error message: " << errorText(error);
        return held;
    }
    logWarning() << "Failed to lock IPC mutex. Error message: " << errorText(error);
    return Platform::NamedLockHold(LockResult::Failed);
}

bool NamedMutex::unlock()
{
    const auto handle = d->currentHandle();
    const int error = handle ? handle->unlock() : EBADF;
    if (error == 0) {
        logInfo() << "Unlocked IPC mutex";
        return true;
    }
    logWarning() << "Failed to unlock IPC mutex. Error message: " << errorText(error);
    return false;
}

bool NamedMutex::release()
{
    std::shared_ptr<Platform::NamedLock> handle;
    {
        std::lock_guard<std::mutex> guard(d->handleMutex);
        handle.swap(d->handle);
    }
    if (!handle)
        return false;
    handle.reset();
    logInfo() << "IPC Mutex successfully released";
    return true;
}

} // namespace Nolva::IPC
