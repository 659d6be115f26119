#pragma once

#include "ChangeTracking.h"
#include "DriveCollection.h"
#include "HDDInfo.h"
#include "HIDEntryPoint.h"
#include "HIDLegendLEDTypes.h"
#include "HIDLegendReportProtocol.h"
#include "SteadyClock.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Nolva {

class TimerScheduler;
class AbstractHIDLegendAdapter;

namespace IPC {
class NamedPipe;
}

// What an adapter waits on and draws its random waits from. Null clocks are the system clock;
// both must outlive the adapter.
struct HIDLegendAdapterSettings
{
    // Times the device pacing, the tick, the pipe reader and the cache preparations.
    const Platform::SteadyClock *clock = nullptr;
    // Times the cross-process mutex (opening it and waiting for it) and the entry point's
    // identity read.
    const Platform::SteadyClock *ipcClock = nullptr;
    // Seed of the full preparation's random waits; unset: the calendar time in seconds.
    std::optional<std::uint32_t> seed;
};

// The device side of one HID-legend enclosure: the opened HID interface, the start-up exchange,
// the cached state and the adapter's own threads (the one-second event tick, the pipe reader
// and the two cache preparations).
//
// Locking: m_stateLock guards every cached value. Operations named here never take it unless
// their comment says so: the public handle (AbstractHIDLegendAdapter) takes it around each
// forwarded call, and private code never calls back into the handle (the lock is not
// recursive). The lock order is state lock, request mutex, cross-process mutex, device.
// Atomic members are read and written without it.
class AbstractHIDLegendAdapterPrivate : public HIDEntryPoint
{
public:
    using TimePoint = Platform::SteadyClock::time_point;
    // Bytes 0-9 of the device information answer, byte 8 always 0 (see claimDeviceInfo).
    using DeviceInfo = std::array<std::uint8_t, 10>;
    using FunctionCapability = std::array<std::uint8_t, 15>;
    using ApiVersion = std::array<std::uint8_t, 3>;
    // Port -> (bit 0, bit 1) of the port's answer byte.
    using PortConnections = std::map<std::uint8_t, std::pair<bool, bool>>;

    static constexpr std::uint8_t kUnknownRaidMode = 15;
    static constexpr std::uint8_t kUnknownState = 127;
    // The RAID state of an enclosure that is still starting up.
    static constexpr std::uint8_t kRaidStateStarting = 15;
    static constexpr std::uint8_t kRaidSetupIdle = 5;
    static constexpr std::uint8_t kInitiatorNone = 255;
    static constexpr std::uint8_t kInitiatorProgram = 0;
    static constexpr std::uint8_t kInitiatorCompanion = 1;
    static constexpr std::chrono::seconds kPreparationTimeout{120};
    // Event packets the tick takes from the device before leaving the rest to the next tick.
    static constexpr unsigned kMaxTickEvents = 64;
    static constexpr const char *kPipeName = "\\\\.\\pipe\\nolva_pellore_pipe";

    // Builds the entry point on devicePath and runs the start-up exchange (initialisation,
    // identity, capabilities, LED descriptions, serial, ports). Never fails: a step that fails
    // leaves its start value.
    AbstractHIDLegendAdapterPrivate(const std::wstring &devicePath, bool enableInputReports,
                                    const HIDLegendAdapterSettings &settings = {});
    // Runs release, then stops the timer before the members its tick uses go away. A family
    // that overrides operations the preparation threads call (refreshStatus, the feature
    // predicates) runs release in its own destructor first.
    ~AbstractHIDLegendAdapterPrivate() override;

    // Virtual operations in slot order (slots 1-5 come from HIDEntryPoint).
    virtual bool processInputReports(bool apply);
    virtual bool setLEDGroupMonoConfiguration(const LEDGroupMonoConfigurationTypeLegend &config,
                                              std::uint8_t groupId);
    virtual bool setLEDGroupRGBConfiguration(const LEDGroupRGBConfigurationTypeLegend &config,
                                             std::uint8_t groupId, bool applyBrightness);
    virtual bool setLEDOutputMode(std::uint8_t mode);
    virtual std::uint8_t createGroup(const std::vector<std::uint8_t> &members);
    virtual bool setGroupBrightness(std::uint8_t groupId, const LEDGroupBrightness &brightness);
    virtual LEDGroupBrightness getGroupBrightness(std::uint8_t groupId);
    virtual bool isRaidModeChangeAllowed(std::uint8_t targetMode, const DeviceInfo &deviceInfo,
                                         const HDDInfoMap &hddInfos);
    virtual void onBroadcast(int a, int b, int c, int d, int e);
    virtual void onBroadcast(int a, int b);
    virtual bool ledRestrictionA() const;
    virtual bool ledRestrictionB() const;
    virtual bool setLEDIntegration(std::uint8_t a, std::uint8_t b);
    virtual bool isFeature0Supported() const;
    virtual bool isFeature1Supported() const;
    virtual bool isFeature2Supported() const;
    virtual bool isFeature3Supported() const;
    virtual bool isFeature4Supported() const;
    virtual bool hasDeviceInfo() const;
    virtual bool isMinConfigurationValid() const;
    virtual bool isFullCacheReady() const;
    virtual bool refreshStatus(bool *changed);
    virtual bool completeCache(bool *changed);
    virtual bool refreshRebuildProgress(bool *changed);
    virtual bool readDiskDetails();
    virtual bool isEncrypted() const;
    virtual bool isDeviceKind11() const;
    virtual std::shared_future<bool> startFullCacheReset();
    virtual std::shared_future<bool> startMinimalCacheReset();

