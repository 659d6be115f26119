/*
 * Looks through the window system's top-level windows, either to close those with a matching title
 * in a polling loop or to pick the main window of a process. Each pass lists the windows afresh,
 * and time comes from the given clock alone.
 */
#include "WindowHelpers.h"

#include "WideText.h"
#include "WindowSystem.h"

namespace Nolva {

namespace {

constexpr std::chrono::milliseconds ClosePeriod{50};
constexpr std::chrono::milliseconds CloseAnswerTime{500};

// The first top-level window whose title holds the text; 0 when none.
uint64_t findWindowByTitle(Platform::WindowSystem &windows, const std::string &titlePart)
{
    for (const Platform::TopLevelWindow &window : windows.topLevelWindows())
        if (!window.title.empty() && window.title.find(titlePart) != std::string::npos)
            return window.id;
    return 0;
}

} // namespace

uint64_t closeWindowsByTitle(const std::wstring &titlePart, uint64_t timeoutMs,
                             const Platform::SteadyClock &clock)
{
    const std::shared_ptr<Platform::WindowSystem> windows = Platform::windowSystem();
    const std::string text = wideToUtf8(titlePart);
    const auto start = clock.now();
    const uint64_t limit = timeoutMs == 0 ? 1 : timeoutMs;
    const auto elapsed = [&] {
        return uint64_t(
                std::chrono::duration_cast<std::chrono::milliseconds>(clock.now() - start).count());
    };
    for (;;) {
        // One window is closed per pass, so several matches need several passes. With a limit of
        // 120 ms and calls that take no time, passes run at 0, 50, 100 and 150 ms, and 150 is
        // returned.
        if (const uint64_t window = findWindowByTitle(*windows, text))
            windows->closeWindow(window, CloseAnswerTime);
        if (elapsed() >= limit)
            return elapsed();
        clock.sleepFor(ClosePeriod);
    }
}

uint64_t findProcessMainWindow(pid_t processId)
{
    for (const Platform::TopLevelWindow &window : Platform::windowSystem()->topLevelWindows())
        if (window.pid == processId && window.owner == 0 && window.visible)
            return window.id;
    return 0;
}

} // namespace Nolva
