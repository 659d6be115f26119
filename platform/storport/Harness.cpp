/*
 * Plays the part of the Windows StorPort port driver for a miniport running in a user process,
 * with a simulated PCI device behind it. The driver entry, adapter search and initialisation run
 * in that order; after that, requests, interrupts, DPCs and timers are delivered to the callbacks
 * the miniport registered. Normally one thread drives everything through step on a simulated
 * clock, which makes runs repeatable. runThreaded instead uses real threads, wall time and real
 * mutexes. The first broken rule is kept as a reason, and step refuses to go on after it.
 */
#include "Harness.h"

#include <sys/mman.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace Nolva::StorPort {

namespace {
// The harness constructed last. The static PnP dispatch routine has no object of its own and finds
// its state through this pointer.
Harness *g_current = nullptr;
// Per thread: the level it runs at and the port locks it holds.
thread_local KIRQL t_irql = PASSIVE_LEVEL;
// Indexed by STOR_SPINLOCK value. Consulted before a mutex is touched, so a second take by the
// same thread is reported instead of deadlocking; without threads these flags are the only lock
// state.
thread_local std::array<bool, 4> t_locksHeld{};

// Locks the mutex only in threaded mode.
class MaybeLock
{
public:
    // The decision is taken once and kept as a pointer, so the destructor unlocks exactly what was
    // locked even if the mode flag has changed in between.
    MaybeLock(std::mutex &m, bool on)
        : m_mutex(on ? &m : nullptr)
    {
        if (m_mutex)
            m_mutex->lock();
    }
    ~MaybeLock()
    {
        if (m_mutex)
            m_mutex->unlock();
    }
    MaybeLock(const MaybeLock &) = delete;
    MaybeLock &operator=(const MaybeLock &) = delete;

private:
    std::mutex *m_mutex;
};

// Level while InterruptLock is held; it lies above DISPATCH_LEVEL.
constexpr KIRQL kDeviceIrql = 8;
constexpr uint64_t kPage = 4096;
// 2026-12-14 00:00:00 UTC in 100 ns units since 1601-01-01.
constexpr LONGLONG kSystemTimeBase = (1797206400LL + 11644473600LL) * 10000000LL;
// Steps allowed while the clock stands still before step reports a runaway. Bench mode uses the
// larger limit below.
constexpr uint64_t kRunawaySteps = 200'000;
constexpr uint64_t kBenchRunawaySteps = 4'000'000'000ull;
// One slot for each target and LUN of path 0, the index space used by logicalUnit.
constexpr unsigned kUnitSlots = 256 * 256;
// Unclaimed interrupt calls tolerated within one clock instant; the next one trips the guard.
constexpr unsigned kUnclaimedLimit = 1000;

uint64_t roundUp(uint64_t value, uint64_t to)
{
    // With to = 4096, a value of 5000 gives (5000 + 4095) / 4096 = 2 and so 8192. Zero stays zero.
    return (value + to - 1) / to * to;
}

std::u16string lower(std::u16string text)
{
    // Folds ASCII letters only; other characters are compared as they are.
    for (char16_t &c : text) {
        if (c >= u'A' && c <= u'Z')
            c = char16_t(c - u'A' + u'a');
    }
    return text;
}

// Memory is released with std::free. The alignment must be a power of two and a multiple of the
// pointer size, as posix_memalign demands; a size of 0 still allocates one byte.
void *allocateZeroed(size_t size, size_t alignment)
{
    void *p = nullptr;
    if (posix_memalign(&p, alignment, size ? size : 1) != 0)
        return nullptr;
    std::memset(p, 0, size);
    return p;
}

// Only the address matters: the driver receives it as a non-null table, and extendedFunction does
// not look at it.
char g_extendedFunctionTable[64];

bool barHolds(const Harness::Bar &bar, uint64_t start, ULONG length)
{
    // Written with subtractions that cannot wrap. For a BAR at 0xF0000000 of length 0x1000, start
    // 0xF0000F00 with length 0x100 just fits, since 0xF00 <= 0xF00.
    return start >= bar.physical && length <= bar.length &&
           start - bar.physical <= bar.length - length;
}

uint32_t unitKey(UCHAR path, UCHAR target, UCHAR lun)
{
    // Path 1, target 2, LUN 3 gives 0x010203, so distinct addresses give distinct keys.
    return uint32_t(path) << 16 | uint32_t(target) << 8 | lun;
}
} // namespace

void Harness::setBenchMode(bool on)
{
    // Apart from the register log, bench mode also raises the runaway limit, drops debug text and
    // stops the recording of completed requests.
    m_bench = on;
    m_logRegisters = !on;
}

void Harness::FreeDeleter::operator()(void *p) const
{
    std::free(p);
}

Harness::Harness()
{
    g_current = this;
}

Harness::~Harness()
{
    if (m_reservation)
        munmap(m_reservation, m_reservationLength);
    if (m_uncached)
        std::free(m_uncached);
    // A harness created later may have taken over the pointer; it must not be cleared then.
    if (g_current == this)
        g_current = nullptr;
}

Harness *Harness::current()
{
    return g_current;
}

void Harness::setRegistryValue(const std::u16string &key, const std::u16string &name,
                               RegistryValue value)
{
    // Key and name are joined and lower-cased because registry names ignore case. queryRegistry
    // builds its search key the same way.
    m_registry[lower(key + u"\\" + name)] = std::move(value);
}

void Harness::setRegistryDword(const std::u16string &key, const std::u16string &name,
                               uint32_t value)
{
    RegistryValue v{REG_DWORD, std::vector<uint8_t>(4)};
    std::memcpy(v.data.data(), &value, 4);
    setRegistryValue(key, name, std::move(v));
}

