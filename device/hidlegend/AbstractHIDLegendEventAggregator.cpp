#include "AbstractHIDLegendEventAggregator.h"

#include "AbstractHIDLegendAdapter.h"
#include "EventStates.h"
#include "HIDLegendEventEmitters.h"
#include "Log.h"
#include "ThreadName.h"
#include "XmlNodeHelpers.h"

#include <concurrentqueue/concurrentqueue.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Nolva {

namespace {

using AdapterPtr = std::shared_ptr<AbstractHIDLegendAdapter>;

constexpr std::size_t kRaidSetupQueueCapacity = 192;
const std::uint8_t kEventFeatureCodes[] = {0, 1, 2, 3};

// RAID-setup states that the worker advances.
constexpr std::uint8_t kSetupRequested = 1;
constexpr std::uint8_t kSetupPrepared = 2;
constexpr std::uint8_t kSetupFailed = 4;

template <typename State, typename... Extra>
EventStatePtr packageVDState(const AbstractHIDLegendAdapter &adapter, std::int64_t timestamp,
                             Extra... extra)
{
    return std::make_unique<State>(adapter.raidButtonAcknowledgeState(), adapter.raidState(),
                                   adapter.raidMode(), adapter.hddStates(), adapter.deviceKind(),
                                   adapter.isEncrypted(), extra..., timestamp);
}

} // namespace

struct AbstractHIDLegendEventAggregator::Data
{
    Data(PackageVDIdentity packageVD, const Platform::SteadyClock &clock, EventClock eventClock)
        : packageVD(std::move(packageVD))
        , clock(clock)
        , eventClock(std::move(eventClock))
        , raidSetupQueue(kRaidSetupQueueCapacity)
    {}

    // One snapshot of an adapter: its event states by kind.
    using Snapshot = std::vector<std::pair<std::size_t, EventStatePtr>>;

    void run();
    void advanceRaidSetup(AbstractHIDLegendAdapter &adapter);
    bool scan(AbstractHIDLegendAdapter &adapter);
    // Reads a snapshot from the adapter's cache (its state lock, not the snapshot lock), then
    // adds it to the key's history under the snapshot lock.
    Snapshot read(const AbstractHIDLegendAdapter &adapter);
    void capture(const std::string &key, const AbstractHIDLegendAdapter &adapter);
    bool captured(const std::string &key);
    std::string render(const std::string &key, std::uint8_t adapterId);
    std::int64_t stamp() const { return eventClock ? eventClock() : currentEventTimestamp(); }

    const PackageVDIdentity packageVD;
    const Platform::SteadyClock &clock;
    const EventClock eventClock;

    // One scan at a time (the worker's, or a test's); held across the adapter's calls, which
    // may wait for its device. Taken before snapshotMutex.
    std::mutex scanMutex;
    // Guards snapshots only, and is never held across a call that may reach a device: an event
    // read of one enclosure never waits for another's device.
    std::mutex snapshotMutex;
    // Keyed by the adapter's serialKey.
    std::unordered_map<std::string, EventStateQueues> snapshots;
    // True while the adapter has been found unavailable; it is refreshed once it answers.
    // Guarded by scanMutex.
    std::map<std::string, bool> unavailable;

    std::mutex queueMutex;
    std::condition_variable wakeUp;
    std::deque<AdapterPtr> eventQueue;
    std::atomic<bool> stopping{false};

    moodycamel::ConcurrentQueue<AdapterPtr> raidSetupQueue;
    std::thread worker;
};

