#pragma once

#include "AddressMap.h"
#include "PciDevice.h"
#include "storport.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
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
    GetScatterGatherList,
    SetDeviceQueueDepth,
    Count
};

struct RegisterAccess
{
    enum Kind { Read, Write, Fence } kind;
    unsigned bar;
    uint32_t offset;
    uint32_t value;
};

// What the port does with requests: the SRB host (SrbHost.h) follows each SRB from submission to
// its completion. Called on the harness's thread, from inside the miniport's calls.
class PortClient
{
public:
    virtual ~PortClient() = default;
    // RequestComplete for one SRB.
    virtual void requestCompleted(SCSI_REQUEST_BLOCK *srb) = 0;
    // StorPortCompleteRequest: every SRB held for the address (SP_UNTAGGED: all) completes.
    virtual void completeAll(UCHAR path, UCHAR target, UCHAR lun, UCHAR status) = 0;
    // Storage for the SRB's scatter/gather list of up to `elements` entries, or null (the
    // harness keeps its own).
    virtual STOR_SCATTER_GATHER_LIST *scatterGatherStorage(SCSI_REQUEST_BLOCK *srb,
                                                           size_t elements) = 0;
    // The port's own time-outs: the time of the next one, and what it does when due.
    virtual uint64_t nextDeadlineUs() const = 0;
    virtual void deadline(uint64_t nowUs) = 0;
};

