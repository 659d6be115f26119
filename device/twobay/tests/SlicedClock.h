#pragma once

#include "FakeSteadyClock.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// A fake clock on which the short polls of transfers and identity reads and the waits for a
// device's lane take real time, as on the system clock, while settle pauses and preparation waits
// pass at once. A transfer's time-out therefore never passes faster than real time, however loaded
// the machine.
class SlicedClock : public Nolva::Platform::FakeSteadyClock
{
public:
    void sleepFor(std::chrono::nanoseconds duration) const override
    {
        if (duration <= std::chrono::milliseconds(1))
            std::this_thread::sleep_for(duration);
        FakeSteadyClock::sleepFor(duration);
    }
    // A timed wait (for a device's lane) takes real time too, at most a millisecond at a
    // time, and moves the clock by the time it took; a notification ends it early.
    void waitUntil(std::condition_variable &condition, std::unique_lock<std::mutex> &lock,
                   time_point deadline) const override
    {
        if (now() >= deadline)
            return;
        const auto start = std::chrono::steady_clock::now();
        condition.wait_for(lock, std::min<std::chrono::nanoseconds>(deadline - now(),
                                                                    std::chrono::milliseconds(1)));
        advance(std::chrono::steady_clock::now() - start);
    }
};
