/*
 * Puts a lock around the device side of an adapter, which it owns through d and to which it
 * forwards nearly everything. Methods that read state hold the device side's m_stateLock shared,
 * so they can run side by side; methods that change it hold the lock exclusively. A few calls,
 * such as release, the serial number and the cache resets, forward without taking the lock here.
 * The lock is not recursive, so a method that holds it has to call the device side directly and
 * not another locking method of this class. Results are returned by value, as snapshots that do
 * not follow later changes.
 */
#include "AbstractHIDLegendAdapter.h"

#include "AdapterSerial.h"
#include "RaidModes.h"

namespace Nolva {

namespace {

using Shared = std::shared_lock<std::shared_mutex>;
using Exclusive = std::unique_lock<std::shared_mutex>;

} // namespace

// Takes over ownership. In the initializer the outer d is the member and the inner one the
// parameter. The forwarding methods use d without a null check, so an adapter built from null can
// only be destroyed.
AbstractHIDLegendAdapter::AbstractHIDLegendAdapter(
        std::unique_ptr<AbstractHIDLegendAdapterPrivate> d)
    : d(std::move(d))
{}

// The device side's timer calls its virtual steps until it is released: released here, while the
// whole object still stands, not in the base part's destructor after the family's part is gone.
AbstractHIDLegendAdapter::~AbstractHIDLegendAdapter()
{
    // After an explicit release() this is a second call, so the device side's release has to bear
    // being called twice.
    if (d)
        d->release();
}

void AbstractHIDLegendAdapter::release()
{
    d->release();
}

// This and the next two forward without m_stateLock, so at this level they do not wait for a
// running exclusive call such as completeCache.
bool AbstractHIDLegendAdapter::isAvailable() const
{
    return d->isAvailable();
}

std::wstring AbstractHIDLegendAdapter::devicePath() const
{
    return d->devicePath();
}

std::wstring AbstractHIDLegendAdapter::serialNumber() const
{
    return d->serialNumber();
}

// A key set through setSerialKey wins; otherwise the key is derived from the device's serial
// number anew at each call.
std::string AbstractHIDLegendAdapter::serialKey() const
{
    // Fetched once into a local, so a setSerialKey on another thread cannot come between the test
    // and the use.
    if (std::optional<std::string> given = m_serialKey.get())
        return *given;
    return adapterSerial(serialNumber());
}

void AbstractHIDLegendAdapter::setSerialKey(const std::string &key)
{
    // The key belongs to this object and not to the device state, so m_stateLock is not involved.
    m_serialKey.set(key);
}

bool AbstractHIDLegendAdapter::isMinConfigurationValid() const
{
    // The mutex lives in the object d points to, and a const method does not make that object
    // const, so read methods can lock it.
    Shared lock(d->m_stateLock);
    return d->isMinConfigurationValid();
}

bool AbstractHIDLegendAdapter::isFullCacheReady() const
{
    Shared lock(d->m_stateLock);
    return d->isFullCacheReady();
}

bool AbstractHIDLegendAdapter::refreshStatus(bool *changed)
{
    Exclusive lock(d->m_stateLock);
    return d->refreshStatus(changed);
}

bool AbstractHIDLegendAdapter::completeCache(bool *changed)
{
    Exclusive lock(d->m_stateLock);
    return d->completeCache(changed);
}

// Unlike refreshStatus, the device side's result is not returned here but merged into *changed,
// and the return value is true in every case. A caller that passes null therefore does not learn
// whether anything moved.
bool AbstractHIDLegendAdapter::refreshRebuildProgress(bool *changed)
{
    Exclusive lock(d->m_stateLock);
    const bool progressed = d->refreshRebuildProgress(changed);
    // Merged with "or", so a change already noted in the flag is not lost: true before and no
    // progress now stays true.
    if (changed)
        *changed = *changed || progressed;
    return true;
}

// Takes no lock here. The outcome arrives through a shared future, which several callers may hold
// and wait on.
std::shared_future<bool> AbstractHIDLegendAdapter::startFullCacheReset()
{
    return d->startFullCacheReset();
}

std::shared_future<bool> AbstractHIDLegendAdapter::startMinimalCacheReset()
{
    return d->startMinimalCacheReset();
}

bool AbstractHIDLegendAdapter::processPendingChanges()
{
    // Exclusive, because handling pending reports may update the state the getters read.
    Exclusive lock(d->m_stateLock);
    return d->processInputReports(true);
}

// The old notifier is replaced under the exclusive lock, so no reader sees it half changed. A
// notifier that runs while the lock is held must not call a locking method of this class, as that
// would block on its own thread.
void AbstractHIDLegendAdapter::setEventNotifier(std::function<void()> notifier)
{
    Exclusive lock(d->m_stateLock);
    d->setEventNotifier(std::move(notifier));
}

void AbstractHIDLegendAdapter::setRaidSetupNotifier(std::function<void()> notifier)
{
    Exclusive lock(d->m_stateLock);
    d->setRaidSetupNotifier(std::move(notifier));
}

bool AbstractHIDLegendAdapter::isFeatureSupported(std::uint8_t code) const
{
    Shared lock(d->m_stateLock);
    return d->isFeatureSupported(code);
}

std::uint8_t AbstractHIDLegendAdapter::raidMode() const
{
    Shared lock(d->m_stateLock);
    return d->m_raidMode;
}

std::uint8_t AbstractHIDLegendAdapter::raidState() const
{
    Shared lock(d->m_stateLock);
    return d->m_raidState;
}

std::uint8_t AbstractHIDLegendAdapter::raidButtonAcknowledgeState() const
{
    Shared lock(d->m_stateLock);
    return d->m_raidButtonAcknowledgeState;
}

std::uint8_t AbstractHIDLegendAdapter::powerMode() const
{
    Shared lock(d->m_stateLock);
    return d->m_powerMode;
}

std::uint8_t AbstractHIDLegendAdapter::interfaceType() const
{
    Shared lock(d->m_stateLock);
    return d->m_interfaceType;
}

// The text is copied into the return value before the lock is released, so an update on another
// thread cannot change it while it is being read.
std::string AbstractHIDLegendAdapter::alias() const
{
    Shared lock(d->m_stateLock);
    return d->m_alias;
}

// Unlike alias(), the optional result lets a caller tell "no alias known" from a text.
std::optional<std::string> AbstractHIDLegendAdapter::knownAlias() const
{
    Shared lock(d->m_stateLock);
    return d->knownAlias();
}

std::string AbstractHIDLegendAdapter::firmwareVersion() const
{
    Shared lock(d->m_stateLock);
    return d->m_firmwareVersion;
}

std::uint8_t AbstractHIDLegendAdapter::raidSetupInitiator() const
{
    Shared lock(d->m_stateLock);
    return d->m_raidSetupInitiator;
}

bool AbstractHIDLegendAdapter::isRebuilding() const
{
    Shared lock(d->m_stateLock);
    return d->m_raidState == 1;
}

bool AbstractHIDLegendAdapter::isLowPowerMode() const
{
    Shared lock(d->m_stateLock);
    return d->m_powerMode == 1;
}

// Both conditions are read under one shared lock, so they describe the same moment. Asking
// raidButtonAcknowledgeState() and raidSetupState() one after the other would leave room for a
// change in between.
bool AbstractHIDLegendAdapter::isAwaitingRaidButton() const
{
    Shared lock(d->m_stateLock);
    return d->m_raidButtonAcknowledgeState == 1 &&
           d->claimRAIDState() == AbstractHIDLegendAdapterPrivate::kRaidStateStarting;
}

std::uint8_t AbstractHIDLegendAdapter::raidSetupState() const
{
    return d->raidSetupState();
}

// Taken straight from byte 2 of the device information block; deviceKind uses byte 0 and
// deviceInfoFlag1 byte 7, so the block needs at least eight bytes.
std::uint8_t AbstractHIDLegendAdapter::hddCount() const
{
    Shared lock(d->m_stateLock);
    return d->m_deviceInfo[2];
}

std::uint8_t AbstractHIDLegendAdapter::deviceKind() const
{
    Shared lock(d->m_stateLock);
    return d->m_deviceInfo[0];
}

bool AbstractHIDLegendAdapter::deviceInfoFlag1() const
{
    Shared lock(d->m_stateLock);
    // Tests bit 1 alone: 0x06 gives true, 0x05 gives false.
    return (d->m_deviceInfo[7] & 0x02) != 0;
}

std::wstring AbstractHIDLegendAdapter::serialText() const
{
    return d->serialText();
}

AbstractHIDLegendAdapterPrivate::ApiVersion AbstractHIDLegendAdapter::apiVersion() const
{
    return d->apiVersion();
}

// Refuses with false while the minimal configuration is not valid, before anything is passed to
// the device side.
bool AbstractHIDLegendAdapter::setAlias(const std::string &alias)
{
    {
        // The block ends the shared lock before the exclusive one is taken. A shared_mutex cannot
        // be upgraded, so asking for exclusive access while still holding it shared would block
        // forever.
        Shared lock(d->m_stateLock);
        if (!d->isMinConfigurationValid())
            return false;
    }
    Exclusive lock(d->m_stateLock);
    return d->setAlias(alias);
}

bool AbstractHIDLegendAdapter::togglePower()
{
    Exclusive lock(d->m_stateLock);
    return d->togglePower();
}

// The fourth parameter must not be named d: it would hide the member used in the body.
void AbstractHIDLegendAdapter::onBroadcast(int a, int b, int c, int e, int f)
{
    Exclusive lock(d->m_stateLock);
    d->onBroadcast(a, b, c, e, f);
}

void AbstractHIDLegendAdapter::onBroadcast(int a, int b)
{
    Exclusive lock(d->m_stateLock);
    d->onBroadcast(a, b);
}

bool AbstractHIDLegendAdapter::setLEDIntegration(std::uint8_t a, std::uint8_t b)
{
    Exclusive lock(d->m_stateLock);
    return d->setLEDIntegration(a, b);
}

// Follows the pattern of setAlias: validity is checked under a shared lock, which is given up
// before the exclusive one is requested.
bool AbstractHIDLegendAdapter::requestRaidMode(std::uint8_t mode)
{
    {
        Shared lock(d->m_stateLock);
        if (!d->isMinConfigurationValid())
            return false;
    }
    Exclusive lock(d->m_stateLock);
    return d->requestRaidMode(mode);
}

bool AbstractHIDLegendAdapter::requestArrayRaidMode(std::uint8_t mode)
{
    // No lock is taken here, because requestRaidMode locks for itself and a second lock on the
    // same thread would block.
    return requestRaidMode(arrayRaidMode(mode));
}

// Each of the three setup steps takes the lock on its own, so getters on other threads can read
// the state between the steps.
void AbstractHIDLegendAdapter::prepareRAIDSetup()
{
    Exclusive lock(d->m_stateLock);
    d->prepareRAIDSetup();
}

void AbstractHIDLegendAdapter::executeRAIDSetup()
{
    Exclusive lock(d->m_stateLock);
    d->executeRAIDSetup();
}

void AbstractHIDLegendAdapter::finishRAIDSetup()
{
    Exclusive lock(d->m_stateLock);
    d->finishRAIDSetup();
}

bool AbstractHIDLegendAdapter::cancelRAIDTypeModification()
{
    Exclusive lock(d->m_stateLock);
    return d->cancelRAIDTypeModification();
}

// A question, yet not const and under the exclusive lock. The device side is handed the current
// device information and drive records as arguments, and the lock keeps both unchanged during the
// check.
bool AbstractHIDLegendAdapter::isRaidModeChangeAllowed(std::uint8_t targetMode)
{
    Exclusive lock(d->m_stateLock);
    return d->isRaidModeChangeAllowed(targetMode, d->m_deviceInfo, d->m_hddInfos);
}

bool AbstractHIDLegendAdapter::assignMonoConfiguration(
        const LEDGroupMonoConfigurationTypeLegend &config, std::uint8_t index)
{
    Exclusive lock(d->m_stateLock);
    return d->assignMonoConfiguration(config, index);
}

bool AbstractHIDLegendAdapter::assignRGBConfiguration(
        const LEDGroupRGBConfigurationTypeLegend &config, std::uint8_t index)
{
    Exclusive lock(d->m_stateLock);
    return d->assignRGBConfiguration(config, index);
}

// Only asks and changes nothing, so a shared lock is enough. The answer holds for the moment of
// the call, as a later assignMonoConfiguration takes the lock anew.
bool AbstractHIDLegendAdapter::isMonoConfigurationAllowed(
        const LEDGroupMonoConfigurationTypeLegend &config, std::uint8_t index) const
{
    Shared lock(d->m_stateLock);
    return d->isMonoConfigurationAllowed(config, index);
}

bool AbstractHIDLegendAdapter::isRGBConfigurationAllowed(
        const LEDGroupRGBConfigurationTypeLegend &config, std::uint8_t index) const
{
    Shared lock(d->m_stateLock);
    return d->isRGBConfigurationAllowed(config, index);
}

bool AbstractHIDLegendAdapter::isEncrypted() const
{
    Shared lock(d->m_stateLock);
    return d->isEncrypted();
}

bool AbstractHIDLegendAdapter::isDeviceKind11() const
{
    Shared lock(d->m_stateLock);
    return d->isDeviceKind11();
}

DriveList AbstractHIDLegendAdapter::matchingDrives() const
{
    Shared lock(d->m_stateLock);
    return d->matchingDrives();
}

// Copies the whole map under the lock. For a single field, the per-bay getters below avoid that
// copy.
HDDInfoMap AbstractHIDLegendAdapter::hddInfos() const
{
    Shared lock(d->m_stateLock);
    return d->m_hddInfos;
}

// Goes through the device side's selection of states, whereas allHddStates returns the stored
// table as it is.
ByteTable AbstractHIDLegendAdapter::hddStates() const
{
    Shared lock(d->m_stateLock);
    return d->presentHddStates();
}

ByteTable AbstractHIDLegendAdapter::allHddStates() const
{
    Shared lock(d->m_stateLock);
    return d->m_hddStates;
}

ByteTable AbstractHIDLegendAdapter::temperatureStates() const
{
    Shared lock(d->m_stateLock);
    return d->m_temperatureStates;
}

ByteTable AbstractHIDLegendAdapter::fanStates() const
{
    Shared lock(d->m_stateLock);
    return d->m_fanStates;
}

namespace {

// Returns null for a bay without a record. The pointer leads into the map itself, so it is valid
// only while the caller holds m_stateLock and must not be handed out. find is used because
// operator[] would insert a missing bay and does not work on a const map.
const HDDInfo *recordOf(const HDDInfoMap &records, std::uint8_t bay)
{
    const auto found = records.find(bay);
    return found != records.end() ? &found->second : nullptr;
}

} // namespace

std::string AbstractHIDLegendAdapter::hddFirmware(std::uint8_t bay) const
{
    Shared lock(d->m_stateLock);
    const HDDInfo *record = recordOf(d->m_hddInfos, bay);
    // A bay without a record gives an empty text, the same as a record whose field is empty. The
    // copy is made while the lock still protects the record.
    return record ? record->firmware : std::string();
}

std::string AbstractHIDLegendAdapter::hddSerial(std::uint8_t bay) const
{
    Shared lock(d->m_stateLock);
    const HDDInfo *record = recordOf(d->m_hddInfos, bay);
    return record ? record->serial : std::string();
}

std::string AbstractHIDLegendAdapter::hddModel(std::uint8_t bay) const
{
    Shared lock(d->m_stateLock);
    const HDDInfo *record = recordOf(d->m_hddInfos, bay);
    return record ? record->model : std::string();
}

// Gives 0 for a bay without a record, so 0 alone does not prove that a drive is present.
std::uint64_t AbstractHIDLegendAdapter::hddCapacityKiB(std::uint8_t bay, bool rounded) const
{
    Shared lock(d->m_stateLock);
    const HDDInfo *record = recordOf(d->m_hddInfos, bay);
    return record ? record->capacityKiB(rounded) : 0;
}

std::uint8_t AbstractHIDLegendAdapter::packageVDDiskCount() const
{
    Shared lock(d->m_stateLock);
    return d->packageVDDiskCount();
}

std::uint64_t AbstractHIDLegendAdapter::availableCapacity(std::uint8_t raidMode, bool rounded) const
{
    Shared lock(d->m_stateLock);
    return d->availableCapacity(raidMode, rounded);
}

// Uses the current mode, read under the same lock as the calculation. Calling raidMode() and then
// the other overload would allow the mode to change in between.
std::uint64_t AbstractHIDLegendAdapter::availableCapacity(bool rounded) const
{
    Shared lock(d->m_stateLock);
    return d->availableCapacity(d->m_raidMode, rounded);
}

std::uint64_t AbstractHIDLegendAdapter::backupCapacity(std::uint8_t raidMode, bool rounded) const
{
    Shared lock(d->m_stateLock);
    return d->backupCapacity(raidMode, rounded);
}

std::uint64_t AbstractHIDLegendAdapter::backupCapacity(bool rounded) const
{
    Shared lock(d->m_stateLock);
    // As in availableCapacity, the device side is called directly; going through the other
    // overload would lock a second time.
    return d->backupCapacity(d->m_raidMode, rounded);
}

std::uint64_t AbstractHIDLegendAdapter::unusedCapacityFor(std::uint8_t) const
{
    return 0;
}

std::uint64_t AbstractHIDLegendAdapter::unusedCapacity() const
{
    return 0;
}

std::uint8_t AbstractHIDLegendAdapter::rebuildProgress(bool *valid) const
{
    Shared lock(d->m_stateLock);
    return d->rebuildProgress(valid);
}

// The time is that of the last disk refresh. It is read under its own lock, so it may belong to a
// later update than a rebuildProgress() fetched just before.
AbstractHIDLegendAdapter::TimePoint AbstractHIDLegendAdapter::rebuildProgressTime() const
{
    Shared lock(d->m_stateLock);
    return d->m_diskRefreshTime;
}

AbstractHIDLegendAdapter::TimePoint AbstractHIDLegendAdapter::cacheCompletionTime() const
{
    Shared lock(d->m_stateLock);
    return d->m_cacheCompletionTime;
}

// The previous mode comes first, the requested one second. Both are read under one lock, so they
// belong to the same transition.
std::pair<std::uint8_t, std::uint8_t> AbstractHIDLegendAdapter::raidModeTransition() const
{
    Shared lock(d->m_stateLock);
    return {d->m_previousRaidMode, d->m_requestedRaidMode};
}

std::pair<std::uint32_t, std::uint32_t> AbstractHIDLegendAdapter::raidModeTransitionVDCounts() const
{
    Shared lock(d->m_stateLock);
    return d->raidModeTransitionVDCounts();
}

bool AbstractHIDLegendAdapter::isAcknowledgeRequestCurrent() const
{
    Shared lock(d->m_stateLock);
    return d->isAcknowledgeRequestCurrent();
}

} // namespace Nolva
