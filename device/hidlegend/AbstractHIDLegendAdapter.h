#pragma once

#include "AbstractHIDLegendAdapterPrivate.h"
#include "FamilySerialKey.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace Nolva {

// One attached HID-legend enclosure, shared between the back end, its XML generator, executors
// and event aggregator. Every operation forwards to the private object; where the comment
// says "shared" or "exclusive" it holds the private object's state lock so while it runs.
// Answers are values; cached getters never touch the device unless said.
class AbstractHIDLegendAdapter : public std::enable_shared_from_this<AbstractHIDLegendAdapter>
{
public:
    using TimePoint = AbstractHIDLegendAdapterPrivate::TimePoint;

    explicit AbstractHIDLegendAdapter(std::unique_ptr<AbstractHIDLegendAdapterPrivate> d);
    virtual ~AbstractHIDLegendAdapter();
    AbstractHIDLegendAdapter(const AbstractHIDLegendAdapter &) = delete;
    AbstractHIDLegendAdapter &operator=(const AbstractHIDLegendAdapter &) = delete;

    // Lifecycle and events.
    void release(); // exclusive while it stops the adapter; preparations joined after
    bool isAvailable() const;
    // The HID interface's identity, fixed at construction (no lock).
    std::wstring devicePath() const;
    std::wstring serialNumber() const;
    // The key the back end lists, selects and names the enclosure by (its events' Serial too):
    // the one setSerialKey gave, else the adapterSerial of serialNumber. Any thread.
    std::string serialKey() const;
    // Set by the back end as it caches the adapter, before any other part is handed it.
    void setSerialKey(const std::string &key);
    bool isMinConfigurationValid() const;       // shared
    bool isFullCacheReady() const;              // shared
    bool refreshStatus(bool *changed);          // exclusive
    bool completeCache(bool *changed);          // exclusive
    bool refreshRebuildProgress(bool *changed); // exclusive; always true
    std::shared_future<bool> startFullCacheReset();
    std::shared_future<bool> startMinimalCacheReset();
    bool processPendingChanges();                              // exclusive
    void setEventNotifier(std::function<void()> notifier);     // exclusive
    void setRaidSetupNotifier(std::function<void()> notifier); // exclusive
    bool isFeatureSupported(std::uint8_t code) const;          // shared
    std::uint8_t raidMode() const;                             // shared
    std::uint8_t raidState() const;
    std::uint8_t raidButtonAcknowledgeState() const;
    std::uint8_t powerMode() const;
    std::uint8_t interfaceType() const;
    // The alias last read or written; knownAlias gives nothing while a write that may have
    // landed could not be read back.
    std::string alias() const;
    std::optional<std::string> knownAlias() const;
    std::string firmwareVersion() const;
    std::uint8_t raidSetupInitiator() const;
    bool isRebuilding() const;
    bool isLowPowerMode() const;
    // Shared; the only getter that asks the device (a fresh RAID state).
    bool isAwaitingRaidButton() const;
    std::uint8_t raidSetupState() const;
    std::uint8_t hddCount() const;
    std::uint8_t deviceKind() const;
    bool deviceInfoFlag1() const;
    std::wstring serialText() const;
    AbstractHIDLegendAdapterPrivate::ApiVersion apiVersion() const;
    bool setAlias(const std::string &alias); // shared test, then exclusive
    bool togglePower();                      // exclusive
    void onBroadcast(int a, int b, int c, int d, int e);
    void onBroadcast(int a, int b);
    bool setLEDIntegration(std::uint8_t a, std::uint8_t b);

    // RAID setup.
    bool requestRaidMode(std::uint8_t mode); // shared test, then exclusive
    bool requestArrayRaidMode(std::uint8_t mode);
    void prepareRAIDSetup(); // exclusive
    void executeRAIDSetup(); // exclusive
    void finishRAIDSetup();  // exclusive
    bool cancelRAIDTypeModification();
    bool isRaidModeChangeAllowed(std::uint8_t targetMode);

    // LEDs.
    bool assignMonoConfiguration(const LEDGroupMonoConfigurationTypeLegend &config,
                                 std::uint8_t index);
    bool assignRGBConfiguration(const LEDGroupRGBConfigurationTypeLegend &config,
                                std::uint8_t index);
    bool isMonoConfigurationAllowed(const LEDGroupMonoConfigurationTypeLegend &config,
                                    std::uint8_t index) const;
    bool isRGBConfigurationAllowed(const LEDGroupRGBConfigurationTypeLegend &config,
                                   std::uint8_t index) const;

    // Cache (all shared).
    bool isEncrypted() const;
    bool isDeviceKind11() const;
    DriveList matchingDrives() const;
    HDDInfoMap hddInfos() const;
    ByteTable hddStates() const; // present disks only (states 0 and 3)
    ByteTable allHddStates() const;
    ByteTable temperatureStates() const;
    ByteTable fanStates() const;
    std::string hddFirmware(std::uint8_t bay) const;
    std::string hddSerial(std::uint8_t bay) const;
    std::string hddModel(std::uint8_t bay) const;
    std::uint64_t hddCapacityKiB(std::uint8_t bay, bool rounded) const;
    std::uint8_t packageVDDiskCount() const;
    std::uint64_t availableCapacity(std::uint8_t raidMode, bool rounded) const;
    std::uint64_t availableCapacity(bool rounded) const;
    std::uint64_t backupCapacity(std::uint8_t raidMode, bool rounded) const;
    std::uint64_t backupCapacity(bool rounded) const;
    std::uint64_t unusedCapacityFor(std::uint8_t raidMode) const;
    std::uint64_t unusedCapacity() const;
    std::uint8_t rebuildProgress(bool *valid) const;
    TimePoint rebuildProgressTime() const;
    TimePoint cacheCompletionTime() const;
    std::pair<std::uint8_t, std::uint8_t> raidModeTransition() const;
    std::pair<std::uint32_t, std::uint32_t> raidModeTransitionVDCounts() const;
    bool isAcknowledgeRequestCurrent() const;

protected:
    AbstractHIDLegendAdapterPrivate *d_func() { return d.get(); }
    const AbstractHIDLegendAdapterPrivate *d_func() const { return d.get(); }

private:
    std::unique_ptr<AbstractHIDLegendAdapterPrivate> d;
    Nolva::GivenSerialKey m_serialKey;
};

} // namespace Nolva
