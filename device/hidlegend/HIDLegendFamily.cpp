/*
 * Answers which features apply from the cached power mode, RAID mode and RAID state, and refreshes
 * that cache from the device. A refresh reads the RAID state first and gives up before storing
 * anything if the array is starting or unknown. After that, each step reports differences through
 * the same changed flag, which is raised but not cleared here.
 */
#include "HIDLegendFamily.h"

#include "ChangeTracking.h"
#include "RaidModes.h"

namespace Nolva {

namespace {

constexpr std::uint8_t kLowPower = 1;
constexpr std::uint8_t kRaid0 = 0;
constexpr std::uint8_t kRaid1 = 1;
constexpr std::uint8_t kJbod = 3;
constexpr std::uint8_t kRaidStateOffline = 3;

void store(std::uint8_t &cached, std::uint8_t fresh, bool *changed)
{
    if (changed && cached != fresh)
        *changed = true;
    cached = fresh;
}

} // namespace

HIDLegendFamilyAdapterPrivate::~HIDLegendFamilyAdapterPrivate()
{
    // Called at this level because virtual calls made from a base destructor would no longer reach
    // this class's overrides.
    release();
}

bool HIDLegendFamilyAdapterPrivate::isFeature0Supported() const
{
    return m_powerMode != kLowPower;
}

bool HIDLegendFamilyAdapterPrivate::isFeature1Supported() const
{
    return m_raidMode == kJbod && !m_unitSerialNumber.empty();
}

bool HIDLegendFamilyAdapterPrivate::isFeature2Supported() const
{
    return m_powerMode != kLowPower && !(m_raidMode == kRaid0 && m_raidState == kRaidStateOffline);
}

bool HIDLegendFamilyAdapterPrivate::isFeature3Supported() const
{
    if (m_powerMode == kLowPower)
        return false;
    // JBOD is exempt from the state test: outside low power, mode 3 in state 3 qualifies, while
    // mode 1 in state 3 does not.
    if (m_raidMode != kJbod && (m_raidState == kRaidStateOffline ||
                                m_raidState == kRaidStateStarting || m_raidState == kUnknownState))
        return false;
    return m_raidMode == kRaid0 || m_raidMode == kRaid1 || m_raidMode == kJbod;
}

bool HIDLegendFamilyAdapterPrivate::refreshStatus(bool *changed)
{
    if (!hasDeviceInfo())
        return false;
    const std::uint8_t raidState = claimRAIDState();
    if (raidState == kRaidStateStarting || raidState == kUnknownState)
        return false;

    // Claimed only while still unknown; a known type is kept across refreshes.
    if (m_interfaceType == kUnknownState)
        store(m_interfaceType, claimInterfaceType(), changed);

    const std::uint8_t raidMode = arrayRaidMode(claimRAIDMode());
    if (changed && (raidMode != m_raidMode || raidState != m_raidState))
        *changed = true;
    m_raidMode = raidMode;
    m_raidState = raidState;

    ByteTable hddStates = claimHDDStates();
    swapAndFlagChange(m_hddStates, hddStates, changed);

    store(m_raidButtonAcknowledgeState, claimRAIDBtnAck(), changed);
    store(m_powerMode, claimPowerModeState(), changed);

    // An alias that cannot be read keeps the one last read (or stays unknown).
    if (std::optional<std::string> alias = readAlias()) {
        swapAndFlagChange(m_alias, *alias, changed);
        m_aliasUnknown = false;
    }

    // Emptied first so that completeCache starts without entries from the previous refresh.
    m_hddInfos.clear();
    m_temperatureStates.clear();
    m_fanStates.clear();
    completeCache(changed);

    // Seeds both modes from the first mode read, with no initiator. Once either field holds a
    // known mode, later refreshes leave them alone.
    if (m_previousRaidMode == kUnknownRaidMode && m_requestedRaidMode == kUnknownRaidMode) {
        m_previousRaidMode = m_raidMode;
        m_requestedRaidMode = m_raidMode;
        m_raidSetupInitiator = kInitiatorNone;
    }
    return true;
}

} // namespace Nolva
