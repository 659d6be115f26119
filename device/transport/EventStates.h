#pragma once

#include "AbstractEventState.h"
#include "HDDInfo.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The twelve snapshot classes of the native event engine. Each constructor takes the field
// values in declaration order (containers and texts are moved in) and then the time stamp,
// which defaults to the system clock's reading.
//
// Markers of a value not known: 127 in state bytes, 15 in RAID-mode bytes, 255 in the product
// code. A RAID-mode byte is usable when it is 0 (RAID 0), 1 (RAID 1) or 3 (JBOD).
namespace Nolva {

// Index (fan, sensor or disk slot) to state byte, iterated in ascending index order.
using EventStateMap = std::map<std::uint8_t, std::uint8_t>;
// (feature code, support byte) pairs in the order the codes were asked.
using FeatureSupportList = std::vector<std::pair<std::uint8_t, std::uint8_t>>;

// Fan states: 0 optimal, 1 failure, 2 absent. Valid unless an entry holds 127 (empty is valid).
class FanEventState : public AbstractEventState
{
public:
    explicit FanEventState(EventStateMap states, std::int64_t timestamp = currentEventTimestamp());
    bool isValid() const override;

    const EventStateMap states;
};

// Sensor states: 0 optimal, 1 warning, 2 critical. Valid unless an entry holds 127.
class TemperatureEventState : public AbstractEventState
{
public:
    explicit TemperatureEventState(EventStateMap states,
                                   std::int64_t timestamp = currentEventTimestamp());
    bool isValid() const override;

    const EventStateMap states;
};

// Disk slot states: 0 online, 1 offline, 2 removed, 5 encrypted. Valid when not empty and no
// entry holds 127.
class HDDEventState : public AbstractEventState
{
public:
    explicit HDDEventState(EventStateMap states, std::int64_t timestamp = currentEventTimestamp());
    bool isValid() const override;

    const EventStateMap states;
};

// 0 normal, 1 low power. Valid unless 127.
class PowerModeEventState : public AbstractEventState
{
public:
    explicit PowerModeEventState(std::uint8_t powerMode,
                                 std::int64_t timestamp = currentEventTimestamp());
    bool isValid() const override;

    const std::uint8_t powerMode;
};

// The RAID-button acknowledge request. acknowledgeMode: 0 none, 1 requested, 2 acknowledged,
// 3 cancelled, 4 timed out. packageVDState: 0 normal, 1 rebuilding, 2 degraded, 3 offline.
// ownRequest: the pending request is this program's. The volume counts are those of the
// previous and the requested mode (1 for RAID 0 and 1, the disk count for JBOD, 0 otherwise).
// suppressEvents: nonzero when the change must yield no event.
// Valid when acknowledgeMode and packageVDState are not 127, previousRaidMode is not 15,
// requestedRaidMode is usable, both counts are nonzero and productCode is not 255.
class AcknowledgeEventState : public AbstractEventState
{
public:
    AcknowledgeEventState(std::uint8_t acknowledgeMode, std::uint8_t previousRaidMode,
                          std::uint8_t requestedRaidMode, bool ownRequest,
                          std::int32_t previousVolumeCount, std::int32_t requestedVolumeCount,
                          std::uint8_t packageVDState, std::uint8_t productCode,
                          std::uint8_t suppressEvents,
                          std::int64_t timestamp = currentEventTimestamp());
    bool isValid() const override;

    const std::uint8_t acknowledgeMode;
    const std::uint8_t previousRaidMode;
    const std::uint8_t requestedRaidMode;
    const bool ownRequest;
    const std::int32_t previousVolumeCount;
    const std::int32_t requestedVolumeCount;
    const std::uint8_t packageVDState;
    const std::uint8_t productCode;
    const std::uint8_t suppressEvents;
};

// The array: valid when acknowledgeMode and packageVDState are not 127, raidMode is not 15 and
// productCode is not 255. hddStates holds the disk slots as in HDDEventState.
class PackageVDEventState : public AbstractEventState
{
public:
    PackageVDEventState(std::uint8_t acknowledgeMode, std::uint8_t packageVDState,
                        std::uint8_t raidMode, EventStateMap hddStates, std::uint8_t productCode,
                        bool encrypted, std::int64_t timestamp = currentEventTimestamp());
    bool isValid() const override;

    const std::uint8_t acknowledgeMode;
    const std::uint8_t packageVDState;
    const std::uint8_t raidMode;
    const EventStateMap hddStates;
    const std::uint8_t productCode;
    const bool encrypted;
};

// The array with its rebuild percentage (0 to 100); validity as for the array.
class PackageVDRebuildProgressEventState : public PackageVDEventState
{
public:
    PackageVDRebuildProgressEventState(std::uint8_t acknowledgeMode, std::uint8_t packageVDState,
                                       std::uint8_t raidMode, EventStateMap hddStates,
                                       std::uint8_t productCode, bool encrypted,
                                       std::uint8_t rebuildProgress,
                                       std::int64_t timestamp = currentEventTimestamp());

    const std::uint8_t rebuildProgress;
};

// Valid when linkType is not 127 and features is not empty.
class AdapterFeatureEventState : public AbstractEventState
{
public:
    AdapterFeatureEventState(FeatureSupportList features, std::uint8_t linkType, bool encrypted,
                             std::int64_t timestamp = currentEventTimestamp());
    bool isValid() const override;

    const FeatureSupportList features;
    const std::uint8_t linkType;
    const bool encrypted;
};

// Per-disk details, converted into an array refresh. Always valid.
class ForceUpdateVDEventState : public AbstractEventState
{
public:
    explicit ForceUpdateVDEventState(HDDInfoMap disks,
                                     std::int64_t timestamp = currentEventTimestamp());
    bool isValid() const override;

    const HDDInfoMap disks;
};

// Per-disk details, converted into disk refreshes. Always valid.
class ForceUpdatePDEventState : public AbstractEventState
{
public:
    explicit ForceUpdatePDEventState(HDDInfoMap disks,
                                     std::int64_t timestamp = currentEventTimestamp());
    bool isValid() const override;

    const HDDInfoMap disks;
};

// Always valid.
class AdapterAliasEventState : public AbstractEventState
{
public:
    explicit AdapterAliasEventState(std::string alias,
                                    std::int64_t timestamp = currentEventTimestamp());
    bool isValid() const override;

    const std::string alias;
};

// Valid when neither byte is 127.
class RebuildProcessAffectedByPowerModeEventState : public AbstractEventState
{
public:
    RebuildProcessAffectedByPowerModeEventState(std::uint8_t powerMode, std::uint8_t packageVDState,
                                                std::int64_t timestamp = currentEventTimestamp());
    bool isValid() const override;

    const std::uint8_t powerMode;
    const std::uint8_t packageVDState;
};

} // namespace Nolva