    // Codes 0-4 ask the feature predicates; any other code is false.
    bool isFeatureSupported(std::uint8_t code) const;

    // Lifecycle. release takes the state lock itself (exclusively); after letting it go it
    // waits for a running tick and joins the pipe reader and the preparation threads, so no
    // notifier runs once it returned. Any thread may call it, more than once.
    void release();
    bool isReleased() const { return m_released; }
    bool initState() const { return m_initState; }
    ApiVersion apiVersion() const;
    std::wstring serialText() const;
    const std::string &unitSerialNumber() const { return m_unitSerialNumber; }
    HIDLegendReportProtocol::EventRetrievalBehaviour eventRetrievalBehaviour() const;
    std::uint8_t raidSetupState() const { return m_raidSetupState; }
    // Stored under the state lock; called without it, on the thread that fires them.
    void setEventNotifier(std::function<void()> notifier);
    void setRaidSetupNotifier(std::function<void()> notifier);
    bool togglePower();

    // Claims: one piece of device state each, checked (see the unknown codes above).
    DeviceInfo claimDeviceInfo();
    std::string claimFWVersion();
    FunctionCapability claimFunctionCapability();
    std::string claimSerialNumber();
    std::string claimAlias();
    // The alias the enclosure holds, or nothing when it could not be read.
    std::optional<std::string> readAlias();
    std::uint8_t claimRAIDMode();
    std::uint8_t claimRAIDState();
    std::uint8_t claimRAIDBtnAck();
    std::uint8_t claimPowerModeState();
    std::uint8_t claimInterfaceType() const;
    ByteTable claimHDDStates();
    ByteTable claimTemperatureStates();
    ByteTable claimFanStates();
    PortConnections claimPortConnectionInfo();
    std::uint64_t claimHDDSectorCount(std::uint8_t bay);
    std::string claimHDDFirmware(std::uint8_t bay);
    std::string claimHDDSerial(std::uint8_t bay);
    std::string claimHDDModel(std::uint8_t bay);
    std::uint64_t claimHDDRebuildLBACount(std::uint8_t bay);
    // Writes the alias and reads back what the enclosure then holds. Where the write began and
    // was given up before it ended (it may have landed, then or later) the answer is whether
    // the enclosure holds alias once the write has ended, read within the request's bounds;
    // where that cannot be read the cached alias is unknown until read (readUnknownAlias).
    // Caller holds the state lock exclusively.
    bool setAlias(const std::string &alias);
    // The cached alias, or nothing while unknown. Caller holds the state lock.
    std::optional<std::string> knownAlias() const;

    // Cache (the caller holds the state lock as the handle's table says).
    DriveList matchingDrives() const;
    std::uint8_t packageVDDiskCount() const;
    std::uint64_t availableCapacity(std::uint8_t raidMode, bool rounded) const;
    std::uint64_t backupCapacity(std::uint8_t raidMode, bool rounded) const;
    std::uint8_t rebuildProgress(bool *valid) const;
    std::pair<std::uint32_t, std::uint32_t> raidModeTransitionVDCounts() const;
    bool isAcknowledgeRequestCurrent() const;
    ByteTable presentHddStates() const;
    static bool isRecordComplete(const HDDInfo &record);
    static bool isRecordPlausible(const HDDInfo &record);
    bool isDiskTableComplete() const;
    bool isTemperatureTableComplete() const;
    bool isFanTableComplete() const;

