#pragma once

#include "Handle.h"

#include <memory>

namespace Nolva {

// The system object behind a handle. Every task that uses a device holds its own reference,
// so closing the owner's handle never frees what a task still uses.
using Handle = std::shared_ptr<Platform::Handle>;

// A handle is usable when it holds an object.
inline bool isUsable(const Handle &handle)
{
    return handle != nullptr;
}

// Cancels every call on the object, in flight or later (they fail with ECANCELED), and drops
// this reference. Returns 1, or 0 when the handle was empty.
int closeDeviceHandle(Handle &handle);

// The move-only owner of one handle: destroying or resetting it calls the closing function on
// a handle that is not empty. get, usable and reset may run on different threads at once (a
// close while another thread starts a call on the device): the handle is read and replaced
// atomically, and a reader keeps the reference it copied.
class HandlePtr
{
public:
    using CloseFunction = int (*)(Handle &);

    explicit HandlePtr(CloseFunction close = closeDeviceHandle);
    HandlePtr(Handle handle, CloseFunction close = closeDeviceHandle);
    HandlePtr(HandlePtr &&other) noexcept;
    HandlePtr &operator=(HandlePtr &&other) noexcept;
    HandlePtr(const HandlePtr &) = delete;
    HandlePtr &operator=(const HandlePtr &) = delete;
    ~HandlePtr();

    // Closes the held handle, then holds the given one.
    void reset(Handle handle = {});
    Handle get() const { return std::atomic_load(&m_handle); }
    bool usable() const { return isUsable(get()); }
    CloseFunction closeFunction() const { return m_close; }

private:
    CloseFunction m_close;
    Handle m_handle;
};

} // namespace Nolva
