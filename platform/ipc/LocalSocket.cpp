/*
 * Turns a plain name into a socket path and carries whole messages between processes of one user.
 * Connecting and listening both start in newSocket, and connecting and accepting both end in
 * checkedPeer, which compares the peer's user before handing out a connected end. The sockets
 * never block: send, receive and accept try the call first and go to waitFor only when it cannot
 * proceed, so the time-out and the stop event work the same in all three. The replaceable user
 * check is shared by the process and guarded by a mutex.
 */
#include "LocalSocket.h"

#include "Backends.h"
#include "PrivateFolder.h"

#include <cerrno>
#include <cstring>
#include <mutex>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace Nolva::Platform {

namespace {

std::mutex &checksMutex()
{
    static std::mutex mutex;
    return mutex;
}

LocalSocketChecks &installedChecks()
{
    static LocalSocketChecks checks;
    return checks;
}

// The function is copied under the lock and called after its release, so it may itself call
// setLocalSocketChecks without a deadlock.
uid_t socketUser()
{
    std::function<uid_t()> user;
    {
        std::lock_guard<std::mutex> guard(checksMutex());
        user = installedChecks().user;
    }
    return user ? user() : ::geteuid();
}

// False when the path leaves no room for the closing zero: sun_path has 108 bytes on Linux, so 107
// fit. The zero itself comes from the memset.
bool socketAddress(const std::string &path, sockaddr_un &address)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.data(), path.size());
    return true;
}

// Waits for the events on fd or the stop event: 0, ECANCELED, ETIMEDOUT or errno.
int waitFor(int fd, short events, int timeoutMs, const LocalStopEvent *stop)
{
    pollfd entries[2] = {{fd, events, 0}, {stop ? stop->fd() : -1, POLLIN, 0}};
    const nfds_t count = stop && stop->fd() >= 0 ? 2 : 1;
    // The end is fixed once, so a poll cut short by a signal does not lengthen the wait. With a
    // negative time-out it is not used.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        int wait = -1;
        if (timeoutMs >= 0) {
            // The cast drops fractions: 0.4 ms left becomes 0, which makes the next poll a last
            // look without waiting.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                    end - std::chrono::steady_clock::now());
            wait = left.count() < 0 ? 0 : int(left.count());
        }
        const int ready = ::poll(entries, count, wait);
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        // Tested before readiness, so the stop event wins when both are set.
        if (count == 2 && entries[1].revents)
            return ECANCELED;
        // Errors and hang-ups also count as ready; the caller's next try on the socket then
        // reports them.
        if (ready > 0)
            return 0;
        if (wait == 0)
            return ETIMEDOUT;
    }
}

// The connected socket fd as a LocalSocket when its peer is the user; otherwise fd is closed
// unread and the error is EPERM (or why the peer is unknown).
std::unique_ptr<LocalSocket> checkedPeer(int fd, int &error, uid_t *peerUid)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    const bool known = ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
                       size == sizeof credentials;
    error = known ? 0 : errno ? errno : EPROTO;
    // Filled in for a refused peer too, so the caller can tell who it was; uid_t(-1) means
    // unknown.
    if (peerUid)
        *peerUid = known ? credentials.uid : uid_t(-1);
    if (known && credentials.uid != socketUser())
        error = EPERM;
    // This function owns fd from the call on: it is closed here or passed to the LocalSocket, and
    // callers must not close it.
    if (error) {
        ::close(fd);
        return nullptr;
    }
    return std::make_unique<LocalSocket>(fd, credentials.uid);
}

// A new socket for the name's path, with the address filled in; -1 with the error otherwise.
int newSocket(const std::string &name, std::string &path, sockaddr_un &address, int &error)
{
    error = localSocketPath(name, path);
    if (error)
        return -1;
    // The result needs no check, since localSocketPath has already refused a path that is too
    // long.
    socketAddress(path, address);
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        error = errno;
    return fd;
}

} // namespace

void setLocalSocketChecks(LocalSocketChecks checks)
{
    std::lock_guard<std::mutex> guard(checksMutex());
    installedChecks() = std::move(checks);
}

int localSocketPath(const std::string &name, std::string &path)
{
    path.clear();
    // Without a slash or a dot name, the path cannot lead out of the socket folder.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
        name.find('\0') != std::string::npos)
        return EINVAL;
    std::string folder = installedBackends().socketFolder;
    if (folder.empty())
        folder = privateFolder();
    if (folder.empty())
        return ENOENT;
    sockaddr_un address;
    // A folder of 100 bytes takes a name of 7, which makes 107; with 8 the closing zero would not
    // fit.
    if (folder.size() + name.size() >= sizeof address.sun_path)
        return ENAMETOOLONG;
    // Joined without a separator, so the folder must end in a slash.
    path = folder + name;
    return 0;
}

LocalSocket::LocalSocket(int fd, uid_t peer)
    : m_fd(fd)
    , m_peer(peer)
{}

LocalSocket::~LocalSocket()
{
    ::close(m_fd);
}

std::unique_ptr<LocalSocket> LocalSocket::connect(const std::string &name, int &error,
                                                  uid_t *peerUid)
{
    std::string path;
    sockaddr_un address;
    const int fd = newSocket(name, path, address, error);
    if (fd < 0)
        return nullptr;
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        // The connection is not waited for: one still in progress is given up and reported like a
        // full queue.
        error = errno == EINPROGRESS ? EAGAIN : errno;
        ::close(fd);
        return nullptr;
    }
    return checkedPeer(fd, error, peerUid);
}

