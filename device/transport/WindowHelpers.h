#pragma once

#include "SteadyClock.h"

#include <cstdint>
#include <string>

#include <sys/types.h>

namespace Nolva {

// Closes every top-level window whose title contains `titlePart` (case-sensitive; untitled
// windows never match), looking again every 50 ms, and returns once `timeoutMs` (0 counts as
// 1) has passed since the start, whether a window is still there or not: a window that never
// closes cannot keep the caller. Returns the elapsed milliseconds.
uint64_t closeWindowsByTitle(const std::wstring &titlePart, uint64_t timeoutMs,
                             const Platform::SteadyClock &clock = Platform::SteadyClock::system());

// The first visible top-level window without owner that belongs to the process; 0 when none.
uint64_t findProcessMainWindow(pid_t processId);

} // namespace Nolva
