#pragma once

#include "ChangeTracking.h"
#include "DriveCollection.h"
#include "HDDInfo.h"
#include "HIDEntryPoint.h"
#include "SteadyClock.h"
#include "TwoBayRecords.h"

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <future>
#include <mutex>
#include <optional>
#include <random>
#include <shared_mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Nolva {

// The work behind one two-bay adapter handle: the numbered feature-report protocol of the
// enclosure, the cache of what it reported and the two cache-preparation threads.
//
// Locking: `lock` guards every cache field and every device request. The device operations
// (reads, writes, refreshes, readDiskDetails, processInputReports) expect their caller to hold
// it exclusively and never take it themselves; the cache tests (hasDeviceInfo,
// isMinConfigurationValid, ...) expect it held at least shared. The preparation threads take
// it exclusively step by step and release it while they sleep. Inside it each request holds
// the device's cross-process lock (lock order: `lock`, then the cross-process lock).
//
// Every wait is measured on the clock given at construction, which must outlive the object.
// Nothing here throws for a device failure: a failed read gives its default (15 for one-byte
// states, 0 for numbers, zero records, empty texts), a failed write false.
class Abstract2BayAdapterPrivate : public HIDEntryPoint
{
public:
    using TimePoint = Platform::SteadyClock::time_point;
    using Bytes = std::vector<std::uint8_t>;

    // The bound of the RAID-mode write, which has no time-out of its own on the device side.
    static constexpr std::chrono::milliseconds kRaidWriteTimeout{5000};
    // How long the full preparation keeps trying.
    static constexpr std::chrono::milliseconds kFullPreparationLimit{120000};

    // The random waits of the full preparation, drawn once per run (bounds inclusive).
    struct PreparationWaits
    {
        std::chrono::milliseconds a{0}; // 100-150: while initialising
        std::chrono::milliseconds b{0}; // 250-2500: after initialisation ended
        std::chrono::milliseconds c{0}; // 10-100: after reading the device information
        std::chrono::milliseconds d{0}; // 1000-1100: after draining input reports
        std::chrono::milliseconds e{0}; // 2000-3000: while the status stays incomplete
    };
    static PreparationWaits drawPreparationWaits(std::mt19937 &generator);

    // Builds the entry point for the path (access code 3, share code 1) and opens it with
    // enableInputReports; reads nothing from the device.
    Abstract2BayAdapterPrivate(
            const std::wstring &devicePath, bool enableInputReports,
            const Platform::SteadyClock &clock = Platform::SteadyClock::system());
    // Closes the entry point and joins the preparation threads. A family's private must not be
    // left to this: the handle stops the threads first (closeAndJoin), while the family's
    // overrides still exist.
    ~Abstract2BayAdapterPrivate() override;

    // Change detection: takes the oldest queued input report and applies it (with apply, also
    // the RAID-mode check and the disk-detail reads it calls for); false when none was queued.
    virtual bool processInputReports(bool apply);

    virtual std::chrono::milliseconds ipcLockTimeout() const;
    virtual std::chrono::milliseconds sendTimeout() const;
    virtual std::chrono::milliseconds answerTimeout() const;
    // Pause between the set and the get by the request's first byte; 0 means no answer is read.
    virtual std::chrono::milliseconds commandSettleTime(const Bytes &request) const;

