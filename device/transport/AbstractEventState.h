#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

namespace Nolva {

// Whole seconds since 1970-01-01 00:00 UTC, truncated: the time stamp of snapshots and of the
// events they produce. Injectable so that tests get fixed stamps.
using EventClock = std::function<std::int64_t()>;
// The system clock's reading in that form.
std::int64_t currentEventTimestamp();

// One snapshot of one kind of a native adapter's state. The difference between two consecutive
// snapshots of a kind becomes events. A snapshot is never changed after construction; it is
// owned by the queue that holds it.
class AbstractEventState
{
public:
    virtual ~AbstractEventState();
    // False when a field that the class tests holds a value marking it as not known; such a
    // snapshot is never queued.
    virtual bool isValid() const = 0;

    // Seconds since the epoch when the snapshot was taken; the TimeStamp of every event that
    // the snapshot yields as the newer one of a pair.
    const std::int64_t timestamp;

protected:
    explicit AbstractEventState(std::int64_t timestamp);
    AbstractEventState(const AbstractEventState &) = delete;
    AbstractEventState &operator=(const AbstractEventState &) = delete;
};

// The thirteen snapshot kinds, in the order every snapshot pass builds them and every render
// converts them; the index is the number the pass's log lines print.
enum EventKind : std::size_t {
    EventKind_Fan = 0,
    EventKind_HDD = 1,
    EventKind_Temperature = 2,
    EventKind_PowerMode = 3,
    EventKind_Acknowledge = 4,
    EventKind_PackageVD = 5,
    EventKind_RebuildProgress = 6,
    EventKind_PackageVDModification = 7,
    EventKind_AdapterFeature = 8,
    EventKind_ForceUpdateVD = 9,
    EventKind_ForceUpdatePD = 10,
    EventKind_AdapterAlias = 11,
    EventKind_RebuildPowerMode = 12,
};
constexpr std::size_t kEventKindCount = 13;

using EventStatePtr = std::unique_ptr<AbstractEventState>;
using EventStateQueue = std::deque<EventStatePtr>;
// One queue per kind, in kind order. The newest snapshot of a kind stays at the back as the
// reference for the next pass.
using EventStateQueues = std::array<EventStateQueue, kEventKindCount>;

// One step of a snapshot pass: appends a valid snapshot to its kind's queue, which owns it from
// then on. A null snapshot logs "addEventState: broken event ptr for typeid(<kind>)", an invalid
// one "addEventState: event ptr is invalid for typeid(<kind>)" and is deleted; either way the
// kind keeps its previous reference. A kind outside the thirteen is dropped the same way.
void addEventState(EventStateQueues &queues, std::size_t kind, EventStatePtr state);

} // namespace Nolva
