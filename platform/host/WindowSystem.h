#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <sys/types.h>

namespace Nolva::Platform {

// A top-level window of the desktop session.
struct TopLevelWindow
{
    uint64_t id = 0;   // never 0 for a window
    std::string title; // UTF-8
    pid_t pid = 0;
    uint64_t owner = 0; // the owner window, 0 for none
    bool visible = false;
};

// The desktop's top-level windows. This machine has no window system the program may close
// windows of: the installed default lists none.
class WindowSystem
{
public:
    virtual ~WindowSystem() = default;
    // The top-level windows in stacking order, topmost first.
    virtual std::vector<TopLevelWindow> topLevelWindows() const = 0;
    // Asks the window to close and waits at most `timeout` for the answer; false when the
    // window did not answer or is gone.
    virtual bool closeWindow(uint64_t id, std::chrono::milliseconds timeout) = 0;
    // Brings the window to the front of the stacking order and gives it the input focus; false
    // when the window is gone or the window system refused.
    virtual bool raiseWindow(uint64_t id)
    {
        (void)id;
        return false;
    }
};

std::shared_ptr<WindowSystem> windowSystem();
// Replaces the window system for the whole process; null restores the default.
void installWindowSystem(std::shared_ptr<WindowSystem> windows);

} // namespace Nolva::Platform
