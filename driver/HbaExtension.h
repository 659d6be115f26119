#pragma once

#include "Combine.h"
#include "MessageUnit.h"
#include "RegisterMap.h"
#include "RequestContext.h"
#include "TagPool.h"
#include "TimerWheel.h"
#include "storport.h"

#include <cstddef>

namespace Ptstor {

enum AdapterState : UCHAR {
    kAdapterNew = 0,
    kAdapterFound = 1,
    kAdapterStarted = 2,
    kAdapterReady = 3,
    kAdapterFailed = 4,
    kAdapterStopped = 6
};

enum class Family : UCHAR { None, OlderA, OlderB, Newer };

constexpr USHORT kMaxIoNormal = 256;
constexpr USHORT kMaxIoDump = 1;
constexpr ULONG kInternalRequests = 8;
constexpr ULONG kInternalBufferSize = 512;
constexpr ULONG kRequestRecordSize = sizeof(RequestContext);
constexpr ULONG kLunExtensionSize = 120;

// Ring depth n for a request limit: max_io clamped to 2..256.
constexpr ULONG RingDepth(ULONG maxIo)
{
    return maxIo < 2 ? 2 : maxIo > 256 ? 256 : maxIo;
}

// Size requested for the uncached extension. The listed parts take 16 bytes less; the rest is
// spare at the end.
constexpr ULONG UncachedExtensionSize(ULONG maxIo)
{
    return maxIo * kRequestRecordSize + 25728 + RingDepth(maxIo) * 80;
}

// The StorPort device extension of one adapter ("hba" in the driver's messages).
struct HbaExtension
{
    HbaExtension *self;
    ULONG deviceExtensionSize;
    ULONG srbExtensionSize;
    ULONG luExtensionSize;
    BOOLEAN dumpMode;
    UCHAR adapterNumber;
    UCHAR state;
    Family family;

    USHORT vendorId;
    USHORT deviceId;
    UCHAR revision;
    UCHAR busNumber;
    UCHAR slotNumber;
    UCHAR reserved0;
    USHORT subsystemVendorId;
    USHORT subsystemId;
    ULONG hostTag;

    PUCHAR mappedBase[3];
    PUCHAR registerBase;
    RegisterMap regs;

    ULONG sgElements;
    ULONG maxTransferSize;
    USHORT maxDevices;
    USHORT maxIo;
    USHORT maxIoConfigured;
    USHORT capability;
    char signature[4];
    PVOID extendedFunctions;

    LONGLONG ticksPerMs; // performance-counter frequency / 1000

    PUCHAR uncachedVirtual;
    ULONG uncachedPhysicalLow;
    ULONG uncachedPhysicalHigh;
    ULONG uncachedSize;
    DRIVER_OBJECT *driverObject;

    // Interrupt path.
    BOOLEAN removed;
    BOOLEAN polling;           // no locks, no DPC
    BOOLEAN interruptsHeldOff; // the enable value is not written back
    BOOLEAN hasDpc;
    ULONG interruptEnableValue;
    ULONG accumulatedCause;
    ULONG accumulatedDoorbell;
    STOR_DPC dpc;

    // Combine engine limits announced after the capability page.
    ULONG combineMaxSingle;
    ULONG combineBudget;
    ULONG combineConstant;

    // Requests.
    RequestList pending;
    RequestList ready;
    RequestList completion;
    RequestList internalFree;
    RequestContext *internalRecords;
    PUCHAR internalBuffers;
    RequestContext *combineRecords;
    ULONG outstanding;
    ULONG inFlight;
    ULONG startedTotal;
    ULONG completedTotal;
    ULONG postedTotal;
    ULONG outOfInboundEvents;
    ULONG handedToReady;
    USHORT activeLuns;
    USHORT shutdownLuns;
    USHORT stoppedLuns;
    UCHAR sleepState; // chosen at stop: 3 standby, 5 power off, 1 after stop
    UCHAR reserved1;
    ULONG busGeneration;
    ULONG discoveryGeneration;
    ULONG firstStartedTarget; // 0xFFFFFFFF: none

    // Bus-reset bookkeeping; kept across the recovery of a reset.
    ULONG resetWindow;   // local seconds, 0: not started
    ULONG resetSnapshot; // 0xFF or 0: no open bus-reset record
    UCHAR resetCountdown;
    UCHAR resetNumber;
    ULONG outboundResyncs;

