/*
 * Carries the outward-facing operations of a disk enclosure adapter: cached state, capacities,
 * rebuild progress, LED settings and commands. State lives in the private object behind one
 * reader-writer lock; cached answers are copied under the shared lock, while most device requests
 * run under the exclusive one. The lock is not recursive, so a method that calls another locking
 * method does so before it takes the lock itself. The listing calls avoid waiting by handing out a
 * snapshot kept under a second mutex, which is taken after the main lock and not held while
 * waiting for it.
 */
#include "Abstract2BayAdapter.h"

#include "Abstract2BayAdapterPrivate.h"
#include "Abstract2BayXMLGenerator.h"
#include "AdapterConfigCommandParser.h"
#include "AdapterSerial.h"
#include "RaidModes.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <mutex>
#include <shared_mutex>

namespace Nolva {

namespace {

using SharedLock = std::shared_lock<std::shared_mutex>;
using ExclusiveLock = std::unique_lock<std::shared_mutex>;

// Sent by requestRaidSetup in place of a mode that is not an array mode.
constexpr std::uint8_t kUnknown = 15;
// Mode read from the device that, together with acknowledge mode 1, means a RAID setup waits to be
// acknowledged.
constexpr std::uint8_t kRaidModeAwaiting = 229;
// An acknowledgement this long or longer after the last setup request no longer counts as
// belonging to it.
constexpr std::chrono::milliseconds kAcknowledgeMatchWindow{2000};

// Array capacity accepts disks between these sizes in KiB (inclusive).
constexpr std::uint64_t kMinUsableKiB = 1000001;
constexpr std::uint64_t kMaxUsableKiB = 99999999999ULL;

bool isUsableDisk(const HDDInfo &disk)
{
    // The zero test has to come first, because the overflow test below divides by the block size.
    if (disk.sectorCount == 0 || disk.blockSize == 0)
        return false;
    // A size past 64 bits is far above the bound: refuse it rather than wrap.
    if (disk.sectorCount > std::numeric_limits<std::uint64_t>::max() / disk.blockSize)
        return false;
    // The division drops a part of a KiB. For example, 1953525168 sectors of 512 bytes give
    // 976762584 KiB, which lies within the bounds.
    const std::uint64_t kib = disk.sectorCount * disk.blockSize / 1024;
    return kib >= kMinUsableKiB && kib <= kMaxUsableKiB;
}

bool allUsable(const HDDInfoMap &disks)
{
    // True for an empty map as well, so callers that need at least one disk test for that
    // separately.
    return std::all_of(disks.begin(), disks.end(),
                       [](const auto &entry) { return isUsableDisk(entry.second); });
}

// The record with the smallest sector count, the first of equal ones; null for none.
const HDDInfo *smallestDisk(const HDDInfoMap &disks)
{
    // Points into the caller's map, so the result may be used only while the map is kept
    // unchanged, which here means under the lock.
    const HDDInfo *smallest = nullptr;
    for (const auto &entry : disks) {
        if (!smallest || entry.second.sectorCount < smallest->sectorCount)
            smallest = &entry.second;
    }
    return smallest;
}

// Capacities of the array in KiB from the disk records; the caller holds the lock.
std::uint64_t availableCapacityOf(std::uint8_t mode, const HDDInfoMap &disks, std::uint8_t bays,
                                  bool rounded)
{
    // One unusable disk brings the whole figure to 0, in mode 3 too, rather than being left out of
    // the sum.
    if (!allUsable(disks))
        return 0;
    // Handled ahead of the bay check, so in mode 3 a partly filled enclosure still gets a figure
    // for the disks it has.
    if (mode == 3)
        return totalCapacityKiB(disks, rounded);
    // The other modes need a record for each bay. The test for empty is not redundant: with a bay
    // count of 0 the size test alone would pass and smallestDisk would return null.
    if (disks.empty() || disks.size() < bays)
        return 0;
    const HDDInfo *smallest = smallestDisk(disks);
    // The smallest disk limits what every member can contribute. If it holds 4000000 KiB and there
    // are two records, mode 0 gives 8000000 and mode 1 gives 4000000, however large the other disk
    // is.
    switch (mode) {
    case 0:
        return smallest->capacityKiB(rounded) * disks.size();
    case 1:
        return smallest->capacityKiB(rounded);
    default:
        return 0;
    }
}

std::uint64_t backupCapacityOf(std::uint8_t mode, const HDDInfoMap &disks, std::uint8_t bays,
                               bool rounded)
{
    // Mode 1 alone keeps a second copy, as large as the smallest disk. The remaining tests make
    // sure that smallestDisk finds a record before it is dereferenced.
    if (mode != 1 || !allUsable(disks) || disks.empty() || disks.size() < bays)
        return 0;
    return smallestDisk(disks)->capacityKiB(rounded);
}

const HDDInfo *diskRecord(const HDDInfoMap &disks, std::uint8_t bay)
{
    // Looked up with find, since indexing would add an empty record for a missing bay. The pointer
    // is good only while the caller holds the lock.
    const auto found = disks.find(bay);
    return found == disks.end() ? nullptr : &found->second;
}

// One text of the bay's disk record; empty without a record.
std::string diskText(const Abstract2BayAdapterPrivate &d, std::uint8_t bay,
                     std::string HDDInfo::*field)
{
    // Held until the text has been copied into the return value, so no reference into the cache
    // leaves this function.
    SharedLock lock(d.lock);
    const HDDInfo *disk = diskRecord(d.diskDetails, bay);
    return disk ? disk->*field : std::string();
}

std::string versionText(const NxpVersionRecord &record)
{
    std::string text;
    for (std::size_t i = 0; i < record.bytes.size(); ++i) {
        // Room for two hex digits and the closing NUL. The bytes 0x0B and 0x02 come out as
        // "0B.02".
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02X", record.bytes[i]);
        if (i != 0)
            text += '.';
        text += pair;
    }
    return text;
}

} // namespace

// Modes 0 and 1 join the disks into one volume, while mode 3 leaves one volume per present disk.
// Two present disks thus give 1, 1 and 2 for modes 0, 1 and 3, and another mode gives 0.
std::int32_t arrayCountForRaidMode(std::uint8_t mode, const ByteTable &presentDisks)
{
    switch (mode) {
    case 0:
    case 1:
        return 1;
    case 3:
        return static_cast<std::int32_t>(presentDisks.size());
    default:
        return 0;
    }
}

// Operations of the private that the families may override.

bool Abstract2BayAdapterPrivate::isRaidModeChangeAllowed(std::uint8_t mode,
                                                         const DeviceInfoRecord &info,
                                                         const HDDInfoMap &details)
{
    // The refusals that rest on features and cached state come first. The caller holds the
    // exclusive lock, as the last step sends a request to the device.
    if (!supportsFeature4() || powerMode == 1)
        return false;
    if (supportsEncryption() && isEncrypted())
        return false;
    if (!isArrayRaidMode(mode))
        return false;
    // Without disk records no mode is allowed. Mode 3 accepts a partly filled enclosure; the
    // others need exactly one record per bay.
    if (details.empty() || (mode != 3 && details.size() != info.bayCount()))
        return false;
    // The current mode is asked of the device instead of the cache, so a mode that has changed
    // since the last refresh still counts here.
    return isArrayRaidMode(readRaidMode());
}

// Features 0 to 3 are off unless a family overrides them.
bool Abstract2BayAdapterPrivate::supportsFeature0() const
{
    return false;
}
bool Abstract2BayAdapterPrivate::supportsFeature1() const
{
    return false;
}
bool Abstract2BayAdapterPrivate::supportsFeature2() const
{
    return false;
}
bool Abstract2BayAdapterPrivate::supportsFeature3() const
{
    return false;
}
bool Abstract2BayAdapterPrivate::supportsFeature4() const
{
    // With false here isRaidModeChangeAllowed would refuse every mode.
    return true;
}
// Both hooks do nothing by default. They are called with the exclusive lock held, so an override
// must not take that lock again.
void Abstract2BayAdapterPrivate::onBroadcast(int, int, int, int, int) {}
void Abstract2BayAdapterPrivate::onBroadcastPair(int, int) {}
bool Abstract2BayAdapterPrivate::supportsLedIntegration() const
{
    return false;
}
bool Abstract2BayAdapterPrivate::isLedIntegrationIncluded() const
{
    return false;
}
bool Abstract2BayAdapterPrivate::setLedIntegration(std::uint8_t, std::uint8_t)
{
    // False tells the caller that nothing was set, which fits a family without LED integration.
    return false;
}

bool Abstract2BayAdapterPrivate::supportsEncryption() const
{
    // Decided from the cached version record without a request, so the answer is only as current
    // as that record.
    return nxpVersion.platformCode() == 11;
}

// Lifecycle and refresh.

bool Abstract2BayAdapter::isAvailable() const
{
    SharedLock lock(d().lock);
    return d().isAvailable();
}

std::wstring Abstract2BayAdapter::serialNumber() const
{
    return d().serialNumber();
}

std::string Abstract2BayAdapter::serialKey() const
{
    // A key given through setSerialKey wins; without one the key is derived from the serial number
    // at each call.
    if (std::optional<std::string> given = m_serialKey.get())
        return *given;
    return adapterSerial(serialNumber());
}

void Abstract2BayAdapter::setSerialKey(const std::string &key)
{
    m_serialKey.set(key);
}

std::wstring Abstract2BayAdapter::devicePath() const
{
    return d().devicePath();
}

std::shared_future<bool> Abstract2BayAdapter::startMinimalCacheReset()
{
    return d().startMinimalCacheReset();
}

std::shared_future<bool> Abstract2BayAdapter::startFullCacheReset()
{
    return d().startFullCacheReset();
}

void Abstract2BayAdapter::close()
{
    d().closeAndJoin();
}

bool Abstract2BayAdapter::processPendingChanges()
{
    ExclusiveLock lock(d().lock);
    return d().processInputReports(true);
}

bool Abstract2BayAdapter::refreshStatus(bool *changed)
{
    ExclusiveLock lock(d().lock);
    return d().refreshStatus(changed);
}

bool Abstract2BayAdapter::refreshRebuildProgress(bool *changed)
{
    ExclusiveLock lock(d().lock);
    // As completeCache: read once a late transfer has left the lane.
    if (d().laneHeld())
        return true;
    const bool progressed = d().refreshRebuildProgress();
    // The flag is only ever raised, so a caller can pass the same one through several refreshes
    // and learn at the end whether anything changed.
    if (changed)
        *changed = *changed || progressed;
    // True also when the progress stood still; a difference is reported through the flag alone.
    return true;
}

bool Abstract2BayAdapter::completeCache(bool *changed)
{
    ExclusiveLock lock(d().lock);
    // A transfer that outlived its caller still runs: the cache is completed once the lane is
    // free, at a later call, rather than by requests that would wait out their time-outs.
    if (d().laneHeld())
        return false;
    return d().completeCache(changed);
}

void Abstract2BayAdapter::broadcast(int a, int b, int c, int d_, int e)
{
    ExclusiveLock lock(d().lock);
    d().onBroadcast(a, b, c, d_, e);
}

void Abstract2BayAdapter::broadcast(int a, int b)
{
    ExclusiveLock lock(d().lock);
    d().onBroadcastPair(a, b);
}

// Cached state: the cache under the shared lock, or the device under the exclusive one.

namespace {

using Private = Abstract2BayAdapterPrivate;

// Both callables must return the same type. The plain auto return makes a copy before the lock is
// released, so callers never hold a reference into the cache. A fresh answer is returned but not
// stored, and the exclusive lock stays held for the whole exchange with the device.
template <typename FromCache, typename FromDevice>
auto cachedOrFresh(Private &d, bool cached, FromCache fromCache, FromDevice fromDevice)
{
    if (cached) {
        SharedLock lock(d.lock);
        return fromCache(d);
    }
    ExclusiveLock lock(d.lock);
    return fromDevice(d);
}

// Picks one value out of the device record. With cached false the whole record is read again, even
// for a single field.
template <typename Take>
auto fromDeviceInfo(Private &d, bool cached, Take take)
{
    return cachedOrFresh(
            d, cached, [&take](Private &p) { return take(p.deviceInfo); },
            [&take](Private &p) { return take(p.readDeviceInfo()); });
}

// The same for the version record; the callable may be a plain function such as versionText.
template <typename Take>
auto fromNxpVersion(Private &d, bool cached, Take take)
{
    return cachedOrFresh(
            d, cached, [&take](Private &p) { return take(p.nxpVersion); },
            [&take](Private &p) { return take(p.readNxpVersion()); });
}

} // namespace

std::string Abstract2BayAdapter::alias(bool cached) const
{
    // An alias that was never read shows as an empty text here, as does a failed fresh read.
    // knownAlias keeps the unread case apart.
    return cachedOrFresh(
            d(), cached, [](Private &p) { return p.alias.value_or(std::string()); },
            [](Private &p) { return p.readAlias(); });
}

std::uint8_t Abstract2BayAdapter::raidMode(bool cached) const
{
    // The fresh answer goes through arrayRaidMode first; the cached value is handed out as it is
    // stored.
    return cachedOrFresh(
            d(), cached, [](Private &p) { return p.raidMode; },
            [](Private &p) { return arrayRaidMode(p.readRaidMode()); });
}

std::uint8_t Abstract2BayAdapter::packageVDState(bool cached) const
{
    return cachedOrFresh(
            d(), cached, [](Private &p) { return p.packageVDState; },
            [](Private &p) { return p.readPackageVDState(); });
}

std::uint8_t Abstract2BayAdapter::acknowledgeMode(bool cached) const
{
    return cachedOrFresh(
            d(), cached, [](Private &p) { return p.acknowledgeMode; },
            [](Private &p) { return p.readAcknowledgeMode(); });
}

std::uint8_t Abstract2BayAdapter::powerMode(bool cached) const
{
    return cachedOrFresh(
            d(), cached, [](Private &p) { return p.powerMode; },
            [](Private &p) { return p.readPowerMode(); });
}

std::uint8_t Abstract2BayAdapter::linkType(bool cached) const
{
    return cachedOrFresh(
            d(), cached, [](Private &p) { return p.linkType; },
            [](Private &p) { return p.readLinkType(); });
}

EventStateMap Abstract2BayAdapter::hddStatesFresh(bool cached) const
{
    // How many bays are asked comes from the cached device record, even for a fresh read, so that
    // record has to be filled beforehand. The temperature and fan queries below depend on it in
    // the same way.
    return cachedOrFresh(
            d(), cached, [](Private &p) { return p.hddStates; },
            [](Private &p) { return p.readHddStates(p.deviceInfo); });
}

EventStateMap Abstract2BayAdapter::temperatureStates(bool cached) const
{
    return cachedOrFresh(
            d(), cached, [](Private &p) { return p.temperatureStates; },
            [](Private &p) { return p.readTemperatureStates(p.deviceInfo); });
}

EventStateMap Abstract2BayAdapter::fanStates(bool cached) const
{
    return cachedOrFresh(
            d(), cached, [](Private &p) { return p.fanStates; },
            [](Private &p) { return p.readFanStates(p.deviceInfo); });
}

std::string Abstract2BayAdapter::usbBridgeSerial(bool cached) const
{
    return cachedOrFresh(
            d(), cached, [](Private &p) { return p.usbBridgeSerial; },
            [](Private &p) { return p.readUsbBridgeSerial(); });
}

std::uint8_t Abstract2BayAdapter::bayCount(bool cached) const
{
    return fromDeviceInfo(d(), cached, [](const DeviceInfoRecord &r) { return r.bayCount(); });
}

bool Abstract2BayAdapter::supportsIdentify(bool cached) const
{
    return fromDeviceInfo(d(), cached,
                          [](const DeviceInfoRecord &r) { return r.supportsIdentify(); });
}

bool Abstract2BayAdapter::supportsLedControl(bool cached) const
{
    return fromDeviceInfo(d(), cached,
                          [](const DeviceInfoRecord &r) { return r.supportsLedControl(); });
}

std::uint8_t Abstract2BayAdapter::nxpVersionFirstByte(bool cached) const
{
    return fromNxpVersion(d(), cached, [](const NxpVersionRecord &r) { return r.platformCode(); });
}

std::uint8_t Abstract2BayAdapter::nxpRevision(bool cached) const
{
    return fromNxpVersion(d(), cached, [](const NxpVersionRecord &r) { return r.revision(); });
}

std::string Abstract2BayAdapter::nxpVersionText(bool cached) const
{
    return fromNxpVersion(d(), cached, versionText);
}

// Other queries.

EventStateMap Abstract2BayAdapter::hddStates() const
{
    SharedLock lock(d().lock);
    return d().presentHddStates();
}

HDDInfoMap Abstract2BayAdapter::diskDetails() const
{
    SharedLock lock(d().lock);
    // Returned as a copy, so the caller can walk the records after the lock is gone.
    return d().diskDetails;
}

bool Abstract2BayAdapter::isRebuilding() const
{
    SharedLock lock(d().lock);
    // Tests the cached state for the same value that rebuildProgress uses to decide whether there
    // is progress to report.
    return d().packageVDState == 1;
}

bool Abstract2BayAdapter::isLowPower() const
{
    SharedLock lock(d().lock);
    return d().powerMode == 1;
}

bool Abstract2BayAdapter::isEncrypted() const
{
    SharedLock lock(d().lock);
    return d().isEncrypted();
}

bool Abstract2BayAdapter::supportsEncryption() const
{
    SharedLock lock(d().lock);
    return d().supportsEncryption();
}

bool Abstract2BayAdapter::hasDeviceInfo() const
{
    SharedLock lock(d().lock);
    return d().hasDeviceInfo();
}

bool Abstract2BayAdapter::isMinConfigurationValid() const
{
    SharedLock lock(d().lock);
    return d().isMinConfigurationValid();
}

bool Abstract2BayAdapter::isFullCacheReady() const
{
    SharedLock lock(d().lock);
    return d().isFullCacheReady();
}

bool Abstract2BayAdapter::isFeatureSupported(std::uint8_t feature) const
{
    SharedLock lock(d().lock);
    return d().isFeatureSupported(feature);
}

Abstract2BayAdapter::TimePoint Abstract2BayAdapter::lastRebuildProgressUpdate() const
{
    SharedLock lock(d().lock);
    return d().lastRebuildProgressUpdate;
}

Abstract2BayAdapter::TimePoint Abstract2BayAdapter::lastFullCacheUpdate() const
{
    SharedLock lock(d().lock);
    return d().lastFullCacheUpdate;
}

std::pair<std::uint8_t, std::uint8_t> Abstract2BayAdapter::raidSetupRequest() const
{
    SharedLock lock(d().lock);
    return d().raidSetupRequest;
}

std::pair<std::int32_t, std::int32_t> Abstract2BayAdapter::raidSetupVolumeCounts() const
{
    SharedLock lock(d().lock);
    // One set of disk states, read under one lock, serves both counts. The pair holds the mode
    // before the request and the mode asked for, so a request from mode 1 to mode 3 with two
    // present disks gives {1, 2}.
    const ByteTable present = d().presentHddStates();
    return {arrayCountForRaidMode(d().raidSetupRequest.first, present),
            arrayCountForRaidMode(d().raidSetupRequest.second, present)};
}

bool Abstract2BayAdapter::acknowledgeMatchesRequest() const
{
    SharedLock lock(d().lock);
    const TimePoint request = d().lastRaidSetupRequestTime;
    const TimePoint acknowledge = d().acknowledgeRequestTime;
    // An acknowledgement no later than the request matches, which includes the initial state where
    // both times are equal. Otherwise it has to follow within the window: 1500 ms after the
    // request matches, exactly 2000 ms does not.
    return acknowledge <= request || acknowledge - request < kAcknowledgeMatchWindow;
}

bool Abstract2BayAdapter::isRaidSetupAwaitingAcknowledge() const
{
    // This call takes the shared lock itself, so it has to finish before the exclusive lock is
    // taken below. It also spares the device a request when the cached mode already rules the
    // answer out.
    if (acknowledgeMode(true) != 1)
        return false;
    ExclusiveLock lock(d().lock);
    // A failed read comes back as 15 and so counts as not awaiting.
    return d().readRaidMode() == kRaidModeAwaiting;
}

std::uint8_t Abstract2BayAdapter::rebuildProgress(bool *known) const
{
    SharedLock lock(d().lock);
    const Abstract2BayAdapterPrivate &p = d();
    // Without a rebuild the 0 is a definite answer, hence known is true.
    if (p.packageVDState != 1) {
        if (known)
            *known = true;
        return 0;
    }
    // Set to false ahead of the checks, so that each early return below reports its 0 as not
    // known.
    if (known)
        *known = false;
    if (!isArrayRaidMode(p.raidMode))
        return 0;
    const std::uint8_t bays = p.deviceInfo.bayCount();
    // Refusing a bay count of 0 also protects the division at the end.
    if (bays == 0 || p.diskDetails.size() != bays || p.diskDetailsMissing())
        return 0;
    // A count of 0 is also what a failed read leaves behind, so a single one makes the whole
    // progress unknown instead of pulling the mean down.
    for (const auto &entry : p.diskDetails) {
        if (entry.second.rebuildLbaCount == 0)
            return 0;
    }
    if (known)
        *known = true;
    // The mean over the bays with the fraction dropped: a sum of 101 over two bays gives 50.
    return static_cast<std::uint8_t>(sumRebuildPercent(p.diskDetails) / bays);
}

std::uint8_t Abstract2BayAdapter::arrayDiskCount() const
{
    SharedLock lock(d().lock);
    // Gives the number of bays, not of disks found, so it does not fall when a disk of the array
    // is missing.
    return isArrayRaidMode(d().raidMode) ? d().deviceInfo.bayCount() : 0;
}

std::uint64_t Abstract2BayAdapter::availableCapacityFor(std::uint8_t mode, bool rounded) const
{
    SharedLock lock(d().lock);
    // Answers for a mode the array need not be in, while availableCapacity uses the cached current
    // mode.
    return availableCapacityOf(mode, d().diskDetails, d().deviceInfo.bayCount(), rounded);
}

std::uint64_t Abstract2BayAdapter::availableCapacity(bool rounded) const
{
    SharedLock lock(d().lock);
    return availableCapacityOf(d().raidMode, d().diskDetails, d().deviceInfo.bayCount(), rounded);
}

std::uint64_t Abstract2BayAdapter::backupCapacityFor(std::uint8_t mode, bool rounded) const
{
    SharedLock lock(d().lock);
    return backupCapacityOf(mode, d().diskDetails, d().deviceInfo.bayCount(), rounded);
}

std::uint64_t Abstract2BayAdapter::backupCapacity(bool rounded) const
{
    SharedLock lock(d().lock);
    return backupCapacityOf(d().raidMode, d().diskDetails, d().deviceInfo.bayCount(), rounded);
}

std::uint64_t Abstract2BayAdapter::unusedCapacityFor(std::uint8_t, bool) const
{
    return 0;
}

std::uint64_t Abstract2BayAdapter::unusedCapacity(bool) const
{
    return 0;
}

std::uint64_t Abstract2BayAdapter::diskCapacityKiB(std::uint8_t bay, bool rounded) const
{
    SharedLock lock(d().lock);
    const HDDInfo *disk = diskRecord(d().diskDetails, bay);
    // A bay without a record reads as 0 instead of failing.
    return disk ? disk->capacityKiB(rounded) : 0;
}

std::string Abstract2BayAdapter::diskFirmware(std::uint8_t bay) const
{
    return diskText(d(), bay, &HDDInfo::firmware);
}

std::string Abstract2BayAdapter::diskSerial(std::uint8_t bay) const
{
    return diskText(d(), bay, &HDDInfo::serial);
}

std::string Abstract2BayAdapter::diskModel(std::uint8_t bay) const
{
    return diskText(d(), bay, &HDDInfo::model);
}

DriveList Abstract2BayAdapter::drives() const
{
    SharedLock lock(d().lock);
    return d().findJbodDrives();
}

bool Abstract2BayAdapter::isRaidModeChangeAllowed(std::uint8_t mode) const
{
    // Exclusive although this is a query, because the check may end in a request to the device.
    ExclusiveLock lock(d().lock);
    return d().isRaidModeChangeAllowed(mode, d().deviceInfo, d().diskDetails);
}

// LEDs.

std::optional<std::string> Abstract2BayAdapter::knownAlias() const
{
    SharedLock lock(d().lock);
    // Left as an optional so that an alias not yet read differs from an empty one.
    return d().alias;
}

std::optional<Abstract2BayAdapter::Listed> Abstract2BayAdapter::listed() const
{
    // Only tried, so that a listing does not wait behind an exchange with the device. When the
    // lock is taken, the last snapshot is handed out, which may be a little old.
    SharedLock lock(d().lock, std::try_to_lock);
    if (!lock.owns_lock()) {
        {
            // The inner scope frees this mutex before the wait below. Waiting for the main lock
            // with it held could deadlock with a caller that has the main lock and wants this
            // mutex.
            std::lock_guard<std::mutex> hold(m_listedMutex);
            if (m_listed)
                return m_listed;
        }
        // There is no snapshot yet, so the first caller has to wait.
        lock.lock();
    }
    Listed fresh;
    fresh.usable = d().isMinConfigurationValid();
    fresh.alias = d().alias;
    fresh.bays = d().deviceInfo.bayCount();
    std::lock_guard<std::mutex> hold(m_listedMutex);
    m_listed = fresh;
    return fresh;
}

Abstract2BayAdapter::LedListing Abstract2BayAdapter::ledListing() const
{
    // Starts from the last listing, so a value that gets no answer this time keeps the one shown
    // before.
    LedListing shown;
    {
        std::lock_guard<std::mutex> hold(m_listedMutex);
        shown = m_leds;
    }
    ExclusiveLock lock(d().lock, std::try_to_lock);
    // Another call is using the private object, so the last listing is returned unchanged.
    if (!lock.owns_lock())
        return shown;
    Private &p = d();
    shown.supportsControl = p.deviceInfo.supportsLedControl();
    shown.supportsIntegration = p.supportsLedIntegration();
    shown.integrationIncluded = p.isLedIntegrationIncluded();
    bool answering = true;
    // Runs one request and fills its slot only when it was answered. After the first miss the
    // remaining requests are skipped, as each of them could otherwise wait out its own time limit.
    const auto read = [&p, &answering](auto request, auto &slot) {
        if (!answering || p.laneHeld()) {
            answering = false;
            return;
        }
        // The read methods return a default value when no answer comes, which cannot be told from
        // a real one. The counter of unanswered requests shows the difference.
        const std::uint64_t before = p.unanswered;
        auto value = request();
        answering = p.unanswered == before;
        if (answering)
            slot = std::move(value);
    };
    read([&p] { return p.readLedCommandVersion(); }, shown.version);
    read([&p] { return p.readLedGroupLayout(); }, shown.layout);
    // May be the layout of an earlier listing if this one was not answered.
    if (shown.layout) {
        const LedGroupLayout &layout = *shown.layout;
        // Capped so that the descriptor index below stays within the table.
        const std::uint8_t count = std::min(layout.groupCount(), LedGroupLayout::kMaxGroups);
        for (std::uint8_t index = 1; index <= count; ++index) {
            // Groups count from 1 and descriptors from 0. The usage is the upper four bits, so a
            // descriptor of 0x25 has usage 2; groups outside 1 to 3 or without a color type are
            // not read.
            const int usage = layout.descriptor(index - 1) >> 4;
            const std::uint8_t colorType = ledGroupColorType(index, layout);
            if (usage < 1 || usage > 3 || colorType == 0)
                continue;
            if (colorType <= 2) {
                // Starts empty and stays so without an answer, in which case the entry from the
                // last listing is kept.
                std::optional<LedGroupMonoConfiguration> mono;
                read(
                        [&p, index] {
                            return LedGroupMonoConfiguration::fromPacked(p.readLedGroupMono(index));
                        },
                        mono);
                if (mono)
                    shown.mono[index] = *mono;
            } else {
                std::optional<LedGroupRgbConfiguration> rgb;
                read([&p, index] { return p.readLedGroupRgb(index); }, rgb);
                if (rgb)
                    shown.rgb[index] = *rgb;
            }
        }
    }
    // Taken while the main lock is still held, the same order as in listed. A partly answered
    // listing is stored too, and the next call starts from it.
    std::lock_guard<std::mutex> hold(m_listedMutex);
    m_leds = shown;
    return shown;
}

LedCommandVersion Abstract2BayAdapter::ledCommandVersion() const
{
    ExclusiveLock lock(d().lock);
    return d().readLedCommandVersion();
}

LedGroupLayout Abstract2BayAdapter::ledGroupLayout() const
{
    ExclusiveLock lock(d().lock);
    return d().readLedGroupLayout();
}

LedGroupMonoConfiguration Abstract2BayAdapter::ledGroupMono(std::uint8_t group) const
{
    ExclusiveLock lock(d().lock);
    // When no answer comes the packed value is 0, and the configuration is built from that.
    return LedGroupMonoConfiguration::fromPacked(d().readLedGroupMono(group));
}

LedGroupRgbConfiguration Abstract2BayAdapter::ledGroupRgb(std::uint8_t group) const
{
    ExclusiveLock lock(d().lock);
    return d().readLedGroupRgb(group);
}

bool Abstract2BayAdapter::supportsLedIntegration() const
{
    SharedLock lock(d().lock);
    return d().supportsLedIntegration();
}

bool Abstract2BayAdapter::ledIntegrationIncluded() const
{
    SharedLock lock(d().lock);
    return d().isLedIntegrationIncluded();
}

bool Abstract2BayAdapter::setLedIntegration(std::uint8_t first, std::uint8_t second)
{
    ExclusiveLock lock(d().lock);
    return d().setLedIntegration(first, second);
}

bool Abstract2BayAdapter::setLedGroupMono(const LedGroupMonoConfiguration &config, bool skipSettle)
{
    ExclusiveLock lock(d().lock);
    return d().writeLedGroupMono(config, skipSettle);
}

bool Abstract2BayAdapter::setLedGroupRgb(const LedGroupRgbConfiguration &config, bool skipSettle)
{
    ExclusiveLock lock(d().lock);
    return d().writeLedGroupRgb(config, skipSettle);
}

// The LED checks read the layout from the device under the shared lock; their requests are
// serialised by the device's cross-process lock.
bool Abstract2BayAdapter::isLedGroupMonoValid(const LedGroupMonoConfiguration &config) const
{
    SharedLock lock(d().lock);
    if (!d().deviceInfo.supportsLedControl())
        return false;
    const LedGroupLayout layout = d().readLedGroupLayout();
    const unsigned count = layout.groupCount();
    // One id past the group count is accepted: with four groups, ids up to 5 pass on to the color
    // type check. A layout without groups refuses every id.
    if (count == 0 || config.groupId > count + 1)
        return false;
    // Color type 1 only knows intensity 0 and 1, while type 2 takes the full range of the byte.
    // Other types are not mono groups.
    switch (ledGroupColorType(config.groupId, layout)) {
    case 1:
        return config.intensity <= 1;
    case 2:
        return true;
    default:
        return false;
    }
}

bool Abstract2BayAdapter::isLedGroupRgbValid(const LedGroupRgbConfiguration &config) const
{
    SharedLock lock(d().lock);
    // Checked first, so while the integration is included RGB settings are refused without a
    // request to the device.
    if (d().supportsLedIntegration() && d().isLedIntegrationIncluded())
        return false;
    if (!d().deviceInfo.supportsLedControl())
        return false;
    const LedGroupLayout layout = d().readLedGroupLayout();
    const unsigned count = layout.groupCount();
    return count != 0 && config.groupId() <= count + 1 && config.sequenceType() != 0 &&
           config.colorQuantity() <= LedGroupRgbConfiguration::kMaxColors;
}

// Commands.

bool Abstract2BayAdapter::applyAdapterConfig(const AdapterConfigArgs &config)
{
    // Takes the shared lock itself, so it has to return before the exclusive lock is requested;
    // the other way round this thread would block itself.
    if (!isMinConfigurationValid())
        return false;
    ExclusiveLock lock(d().lock);
    return d().writeAlias(config.Alias);
}

bool Abstract2BayAdapter::requestRaidSetup(std::uint8_t mode)
{
    // A mode outside the array modes is not refused but sent as 15. requestRaidModeByte sends its
    // byte as given.
    return requestRaidModeByte(isArrayRaidMode(mode) ? mode : kUnknown);
}

bool Abstract2BayAdapter::requestRaidModeByte(std::uint8_t mode)
{
    // Called before the exclusive lock for the same reason as in applyAdapterConfig.
    if (!isMinConfigurationValid())
        return false;
    ExclusiveLock lock(d().lock);
    return d().writeRaidMode(mode);
}

bool Abstract2BayAdapter::enterLowPowerMode()
{
    ExclusiveLock lock(d().lock);
    // A successful write reads the power mode back into the cache, so isLowPower can answer from
    // it right after this returns.
    return d().writeLowPowerMode();
}

} // namespace Nolva
