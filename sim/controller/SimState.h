#pragma once

#include "ScenarioReader.h"
#include "SimController.h"
#include "SimFlash.h"
#include "SimModel.h"
#include "SimMutations.h"

#include <array>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Nolva::Sim {

// The paged lists, one per ZR_* list function.
enum class ListKind {
    LdInfo,
    DgInfo,
    HdInfoExt,
    HdInfo,
    DgConfig,
    LdStatus,
    LdConfig,
    HdConfig,
    BlockInfo,
    HdBgaStatus,
    HdRaidStatus,
};

// The one state of the simulated controller: adapters, pending plugs, faults, tampering and
// the call log, all behind one mutex. The ZR_* functions and SimController call in; every
// public member locks, so each call sees and leaves one consistent state. Reached through
// instance(), a function-local static, so it is usable during the library's load.
class SimState
{
public:
    static SimState &instance();

    using Call = SimController::Call;

    // ZR_* operations (names as the functions, minus the prefix).
    uint8_t initialize();
    uint8_t finalize();
    uint8_t rescan();
    uint8_t adapterCount();
    uint8_t adapterInfo(uint8_t adapterId, uint8_t *count, uint8_t *info);
    uint8_t adapterConfig(uint8_t adapterId, uint8_t *count, uint8_t *config);
    uint8_t oemInfo(uint8_t adapterId, uint8_t *record);
    uint8_t oemData(uint8_t adapterId, uint8_t *record);
    uint8_t page(const char *function, ListKind kind, uint8_t adapterId, uint8_t *page);
    uint8_t targetInfo(uint8_t adapterId, uint16_t ldId, uint8_t *record);
    uint8_t smartInfo(uint8_t adapterId, uint16_t diskId, uint8_t maxAttributes, uint8_t *record);
    uint8_t events(uint8_t adapterId, uint8_t maxCount, uint8_t *count, uint8_t *records);
    void logVersion();
    // A function not yet simulated: logs the call and answers NotSupported (or an injected
    // fault). `recordIn` and `recordSize` describe a record the caller passes in.
    uint8_t unsupported(const char *function, std::vector<int64_t> arguments,
                        const uint8_t *recordIn = nullptr, std::size_t recordSize = 0);
    uint8_t flashPreData(uint8_t adapterId, const uint8_t *preData);
    // Waits at the flash gate and for the adapter's page delay with the mutex released.
    uint8_t flashBin(uint8_t adapterId, uint8_t command, uint8_t kind, const uint8_t *page);
    // A changing call on the adapter: logs it with the record it passes in (`recordSize`
    // bytes; 0 for none, then `record` may be null), answers an injected fault without a
    // change, 7 for a missing record and 13 for an unknown adapter, else runs `mutation` on
    // the adapter's state and logs the record as the call left it.
    // Arrays it creates or deletes go to the array observer once the mutex is released.
    uint8_t mutate(const char *function, std::vector<int64_t> arguments, uint8_t adapterId,
                   const uint8_t *record, std::size_t recordSize,
                   const std::function<uint8_t(SimMutations &)> &mutation);
    // ZR_DG_Delete: an injected 76 removes the group all the same but leaves its members and
    // spares holding stale metadata.
    uint8_t dgDelete(uint8_t adapterId, uint16_t dgId);
    // ZR_Flash_GetHeaderInfo: reads the image header (ZrApi::FlashHeader) of the file; a
    // missing or short file or a wrong magic answers 185 and leaves the outputs untouched.
    uint8_t flashHeader(const char *path, uint8_t *type, uint8_t *version, uint16_t *deviceId);

