// Build values and the miniport's entry points (the routines StorPort calls).
#pragma once

#include "storport.h"

namespace Ptstor {

// Driver version, also sent to the firmware on the host information page.
constexpr ULONG kVersionMajor = 2;
constexpr ULONG kVersionMinor = 9;
constexpr ULONG kVersionRelease = 0;
constexpr ULONG kVersionBuild = 12;

// The value the controller firmware expects at the start of every handshake.
constexpr ULONG kHostSignature = 0x4E4F4C56;

// Recognised PCI functions: two older-family and four newer-family device ids (any vendor),
// and every device of the second vendor (newer family).
constexpr USHORT kOlderModelA = 0x8110;
constexpr USHORT kOlderModelB = 0x8120;
constexpr USHORT kNewerModels[4] = {0x8210, 0x8211, 0x8212, 0x8213};
constexpr USHORT kSecondVendor = 0x1E8B;

constexpr ULONG kSettingCombining = 0x1;
constexpr ULONG kSettingLargeSg = 0x2;

// State shared by every adapter of the driver. Written at entry and discovery (and when an
// adapter stops) without a lock: the port serialises those calls.
struct DriverGlobals
{
    ULONG settings;
    BOOLEAN normalMode;
    ULONG sgElements;
    DRIVER_OBJECT *driverObject;
    DRIVER_DISPATCH *portPnpDispatch;
    ULONG adapterCount;
    LONGLONG firstMessageTime;
    LONGLONG lastMessageTime;
};
extern DriverGlobals g_driver;

HW_FIND_ADAPTER HwFindAdapter;
HW_INITIALIZE HwInitialize;
HW_INTERRUPT HwInterrupt;
HW_BUILDIO HwBuildIo;
HW_STARTIO HwStartIo;
HW_RESET_BUS HwResetBus;
HW_ADAPTER_CONTROL HwAdapterControl;
HW_MESSAGE_SIGNALED_INTERRUPT_ROUTINE HwMessageInterrupt;
HW_PASSIVE_INITIALIZE_ROUTINE PassiveInitialize;
HW_DPC_ROUTINE DpcRoutine;
HW_TIMER TimerTick;
DRIVER_DISPATCH PnpDispatch;

} // namespace Ptstor

NTSTATUS DriverEntry(DRIVER_OBJECT *DriverObject, UNICODE_STRING *RegistryPath);
