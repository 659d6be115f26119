#include "LocalStopEvent.h"

#include <cerrno>
#include <climits>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace Nolva::Platform {

LocalStopEvent::LocalStopEvent()
{
    m_fd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_fd < 0)
        m_error = errno;
}

LocalStopEvent::~LocalStopEvent()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void LocalStopEvent::raise()
{
    if (m_fd < 0)
        return;
    const uint64_t one = 1;
    // The counter is never read, so it stays readable; a full counter is raised already.
    (void)!::write(m_fd, &one, sizeof one);
}

bool LocalStopEvent::raised() const
{
    return waitFor(std::chrono::milliseconds::zero());
}

bool LocalStopEvent::waitFor(std::chrono::milliseconds time) const
{
    const auto end = std::chrono::steady_clock::now() + time;
    for (;;) {
        // Rounded up: a part of a millisecond left is a wait of one, never a poll that returns
        // at once (which would turn every short pause of a retry loop into a busy loop).
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
                end - std::chrono::steady_clock::now());
        const int timeout = left.count() <= 0        ? 0
                            : left.count() > INT_MAX ? INT_MAX
                                                     : int(left.count());
        pollfd entry{m_fd, POLLIN, 0};
        const int ready = ::poll(&entry, m_fd >= 0 ? 1 : 0, timeout);
        if (ready > 0)
            return true;
        if (ready == 0 && timeout == 0)
            return false;
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

} // namespace Nolva::Platform
