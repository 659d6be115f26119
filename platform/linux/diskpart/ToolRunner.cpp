/*
 * Finds tools in fixed folders and runs one at a time as a child process, feeding its input and
 * collecting its merged output through two pipes. The parent polls both pipes in one loop, so
 * neither side can block the other when a pipe fills. The loop ends at end of output, at the
 * deadline, on a poll error or once the child is seen to have exited; the child is then reaped and
 * its exit code stored.
 */
#include "ToolRunner.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Nolva::DiskPart {

namespace {

// The -1 left behind makes a second call harmless and tells the poll loop which pipe ends are
// still open.
void closeQuietly(int &fd)
{
    if (fd >= 0)
        close(fd);
    fd = -1;
}

int exitCodeOf(int status)
{
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int waitChild(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    return exitCodeOf(status);
}

} // namespace

std::string findTool(const std::string &name, const std::string &root)
{
    // A slash could lead out of the fixed folders, as in "../x".
    if (name.empty() || name.find('/') != std::string::npos)
        return {};
    for (const char *folder : {"/usr/sbin/", "/usr/bin/", "/sbin/", "/bin/"}) {
        const std::string path = root + folder + name;
        if (access(path.c_str(), X_OK) == 0)
            return path;
    }
    return {};
}

ToolResult ProcessToolRunner::run(const ToolCall &call)
{
    ToolResult result;
    if (call.argv.empty() || call.argv.front().empty() || call.argv.front()[0] != '/')
        return result;

    // Built before fork because the child may not allocate; the pointers borrow the strings of
    // `call`, which outlives the run.
    std::vector<char *> argv;
    for (const std::string &argument : call.argv)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    char pathVariable[] = "PATH=/usr/sbin:/usr/bin:/sbin:/bin";
    char localeVariable[] = "LC_ALL=C";
    char *environment[] = {pathVariable, localeVariable, nullptr};

    int in[2] = {-1, -1};
    int out[2] = {-1, -1};
    if (pipe2(in, O_CLOEXEC) != 0)
        return result;
    if (pipe2(out, O_CLOEXEC) != 0) {
        closeQuietly(in[0]);
        closeQuietly(in[1]);
        return result;
    }

    const pid_t pid = fork();
    if (pid < 0) {
        for (int *fd : {&in[0], &in[1], &out[0], &out[1]})
            closeQuietly(*fd);
        return result;
    }
    if (pid == 0) {
        // Only async-signal-safe calls from here on.
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        dup2(out[1], STDERR_FILENO);
        const long last = sysconf(_SC_OPEN_MAX);
        for (int fd = 3; fd < (last > 0 && last < 65536 ? last : 65536); ++fd)
            close(fd);
        // An ignored signal stays ignored across execve, so the tool would otherwise inherit the
        // SIG_IGN set in main.
        signal(SIGPIPE, SIG_DFL);
        execve(argv[0], argv.data(), environment);
        // Reached only when execve fails: `started` is still true in the parent, but exit code 127
        // keeps ok() false.
        _exit(127);
    }
    result.started = true;
    closeQuietly(in[0]);
    // While the parent held this write end, read would never report end of output.
    closeQuietly(out[1]);
    fcntl(in[1], F_SETFL, O_NONBLOCK);
    fcntl(out[0], F_SETFL, O_NONBLOCK);

    size_t written = 0;
    if (call.input.empty())
        closeQuietly(in[1]);
    const auto deadline = std::chrono::steady_clock::now() + m_timeout;
    bool reaped = false;
    while (out[0] >= 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            result.timedOut = true;
            break;
        }
        pollfd fds[2] = {{out[0], POLLIN, 0}, {in[1], POLLOUT, 0}};
        // With 300000 ms left this waits at most 1000 ms, so a silent tool's exit is noticed well
        // before the deadline.
        const int ready = poll(fds, in[1] >= 0 ? 2 : 1,
                               static_cast<int>(std::min<long long>(left.count(), 1000)));
        if (ready < 0 && errno != EINTR)
            break;
        if (ready <= 0) {
            // A tool that left a background child holding its output ends here.
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                // A reaped child cannot be waited for again; a second waitpid would fail and
                // replace the real code with -1.
                reaped = true;
                result.exitCode = exitCodeOf(status);
                break;
            }
            continue;
        }
        if (in[1] >= 0 && (fds[1].revents & (POLLOUT | POLLERR | POLLHUP))) {
            const ssize_t n =
                    write(in[1], call.input.data() + written, call.input.size() - written);
            if (n > 0)
                written += static_cast<size_t>(n);
            // The tool stopped reading: drop the remaining input but keep collecting output.
            if (n < 0 && errno != EAGAIN && errno != EINTR)
                written = call.input.size();
            if (written >= call.input.size())
                closeQuietly(in[1]);
        }
        if (fds[0].revents & (POLLIN | POLLERR | POLLHUP)) {
            char buffer[4096];
            const ssize_t n = read(out[0], buffer, sizeof buffer);
            if (n > 0)
                result.output.append(buffer, static_cast<size_t>(n));
            else if (n == 0 || (errno != EAGAIN && errno != EINTR))
                closeQuietly(out[0]);
        }
    }
    if (result.timedOut)
        kill(pid, SIGKILL);
    closeQuietly(in[1]);
    closeQuietly(out[0]);
    if (!reaped)
        result.exitCode = waitChild(pid);
    // The tool may have exited with 0 just before the kill; a timed-out run still reports -1.
    if (result.timedOut)
        result.exitCode = -1;
    return result;
}

} // namespace Nolva::DiskPart
