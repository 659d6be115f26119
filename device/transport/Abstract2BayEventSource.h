#pragma once

#include "EventStates.h"
#include "HDDInfo.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Nolva {

// A two-bay adapter as the event aggregator sees it: the operations it calls, each taking the
// adapter's own locks (cached values under its shared lock; refreshStatus,
// refreshRebuildProgress and completeCache read the device under its exclusive lock). The
// aggregator calls every operation that takes a `cached` flag with true: the value last read
// from the device, 15 when not read yet. Nothing here calls back into the aggregator.
class Abstract2BayEventSource
{
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~Abstract2BayEventSource();

    // Disk count and states, array state, acknowledge mode, power mode and RAID mode are known.
    virtual bool isMinConfigurationValid() const = 0;
    // The HID device still answers.
    virtual bool isAvailable() const = 0;
    // Drains one batch of queued device reports into the caches; true when a report was taken.
    virtual bool processPendingChanges() = 0;
    // The device serial the enclosure reports.
    virtual std::wstring serialNumber() const = 0;
    // The key the family lists the enclosure by: the aggregator's key and the Serial of its
    // events. Here the adapterSerial of serialNumber; an adapter that its back end names
    // otherwise (enclosures sharing a serial) answers that key.
    virtual std::string serialKey() const;
    // Re-reads RAID mode, array state, alias, disk states and acknowledge mode; changed (may be
    // null) is ORed with whether a value changed.
    virtual bool refreshStatus(bool *changed) = 0;
    // The cached array state is 1.
    virtual bool isRebuilding() const = 0;
    virtual TimePoint lastRebuildProgressUpdate() const = 0;
    virtual TimePoint lastFullCacheUpdate() const = 0;
    // Re-reads the disks' rebuild counts; ORs "changed" into *changed; true on success.
    virtual bool refreshRebuildProgress(bool *changed) = 0;
    // Disk details, temperature and fan tables (and, where supported, the USB bridge serial)
    // are complete.
    virtual bool isFullCacheReady() const = 0;
    // Fills what is still missing; ORs "changed" into *changed; true on success.
    virtual bool completeCache(bool *changed) = 0;

    virtual EventStateMap fanStates(bool cached) const = 0;
    // Every bay's disk state.
    virtual EventStateMap hddStatesFresh(bool cached) const = 0;
    virtual EventStateMap temperatureStates(bool cached) const = 0;
    // The present disks: the bays without the states 1, 2 and 15.
    virtual EventStateMap hddStates() const = 0;
    virtual std::uint8_t powerMode(bool cached) const = 0;
    virtual std::uint8_t acknowledgeMode(bool cached) const = 0;
    virtual std::uint8_t packageVDState(bool cached) const = 0;
    virtual std::uint8_t raidMode(bool cached) const = 0;
    virtual std::uint8_t linkType(bool cached) const = 0;
    // The product code: 6, 7, 9 or 11 for the two-bay products.
    virtual std::uint8_t nxpVersionFirstByte(bool cached) const = 0;
    // (RAID mode when the pending set-up request was made, requested mode).
    virtual std::pair<std::uint8_t, std::uint8_t> raidSetupRequest() const = 0;
    // Volume counts of those two modes: 1 for RAID 0 and 1, the present disks for JBOD, else 0.
    virtual std::pair<std::int32_t, std::int32_t> raidSetupVolumeCounts() const = 0;
    // The device's acknowledge request is this program's own.
    virtual bool acknowledgeMatchesRequest() const = 0;
    virtual bool isEncrypted() const = 0;
    // The array's rebuild percentage 0 to 100; known (may be null) says whether it is reliable.
    virtual std::uint8_t rebuildProgress(bool *known) const = 0;
    virtual HDDInfoMap diskDetails() const = 0;
    virtual std::string alias(bool cached) const = 0;
    // Feature codes 0 to 4; any other code is not supported.
    virtual bool isFeatureSupported(std::uint8_t feature) const = 0;
};

// (code, support byte 0 or 1) for each feature code, in the order of the codes.
FeatureSupportList collectFeatureSupport(const std::vector<std::uint8_t> &features,
                                         const Abstract2BayEventSource &adapter);

} // namespace Nolva
