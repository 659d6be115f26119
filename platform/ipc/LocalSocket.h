#pragma once

#include "LocalStopEvent.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <sys/types.h>

namespace Nolva::Platform {

// Local sockets: AF_UNIX SOCK_SEQPACKET sockets in the socket folder (Backends::socketFolder,
// else privateFolder()), file mode 0600, each named by a plain name ("nolva_pellore_pipe").
// Both ends check the other's user with SO_PEERCRED: a peer of another user is closed unread.
// Messages keep their boundaries. Calls return 0 or an errno value.

// The largest message received whole; a longer one is dropped with EMSGSIZE.
constexpr std::size_t LocalSocketMaxMessage = 65536;

// What the socket asks of the system. Tests replace the user, since root's peers are all
// root's: a null member restores the effective user id.
struct LocalSocketChecks
{
    std::function<uid_t()> user; // the user whose peers are accepted and who owns the sockets
};
void setLocalSocketChecks(LocalSocketChecks checks);

// The socket file's path for the name, or an error: EINVAL for an empty name or one holding
// "/" or NUL or being "." or "..", ENOENT when there is no socket folder, ENAMETOOLONG when the
// path is longer than 107 bytes.
int localSocketPath(const std::string &name, std::string &path);

// One connected end. Waits end early with ECANCELED when the stop event is raised, and with
// ETIMEDOUT when the time-out (ms, -1 for none) has passed. One thread at a time.
class LocalSocket
{
public:
    explicit LocalSocket(int fd, uid_t peer);
    ~LocalSocket();
    LocalSocket(const LocalSocket &) = delete;
    LocalSocket &operator=(const LocalSocket &) = delete;

    // Connects to the listening socket of the name: ENOENT no socket file, ECONNREFUSED no one
    // listens, EAGAIN the listener's queue is full, EPERM the listener belongs to another user
    // (peerUid tells whom), or any other errno.
    static std::unique_ptr<LocalSocket> connect(const std::string &name, int &error,
                                                uid_t *peerUid = nullptr);

    uid_t peerUid() const { return m_peer; }
    // Sends one message; EPIPE once the peer has gone.
    int send(const std::vector<uint8_t> &message, int timeoutMs, const LocalStopEvent *stop);
    // Receives one whole message. ECONNRESET when the peer has gone; a zero-length message
    // counts as the peer's end, since the socket cannot tell them apart.
    int receive(std::vector<uint8_t> &message, int timeoutMs, const LocalStopEvent *stop);
    // Ends both directions; the peer's waits end.
    void shutdown();

private:
    int m_fd;
    uid_t m_peer;
};

// A listening socket. Its socket file is removed when it is destroyed.
class LocalServer
{
public:
    ~LocalServer();
    LocalServer(const LocalServer &) = delete;
    LocalServer &operator=(const LocalServer &) = delete;

    // Listens under the name. A socket file left by an ended listener is replaced only when it
    // is a socket that the user owns and nothing listens on it; otherwise EADDRINUSE.
    static std::unique_ptr<LocalServer> listen(const std::string &name, int &error);

    // Waits for one client. A client of another user is closed unread: EPERM with its user
    // in peerUid.
    std::unique_ptr<LocalSocket> accept(int timeoutMs, const LocalStopEvent *stop, int &error,
                                        uid_t *peerUid = nullptr);

    const std::string &path() const { return m_path; }

private:
    LocalServer(int fd, std::string path, dev_t device, ino_t inode);

    int m_fd;
    std::string m_path;
    dev_t m_device;
    ino_t m_inode;
};

} // namespace Nolva::Platform
