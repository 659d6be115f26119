#pragma once

#include "zr_api.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Nolva::Sim {

// Control of the simulated RAID controller behind the ZR_* functions of libzr_api.so, for
// tests and benchmarks. A stateless front over the library's one controller state; every
// member is thread-safe and takes the same mutex as the ZR_* functions, so a control call
// never interleaves with a controller call.
class SimController
{
public:
    // Records whose fields patchField can override.
    enum class Record {
        AdapterInfo,
        AdapterConfig,
        OemInfo,
        OemNxpVersion, // OEM data type 9
        OemRinging,    // OEM data type 13
        LdInfo,
        DgInfo,
        HdInfo,
        DgConfig,
        LdStatus,
        LdConfig,
        HdConfig,
        LdTarget,     // the migration target (key = array id)
        BlockInfo,    // key = block id
        HdBgaStatus,  // key = disk id
        HdRaidStatus, // key = disk id
        Smart,        // key = disk id; the header and all 30 entries
    };

    // Ways to spoil the next page a list function answers.
    enum class PageTamper {
        ReturnAboveCapacity, // return field one above the records the transfer size holds
        NextNotAdvancing,    // next field equal to the page's start key
        UnorderedKeys,       // records placed in descending key order
        DuplicateKeys,       // every record a copy of the first one
    };

    // The header fields of a page.
    struct PageHeader
    {
        uint8_t type = 0;
        uint16_t key = 0;
        uint16_t req = 0;
        uint16_t returned = 0;
        uint16_t next = 0;
    };
    // One ZR_* call as the controller saw it.
    struct Call
    {
        std::string function;           // e.g. "ZR_LD_GetInfo"
        std::vector<int64_t> arguments; // scalar arguments in order (ids, counts, codes)
        bool paged = false;
        PageHeader headerIn;            // paged calls: the header as the caller wrote it
        PageHeader headerOut;           // paged calls: the header as the controller left it
        std::vector<uint8_t> recordIn;  // record bytes passed in (flash header read: the path)
        std::vector<uint8_t> recordOut; // record bytes the controller wrote (page: the records)
        uint8_t status = 0;             // the answer (ZR_Adapter_GetCount: the count)
    };

    // One controller event as pushEvent takes it.
    struct Event
    {
        uint16_t eventClass = 0;
        uint16_t code = 0;
        uint32_t timeStamp = 0;
        uint16_t deviceId = 0;
        uint8_t severity = 2;
        std::array<uint32_t, 4> params{};
        std::vector<uint8_t> sense;         // at most 30 bytes
        std::optional<uint8_t> senseLength; // the length field; the number of sense bytes if unset
    };
    // The four parameters holding `bytes` (at most 16) little-endian, the rest zero: how a
    // VD_DELETE event carries the deleted array's name.
    static std::array<uint32_t, 4> paramsFromBytes(const std::vector<uint8_t> &bytes);

    static SimController &instance();

    // Back to the state right after ZR_API_Initialize: the scenario of NOLVA_SIM_SCENARIO or
    // the default one; no faults, tampering, pending plugs; empty call log and counts.
    void reset();

    // Replace the controller state with a scenario. On failure the controller has no adapters
    // and `error` (when given) names the file and the fault. Faults, log and counts stay.
    bool loadScenarioFile(const std::string &path, std::string *error = nullptr);
    bool loadScenarioText(const std::string &json, std::string *error = nullptr);

    // Number of adapters currently visible (what ZR_Adapter_GetCount answers).
    uint8_t adapterCount() const;

    // Adapter arrival and departure, applied by the next ZR_API_RescanAdapter.
    // plugAtRescan takes one adapter object of the scenario format; plugged adapters are
    // numbered after the present ones, and none is added beyond 32 adapters.
    bool plugAtRescan(const std::string &adapterJson, std::string *error = nullptr);
    // Unplugs the adapter that currently has this id; false when there is none.
    bool unplugAtRescan(uint8_t adapterId);
    // The next ZR_API_RescanAdapter numbers its adapters in this order, as a controller numbers
    // them in the order they answer (after a resume, a hub reset or a driver reload): each entry
    // is the id an adapter would get from that rescan otherwise (the present ones less the
    // unplugged, then the plugged ones), and the adapter at order[i] gets id i; the adapters
    // not named follow in their order. Entries that name no adapter then, or one named before,
    // are passed over. A later call replaces the order.
    void reorderAtRescan(const std::vector<uint8_t> &order);

