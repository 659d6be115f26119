#pragma once

// Launching a program in the benchmark's X server and reading its costs from /proc: the moment
// its window is mapped, its resident memory, its CPU time and its threads.

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace bench {

using Clock = std::chrono::steady_clock;
inline constexpr char Title[] = "Nolva RAID Manager";

inline pid_t launch(const char *program)
{
    pid_t pid = 0;
    char *argv[] = {const_cast<char *>(program), nullptr};
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0)
        return -1;
    return pid;
}

inline void stop(pid_t pid)
{
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

// A program started with its standard output on a pipe, whose report is read line by line; it is
// stopped when this ends.
class ReportingProgram
{
public:
    // argument, when given, is the program's only argument.
    explicit ReportingProgram(const char *program, const char *argument = nullptr)
    {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        char *argv[] = {const_cast<char *>(program), const_cast<char *>(argument), nullptr};
        m_start = Clock::now();
        if (posix_spawn(&m_pid, program, &actions, nullptr, argv, environ) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        m_fd = fds[0];
    }
    ~ReportingProgram()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (m_pid > 0)
            stop(m_pid);
    }
    ReportingProgram(const ReportingProgram &) = delete;
    ReportingProgram &operator=(const ReportingProgram &) = delete;

    bool started() const { return m_pid > 0; }
    pid_t pid() const { return m_pid; }
    Clock::time_point start() const { return m_start; }

    // Hands each line, without its end, and the seconds since the start to onLine until onLine
    // returns false, the program closes its output or `limit` has passed since the start.
    template <typename F>
    void readLines(F onLine, std::chrono::seconds limit)
    {
        if (!started())
            return;
        pollfd descriptor{m_fd, POLLIN, 0};
        while (Clock::now() - m_start < limit) {
            if (::poll(&descriptor, 1, 100) <= 0)
                continue;
            char buffer[512];
            const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
            if (got <= 0)
                return;
            const double now = std::chrono::duration<double>(Clock::now() - m_start).count();
            m_pending.append(buffer, std::size_t(got));
            for (std::size_t end; (end = m_pending.find('\n')) != std::string::npos;) {
                const std::string line = m_pending.substr(0, end);
                m_pending.erase(0, end + 1);
                if (!onLine(line, now))
                    return;
            }
        }
    }

private:
    int m_fd = -1;
    pid_t m_pid = -1;
    Clock::time_point m_start;
    std::string m_pending;
};

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The X server's map notifications for the root window's children, watched from before the
// launch, so the moment the window is mapped is seen without polling.
class MapWatch
{
public:
    MapWatch()
        : m_connection(xcb_connect(nullptr, nullptr), xcb_disconnect)
    {
        if (xcb_connection_has_error(m_connection.get()))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection.get())).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection.get(), m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection.get());
        m_ok = true;
    }

    bool ok() const { return m_ok; }

    // Seconds from start until a window titled Title is mapped; negative when the program ends
    // first or none is within 60 s.
    double secondsToMappedWindow(pid_t pid, Clock::time_point start)
    {
        pollfd descriptor{xcb_get_file_descriptor(m_connection.get()), POLLIN, 0};
        while (Clock::now() - start < std::chrono::seconds(60)) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection.get())) {
                const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
                const xcb_window_t window =
                        mapped ? reinterpret_cast<xcb_map_notify_event_t *>(event)->window : 0;
                std::free(event);
                if (mapped && titled(window))
                    return std::chrono::duration<double>(Clock::now() - start).count();
            }
            if (xcb_connection_has_error(m_connection.get()))
                return -1;
            if (::waitpid(pid, nullptr, WNOHANG) == pid)
                return -1;
            ::poll(&descriptor, 1, 20);
        }
        return -1;
    }

private:
    bool titled(xcb_window_t window)
    {
        const xcb_get_property_cookie_t cookie = xcb_get_property(
                m_connection.get(), 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
        xcb_get_property_reply_t *reply =
                xcb_get_property_reply(m_connection.get(), cookie, nullptr);
        if (!reply)
            return false;
        const std::string name(static_cast<const char *>(xcb_get_property_value(reply)),
                               std::size_t(xcb_get_property_value_length(reply)));
        std::free(reply);
        return name == Title;
    }

    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t *)> m_connection;
    xcb_window_t m_root = 0;
    bool m_ok = false;
};

// Resident memory in KiB.
inline double residentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6));
    }
    return 0;
}

// User and system CPU time in seconds.
inline double cpuSeconds(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string skip;
    for (int i = 0; i < 11; ++i)
        fields >> skip;
    double user = 0, system = 0;
    fields >> user >> system;
    return (user + system) / double(sysconf(_SC_CLK_TCK));
}

// Each thread of pid by its id: its name and its context switches so far (voluntary and not),
// one for each time it woke.
struct ThreadSample
{
    std::string name;
    long switches = 0;
};

inline std::map<std::string, ThreadSample> threadSamples(pid_t pid)
{
    std::map<std::string, ThreadSample> threads;
    const std::string folder = "/proc/" + std::to_string(pid) + "/task";
    DIR *tasks = ::opendir(folder.c_str());
    if (!tasks)
        return threads;
    while (const dirent *entry = ::readdir(tasks)) {
        if (entry->d_name[0] == '.')
            continue;
        const std::string task = folder + "/" + entry->d_name;
        ThreadSample sample;
        std::ifstream comm(task + "/comm");
        std::getline(comm, sample.name);
        std::ifstream status(task + "/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0)
                sample.switches += std::stol(line.substr(24));
            else if (line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                sample.switches += std::stol(line.substr(27));
        }
        threads.emplace(entry->d_name, std::move(sample));
    }
    ::closedir(tasks);
    return threads;
}

// True when a thread of pid carries name (as /proc/<pid>/task/*/comm shows it).
inline bool hasThreadNamed(pid_t pid, const std::string &name)
{
    const std::string folder = "/proc/" + std::to_string(pid) + "/task";
    DIR *tasks = ::opendir(folder.c_str());
    if (!tasks)
        return false;
    bool found = false;
    while (const dirent *entry = ::readdir(tasks)) {
        std::ifstream comm(folder + "/" + entry->d_name + "/comm");
        std::string line;
        if (std::getline(comm, line) && line == name) {
            found = true;
            break;
        }
    }
    ::closedir(tasks);
    return found;
}

} // namespace bench
