#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Nolva {

class WinHotPlugRemovalHandler;

// HID interface arrivals (filtered by ids) and removals (unfiltered) for a family back end.
// Callbacks run on the watcher's notifier thread; none runs after destruction.
class HIDHotPlugWatcher
{
public:
    using ArrivalCallback =
            std::function<void(const std::wstring &path, const std::wstring &serialNumber)>;
    using RemovalCallback = std::function<void(const std::wstring &path)>;

    // Holds one arrival filter: the ids (0 matches any) and the family's callback.
    struct ArrivalFilter
    {
        uint16_t vendorId = 0;
        uint16_t productId = 0;
        ArrivalCallback callback;

        void operator()(const std::wstring &path) const;
    };

    HIDHotPlugWatcher();
    ~HIDHotPlugWatcher();

    // On each arrival of an interface whose ids match, calls back with its path and serial
    // number (empty when it cannot be read). Always true.
    bool setArrivalCallback(uint16_t vendorId, uint16_t productId, ArrivalCallback callback);
    // On each removal of any HID interface, calls back with its path. Always true.
    bool setRemovalCallback(RemovalCallback callback);

private:
    std::unique_ptr<WinHotPlugRemovalHandler> m_handler;
};

} // namespace Nolva
