#pragma once

#include "AddressMap.h"
#include "PciDevice.h"
#include "storport.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Nolva::StorPort {

typedef NTSTATUS DriverEntryRoutine(DRIVER_OBJECT *DriverObject, UNICODE_STRING *RegistryPath);

// Routines whose calls are counted and which can be made to fail on demand.
enum class Routine {
    Initialize,
    GetBusData,
    ValidateRange,
    GetDeviceBase,
    GetUncachedExtension,
    GetPhysicalAddress,
    EnablePassiveInitialization,
    InitializeDpc,
    IssueDpc,
    RequestTimerCall,
    GetExtendedFunctionTable,
    PerformanceOptimizations,
    QueryRegistry,
    Resume,
    CompleteRequest,
    BusChangeDetected,
    Count
};

struct RegisterAccess
{
    enum Kind { Read, Write, Fence } kind;
    unsigned bar;
    uint32_t offset;
    uint32_t value;
};

// A user-space storage port for one miniport and one adapter, on a virtual clock. One harness
// exists at a time (the port routines are free functions that reach it); it is not thread-safe:
// everything runs on the thread that drives it.
//
// Registers: StorPortGetDeviceBase answers addresses inside a PROT_NONE reservation, so only the
// register accessors can reach the device; they decode (BAR, offset), call the device and log.
// Memory: the uncached extension and every buffer from allocateDma() are entered in the address
// map at test-chosen physical addresses; the device does DMA through that map only.
// Scheduling: runFor()/runUntil() step, in this order of priority, the interrupt routine (under
// the interrupt lock while the line is asserted), queued DPCs, the miniport timer (under the
// StartIo lock) and device events due now; when nothing is due the clock jumps to the next
// device event or timer. A guard stops the run on an interrupt storm (line asserted, routine not
// claiming it) or on a runaway (too many steps without the clock moving).
class Harness
{
public:
    struct Bar
    {
        uint64_t physical;
        uint32_t length;
    };
    struct DmaBuffer
    {
        uint8_t *data = nullptr;
        uint64_t physical = 0;
        size_t size = 0;
    };
    struct RegistryValue
    {
        ULONG type;
        std::vector<uint8_t> data;
    };

    Harness();
    ~Harness();
    Harness(const Harness &) = delete;
    Harness &operator=(const Harness &) = delete;

    static Harness *current();

    // ---- set-up (before the driver runs) ----
    void setRegistryValue(const std::u16string &key, const std::u16string &name,
                          RegistryValue value);
    void setRegistryDword(const std::u16string &key, const std::u16string &name, uint32_t value);
    // The device, its 256 bytes of configuration space (none: the read answers 0) and its BARs.
    void attachDevice(PciDevice *device, const std::array<uint8_t, 256> *configSpace,
                      std::vector<Bar> bars);
    void setUncachedPhysicalBase(uint64_t physical) { m_uncachedPhysical = physical; }
    void setSystemSupports64BitDma(bool on) { m_dma64 = on; }
    void setPerformanceOptions(ULONG flags) { m_perfFlags = flags; }
    // Local time = system time + offset (100 ns units).
    void setLocalTimeOffset(int64_t offset100ns) { m_localOffset = offset100ns; }
    // Fails calls nth .. nth+count-1 (1-based) of the routine; count 0 fails from nth on.
    void failCall(Routine routine, unsigned nth = 1, unsigned count = 1);
    unsigned callCount(Routine routine) const;

    // ---- driving the miniport ----
    // Runs the entry point with a driver object (normal) or without one (crash dump).
    NTSTATUS
    runDriverEntry(DriverEntryRoutine *entry, bool dump,
                   const std::u16string &registryPath =
                           u"\\Registry\\Machine\\System\\CurrentControlSet\\Services\\ptstor");
    // Allocates the device extension and calls HwFindAdapter with the attached device.
    ULONG findAdapter();
    // HwInitialize, then the passive initialisation routine if the miniport asked for one.
    bool initializeAdapter();
    // Entry, discovery and initialisation; true when the adapter was found and initialised.
    bool start(DriverEntryRoutine *entry, bool dump);