// A user-space storage port for one miniport and one adapter, on a virtual clock. One harness
// exists at a time (the port routines are free functions that reach it); outside runThreaded()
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
    void setPortClient(PortClient *client) { m_client = client; }
    // Bench mode: no debug text, register log or completed-SRB record (counters only), and the
    // runaway guard allows long runs at one instant (a zero-latency device).
    void setBenchMode(bool on);
    bool benchMode() const { return m_bench; }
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
    // ---- threaded mode (stress and ThreadSanitizer runs) ----
    // Runs the adapter on real threads: the device on its own thread (its clock is real elapsed
    // time), the interrupt routine, the DPC and the timer each on one, and `submitters` threads
    // running body(index). The port locks are real mutexes (order: StartIo, then interrupt);
    // the device is reached under one mutex. Returns when every submitter returned and done()
    // holds, or boundMs of real time passed (false).
    bool runThreaded(unsigned submitters, const std::function<void(unsigned)> &body,
                     const std::function<bool()> &done, uint64_t boundMs);
    bool threaded() const { return m_threaded; }

    // HwBuildIo at dispatch level without locks; when it answers true, HwStartIo under the
    // StartIo lock. False when HwBuildIo completed the SRB itself.
    bool submitSrb(SCSI_REQUEST_BLOCK *srb);
    bool resetBus(ULONG pathId);
    SCSI_ADAPTER_CONTROL_STATUS adapterControl(SCSI_ADAPTER_CONTROL_TYPE type, PVOID parameters);
    // Calls the interrupt routine once now, as the port does for a shared line.
    bool fireInterrupt();
    // Runs fn holding the given port lock, at the IRQL that lock implies.
    void withLock(STOR_SPINLOCK lock, const std::function<void()> &fn);
    // Runs fn as a port callback at the given IRQL (for tests that call miniport routines).
    void atIrql(KIRQL irql, const std::function<void()> &fn);

    // ---- PnP and the I/O manager ----
    // A disk device object (FILE_DEVICE_DISK) of this port at (path, target, lun); it answers
    // IOCTL_SCSI_GET_ADDRESS. The port's own device is "\Device\ScsiPort<n>".
    DEVICE_OBJECT *addDisk(UCHAR path, UCHAR target, UCHAR lun);
    void setPortNumber(UCHAR number) { m_portNumber = number; }
    DEVICE_OBJECT *portDevice() { return &m_portDevice; }
    // A PnP IRP with this minor function, through the driver object's PnP routine.
    NTSTATUS sendPnp(DEVICE_OBJECT *device, UCHAR minor);
    struct PnpIrp
    {
        DEVICE_OBJECT *device;
        UCHAR minor;
    };
    // The IRPs that reached StorPort's own PnP routine.
    const std::vector<PnpIrp> &portPnpIrps() const { return m_portPnpIrps; }
    unsigned dereferences() const { return m_dereferences; }
    IRP *buildIoctl(ULONG code, DEVICE_OBJECT *device, PVOID input, ULONG inputLength, PVOID output,
                    ULONG outputLength, KEVENT *event, IO_STATUS_BLOCK *status);
    NTSTATUS callDriver(DEVICE_OBJECT *device, IRP *irp);
    NTSTATUS waitFor(KEVENT *event);
    NTSTATUS deviceObjectPointer(const UNICODE_STRING *name, FILE_OBJECT **file,
                                 DEVICE_OBJECT **device);
    void dereference() { ++m_dereferences; }

    // ---- observation ----
    uint64_t nowUs() const { return m_nowUs.load(std::memory_order_relaxed); }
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
    // Whole pages each mapped at its own physical address with a gap after it: virtually
    // contiguous, physically discontiguous. physical is that of the first page.
    DmaBuffer allocateScattered(size_t size);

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
    KIRQL irql() const;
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
    std::array<std::atomic<unsigned>, size_t(Routine::Count)> m_calls{};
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
    std::atomic<uint64_t> m_nowUs{0};
    bool m_inInterrupt = false;
    uint64_t m_stepsAtThisTime = 0;
    uint64_t m_lastStepTime = UINT64_MAX;
    unsigned m_unclaimed = 0;
    std::string m_guard;
    std::atomic<unsigned> m_interruptCalls{0};
    std::atomic<unsigned> m_dpcCalls{0};
    std::atomic<unsigned> m_timerCalls{0};
    std::vector<CompleteRequestCall> m_completeRequests;
    std::vector<SCSI_REQUEST_BLOCK *> m_completedSrbs;
    std::map<SCSI_REQUEST_BLOCK *, std::vector<uint8_t>> m_sgLists;
    std::vector<std::unique_ptr<uint8_t, FreeDeleter>> m_logicalUnits; // path 0, by target|lun<<8
    std::map<uint32_t, std::vector<uint8_t>> m_otherUnits;
    std::map<uint32_t, ULONG> m_queueDepths;

    // output
    std::string m_output;
    std::string m_partialLine;
    std::vector<std::string> m_lines;
    std::vector<RegisterAccess> m_registerLog;
    bool m_logRegisters = true;
    bool m_bench = false;
    PortClient *m_client = nullptr;

    // threaded mode
    std::atomic<bool> m_threaded{false};
    std::atomic<bool> m_stopThreads{false};
    std::mutex m_portLocks[4];
    std::mutex m_deviceMutex;
    std::mutex m_stateMutex; // leaf: debug text, records, queues and maps of the harness
    std::condition_variable m_dpcReady;
    void deviceThread(uint64_t startUs);
    void interruptThread();
    void dpcThread();
    void timerThread();

    // PnP and the I/O manager
    struct Disk
    {
        DEVICE_OBJECT object;
        SCSI_ADDRESS address;
    };
    struct PendingIrp
    {
        IRP irp{};
        IO_STACK_LOCATION stack{};
        std::vector<uint8_t> buffer;
        PVOID output = nullptr;
        ULONG outputLength = 0;
    };
    void completeIrp(PendingIrp &irp, NTSTATUS status, ULONG_PTR information);
    UCHAR m_portNumber = 2;
    DEVICE_OBJECT m_portDevice{};
    FILE_OBJECT m_portFile{};
    std::vector<std::unique_ptr<Disk>> m_disks;
    std::vector<std::unique_ptr<PendingIrp>> m_irps;
    std::vector<PnpIrp> m_portPnpIrps;
    unsigned m_dereferences = 0;
    // The IO_CONTROL request that carries an IOCTL_SCSI_MINIPORT to the miniport.
    SCSI_REQUEST_BLOCK m_ioctlSrb{};
    DmaBuffer m_ioctlExtension;
    DmaBuffer m_ioctlData;
    PendingIrp *m_ioctlIrp = nullptr;
};

} // namespace Nolva::StorPort
