// Adapter discovery: the PCI probe, limits, port configuration, the adapter's memory, and
// HwInitialize with its passive initialisation.
#include "DebugPrint.h"
#include "HbaExtension.h"
#include "Ptstor.h"

#include <cstring>

namespace Ptstor {

namespace {

constexpr ULONG kConfigSpaceSize = 256;
constexpr ULONG kMappedRanges = 2; // NumberOfAccessRanges - 4

// PCI configuration space is little-endian; building the value from bytes works at any alignment.
USHORT get16(const UCHAR *p)
{
    return USHORT(p[0] | p[1] << 8);
}
ULONG get32(const UCHAR *p)
{
    return ULONG(p[0]) | ULONG(p[1]) << 8 | ULONG(p[2]) << 16 | ULONG(p[3]) << 24;
}

// The device id is compared first, whatever the vendor. The vendor decides only when no listed id
// matches: any other device of kSecondVendor counts as Newer, and the rest give None.
Family familyOf(USHORT vendor, USHORT device)
{
    if (device == kOlderModelA)
        return Family::OlderA;
    if (device == kOlderModelB)
        return Family::OlderB;
    for (USHORT id : kNewerModels) {
        if (device == id)
            return Family::Newer;
    }
    return vendor == kSecondVendor ? Family::Newer : Family::None;
}

// False means the configuration space or the register ranges could not be reached. An unknown
// model returns true with Family::None and cleared ids, so the caller has to test both.
bool probe(HbaExtension *hba, PORT_CONFIGURATION_INFORMATION *config)
{
    hba->hostTag = 0;
    UCHAR space[kConfigSpaceSize];
    if (StorPortGetBusData(hba, PCIConfiguration, config->SystemIoBusNumber, config->SlotNumber,
                           space, sizeof(space)) == 0)
        return false;
    hba->vendorId = get16(space + 0x00);
    hba->deviceId = get16(space + 0x02);
    hba->revision = space[0x08];
    hba->subsystemVendorId = get16(space + 0x2C);
    hba->subsystemId = get16(space + 0x2E);
    hba->busNumber = UCHAR(config->SystemIoBusNumber);
    hba->slotNumber = UCHAR(config->SlotNumber);
    // Joins the upper half of the dword at 0x80 with the lower half of the one at 0x7C: 0x12345678
    // and 0x9ABCDEF0 give 0x1234DEF0.
    hba->hostTag = (get32(space + 0x80) & 0xFFFF0000u) | (get32(space + 0x7C) & 0xFFFFu);

    hba->family = familyOf(hba->vendorId, hba->deviceId);
    if (hba->family == Family::None) {
        hba->vendorId = 0;
        hba->deviceId = 0;
        return true;
    }
    for (ULONG i = 0; i < kMappedRanges; ++i) {
        // Ranges that the port did not supply are left unmapped here; the null checks after the
        // loop decide whether the adapter can still be used.
        if (i >= config->NumberOfAccessRanges || !config->AccessRanges)
            break;
        ACCESS_RANGE &range = config->AccessRanges[i];
        if (!StorPortValidateRange(hba, config->AdapterInterfaceType, config->SystemIoBusNumber,
                                   range.RangeStart, range.RangeLength, FALSE))
            return false;
        range.RangeInMemory = TRUE;
        hba->mappedBase[i] = static_cast<PUCHAR>(
                StorPortGetDeviceBase(hba, config->AdapterInterfaceType, config->SystemIoBusNumber,
                                      range.RangeStart, range.RangeLength, FALSE));
    }
    if (!hba->mappedBase[0])
        return false;
    // Newer models have their registers in the second range. The first mapping moves to slot 2, so
    // that slot 0 holds the register space for every family.
    if (hba->family == Family::Newer) {
        hba->mappedBase[2] = hba->mappedBase[0];
        hba->mappedBase[0] = hba->mappedBase[1];
    }
    // The register space must be mapped: every later access goes through it.
    if (!hba->mappedBase[0])
        return false;
    hba->registerBase = hba->mappedBase[0];
    hba->regs = hba->family == Family::Newer ? kNewerMap : kOlderMap;
    return true;
}

// Reads sgElements, maxTransferSize and dumpMode, so these must be final before the call.
void setPortConfiguration(HbaExtension *hba, PORT_CONFIGURATION_INFORMATION *config)
{
    config->NumberOfBuses = 1;
    config->NumberOfPhysicalBreaks = hba->sgElements;
    DebugPrint(hba, "set_port_configuration_information: NumberOfPhysicalBreaks %d\n",
               int(hba->sgElements));
    config->MaximumTransferLength = hba->maxTransferSize;
    config->ScatterGather = TRUE;
    config->Master = TRUE;
    config->NeedPhysicalAddresses = TRUE;
    config->AutoRequestSense = TRUE;
    config->MultipleRequestPerLu = TRUE;
    config->TaggedQueuing = TRUE;
    config->BufferAccessScsiPortControlled = TRUE;
    config->Dma32BitAddresses = TRUE;
    // Full 64-bit addressing is claimed only if the port reported that the system supports it;
    // otherwise the field keeps the port's value.
    if (config->Dma64BitAddresses == SCSI_DMA64_SYSTEM_SUPPORTED)
        config->Dma64BitAddresses = SCSI_DMA64_MINIPORT_FULL64BIT_SUPPORTED;
    config->MapBuffers = STOR_MAP_NON_READ_WRITE_BUFFERS;
    config->AlignmentMask = 3;
    config->MaximumNumberOfTargets = 128;
    config->MaximumNumberOfLogicalUnits = 2;
    config->InterruptMode = LevelSensitive;
    config->ResetTargetSupported = FALSE;
    config->WmiDataProvider = FALSE;
    config->CachesData = hba->dumpMode ? FALSE : TRUE;
    // Full duplex lets HwStartIo run at the same time as the interrupt routine, and per-message
    // synchronisation lets different messages run in parallel. State shared between these paths
    // therefore needs a lock or atomic access.
    config->SynchronizationModel = StorSynchronizeFullDuplex;
    config->InterruptSynchronizationMode = InterruptSynchronizePerMessage;
    config->HwMSInterruptRoutine = &HwMessageInterrupt;
}

} // namespace

// Converts 100 ns units since 1601 to seconds since 1970, in local time; 11644473600 is the number
// of seconds between the two epochs. Local midnight on 2 January 1970 gives 86400.
ULONG64 LocalSeconds()
{
    LARGE_INTEGER system;
    LARGE_INTEGER local;
    KeQuerySystemTime(&system);
    ExSystemTimeToLocalTime(&system, &local);
    return ULONG64(local.QuadPart / 10000000 - 11644473600LL);
}

void LayoutAdapter(HbaExtension *hba, bool recovery)
{
    // The failure counter and the failed state are read before anything is laid out, so that a
    // recovery can put them back at the end.
    const ULONG failure = hba->mu.handshakeFailure;
    const bool failed = AdapterState(hba) == kAdapterFailed;
    const ULONG n = RingDepth(hba->maxIo);
    PUCHAR base = hba->uncachedVirtual;
    const ULONG64 physical = UncachedPhysical(hba);
    MuLayout(hba, base, physical);

    // The uncached memory holds, in this order, the message unit region, the internal request
    // records, their 512-byte buffers and the combine records. UncachedExtensionSize must cover
    // them all, so a change here has to be matched there.
    ULONG at = MessageUnitRegionSize(n);
    hba->internalRecords = reinterpret_cast<RequestContext *>(base + at);
    at += kInternalRequests * kRequestRecordSize;
    hba->internalBuffers = base + at;
    at += kInternalRequests * kInternalBufferSize;
    hba->combineRecords = reinterpret_cast<RequestContext *>(base + at);

    hba->pending.reset();
    hba->ready.reset();
    hba->completion.reset();
    hba->internalFree.reset();
    for (ULONG i = 0; i < kInternalRequests; ++i) {
        RequestContext *request = &hba->internalRecords[i];
        std::memset(request, 0, sizeof(*request));
        request->hba = hba;
        request->dataBuffer = hba->internalBuffers + i * kInternalBufferSize;
        // The physical address is the uncached base plus the record's offset from the virtual
        // base. This holds only because HwFindAdapter accepts nothing but one physically
        // contiguous block.
        request->framePhysical = physical + (reinterpret_cast<PUCHAR>(request) - base);
        request->tag = TagPool::kNone;
        request->flags = kRequestInternal;
        request->stopDevice = kNoDevice;
        // One entry of 512 bytes describes the record's buffer.
        const ULONG64 buffer = physical + (hba->internalBuffers + i * kInternalBufferSize - base);
        UCHAR *entry = request->frame.sgList;
        // Address low, address high, end-of-list flag, length. Record 3, for example, points 3 *
        // 512 = 1536 bytes into the buffer area.
        const ULONG words[4] = {ULONG(buffer), ULONG(buffer >> 32), kSgLastEntry,
                                kInternalBufferSize};
        std::memcpy(entry, words, sizeof(words));
        hba->internalFree.pushBack(request);
    }
    hba->tags.reset();
    std::memset(hba->tagMap, 0, sizeof(hba->tagMap));
    hba->outstanding = 0;
    hba->inFlight = 0;
    hba->handedToReady = 0;
    hba->outOfInboundEvents = 0;
    hba->activeLuns = 0;
    hba->shutdownLuns = 0;
    hba->stoppedLuns = 0;
    hba->firstStartedTarget = 0xFFFFFFFFu;
    // Only a zero generation is replaced, so a later layout keeps the current number.
    if (hba->discoveryGeneration == 0)
        hba->discoveryGeneration = 1;
    CombineLayout(hba);
    // The slot array is the last member of the extension and has just 256 entries when the limit
    // is 1. A larger count would run past the memory that DeviceExtensionSize reserved.
    TimerWheelReset(hba, USHORT(hba->maxIoConfigured == 1 ? 256 : TimerWheel::kMaxSlots));
    if (recovery) {
        hba->mu.handshakeFailure = failure;
        if (failed)
            SetAdapterState(hba, kAdapterFailed);
    } else {
        hba->resetSnapshot = 0;
        hba->resetWindow = 0;
        hba->resetCountdown = 0;
        hba->resetNumber = 0;
    }
}

// Finds and prepares one adapter but does not start it. The order matters: the probe supplies the
// register map, the limits feed the port configuration and the memory size, and the timers can be
// added only after LayoutAdapter has reset the wheel.
ULONG HwFindAdapter(PVOID extension, PVOID, PVOID, char *, PORT_CONFIGURATION_INFORMATION *config,
                    BOOLEAN *again)
{
    auto *hba = static_cast<HbaExtension *>(extension);
    hba->dumpMode = g_driver.normalMode ? FALSE : TRUE;
    hba->self = hba;
    hba->deviceExtensionSize = config->DeviceExtensionSize;
    hba->srbExtensionSize = config->SrbExtensionSize;
    hba->luExtensionSize = config->SpecificLuExtensionSize;
    if (g_driver.normalMode) {
        hba->adapterNumber = UCHAR(g_driver.adapterCount++);
        hba->driverObject = g_driver.driverObject;
    }

    if (!probe(hba, config) || hba->family == Family::None) {
        DebugPrint(hba, "zr_findadapter ret=%x, max_io=%d\n", unsigned(SP_RETURN_ERROR),
                   int(hba->maxIo));
        return SP_RETURN_ERROR;
    }

    const RegisterMap &r = hba->regs;
    WriteRegister(hba, r.interruptEnable, 0);
    // Reading the register back forces the posted PCI write out to the device.
    ReadRegister(hba, r.interruptEnable);
    WriteRegister(hba, r.interruptEnable, 0);

    if (hba->dumpMode) {
        hba->sgElements = 16;
        hba->maxTransferSize = 131072;
    } else {
        hba->sgElements = g_driver.sgElements;
        // One 4 KB page per entry: 64 entries give 262144 bytes and 126 give 516096.
        hba->maxTransferSize = g_driver.sgElements * 4096;
        DebugPrint(hba, "zrFindAdapter: max_transfer_size = %d KB\n", int(g_driver.sgElements * 4));
    }
    // The older families take at most 32 entries; the 16 of dump mode are already below that.
    if (hba->family != Family::Newer && hba->sgElements > 32)
        hba->sgElements = 32;

    // Set before UncachedExtensionSize and LayoutAdapter, which both derive their sizes from the
    // limit.
    hba->maxIo = hba->maxIoConfigured = hba->dumpMode ? kMaxIoDump : kMaxIoNormal;
    DebugPrint(hba, "zrFindAdapter: IRQL = %x\n", unsigned(KeGetCurrentIrql()));
    hba->maxDevices = 128;
    LARGE_INTEGER frequency;
    KeQueryPerformanceCounter(&frequency);
    hba->ticksPerMs = frequency.QuadPart / 1000;

    // StorPort needs the transfer limits and DMA settings in the configuration before
    // StorPortGetUncachedExtension is called.
    setPortConfiguration(hba, config);
    *again = FALSE;
    std::memcpy(hba->signature, "Zrxx", 4);
    StorPortNotification(GetExtendedFunctionTable, hba, &hba->extendedFunctions);

    ULONG result = SP_RETURN_FOUND;
    const ULONG size = UncachedExtensionSize(hba->maxIo);
    auto *uncached = static_cast<PUCHAR>(StorPortGetUncachedExtension(hba, config, size));
    ULONG contiguous = 0;
    const STOR_PHYSICAL_ADDRESS physical =
            uncached ? StorPortGetPhysicalAddress(hba, nullptr, uncached, &contiguous)
                     : STOR_PHYSICAL_ADDRESS{};
    // A block whose contiguous length is shorter than the request is refused, because the layout
    // computes its physical addresses from a single base.
    if (!uncached || physical.QuadPart == 0 || contiguous < size) {
        result = SP_RETURN_ERROR;
    } else {
        hba->uncachedVirtual = uncached;
        hba->uncachedPhysicalLow = physical.LowPart;
        hba->uncachedPhysicalHigh = ULONG(physical.HighPart);
        hba->uncachedSize = size;
        LayoutAdapter(hba);
    }
    DebugPrint(hba, "zr_findadapter ret=%x, max_io=%d\n", unsigned(result), int(hba->maxIo));
    if (result == SP_RETURN_FOUND) {
        WriteRegister(hba, r.interruptEnable, 0);
        // HwInitialize and PassiveInitialize start the adapter only from this state.
        SetAdapterState(hba, kAdapterFound);
        StorPortNotification(RequestTimerCall, hba, &TimerTick, TimerWheel::kTickUs);
        AddTimer(hba, kRemovalCheckMs, &RemovalCheck, hba, 0);
    }
    return result;
}

// Asks for DPC redirection if the port offers it, then either leaves the start to
// PassiveInitialize or starts the adapter itself.
BOOLEAN HwInitialize(PVOID extension)
{
    auto *hba = static_cast<HbaExtension *>(extension);
    PERF_CONFIGURATION_DATA perf;
    std::memset(&perf, 0, sizeof(perf));
    perf.Version = STOR_PERF_VERSION;
    perf.Size = sizeof(perf);
    // TRUE only queries which optimisations the port supports; the second call, with FALSE,
    // applies them. A fresh structure is used there so that redirection is the only flag
    // requested.
    if (StorPortExtendedFunction(ExtFunctionInitializePerformanceOptimizations, hba, int(TRUE),
                                 &perf) == STOR_STATUS_SUCCESS &&
        (perf.Flags & STOR_PERF_DPC_REDIRECTION)) {
        PERF_CONFIGURATION_DATA apply;
        std::memset(&apply, 0, sizeof(apply));
        apply.Version = STOR_PERF_VERSION;
        apply.Size = sizeof(apply);
        apply.Flags = STOR_PERF_DPC_REDIRECTION;
        StorPortExtendedFunction(ExtFunctionInitializePerformanceOptimizations, hba, int(FALSE),
                                 &apply);
    }
    // Dump mode has no passive-level callback and goes straight to the start below, as does a
    // normal adapter whose request was not accepted. On that path hasDpc is not set.
    if (!hba->dumpMode) {
        BOOLEAN accepted = FALSE;
        StorPortNotification(EnablePassiveInitialization, hba, &PassiveInitialize, &accepted);
        if (accepted)
            return TRUE;
    }
    // Moving from found to started before the call keeps a repeated HwInitialize from starting the
    // adapter a second time.
    if (AdapterState(hba) == kAdapterFound) {
        SetAdapterState(hba, kAdapterStarted);
        AdapterStart(hba);
    }
    return TRUE;
}

// StorPort calls this at PASSIVE_LEVEL, where a DPC may be initialised. The DPC and hasDpc are set
// up before AdapterStart, so they are in place once the adapter begins to work.
BOOLEAN PassiveInitialize(PVOID extension)
{
    auto *hba = static_cast<HbaExtension *>(extension);
    StorPortNotification(InitializeDpc, hba, &hba->dpc, &DpcRoutine);
    hba->hasDpc = TRUE;
    if (AdapterState(hba) == kAdapterFound) {
        SetAdapterState(hba, kAdapterStarted);
        AdapterStart(hba);
    }
    return TRUE;
}

} // namespace Ptstor
