#pragma once

#include "Abstract2BayConstants.h"
#include "Abstract2BayEventSource.h"
#include "AbstractEventState.h"
#include "SteadyClock.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace Nolva {

// An "Events" answer: ok says whether an adapter's queued snapshots were rendered; events is
// the compact document, "<Events/>" when there is nothing to tell.
struct EventAnswer
{
    bool ok = false;
    std::string events;
};

// The event engine of the two-bay families; each back end owns one. Per adapter key (its
// serialKey, the Serial of its events) it keeps the thirteen snapshot queues, takes a snapshot
// pass whenever the adapter's state may have changed, and renders the pairs queued since the
// last request as one "Events" document.
//
// Threads: it has none. The back end's periodic job, its removal handler and the GUI thread may
// call at the same time; one mutex keeps update, getEvent (its update and its render together)
// and getEventWithoutRefresh apart. Lock order: the back end's adapter-map lock, then this
// mutex, then the adapter's own locks (taken inside the adapter's operations). The aggregator
// never calls the back end, so holding the map lock while calling in is safe.
class Abstract2BayEventAggregator
{
public:
    // How often a running rebuild is re-read, and how soon an incomplete cache is retried.
    static constexpr std::chrono::minutes kRebuildProgressInterval{1};
    static constexpr std::chrono::seconds kFullCacheRetryInterval{15};
    // Snapshot passes one update takes for reports the adapter keeps draining; the rest wait
    // for the next update, so a device that never stops reporting cannot hold the mutex.
    static constexpr int kMaxPendingChangePasses = 64;

    // steadyClock times the refresh intervals and must outlive the aggregator; eventClock
    // stamps the snapshots.
    explicit Abstract2BayEventAggregator(
            std::unique_ptr<Abstract2BayConstants> constants,
            const Platform::SteadyClock &steadyClock = Platform::SteadyClock::system(),
            EventClock eventClock = currentEventTimestamp);
    ~Abstract2BayEventAggregator();
    Abstract2BayEventAggregator(const Abstract2BayEventAggregator &) = delete;
    Abstract2BayEventAggregator &operator=(const Abstract2BayEventAggregator &) = delete;

    // Takes the snapshot passes the adapter's state calls for. False without an adapter, before
    // its minimum configuration is known, when a due refresh failed or when it changed nothing;
    // true when a pass was taken or the adapter was found unavailable.
    bool update(const std::shared_ptr<Abstract2BayEventSource> &adapter);

    // Updates the adapter, then renders its queued pairs with adapterId as AdapterID. Without
    // an adapter: "<Events/>" and false.
    EventAnswer getEvent(const std::shared_ptr<Abstract2BayEventSource> &adapter,
                         std::uint8_t adapterId);

    // Renders the pairs still queued for the adapter key (a serialKey) without taking a pass:
    // for an adapter that is gone. An empty or unknown key gives "<Events/>" and false.
    EventAnswer getEventWithoutRefresh(const std::string &key, std::uint8_t adapterId);

private:
    struct Data;
    std::unique_ptr<Data> d;
};

} // namespace Nolva