    virtual std::uint8_t readRaidMode();
    // The alias; empty where the read went unanswered.
    virtual std::string readAlias();
    // The alias, or none where the read went unanswered (a failure or an answer too late).
    std::optional<std::string> readAliasAnswer();
    virtual std::uint8_t readPackageVDState();
    virtual ByteTable readHddStates(const DeviceInfoRecord &deviceInfo);
    virtual ByteTable readTemperatureStates(const DeviceInfoRecord &deviceInfo);
    virtual ByteTable readFanStates(const DeviceInfoRecord &deviceInfo);
    virtual std::uint8_t readAcknowledgeMode();
    virtual std::uint8_t readPowerMode();
    virtual NxpVersionRecord readNxpVersion();
    virtual DeviceInfoRecord readDeviceInfo();
    virtual std::uint8_t readLinkType();
    virtual std::string readUsbBridgeSerial();
    virtual std::uint64_t readDiskSectorCount(std::uint8_t bay);
    virtual std::string readDiskFirmware(std::uint8_t bay);
    virtual std::string readDiskSerial(std::uint8_t bay);
    virtual std::string readDiskModel(std::uint8_t bay);
    virtual std::uint64_t readDiskRebuildLbaCount(std::uint8_t bay);
    virtual std::array<std::uint8_t, 3> readRecordFF();
    virtual LedCommandVersion readLedCommandVersion();
    virtual LedGroupLayout readLedGroupLayout();
    virtual LedGroupRgbConfiguration readLedGroupRgb(std::uint8_t group);
    // The group index in the low byte, the intensity in the high byte.
    virtual std::uint16_t readLedGroupMono(std::uint8_t group);
    virtual std::uint8_t readStatusItem8();
    // Low nibble, high nibble of the item's byte.
    virtual std::array<std::uint8_t, 2> readStatusItem7();
    virtual std::uint8_t readStatusItem9();

    // Whether the array may change to mode, with the cached device information and disk
    // details given; reads the RAID mode from the device last.
    virtual bool isRaidModeChangeAllowed(std::uint8_t mode, const DeviceInfoRecord &deviceInfo,
                                         const HDDInfoMap &diskDetails);

    // 0 disk details readable over HID, 1 JBOD disks found by matching system disks, 2 USB
    // bridge serial readable, 3 low-power command allowed, 4 RAID mode readable.
    virtual bool supportsFeature0() const;
    virtual bool supportsFeature1() const;
    virtual bool supportsFeature2() const;
    virtual bool supportsFeature3() const;
    virtual bool supportsFeature4() const;

    // deviceInfo and nxpVersion each hold a non-zero byte.
    virtual bool hasDeviceInfo() const;
    // Disk states (when there are bays), array state, acknowledge, power and RAID modes and
    // link type are all known.
    virtual bool isMinConfigurationValid() const;
    // Disk details, temperature and fan tables and (with feature 2) the bridge serial are
    // complete, and no alias read is waiting to be made again.
    virtual bool isFullCacheReady() const;

    virtual void onBroadcast(int a, int b, int c, int d, int e);
    virtual void onBroadcastPair(int a, int b);

    // The family's status refresh; the base does nothing and answers false. changed may be
    // null; otherwise whether a value changed is ORed into it.
    virtual bool refreshStatus(bool *changed);
    // Fills what the cache still misses (an alias whose last read went unanswered included);
    // false without device information.
    virtual bool completeCache(bool *changed);
    // Reads the alias into the cache: a read that goes unanswered keeps the alias last read
    // (none where none was), marks it to be read again at the next refresh and answers false.
    bool refreshAlias(bool *changed);
    // Re-reads the rebuild counts while rebuilding; true when one changed.
    virtual bool refreshRebuildProgress();
    // Re-discovers the disk records of the present bays; true when diskDetails changed.
    virtual bool readDiskDetails();

    virtual bool supportsLedIntegration() const;
    virtual bool isLedIntegrationIncluded() const;
    virtual bool setLedIntegration(std::uint8_t first, std::uint8_t second);

    // Some disk state is not 0, 1, 2 or 15.
    virtual bool isEncrypted() const;
    // The platform code of nxpVersion is 11.
    virtual bool supportsEncryption() const;

    // Start the preparation unless one of its kind is still running; the future of the
    // running or new preparation. A finished preparation (ready future) is run again.
    virtual std::shared_future<bool> startFullCacheReset();
    virtual std::shared_future<bool> startMinimalCacheReset();