AbstractHIDLegendEventAggregator::Data::Snapshot
AbstractHIDLegendEventAggregator::Data::read(const AbstractHIDLegendAdapter &adapter)
{
    Snapshot q;
    const auto add = [&q](std::size_t kind, EventStatePtr state) {
        q.emplace_back(kind, std::move(state));
    };
    add(EventKind_Fan, std::make_unique<FanEventState>(adapter.fanStates(), stamp()));
    add(EventKind_HDD, std::make_unique<HDDEventState>(adapter.allHddStates(), stamp()));
    add(EventKind_Temperature,
        std::make_unique<TemperatureEventState>(adapter.temperatureStates(), stamp()));
    add(EventKind_PowerMode, std::make_unique<PowerModeEventState>(adapter.powerMode(), stamp()));

    const auto transition = adapter.raidModeTransition();
    const auto counts = adapter.raidModeTransitionVDCounts();
    // The initiator goes where the shared acknowledge converter looks for suppression: only a
    // set-up this program started (initiator 0) is reported.
    add(EventKind_Acknowledge,
        std::make_unique<AcknowledgeEventState>(
                adapter.raidButtonAcknowledgeState(), transition.first, transition.second,
                adapter.isAcknowledgeRequestCurrent(), static_cast<std::int32_t>(counts.first),
                static_cast<std::int32_t>(counts.second), adapter.raidState(), adapter.deviceKind(),
                adapter.raidSetupInitiator(), stamp()));

    add(EventKind_PackageVD, packageVDState<PackageVDEventState>(adapter, stamp()));
    add(EventKind_RebuildProgress,
        packageVDState<PackageVDRebuildProgressEventState>(
                adapter, stamp(),
                static_cast<std::uint8_t>(adapter.rebuildProgress(nullptr) & 0xFF)));
    add(EventKind_PackageVDModification, packageVDState<PackageVDEventState>(adapter, stamp()));

    FeatureSupportList features;
    for (std::uint8_t code : kEventFeatureCodes)
        features.emplace_back(code, adapter.isFeatureSupported(code) ? 1 : 0);
    add(EventKind_AdapterFeature,
        std::make_unique<AdapterFeatureEventState>(std::move(features), adapter.interfaceType(),
                                                   adapter.isEncrypted(), stamp()));
    add(EventKind_ForceUpdateVD,
        std::make_unique<ForceUpdateVDEventState>(adapter.hddInfos(), stamp()));
    add(EventKind_ForceUpdatePD,
        std::make_unique<ForceUpdatePDEventState>(adapter.hddInfos(), stamp()));
    add(EventKind_AdapterAlias, std::make_unique<AdapterAliasEventState>(adapter.alias(), stamp()));
    add(EventKind_RebuildPowerMode, std::make_unique<RebuildProcessAffectedByPowerModeEventState>(
                                            adapter.powerMode(), adapter.raidState(), stamp()));
    return q;
}

void AbstractHIDLegendEventAggregator::Data::capture(const std::string &key,
                                                     const AbstractHIDLegendAdapter &adapter)
{
    Snapshot snapshot = read(adapter);
    std::lock_guard<std::mutex> lock(snapshotMutex);
    EventStateQueues &queues = snapshots[key];
    for (auto &[kind, state] : snapshot)
        addEventState(queues, kind, std::move(state));
}

bool AbstractHIDLegendEventAggregator::Data::captured(const std::string &key)
{
    std::lock_guard<std::mutex> lock(snapshotMutex);
    return snapshots.count(key) != 0;
}

bool AbstractHIDLegendEventAggregator::Data::scan(AbstractHIDLegendAdapter &adapter)
{
    if (!adapter.isMinConfigurationValid()) {
        adapter.refreshStatus(nullptr);
        return false;
    }
    // The key the adapter is cached, listed and selected by: its history stays reachable
    // after the adapter object is gone, and it does not depend on the unit serial being read.
    const std::string key = adapter.serialKey();
    std::lock_guard<std::mutex> scanning(scanMutex);
    if (!captured(key))
        capture(key, adapter);

    bool changed = false;
    for (int passes = 0; adapter.processPendingChanges();) {
        capture(key, adapter);
        changed = true;
        if (++passes == kMaxPendingChangePasses) {
            logWarning() << "AbstractHIDLegendEventAggregator::scanAdapter: reports still "
                            "pending after "
                         << passes << " passes";
            break;
        }
    }

    if (!adapter.isAvailable()) {
        unavailable[key] = true;
        return true;
    }
    const auto marked = unavailable.find(key);
    if (marked != unavailable.end() && marked->second) {
        adapter.refreshStatus(nullptr);
        capture(key, adapter);
        marked->second = false;
        return true;
    }

    const auto now = clock.now();
    const bool rebuildDue = now - adapter.rebuildProgressTime() >= kRebuildProgressInterval &&
                            adapter.isRebuilding();
    const bool cacheDue = !adapter.isFullCacheReady() &&
                          now - adapter.cacheCompletionTime() >= kFullCacheRetryInterval;
    if (!rebuildDue && !cacheDue)
        return changed;
    bool refreshed = false;
    if (rebuildDue && !adapter.refreshRebuildProgress(&refreshed))
        return false;
    if (cacheDue && !adapter.completeCache(&refreshed))
        return false;
    if (!refreshed)
        return false;
    capture(key, adapter);
    return true;
}

