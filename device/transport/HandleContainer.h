#pragma once

#include "HandlePtr.h"

#include <string>

namespace Nolva {

// A device path with the way it is opened and the handle opened on it; the base of the
// private records of the HID entry point and its report providers. Owned by one object,
// which alone opens, replaces or closes the handle.
class HandleContainer
{
public:
    virtual ~HandleContainer();

    // Opens the path (overlapped) with the access mode and share flag, replacing (and so
    // closing) any earlier handle; false for an empty path or an unusable handle.
    bool open();
    // Closes the handle through its closing function.
    void close();

    HandlePtr handle;
    std::wstring devicePath;
    int accessMode = 0; // 1 read, 2 write, 3 both, other: none
    int shareFlag = 1;  // 1 shared, other: exclusive
};

} // namespace Nolva
