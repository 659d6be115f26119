/*
 * Takes the lock by repeated non-blocking attempts until a deadline, and releases it by closing
 * the descriptor. An empty path or a failed open leaves the object unlocked.
 */
#include "FileLock.h"

#include <algorithm>
#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

FileLock::FileLock(const std::string &path, std::chrono::milliseconds timeout)
{
    if (path.empty())
        return;
    m_fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (m_fd < 0)
        return;

    constexpr std::chrono::milliseconds PollInterval{2};
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // Tried before the clock is checked, so a timeout of 0 still makes one attempt.
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
            m_locked = true;
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR)
            return;
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline)
            return;
        // The last sleep is shortened to end at the deadline.
        std::this_thread::sleep_for(
                std::min<std::chrono::steady_clock::duration>(PollInterval, deadline - now));
    }
}

FileLock::~FileLock()
{
    // Closing the descriptor releases the lock.
    if (m_fd >= 0)
        ::close(m_fd);
}
