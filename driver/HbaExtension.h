#pragma once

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
constexpr ULONG kCombineDevices = 256;
constexpr ULONG kCombineDeviceRecordSize = 80;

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
    ULONG resetSnapshot; // 0xFF or 0: no open bus-reset record

    TagPool tags;
    RequestContext *tagMap[TagPool::kTags];
    UCHAR combineDevices[kCombineDevices * kCombineDeviceRecordSize];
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
void LayoutAdapter(HbaExtension *hba);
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

} // namespace Ptstor