    // ---- RAID setup (owned with its source file AbstractHIDLegendAdapterRaidSetup.cpp) ----
    // The caller holds the state lock exclusively unless noted.
    bool requestRaidMode(std::uint8_t mode);
    void prepareRAIDSetup();
    void executeRAIDSetup();
    void finishRAIDSetup();
    bool cancelRAIDTypeModification();
    bool setEventRetrievalBehavior(HIDLegendReportProtocol::EventRetrievalBehaviour behaviour);
    bool restoreEventRetrievalBehavior(HIDLegendReportProtocol::EventRetrievalBehaviour behaviour);
    // Ends a running setup for release: called by release under the exclusive state lock.
    void releaseRaidSetup();
    // Ends the setup in one step: behaviour 0 by the unlocked SET when this program ran it,
    // the hold released, modes and initiator reset, state idle.
    void endRaidSetup();
    // State 4, the notifier, 100 ms, then the reset request.
    void abortRaidSetup();
    // A send without the request mutex (the protocol's device lock keeps it apart from the
    // tick's event reads). The HID layer refuses an exchange while an earlier one, abandoned
    // after its timeout, still runs on the device, so a refused send is tried again, at most
    // kUnlockedSendTries times in all.
    bool sendUnlocked(const std::function<bool()> &send);
    static constexpr unsigned kUnlockedSendTries = 20;

    // ---- LEDs (owned with its source file AbstractHIDLegendAdapterLeds.cpp) ----
    // The constructor logs a valid version ("LED API Version: "), not the claim.
    LEDCommandVersion claimLEDCommandVersion();
    std::vector<SystemLEDDesc> claimSysLEDInfo();
    UserLEDTables claimUserLEDInfo();
    std::vector<LEDGroup> claimGroupsInfo();
    LEDMonoReadBack claimLEDGroupMonoConfiguration(std::uint8_t groupId);
    LEDRGBReadBack claimLEDGroupRGBConfiguration(std::uint8_t groupId);
    LEDMonoReadBack claimLEDv1xxGroupMonoConfiguration(std::uint8_t groupId);
    LEDRGBReadBack claimLEDv1xxGroupRGBConfiguration(std::uint8_t groupId);
    // Fills the four handler tables (constructor, before the LED claims).
    void initLEDHandlers();
    // The constructor's LED step after claimLEDCommandVersion: system LED list, user LED
    // tables and groups, when the version is valid.
    void readLEDDescriptions();
    bool assignMonoConfiguration(const LEDGroupMonoConfigurationTypeLegend &config,
                                 std::uint8_t index);
    bool assignRGBConfiguration(const LEDGroupRGBConfigurationTypeLegend &config,
                                std::uint8_t index);
    bool isMonoConfigurationAllowed(const LEDGroupMonoConfigurationTypeLegend &config,
                                    std::uint8_t index) const;
    bool isRGBConfigurationAllowed(const LEDGroupRGBConfigurationTypeLegend &config,
                                   std::uint8_t index) const;

private:
    // The device's feature reports belong to the report protocol (m_protocol), whose one entry
    // reads up what an earlier request left before any report goes out: neither this class nor
    // a family reaches them by another way.
    using HIDEntryPoint::getFeatureReport;
    using HIDEntryPoint::setFeatureReport;
    using HIDEntryPoint::withdrawExchange;

protected:
    friend class AbstractHIDLegendAdapter;

    void sleepFor(std::chrono::milliseconds duration) const;
    TimePoint now() const;
    void notifyEvent();
    void notifyRaidSetup();
    // Calls a copy of one of the two notifiers, taken under m_notifierMutex.
    void callNotifier(const std::function<void()> &notifier);

    // Start-up.
    void initialise(bool enableInputReports);
    void logSubscriptions();
    // Sends the event subscriptions the enclosure refused so far (at start-up a device still
    // busy with an earlier transfer refuses them); true when none is missing. An event kind
    // left unsubscribed is never reported, so the tick and the RAID setup try again.
    bool subscribeMissingEvents();
    void logFunctionCapabilities();
    // Tick and event roads.
    void tick(std::uint32_t index);
    void fetchEvents();
    void readEvents();
    // While the alias is unknown, reads it without the state lock and keeps it unless a write
    // of the alias came meanwhile; then tells of the news. Tick thread.
    void readUnknownAlias();
    // A rebuild runs for hours without a word from the enclosure: while it runs, the adapter
    // signals news once its progress is due to be read again, so that the aggregator's scan
    // reads it (the scan runs only on news).
    void signalDueRebuildRefresh();
    void forwardToPipe(const std::vector<std::uint8_t> &event);
    void ipcReaderLoop();
    void wakeIpcReader();
    void handlePipeMessage(const std::array<std::uint8_t, 3> &message);
    // Preparations (run on their own threads).
    bool prepareMinimalCache();
    bool prepareFullCache(std::uint32_t seed);
    std::shared_future<bool> startPreparation(std::optional<std::shared_future<bool>> &result,
                                              std::thread &thread, bool full);
    void joinPreparations();

