#pragma once

#include "AbstractEventState.h"
#include "EventDescriptor.h"
#include "SteadyClock.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace Nolva {

class AbstractHIDLegendAdapter;

// The HID-legend family's event engine; each back end owns one. Its worker thread drives the
// adapters' RAID-setup steps (polled every millisecond from a lock-free queue) and, whenever an
// adapter signals news, takes the snapshot passes its state calls for. getEvent renders the
// pairs queued for one adapter as an "Events" document.
//
// Threads: onAdapterEvent and onRaidSetupChange from any thread (the adapters' reader, timer
// and setup threads); getEvent from the GUI thread. The worker scans with the event-queue lock
// released; a scan holds the snapshot lock only while it adds a snapshot read before from the
// adapter's cache, never across an adapter call that may reach the device, so getEvent never
// waits for a device (another enclosure's, slow or streaming, included). The adapter's own
// locks are taken inside its operations.
class AbstractHIDLegendEventAggregator
{
public:
    static constexpr std::chrono::minutes kRebuildProgressInterval{1};
    static constexpr std::chrono::seconds kFullCacheRetryInterval{15};
    // Snapshot passes one scan takes for reports the adapter keeps draining; the rest wait for
    // the next scan, so an enclosure that never stops reporting cannot hold the worker.
    static constexpr int kMaxPendingChangePasses = 64;

    // clock times the worker's 1 ms wait and the refresh intervals and must outlive the
    // aggregator; eventClock stamps the snapshots.
    explicit AbstractHIDLegendEventAggregator(
            PackageVDIdentity packageVD = PackageVDIdentity(),
            const Platform::SteadyClock &clock = Platform::SteadyClock::system(),
            EventClock eventClock = currentEventTimestamp);
    // Stops and joins the worker; queued adapters are dropped without a scan.
    virtual ~AbstractHIDLegendEventAggregator();
    AbstractHIDLegendEventAggregator(const AbstractHIDLegendEventAggregator &) = delete;
    AbstractHIDLegendEventAggregator &operator=(const AbstractHIDLegendEventAggregator &) = delete;

    // Queues the adapter for a scan and wakes the worker.
    void onAdapterEvent(const std::shared_ptr<AbstractHIDLegendAdapter> &adapter);
    // Queues the adapter for its next RAID-setup step; never blocks.
    void onRaidSetupChange(const std::shared_ptr<AbstractHIDLegendAdapter> &adapter);

    // The compact "Events" document of the pairs queued for the adapter, with adapterId as
    // AdapterID and the adapter's serialKey (the key the back end caches, lists and selects it
    // by) as each event's Serial; the history is keyed by that key, so the key reaches it after
    // the adapter has gone. The history is consumed, each kind keeping its newest snapshot. A
    // null adapter, an empty key or one never scanned gives "<Events/>".
    std::string getEvent(const std::shared_ptr<AbstractHIDLegendAdapter> &adapter,
                         std::uint8_t adapterId);
    std::string getEvent(const std::string &key, std::uint8_t adapterId);

    // One scan of the adapter as the worker runs it (tests and the worker): true when it found
    // changes.
    bool scanAdapter(const std::shared_ptr<AbstractHIDLegendAdapter> &adapter);

private:
    struct Data;
    std::unique_ptr<Data> d;
};

} // namespace Nolva
