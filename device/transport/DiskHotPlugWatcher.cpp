/*
 * Forwards both callbacks to one handler bound to the disk interface class, wrapped as
 * PlainCallback.
 */
#include "DiskHotPlugWatcher.h"

#include "WinHotPlugRemovalHandler.h"

namespace Nolva {

DiskHotPlugWatcher::DiskHotPlugWatcher()
    : m_handler(std::make_unique<WinHotPlugRemovalHandler>(GUID_DEVINTERFACE_DISK))
{}

// Defined here, where the handler's type is complete, because unique_ptr needs that to delete it.
DiskHotPlugWatcher::~DiskHotPlugWatcher() = default;

bool DiskHotPlugWatcher::setArrivalCallback(std::function<void()> callback)
{
    return m_handler->setArrivalCallback(
            WinHotPlugRemovalHandler::PlainCallback(std::move(callback)));
}

bool DiskHotPlugWatcher::setRemovalCallback(std::function<void()> callback)
{
    return m_handler->setRemovalCallback(
            WinHotPlugRemovalHandler::PlainCallback(std::move(callback)));
}

} // namespace Nolva