    const Platform::SteadyClock &m_clock;
    const Platform::SteadyClock &m_ipcClock;
    const std::optional<std::uint32_t> m_seed;

    // Fields in the order of the adapter's table.
    mutable std::shared_mutex m_stateLock;
    std::uint8_t m_raidSetupInitiator = kInitiatorNone;
    std::uint8_t m_requestedRaidMode = kUnknownRaidMode;
    std::uint8_t m_previousRaidMode = kUnknownRaidMode;
    TimePoint m_raidModeRequestTime;
    TimePoint m_acknowledgeRequestTime;
    TimePoint m_diskRefreshTime;
    TimePoint m_cacheCompletionTime;
    // The report protocol owns the device's cross-process mutex and the event retrieval
    // behaviour byte.
    std::unique_ptr<HIDLegendReportProtocol> m_protocol;
    std::unique_ptr<IPC::NamedPipe> m_pipe;
    std::unique_ptr<TimerScheduler> m_timer;
    std::atomic<std::uint32_t> m_tickTask{0};
    std::atomic<bool> m_initState{true};
    // Bit n: the subscription of event kind n was refused and is still missing.
    std::atomic<std::uint16_t> m_missingSubscriptions{0};
    std::mutex m_ipcReaderMutex;
    std::atomic<bool> m_ipcReaderStop{false};
    std::condition_variable m_ipcReaderWake;
    std::thread m_ipcReader;
    ApiVersion m_apiVersion{};
    DeviceInfo m_deviceInfo{};
    std::string m_firmwareVersion;
    FunctionCapability m_functionCapability{};
    LEDCommandVersion m_ledCommandVersion;
    std::string m_unitSerialNumber;
    std::map<LEDApiVersion, std::function<std::vector<SystemLEDDesc>()>> m_sysLEDHandlers;
    std::map<LEDApiVersion, std::function<UserLEDTables()>> m_userLEDHandlers;
    std::map<LEDApiVersion, std::function<LEDMonoReadBack(std::uint8_t)>> m_monoReadBackHandlers;
    std::map<LEDApiVersion, std::function<LEDRGBReadBack(std::uint8_t)>> m_rgbReadBackHandlers;
    std::vector<SystemLEDDesc> m_systemLEDs;
    UserLEDTables m_userLEDs;
    std::vector<LEDGroup> m_ledGroups;
    PortConnections m_portConnections;
    // Guards the two preparations' results and threads (started without the state lock).
    std::mutex m_preparationMutex;
    std::optional<std::shared_future<bool>> m_fullCacheResult;
    std::thread m_fullCacheThread;
    std::optional<std::shared_future<bool>> m_minimalCacheResult;
    std::thread m_minimalCacheThread;
    // Guards the two notifiers: they are set under the state lock and called without it.
    mutable std::mutex m_notifierMutex;
    std::function<void()> m_eventNotifier;
    std::function<void()> m_raidSetupNotifier;
    HDDInfoMap m_hddInfos;
    std::uint8_t m_raidMode = kUnknownRaidMode;
    std::uint8_t m_raidState = kUnknownState;
    ByteTable m_hddStates{{0, kUnknownState}, {1, kUnknownState}};
    ByteTable m_temperatureStates;
    ByteTable m_fanStates;
    std::uint8_t m_raidButtonAcknowledgeState = kUnknownState;
    std::uint8_t m_powerMode = kUnknownState;
    std::uint8_t m_interfaceType = kUnknownState;
    std::string m_alias;
    // Set where a write of the alias may have landed and what the enclosure holds could not be
    // read; cleared by any read of the alias. m_aliasWrites counts the writes begun.
    bool m_aliasUnknown = false;
    std::uint64_t m_aliasWrites = 0;
    std::atomic<std::uint8_t> m_raidSetupState{kRaidSetupIdle};
    // Set once by release: the preparations and the event roads stop and report failure.
    std::atomic<bool> m_released{false};
    // Serialises the joins of release (it may run on two threads at once).
    std::mutex m_releaseJoinMutex;
    // Held by the tick while it runs; m_tickThread is the timer worker once it ticked.
    std::mutex m_tickMutex;
    std::atomic<std::thread::id> m_tickThread{};

    // ---- RAID setup fields (RAID setup source) ----
    // The cross-process mutex from prepare to the end of the setup, owned by the adapter
    // rather than a thread: finish, restart and release end it on whichever thread runs them
    // (under the exclusive state lock).
    Platform::NamedLockHold m_raidSetupHold;

    // ---- LED fields (LED source) ----
};

} // namespace Nolva
