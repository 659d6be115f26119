/*
 * Owns one device handle and runs its closing function when the handle is reset, replaced or
 * destroyed.
 */
#include "HandlePtr.h"

#include <utility>

namespace Nolva {

int closeDeviceHandle(Handle &handle)
{
    if (!handle)
        return 0;
    handle->cancel();
    handle.reset();
    return 1;
}

HandlePtr::HandlePtr(CloseFunction close)
    : m_close(close)
{}

HandlePtr::HandlePtr(Handle handle, CloseFunction close)
    : m_close(close)
    , m_handle(std::move(handle))
{}

HandlePtr::HandlePtr(HandlePtr &&other) noexcept
    : m_close(other.m_close)
    , m_handle(std::move(other.m_handle))
{}

HandlePtr &HandlePtr::operator=(HandlePtr &&other) noexcept
{
    if (this != &other) {
        // The old handle must close through its own function, so this runs before m_close changes.
        reset(std::move(other.m_handle));
        m_close = other.m_close;
    }
    return *this;
}

HandlePtr::~HandlePtr()
{
    reset();
}

void HandlePtr::reset(Handle handle)
{
    // Swapped out first, so other threads no longer get the handle being closed.
    Handle previous = std::atomic_exchange(&m_handle, std::move(handle));
    if (previous && m_close)
        m_close(previous);
}

} // namespace Nolva