    TagPool tags;
    RequestContext *tagMap[TagPool::kTags];
    CombineEngine combine;
    MessageUnit mu;
    TimerWheel timers;
    TimerSlot timerSlots[TimerWheel::kMaxSlots]; // last: a dump-mode extension stops at 256
};

// Bytes of the device extension for a request limit (the timer slots depend on it).
constexpr ULONG DeviceExtensionSize(ULONG maxIo)
{
    return ULONG(offsetof(HbaExtension, timerSlots)) +
           (maxIo == 1 ? 256 : TimerWheel::kMaxSlots) * ULONG(sizeof(TimerSlot));
}

// State that HwBuildIo reads without a lock while the interrupt path, the DPC or the timer
// changes it: acquire loads and release stores.
inline UCHAR AdapterState(const HbaExtension *hba)
{
    return __atomic_load_n(&hba->state, __ATOMIC_ACQUIRE);
}
inline void SetAdapterState(HbaExtension *hba, UCHAR state)
{
    __atomic_store_n(&hba->state, state, __ATOMIC_RELEASE);
}
inline bool IsRemoved(const HbaExtension *hba)
{
    return __atomic_load_n(&hba->removed, __ATOMIC_ACQUIRE);
}
inline void MarkRemoved(HbaExtension *hba)
{
    __atomic_store_n(&hba->removed, BOOLEAN(TRUE), __ATOMIC_RELEASE);
}
inline USHORT Capability(const HbaExtension *hba)
{
    return __atomic_load_n(&hba->capability, __ATOMIC_ACQUIRE);
}

inline ULONG ReadRegister(HbaExtension *hba, ULONG offset)
{
    return StorPortReadRegisterUlong(hba, reinterpret_cast<PULONG>(hba->registerBase + offset));
}

// Every register write is followed by a full fence.
inline void WriteRegister(HbaExtension *hba, ULONG offset, ULONG value)
{
    StorPortWriteRegisterUlong(hba, reinterpret_cast<PULONG>(hba->registerBase + offset), value);
    KeMemoryBarrier();
}

inline ULONG64 UncachedPhysical(const HbaExtension *hba)
{
    return ULONG64(hba->uncachedPhysicalHigh) << 32 | hba->uncachedPhysicalLow;
}

// Port locks, skipped while the adapter polls.
struct PortLock
{
    STOR_LOCK_HANDLE handle;
    bool held;
};
inline void AcquirePortLock(HbaExtension *hba, STOR_SPINLOCK lock, PortLock *held)
{
    held->held = !hba->polling;
    if (held->held)
        StorPortNotification(AcquireSpinLock, hba, int(lock), static_cast<PVOID>(hba),
                             &held->handle);
}
inline void ReleasePortLock(HbaExtension *hba, PortLock *held)
{
    if (held->held)
        StorPortNotification(ReleaseSpinLock, hba, &held->handle);
}

// Adapter-level routines shared by the files of the driver.
// Lays the adapter's software state out again from zero. A recovery keeps the reset
// bookkeeping, the handshake failure counter and a failed adapter state.
void LayoutAdapter(HbaExtension *hba, bool recovery = false);
void AdapterStart(HbaExtension *hba);
// Every 2 s: marks the adapter removed when its registers read all ones, and then completes
// its outstanding requests as gone.
constexpr ULONG kRemovalCheckMs = 2000;
void RemovalCheck(PVOID context, ULONG_PTR argument);
void SendPending(HbaExtension *hba, int budget);
void CompleteList(HbaExtension *hba);
void DrainAll(HbaExtension *hba);
void ApplyFirmwareStatus(HbaExtension *hba, RequestContext *request, const volatile UCHAR *entry);
ULONG64 LocalSeconds();

// I/O submission and completion.
void NormalCompletion(HbaExtension *hba, RequestContext *request);
void InternalCompletion(HbaExtension *hba, RequestContext *request);
RequestContext *GetInternalRequest(HbaExtension *hba, USHORT deviceId);
// Maps the SRB's internal status to its SRB status, SCSI status and sense data, once.
void FinishStatus(HbaExtension *hba, RequestContext *request);
LunExtension *PrepareUnit(HbaExtension *hba, UCHAR path, UCHAR target, UCHAR lun);
LunExtension *UnitOf(HbaExtension *hba, RequestContext *request);
void QueuePending(HbaExtension *hba, RequestContext *request);
// A read or write (CDB 08, 28, A8, 88, 0A, 2A, AA, 8A) or a verify (2F, 8F).
bool IsReadWriteVerify(UCHAR opcode);

// Resets, timers, power and removal.
void Watchdog(HbaExtension *hba);
void BusChange(HbaExtension *hba);
void ResetProcedure(HbaExtension *hba, ULONG actions);
void FlushUntilIdle(HbaExtension *hba);

} // namespace Ptstor
