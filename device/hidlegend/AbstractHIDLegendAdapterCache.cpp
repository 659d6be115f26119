/*
 * Fills and judges the cached state of one enclosure: it decides when that state is good enough to
 * use, reads the missing disk and sensor tables, and derives capacities, rebuild progress and
 * matching host drives from it. Two background preparations drive the start-up, a minimal one that
 * tries once and a full one that retries; on success each clears m_initState and wakes the IPC
 * reader. The preparations take m_stateLock themselves. The completeness tests, table reads and
 * derived values take no lock, so their caller must hold it, exclusively where cached members
 * change.
 */
#include "AbstractHIDLegendAdapterPrivate.h"

#include "Log.h"
#include "RaidModes.h"
#include "StringTrim.h"
#include "ThreadName.h"
#include "WideText.h"
#include "WinDriveEntryPoint.h"

#include <algorithm>
#include <ctime>
#include <limits>
#include <random>

namespace Nolva {

namespace {

constexpr std::chrono::milliseconds kDiskPause{100};
// Bounds in KiB for a believable disk size, both inclusive; a record outside them makes
// availableCapacity answer 0.
constexpr std::uint64_t kMinPlausibleKiB = 1000001;
constexpr std::uint64_t kMaxPlausibleKiB = 99999999999ULL;
// Used just for the text of the time-out messages; the test itself compares with
// kPreparationTimeout, so the two values have to agree for the log to be true.
constexpr long long kPreparationTimeoutMs = 120000;

// Only bays in state 0 or 3 count as holding a disk; isEncrypted looks for state 3 among them.
bool isPresentDiskState(std::uint8_t state)
{
    return state == 0 || state == 3;
}

// A table is complete when it has exactly count entries and none is unknown. With count 0 there is
// nothing to wait for, so the answer is true whatever the table holds.
bool isSensorTableComplete(const ByteTable &table, std::uint8_t count)
{
    if (count == 0)
        return true;
    if (table.size() != count)
        return false;
    return std::none_of(table.begin(), table.end(), [](const auto &entry) {
        return entry.second == AbstractHIDLegendAdapterPrivate::kUnknownState;
    });
}

// The record with the fewest sectors; the table is not empty.
const HDDInfo &smallestDisk(const HDDInfoMap &disks)
{
    return std::min_element(disks.begin(), disks.end(),
                            [](const auto &a, const auto &b) {
                                return a.second.sectorCount < b.second.sectorCount;
                            })
            ->second;
}

} // namespace

// One empty text or a zero sector count makes the whole record incomplete, which lets
// completeCache read the disks again and makes rebuildProgress answer invalid during a rebuild.
bool AbstractHIDLegendAdapterPrivate::isRecordComplete(const HDDInfo &record)
{
    return record.sectorCount != 0 && !record.firmware.empty() && !record.serial.empty() &&
           !record.model.empty();
}

bool AbstractHIDLegendAdapterPrivate::isRecordPlausible(const HDDInfo &record)
{
    // A product past 64 bits is far beyond the range; checked first so it cannot wrap into it.
    if (record.blockSize != 0 &&
        record.sectorCount > std::numeric_limits<std::uint64_t>::max() / record.blockSize)
        return false;
    // The division drops fractions: with 512-byte blocks, 2000002 sectors give 1000001 KiB and
    // pass, while 2000001 sectors give 1000000 and fail. A block size of 0 gives 0 KiB and fails
    // too.
    const std::uint64_t kib = record.sectorCount * record.blockSize / 1024;
    return kib >= kMinPlausibleKiB && kib <= kMaxPlausibleKiB;
}

// The number of records is not compared with the bay count, because readDiskDetails makes records
// for present disks only: two bays with one complete record pass. An empty table passes only if
// the device info reports no bays.
bool AbstractHIDLegendAdapterPrivate::isDiskTableComplete() const
{
    if (m_deviceInfo[2] == 0)
        return true;
    if (m_hddInfos.empty())
        return false;
    return std::all_of(m_hddInfos.begin(), m_hddInfos.end(),
                       [](const auto &entry) { return isRecordComplete(entry.second); });
}

bool AbstractHIDLegendAdapterPrivate::isTemperatureTableComplete() const
{
    return isSensorTableComplete(m_temperatureStates, m_deviceInfo[4]);
}

bool AbstractHIDLegendAdapterPrivate::isFanTableComplete() const
{
    return isSensorTableComplete(m_fanStates, m_deviceInfo[3]);
}

bool AbstractHIDLegendAdapterPrivate::hasDeviceInfo() const
{
    // At least one of bits 1 to 5 of byte 7 must be set: 0x41 gives 0 and fails, 0x42 gives 0x02
    // and passes. The zeroed info that claimDeviceInfo returns for an empty answer fails here as
    // well.
    return (m_deviceInfo[7] & 0x3E) != 0 && !m_firmwareVersion.empty();
}

// Stops at the first unknown value and logs that one alone. Both preparations use the answer to
// decide whether a status refresh is still needed.
bool AbstractHIDLegendAdapterPrivate::isMinConfigurationValid() const
{
    // In power mode 1, or when events are retrieved by packet request, the other values are not
    // demanded, so unknown disk or RAID states do not hold up a preparation.
    if (m_powerMode == 1 ||
        eventRetrievalBehaviour() == HIDLegendReportProtocol::EventRetrievedWithPacketRequest)
        return true;
    const std::uint8_t bays = m_deviceInfo[2];
    if (bays > 0 && m_hddStates.size() != bays) {
        logError() << "isMinConfigurationValid: HDD count is invalid: " << m_hddStates.size();
        return false;
    }
    for (const auto &[bay, state] : m_hddStates) {
        if (state == kUnknownState) {
            logError() << "isMinConfigurationValid: one of HDD states is undefined, HDD idx: "
                       << unsigned(bay);
            return false;
        }
    }
    const char *failure = nullptr;
    if (m_raidState == kUnknownState)
        failure = "isMinConfigurationValid: RAID State is undefined";
    else if (m_raidButtonAcknowledgeState == kUnknownState)
        failure = "isMinConfigurationValid: RAID Button Acknowledge State is undefined";
    else if (m_powerMode == kUnknownState)
        failure = "isMinConfigurationValid: Power Mode State is undefined";
    else if (m_raidMode == kUnknownRaidMode)
        failure = "isMinConfigurationValid: RAID Type is undefined";
    else if (m_interfaceType == kUnknownState)
        failure = "isMinConfigurationValid: Interface Type is undefined";
    if (failure) {
        logError() << failure;
        return false;
    }
    return true;
}

bool AbstractHIDLegendAdapterPrivate::isFullCacheReady() const
{
    // With packet-request event retrieval no disk or sensor table is required, and completeCache
    // reads none.
    if (eventRetrievalBehaviour() == HIDLegendReportProtocol::EventRetrievedWithPacketRequest)
        return true;
    return isDiskTableComplete() && isTemperatureTableComplete() && isFanTableComplete();
}

// Reads only the tables that are still incomplete, so a repeated call sends requests just for what
// is missing. False means that the device info is absent; true means that the pass ran, while
// isFullCacheReady tells whether the tables are now complete.
bool AbstractHIDLegendAdapterPrivate::completeCache(bool *changed)
{
    if (eventRetrievalBehaviour() == HIDLegendReportProtocol::EventRetrievedWithPacketRequest)
        return true;
    if (!hasDeviceInfo())
        return false;
    if (!isDiskTableComplete()) {
        const bool disksChanged = readDiskDetails();
        // Accumulates into the flag, so a change the caller noted earlier is kept.
        if (changed)
            *changed = *changed || disksChanged;
    }
    if (!isTemperatureTableComplete()) {
        ByteTable fresh = claimTemperatureStates();
        swapAndFlagChange(m_temperatureStates, fresh, changed);
    }
    if (!isFanTableComplete()) {
        ByteTable fresh = claimFanStates();
        swapAndFlagChange(m_fanStates, fresh, changed);
    }
    m_cacheCompletionTime = now();
    return true;
}

// Updates the rebuild counts in place, leaving the rest of each record alone, and returns whether
// any count differs from before. Outside RAID state 1, or without feature 0, no request is sent
// but the refresh time still moves on.
bool AbstractHIDLegendAdapterPrivate::refreshRebuildProgress(bool *)
{
    bool changed = false;
    if (m_raidState == 1 && isFeatureSupported(0)) {
        for (auto &[bay, record] : m_hddInfos) {
            const std::uint64_t rebuilt = claimHDDRebuildLBACount(bay);
            if (rebuilt != record.rebuildLbaCount)
                changed = true;
            record.rebuildLbaCount = rebuilt;
            sleepFor(kDiskPause);
        }
    }
    m_diskRefreshTime = now();
    return changed;
}

// Builds a new table with one record per present disk and swaps it in. The enclosure is asked
// first if it supports feature 0. If some bay gives no sector count, the host's own drives replace
// the whole table where feature 1 is supported; otherwise the answers already collected are kept,
// blank records included.
bool AbstractHIDLegendAdapterPrivate::readDiskDetails()
{
    std::vector<std::uint8_t> present;
    for (const auto &[bay, state] : m_hddStates)
        if (isPresentDiskState(state))
            present.push_back(bay);

    HDDInfoMap fresh;
    bool fromEnclosure = false;
    bool everyBayAnswered = false;
    if (isFeatureSupported(0)) {
        fromEnclosure = true;
        everyBayAnswered = true;
        for (const std::uint8_t bay : present) {
            const std::uint64_t sectors = claimHDDSectorCount(bay);
            sleepFor(kDiskPause);
            // claimHDDSectorCount also returns 0 for a missing or malformed answer, so the
            // remaining requests for this bay are skipped and the fallback below is enabled.
            if (sectors == 0) {
                everyBayAnswered = false;
                fresh[bay] = HDDInfo();
                continue;
            }
            const std::uint64_t rebuilt = m_raidState == 1 ? claimHDDRebuildLBACount(bay) : 0;
            // Separate statements fix the order of the requests; as constructor arguments they
            // could be evaluated in any order.
            std::string model = claimHDDModel(bay);
            std::string serial = claimHDDSerial(bay);
            std::string firmware = claimHDDFirmware(bay);
            // The enclosure is asked for a sector count but not for a sector size, so 512 bytes is
            // assumed here; the host path below uses the size the drive gives.
            fresh[bay] = HDDInfo(sectors, std::move(firmware), std::move(serial), std::move(model),
                                 rebuilt, 512);
            sleepFor(kDiskPause);
        }
    }
    if (!everyBayAnswered) {
        if (isFeatureSupported(1)) {
            // Enclosure answers are dropped even for bays that did reply, so one table never mixes
            // the two sources.
            fresh.clear();
            const DriveList drives = matchingDrives();
            logDebug() << "Found next JBOD HDDs: " << drives.size();
            // Drives are paired with bays by position, which needs equal counts: for present bays
            // 0 and 2 and two drives, the second drive goes to bay 2. With a single drive both
            // bays get blank records, since nothing tells which bay it is in.
            for (std::size_t index = 0; index < present.size(); ++index) {
                const auto *drive =
                        drives.size() == present.size()
                                ? dynamic_cast<const WinDriveEntryPoint *>(drives[index].get())
                                : nullptr;
                if (!drive) {
                    fresh[present[index]] = HDDInfo();
                    continue;
                }
                fresh[present[index]] =
                        HDDInfo(drive->sectorCount(), wideToUtf8(drive->productRevision()),
                                wideToUtf8(drive->serialNumber()),
                                wideToUtf8(drive->productString()), 0, drive->sectorSize());
            }
        } else if (!fromEnclosure) {
            for (const std::uint8_t bay : present)
                fresh[bay] = HDDInfo();
        }
    }
    const bool changed = fresh != m_hddInfos;
    m_hddInfos.swap(fresh);
    m_diskRefreshTime = now();
    return changed;
}

bool AbstractHIDLegendAdapterPrivate::isEncrypted() const
{
    return std::any_of(m_hddStates.begin(), m_hddStates.end(),
                       [](const auto &entry) { return entry.second == 3; });
}

bool AbstractHIDLegendAdapterPrivate::isDeviceKind11() const
{
    return m_deviceInfo[0] == 11;
}

// Finds the host drives whose serial number, read forwards or backwards, agrees with the unit's
// over the length of the shorter of the two.
DriveList AbstractHIDLegendAdapterPrivate::matchingDrives() const
{
    DriveList matches;
    const std::wstring unit = trimmedWide(utf8ToWide(m_unitSerialNumber));
    // An empty text is a prefix of every serial, so without this return all drives with a serial
    // would match; empty drive serials are skipped below for the same reason.
    if (unit.empty())
        return matches;
    for (const auto &entry : collectDrives(0, 0, 1, 1)) {
        const auto *drive = dynamic_cast<const WinDriveEntryPoint *>(entry.get());
        if (!drive)
            continue;
        const std::wstring serial = trimmedWide(drive->serialNumber());
        if (serial.empty())
            continue;
        const std::wstring reversed(serial.rbegin(), serial.rend());
        bool match;
        if (serial.size() > unit.size()) {
            // For unit ABC both ABC12 and 21CBA match, the latter through its reversed form.
            match = serial.compare(0, unit.size(), unit) == 0 ||
                    reversed.compare(0, unit.size(), unit) == 0;
        } else {
            // For unit ABCD the shorter serial BA matches: the cut is AB, and so is BA reversed.
            const std::wstring cut = unit.substr(0, serial.size());
            match = cut == serial || cut == reversed;
        }
        if (match)
            matches.push_back(entry);
    }
    return matches;
}

ByteTable AbstractHIDLegendAdapterPrivate::presentHddStates() const
{
    ByteTable present;
    for (const auto &[bay, state] : m_hddStates)
        if (isPresentDiskState(state))
            present[bay] = state;
    return present;
}

std::uint8_t AbstractHIDLegendAdapterPrivate::packageVDDiskCount() const
{
    // Counts the bays from the device info, not the present disks, so an empty bay is included.
    return raidModeCategory(m_raidMode) == 2 ? 0 : m_deviceInfo[2];
}

std::uint64_t AbstractHIDLegendAdapterPrivate::availableCapacity(std::uint8_t raidMode,
                                                                 bool rounded) const
{
    // One implausible record makes the answer 0 for every mode, since a wrong size would distort
    // both the total and the minimum.
    if (!std::all_of(m_hddInfos.begin(), m_hddInfos.end(),
                     [](const auto &entry) { return isRecordPlausible(entry.second); }))
        return 0;
    if (raidMode == 3)
        return totalCapacityKiB(m_hddInfos, rounded);
    // Modes 0 and 1 need a record for each bay, while mode 3 above totals whatever is there. The
    // empty test also protects smallestDisk, which needs at least one record.
    if (m_hddInfos.empty() || m_hddInfos.size() < m_deviceInfo[2])
        return 0;
    // The smallest disk limits the others: if its capacity is 4000000 KiB in a table of two, mode
    // 0 gives 8000000 and mode 1 gives 4000000.
    if (raidMode == 0)
        return smallestDisk(m_hddInfos).capacityKiB(rounded) * m_hddInfos.size();
    if (raidMode == 1)
        return smallestDisk(m_hddInfos).capacityKiB(rounded);
    return 0;
}

std::uint64_t AbstractHIDLegendAdapterPrivate::backupCapacity(std::uint8_t raidMode,
                                                              bool rounded) const
{
    return raidMode == 1 ? availableCapacity(1, rounded) : 0;
}

// A valid 0 means that RAID state 1 does not apply; an invalid 0 means that the progress cannot be
// told from the cache. The pointer may be null.
std::uint8_t AbstractHIDLegendAdapterPrivate::rebuildProgress(bool *valid) const
{
    auto answer = [valid](bool isValid, std::uint8_t progress) {
        if (valid)
            *valid = isValid;
        return progress;
    };
    if (m_raidState != 1)
        return answer(true, 0);
    const std::uint8_t bays = m_deviceInfo[2];
    if (raidModeCategory(m_raidMode) == 2 || bays == 0 || m_hddInfos.size() != bays)
        return answer(false, 0);
    for (const auto &[bay, record] : m_hddInfos) {
        (void)bay;
        // A count of 0 can come from a failed request as well as from the device, so it makes the
        // result invalid instead of pulling the average down.
        if (!isRecordComplete(record) || record.rebuildLbaCount == 0)
            return answer(false, 0);
    }
    // Integer division cuts the average: a sum of 141 over 2 bays gives 70. The test above has
    // already ruled out 0 bays.
    return answer(true, std::uint8_t(sumRebuildPercent(m_hddInfos) / bays));
}

std::pair<std::uint32_t, std::uint32_t>
AbstractHIDLegendAdapterPrivate::raidModeTransitionVDCounts() const
{
    // Modes 0 and 1 count as one, and mode 3 counts each present disk. If neither mode is in
    // category 2, going from 3 to 1 with two present disks gives {2, 1}.
    const auto count = [this](std::uint8_t mode) -> std::uint32_t {
        if (raidModeCategory(mode) == 2)
            return 0;
        if (mode == 0 || mode == 1)
            return 1;
        if (mode == 3)
            return std::uint32_t(presentHddStates().size());
        return 0;
    };
    return {count(m_previousRaidMode), count(m_requestedRaidMode)};
}

bool AbstractHIDLegendAdapterPrivate::isAcknowledgeRequestCurrent() const
{
    // The limit is exclusive: 59 seconds after the mode request is current, 60 is not.
    return m_acknowledgeRequestTime - m_raidModeRequestTime < std::chrono::seconds(60);
}

std::shared_future<bool> AbstractHIDLegendAdapterPrivate::startFullCacheReset()
{
    return startPreparation(m_fullCacheResult, m_fullCacheThread, true);
}

std::shared_future<bool> AbstractHIDLegendAdapterPrivate::startMinimalCacheReset()
{
    return startPreparation(m_minimalCacheResult, m_minimalCacheThread, false);
}

// While the result slot is filled, later callers get the same future, finished or not, and no
// second thread is started.
std::shared_future<bool>
AbstractHIDLegendAdapterPrivate::startPreparation(std::optional<std::shared_future<bool>> &result,
                                                  std::thread &thread, bool full)
{
    std::lock_guard<std::mutex> lock(m_preparationMutex);
    if (result)
        return *result;
    auto promise = std::make_shared<std::promise<bool>>();
    result = promise->get_future().share();
    // After release no thread may start, so the caller gets a future that already holds false.
    if (m_released) {
        promise->set_value(false);
        return *result;
    }
    // Assigning to a std::thread that is still joinable terminates the process, so an earlier
    // thread is joined first.
    if (thread.joinable())
        thread.join();
    const std::uint32_t seed = m_seed ? *m_seed : std::uint32_t(std::time(nullptr));
    // The thread works through a raw this pointer, so it has to be joined before the object is
    // destroyed.
    thread = std::thread([this, promise, full, seed] {
        promise->set_value(full ? prepareFullCache(seed) : prepareMinimalCache());
    });
    Platform::setThreadName(thread, full ? "hl-cache-full" : "hl-cache-min");
    return *result;
}

// The threads are moved out under the mutex and joined without it, so a start call is not blocked
// for the length of a preparation. The caller must not hold m_stateLock: both preparations take
// it, and the join would wait for them forever.
void AbstractHIDLegendAdapterPrivate::joinPreparations()
{
    std::thread minimal;
    std::thread full;
    {
        std::lock_guard<std::mutex> lock(m_preparationMutex);
        minimal.swap(m_minimalCacheThread);
        full.swap(m_fullCacheThread);
    }
    if (minimal.joinable()) {
        minimal.join();
        logInfo() << "AbstractHIDLegendAdapter release: released first cache preparation thread";
    }
    if (full.joinable()) {
        full.join();
        logInfo() << "AbstractHIDLegendAdapter release: released full cache preparation thread";
    }
}

// Makes one attempt without retries, so a device that is still starting fails at once; waiting for
// it is left to prepareFullCache.
bool AbstractHIDLegendAdapterPrivate::prepareMinimalCache()
{
    if (m_released || !isAvailable()) {
        logError() << "Adapter' minimal cache not reset because device not found, or not opened!";
        return false;
    }
    bool startingUp;
    {
        std::shared_lock<std::shared_mutex> lock(m_stateLock);
        startingUp = isFeatureSupported(4);
    }
    // The state is asked for without the lock, so readers of the cache are not held up by this
    // request.
    if (startingUp && claimRAIDState() == kRaidStateStarting) {
        wlogError() << "Adapter' minimal  cache not reset because device is still in init state "
                    << serialNumber();
        return false;
    }
    {
        std::unique_lock<std::shared_mutex> lock(m_stateLock);
        // The adapter may have been released while the lock was not held, so the flag is tested
        // again after each exclusive lock.
        if (m_released)
            return false;
        m_deviceInfo = claimDeviceInfo();
        m_firmwareVersion = claimFWVersion();
        m_raidMode = arrayRaidMode(claimRAIDMode());
        // Power mode belongs to this first read because mode 1 lets isMinConfigurationValid
        // succeed without the status refresh.
        m_powerMode = claimPowerModeState();
    }
    {
        std::shared_lock<std::shared_mutex> lock(m_stateLock);
        if (!hasDeviceInfo()) {
            logError() << "Adapter' MCU cache not available: mcu not found or device not opened!";
            return false;
        }
    }
    std::unique_lock<std::shared_mutex> lock(m_stateLock);
    if (m_released)
        return false;
    if (isMinConfigurationValid()) {
        // The status refresh that reads the alias does not run for a configuration known at
        // once (low-power mode): the enclosure is still named by its alias while it sleeps.
        if (const std::optional<std::string> alias = readAlias()) {
            m_alias = *alias;
            m_aliasUnknown = false;
        }
    } else if (!refreshStatus(nullptr)) {
        wlogError() << "Adapter' minimal cache not reset because device can't be cleared  "
                    << devicePath() << L" " << serialNumber();
        return false;
    }
    wlogInfo() << "Adapter' minimal cache successfully reset! " << devicePath() << L" "
               << serialNumber();
    m_initState = false;
    // Unlocked before the wake-up, so a reader it wakes does not find the lock still held by this
    // thread.
    lock.unlock();
    wakeIpcReader();
    return true;
}

bool AbstractHIDLegendAdapterPrivate::prepareFullCache(std::uint32_t seed)
{
    std::mt19937 generator(seed);
    const auto draw = [&generator](int low, int high) {
        return std::chrono::milliseconds(std::uniform_int_distribution<int>(low, high)(generator));
    };
    // The waits are drawn once, in a fixed order, and reused in each turn of the loop, so a given
    // m_seed repeats the same waits. Reordering the draws would change them all.
    const auto busyWait = draw(100, 150);
    const auto settleWait = draw(250, 2500);
    const auto readWait = draw(10, 100);
    const auto retryWait = draw(2000, 3000);
    const TimePoint start = now();
    const auto timedOut = [&] { return now() - start >= kPreparationTimeout; };
    bool wasBusy = false;

    const auto succeed = [this] {
        std::unique_lock<std::shared_mutex> lock(m_stateLock);
        if (m_released)
            return false;
        wlogInfo() << "Adapter' cache successfully reset! " << devicePath() << L" "
                   << serialNumber();
        m_initState = false;
        lock.unlock();
        wakeIpcReader();
        return true;
    };

    for (;;) {
        if (m_released)
            return false;
        // prepareMinimalCache clears this flag when it succeeds, which leaves nothing to read
        // here.
        if (!m_initState)
            return succeed();
        if (!isAvailable()) {
            logError() << "Adapter' cache not reset because device not found, or not opened!";
            return false;
        }
        bool askState;
        {
            std::shared_lock<std::shared_mutex> lock(m_stateLock);
            askState = isFeatureSupported(4);
        }
        if (askState && claimRAIDState() == kRaidStateStarting) {
            wasBusy = true;
            if (timedOut()) {
                wlogError() << "Adapter' cache not reset because device is still in init state "
                               "after "
                            << kPreparationTimeoutMs << L" ms! " << devicePath() << L" "
                            << serialNumber();
                return false;
            }
            if (isAvailable())
                sleepFor(busyWait);
            continue;
        }
        // One wait of 250 to 2500 ms follows the end of the starting state, before the device is
        // read; clearing the flag keeps later turns from repeating it.
        if (wasBusy) {
            wasBusy = false;
            if (!timedOut() && isAvailable())
                sleepFor(settleWait);
        }
        {
            std::unique_lock<std::shared_mutex> lock(m_stateLock);
            if (m_released)
                return false;
            if (!hasDeviceInfo()) {
                m_deviceInfo = claimDeviceInfo();
                m_firmwareVersion = claimFWVersion();
                sleepFor(readWait);
                // The next turn tests the new values with hasDeviceInfo; leaving the block
                // releases the lock.
                continue;
            }
            if (isMinConfigurationValid() || refreshStatus(nullptr)) {
                // succeed locks m_stateLock itself, and one thread cannot lock a std::shared_mutex
                // twice, so the lock is given back first.
                lock.unlock();
                return succeed();
            }
            // Tested after the attempt, so a refresh that succeeds late still counts.
            if (timedOut()) {
                wlogError() << "Adapter' cache not reset because device data is still not fully "
                               "fetched after "
                            << kPreparationTimeoutMs << L" ms! " << devicePath() << L" "
                            << serialNumber();
                return false;
            }
        }
        // The retry wait is slept without the lock, so readers of the cache are not held up.
        if (isAvailable())
            sleepFor(retryWait);
    }
}

} // namespace Nolva
