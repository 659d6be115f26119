#pragma once

#include "Abstract2BayEventSource.h"
#include "ChangeTracking.h"
#include "DriveCollection.h"
#include "FamilySerialKey.h"
#include "HDDInfo.h"
#include "TwoBayRecords.h"

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace Nolva {

class Abstract2BayAdapterPrivate;
struct AdapterConfigArgs;

// Handle of one two-bay enclosure, shared through std::shared_ptr; owns its private (the
// family's), which does the work. Callable from any thread: each operation takes the
// private's reader-writer lock in the mode it needs (cached values and derived values shared;
// device reads, writes and refreshes exclusive), never recursively.
//
// Operations with a `cached` flag: true answers the cached value, false reads the device and
// answers the fresh value without storing it.
class Abstract2BayAdapter
    : public Abstract2BayEventSource
    , public std::enable_shared_from_this<Abstract2BayAdapter>
{
public:
    // Takes ownership of d (not null).
    explicit Abstract2BayAdapter(std::unique_ptr<Abstract2BayAdapterPrivate> d);
    // Stops the preparation threads while the family's private is whole, then deletes it.
    ~Abstract2BayAdapter() override;
    Abstract2BayAdapter(const Abstract2BayAdapter &) = delete;
    Abstract2BayAdapter &operator=(const Abstract2BayAdapter &) = delete;

    // Lifecycle and refresh.
    bool isAvailable() const override;
    std::wstring serialNumber() const override;
    // The key the back end lists, selects and names the enclosure by (its events' Serial too):
    // the one setSerialKey gave, else the adapterSerial of serialNumber. Any thread.
    std::string serialKey() const override;
    // Set by the back end as it caches the adapter, before any other part is handed it.
    void setSerialKey(const std::string &key);
    std::wstring devicePath() const;
    std::shared_future<bool> startMinimalCacheReset();
    std::shared_future<bool> startFullCacheReset();
    // Closes the entry point under the exclusive lock, then joins the preparations without it.
    void close();
    // Applies one queued input report; true when one was taken.
    bool processPendingChanges() override;
    bool refreshStatus(bool *changed) override;
    // ORs whether a rebuild count changed into changed; always true. Reads nothing while a
    // transfer of the device that outlived its caller still runs.
    bool refreshRebuildProgress(bool *changed) override;
    // Fills what the cache misses; false, reading nothing, while a transfer of the device that
    // outlived its caller still runs (the next call reads it then).
    bool completeCache(bool *changed) override;
    void broadcast(int a, int b, int c, int d, int e);
    void broadcast(int a, int b);

    // Cached state.
    std::string alias(bool cached) const override;
    std::uint8_t raidMode(bool cached) const override;
    std::uint8_t packageVDState(bool cached) const override;
    std::uint8_t acknowledgeMode(bool cached) const override;
    std::uint8_t powerMode(bool cached) const override;
    std::uint8_t linkType(bool cached) const override;
    EventStateMap hddStatesFresh(bool cached) const override;
    EventStateMap temperatureStates(bool cached) const override;
    EventStateMap fanStates(bool cached) const override;
    std::string usbBridgeSerial(bool cached) const;
    std::uint8_t bayCount(bool cached) const;
    bool supportsIdentify(bool cached) const;
    bool supportsLedControl(bool cached) const;
    std::uint8_t nxpVersionFirstByte(bool cached) const override;
    std::uint8_t nxpRevision(bool cached) const;
    // The five version bytes as two upper-case hex digits each, joined by ".".
    std::string nxpVersionText(bool cached) const;

    // Other queries.
    EventStateMap hddStates() const override;
    HDDInfoMap diskDetails() const override;
    bool isRebuilding() const override;
    bool isLowPower() const;
    bool isEncrypted() const override;
    bool supportsEncryption() const;
    bool hasDeviceInfo() const;
    bool isMinConfigurationValid() const override;
    bool isFullCacheReady() const override;
    bool isFeatureSupported(std::uint8_t feature) const override;
    TimePoint lastRebuildProgressUpdate() const override;
    TimePoint lastFullCacheUpdate() const override;
    std::pair<std::uint8_t, std::uint8_t> raidSetupRequest() const override;
    std::pair<std::int32_t, std::int32_t> raidSetupVolumeCounts() const override;
    bool acknowledgeMatchesRequest() const override;
    bool isRaidSetupAwaitingAcknowledge() const;
    std::uint8_t rebuildProgress(bool *known) const override;
    std::uint8_t arrayDiskCount() const;
    std::uint64_t availableCapacityFor(std::uint8_t mode, bool rounded) const;
    std::uint64_t availableCapacity(bool rounded) const;
    std::uint64_t backupCapacityFor(std::uint8_t mode, bool rounded) const;
    std::uint64_t backupCapacity(bool rounded) const;
    std::uint64_t unusedCapacityFor(std::uint8_t mode, bool rounded) const;
    std::uint64_t unusedCapacity(bool rounded) const;
    std::uint64_t diskCapacityKiB(std::uint8_t bay, bool rounded) const;
    std::string diskFirmware(std::uint8_t bay) const;
    std::string diskSerial(std::uint8_t bay) const;
    std::string diskModel(std::uint8_t bay) const;
    DriveList drives() const;
    bool isRaidModeChangeAllowed(std::uint8_t mode) const;

    // The alias as last read; none before the first read that was answered.
    std::optional<std::string> knownAlias() const;

    // What the adapter list shows of the enclosure: whether its minimal configuration is
    // known, its alias as last read and its bay count.
    struct Listed
    {
        bool usable = false;
        std::optional<std::string> alias;
        std::uint8_t bays = 0;
    };
    // Read from the cache where the adapter's lock is free at once; while it is held (by a
    // request on the device, which may wait out its time-outs) as the last listing read it.
    // The first listing of the adapter waits for the lock.
    std::optional<Listed> listed() const;

    // The LED records a listing shows. Each is as last read where it was not read now; none
    // where it was never read.
    struct LedListing
    {
        bool supportsControl = false;
        bool supportsIntegration = false;
        bool integrationIncluded = false;
        std::optional<LedCommandVersion> version;
        std::optional<LedGroupLayout> layout;
        // By group number (from 1), for the groups the layout names.
        std::map<std::uint8_t, LedGroupMonoConfiguration> mono;
        std::map<std::uint8_t, LedGroupRgbConfiguration> rgb;
    };
    // Reads the LED records for a listing without waiting on the device: nothing is read while
    // the adapter's lock is held or a transfer of the device still runs (one that outlived its
    // caller's time-out), and reading stops at the first request left unanswered. What is not
    // read now is what an earlier listing read; the next listing reads it again.
    LedListing ledListing() const;

    // LEDs.
    LedCommandVersion ledCommandVersion() const;
    LedGroupLayout ledGroupLayout() const;
    LedGroupMonoConfiguration ledGroupMono(std::uint8_t group) const;
    LedGroupRgbConfiguration ledGroupRgb(std::uint8_t group) const;
    bool supportsLedIntegration() const;
    bool ledIntegrationIncluded() const;
    bool setLedIntegration(std::uint8_t first, std::uint8_t second);
    bool setLedGroupMono(const LedGroupMonoConfiguration &config, bool skipSettle);
    bool setLedGroupRgb(const LedGroupRgbConfiguration &config, bool skipSettle);
    bool isLedGroupMonoValid(const LedGroupMonoConfiguration &config) const;
    bool isLedGroupRgbValid(const LedGroupRgbConfiguration &config) const;

    // Commands.
    bool applyAdapterConfig(const AdapterConfigArgs &config);
    bool requestRaidSetup(std::uint8_t mode);
    bool requestRaidModeByte(std::uint8_t mode);
    bool enterLowPowerMode();

    // Operations added for the executors and the generator go below.

protected:
    Abstract2BayAdapterPrivate &d() const { return *m_d; }

private:
    std::unique_ptr<Abstract2BayAdapterPrivate> m_d;
    Nolva::GivenSerialKey m_serialKey;
    // What the listings last read; the mutex guards these alone and is never held while the
    // device is read or the adapter's lock is waited for.
    mutable std::mutex m_listedMutex;
    mutable std::optional<Listed> m_listed;
    mutable LedListing m_leds;
};

// Number of volumes an array of mode holds: 1 for RAID 0 and 1, the present disks for JBOD,
// 0 for any other byte.
std::int32_t arrayCountForRaidMode(std::uint8_t mode, const ByteTable &presentDisks);

} // namespace Nolva