    // SimController operations.
    void reset();
    bool loadScenarioText(const std::string &text, const std::string &source, std::string *error);
    bool loadScenarioFile(const std::string &path, std::string *error);
    uint8_t visibleAdapters();
    bool plugAtRescan(const std::string &adapterJson, std::string *error);
    bool unplugAtRescan(uint8_t adapterId);
    void reorderAtRescan(const std::vector<uint8_t> &order);
    bool patchBytes(uint8_t adapterId, RecordKind record, uint16_t key, std::size_t offset,
                    const std::vector<uint8_t> &bytes);
    bool setFault(const std::string &function, uint8_t status, unsigned count, bool always);
    bool setAdapterFault(uint8_t adapterId, const std::string &function, uint8_t status);
    bool setPluggedFault(const std::string &function, uint8_t status);
    void clearFaults();
    void failAdapterList(uint8_t status);
    bool tamperNextPage(const std::string &function, SimController::PageTamper tamper);
    void setArrayObserver(SimController::ArrayObserver observer);
    void setWallClock(SimController::WallClock clock);
    std::vector<Call> callLog();
    void clearCallLog();
    void setCallLogEnabled(bool enabled);
    unsigned callCount(const std::string &function);
    uint32_t pushEvent(uint8_t adapterId, SimEvent event);
    bool restartEventLog(uint8_t adapterId, uint32_t firstSequence);
    bool redeliverEventsFrom(uint8_t adapterId, uint32_t sequence);
    void misreportNextEventCount(uint8_t count);
    bool removeDiskRaidStatus(uint8_t adapterId, uint16_t diskId);
    void tick(unsigned percent);
    std::chrono::milliseconds taskTickInterval();
    void holdFlashBefore(unsigned page);
    bool waitForFlashHold(std::chrono::milliseconds timeout);
    void releaseFlash();
    void refuseFlashPage(unsigned page, uint8_t status);
    std::vector<uint8_t> flashedImage(uint8_t adapterId);
    bool failWipeOf(uint8_t adapterId, uint16_t diskId, uint8_t status);
    bool writeFirmwareImage(const std::string &path, std::size_t size, uint8_t type,
                            const std::array<uint16_t, 4> &version,
                            std::optional<uint16_t> deviceId, uint8_t adapterId);

    // Appends an event to the adapter's log with the next sequence number. Callers hold the
    // lock.
    static void appendEvent(SimAdapter &adapter, SimEvent event);

private:
    // One OEM record read: logs the record in and out, checks its header, and lets `fill`
    // answer for the adapter (false: the request is not supported).
    uint8_t oemRead(const char *function, uint8_t adapterId, uint8_t *record,
                    const std::function<bool(const SimAdapter &, uint8_t *)> &fill);
    struct Fault
    {
        uint8_t status = 0;
        unsigned remaining = 0;
        bool always = false;
    };

    SimState();

    // Callers hold m_mutex.
    uint8_t mutateLocked(const char *function, std::vector<int64_t> arguments, uint8_t adapterId,
                         const uint8_t *record, std::size_t recordSize,
                         const std::function<uint8_t(SimMutations &)> &mutation,
                         std::vector<SimController::ArrayChange> &changes);
    void resetLocked();
    bool loadConfiguredLocked(std::string *error);
    bool loadLocked(const std::string &text, const std::string &source, std::string *error,
                    std::time_t loadTime);
    std::time_t wallTimeLocked() const;
    void install(std::vector<SimAdapter> adapters);
    SimAdapter *adapterLocked(uint8_t adapterId);
    static const SimArray *arrayByLdLocked(const SimAdapter &adapter, uint16_t ldId);
    // Counts a call of `function` and returns its entry: a new one in the log while the log
    // is on, else the one unlogged entry, emptied.
    Call &begin(const char *function, std::initializer_list<int64_t> arguments);
    Call &begin(const char *function, std::vector<int64_t> arguments);
    Call &startCall(const char *function);
    uint8_t finish(Call &call, uint8_t status);
    // Keeps the bytes the controller wrote in the call's record, while the log is on.
    void keepOutput(Call &call, const uint8_t *begin, const uint8_t *end) const;
    // The status a fault makes `call` answer: the fault of the adapter it addresses (its first
    // argument) first, then the function's.
    std::optional<uint8_t> takeFault(const Call &call);
    void fillPage(ListKind kind, uint8_t adapterId, const SimAdapter &adapter, uint8_t *page,
                  Call &call);

    std::mutex m_mutex;
    SimController::ArrayObserver m_arrayObserver;
    SimController::WallClock m_wallClock;
    std::vector<SimAdapter> m_adapters; // index = adapter id
    std::vector<SimAdapter> m_plugs;
    std::vector<uint64_t> m_unplugs; // handles
    std::vector<uint8_t> m_reorder;  // ids after the next rescan's plugs and unplugs
    uint64_t m_nextHandle = 1;
    std::chrono::milliseconds m_taskTick = SimControllerSettings().taskTick;
    std::map<std::string, Fault> m_faults;
    // (adapter handle, function) -> the status every such call answers.
    std::map<std::pair<uint64_t, std::string>, uint8_t> m_adapterFaults;
    uint8_t m_adapterListFault = 0;
    std::map<std::string, SimController::PageTamper> m_tampers;
    std::optional<uint8_t> m_eventCountMisreport;
    std::deque<Call> m_log;
    Call m_unlogged; // the record of a call while the log is off
    bool m_logEnabled = true;
    std::map<std::string, unsigned, std::less<>> m_counts;
    SimFlash m_flash;
    std::condition_variable m_flashChanged; // gate moves and holds, with m_mutex
};

} // namespace Nolva::Sim
