#pragma once

// Peers of another user for local-socket tests: a child process that drops to uid/gid 65534
// and speaks on a raw SOCK_SEQPACKET socket. Root only (the caller skips otherwise).

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace OtherUserPeer {

constexpr uid_t Nobody = 65534;

// A folder both users may enter and create sockets in (mode 1777, like /tmp), removed with
// whatever is left in it when the object ends.
class SharedFolder
{
public:
    SharedFolder()
    {
        char pattern[] = "/tmp/nolva-ipc-test.XXXXXX";
        if (mkdtemp(pattern) && chmod(pattern, 01777) == 0)
            m_path = pattern;
    }
    ~SharedFolder()
    {
        std::error_code ignored;
        if (!m_path.empty())
            std::filesystem::remove_all(m_path, ignored);
    }
    // The folder with its trailing "/", or empty when it could not be made.
    std::string path() const { return m_path.empty() ? m_path : m_path + "/"; }

private:
    std::string m_path;
};

// What the child saw of its peer: 'd' data arrived, 'c' the peer closed, 't' nothing within
// the wait, 'e' an error (socket calls or dropping the user).
class Child
{
public:
    pid_t pid = -1;
    int result = -1; // read end of the child's result pipe

    // The child's verdict, waiting at most 10 s; 0 when none came.
    char verdict()
    {
        pollfd entry{result, POLLIN, 0};
        char byte = 0;
        if (poll(&entry, 1, 10000) == 1 && read(result, &byte, 1) == 1)
            return byte;
        return 0;
    }
    ~Child()
    {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (result >= 0)
            close(result);
    }
};

inline sockaddr_un address(const std::string &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    return address;
}

// Waits for one message or the peer's end on fd for up to 3 s.
inline char watch(int fd)
{
    pollfd entry{fd, POLLIN, 0};
    if (poll(&entry, 1, 3000) != 1)
        return 't';
    char buffer[64];
    const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
    return got > 0 ? 'd' : got == 0 || errno == ECONNRESET ? 'c' : 'e';
}

inline bool dropUser()
{
    return setgroups(0, nullptr) == 0 && setgid(Nobody) == 0 && setuid(Nobody) == 0;
}

// A child of uid 65534 listening at path; `ready` tells the caller once it listens. It
// answers the first connection with nothing and reports what it saw of it.
inline void listenAs(Child &child, const std::string &path)
{
    int pipes[2], ready[2];
    ASSERT_EQ(0, pipe(pipes));
    ASSERT_EQ(0, pipe(ready));
    child.pid = fork();
    if (child.pid == 0) {
        close(pipes[0]);
        close(ready[0]);
        char verdict = 'e';
        const sockaddr_un where = address(path);
        const int fd = socket(AF_UNIX, SOCK_SEQPACKET, 0);
        if (dropUser() && fd >= 0 &&
            bind(fd, reinterpret_cast<const sockaddr *>(&where), sizeof where) == 0 &&
            listen(fd, 4) == 0) {
            (void)!write(ready[1], "r", 1);
            const int peer = accept(fd, nullptr, nullptr);
            verdict = peer >= 0 ? watch(peer) : 'e';
        } else {
            (void)!write(ready[1], "e", 1);
        }
        (void)!write(pipes[1], &verdict, 1);
        _exit(0);
    }
    close(pipes[1]);
    close(ready[1]);
    child.result = pipes[0];
    char byte = 0;
    pollfd entry{ready[0], POLLIN, 0};
    ASSERT_EQ(1, poll(&entry, 1, 10000));
    ASSERT_EQ(1, read(ready[0], &byte, 1));
    close(ready[0]);
    ASSERT_EQ('r', byte) << "the child could not listen";
}

// A child of uid 65534 that connects to path (retrying for up to 3 s), sends `message` and
// reports what came back.
inline void connectAs(Child &child, const std::string &path, const std::string &message)
{
    int pipes[2];
    ASSERT_EQ(0, pipe(pipes));
    child.pid = fork();
    if (child.pid == 0) {
        close(pipes[0]);
        char verdict = 'e';
        const sockaddr_un where = address(path);
        if (dropUser()) {
            for (int attempt = 0; attempt < 3000; ++attempt) {
                const int fd = socket(AF_UNIX, SOCK_SEQPACKET, 0);
                if (connect(fd, reinterpret_cast<const sockaddr *>(&where), sizeof where) == 0) {
                    verdict = send(fd, message.data(), message.size(), MSG_NOSIGNAL) >= 0
                                      ? watch(fd)
                                      : 'c';
                    break;
                }
                close(fd);
                usleep(1000);
            }
        }
        (void)!write(pipes[1], &verdict, 1);
        _exit(0);
    }
    close(pipes[1]);
    child.result = pipes[0];
}

} // namespace OtherUserPeer
