#pragma once

#include "AbstractBridgeWrapperPrivate.h"
#include "FamilySerialKey.h"
#include "SteadyClock.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <shared_mutex>
#include <string>
#include <vector>

namespace Nolva {

class Abstract2BayAdapter;
class Abstract2BayCommandExecutor;
class Abstract2BayConditionExecutor;
class Abstract2BayConstants;
class Abstract2BayEventAggregator;
class Abstract2BayXMLGenerator;
class HIDHotPlugWatcher;
class TimerScheduler;

// The bridge back end shared by the two-bay families: finds the family's enclosures, keeps one
// adapter per HID interface (device path, following hot plug) keyed by its serial key, the text
// its answers list it by and every lookup takes, answers the bridge calls through the family's
// generator and executors, and lets the event aggregator take snapshots every second. The key
// is given by the family's FamilySerialKeys as the adapter is cached (the scan's in device path
// order, then those that arrived while init scanned, then later arrivals in their order): an
// enclosure whose serial no other has keeps its serial's key, one that shares it or reports
// none a twin key. Each keeps its key while it stays attached, whoever joins or leaves beside it.
//
// The selection names the attachment its key named when it was chosen (FamilySerialKeys), or,
// chosen while its key named none, the first one its key names at a request through it. A
// request through the selection reaches that attachment's adapter or nothing: while the key
// names another one, lists and records answer as without a selection, conditions nothing,
// events none and commands 13, nothing sent. The check and the lookup are made together under
// the map lock, so an arrival or removal cannot come between them; the adapter taken reaches
// only the interface it opened.
//
// Threads: the GUI thread (bridge calls), the scan task while init waits, the hot-plug
// watcher's thread (arrival, removal) and the scheduler's worker (the periodic job). Lock
// order: the adapter map lock, then the aggregator, then the adapter's own locks. The periodic
// job, the removal handler, getEvent and the refresh after a command call the aggregator
// without the map lock (the periodic job on the adapters it found listed as it started).
class Abstract2BayBridgeWrapperPrivate : public AbstractBridgeWrapperPrivate
{
public:
    using AdapterPtr = std::shared_ptr<Abstract2BayAdapter>;
    using AdapterMap = std::map<std::string, AdapterPtr>;
    using AdapterList = std::vector<AdapterPtr>;

    // Takes the parts; the condition executor and the aggregator may be null (no conditions,
    // no events, no periodic job). The clock times the periodic job and must outlive this.
    Abstract2BayBridgeWrapperPrivate(
            std::unique_ptr<Abstract2BayConstants> constants,
            std::unique_ptr<Abstract2BayXMLGenerator> xmlGenerator,
            std::unique_ptr<Abstract2BayCommandExecutor> commandExecutor,
            std::unique_ptr<Abstract2BayConditionExecutor> conditionExecutor,
            std::unique_ptr<Abstract2BayEventAggregator> eventAggregator,
            const Platform::SteadyClock &clock = Platform::SteadyClock::system());
    ~Abstract2BayBridgeWrapperPrivate() override;
    Abstract2BayBridgeWrapperPrivate(const Abstract2BayBridgeWrapperPrivate &) = delete;
    Abstract2BayBridgeWrapperPrivate &operator=(const Abstract2BayBridgeWrapperPrivate &) = delete;

    std::string getBridgeVersion() override;
    std::optional<std::string> getArrayInfo(const char *type) override;
    bool selectAdapter(const char *serial) override;
    SingleInfoAnswer getSingleInfo(const char *type, const char *id) override;
    std::optional<std::string> getCondition(const char *request) override;
    std::uint8_t sendCommand(const char *request) override;
    std::uint8_t sendCommandNoCheck(const char *request) override;
    std::optional<std::string> getEvent() override;
    std::optional<std::uint64_t> attachmentOf(const char *serial) override;
    void broadcastToAdapters(int a, int b, int c, int d, int e) override;
    void broadcastPairToAdapters(int a, int b) override;
    bool init() override;
    bool release() override;

    // The family's adapter for a device path; none here.
    virtual AdapterPtr makeNewAdapter(const std::wstring &devicePath);

protected:
    // Enumerates the family's interfaces and prepares one adapter per interface, in device path
    // order; touches neither the cache nor its lock.
    virtual AdapterList scan(std::uint16_t vendorId, std::uint16_t productId);
    // The adapter cached under key (an adapter's key), and whether the key is cached.
    AdapterPtr findAdapter(const std::string &key) const;
    bool hasAdapter(const std::string &key) const;
    // True once init has set up the hot-plug callbacks.
    bool isWatching() const { return m_watching.load(); }

    void onArrival(const std::wstring &path, const std::wstring &serial);
    void onRemoval(const std::wstring &path);

private:
    // What a request through the selection reaches: the adapter of the attachment the selection
    // names; none while its key names another attachment (elsewhere) or none. Binds a selection
    // chosen while its key named none to the attachment it names now.
    struct Target
    {
        AdapterPtr adapter;
        bool elsewhere = false;
    };
    Target selectedTarget();
    std::uint8_t send(const char *request, bool noCheck);
    // With the map lock held exclusively: caches the adapter under its key for serial
    // (FamilySerialKeys); false, caching nothing, when an adapter of its device path is cached.
    bool insertLocked(const std::wstring &serial, const AdapterPtr &adapter);
    void runPeriodicJob();

    // The selected key (empty: none) and the attachment it names for the selection; GUI thread.
    std::string m_selectedSerial;
    std::optional<std::uint64_t> m_selectedAttachment;
    std::unique_ptr<HIDHotPlugWatcher> m_hotPlugWatcher;
    mutable std::shared_mutex m_adaptersLock;
    std::unique_ptr<Abstract2BayConstants> m_constants;
    std::unique_ptr<Abstract2BayXMLGenerator> m_xmlGenerator;
    std::unique_ptr<Abstract2BayCommandExecutor> m_commandExecutor;
    std::unique_ptr<Abstract2BayConditionExecutor> m_conditionExecutor;
    std::unique_ptr<Abstract2BayEventAggregator> m_eventAggregator;
    AdapterMap m_adapters;
    // Adapters the removal handler took out of m_adapters and has not yet closed and updated
    // once more. getEvent updates such an adapter itself, so the events of its removal reach
    // the caller that first sees it gone. Guarded by m_adaptersLock.
    AdapterMap m_leaving;
    // The keys of the cached adapters, in the order they were cached. Guarded by m_adaptersLock.
    FamilySerialKeys m_keys;
    std::unique_ptr<TimerScheduler> m_scheduler;
    const Platform::SteadyClock &m_clock;
    std::atomic<bool> m_watching{false};
};

} // namespace Nolva
