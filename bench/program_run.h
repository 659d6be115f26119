#pragma once

// Launching a program in the benchmark's X server and reading its costs from /proc: the moment
// its window is mapped, its resident memory, its CPU time and its threads.

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include <csignal>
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
