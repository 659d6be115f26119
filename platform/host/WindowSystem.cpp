/*
 * Holds one window system for the whole process behind a mutex and hands out shared ownership of
 * it, so a caller's instance stays alive even after another is installed.
 */
#include "WindowSystem.h"

#include <mutex>

namespace Nolva::Platform {

namespace {

class NoWindowSystem : public WindowSystem
{
public:
    std::vector<TopLevelWindow> topLevelWindows() const override { return {}; }
    bool closeWindow(uint64_t, std::chrono::milliseconds) override { return false; }
};

std::mutex &windowsMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<WindowSystem> &installedWindows()
{
    static std::shared_ptr<WindowSystem> windows;
    return windows;
}

} // namespace

std::shared_ptr<WindowSystem> windowSystem()
{
    std::lock_guard<std::mutex> guard(windowsMutex());
    // Both a first call and a null install leave the pointer empty, so the default is made here.
    if (!installedWindows())
        installedWindows() = std::make_shared<NoWindowSystem>();
    return installedWindows();
}

void installWindowSystem(std::shared_ptr<WindowSystem> windows)
{
    std::lock_guard<std::mutex> guard(windowsMutex());
    installedWindows() = std::move(windows);
}

} // namespace Nolva::Platform
