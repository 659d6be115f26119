/*
 * Keeps queues of state snapshots for each adapter, one set per serial key, and renders them as an
 * events document. An update first takes in waiting reports, then deals with a lost or returned
 * adapter, and last refreshes overdue rebuild progress or an incomplete cache. Rendering reads
 * only the stored queues, so a document can also be had by key without an adapter object. One
 * mutex covers updating and rendering, because both work on the same queues.
 */
#include "Abstract2BayEventAggregator.h"

#include "EventConverters.h"
#include "EventStates.h"
#include "Log.h"

#include <map>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace Nolva {

// The methods here take no lock themselves: the public methods hold the mutex around each call,
// and locking it again inside would deadlock.
struct Abstract2BayEventAggregator::Data
{
    Data(std::unique_ptr<Abstract2BayConstants> constants, const Platform::SteadyClock &steadyClock,
         EventClock eventClock)
        : constants(std::move(constants))
        , steadyClock(steadyClock)
        , eventClock(std::move(eventClock))
    {}

    bool update(Abstract2BayEventSource &adapter);
    EventAnswer render(const std::string &key, std::uint8_t adapterId);
    void takeSnapshots(Abstract2BayEventSource &adapter, EventStateQueues &queues);
    // Event stamps come from the injected clock if there is one. They are separate from
    // steadyClock, which only measures the refresh intervals.
    std::int64_t stamp() const { return eventClock ? eventClock() : currentEventTimestamp(); }

    // May be null; render() then leaves the package VD identity at its defaults.
    std::unique_ptr<Abstract2BayConstants> constants;
    // Keyed by the adapter's serialKey.
    std::unordered_map<std::string, EventStateQueues> queues;
    // True: the adapter was found unavailable and is refreshed completely once it answers.
    std::map<std::string, bool> reconnectPending;

    // Held by reference, so the clock must outlive the aggregator.
    const Platform::SteadyClock &steadyClock;
    const EventClock eventClock;
    std::mutex mutex;
};

namespace {

const std::vector<std::uint8_t> kEventFeatureCodes = {0, 1, 2, 3};

// An array snapshot of kinds 5 to 7: the fields the array kinds share, then extra.
template <typename State, typename... Extra>
EventStatePtr packageVDState(const Abstract2BayEventSource &adapter, std::int64_t timestamp,
                             Extra... extra)
{
    // Callers pass the timestamp before the extras, since a parameter pack must come last to be
    // deduced, but the state constructors take it as their last argument.
    return std::make_unique<State>(adapter.acknowledgeMode(true), adapter.packageVDState(true),
                                   adapter.raidMode(true), adapter.hddStates(),
                                   adapter.nxpVersionFirstByte(true), adapter.isEncrypted(),
                                   extra..., timestamp);
}

EventAnswer emptyAnswer()
{
    return EventAnswer{false, kEmptyEventsDocument};
}

} // namespace

// Files one snapshot for each event kind from the adapter's present state. Each gets its own
// stamp, so stamps within one set can differ slightly.
void Abstract2BayEventAggregator::Data::takeSnapshots(Abstract2BayEventSource &adapter,
                                                      EventStateQueues &q)
{
    addEventState(q, EventKind_Fan,
                  std::make_unique<FanEventState>(adapter.fanStates(true), stamp()));
    addEventState(q, EventKind_HDD,
                  std::make_unique<HDDEventState>(adapter.hddStatesFresh(true), stamp()));
    addEventState(
            q, EventKind_Temperature,
            std::make_unique<TemperatureEventState>(adapter.temperatureStates(true), stamp()));
    addEventState(q, EventKind_PowerMode,
                  std::make_unique<PowerModeEventState>(adapter.powerMode(true), stamp()));

    const auto request = adapter.raidSetupRequest();
    const auto counts = adapter.raidSetupVolumeCounts();
    addEventState(q, EventKind_Acknowledge,
                  std::make_unique<AcknowledgeEventState>(
                          adapter.acknowledgeMode(true), request.first, request.second,
                          adapter.acknowledgeMatchesRequest(), counts.first, counts.second,
                          adapter.packageVDState(true), adapter.nxpVersionFirstByte(true), 0,
                          stamp()));

    addEventState(q, EventKind_PackageVD, packageVDState<PackageVDEventState>(adapter, stamp()));
    addEventState(q, EventKind_RebuildProgress,
                  packageVDState<PackageVDRebuildProgressEventState>(
                          adapter, stamp(), adapter.rebuildProgress(nullptr)));
    // The same state type as for EventKind_PackageVD, filed under a kind of its own.
    addEventState(q, EventKind_PackageVDModification,
                  packageVDState<PackageVDEventState>(adapter, stamp()));

    addEventState(q, EventKind_AdapterFeature,
                  std::make_unique<AdapterFeatureEventState>(
                          collectFeatureSupport(kEventFeatureCodes, adapter),
                          adapter.linkType(true), adapter.isEncrypted(), stamp()));
    addEventState(q, EventKind_ForceUpdateVD,
                  std::make_unique<ForceUpdateVDEventState>(adapter.diskDetails(), stamp()));
    addEventState(q, EventKind_ForceUpdatePD,
                  std::make_unique<ForceUpdatePDEventState>(adapter.diskDetails(), stamp()));
    addEventState(q, EventKind_AdapterAlias,
                  std::make_unique<AdapterAliasEventState>(adapter.alias(true), stamp()));
    addEventState(q, EventKind_RebuildPowerMode,
                  std::make_unique<RebuildProcessAffectedByPowerModeEventState>(
                          adapter.powerMode(true), adapter.packageVDState(true), stamp()));
}

