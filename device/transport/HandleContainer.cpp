/*
 * Opens and closes the handle of one device path; assigning a new handle closes the one before it.
 */
#include "HandleContainer.h"

#include "DeviceOpen.h"

namespace Nolva {

HandleContainer::~HandleContainer() = default;

bool HandleContainer::open()
{
    if (devicePath.empty())
        return false;
    handle = openHandleByMode(devicePath, accessMode, shareFlag, FileFlagOverlapped);
    return handle.usable();
}

void HandleContainer::close()
{
    handle.reset();
}

} // namespace Nolva
