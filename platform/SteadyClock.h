#pragma once

#include <chrono>

namespace Nolva::Platform {

// The steady clock behind timed waits, replaceable by tests.
class SteadyClock
{
public:
    using time_point = std::chrono::steady_clock::time_point;

    virtual ~SteadyClock() = default;
    virtual time_point now() const = 0;
    virtual void sleepFor(std::chrono::nanoseconds duration) const = 0;

    // std::chrono::steady_clock and std::this_thread::sleep_for.
    static const SteadyClock &system();
};

} // namespace Nolva::Platform
