#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>

struct pollfd;

namespace Nolva::Platform {

// The steady clock behind timed waits, replaceable by tests.
class SteadyClock
{
public:
    using time_point = std::chrono::steady_clock::time_point;

    virtual ~SteadyClock() = default;
    virtual time_point now() const = 0;
    virtual void sleepFor(std::chrono::nanoseconds duration) const = 0;

    // Waits on condition (lock held, as std::condition_variable::wait_until) until it is
    // notified or this clock reaches deadline. It may also return early (a spurious wake-up,
    // a test clock moving): callers re-check their state and wait again. The base form waits
    // one real slice of kWaitSlice and returns, for clocks that cannot wake waiters.
    virtual void waitUntil(std::condition_variable &condition, std::unique_lock<std::mutex> &lock,
                           time_point deadline) const;

    // Waits until one of the count descriptors is ready as poll() sees it (their revents tell
    // which) or this clock reaches deadline; time_point::max() waits without an end. It may
    // also return early, as waitUntil may. The base form waits one real slice of kWaitSlice.
    virtual void waitReady(pollfd *fds, std::size_t count, time_point deadline) const;

    static constexpr std::chrono::microseconds kWaitSlice{200};

    // std::chrono::steady_clock, std::this_thread::sleep_for and
    // std::condition_variable::wait_until.
    static const SteadyClock &system();
};

} // namespace Nolva::Platform