    // Steps events until the clock passes now + ms (or the guard trips).
    void runFor(uint64_t ms);
    // Steps until the predicate holds (checked between steps); false when the bound (virtual ms)
    // passed or the guard tripped first.
    bool runUntil(const std::function<bool()> &done, uint64_t boundMs);
    // Calls the interrupt routine once now, as the port does for a shared line.
    bool fireInterrupt();
    // Runs fn holding the given port lock, at the IRQL that lock implies.
    void withLock(STOR_SPINLOCK lock, const std::function<void()> &fn);
    // Runs fn as a port callback at the given IRQL (for tests that call miniport routines).
    void atIrql(KIRQL irql, const std::function<void()> &fn);

    // ---- observation ----
    uint64_t nowUs() const { return m_nowUs; }
    void *deviceExtension() const { return m_deviceExtension.get(); }
    DRIVER_OBJECT *driverObject() { return m_hasDriverObject ? &m_driverObject : nullptr; }
    DRIVER_DISPATCH *defaultPnpDispatch() const;
    unsigned defaultPnpCalls() const { return m_defaultPnpCalls; }
    const HW_INITIALIZATION_DATA &initData() const { return m_initData; }
    const PORT_CONFIGURATION_INFORMATION &portConfig() const { return m_config; }
    ULONG uncachedLength() const { return m_uncachedLength; }
    uint64_t uncachedPhysical() const { return m_uncachedPhysical; }
    uint8_t *uncachedExtension() const { return m_uncached; }
    AddressMap &addressMap() { return m_map; }
    DmaBuffer allocateDma(size_t size, uint64_t physical = 0);

    // Debug output, one entry per completed line (without its line break).
    const std::vector<std::string> &lines() const { return m_lines; }
    std::string output() const { return m_output; }
    bool logged(const std::string &text) const;
    size_t countLogged(const std::string &text) const;

    const std::vector<RegisterAccess> &registerLog() const { return m_registerLog; }
    void clearRegisterLog() { m_registerLog.clear(); }
    void setRegisterLogging(bool on) { m_logRegisters = on; }

    unsigned interruptCalls() const { return m_interruptCalls; }
    unsigned dpcCalls() const { return m_dpcCalls; }
    unsigned timerCalls() const { return m_timerCalls; }
    struct CompleteRequestCall
    {
        UCHAR path, target, lun, status;
    };
    const std::vector<CompleteRequestCall> &completeRequestCalls() const
    {
        return m_completeRequests;
    }
    // SRBs the miniport completed with the RequestComplete notification, in order.
    const std::vector<SCSI_REQUEST_BLOCK *> &completedSrbs() const { return m_completedSrbs; }
    bool guardTripped() const { return !m_guard.empty(); }
    const std::string &guardReason() const { return m_guard; }

    // ---- port routines (called through the free functions of storport.h) ----
    ULONG portInitialize(PVOID driverObject, HW_INITIALIZATION_DATA *data);
    ULONG getBusData(PVOID buffer, ULONG length);
    bool validateRange(STOR_PHYSICAL_ADDRESS address, ULONG length, bool ioSpace);
    PVOID getDeviceBase(STOR_PHYSICAL_ADDRESS address, ULONG length, bool ioSpace);
    PVOID getUncachedExtension(ULONG length);
    STOR_PHYSICAL_ADDRESS getPhysicalAddress(PVOID va, ULONG *length);
    ULONG notification(SCSI_NOTIFICATION_TYPE type, va_list args);
    ULONG extendedFunction(STORPORT_FUNCTION_CODE code, va_list args);
    ULONG readRegister(PULONG address);
    void writeRegister(PULONG address, ULONG value);
    void fence();
    void stall(ULONG microseconds);
    void resume();
    void completeRequest(UCHAR path, UCHAR target, UCHAR lun, UCHAR status);
    NTSTATUS queryRegistry(ULONG relativeTo, const WCHAR *path, RTL_QUERY_REGISTRY_TABLE *table);
    // The SRB's data buffer as physical elements, split at 4 KiB pages and map regions; null
    // when the buffer is not mapped. The list stays valid until the SRB is completed or asked
    // for again.
    STOR_SCATTER_GATHER_LIST *scatterGatherList(SCSI_REQUEST_BLOCK *srb);
    // The zeroed logical-unit extension of (path, target, lun), made on first use.
    void *logicalUnit(UCHAR path, UCHAR target, UCHAR lun);
    bool setQueueDepth(UCHAR path, UCHAR target, UCHAR lun, ULONG depth);
    ULONG queueDepth(UCHAR path, UCHAR target, UCHAR lun) const;
    void debugPrint(const char *text);
    LONGLONG systemTime() const;
    LONGLONG localTime(LONGLONG systemTime) const { return systemTime + m_localOffset; }
    KIRQL irql() const { return m_irql; }
    bool called(Routine routine); // counts the call; true when it is to fail

private:
    struct FailPlan
    {
        unsigned from = 0;
        unsigned count = 0;
    };
    bool step(uint64_t limitUs);
    void runInterrupt();
    void runDpc();
    void runTimer();
    void trip(const std::string &reason);
    bool decode(const void *address, unsigned *bar, uint32_t *offset) const;
    static NTSTATUS defaultPnp(DEVICE_OBJECT *device, IRP *irp);

