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
    void waitUntil(std::condition_variable &condition, std::unique_lock<std::mutex> &lock,
                   time_point deadline) const override
    {
        condition.wait_until(lock, deadline);
    }
};

} // namespace

void SteadyClock::waitUntil(std::condition_variable &condition, std::unique_lock<std::mutex> &lock,
                            time_point deadline) const
{
    if (now() >= deadline)
        return;
    condition.wait_for(lock, kWaitSlice);
}

const SteadyClock &SteadyClock::system()
{
    // Never destroyed: workers of objects that static destruction ends (a hub still alive at
    // exit) may read it until they are joined.
    static const SystemSteadyClock *const clock = new SystemSteadyClock;
    return *clock;
}

} // namespace Nolva::Platform
