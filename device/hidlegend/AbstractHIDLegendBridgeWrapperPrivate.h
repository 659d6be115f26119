#pragma once

#include "AbstractBridgeWrapperPrivate.h"
#include "AbstractHIDLegendConstants.h"
#include "FamilySerialKey.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <vector>

namespace Nolva {

class AbstractHIDLegendAdapter;
class AbstractHIDLegendCommandExecutor;
class AbstractHIDLegendConditionExecutor;
class AbstractHIDLegendEventAggregator;
class AbstractHIDLegendXMLGenerator;
class HIDHotPlugWatcher;

// The back end of one HID-legend family: finds the family's HID interfaces, follows their
// arrival and removal, keeps one adapter per HID interface (device path) keyed by its serial
// key (the text its answers list it by, so the listed key is the one every lookup takes) and
// answers the bridge requests through the family's XML generator, executors and event
// aggregator. The key is given by the family's FamilySerialKeys as the adapter is cached (the
// scan's in device path order, then arrivals in their order): an enclosure whose serial no
// other has keeps its serial's key, one that shares it or reports none a twin key. Each keeps
// its key while it stays attached, whoever joins or leaves beside it.
//
// The adapter id of an enclosure is the 1-based position of its key in the key-ordered cache
// (0 when absent), so it changes when a smaller key arrives or leaves.
//
// The selection names the attachment its key named when it was chosen (FamilySerialKeys), or,
// chosen while its key named none, the first one its key names at a request through it. A
// request through the selection reaches that attachment's adapter or nothing: while the key
// names another one, lists and records answer as without a selection, conditions nothing,
// events none and commands 13, nothing sent. The check and the lookup are made together under
// m_stateLock, so an arrival or removal cannot come between them; the adapter taken reaches
// only the interface it opened.
//
// Threads: requests from the GUI thread; the scan on a pool thread while init waits; arrivals
// and removals on the watcher's notifier thread. m_stateLock guards the cache: shared for
// lookups, exclusive for changes. Adapters are released outside it, except by release.
// m_selectionMutex guards the selection and is taken before m_stateLock.
class AbstractHIDLegendBridgeWrapperPrivate : public AbstractBridgeWrapperPrivate
{
public:
    using AdapterPtr = std::shared_ptr<AbstractHIDLegendAdapter>;

    // Takes the components; any may be null (the requests that need it then answer nothing,
    // false or 6).
    AbstractHIDLegendBridgeWrapperPrivate(
            std::unique_ptr<AbstractHIDLegendConstants> constants,
            std::unique_ptr<AbstractHIDLegendXMLGenerator> xmlGenerator,
            std::unique_ptr<AbstractHIDLegendCommandExecutor> commandExecutor,
            std::unique_ptr<AbstractHIDLegendConditionExecutor> conditionExecutor,
            std::unique_ptr<AbstractHIDLegendEventAggregator> eventAggregator);
    ~AbstractHIDLegendBridgeWrapperPrivate() override;

    std::string getBridgeVersion() override;
    std::optional<std::string> getArrayInfo(const char *type) override;
    bool selectAdapter(const char *serial) override;
    // A non-decimal id (for the types that take one) answers false without a document.
    SingleInfoAnswer getSingleInfo(const char *type, const char *id) override;
    std::optional<std::string> getCondition(const char *request) override;
    std::uint8_t sendCommand(const char *request) override;
    std::uint8_t sendCommandNoCheck(const char *request) override;
    std::optional<std::string> getEvent() override;
    std::optional<std::uint64_t> attachmentOf(const char *serial) override;
    void broadcastToAdapters(int a, int b, int c, int d, int e) override;
    void broadcastPairToAdapters(int a, int b) override;
    // Watches for arrivals and removals first, then scans what is attached: an enclosure that
    // arrives during the scan is cached once (the first adapter made for a device path stays,
    // any later one is released).
    bool init() override;
    bool release() override;

    // The family's adapter for one HID interface, made but not started; null for none.
    virtual AdapterPtr makeNewAdapter(const std::wstring &devicePath) = 0;

    // Cache functions (shared lock); serial is an adapter's key.
    AdapterPtr findAdapter(const std::string &serial) const;
    std::uint8_t adapterId(const std::string &serial) const;
    std::vector<AdapterPtr> allAdapters() const;

    // The watcher's callbacks (public for tests that play the watcher's part).
    void onAdapterArrival(const std::wstring &devicePath, const std::wstring &serial);
    void onAdapterRemoval(const std::wstring &devicePath);
    void scanAdapters(std::uint16_t vendorId, std::uint16_t productId);

protected:
    const AbstractHIDLegendConstants *constants() const { return m_constants.get(); }

private:
    // What a request through the selection reaches: the adapter of the attachment the selection
    // names, with its adapter id; none while its key names another attachment (elsewhere) or
    // none. Binds a selection chosen while its key named none to the attachment it names now.
    struct Target
    {
        std::string key;
        AdapterPtr adapter;
        std::uint8_t id = 0;
        bool elsewhere = false;
    };

    std::uint8_t adapterIdLocked(const std::string &serial) const;
    Target selectedTarget();
    // Under the exclusive lock, unless an adapter of its device path is cached: gives the
    // adapter its key for deviceSerial (FamilySerialKeys), caches it and installs the
    // notifiers. False when its path was cached (the caller releases it).
    bool insertAdapter(const std::wstring &deviceSerial, const AdapterPtr &adapter);
    // Whether an adapter of the device path is cached (shared lock).
    bool isPathCached(const std::wstring &devicePath) const;
    // Called with the exclusive lock held.
    void registerAdapterCallbacks();

    mutable std::mutex m_selectionMutex;
    // The selected key (empty: none) and the attachment it names for the selection.
    std::string m_selectedSerial;
    std::optional<std::uint64_t> m_selectedAttachment;
    std::unique_ptr<HIDHotPlugWatcher> m_hotPlugWatcher;
    mutable std::shared_mutex m_stateLock;
    std::unique_ptr<AbstractHIDLegendConstants> m_constants;
    std::unique_ptr<AbstractHIDLegendXMLGenerator> m_xmlGenerator;
    std::unique_ptr<AbstractHIDLegendCommandExecutor> m_commandExecutor;
    std::unique_ptr<AbstractHIDLegendConditionExecutor> m_conditionExecutor;
    std::unique_ptr<AbstractHIDLegendEventAggregator> m_eventAggregator;
    std::map<std::string, AdapterPtr> m_adapters;
    // The keys of the cached adapters, in the order they were cached. Guarded by m_stateLock.
    FamilySerialKeys m_keys;
};

} // namespace Nolva
