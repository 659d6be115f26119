/*
 * Fills the immutable snapshots of the event engine and decides which of them are usable. A
 * constructor only stores what it is given and passes the time stamp to the base class; it rejects
 * nothing, so a snapshot with unknown readings can exist until isValid is asked. The checks
 * compare fields with the marker for their kind, and the fan, sensor and disk snapshots share one
 * scan of their maps.
 */
#include "EventStates.h"

#include "RaidModes.h"

namespace Nolva {

namespace {

// The markers are not interchangeable: a previousRaidMode of 127 or a state byte of 15 passes as a
// known value, so each field must be tested against the constant of its own kind.
constexpr std::uint8_t kUnknownState = 127;
constexpr std::uint8_t kUnknownRaidMode = 15;
constexpr std::uint8_t kUnknownProductCode = 255;

// Stops at the first unknown value, and one such entry condemns the whole map: {0: 0, 1: 127}
// gives true although index 0 is known. An empty map gives false, as the loop never runs.
bool holdsUnknownState(const EventStateMap &states)
{
    for (const auto &entry : states) {
        if (entry.second == kUnknownState)
            return true;
    }
    return false;
}

} // namespace

// In the initializer the inner name is the parameter and the outer one the member. Code added to
// the body would still see the parameter under the bare name, already moved from, and would need
// this->states to read the snapshot.
FanEventState::FanEventState(EventStateMap states, std::int64_t timestamp)
    : AbstractEventState(timestamp)
    , states(std::move(states))
{}

bool FanEventState::isValid() const
{
    return !holdsUnknownState(states);
}

TemperatureEventState::TemperatureEventState(EventStateMap states, std::int64_t timestamp)
    : AbstractEventState(timestamp)
    , states(std::move(states))
{}

bool TemperatureEventState::isValid() const
{
    return !holdsUnknownState(states);
}

HDDEventState::HDDEventState(EventStateMap states, std::int64_t timestamp)
    : AbstractEventState(timestamp)
    , states(std::move(states))
{}

bool HDDEventState::isValid() const
{
    // The empty map is refused separately because the scan alone would accept it, as it does for
    // fans and sensors.
    return !states.empty() && !holdsUnknownState(states);
}

PowerModeEventState::PowerModeEventState(std::uint8_t powerMode, std::int64_t timestamp)
    : AbstractEventState(timestamp)
    , powerMode(powerMode)
{}

bool PowerModeEventState::isValid() const
{
    return powerMode != kUnknownState;
}

AcknowledgeEventState::AcknowledgeEventState(std::uint8_t acknowledgeMode,
                                             std::uint8_t previousRaidMode,
                                             std::uint8_t requestedRaidMode, bool ownRequest,
                                             std::int32_t previousVolumeCount,
                                             std::int32_t requestedVolumeCount,
                                             std::uint8_t packageVDState, std::uint8_t productCode,
                                             std::uint8_t suppressEvents, std::int64_t timestamp)
    : AbstractEventState(timestamp)
    , acknowledgeMode(acknowledgeMode)
    , previousRaidMode(previousRaidMode)
    , requestedRaidMode(requestedRaidMode)
    , ownRequest(ownRequest)
    , previousVolumeCount(previousVolumeCount)
    , requestedVolumeCount(requestedVolumeCount)
    , packageVDState(packageVDState)
    , productCode(productCode)
    , suppressEvents(suppressEvents)
{}

bool AcknowledgeEventState::isValid() const
{
    // The requested mode must pass isArrayRaidMode, while the previous one need only differ from
    // 15. The volume counts narrow that further: a previous mode of 2, counted as 0 volumes, is
    // refused through previousVolumeCount. ownRequest and suppressEvents have no influence.
    return acknowledgeMode != kUnknownState && previousRaidMode != kUnknownRaidMode &&
           isArrayRaidMode(requestedRaidMode) && previousVolumeCount != 0 &&
           requestedVolumeCount != 0 && packageVDState != kUnknownState &&
           productCode != kUnknownProductCode;
}

PackageVDEventState::PackageVDEventState(std::uint8_t acknowledgeMode, std::uint8_t packageVDState,
                                         std::uint8_t raidMode, EventStateMap hddStates,
                                         std::uint8_t productCode, bool encrypted,
                                         std::int64_t timestamp)
    : AbstractEventState(timestamp)
    , acknowledgeMode(acknowledgeMode)
    , packageVDState(packageVDState)
    , raidMode(raidMode)
    , hddStates(std::move(hddStates))
    , productCode(productCode)
    , encrypted(encrypted)
{}

bool PackageVDEventState::isValid() const
{
    // hddStates takes no part, so an array whose slot map is empty or holds a 127 is still valid
    // here, unlike the same map in HDDEventState.
    return acknowledgeMode != kUnknownState && packageVDState != kUnknownState &&
           raidMode != kUnknownRaidMode && productCode != kUnknownProductCode;
}

// The inherited isValid applies, so rebuildProgress is stored without a range check and the caller
// must supply 0 to 100.
PackageVDRebuildProgressEventState::PackageVDRebuildProgressEventState(
        std::uint8_t acknowledgeMode, std::uint8_t packageVDState, std::uint8_t raidMode,
        EventStateMap hddStates, std::uint8_t productCode, bool encrypted,
        std::uint8_t rebuildProgress, std::int64_t timestamp)
    : PackageVDEventState(acknowledgeMode, packageVDState, raidMode, std::move(hddStates),
                          productCode, encrypted, timestamp)
    , rebuildProgress(rebuildProgress)
{}

AdapterFeatureEventState::AdapterFeatureEventState(FeatureSupportList features,
                                                   std::uint8_t linkType, bool encrypted,
                                                   std::int64_t timestamp)
    : AbstractEventState(timestamp)
    , features(std::move(features))
    , linkType(linkType)
    , encrypted(encrypted)
{}

bool AdapterFeatureEventState::isValid() const
{
    return linkType != kUnknownState && !features.empty();
}

ForceUpdateVDEventState::ForceUpdateVDEventState(HDDInfoMap disks, std::int64_t timestamp)
    : AbstractEventState(timestamp)
    , disks(std::move(disks))
{}

bool ForceUpdateVDEventState::isValid() const
{
    // No marker is looked for in the disk details, so even an empty map passes.
    return true;
}

ForceUpdatePDEventState::ForceUpdatePDEventState(HDDInfoMap disks, std::int64_t timestamp)
    : AbstractEventState(timestamp)
    , disks(std::move(disks))
{}

bool ForceUpdatePDEventState::isValid() const
{
    return true;
}

AdapterAliasEventState::AdapterAliasEventState(std::string alias, std::int64_t timestamp)
    : AbstractEventState(timestamp)
    , alias(std::move(alias))
{}

bool AdapterAliasEventState::isValid() const
{
    return true;
}

RebuildProcessAffectedByPowerModeEventState::RebuildProcessAffectedByPowerModeEventState(
        std::uint8_t powerMode, std::uint8_t packageVDState, std::int64_t timestamp)
    : AbstractEventState(timestamp)
    , powerMode(powerMode)
    , packageVDState(packageVDState)
{}

bool RebuildProcessAffectedByPowerModeEventState::isValid() const
{
    // One unknown byte is enough to refuse: powerMode 0 with packageVDState 127 gives false.
    return powerMode != kUnknownState && packageVDState != kUnknownState;
}

} // namespace Nolva