    // Overrides `width` (1, 2, 4 or 8) bytes at `offset` of a record, little-endian, from now
    // on: derived values are recomputed first and the override applied last. `key` selects
    // the record in a list (ignored for the per-adapter records). False when the adapter,
    // the record or the range does not exist.
    bool patchField(uint8_t adapterId, Record record, uint16_t key, std::size_t offset,
                    uint64_t value, unsigned width);
    // Overrides raw bytes at `offset`.
    bool patchBytes(uint8_t adapterId, Record record, uint16_t key, std::size_t offset,
                    const std::vector<uint8_t> &bytes);

    // Fault injection by function name ("ZR_LD_GetInfo"). failNext makes the next `count`
    // calls answer `status`; failAlways every call until clearFaults. A failing call writes
    // nothing, except a paged list, which still fills its page as on success (so a caller's
    // handling of "failed, but the page claims records" can be tested). ZR_Adapter_GetCount
    // answers `status` as the count. False for a name that is not a ZR_* function.
    bool failNext(const std::string &function, uint8_t status, unsigned count = 1);
    bool failAlways(const std::string &function, uint8_t status);
    // From now on every call of `function` addressed to the adapter that has id `adapterId` now
    // answers `status`, whatever id a rescan gives it later; 0 ends it (so does clearFaults).
    // False for a name that is not a ZR_* function or an id that names no adapter.
    bool failAlwaysOn(uint8_t adapterId, const std::string &function, uint8_t status);
    // The same for the adapter that the last plugAtRescan queued, from its arrival on: its first
    // listing already meets the fault. False for a name that is not a ZR_* function or where no
    // adapter waits for the rescan.
    bool failAlwaysOnPlugged(const std::string &function, uint8_t status);
    // From now on the list of every adapter (ZR_Adapter_GetInfo with id 255) answers `status`
    // and writes nothing, while each adapter's own record is read as before; 0 ends it (so does
    // clearFaults).
    void failAdapterList(uint8_t status);
    // Drops every fault, pending page tampering and count misreport.
    void clearFaults();

    // Spoils the next page that `function` (a paged list) fills. False for a function that
    // is not a paged list.
    bool tamperNextPage(const std::string &function, PageTamper tamper);

    // The event log of an adapter. ZR_EVT_GetEvent hands out the events that it has not handed
    // out before, oldest first. The log keeps the last maxEventLog events.
    static constexpr std::size_t maxEventLog = 4096;
    // Appends an event with the next sequence number and returns that number; 0 when the
    // adapter does not exist or the event has more than 30 sense bytes (and for an event that
    // gets number 0 after a wrap).
    uint32_t pushEvent(uint8_t adapterId, const Event &event);
    // Empties the log; the next event pushed gets `firstSequence`.
    bool restartEventLog(uint8_t adapterId, uint32_t firstSequence = 1);
    // Hands out again, from the next call on, the logged events from the first one whose
    // sequence number is `sequence` or higher.
    bool redeliverEventsFrom(uint8_t adapterId, uint32_t sequence);
    // The next ZR_EVT_GetEvent call (any adapter) places its records as usual but writes
    // `count` as the count byte.
    void misreportNextEventCount(uint8_t count);

    // The controller stops listing the disk's _HD_RAID_STATUS record.
    bool removeDiskRaidStatus(uint8_t adapterId, uint16_t diskId);

    // Advances every running background task (state 1) of arrays and disks by `percent`.
    // A task reaching 100 ends (kind, state and progress 0); a finished migration leaves the
    // array with its target's level, parity, members and size.
    void tick(unsigned percent = 1);
    // How often a task clock (SimTaskClock) advances the running tasks by 1 %: the scenario's
    // "taskTickMs", 1200 ms when it sets none (a task run from 0 takes two minutes).
    std::chrono::milliseconds taskTickInterval() const;