    // Protocol building blocks; the caller holds `lock` exclusively. Each set and get is given
    // one deadline on the clock for the device's lane and its transfer together: a transfer
    // that answered after its caller stopped waiting (a loaded machine, a slow device) still
    // holds the lane, and the transport waits for it within that deadline.
    // One set followed (after the settle time) by one get; the payload or empty.
    Bytes exchange(const Bytes &request, std::size_t n, bool rejectBlank, bool rejectBusy);
    // The get alone; with lockMutex it holds the cross-process lock itself.
    Bytes readAnswer(bool lockMutex, const Bytes &request, std::size_t n, bool rejectBlank,
                     bool rejectBusy, bool useAnswerTimeout);

    bool writeAlias(const std::string &text);
    bool writeLedGroupMono(const LedGroupMonoConfiguration &config, bool skipSettle);
    bool writeLedGroupRgb(const LedGroupRgbConfiguration &config, bool skipSettle);
    bool writeLowPowerMode();
    // Waits at most kRaidWriteTimeout for the set (on the clock); on success with an array
    // mode records the set-up request. Takes no cross-process lock.
    bool writeRaidMode(std::uint8_t mode);

    // Cache helpers; the caller holds `lock`.
    // hddStates without the states 1, 2 and 15.
    ByteTable presentHddStates() const;
    // hddStates without the states 0, 1, 2 and 15.
    ByteTable encryptedHddStates() const;
    bool isFeatureSupported(std::uint8_t code) const;
    bool diskDetailsMissing() const;
    bool temperaturesMissing() const;
    bool fansMissing() const;
    // System disks whose serial matches the USB bridge serial, in enumeration order.
    DriveList findJbodDrives() const;

    // Closes the entry point under `lock`, then joins both preparation threads without it.
    void closeAndJoin();
    // Joins the preparation threads that were started; call without holding `lock`.
    void joinPreparationThreads();

    const Platform::SteadyClock &clock() const { return m_clock; }
    // A transfer of the device is running. Under `lock` held exclusively no request of this
    // adapter is under way, so it is one that outlived its caller's time-out (or one of another
    // entry point on the path).
    bool laneHeld() const;
    // Fixes the seed of the full preparation's random waits (default: calendar time).
    void setPreparationSeed(std::uint32_t seed);

    // The cache, guarded by `lock`.
    mutable std::shared_mutex lock;
    std::uint8_t raidMode = 15;
    std::uint8_t packageVDState = 15;
    ByteTable hddStates{{0, 15}, {1, 15}};
    ByteTable temperatureStates;
    ByteTable fanStates;
    std::uint8_t acknowledgeMode = 15;
    std::uint8_t powerMode = 15;
    NxpVersionRecord nxpVersion;
    DeviceInfoRecord deviceInfo;
    std::uint8_t linkType = 15;
    // The alias as last read; none before the first read that was answered.
    std::optional<std::string> alias;
    // The last alias read went unanswered: the next refresh reads it again.
    bool aliasReadAgain = false;
    std::string usbBridgeSerial;
    HDDInfoMap diskDetails;
    // (RAID mode when the request was made, requested mode).
    std::pair<std::uint8_t, std::uint8_t> raidSetupRequest{15, 15};
    // Requests of exchange and readAnswer left without an answer (failed, refused, or answered
    // after their time-out) so far. Atomic: some reads run under `lock` held shared.
    std::atomic<std::uint64_t> unanswered{0};
    TimePoint lastRaidSetupRequestTime;
    TimePoint acknowledgeRequestTime;
    TimePoint lastRebuildProgressUpdate;
    TimePoint lastFullCacheUpdate;

protected:
    // Sleeps on the clock unless the adapter is closing; false when it is.
    bool preparationSleep(std::chrono::milliseconds duration);
    bool runFullPreparation();
    bool runMinimalPreparation();

private:
    bool writeLocked(const Bytes &report, bool settle);

    const Platform::SteadyClock &m_clock;
    std::mutex m_preparationMutex;
    std::condition_variable m_stopCondition;
    bool m_stopping = false;
    std::optional<std::uint32_t> m_seed;
    std::shared_future<bool> m_fullResetResult;
    std::shared_future<bool> m_minimalResetResult;
    std::thread m_fullResetThread;
    std::thread m_minimalResetThread;
};

} // namespace Nolva
