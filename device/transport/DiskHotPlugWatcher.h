#pragma once

#include <functional>
#include <memory>

namespace Nolva {

class WinHotPlugRemovalHandler;

// Disk arrivals and removals for a disk-formatting task: it learns only that something
// happened, on the watcher's notifier thread; nothing runs after destruction.
class DiskHotPlugWatcher
{
public:
    DiskHotPlugWatcher();
    ~DiskHotPlugWatcher();

    bool setArrivalCallback(std::function<void()> callback);
    bool setRemovalCallback(std::function<void()> callback);

private:
    std::unique_ptr<WinHotPlugRemovalHandler> m_handler;
};

} // namespace Nolva