    // Firmware flash. ZR_Flash_PreData takes kind 3 or 9 (9 after a complete pass of kind 3)
    // and the size 1048576; ZR_Flash_Bin checks the command 15, the kind, page numbers 0, 1, ...
    // in each pass, at most 32768 bytes and the end flag exactly on the last page. A completed
    // image (both passes where the adapter's AdvancedFeatures2 bit 0 asks for two) becomes the
    // adapter's firmware version and raises the event of class 10, code 17. Pages are counted
    // per image from 0 over both passes: 0-31 in the pass of kind 3, 32-63 in that of kind 9.
    //
    // The flash waits before page `page` until releaseFlash or another holdFlashBefore; the
    // other calls go on meanwhile.
    void holdFlashBefore(unsigned page);
    // Waits until the flash stands at the gate, at most `timeout`; false when it does not.
    bool waitForFlashHold(std::chrono::milliseconds timeout);
    void releaseFlash();
    // Page `page` of the next image answers `status` and ends the pass (once).
    void refuseFlashPage(unsigned page, uint8_t status);
    // The last image the adapter completed; empty when none.
    std::vector<uint8_t> flashedImage(uint8_t adapterId) const;

    // From now on a wipe (ZR_PD_WipeHDMDD) of this disk answers `status`; 0 ends the failure.
    // False when the adapter does not exist.
    bool failWipeOf(uint8_t adapterId, uint16_t diskId, uint8_t status);

    // Test support: writes a firmware image file of `size` bytes with the image header
    // (ZrApi::FlashHeader) as far as it fits, the rest zero. Without `deviceId` the header
    // names the device of adapter `adapterId` (_Adapter_Info offset 68).
    bool writeFirmwareImage(const std::string &path, std::size_t size,
                            uint8_t type = ZrApi::FlashTypeFirmware,
                            const std::array<uint16_t, 4> &version = {1, 0, 0, 0},
                            std::optional<uint16_t> deviceId = std::nullopt, uint8_t adapterId = 0);

    // One array that a changing ZR_* call created or deleted, with what a disk standing for it
    // needs: the adapter's identity and the array's name and capacity.
    struct ArrayChange
    {
        bool created = false;
        uint8_t adapterId = 0;
        std::string adapterSerial;
        uint16_t vendorId = 0;
        uint16_t deviceId = 0;
        uint16_t subVendorId = 0;
        uint16_t subDevice = 0;
        uint8_t revision = 0;
        std::array<uint16_t, 4> firmwareVersion{};
        uint16_t arrayId = 0;
        std::string name;
        uint64_t capacityKiB = 0;
    };
    using ArrayObserver = std::function<void(const ArrayChange &)>;
    // From now on every array that a ZR_* call creates or deletes is reported to `observer`,
    // once per array, on that call's thread, after the controller's mutex is released (so the
    // observer may call the controller); an empty observer ends the reports. Scenario loads,
    // resets and plugs report nothing. The observer stays across reset().
    void setArrayObserver(ArrayObserver observer);

    // The wall clock (seconds since the epoch) that scenario loads read; an empty one is the
    // system's. Stays across reset().
    using WallClock = std::function<std::time_t()>;
    void setWallClock(WallClock clock);

    // Call log, oldest first; bounded (the oldest entries drop out beyond maxLoggedCalls).
    std::vector<Call> callLog() const;
    void clearCallLog();
    void setCallLogEnabled(bool enabled);
    static constexpr std::size_t maxLoggedCalls = 4096;

    // Calls of `function` since the last reset or clearCallLog (counted also when the log is
    // disabled).
    unsigned callCount(const std::string &function) const;

private:
    SimController() = default;
    SimController(const SimController &) = delete;
    SimController &operator=(const SimController &) = delete;
};

// The name under which the library exports nolva_sim_set_array_observer, for dlsym.
inline constexpr char kArrayObserverHook[] = "nolva_sim_set_array_observer";
// The name under which the library exports nolva_sim_set_call_log_enabled, for dlsym.
inline constexpr char kCallLogHook[] = "nolva_sim_set_call_log_enabled";

} // namespace Nolva::Sim

// For code that must not link this library (a program that may run over another controller
// library): sets the observer as SimController::setArrayObserver does; null ends the reports.
extern "C" void
nolva_sim_set_array_observer(const Nolva::Sim::SimController::ArrayObserver *observer);

// For code that must not link this library: turns the call log on (non-zero) or off as
// SimController::setCallLogEnabled does, until the next reset.
extern "C" void nolva_sim_set_call_log_enabled(int enabled);
