#include "SteadyClock.h"

#include <thread>

namespace Nolva::Platform {

namespace {

class SystemSteadyClock : public SteadyClock
{
public:
    time_point now() const override { return std::chrono::steady_clock::now(); }
    void sleepFor(std::chrono::nanoseconds duration) const override
    {
        std::this_thread::sleep_for(duration);
    }
};

} // namespace

const SteadyClock &SteadyClock::system()
{
    static const SystemSteadyClock clock;
    return clock;
}

} // namespace Nolva::Platform
