#pragma once

#include "SteadyClock.h"

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>

namespace Nolva {

// Timed waits measured on an injectable steady clock. With the system clock they wait exactly;
// with any other clock (a test's, which moves only when someone sleeps on it) they wait in
// short real slices and re-read the clock, so a test's clock advance is seen at once and a
// time-out passes without real waiting.
namespace ClockWait {

inline constexpr std::chrono::microseconds kSlice{200};

// Waits on condition (lock held) until it is notified or clock reaches deadline. Spurious
// wake-ups return early like notifications: callers re-check their state.
inline void waitUntil(std::condition_variable &condition, std::unique_lock<std::mutex> &lock,
                      const Platform::SteadyClock &clock,
                      Platform::SteadyClock::time_point deadline)
{
    const auto left = deadline - clock.now();
    if (left <= left.zero())
        return;
    if (&clock == &Platform::SteadyClock::system()) {
        condition.wait_until(lock, deadline);
        return;
    }
    condition.wait_for(lock, kSlice);
}

// Waits until future is ready or timeout has passed on clock; true when ready. Another clock
// is advanced by one millisecond per slice in which the result did not arrive.
template <typename T>
bool waitReady(const std::future<T> &future, std::chrono::milliseconds timeout,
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

} // namespace ClockWait

} // namespace Nolva
