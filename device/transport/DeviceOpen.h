#pragma once

#include "HandlePtr.h"

#include <cstdint>
#include <string>

namespace Nolva {

// Access, share and flag masks of the open functions, with the values of the Windows API
// whose calls these functions keep.
constexpr uint32_t GenericRead = 0x80000000u;
constexpr uint32_t GenericWrite = 0x40000000u;
constexpr uint32_t FileShareRead = 0x1u;
constexpr uint32_t FileShareWrite = 0x2u;
constexpr uint32_t FileFlagOverlapped = 0x40000000u;
constexpr uint32_t FileFlagNoBuffering = 0x20000000u;

// Access mode 1 read, 2 write, 3 both, anything else no access (query only).
uint32_t accessMaskOfMode(int accessMode);
// Share flag 1 shares reading and writing; anything else opens exclusively.
uint32_t shareMaskOfFlag(int shareFlag);

// Opens the path through the installed device opener. An empty path gives an empty handle
// without calling the system; error (when given) receives the errno of a failed open.
HandlePtr openHandle(const std::wstring &path, uint32_t accessMask, uint32_t shareMask,
                     uint32_t flags, int *error = nullptr);
HandlePtr openHandleByMode(const std::wstring &path, int accessMode, int shareFlag, uint32_t flags);
// Tries read and write, then read, then no access; the first usable handle.
HandlePtr openHandleWithFallback(const std::wstring &path, int shareFlag, uint32_t flags);
HandlePtr openUnbufferedHandle(const std::wstring &path, uint32_t accessMask, uint32_t shareMask);

} // namespace Nolva
