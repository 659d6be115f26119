/*
 * Keeps the cached state of a two-bay device and the threads that prepare it. State is filled from
 * two sides: direct reads (device info, disk details, sensor tables) and queued input reports,
 * which processInputReports decodes into the same fields. The missing-value checks decide what
 * completeCache reads again. A minimal preparation makes one attempt under the adapter's lock; a
 * full one repeats its steps, taking the lock for each and releasing it while it waits. The
 * preparation mutex guards the threads, their futures, the seed and the stop flag, and
 * closeAndJoin ends it all.
 */
#include "Abstract2BayAdapterPrivate.h"

#include "Log.h"
#include "RaidModes.h"
#include "StringTrim.h"
#include "ThreadName.h"
#include "WideText.h"
#include "WinDriveEntryPoint.h"

#include <algorithm>
#include <ctime>

namespace Nolva {

namespace {

// Marks a state whose value is not known. Report bytes outside the accepted values are stored as
// this, and the validity checks look for it to tell that a value still has to be read.
constexpr std::uint8_t kUnknown = 15;

// Bay states that mean no usable disk. An unknown state counts as absent too, so such a bay gets
// no disk details and does not make the enclosure look encrypted.
bool isAbsentState(std::uint8_t state)
{
    return state == 1 || state == 2 || state == kUnknown;
}

// Accepts 0, 1, 2 and 5 from a report; processInputReports stores anything else as unknown, so 3
// becomes 15.
bool isHddStateByte(std::uint8_t state)
{
    return state <= 2 || state == 5;
}

// Runs step with the adapter's lock held exclusively.
template <typename Step>
auto underLock(std::shared_mutex &lock, Step step)
{
    // The mutex is not recursive, so step must not take the adapter's lock itself. The result is
    // computed before the lock is released.
    std::unique_lock<std::shared_mutex> hold(lock);
    return step();
}

// Sets the time stamp when the scope ends, also on an exception.
class StampOnExit
{
public:
    // Keeps references, so the stamp and the clock must both outlive the scope. The clock is read
    // in the destructor, which makes the stamp the end of the work and not its start.
    StampOnExit(Platform::SteadyClock::time_point &stamp, const Platform::SteadyClock &clock)
        : m_stamp(stamp)
        , m_clock(clock)
    {}
    ~StampOnExit() { m_stamp = m_clock.now(); }
    StampOnExit(const StampOnExit &) = delete;
    StampOnExit &operator=(const StampOnExit &) = delete;

private:
    Platform::SteadyClock::time_point &m_stamp;
    const Platform::SteadyClock &m_clock;
};

// The size test has to come first: std::equal reads as many bytes from the report as head has. A
// report shorter than head does not match.
bool startsWith(const std::vector<std::uint8_t> &report, std::initializer_list<std::uint8_t> head)
{
    return report.size() >= head.size() && std::equal(head.begin(), head.end(), report.begin());
}

} // namespace

// Bays whose state is not absent. This table decides which bays readDiskDetails describes.
ByteTable Abstract2BayAdapterPrivate::presentHddStates() const
{
    ByteTable present;
    for (const auto &[bay, state] : hddStates)
        if (!isAbsentState(state))
            present.emplace(bay, state);
    return present;
}

// Present bays with a state other than 0. Of the states a report can store, that leaves 5: bays at
// 0, 5 and 1 yield just the second one.
ByteTable Abstract2BayAdapterPrivate::encryptedHddStates() const
{
    ByteTable foreign;
    for (const auto &[bay, state] : hddStates)
        if (!isAbsentState(state) && state != 0)
            foreign.emplace(bay, state);
    return foreign;
}

bool Abstract2BayAdapterPrivate::isEncrypted() const
{
    return !encryptedHddStates().empty();
}

// Maps a feature number to its own predicate; numbers above 4 are answered with false.
bool Abstract2BayAdapterPrivate::isFeatureSupported(std::uint8_t code) const
{
    switch (code) {
    case 0:
        return supportsFeature0();
    case 1:
        return supportsFeature1();
    case 2:
        return supportsFeature2();
    case 3:
        return supportsFeature3();
    case 4:
        return supportsFeature4();
    default:
        return false;
    }
}

// Both records must hold something: a record of zeros counts as not read, and the preparations and
// completeCache stop or retry on it.
bool Abstract2BayAdapterPrivate::hasDeviceInfo() const
{
    return !deviceInfo.isZero() && !nxpVersion.isZero();
}

// With 2 bays the state table needs exactly 2 entries, neither of them 15; a device reporting 0
// bays skips that test. The five single values must be known in either case.
bool Abstract2BayAdapterPrivate::isMinConfigurationValid() const
{
    const std::uint8_t bays = deviceInfo.bayCount();
    if (bays != 0) {
        if (hddStates.size() != bays)
            return false;
        for (const auto &entry : hddStates)
            if (entry.second == kUnknown)
                return false;
    }
    return packageVDState != kUnknown && acknowledgeMode != kUnknown && powerMode != kUnknown &&
           raidMode != kUnknown && linkType != kUnknown;
}

// One incomplete entry is enough to have the whole table read again. An empty table also counts as
// missing, unless the device has no bays.
bool Abstract2BayAdapterPrivate::diskDetailsMissing() const
{
    if (deviceInfo.bayCount() == 0)
        return false;
    for (const auto &entry : diskDetails) {
        const HDDInfo &disk = entry.second;
        if (disk.sectorCount == 0 || disk.firmware.empty() || disk.serial.empty() ||
            disk.model.empty())
            return true;
    }
    return diskDetails.empty();
}

namespace {

// A device without such sensors misses nothing. Otherwise the table must have exactly count
// entries, all known: with a count of 2, one entry or the states 0 and 15 both mean a new read.
bool sensorTableMissing(const ByteTable &states, std::uint8_t count)
{
    if (count == 0)
        return false;
    if (states.size() != count)
        return true;
    return std::any_of(states.begin(), states.end(),
                       [](const auto &entry) { return entry.second == kUnknown; });
}

} // namespace

bool Abstract2BayAdapterPrivate::temperaturesMissing() const
{
    return sensorTableMissing(temperatureStates, deviceInfo.temperatureSensorCount());
}

bool Abstract2BayAdapterPrivate::fansMissing() const
{
    return sensorTableMissing(fanStates, deviceInfo.fanCount());
}

// Tests the same conditions under which completeCache reads something, so the two must be changed
// together. The bridge serial is demanded only where feature 2 is supported.
bool Abstract2BayAdapterPrivate::isFullCacheReady() const
{
    if (diskDetailsMissing() || temperaturesMissing() || fansMissing() || aliasReadAgain)
        return false;
    return !supportsFeature2() || !usbBridgeSerial.empty();
}

// Reads nothing and answers false. With this version a preparation succeeds only once the minimal
// configuration is already valid.
bool Abstract2BayAdapterPrivate::refreshStatus(bool *)
{
    return false;
}

// Reads just the parts that are missing, and needs the device info first because the sensor counts
// come from it. True means the pass was made, not that the cache is now complete; isFullCacheReady
// tells that.
bool Abstract2BayAdapterPrivate::completeCache(bool *changed)
{
    if (!hasDeviceInfo())
        return false;
    // Placed after the early return, so a call without device info leaves the time stamp alone.
    StampOnExit stamp(lastFullCacheUpdate, m_clock);
    if (aliasReadAgain)
        refreshAlias(changed);
    // Has to come before the disk details: findJbodDrives matches drives against this serial and
    // finds none while it is empty.
    if (usbBridgeSerial.empty() && supportsFeature2()) {
        std::string serial = readUsbBridgeSerial();
        swapAndFlagChange(usbBridgeSerial, serial, changed);
    }
    if (diskDetailsMissing()) {
        // Read into a local first, so the read happens even when changed is null or already true.
        const bool detailsChanged = readDiskDetails();
        if (changed)
            *changed = *changed || detailsChanged;
    }
    if (temperaturesMissing()) {
        ByteTable states = readTemperatureStates(deviceInfo);
        swapAndFlagChange(temperatureStates, states, changed);
    }
    if (fansMissing()) {
        ByteTable states = readFanStates(deviceInfo);
        swapAndFlagChange(fanStates, states, changed);
    }
    return true;
}

// Counts are read only while packageVDState is 1 and feature 0 is supported; otherwise the old
// counts and the time stamp stay. Bays without an entry in diskDetails are not visited.
bool Abstract2BayAdapterPrivate::refreshRebuildProgress()
{
    if (packageVDState != 1 || !supportsFeature0())
        return false;
    StampOnExit stamp(lastRebuildProgressUpdate, m_clock);
    bool changed = false;
    for (auto &[bay, disk] : diskDetails) {
        const std::uint64_t count = readDiskRebuildLbaCount(bay);
        if (count != disk.rebuildLbaCount)
            changed = true;
        disk.rebuildLbaCount = count;
    }
    return changed;
}

// Finds the system drives whose serial, read forwards or backwards, agrees with the USB bridge
// serial over the length of the shorter one. For a bridge serial "ABC12345", both "ABC123" and
// "321CBA" match on six characters.
DriveList Abstract2BayAdapterPrivate::findJbodDrives() const
{
    const std::wstring bridgeSerial = trimmedWide(utf8ToWide(usbBridgeSerial));
    if (bridgeSerial.empty())
        return {};
    DriveList matching;
    for (const auto &drive : collectDrives(0, 0, 3, 1)) {
        const auto *disk = dynamic_cast<const WinDriveEntryPoint *>(drive.get());
        if (!disk)
            continue;
        const std::wstring serial = trimmedWide(disk->serialNumber());
        // An empty serial would make k zero, and a comparison of no characters matches any bridge
        // serial.
        if (serial.empty())
            continue;
        const std::size_t k = std::min(serial.size(), bridgeSerial.size());
        const std::wstring reversed(serial.rbegin(), serial.rend());
        if (serial.compare(0, k, bridgeSerial, 0, k) == 0 ||
            reversed.compare(0, k, bridgeSerial, 0, k) == 0)
            matching.push_back(drive);
    }
    return matching;
}

// Builds a new table for the present bays and swaps it in, answering whether it differs. Feature 0
// reads each disk through the device; if a disk gives no sector count, or feature 0 is absent,
// feature 1 tries the system's drives. With neither feature, each present bay gets an empty entry.
bool Abstract2BayAdapterPrivate::readDiskDetails()
{
    // Rebuild counts are read here as well, so this counts as an update of the rebuild progress.
    StampOnExit stamp(lastRebuildProgressUpdate, m_clock);
    HDDInfoMap details;
    const ByteTable present = presentHddStates();
    bool missing = false;
    if (supportsFeature0()) {
        for (const auto &entry : present) {
            const std::uint8_t bay = entry.first;
            const std::uint64_t sectors = readDiskSectorCount(bay);
            // Zero sectors means the disk did not answer usefully. The loop still goes on, because
            // without feature 1 the partly filled table is what gets stored.
            if (sectors == 0) {
                details[bay] = HDDInfo();
                missing = true;
                continue;
            }
            // Outside packageVDState 1 the count is stored as 0 without asking the device.
            const std::uint64_t rebuilt = packageVDState == 1 ? readDiskRebuildLbaCount(bay) : 0;
            std::string model = readDiskModel(bay);
            std::string serial = readDiskSerial(bay);
            std::string firmware = readDiskFirmware(bay);
            details[bay] = HDDInfo(sectors, std::move(firmware), std::move(serial),
                                   std::move(model), rebuilt, 512);
        }
        if (!missing) {
            // Must be compared before the swap, after which details holds the old table.
            const bool changed = details != diskDetails;
            diskDetails.swap(details);
            return changed;
        }
    }
    if (supportsFeature1()) {
        // Drops what the device reads gave, so one table never mixes both sources.
        details.clear();
        const DriveList drives = findJbodDrives();
        logDebug() << "Found next JBOD HDDs: " << drives.size();
        auto drive = drives.begin();
        for (const auto &entry : present) {
            // Drives are paired with bays purely by order, which makes sense only when the numbers
            // agree. With 2 present bays and 1 matching drive, both bays get an empty entry.
            if (drives.size() != present.size()) {
                details[entry.first] = HDDInfo();
                continue;
            }
            // The cast relies on findJbodDrives, which keeps only drives that passed its
            // dynamic_cast. The iterator cannot run past the end, since the counts are equal here.
            const auto &disk = static_cast<const WinDriveEntryPoint &>(**drive++);
            details[entry.first] = HDDInfo(disk.sectorCount(), wideToUtf8(disk.productRevision()),
                                           wideToUtf8(disk.serialNumber()),
                                           wideToUtf8(disk.productString()), 0, disk.sectorSize());
        }
    } else if (!supportsFeature0()) {
        for (const auto &entry : present)
            details[entry.first] = HDDInfo();
    }
    const bool changed = details != diskDetails;
    diskDetails.swap(details);
    return changed;
}

// Takes one report off the queue and updates the cached state it names; false means there was none
// to take. Bytes 0 to 2 select the value and byte 3 carries it: 02 02 01 05 puts bay 1 into state
// 5. Reports under four bytes are consumed without effect. With apply false, no follow-up read of
// the device is made.
bool Abstract2BayAdapterPrivate::processInputReports(bool apply)
{
    InputReport report;
    if (!popInputReport(report))
        return false;
    const std::vector<std::uint8_t> &bytes = report.first;
    bool raidModeCheck = false;
    bool detailsNeeded = false;
    if (bytes.size() >= 4) {
        const std::uint8_t v = bytes[3];
        if (startsWith(bytes, {0x02, 0x01, 0x00})) {
            logDebug() << "Detect packageVD changes: " << unsigned(v);
            packageVDState = v <= 3 || v == 127 ? v : kUnknown;
        }
        for (std::uint8_t i = 0; i < deviceInfo.bayCount(); ++i) {
            if (!startsWith(bytes, {0x02, 0x02, i}))
                continue;
            logDebug() << "Detect HDD #" << unsigned(i) << " state change: " << unsigned(v);
            // A bay not yet in the table starts at 0, so a first report of 0 is not seen as a
            // change.
            std::uint8_t &state = hddStates.try_emplace(i, 0).first->second;
            const std::uint8_t old = state;
            state = isHddStateByte(v) ? v : kUnknown;
            // A disk that has just reached state 0 needs its details read.
            if (state == 0 && old != 0)
                detailsNeeded = true;
            // Details of a disk that is gone must not linger for the next one in that bay.
            if (state == 1 || state == 2 || state == kUnknown)
                diskDetails.erase(i);
            // Entering or leaving state 5 calls for a new look at the RAID mode; moves between
            // other states do not.
            if ((state == 5) != (old == 5))
                raidModeCheck = true;
        }
        for (std::uint8_t i = 0; i < deviceInfo.temperatureSensorCount(); ++i) {
            if (!startsWith(bytes, {0x02, 0x03, i}))
                continue;
            logDebug() << "Detect temperature sensor #" << unsigned(i)
                       << " state change: " << unsigned(v);
            temperatureStates[i] = isKnownSensorState(v) ? v : kUnknown;
        }
        for (std::uint8_t i = 0; i < deviceInfo.fanCount(); ++i) {
            if (!startsWith(bytes, {0x02, 0x04, i}))
                continue;
            logDebug() << "Detect fan #" << unsigned(i) << " state change: " << unsigned(v);
            fanStates[i] = isKnownSensorState(v) ? v : kUnknown;
        }
        if (startsWith(bytes, {0x02, 0x05, 0x00})) {
            logDebug() << "Detect acknowledge mode changes: " << unsigned(v);
            acknowledgeMode = v < 5 ? v : kUnknown;
            // Keeps the time delivered with the report, not the time of processing, which may be
            // later.
            if (acknowledgeMode == 1)
                acknowledgeRequestTime = report.second;
            raidModeCheck = true;
        }
        if (startsWith(bytes, {0x02, 0x06, 0x00})) {
            logDebug() << "Detect power mode changes: " << unsigned(v);
            powerMode = v < 2 ? v : kUnknown;
            // Power mode 0 asks for both follow-ups, the RAID mode and the disk details.
            if (powerMode == 0) {
                detailsNeeded = true;
                raidModeCheck = true;
            }
        }
    }
    if (apply) {
        if (raidModeCheck && supportsFeature4()) {
            const std::uint8_t mode = readRaidMode();
            // A mode of another category is dropped and the cached one stays.
            if (raidModeCategory(mode) == 0)
                raidMode = mode;
        }
        // readDiskDetails already fetches rebuild counts while packageVDState is 1, so the
        // separate refresh runs only when the details are not read.
        if (detailsNeeded)
            readDiskDetails();
        else if (packageVDState == 1)
            refreshRebuildProgress();
    }
    return true;
}

// Affects full preparations that have not yet copied the seed; a running one keeps its own copy.
void Abstract2BayAdapterPrivate::setPreparationSeed(std::uint32_t seed)
{
    std::lock_guard<std::mutex> hold(m_preparationMutex);
    m_seed = seed;
}

// Waits between preparation steps; false tells that the adapter is stopping. Call it without the
// adapter's lock, or other users of the device would wait as well.
bool Abstract2BayAdapterPrivate::preparationSleep(std::chrono::milliseconds duration)
{
    std::unique_lock<std::mutex> hold(m_preparationMutex);
    if (m_stopping)
        return false;
    // With the system clock the wait is on the condition variable, so closeAndJoin can cut it
    // short. Another clock does its own sleeping, with the mutex released first so that the stop
    // flag can still be set.
    if (&m_clock == &Platform::SteadyClock::system()) {
        m_stopCondition.wait_for(hold, duration, [this] { return m_stopping; });
        return !m_stopping;
    }
    hold.unlock();
    m_clock.sleepFor(duration);
    return true;
}

// A single attempt with the adapter's lock held throughout: no waits and no retries. Device info
// is read anew each time, and pending input reports make it fail instead of being drained.
bool Abstract2BayAdapterPrivate::runMinimalPreparation()
{
    const std::wstring path = devicePath();
    const std::wstring serial = serialNumber();
    std::unique_lock<std::shared_mutex> hold(lock);
    if (!isAvailable()) {
        logError() << "Adapter' minimal cache not reset because device not found, or not opened!";
        return false;
    }
    if (supportsFeature4() && readRaidMode() == 229) {
        wlogError() << L"Adapter' minimal  cache not reset because device is still in init state "
                    << serial;
        return false;
    }
    nxpVersion = readNxpVersion();
    deviceInfo = readDeviceInfo();
    if (!hasDeviceInfo()) {
        logError() << "Adapter' MCU cache not available: mcu not found or device not opened!";
        return false;
    }
    if (hasInputReports()) {
        wlogError() << L"Adapter' minimal  cache not reset because device is still not ready for "
                       L"request  "
                    << path << L" " << serial;
        return false;
    }
    // refreshStatus is asked only when the cached configuration is not valid yet.
    if (isMinConfigurationValid() || refreshStatus(nullptr))
        return true;
    wlogError() << L"Adapter' minimal cache not reset because device can't be cleared  " << path
                << L" " << serial;
    return false;
}

// Repeats its checks until the minimal configuration is valid, the device becomes unavailable or a
// step gives up. A step that is not ready waits with the lock released and starts again from the
// top, so availability and the init state 229 are tested anew on each pass.
bool Abstract2BayAdapterPrivate::runFullPreparation()
{
    const std::wstring path = devicePath();
    const std::wstring serial = serialNumber();
    std::optional<std::uint32_t> seed;
    {
        std::lock_guard<std::mutex> hold(m_preparationMutex);
        seed = m_seed;
    }
    // A set seed gives the generator a repeatable start; without one, the current time is used.
    std::mt19937 generator(seed ? *seed : std::uint32_t(std::time(nullptr)));
    const PreparationWaits waits = drawPreparationWaits(generator);
    const auto start = m_clock.now();
    auto withinLimit = [&] { return m_clock.now() - start < kFullPreparationLimit; };
    auto available = [&] { return underLock(lock, [&] { return isAvailable(); }); };
    const std::wstring where = path + L" " + serial;
    bool initialising = false;

    while (available()) {
        if (supportsFeature4() && underLock(lock, [&] { return readRaidMode(); }) == 229) {
            initialising = true;
            if (withinLimit()) {
                preparationSleep(waits.a);
                continue;
            }
            wlogError() << L"Adapter' cache not reset because device is still in init state after "
                        << L"120000" << L"ms! " << where;
            return false;
        }
        // Runs once after the init state has been left: one extra pause, if time remains, before
        // the device is asked for anything else.
        if (initialising) {
            initialising = false;
            if (withinLimit()) {
                if (!available())
                    break;
                preparationSleep(waits.b);
            }
        }
        const bool hasInfo = underLock(lock, [&] {
            if (hasDeviceInfo())
                return true;
            // Answers false even after a good read, so the info is accepted on the next pass,
            // after a pause and a fresh check of the init state.
            nxpVersion = readNxpVersion();
            deviceInfo = readDeviceInfo();
            return false;
        });
        if (!hasInfo) {
            preparationSleep(waits.c);
            continue;
        }
        if (underLock(lock, [&] { return hasInputReports(); })) {
            // Drained without follow-up reads; the whole queue is emptied under one hold of the
            // lock. Failing to take a report that is said to be waiting ends the preparation.
            const bool drained = underLock(lock, [&] {
                while (hasInputReports())
                    if (!processInputReports(false))
                        return false;
                return true;
            });
            if (!drained) {
                wlogError() << L"Adapter' cache not reset because device contains input reports, "
                               L"but that reports can't be proceed! "
                            << where;
                return false;
            }
            // After a drain the device gets a pause and another pass. Once the time limit is over,
            // the code goes straight on to the final check.
            if (withinLimit()) {
                preparationSleep(waits.d);
                continue;
            }
        }
        const bool valid = underLock(
                lock, [&] { return isMinConfigurationValid() || refreshStatus(nullptr); });
        if (!valid) {
            if (withinLimit()) {
                preparationSleep(waits.e);
                continue;
            }
            wlogError() << L"Adapter' cache not reset because device data is still not fully "
                           L"fetched after "
                        << L"120000" << L"ms! " << where;
            return false;
        }
        wlogError() << L"Adapter' cache successfully reset! " << where;
        return true;
    }
    logError() << "Adapter' cache not reset because device not found, or not opened!";
    return false;
}

namespace {

// Polls without waiting. The future must be valid, which the callers test first.
bool isReady(const std::shared_future<bool> &future)
{
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// The shared state outlives the local promise, so the answer stays readable.
std::shared_future<bool> readyFalse()
{
    std::promise<bool> promise;
    promise.set_value(false);
    return promise.get_future().share();
}

} // namespace

// At most one full preparation runs at a time. Callers that arrive meanwhile share its future; a
// call after it has finished starts a new one.
std::shared_future<bool> Abstract2BayAdapterPrivate::startFullCacheReset()
{
    std::lock_guard<std::mutex> hold(m_preparationMutex);
    // A closing adapter starts nothing; a caller still gets a future to wait on.
    if (m_stopping)
        return m_fullResetResult.valid() ? m_fullResetResult : readyFalse();
    if (!m_fullResetResult.valid() || isReady(m_fullResetResult)) {
        auto promise = std::make_shared<std::promise<bool>>();
        m_fullResetResult = promise->get_future().share();
        // A finished thread is still joinable, and assigning over it would end the program. The
        // join is short and cannot block on the mutex held here, since setting the result is the
        // thread's last step.
        if (m_fullResetThread.joinable())
            m_fullResetThread.join();
        m_fullResetThread = std::thread([this, promise] {
            bool result = false;
            // An exception leaving a thread function would end the program; caught here, it
            // becomes false and the waiting callers still get an answer.
            try {
                result = runFullPreparation();
            } catch (...) {
                result = false;
            }
            promise->set_value(result);
        });
        Platform::setThreadName(m_fullResetThread, "2bay-cache-full");
    }
    return m_fullResetResult;
}

// Works like startFullCacheReset but with its own thread and future, so both preparations can be
// under way together; the adapter's lock makes them take turns on the device.
std::shared_future<bool> Abstract2BayAdapterPrivate::startMinimalCacheReset()
{
    std::lock_guard<std::mutex> hold(m_preparationMutex);
    // A closing adapter starts nothing; a caller still gets a future to wait on.
    if (m_stopping)
        return m_minimalResetResult.valid() ? m_minimalResetResult : readyFalse();
    if (!m_minimalResetResult.valid() || isReady(m_minimalResetResult)) {
        auto promise = std::make_shared<std::promise<bool>>();
        m_minimalResetResult = promise->get_future().share();
        if (m_minimalResetThread.joinable())
            m_minimalResetThread.join();
        m_minimalResetThread = std::thread([this, promise] {
            bool result = false;
            try {
                result = runMinimalPreparation();
            } catch (...) {
                result = false;
            }
            promise->set_value(result);
        });
        Platform::setThreadName(m_minimalResetThread, "2bay-cache-min");
    }
    return m_minimalResetResult;
}

// The threads are moved out under the mutex but joined without it, because a running full
// preparation takes that mutex for its seed and its waits. Holding it here would deadlock.
void Abstract2BayAdapterPrivate::joinPreparationThreads()
{
    std::thread full;
    std::thread minimal;
    {
        std::lock_guard<std::mutex> hold(m_preparationMutex);
        full = std::move(m_fullResetThread);
        minimal = std::move(m_minimalResetThread);
    }
    if (full.joinable())
        full.join();
    if (minimal.joinable())
        minimal.join();
}

// The order matters. The stop flag comes first so that no new preparation starts, then sleepers
// are woken, then the device is closed under the exclusive lock. The join comes last and without
// that lock, which the preparations need in order to finish.
void Abstract2BayAdapterPrivate::closeAndJoin()
{
    {
        std::lock_guard<std::mutex> hold(m_preparationMutex);
        m_stopping = true;
    }
    m_stopCondition.notify_all();
    {
        std::unique_lock<std::shared_mutex> hold(lock);
        close();
    }
    joinPreparationThreads();
}

} // namespace Nolva
