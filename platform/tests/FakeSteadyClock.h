#pragma once

#include "SteadyClock.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>

namespace Nolva::Platform {

// A steady clock that moves only when slept on: timeouts pass without real waiting. A sleep
// yields the thread, so threads that the code under test waits for still make progress.
// onSleep, when set before use, runs after each sleep with the number of sleeps so far.
class FakeSteadyClock : public SteadyClock
{
public:
    explicit FakeSteadyClock(time_point start = time_point(std::chrono::seconds(1)))
        : m_now(start.time_since_epoch().count())
    {}

    time_point now() const override { return time_point(time_point::duration(m_now.load())); }
    void sleepFor(std::chrono::nanoseconds duration) const override
    {
        m_now += duration.count();
        const int count = ++m_sleeps;
        std::this_thread::yield();
        if (onSleep)
            onSleep(count);
    }
    int sleeps() const { return m_sleeps; }

    std::function<void(int)> onSleep;

private:
    mutable std::atomic<int64_t> m_now;
    mutable std::atomic<int> m_sleeps{0};
};

} // namespace Nolva::Platform