int LocalSocket::send(const std::vector<uint8_t> &message, int timeoutMs,
                      const LocalStopEvent *stop)
{
    for (;;) {
        if (stop && stop->raised())
            return ECANCELED;
        // MSG_NOSIGNAL turns a vanished peer into EPIPE instead of a SIGPIPE that would end the
        // process. A SOCK_SEQPACKET message goes out whole or not at all, so there is no rest to
        // send.
        const ssize_t sent = ::send(m_fd, message.data(), message.size(), MSG_NOSIGNAL);
        if (sent >= 0)
            return 0;
        if (errno != EAGAIN && errno != EINTR)
            return errno;
        if (const int waited = waitFor(m_fd, POLLOUT, timeoutMs, stop))
            return waited;
    }
}

int LocalSocket::receive(std::vector<uint8_t> &message, int timeoutMs, const LocalStopEvent *stop)
{
    message.clear();
    for (;;) {
        if (stop && stop->raised())
            return ECANCELED;
        uint8_t probe = 0;
        // MSG_PEEK leaves the message queued and MSG_TRUNC returns its full length, so a 300-byte
        // message gives 300 although the buffer holds one byte.
        const ssize_t size = ::recv(m_fd, &probe, 1, MSG_PEEK | MSG_TRUNC);
        if (size == 0)
            return ECONNRESET;
        if (size > 0) {
            // Exactly 65536 bytes still pass. For a longer message, reading one byte discards the
            // rest of it, so the next receive starts at the following message.
            if (std::size_t(size) > LocalSocketMaxMessage) {
                (void)!::recv(m_fd, &probe, 1, 0);
                return EMSGSIZE;
            }
            message.resize(std::size_t(size));
            const ssize_t got = ::recv(m_fd, message.data(), message.size(), 0);
            if (got < 0) {
                message.clear();
                return errno;
            }
            message.resize(std::size_t(got));
            return 0;
        }
        if (errno != EAGAIN && errno != EINTR)
            return errno;
        if (const int waited = waitFor(m_fd, POLLIN, timeoutMs, stop))
            return waited;
    }
}

void LocalSocket::shutdown()
{
    ::shutdown(m_fd, SHUT_RDWR);
}

LocalServer::LocalServer(int fd, std::string path, dev_t device, ino_t inode)
    : m_fd(fd)
    , m_path(std::move(path))
    , m_device(device)
    , m_inode(inode)
{}

LocalServer::~LocalServer()
{
    // The path may by now hold the socket of a later listener, so the file is removed only when
    // device and inode are those recorded by listen.
    struct stat status;
    if (::lstat(m_path.c_str(), &status) == 0 && status.st_dev == m_device &&
        status.st_ino == m_inode)
        ::unlink(m_path.c_str());
    ::close(m_fd);
}

std::unique_ptr<LocalServer> LocalServer::listen(const std::string &name, int &error)
{
    std::string path;
    sockaddr_un address;
    const int fd = newSocket(name, path, address, error);
    if (fd < 0)
        return nullptr;
    const auto fail = [&](int code) {
        error = code;
        ::close(fd);
        return nullptr;
    };
    const auto bindSocket = [&] {
        return ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0
                       ? 0
                       : errno;
    };
    int bound = bindSocket();
    if (bound == EADDRINUSE) {
        // Only the user's own socket without a listener is stale; anything else stays.
        struct stat status;
        int probeError = 0;
        if (::lstat(path.c_str(), &status) != 0 || !S_ISSOCK(status.st_mode) ||
            status.st_uid != socketUser())
            return fail(EADDRINUSE);
        uid_t peer = 0;
        // Only ECONNREFUSED shows that no one listens. A connection that succeeds, or fails for
        // another reason such as a full queue, leaves the file in place.
        if (LocalSocket::connect(name, probeError, &peer) || probeError != ECONNREFUSED)
            return fail(EADDRINUSE);
        if (::unlink(path.c_str()) != 0)
            return fail(EADDRINUSE);
        // Another process may have taken the name since the unlink; this bind then fails and its
        // error is returned.
        bound = bindSocket();
    }
    if (bound)
        return fail(bound);
    struct stat status;
    // The mode is set before listen, while connections are still refused, so no client gets in
    // under the wider mode. The lstat records the file's identity for the destructor.
    if (::chmod(path.c_str(), 0600) != 0 || ::lstat(path.c_str(), &status) != 0) {
        // Saved first, because unlink and close may change errno.
        const int code = errno;
        ::unlink(path.c_str());
        return fail(code);
    }
    if (::listen(fd, 4) != 0) {
        const int code = errno;
        ::unlink(path.c_str());
        return fail(code);
    }
    error = 0;
    return std::unique_ptr<LocalServer>(
            new LocalServer(fd, std::move(path), status.st_dev, status.st_ino));
}

std::unique_ptr<LocalSocket> LocalServer::accept(int timeoutMs, const LocalStopEvent *stop,
                                                 int &error, uid_t *peerUid)
{
    for (;;) {
        if (stop && stop->raised()) {
            error = ECANCELED;
            return nullptr;
        }
        // On Linux an accepted socket does not inherit the listener's non-blocking mode, so it is
        // asked for again.
        const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        // A refused client ends the call with null; the caller must call again to wait for the
        // next one.
        if (fd >= 0)
            return checkedPeer(fd, error, peerUid);
        // ECONNABORTED concerns a client that left before it was accepted, not the listener, so
        // the wait goes on.
        if (errno != EAGAIN && errno != EINTR && errno != ECONNABORTED) {
            error = errno;
            return nullptr;
        }
        if ((error = waitFor(m_fd, POLLIN, timeoutMs, stop)))
            return nullptr;
    }
}

} // namespace Nolva::Platform