bool Abstract2BayEventAggregator::Data::update(Abstract2BayEventSource &adapter)
{
    // Checked before the serial is read, so an adapter without a valid minimal configuration never
    // creates an entry in the queues.
    if (!adapter.isMinConfigurationValid())
        return false;
    const std::string serial = adapter.serialKey();
    auto entry = queues.find(serial);
    // The first sight of a serial fills its queues at once, so there is something to render even
    // if no report is waiting. This alone does not count as a change.
    if (entry == queues.end()) {
        // Filled as a local and moved in afterwards, so an exception while reading the adapter
        // leaves no half-filled entry behind.
        EventStateQueues fresh;
        takeSnapshots(adapter, fresh);
        entry = queues.emplace(serial, std::move(fresh)).first;
    }
    EventStateQueues &adapterQueues = entry->second;

    bool changed = false;
    // Goes on while the adapter still takes in changes, with a set of snapshots after each pass.
    // The limit keeps a device that reports without pause from holding the mutex forever; what is
    // left waits for the next update.
    for (int passes = 0; adapter.processPendingChanges();) {
        takeSnapshots(adapter, adapterQueues);
        changed = true;
        if (++passes == kMaxPendingChangePasses) {
            logWarning() << "Abstract2BayEventAggregator::update: reports still pending after "
                         << passes << " passes";
            break;
        }
    }

    // Tested after the waiting reports, so those are still filed. The old snapshots stay as they
    // are, and each update answers true while the adapter remains unavailable.
    if (!adapter.isAvailable()) {
        reconnectPending[serial] = true;
        return true;
    }
    const auto pending = reconnectPending.find(serial);
    if (pending != reconnectPending.end() && pending->second) {
        adapter.refreshStatus(nullptr);
        takeSnapshots(adapter, adapterQueues);
        // Cleared last: if the refresh or the snapshots throw, the flag stays set and the next
        // update tries again.
        pending->second = false;
        return true;
    }

    const auto now = steadyClock.now();
    // The interval is compared first, so isRebuilding() is asked only once enough time has passed.
    // A gap of exactly the interval already counts as due.
    const bool rebuildDue = now - adapter.lastRebuildProgressUpdate() >= kRebuildProgressInterval &&
                            adapter.isRebuilding();
    const bool cacheDue = !adapter.isFullCacheReady() &&
                          now - adapter.lastFullCacheUpdate() >= kFullCacheRetryInterval;
    if (!rebuildDue && !cacheDue)
        return changed;

    // Both refreshes report through this one flag, and new snapshots are filed only if it ends up
    // set.
    bool refreshed = false;
    if (rebuildDue && !adapter.refreshRebuildProgress(&refreshed))
        return false;
    if (cacheDue && !adapter.completeCache(&refreshed))
        return false;
    if (!refreshed)
        return false;
    takeSnapshots(adapter, adapterQueues);
    return true;
}

EventAnswer Abstract2BayEventAggregator::Data::render(const std::string &key,
                                                      std::uint8_t adapterId)
{
    // An empty key and an unknown one get the same answer: false with the empty events document.
    if (key.empty())
        return emptyAnswer();
    const auto entry = queues.find(key);
    if (entry == queues.end())
        return emptyAnswer();
    PackageVDIdentity packageVD;
    if (constants) {
        packageVD.id = constants->packageVDId();
        packageVD.name = constants->packageVDName();
    }
    return EventAnswer{true, renderEventQueues(entry->second, key, adapterId, packageVD)};
}

Abstract2BayEventAggregator::Abstract2BayEventAggregator(
        std::unique_ptr<Abstract2BayConstants> constants, const Platform::SteadyClock &steadyClock,
        EventClock eventClock)
    : d(std::make_unique<Data>(std::move(constants), steadyClock, std::move(eventClock)))
{}

// Defined here because unique_ptr needs the complete Data type to delete it, and the type is
// complete only in this source file.
Abstract2BayEventAggregator::~Abstract2BayEventAggregator() = default;

bool Abstract2BayEventAggregator::update(const std::shared_ptr<Abstract2BayEventSource> &adapter)
{
    if (!adapter)
        return false;
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->update(*adapter);
}

EventAnswer
Abstract2BayEventAggregator::getEvent(const std::shared_ptr<Abstract2BayEventSource> &adapter,
                                      std::uint8_t adapterId)
{
    if (!adapter)
        return emptyAnswer();
    // One lock spans update and render, so no other thread can change the queues between the two.
    std::lock_guard<std::mutex> lock(d->mutex);
    // The result is ignored: the document is rendered from the stored queues whether or not
    // anything changed.
    d->update(*adapter);
    return d->render(adapter->serialKey(), adapterId);
}

EventAnswer Abstract2BayEventAggregator::getEventWithoutRefresh(const std::string &key,
                                                                std::uint8_t adapterId)
{
    // Does not touch the adapter, but still waits for an update running on another thread, which
    // may be busy with the device.
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->render(key, adapterId);
}

} // namespace Nolva