    // registry and set-up
    std::map<std::u16string, RegistryValue> m_registry; // key "<path>\\<name>", lower case
    PciDevice *m_device = nullptr;
    bool m_hasConfigSpace = false;
    std::array<uint8_t, 256> m_configSpace{};
    std::vector<Bar> m_bars;
    std::vector<ACCESS_RANGE> m_accessRanges;
    uint8_t *m_reservation = nullptr;
    size_t m_reservationLength = 0;
    std::vector<size_t> m_barOffsets;
    std::vector<bool> m_barMapped;
    uint64_t m_uncachedPhysical = 0x1'2340'0000ull;
    bool m_dma64 = true;
    ULONG m_perfFlags = STOR_PERF_DPC_REDIRECTION;
    int64_t m_localOffset = 0;
    std::array<unsigned, size_t(Routine::Count)> m_calls{};
    std::array<FailPlan, size_t(Routine::Count)> m_fails{};

    // driver
    bool m_hasDriverObject = false;
    DRIVER_OBJECT m_driverObject{};
    UNICODE_STRING m_registryPath{};
    std::u16string m_registryPathText;
    HW_INITIALIZATION_DATA m_initData{};
    bool m_initialized = false;
    PORT_CONFIGURATION_INFORMATION m_config{};
    struct FreeDeleter
    {
        void operator()(void *p) const;
    };
    std::unique_ptr<uint8_t, FreeDeleter> m_deviceExtension;
    uint8_t *m_uncached = nullptr;
    ULONG m_uncachedLength = 0;
    std::vector<std::unique_ptr<uint8_t, FreeDeleter>> m_dmaBuffers;
    uint64_t m_nextDmaPhysical = 0x2'0000'0000ull;
    AddressMap m_map;
    HW_PASSIVE_INITIALIZE_ROUTINE *m_passiveInit = nullptr;
    std::vector<STOR_DPC *> m_dpcQueue;
    HW_TIMER *m_timer = nullptr;
    uint64_t m_timerDueUs = 0;
    unsigned m_defaultPnpCalls = 0;

    // execution
    uint64_t m_nowUs = 0;
    KIRQL m_irql = PASSIVE_LEVEL;
    std::array<bool, 4> m_locksHeld{};
    bool m_inInterrupt = false;
    uint64_t m_stepsAtThisTime = 0;
    uint64_t m_lastStepTime = UINT64_MAX;
    unsigned m_unclaimed = 0;
    std::string m_guard;
    unsigned m_interruptCalls = 0;
    unsigned m_dpcCalls = 0;
    unsigned m_timerCalls = 0;
    std::vector<CompleteRequestCall> m_completeRequests;
    std::vector<SCSI_REQUEST_BLOCK *> m_completedSrbs;
    std::map<SCSI_REQUEST_BLOCK *, std::vector<uint8_t>> m_sgLists;
    std::map<uint32_t, std::vector<uint8_t>> m_logicalUnits;
    std::map<uint32_t, ULONG> m_queueDepths;

    // output
    std::string m_output;
    std::string m_partialLine;
    std::vector<std::string> m_lines;
    std::vector<RegisterAccess> m_registerLog;
    bool m_logRegisters = true;
};

} // namespace Nolva::StorPort