void AbstractHIDLegendEventAggregator::Data::advanceRaidSetup(AbstractHIDLegendAdapter &adapter)
{
    switch (adapter.raidSetupState()) {
    case kSetupRequested:
        adapter.prepareRAIDSetup();
        break;
    case kSetupPrepared:
        adapter.executeRAIDSetup();
        break;
    case kSetupFailed:
        adapter.finishRAIDSetup();
        break;
    default:
        break;
    }
}

// The adapters queued for a scan are taken out under the queue lock and scanned after it is
// released: an adapter thread that signals news while holding its own lock then never waits on
// a worker that waits for that adapter.
void AbstractHIDLegendEventAggregator::Data::run()
{
    std::vector<AdapterPtr> due;
    while (!stopping) {
        AdapterPtr setup;
        while (!stopping && raidSetupQueue.try_dequeue(setup)) {
            if (setup)
                advanceRaidSetup(*setup);
            setup.reset();
        }
        {
            std::unique_lock<std::mutex> lock(queueMutex);
            wakeUp.wait(lock, [this] {
                return stopping || !eventQueue.empty() || raidSetupQueue.size_approx() != 0;
            });
            due.assign(eventQueue.begin(), eventQueue.end());
            eventQueue.clear();
        }
        for (const AdapterPtr &adapter : due) {
            if (stopping)
                break;
            if (adapter)
                scan(*adapter);
        }
        due.clear();
    }
}

std::string AbstractHIDLegendEventAggregator::Data::render(const std::string &key,
                                                           std::uint8_t adapterId)
{
    if (key.empty())
        return printEmptyRootDocument("Events");
    std::lock_guard<std::mutex> lock(snapshotMutex);
    const auto entry = snapshots.find(key);
    if (entry == snapshots.end())
        return printEmptyRootDocument("Events");
    return renderEventQueues(entry->second, key, adapterId, packageVD, hidLegendEventEmitters());
}

AbstractHIDLegendEventAggregator::AbstractHIDLegendEventAggregator(
        PackageVDIdentity packageVD, const Platform::SteadyClock &clock, EventClock eventClock)
    : d(std::make_unique<Data>(std::move(packageVD), clock, std::move(eventClock)))
{
    d->worker = std::thread([data = d.get()] { data->run(); });
    Platform::setThreadName(d->worker, "hl-events");
}

AbstractHIDLegendEventAggregator::~AbstractHIDLegendEventAggregator()
{
    {
        std::lock_guard<std::mutex> lock(d->queueMutex);
        d->stopping = true;
        d->eventQueue.clear();
    }
    d->wakeUp.notify_all();
    if (d->worker.joinable())
        d->worker.join();
}

void AbstractHIDLegendEventAggregator::onAdapterEvent(const AdapterPtr &adapter)
{
    if (!adapter)
        return;
    {
        std::lock_guard<std::mutex> lock(d->queueMutex);
        if (d->stopping)
            return;
        d->eventQueue.push_back(adapter);
    }
    d->wakeUp.notify_all();
}

void AbstractHIDLegendEventAggregator::onRaidSetupChange(const AdapterPtr &adapter)
{
    if (!adapter)
        return;
    d->raidSetupQueue.enqueue(adapter);
    // Taken once so that a worker which found the queue empty is waiting by now.
    {
        std::lock_guard<std::mutex> lock(d->queueMutex);
    }
    d->wakeUp.notify_all();
}

std::string AbstractHIDLegendEventAggregator::getEvent(const AdapterPtr &adapter,
                                                       std::uint8_t adapterId)
{
    if (!adapter)
        return printEmptyRootDocument("Events");
    return d->render(adapter->serialKey(), adapterId);
}

std::string AbstractHIDLegendEventAggregator::getEvent(const std::string &key,
                                                       std::uint8_t adapterId)
{
    return d->render(key, adapterId);
}

bool AbstractHIDLegendEventAggregator::scanAdapter(const AdapterPtr &adapter)
{
    return adapter ? d->scan(*adapter) : false;
}

} // namespace Nolva