// Connects the device and lays out its BARs in one reserved address range. Without configSpace,
// getBusData answers 0 bytes. Calling it again replaces the earlier layout, so addresses from
// getDeviceBase become invalid.
void Harness::attachDevice(PciDevice *device, const std::array<uint8_t, 256> *configSpace,
                           std::vector<Bar> bars)
{
    m_device = device;
    m_hasConfigSpace = configSpace != nullptr;
    if (configSpace)
        m_configSpace = *configSpace;
    m_bars = std::move(bars);
    // The old range must go before its length is reset, since munmap needs that length.
    if (m_reservation)
        munmap(m_reservation, m_reservationLength);
    m_reservationLength = 0;
    m_barOffsets.clear();
    for (const Bar &bar : m_bars) {
        // Each BAR starts on a page boundary: lengths 0x2100 and 0x1000 give offsets 0 and 0x3000.
        m_barOffsets.push_back(m_reservationLength);
        m_reservationLength += roundUp(bar.length, kPage);
    }
    // A BAR is usable only after getDeviceBase has handed it out; decode rejects accesses to the
    // others.
    m_barMapped.assign(m_bars.size(), false);
    m_reservation = nullptr;
    if (m_reservationLength) {
        // Only address space is reserved. PROT_NONE makes a direct dereference by the driver
        // fault, so registers can be reached only through readRegister and writeRegister, which
        // turn the address back into BAR and offset.
        void *p = mmap(nullptr, m_reservationLength, PROT_NONE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        m_reservation = p == MAP_FAILED ? nullptr : static_cast<uint8_t *>(p);
    }
}

// nth counts from 1 over the calls already made as well as later ones. A count of 0 fails every
// call from nth on, and nth 0 turns the plan off.
void Harness::failCall(Routine routine, unsigned nth, unsigned count)
{
    m_fails[size_t(routine)] = {nth, count};
}

unsigned Harness::callCount(Routine routine) const
{
    return m_calls[size_t(routine)];
}

// Counts the call and tells whether it is to fail. Callers evaluate it first in their conditions,
// so a call refused for another reason is counted too. With from = 3 and count = 2, calls 3 and 4
// fail and call 5 succeeds.
bool Harness::called(Routine routine)
{
    const unsigned n = ++m_calls[size_t(routine)];
    const FailPlan &plan = m_fails[size_t(routine)];
    if (plan.from == 0 || n < plan.from)
        return false;
    return plan.count == 0 || n < plan.from + plan.count;
}

void Harness::trip(const std::string &reason)
{
    // Later reasons are often consequences of the first, so only the first is kept.
    if (m_guard.empty())
        m_guard = reason;
}

DRIVER_DISPATCH *Harness::defaultPnpDispatch() const
{
    return &Harness::defaultPnp;
}

NTSTATUS Harness::defaultPnp(DEVICE_OBJECT *device, IRP *irp)
{
    // Records the request for later inspection and hands back the status already in the IRP, which
    // sendPnp sets to success.
    if (g_current) {
        ++g_current->m_defaultPnpCalls;
        const IO_STACK_LOCATION *stack = irp ? irp->CurrentStackLocation : nullptr;
        g_current->m_portPnpIrps.push_back({device, UCHAR(stack ? stack->MinorFunction : 0)});
    }
    return irp ? irp->Status : STATUS_SUCCESS;
}

// ---- PnP and the I/O manager ---------------------------------------------------------------

DEVICE_OBJECT *Harness::addDisk(UCHAR path, UCHAR target, UCHAR lun)
{
    auto disk = std::make_unique<Disk>();
    disk->object.DeviceType = FILE_DEVICE_DISK;
    // The extension leads back to the Disk. Each Disk is held by a unique_ptr, so the returned
    // object keeps its address while m_disks grows.
    disk->object.DeviceExtension = disk.get();
    disk->address = SCSI_ADDRESS{sizeof(SCSI_ADDRESS), m_portNumber, path, target, lun};
    m_disks.push_back(std::move(disk));
    return &m_disks.back()->object;
}

NTSTATUS Harness::sendPnp(DEVICE_OBJECT *device, UCHAR minor)
{
    IO_STACK_LOCATION stack{};
    stack.MajorFunction = IRP_MJ_PNP;
    stack.MinorFunction = minor;
    stack.DeviceObject = device;
    // The IRP and its stack location live in this frame, so the dispatch routine must be finished
    // with them when it returns.
    IRP irp{};
    irp.Status = STATUS_SUCCESS;
    irp.CurrentStackLocation = &stack;
    DRIVER_DISPATCH *routine = m_driverObject.MajorFunction[IRP_MJ_PNP];
    if (!routine)
        return STATUS_UNSUCCESSFUL;
    NTSTATUS status = STATUS_UNSUCCESSFUL;
    atIrql(PASSIVE_LEVEL, [&] { status = routine(device, &irp); });
    return status;
}

IRP *Harness::buildIoctl(ULONG code, DEVICE_OBJECT *device, PVOID input, ULONG inputLength,
                         PVOID output, ULONG outputLength, KEVENT *event, IO_STATUS_BLOCK *status)
{
    // Builds an IRP that callDriver can later recognise by its address. It is owned by m_irps and
    // stays there after completion, so the returned pointer does not dangle when the request ends.
    if (!device)
        return nullptr;
    auto pending = std::make_unique<PendingIrp>();
    PendingIrp &p = *pending;
    // One buffer serves both directions, as in buffered I/O. With 24 bytes in and 100 out it has
    // 100 zeroed bytes, of which the first 24 receive the input.
    p.buffer.assign(std::max(inputLength, outputLength), 0);
    if (input && inputLength)
        std::memcpy(p.buffer.data(), input, inputLength);
    p.output = output;
    p.outputLength = outputLength;
    p.stack.MajorFunction = IRP_MJ_DEVICE_CONTROL;
    p.stack.DeviceObject = device;
    p.stack.IoControlCode = code;
    p.stack.InputBufferLength = inputLength;
    p.stack.OutputBufferLength = outputLength;
    p.irp.CurrentStackLocation = &p.stack;
    p.irp.UserEvent = event;
    p.irp.UserIosb = status;
    p.irp.SystemBuffer = p.buffer.data();
    m_irps.push_back(std::move(pending));
    return &p.irp;
}

void Harness::completeIrp(PendingIrp &p, NTSTATUS status, ULONG_PTR information)
{
    p.irp.IoStatus.Status = status;
    p.irp.IoStatus.Information = information;
    // The output is touched only on success and gets the smaller of its own length and the bytes
    // reported.
    if (p.output && status == STATUS_SUCCESS)
        std::memcpy(p.output, p.buffer.data(), std::min<size_t>(p.outputLength, information));
    if (p.irp.UserIosb)
        *p.irp.UserIosb = p.irp.IoStatus;
    // Signalled last, so that whoever waits on the event finds the output and the status block
    // filled in.
    if (p.irp.UserEvent)
        p.irp.UserEvent->Signaled = 1;
}

NTSTATUS Harness::callDriver(DEVICE_OBJECT *device, IRP *irp)
{
    // Only IRPs made by buildIoctl are accepted; a foreign one is refused without being completed.
    auto found = std::find_if(m_irps.begin(), m_irps.end(),
                              [&](const auto &p) { return &p->irp == irp; });
    if (found == m_irps.end() || !device)
        return STATUS_INVALID_PARAMETER;
    PendingIrp &p = **found;
    const ULONG code = p.stack.IoControlCode;
    for (const auto &disk : m_disks) {
        if (&disk->object != device)
            continue;
        // A disk answers nothing but the query for its SCSI address, and does so immediately.
        if (code != IOCTL_SCSI_GET_ADDRESS || p.outputLength < sizeof(SCSI_ADDRESS)) {
            completeIrp(p, STATUS_INVALID_PARAMETER, 0);
            return STATUS_INVALID_PARAMETER;
        }
        std::memcpy(p.buffer.data(), &disk->address, sizeof(SCSI_ADDRESS));
        completeIrp(p, STATUS_SUCCESS, sizeof(SCSI_ADDRESS));
        return STATUS_SUCCESS;
    }
    // There is one IOCTL request block and one data buffer, so a second control is refused while
    // m_ioctlIrp is set.
    if (device != &m_portDevice || code != IOCTL_SCSI_MINIPORT || m_ioctlIrp ||
        p.stack.InputBufferLength < sizeof(SRB_IO_CONTROL)) {
        completeIrp(p, STATUS_INVALID_PARAMETER, 0);
        return STATUS_INVALID_PARAMETER;
    }
    // The port turns the control into an IO_CONTROL request to the miniport; the IRP completes
    // with it.
    if (!m_ioctlExtension.data)
        m_ioctlExtension = allocateDma(m_initData.SrbExtensionSize);
    // The buffer is reused while it is large enough. A replacement has at least 4096 bytes, so
    // small controls do not allocate again and again.
    if (!m_ioctlData.data || m_ioctlData.size < p.buffer.size())
        m_ioctlData = allocateDma(std::max<size_t>(p.buffer.size(), 4096));
    std::memcpy(m_ioctlData.data, p.buffer.data(), p.buffer.size());
    m_ioctlSrb = SCSI_REQUEST_BLOCK{};
    m_ioctlSrb.Length = sizeof(SCSI_REQUEST_BLOCK);
    m_ioctlSrb.Function = SRB_FUNCTION_IO_CONTROL;
    m_ioctlSrb.QueueTag = SP_UNTAGGED;
    m_ioctlSrb.DataBuffer = m_ioctlData.data;
    m_ioctlSrb.DataTransferLength = ULONG(p.buffer.size());
    m_ioctlSrb.SrbFlags = SRB_FLAGS_DATA_IN | SRB_FLAGS_DATA_OUT;
    m_ioctlSrb.TimeOutValue = 60;
    m_ioctlSrb.SrbExtension = m_ioctlExtension.data;
    // Must be set before the submission: the miniport may complete the request inside HwStartIo,
    // and the completion looks for the IRP here.
    m_ioctlIrp = &p;
    submitSrb(&m_ioctlSrb);
    // The completion clears m_ioctlIrp. If it is already null the request ended during submission
    // and its final status is returned; otherwise the caller waits on its event.
    return m_ioctlIrp ? STATUS_PENDING : p.irp.IoStatus.Status;
}

NTSTATUS Harness::waitFor(KEVENT *event)
{
    if (!event)
        return STATUS_INVALID_PARAMETER;
    // Waiting drives the simulation itself, for at most 60000 ms of simulated time, so the device
    // and the miniport make progress meanwhile.
    const bool set = runUntil([event] { return event->Signaled != 0; }, 60000);
    return set ? STATUS_SUCCESS : STATUS_TIMEOUT;
}

NTSTATUS Harness::deviceObjectPointer(const UNICODE_STRING *name, FILE_OBJECT **file,
                                      DEVICE_OBJECT **device)
{
    if (!name || !name->Buffer || !file || !device)
        return STATUS_INVALID_PARAMETER;
    // The only name that resolves: port number 2 gives \Device\ScsiPort2. The comparison is
    // case-sensitive.
    const std::string expected = "\\Device\\ScsiPort" + std::to_string(m_portNumber);
    std::string given;
    // Length counts bytes, not characters.
    for (USHORT i = 0; i < name->Length / sizeof(WCHAR); ++i)
        given += char(name->Buffer[i]);
    if (given != expected)
        return STATUS_OBJECT_NAME_NOT_FOUND;
    m_portFile.DeviceObject = &m_portDevice;
    *file = &m_portFile;
    *device = &m_portDevice;
    return STATUS_SUCCESS;
}

// ---- driving -------------------------------------------------------------------------------

NTSTATUS Harness::runDriverEntry(DriverEntryRoutine *entry, bool dump,
                                 const std::u16string &registryPath)
{
    // Remembered because passive initialisation is refused when the driver was entered without a
    // driver object, as in a dump.
    m_hasDriverObject = !dump;
    m_driverObject = DRIVER_OBJECT{};
    m_registryPathText = registryPath;
    // The string descriptor points into m_registryPathText, which therefore has to live as long as
    // the driver may read the path.
    m_registryPath.Buffer = m_registryPathText.data();
    m_registryPath.Length = USHORT(m_registryPathText.size() * sizeof(WCHAR));
    m_registryPath.MaximumLength = m_registryPath.Length;
    t_irql = PASSIVE_LEVEL;
    return dump ? entry(nullptr, nullptr) : entry(&m_driverObject, &m_registryPath);
}

ULONG Harness::portInitialize(PVOID driverObject, HW_INITIALIZATION_DATA *data)
{
    // The size check rejects a driver whose idea of the structure differs from this one, before
    // any member of it is used.
    if (called(Routine::Initialize) || !data || data->HwInitializationDataSize != sizeof(*data) ||
        !data->HwFindAdapter || !data->HwInitialize || !data->HwInterrupt)
        return ULONG(STATUS_UNSUCCESSFUL);
    // Copied, so the driver may build the structure on its stack.
    m_initData = *data;
    m_initialized = true;
    // This overwrites the PnP entry. A driver that wants its own handler installs it after this
    // call and can pass requests on to the one set here.
    if (driverObject)
        static_cast<DRIVER_OBJECT *>(driverObject)->MajorFunction[IRP_MJ_PNP] = &defaultPnp;
    return ULONG(STATUS_SUCCESS);
}

ULONG Harness::findAdapter()
{
    if (!m_initialized)
        return SP_RETURN_ERROR;
    // A fresh zeroed extension for each search. step and runThreaded take its presence as the sign
    // that there is an adapter to drive.
    m_deviceExtension.reset(
            static_cast<uint8_t *>(allocateZeroed(m_initData.DeviceExtensionSize, 64)));
    // At least one entry is kept, so the pointer in the configuration stays usable. BARs beyond
    // the number of ranges the driver announced are not offered.
    m_accessRanges.assign(std::max<ULONG>(m_initData.NumberOfAccessRanges, 1), ACCESS_RANGE{});
    for (size_t i = 0; i < m_bars.size() && i < m_accessRanges.size(); ++i) {
        m_accessRanges[i].RangeStart.QuadPart = LONGLONG(m_bars[i].physical);
        m_accessRanges[i].RangeLength = m_bars[i].length;
        m_accessRanges[i].RangeInMemory = TRUE;
    }
    m_config = PORT_CONFIGURATION_INFORMATION{};
    m_config.Length = sizeof(m_config);
    m_config.AdapterInterfaceType = PCIBus;
    m_config.SlotNumber = 3;
    m_config.NumberOfAccessRanges = m_initData.NumberOfAccessRanges;
    m_config.AccessRanges = m_accessRanges.data();
    m_config.Dma64BitAddresses = m_dma64 ? SCSI_DMA64_SYSTEM_SUPPORTED : 0;
    m_config.DeviceExtensionSize = m_initData.DeviceExtensionSize;
    m_config.SrbExtensionSize = m_initData.SrbExtensionSize;
    m_config.SpecificLuExtensionSize = m_initData.SpecificLuExtensionSize;
    BOOLEAN again = TRUE;
    t_irql = PASSIVE_LEVEL;
    return m_initData.HwFindAdapter(m_deviceExtension.get(), nullptr, nullptr, nullptr, &m_config,
                                    &again);
}

bool Harness::initializeAdapter()
{
    // Cleared first, so only a routine registered during this HwInitialize call is run below.
    m_passiveInit = nullptr;
    bool ok = false;
    withLock(InterruptLock, [&] { ok = m_initData.HwInitialize(m_deviceExtension.get()); });
    // HwInitialize runs at device level under InterruptLock. The passive routine follows once the
    // lock is released, since its work needs PASSIVE_LEVEL.
    if (ok && m_passiveInit) {
        t_irql = PASSIVE_LEVEL;
        ok = m_passiveInit(m_deviceExtension.get());
    }
    return ok;
}

bool Harness::start(DriverEntryRoutine *entry, bool dump)
{
    // Each phase relies on the one before: the entry registers the callbacks, the search creates
    // the extension, and initialisation uses both.
    if (runDriverEntry(entry, dump) != STATUS_SUCCESS)
        return false;
    if (findAdapter() != SP_RETURN_FOUND)
        return false;
    return initializeAdapter();
}

void Harness::runFor(uint64_t ms)
{
    const uint64_t limit = m_nowUs + ms * 1000;
    // step answers false once nothing more is due within the limit, or when the guard has tripped.
    while (step(limit)) {
    }
}

bool Harness::runUntil(const std::function<bool()> &done, uint64_t boundMs)
{
    const uint64_t limit = m_nowUs + boundMs * 1000;
    // The condition is tested before each step, so a condition that already holds costs no
    // simulated time.
    while (!done()) {
        if (!step(limit))
            return done();
    }
    return true;
}

// Does one piece of work and returns true, or returns false when nothing is left up to the limit.
// The order is fixed: interrupt, DPC, timer, device event, client deadline. Only when none of
// these is due does the clock move, so work that is ready never happens late.
bool Harness::step(uint64_t limitUs)
{
    if (!m_guard.empty() || !m_deviceExtension)
        return false;
    // Counts steps in one clock instant. A miniport that keeps requeuing a DPC, for example, would
    // otherwise hold the loop here for ever.
    if (m_nowUs == m_lastStepTime) {
        if (++m_stepsAtThisTime > (m_bench ? kBenchRunawaySteps : kRunawaySteps)) {
            trip("runaway: no progress of the clock");
            return false;
        }
    } else {
        m_lastStepTime = m_nowUs;
        m_stepsAtThisTime = 0;
        m_unclaimed = 0;
    }
    if (m_device && m_device->interruptLine()) {
        runInterrupt();
        return true;
    }
    if (!m_dpcQueue.empty()) {
        runDpc();
        return true;
    }
    if (m_timer && m_timerDueUs <= m_nowUs) {
        runTimer();
        return true;
    }
    // kNoEvent stands for nothing scheduled, so the comparisons and minima below need no separate
    // case for a missing device or client.
    uint64_t next = m_device ? m_device->nextEventUs() : PciDevice::kNoEvent;
    if (next <= m_nowUs) {
        m_device->advanceTo(m_nowUs);
        return true;
    }
    const uint64_t deadline = m_client ? m_client->nextDeadlineUs() : PciDevice::kNoEvent;
    if (deadline <= m_nowUs) {
        m_client->deadline(m_nowUs);
        return true;
    }
    next = std::min(next, deadline);
    if (m_timer)
        next = std::min(next, m_timerDueUs);
    // Nothing is due before the limit, so the clock goes there directly. The maximum keeps it from
    // running backwards when stall has already carried it past the limit.
    if (next > limitUs) {
        m_nowUs = std::max(m_nowUs.load(), limitUs);
        return false;
    }
    // Jumps to the earliest event. At 1000 with a device event at 1500, a timer at 1200 and a
    // limit of 2000, the clock becomes 1200 and the following step runs the timer.
    m_nowUs = next;
    if (m_device)
        m_device->advanceTo(m_nowUs);
    return true;
}

void Harness::runInterrupt()
{
    const bool claimed = fireInterrupt();
    // Only a line still asserted after an unclaimed call counts, because that same interrupt would
    // be delivered again at once. step resets the count when the clock has moved.
    if (!claimed && m_device && m_device->interruptLine() && ++m_unclaimed > kUnclaimedLimit)
        trip("interrupt storm: line asserted and not claimed");
}

bool Harness::fireInterrupt()
{
    ++m_interruptCalls;
    bool claimed = false;
    m_inInterrupt = true;
    withLock(InterruptLock, [&] { claimed = m_initData.HwInterrupt(m_deviceExtension.get()); });
    m_inInterrupt = false;
    return claimed;
}

void Harness::runDpc()
{
    STOR_DPC *dpc = m_dpcQueue.front();
    m_dpcQueue.erase(m_dpcQueue.begin());
    // Cleared before the routine runs, so that the routine can issue the same DPC again.
    dpc->Queued = FALSE;
    ++m_dpcCalls;
    atIrql(DISPATCH_LEVEL,
           [&] { dpc->Routine(dpc, m_deviceExtension.get(), dpc->Argument1, dpc->Argument2); });
}

void Harness::runTimer()
{
    HW_TIMER *timer = m_timer;
    // The timer fires once. It is cleared before the call because the callback may arm it again,
    // and clearing afterwards would lose that request.
    m_timer = nullptr;
    ++m_timerCalls;
    withLock(StartIoLock, [&] { timer(m_deviceExtension.get()); });
}

bool Harness::submitSrb(SCSI_REQUEST_BLOCK *srb)
{
    // The per-request path of the port, without the general helpers' indirection.
    const KIRQL old = t_irql;
    // HwBuildIo runs at DISPATCH_LEVEL without a port lock, and only HwStartIo is serialised by
    // StartIoLock. When HwBuildIo answers false the request is not passed on to HwStartIo.
    t_irql = DISPATCH_LEVEL;
    const bool started = m_initData.HwBuildIo(m_deviceExtension.get(), srb);
    if (started) {
        // The same check as in withLock, written out: submitting from code that already holds
        // StartIoLock would deadlock in threaded mode.
        if (t_locksHeld[StartIoLock]) {
            trip("port lock taken twice");
        } else {
            MaybeLock real(m_portLocks[StartIoLock], m_threaded);
            t_locksHeld[StartIoLock] = true;
            m_initData.HwStartIo(m_deviceExtension.get(), srb);
            t_locksHeld[StartIoLock] = false;
        }
    }
    t_irql = old;
    return started;
}

bool Harness::resetBus(ULONG pathId)
{
    bool answer = false;
    withLock(StartIoLock, [&] { answer = m_initData.HwResetBus(m_deviceExtension.get(), pathId); });
    return answer;
}

SCSI_ADAPTER_CONTROL_STATUS Harness::adapterControl(SCSI_ADAPTER_CONTROL_TYPE type,
                                                    PVOID parameters)
{
    SCSI_ADAPTER_CONTROL_STATUS status = ScsiAdapterControlUnsuccessful;
    // Runs at DISPATCH_LEVEL with no port lock taken, unlike resetBus, which holds StartIoLock.
    atIrql(DISPATCH_LEVEL, [&] {
        status = m_initData.HwAdapterControl(m_deviceExtension.get(), type, parameters);
    });
    return status;
}

// Runs fn with a port lock held and at the level belonging to that lock. The held flag is set
// after the mutex is taken and cleared before it is released.
void Harness::withLock(STOR_SPINLOCK lock, const std::function<void()> &fn)
{
    // On a second take fn is not run at all; results that the caller presets, such as false, then
    // stand.
    if (t_locksHeld[lock]) {
        trip("port lock taken twice");
        return;
    }
    MaybeLock real(m_portLocks[lock], m_threaded);
    t_locksHeld[lock] = true;
    // InterruptLock sets the device level. Other locks raise to DISPATCH_LEVEL but never lower:
    // taken at PASSIVE_LEVEL they run fn at DISPATCH_LEVEL, taken at level 8 they stay at 8.
    atIrql(lock == InterruptLock ? kDeviceIrql : std::max(t_irql, DISPATCH_LEVEL), fn);
    t_locksHeld[lock] = false;
}

void Harness::atIrql(KIRQL irql, const std::function<void()> &fn)
{
    const KIRQL old = t_irql;
    t_irql = irql;
    fn();
    t_irql = old;
}

// ---- port routines -------------------------------------------------------------------------

ULONG Harness::getBusData(PVOID buffer, ULONG length)
{
    // The answer is the number of bytes copied, at most the 256 of the configuration space; 0
    // means failure.
    if (called(Routine::GetBusData) || !m_hasConfigSpace || !buffer)
        return 0;
    const ULONG n = std::min<ULONG>(length, ULONG(m_configSpace.size()));
    std::memcpy(buffer, m_configSpace.data(), n);
    return n;
}

bool Harness::validateRange(STOR_PHYSICAL_ADDRESS address, ULONG length, bool ioSpace)
{
    if (called(Routine::ValidateRange) || ioSpace)
        return false;
    const auto start = uint64_t(address.QuadPart);
    // The range has to lie wholly inside a single BAR; one that spans two is refused.
    return std::any_of(m_bars.begin(), m_bars.end(),
                       [&](const Bar &bar) { return barHolds(bar, start, length); });
}

PVOID Harness::getDeviceBase(STOR_PHYSICAL_ADDRESS address, ULONG length, bool ioSpace)
{
    if (called(Routine::GetDeviceBase) || ioSpace || !m_reservation)
        return nullptr;
    const auto start = uint64_t(address.QuadPart);
    for (size_t i = 0; i < m_bars.size(); ++i) {
        if (barHolds(m_bars[i], start, length)) {
            // From here on decode accepts register accesses to this BAR.
            m_barMapped[i] = true;
            // With a BAR offset of 0x3000 and a start 0x10 above the BAR's physical address, the
            // result is the reservation plus 0x3010. It is a token for the register routines, not
            // readable memory.
            return m_reservation + m_barOffsets[i] + (start - m_bars[i].physical);
        }
    }
    return nullptr;
}

PVOID Harness::getUncachedExtension(ULONG length)
{
    if (called(Routine::GetUncachedExtension) || length == 0)
        return nullptr;
    // There is a single uncached extension. A repeated call gets the same block if the first one
    // was large enough, and null otherwise.
    if (m_uncached)
        return length <= m_uncachedLength ? m_uncached : nullptr;
    m_uncached = static_cast<uint8_t *>(allocateZeroed(length, kPage));
    if (!m_uncached)
        return nullptr;
    // The block is useless to the device without a physical address, so a refused mapping undoes
    // the allocation and leaves the state as if nothing was asked.
    if (!m_map.map(m_uncached, m_uncachedPhysical, length)) {
        std::free(m_uncached);
        m_uncached = nullptr;
        return nullptr;
    }
    m_uncachedLength = length;
    return m_uncached;
}

// Returns memory that is contiguous for the driver but scattered for the device, which forces
// scatter/gather lists with several elements.
Harness::DmaBuffer Harness::allocateScattered(size_t size)
{
    const size_t pages = std::max<size_t>(1, roundUp(size, kPage) / kPage);
    auto *p = static_cast<uint8_t *>(allocateZeroed(pages * kPage, kPage));
    if (!p)
        return {};
    // With three pages and first = F, the pages land at F + 4, F + 2 and F, counted in pages. The
    // cursor then moves on by seven pages, leaving a gap before the next buffer.
    const uint64_t first = m_nextDmaPhysical;
    for (size_t i = 0; i < pages; ++i) {
        // Pages go down in physical memory, so no two neighbours are contiguous.
        const uint64_t physical = first + (pages - 1 - i) * 2 * kPage;
        if (!m_map.map(p + i * kPage, physical, kPage)) {
            // Only pages before i were mapped; they are taken back before the memory is freed, so
            // that the map holds no dangling region.
            for (size_t j = 0; j < i; ++j)
                m_map.unmap(p + j * kPage);
            std::free(p);
            return {};
        }
    }
    m_nextDmaPhysical += pages * 2 * kPage + kPage;
    m_dmaBuffers.emplace_back(p);
    // The physical address returned is that of the first page, which is the highest of the buffer.
    return {p, first + (pages - 1) * 2 * kPage, size};
}

Harness::DmaBuffer Harness::allocateDma(size_t size, uint64_t physical)
{
    // A physical address of 0 means choose one. The extra page leaves a hole after the buffer, so
    // a device running past its end gets a DMA fault. A size of 5000 advances the cursor by 8192 +
    // 4096.
    if (physical == 0) {
        physical = m_nextDmaPhysical;
        m_nextDmaPhysical += roundUp(size, kPage) + kPage;
    }
    auto *p = static_cast<uint8_t *>(allocateZeroed(size, 64));
    // The map also refuses overlaps and a length of 0; the caller then gets an empty buffer.
    if (!p || !m_map.map(p, physical, size)) {
        std::free(p);
        return {};
    }
    m_dmaBuffers.emplace_back(p);
    return {p, physical, size};
}

STOR_PHYSICAL_ADDRESS Harness::getPhysicalAddress(PVOID va, ULONG *length)
{
    STOR_PHYSICAL_ADDRESS result{};
    uint64_t physical = 0;
    size_t contiguous = 0;
    // On failure both the address and the length are 0. The length may be cut to 32 bits, so it
    // can be shorter than the region's real remainder.
    if (!called(Routine::GetPhysicalAddress) && m_map.physicalOf(va, &physical, &contiguous)) {
        result.QuadPart = LONGLONG(physical);
        if (length)
            *length = ULONG(std::min<size_t>(contiguous, UINT32_MAX));
    } else if (length) {
        *length = 0;
    }
    return result;
}

// The arguments are a C variable list: each case must read them in the order and with the promoted
// types the driver passed, which is why enums and small integers are read as int.
ULONG Harness::notification(SCSI_NOTIFICATION_TYPE type, va_list args)
{
    switch (type) {
    case RequestComplete: {
        auto *srb = va_arg(args, SCSI_REQUEST_BLOCK *);
        // The harness's own IOCTL request ends here and is not reported to the client or recorded.
        if (srb == &m_ioctlSrb && m_ioctlIrp) {
            PendingIrp *irp = m_ioctlIrp;
            // Cleared before the IRP is completed, which frees the slot for the next control and
            // tells callDriver that the request is over.
            m_ioctlIrp = nullptr;
            std::memcpy(irp->buffer.data(), m_ioctlData.data, irp->buffer.size());
            // The mask drops the two flag bits on top of the status code, queue frozen and
            // autosense valid: 0x81 counts as the plain success 0x01.
            completeIrp(*irp,
                        (srb->SrbStatus & 0x3F) == SRB_STATUS_SUCCESS ? STATUS_SUCCESS
                                                                      : STATUS_UNSUCCESSFUL,
                        irp->buffer.size());
            return STOR_STATUS_SUCCESS;
        }
        // Recording and the list clean-up are left out in bench and threaded mode; nothing here
        // takes a lock for them. After the erase, a scatter/gather list built by the harness for
        // this request is gone.
        if (!m_bench && !m_threaded) {
            m_completedSrbs.push_back(srb);
            m_sgLists.erase(srb);
        }
        if (m_client)
            m_client->requestCompleted(srb);
        return STOR_STATUS_SUCCESS;
    }
    // Accepted without action, because submitSrb does not wait for the miniport to ask for more.
    case NextRequest:
    case NextLuRequest:
        return STOR_STATUS_SUCCESS;
    case RequestTimerCall: {
        auto *timer = va_arg(args, HW_TIMER *);
        const ULONG us = va_arg(args, ULONG);
        called(Routine::RequestTimerCall);
        MaybeLock state(m_stateMutex, m_threaded);
        // There is one timer: a new request replaces a pending one, and a delay of 0 cancels it.
        m_timer = us ? timer : nullptr;
        m_timerDueUs = m_nowUs + us;
        return STOR_STATUS_SUCCESS;
    }
    case BusChangeDetected:
        static_cast<void>(va_arg(args, int));
        called(Routine::BusChangeDetected);
        return STOR_STATUS_SUCCESS;
    case EnablePassiveInitialization: {
        auto *routine = va_arg(args, HW_PASSIVE_INITIALIZE_ROUTINE *);
        auto *accepted = va_arg(args, BOOLEAN *);
        const bool fail = called(Routine::EnablePassiveInitialization) || !m_hasDriverObject;
        // Only remembered here; initializeAdapter runs it after HwInitialize has returned.
        m_passiveInit = fail ? nullptr : routine;
        *accepted = fail ? FALSE : TRUE;
        return STOR_STATUS_SUCCESS;
    }
    case InitializeDpc: {
        auto *dpc = va_arg(args, STOR_DPC *);
        auto *routine = va_arg(args, HW_DPC_ROUTINE *);
        called(Routine::InitializeDpc);
        dpc->Routine = routine;
        dpc->Queued = FALSE;
        return STOR_STATUS_SUCCESS;
    }
    case IssueDpc: {
        auto *dpc = va_arg(args, STOR_DPC *);
        PVOID a1 = va_arg(args, PVOID);
        PVOID a2 = va_arg(args, PVOID);
        auto *queued = va_arg(args, BOOLEAN *);
        MaybeLock state(m_stateMutex, m_threaded);
        // A DPC that is still queued is not queued twice. The driver sees FALSE, and the arguments
        // of the earlier request stay in force.
        const bool fail = called(Routine::IssueDpc) || !dpc->Routine || dpc->Queued;
        if (!fail) {
            dpc->Queued = TRUE;
            dpc->Argument1 = a1;
            dpc->Argument2 = a2;
            m_dpcQueue.push_back(dpc);
            m_dpcReady.notify_one();
        }
        if (queued)
            *queued = fail ? FALSE : TRUE;
        return STOR_STATUS_SUCCESS;
    }
    case AcquireSpinLock: {
        const auto lock = STOR_SPINLOCK(va_arg(args, int));
        PVOID context = va_arg(args, PVOID);
        auto *handle = va_arg(args, STOR_LOCK_HANDLE *);
        // The range test protects the index into the held flags. A lock number outside it is
        // reported with the same message.
        if (lock < DpcLock || lock > InterruptLock || t_locksHeld[lock]) {
            trip("port lock taken twice");
            return STOR_STATUS_UNSUCCESSFUL;
        }
        if (m_threaded)
            m_portLocks[lock].lock();
        t_locksHeld[lock] = true;
        handle->Lock = lock;
        handle->Context = context;
        // The handle carries the level back to the release, so nested locks have to be released in
        // reverse order for the level to come out right.
        handle->OldIrql = t_irql;
        t_irql = lock == InterruptLock ? kDeviceIrql : std::max(t_irql, DISPATCH_LEVEL);
        return STOR_STATUS_SUCCESS;
    }
    case ReleaseSpinLock: {
        auto *handle = va_arg(args, STOR_LOCK_HANDLE *);
        // The held flags belong to the thread, so a lock released by another thread than the one
        // that took it is caught here.
        if (handle->Lock < DpcLock || handle->Lock > InterruptLock || !t_locksHeld[handle->Lock]) {
            trip("port lock released but not held");
            return STOR_STATUS_UNSUCCESSFUL;
        }
        t_locksHeld[handle->Lock] = false;
        t_irql = handle->OldIrql;
        if (m_threaded)
            m_portLocks[handle->Lock].unlock();
        return STOR_STATUS_SUCCESS;
    }
    case GetExtendedFunctionTable: {
        auto **table = va_arg(args, PVOID *);
        *table = called(Routine::GetExtendedFunctionTable) ? nullptr : g_extendedFunctionTable;
        return STOR_STATUS_SUCCESS;
    }
    }
    // Reached for notification types that have no case above.
    return STOR_STATUS_NOT_IMPLEMENTED;
}

ULONG Harness::extendedFunction(STORPORT_FUNCTION_CODE code, va_list args)
{
    if (code != ExtFunctionInitializePerformanceOptimizations)
        return STOR_STATUS_NOT_IMPLEMENTED;
    // True asks for the supported flags, which are written to data. False would set them and is
    // accepted without storing anything.
    const bool query = va_arg(args, int) != 0;
    auto *data = va_arg(args, PERF_CONFIGURATION_DATA *);
    if (called(Routine::PerformanceOptimizations) || !data)
        return STOR_STATUS_UNSUCCESSFUL;
    if (query)
        data->Flags = m_perfFlags;
    return STOR_STATUS_SUCCESS;
}

bool Harness::decode(const void *address, unsigned *bar, uint32_t *offset) const
{
    const auto *p = static_cast<const uint8_t *>(address);
    // Accesses are four bytes wide, so the last valid address lies four bytes before the end of
    // the reservation.
    if (!m_reservation || p < m_reservation || p + 4 > m_reservation + m_reservationLength)
        return false;
    const size_t at = size_t(p - m_reservation);
    for (size_t i = 0; i < m_bars.size(); ++i) {
        // With BARs at offset 0 (length 0x2100) and 0x3000, an access at 0x2800 falls into the
        // padding between them and matches neither.
        if (at >= m_barOffsets[i] && at + 4 <= m_barOffsets[i] + m_bars[i].length) {
            // Inside a BAR, the access must still be aligned to four bytes and the BAR must have
            // been handed out by getDeviceBase.
            if (!m_barMapped[i] || at % 4)
                return false;
            *bar = unsigned(i);
            *offset = uint32_t(at - m_barOffsets[i]);
            return true;
        }
    }
    return false;
}

ULONG Harness::readRegister(PULONG address)
{
    unsigned bar = 0;
    uint32_t offset = 0;
    if (!m_device || !decode(address, &bar, &offset)) {
        trip("register read outside the mapped BARs");
        // All ones is what a PCI read gives when no device answers, so the driver sees something
        // familiar while the guard records the mistake.
        return 0xFFFFFFFFu;
    }
    // In threaded mode the device is also advanced by its own thread; the mutex lets one thread at
    // a time into it.
    MaybeLock device(m_deviceMutex, m_threaded);
    const uint32_t value = m_device->readRegister(bar, offset);
    if (m_logRegisters)
        m_registerLog.push_back({RegisterAccess::Read, bar, offset, value});
    return value;
}

void Harness::writeRegister(PULONG address, ULONG value)
{
    unsigned bar = 0;
    uint32_t offset = 0;
    if (!m_device || !decode(address, &bar, &offset)) {
        trip("register write outside the mapped BARs");
        return;
    }
    // Logged before the device acts on the write.
    if (m_logRegisters)
        m_registerLog.push_back({RegisterAccess::Write, bar, offset, value});
    MaybeLock device(m_deviceMutex, m_threaded);
    m_device->writeRegister(bar, offset, value);
}

void Harness::fence()
{
    // A marker in the register log, so that the position of a barrier relative to the register
    // accesses can be checked.
    if (m_logRegisters)
        m_registerLog.push_back({RegisterAccess::Fence, 0, 0, 0});
}

void Harness::stall(ULONG microseconds)
{
    // Nobody sleeps: the simulated clock moves on, and the device handles what falls due in that
    // time, so a polling loop in the driver sees its registers change.
    m_nowUs += microseconds;
    if (m_device)
        m_device->advanceTo(m_nowUs);
}

void Harness::resume()
{
    // Only counted; the call has no other effect.
    called(Routine::Resume);
}

void Harness::completeRequest(UCHAR path, UCHAR target, UCHAR lun, UCHAR status)
{
    called(Routine::CompleteRequest);
    {
        MaybeLock state(m_stateMutex, m_threaded);
        m_completeRequests.push_back({path, target, lun, status});
    }
    // Called after the state mutex is released, since the client may call back into routines that
    // take it and the mutex is not recursive.
    if (m_client)
        m_client->completeAll(path, target, lun, status);
}

NTSTATUS Harness::queryRegistry(ULONG relativeTo, const WCHAR *path,
                                RTL_QUERY_REGISTRY_TABLE *table)
{
    if (called(Routine::QueryRegistry))
        return STATUS_UNSUCCESSFUL;
    // Only absolute paths are supported; the optional flag is masked out of the comparison and has
    // no further effect.
    if ((relativeTo & ~RTL_REGISTRY_OPTIONAL) != RTL_REGISTRY_ABSOLUTE || !path || !table)
        return STATUS_INVALID_PARAMETER;
    const std::u16string key(path);
    // The table has no length: an entry with neither a routine nor a name ends it. Entries before
    // a failing one have already been written when the error is returned.
    for (RTL_QUERY_REGISTRY_TABLE *entry = table; entry->QueryRoutine || entry->Name; ++entry) {
        if (!(entry->Flags & RTL_QUERY_REGISTRY_DIRECT) || !entry->Name || !entry->EntryContext)
            return STATUS_INVALID_PARAMETER;
        auto found = m_registry.find(lower(key + u"\\" + entry->Name));
        if (found == m_registry.end()) {
            if (entry->Flags & RTL_QUERY_REGISTRY_REQUIRED)
                return STATUS_OBJECT_NAME_NOT_FOUND;
            // The low 24 bits hold the type of the default, the top byte the type expected of the
            // value. Without a fitting default, the caller's variable keeps what it had.
            if ((entry->DefaultType & 0xFFFFFF) == REG_DWORD && entry->DefaultData &&
                entry->DefaultLength == sizeof(ULONG))
                std::memcpy(entry->EntryContext, entry->DefaultData, sizeof(ULONG));
            continue;
        }
        const RegistryValue &value = found->second;
        const bool typeChecked = entry->Flags & RTL_QUERY_REGISTRY_TYPECHECK;
        // For a checked DWORD the field is 0x04000004: the shift yields 4, REG_DWORD, to compare
        // with the stored type.
        if (typeChecked && value.type != entry->DefaultType >> RTL_QUERY_REGISTRY_TYPECHECK_SHIFT)
            return STATUS_OBJECT_TYPE_MISMATCH;
        // Only fixed-size values fit a direct ULONG; anything else is refused untouched.
        if (value.type != REG_DWORD || value.data.size() != sizeof(ULONG))
            return STATUS_OBJECT_TYPE_MISMATCH;
        std::memcpy(entry->EntryContext, value.data.data(), sizeof(ULONG));
    }
    return STATUS_SUCCESS;
}

STOR_SCATTER_GATHER_LIST *Harness::scatterGatherList(SCSI_REQUEST_BLOCK *srb)
{
    // Null tells the miniport that there is no list, which includes a request without data.
    if (called(Routine::GetScatterGatherList) || !srb || !srb->DataBuffer ||
        srb->DataTransferLength == 0)
        return nullptr;
    // At most one element per page touched, plus one per region boundary inside a page.
    const size_t most = (srb->DataTransferLength + 2 * kPage - 2) / kPage + 1;
    // A client can lend storage for the list. That path needs neither an allocation nor the state
    // mutex.
    STOR_SCATTER_GATHER_LIST *own = m_client ? m_client->scatterGatherStorage(srb, most) : nullptr;
    if (own) {
        auto *va = static_cast<uint8_t *>(srb->DataBuffer);
        ULONG left = srb->DataTransferLength;
        ULONG n = 0;
        while (left && n < most) {
            uint64_t physical = 0;
            size_t contiguous = 0;
            if (!m_map.physicalOf(va, &physical, &contiguous))
                return nullptr;
            // Elements end at physical page boundaries. At physical 0x1F00 there are 0x100 bytes
            // left in the page, so a contiguous transfer of 0x300 becomes elements of 0x100 and
            // 0x200.
            const uint64_t toPage = kPage - physical % kPage;
            const ULONG length = ULONG(std::min<uint64_t>({left, contiguous, toPage}));
            own->List[n].PhysicalAddress.QuadPart = LONGLONG(physical);
            own->List[n].Length = length;
            ++n;
            va += length;
            left -= length;
        }
        // Bytes left over mean the list would exceed the storage asked for; a truncated list would
        // silently shorten the transfer.
        if (left)
            return nullptr;
        own->NumberOfElements = n;
        return own;
    }
    // Without client storage the list is built here with the same splitting and kept in m_sgLists
    // under the request.
    MaybeLock state(m_stateMutex, m_threaded);
    std::vector<STOR_SCATTER_GATHER_ELEMENT> elements;
    auto *va = static_cast<uint8_t *>(srb->DataBuffer);
    ULONG left = srb->DataTransferLength;
    while (left) {
        uint64_t physical = 0;
        size_t contiguous = 0;
        if (!m_map.physicalOf(va, &physical, &contiguous))
            return nullptr;
        const uint64_t toPage = kPage - physical % kPage;
        const ULONG length = ULONG(std::min<uint64_t>({left, contiguous, toPage}));
        STOR_SCATTER_GATHER_ELEMENT e{};
        e.PhysicalAddress.QuadPart = LONGLONG(physical);
        e.Length = length;
        elements.push_back(e);
        va += length;
        left -= length;
    }
    // Asking again for the same request rebuilds the list in the same storage, so a pointer from
    // the earlier call must no longer be used.
    std::vector<uint8_t> &storage = m_sgLists[srb];
    storage.assign(sizeof(STOR_SCATTER_GATHER_LIST) +
                           elements.size() * sizeof(STOR_SCATTER_GATHER_ELEMENT),
                   0);
    auto *list = reinterpret_cast<STOR_SCATTER_GATHER_LIST *>(storage.data());
    list->NumberOfElements = ULONG(elements.size());
    std::memcpy(list->List, elements.data(), elements.size() * sizeof(elements[0]));
    return list;
}

void *Harness::logicalUnit(UCHAR path, UCHAR target, UCHAR lun)
{
    MaybeLock state(m_stateMutex, m_threaded);
    // At least one byte, so that an empty vector below can only mean a unit not seen before.
    const size_t size = std::max<ULONG>(m_initData.SpecificLuExtensionSize, 1);
    // Path 0 uses a flat table that is created on first use: target 5, LUN 2 is slot 0x205. Other
    // paths go through a keyed container. Either way a unit gets zeroed memory at first and the
    // same block on later calls.
    if (path == 0) {
        if (m_logicalUnits.empty())
            m_logicalUnits.resize(kUnitSlots);
        auto &unit = m_logicalUnits[size_t(target) | size_t(lun) << 8];
        if (!unit)
            unit.reset(static_cast<uint8_t *>(allocateZeroed(size, 16)));
        return unit.get();
    }
    std::vector<uint8_t> &unit = m_otherUnits[unitKey(path, target, lun)];
    if (unit.empty())
        unit.assign(size, 0);
    return unit.data();
}

bool Harness::setQueueDepth(UCHAR path, UCHAR target, UCHAR lun, ULONG depth)
{
    if (called(Routine::SetDeviceQueueDepth))
        return false;
    MaybeLock state(m_stateMutex, m_threaded);
    m_queueDepths[unitKey(path, target, lun)] = depth;
    return true;
}

ULONG Harness::queueDepth(UCHAR path, UCHAR target, UCHAR lun) const
{
    auto it = m_queueDepths.find(unitKey(path, target, lun));
    // 0 means that no depth has been set for this unit.
    return it == m_queueDepths.end() ? 0 : it->second;
}

void Harness::debugPrint(const char *text)
{
    if (m_bench)
        return;
    MaybeLock state(m_stateMutex, m_threaded);
    // Text may arrive in pieces: "ab" followed by "c\r\n" gives the single line "abc". m_output
    // keeps every character, while m_lines holds finished lines without their line ends.
    for (const char *c = text; *c; ++c) {
        m_output += *c;
        if (*c == '\n') {
            if (!m_partialLine.empty() && m_partialLine.back() == '\r')
                m_partialLine.pop_back();
            m_lines.push_back(std::move(m_partialLine));
            // A moved-from string has no guaranteed content, so it is emptied explicitly.
            m_partialLine.clear();
        } else {
            m_partialLine += *c;
        }
    }
}

bool Harness::logged(const std::string &text) const
{
    // Searches the raw text, so an unfinished line is found as well.
    return m_output.find(text) != std::string::npos;
}

size_t Harness::countLogged(const std::string &text) const
{
    size_t count = 0;
    // Matches do not overlap: "aa" occurs twice in "aaaa". The text must not be empty, since the
    // search position would then never advance.
    for (size_t at = m_output.find(text); at != std::string::npos;
         at = m_output.find(text, at + text.size()))
        ++count;
    return count;
}

KIRQL Harness::irql() const
{
    return t_irql;
}

// ---- threaded mode -------------------------------------------------------------------------

bool Harness::runThreaded(unsigned submitters, const std::function<void(unsigned)> &body,
                          const std::function<bool()> &done, uint64_t boundMs)
{
    // Runs body on several submitter threads while four service threads play device, interrupt,
    // DPC and timer. The answer is whether done held before boundMs of wall time passed, counted
    // from the start and including the submitters' run.
    if (!m_deviceExtension)
        return false;
    // The register log has no lock of its own, so it is off for the run; it is not switched on
    // again at the end.
    m_logRegisters = false;
    // Set before a thread starts and cleared after all have been joined, so the threads agree on
    // whether the mutexes are really taken.
    m_threaded = true;
    m_stopThreads = false;
    const auto started = std::chrono::steady_clock::now();
    const uint64_t startUs = m_nowUs;
    std::vector<std::thread> service;
    service.emplace_back([this, startUs] { deviceThread(startUs); });
    service.emplace_back([this] { interruptThread(); });
    service.emplace_back([this] { dpcThread(); });
    service.emplace_back([this] { timerThread(); });
    std::vector<std::thread> workers;
    for (unsigned i = 0; i < submitters; ++i)
        workers.emplace_back([&body, i] { body(i); });
    // Submission ends first; done is then polled every millisecond while the service threads
    // finish the outstanding work.
    for (std::thread &t : workers)
        t.join();
    bool finished = false;
    while (!(finished = done())) {
        if (std::chrono::steady_clock::now() - started > std::chrono::milliseconds(boundMs))
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    {
        // The flag changes under the mutex that dpcThread waits with. Otherwise the notification
        // could fall between its test and its sleep, and the join below would hang.
        std::lock_guard<std::mutex> state(m_stateMutex);
        m_stopThreads = true;
        m_dpcReady.notify_all();
    }
    for (std::thread &t : service)
        t.join();
    m_threaded = false;
    return finished;
}

void Harness::deviceThread(uint64_t startUs)
{
    const auto started = std::chrono::steady_clock::now();
    while (!m_stopThreads) {
        const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(
                std::chrono::steady_clock::now() - started);
        // The clock follows wall time but continues from its earlier value: 250 us after a start
        // at 1000 it reads 1250.
        const uint64_t now = startUs + uint64_t(elapsed.count());
        m_nowUs = now;
        {
            std::lock_guard<std::mutex> device(m_deviceMutex);
            m_device->advanceTo(now);
        }
        std::this_thread::yield();
    }
}

void Harness::interruptThread()
{
    while (!m_stopThreads) {
        bool line = false;
        {
            // Only the look at the line is locked. HwInterrupt reads and writes registers, which
            // take the same mutex, so it must be free before the call.
            std::lock_guard<std::mutex> device(m_deviceMutex);
            line = m_device->interruptLine();
        }
        if (!line) {
            std::this_thread::yield();
            continue;
        }
        ++m_interruptCalls;
        withLock(InterruptLock, [&] { m_initData.HwInterrupt(m_deviceExtension.get()); });
    }
}

void Harness::dpcThread()
{
    for (;;) {
        STOR_DPC *dpc = nullptr;
        PVOID argument1 = nullptr, argument2 = nullptr;
        {
            std::unique_lock<std::mutex> state(m_stateMutex);
            m_dpcReady.wait(state, [this] { return m_stopThreads || !m_dpcQueue.empty(); });
            // A stop wins over waiting work: DPCs still queued stay in the queue.
            if (m_stopThreads)
                return;
            dpc = m_dpcQueue.front();
            m_dpcQueue.erase(m_dpcQueue.begin());
            dpc->Queued = FALSE;
            // Copied under the mutex, because once Queued is FALSE another thread may issue the
            // DPC again and overwrite the arguments.
            argument1 = dpc->Argument1;
            argument2 = dpc->Argument2;
        }
        ++m_dpcCalls;
        atIrql(DISPATCH_LEVEL,
               [&] { dpc->Routine(dpc, m_deviceExtension.get(), argument1, argument2); });
    }
}

void Harness::timerThread()
{
    while (!m_stopThreads) {
        HW_TIMER *timer = nullptr;
        {
            std::lock_guard<std::mutex> state(m_stateMutex);
            if (m_timer && m_timerDueUs <= m_nowUs) {
                // Taken out under the mutex and called outside it, since the callback may arm the
                // timer again and that takes the same mutex.
                timer = m_timer;
                m_timer = nullptr;
            }
        }
        if (timer) {
            ++m_timerCalls;
            withLock(StartIoLock, [&] { timer(m_deviceExtension.get()); });
        }
        // The due time is polled, so a timer may fire about a millisecond late.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

LONGLONG Harness::systemTime() const
{
    // The clock counts microseconds and the result 100 ns units, hence the factor 10: 1500 us add
    // 15000. The system time is thus tied to the simulated clock, not to the host's date.
    return kSystemTimeBase + LONGLONG(m_nowUs) * 10;
}

} // namespace Nolva::StorPort
