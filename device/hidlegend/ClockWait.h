#pragma once

#include "SteadyClock.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>

namespace Nolva {

// Timed waits measured on an injectable steady clock: the clock's own timed wait on a
// condition (exact on the system clock; a test's clock wakes its waiters when it moves), and
// a future polled in short real slices while a test's clock advances.
namespace ClockWait {

inline constexpr std::chrono::microseconds kSlice = Platform::SteadyClock::kWaitSlice;

// Waits on condition (lock held) until it is notified or clock reaches deadline. Spurious
// wake-ups and moves of a test's clock return early like notifications: callers re-check
// their state.
inline void waitUntil(std::condition_variable &condition, std::unique_lock<std::mutex> &lock,
                      const Platform::SteadyClock &clock,
                      Platform::SteadyClock::time_point deadline)
{
    if (clock.now() >= deadline)
        return;
    clock.waitUntil(condition, lock, deadline);
}

// Waits until future (a std::future or std::shared_future) is ready or timeout has passed on
// clock; true when ready. Another clock is advanced by one millisecond per slice in which the
// result did not arrive.
template <typename Future>
bool waitReady(const Future &future, std::chrono::milliseconds timeout,
               const Platform::SteadyClock &clock)
{
    if (!future.valid())
        return false;
    if (&clock == &Platform::SteadyClock::system())
        return future.wait_for(timeout) == std::future_status::ready;
    const auto deadline = clock.now() + timeout;
    while (future.wait_for(kSlice) != std::future_status::ready) {
        if (clock.now() >= deadline)
            return false;
        clock.sleepFor(std::chrono::milliseconds(1));
    }
    return true;
}

// waitReady with what is left of deadline on clock (nothing once it has passed).
template <typename Future>
bool waitReadyUntil(const Future &future, Platform::SteadyClock::time_point deadline,
                    const Platform::SteadyClock &clock)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - clock.now());
    return waitReady(future, std::max(left, std::chrono::milliseconds(0)), clock);
}

// Whether the future holds its result now, without waiting.
template <typename T>
bool isReady(const std::future<T> &future)
{
    return future.valid() && future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace ClockWait

} // namespace Nolva
