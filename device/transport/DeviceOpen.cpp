/*
 * Translates Windows-style masks into a request for the installed device opener and wraps the
 * result in a HandlePtr. The mode, fallback and unbuffered variants all end in openHandle, so its
 * rules for empty paths and errors hold for each. A failure shows as an unusable handle.
 */
#include "DeviceOpen.h"

#include "Backends.h"
#include "WideText.h"

#include <cerrno>

namespace Nolva {

uint32_t accessMaskOfMode(int accessMode)
{
    switch (accessMode) {
    case 1:
        return GenericRead;
    case 2:
        return GenericWrite;
    case 3:
        return GenericRead | GenericWrite;
    default:
        return 0;
    }
}

uint32_t shareMaskOfFlag(int shareFlag)
{
    return shareFlag == 1 ? FileShareRead | FileShareWrite : 0;
}

HandlePtr openHandle(const std::wstring &path, uint32_t accessMask, uint32_t shareMask,
                     uint32_t flags, int *error)
{
    // Cleared first, so that an empty path leaves 0 and not a stale errno.
    if (error)
        *error = 0;
    if (path.empty())
        return HandlePtr();
    const auto opener = Platform::installedBackends().deviceOpener;
    if (!opener) {
        if (error)
            *error = ENODEV;
        return HandlePtr();
    }
    Platform::OpenRequest request;
    // The masks shrink to four booleans: FileShareRead alone already counts as shared, and flags
    // other than FileFlagNoBuffering have no effect.
    request.read = accessMask & GenericRead;
    request.write = accessMask & GenericWrite;
    request.exclusive = shareMask == 0;
    request.unbuffered = flags & FileFlagNoBuffering;
    Platform::OpenResult result = opener->open(wideToUtf8(path), request);
    if (error)
        *error = result.error;
    return HandlePtr(std::move(result.handle));
}

HandlePtr openHandleByMode(const std::wstring &path, int accessMode, int shareFlag, uint32_t flags)
{
    return openHandle(path, accessMaskOfMode(accessMode), shareMaskOfFlag(shareFlag), flags);
}

HandlePtr openHandleWithFallback(const std::wstring &path, int shareFlag, uint32_t flags)
{
    // Whatever the cause of a failure, the next weaker access is tried; the errno is not passed
    // on.
    for (const uint32_t access : {GenericRead | GenericWrite, GenericRead, 0u}) {
        HandlePtr handle = openHandle(path, access, shareMaskOfFlag(shareFlag), flags);
        if (handle.usable())
            return handle;
    }
    return HandlePtr();
}

HandlePtr openUnbufferedHandle(const std::wstring &path, uint32_t accessMask, uint32_t shareMask)
{
    return openHandle(path, accessMask, shareMask, FileFlagNoBuffering);
}

} // namespace Nolva
