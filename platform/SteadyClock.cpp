#include "SteadyClock.h"

#include <cerrno>
#include <climits>
#include <poll.h>
#include <thread>

namespace Nolva::Platform {

namespace {

// Rounded up: a part of a millisecond left is a wait of one, never a poll that returns at once.
int pollTimeoutMs(std::chrono::nanoseconds left)
{
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left);
    return ms.count() <= 0 ? 0 : ms.count() > INT_MAX ? INT_MAX : int(ms.count());
}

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
    void waitReady(pollfd *fds, std::size_t count, time_point deadline) const override
    {
        const int timeout = deadline == time_point::max() ? -1 : pollTimeoutMs(deadline - now());
        for (std::size_t i = 0; i < count; ++i)
            fds[i].revents = 0;
        while (::poll(fds, nfds_t(count), timeout) < 0 && errno == EINTR) {
        }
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

void SteadyClock::waitReady(pollfd *fds, std::size_t count, time_point deadline) const
{
    for (std::size_t i = 0; i < count; ++i)
        fds[i].revents = 0;
    if (now() >= deadline)
        return;
    (void)::poll(fds, nfds_t(count), pollTimeoutMs(kWaitSlice));
}

const SteadyClock &SteadyClock::system()
{
    // Never destroyed: workers of objects that static destruction ends (a hub still alive at
    // exit) may read it until they are joined.
    static const SystemSteadyClock *const clock = new SystemSteadyClock;
    return *clock;
}

} // namespace Nolva::Platform
