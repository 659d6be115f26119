#pragma once

#include "FakeSteadyClock.h"

#include <chrono>
#include <thread>

// A fake clock on which the short polls of transfers and identity reads take real time, as
// on the system clock, while settle pauses and preparation waits pass at once. A transfer's
// time-out therefore never passes faster than real time, however loaded the machine.
class SlicedClock : public Nolva::Platform::FakeSteadyClock
{
public:
    void sleepFor(std::chrono::nanoseconds duration) const override
    {
        if (duration <= std::chrono::milliseconds(1))
            std::this_thread::sleep_for(duration);
        FakeSteadyClock::sleepFor(duration);
    }
};
