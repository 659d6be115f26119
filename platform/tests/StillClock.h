#pragma once

#include "FakeSteadyClock.h"

#include <chrono>
#include <thread>

namespace Nolva::Platform {

// A test clock that never moves: sleeps only yield, so a wait with a deadline on it lasts until
// what it waits for comes (a transfer held at a gate is waited for until the gate opens).
class StillClock : public FakeSteadyClock
{
public:
    void sleepFor(std::chrono::nanoseconds) const override { std::this_thread::yield(); }
};

} // namespace Nolva::Platform
