/*
 * Runs a small socket server on one thread and, independently, a second thread that takes and
 * holds a named lock. start opens the listener and a wake pipe before the serving thread exists;
 * serve then answers one client at a time until stop writes to the pipe, joins the thread and only
 * then closes the descriptors. The request log and the reply queue are shared under m_mutex. The
 * lock holder has its own mutex, flags and condition variable, so holding a lock does not stall
 * the serving.
 */
#include "SimCompanion.h"

#include "LocalSocket.h"
#include "ThreadName.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace Nolva::Sim {

SimCompanion::SimCompanion(std::string socketName)
    : m_name(std::move(socketName))
{}

SimCompanion::~SimCompanion()
{
    // Both threads must be joined before the members go: destroying a joinable std::thread ends
    // the process.
    stop();
    releaseLock();
}

int SimCompanion::start()
{
    // m_listener doubles as the running flag; -1 means stopped.
    if (m_listener >= 0)
        return EALREADY;
    int error = Platform::localSocketPath(m_name, m_path);
    if (error)
        return error;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, m_path.c_str(), sizeof address.sun_path - 1);
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return errno;
    ::unlink(m_path.c_str());
    // chmod comes before listen, so no client can connect under a wider mode; pipe2 comes last, so
    // a failure leaves no pipe ends to close.
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 ||
        ::chmod(m_path.c_str(), 0600) != 0 || ::listen(fd, 8) != 0 ||
        ::pipe2(m_wake, O_CLOEXEC) != 0) {
        // Saved first, since close and unlink may change errno.
        error = errno;
        ::close(fd);
        ::unlink(m_path.c_str());
        return error;
    }
    m_listener = fd;
    m_thread = std::thread([this] { serve(); });
    Platform::setThreadName(m_thread, "sim-companion");
    return 0;
}

void SimCompanion::stop()
{
    if (m_listener < 0)
        return;
    const char stopByte = 1;
    // The byte is never read, so the pipe stays readable and later waits in serve end as well.
    [[maybe_unused]] const ssize_t written = ::write(m_wake[1], &stopByte, 1);
    m_thread.join();
    ::close(m_listener);
    ::close(m_wake[0]);
    ::close(m_wake[1]);
    m_listener = m_wake[0] = m_wake[1] = -1;
    ::unlink(m_path.c_str());
}

void SimCompanion::serve()
{
    // Waits for the fd or the stop byte; false on stop.
    const auto waitFor = [this](int fd, short events) {
        pollfd fds[2] = {{fd, events, 0}, {m_wake[0], POLLIN, 0}};
        while (::poll(fds, 2, -1) < 0)
            if (errno != EINTR)
                return false;
        // Stop wins even when fd is ready too.
        return !(fds[1].revents & POLLIN);
    };
    while (waitFor(m_listener, POLLIN)) {
        const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        uint8_t buffer[64];
        if (waitFor(client, POLLIN)) {
            const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            if (got > 0) {
                Message request{0xFF, 0xFF, 0xFF};
                // A shorter request keeps FF in its missing bytes and a longer one is cut: 05
                // alone is recorded as 05 FF FF.
                std::memcpy(request.data(), buffer, std::min<size_t>(3, size_t(got)));
                Message reply{0xFF, 0xFF, 0xFF};
                {
                    // One lock for both steps: whoever sees the request in the log knows its reply
                    // is already chosen, so a message queued then goes to a later request.
                    std::lock_guard<std::mutex> lock(m_mutex);
                    m_requests.push_back(request);
                    if (!m_replies.empty()) {
                        reply = m_replies.front();
                        m_replies.pop_front();
                    }
                }
                [[maybe_unused]] const ssize_t sent =
                        ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            }
        }
        ::close(client);
    }
}

void SimCompanion::queueReply(const Message &message)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_replies.push_back(message);
}

std::vector<SimCompanion::Message> SimCompanion::requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

bool SimCompanion::holdLock(const std::string &name, std::chrono::milliseconds timeout)
{
    // An earlier holder must end first, as assigning to a joinable std::thread ends the process.
    releaseLock();
    std::unique_lock<std::mutex> lock(m_holdMutex);
    m_holdDone = m_releaseHold = m_held = false;
    m_holder = std::thread([this, name, timeout] {
        int error = 0;
        const std::shared_ptr<Platform::NamedLock> named =
                Platform::openOrCreateNamedLock(name, error);
        const auto result = named ? named->lock(timeout) : Platform::NamedLock::LockResult::Failed;
        const bool held = result == Platform::NamedLock::LockResult::Acquired ||
                          result == Platform::NamedLock::LockResult::Abandoned;
        std::unique_lock<std::mutex> holdLock(m_holdMutex);
        m_held = held;
        m_holdDone = true;
        m_holdWake.notify_all();
        // Waits here even when the lock was not acquired. The thread that locked is thus also the
        // one that unlocks.
        m_holdWake.wait(holdLock, [this] { return m_releaseHold; });
        if (held)
            named->unlock();
    });
    Platform::setThreadName(m_holder, "sim-lock-holder");
    // Waiting frees m_holdMutex, which the holder needs to report its result.
    m_holdWake.wait(lock, [this] { return m_holdDone; });
    return m_held;
}

void SimCompanion::releaseLock()
{
    {
        std::lock_guard<std::mutex> lock(m_holdMutex);
        m_releaseHold = true;
        m_holdWake.notify_all();
    }
    if (m_holder.joinable())
        m_holder.join();
}

} // namespace Nolva::Sim
