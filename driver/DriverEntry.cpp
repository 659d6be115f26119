/*
 * Loads the driver: it settles the driver-wide globals, registers the miniport callbacks and sizes
 * with StorPort, then puts its own handler in front of the port driver's PnP dispatch. A null
 * driver object selects dump mode, which skips the registry and uses the smaller request limit.
 * The globals are filled before StorPortInitialize because HwFindAdapter takes its mode and
 * scatter/gather limit from them.
 */
#include "DebugPrint.h"
#include "HbaExtension.h"
#include "Ptstor.h"

namespace Ptstor {

DriverGlobals g_driver;

namespace {
constexpr ULONG kKeyBufferBytes = 512;
constexpr ULONG kAccessRanges = 6;

// "Settings" under "<registry path>\Parameters"; absent, mistyped or unreadable reads as 0.
ULONG readSettings(const UNICODE_STRING *registryPath)
{
    WCHAR key[kKeyBufferBytes / sizeof(WCHAR)] = {};
    UNICODE_STRING name;
    name.Buffer = key;
    name.Length = 0;
    // One character is held back, so 510 of the 512 bytes can be used and the zeroed buffer stays
    // terminated; RtlQueryRegistryValues takes the key as a terminated string.
    name.MaximumLength = USHORT(sizeof(key) - sizeof(WCHAR));
    if (!registryPath || !registryPath->Buffer || registryPath->Length > name.MaximumLength)
        return 0;
    for (USHORT i = 0; i < registryPath->Length / sizeof(WCHAR); ++i)
        key[i] = registryPath->Buffer[i];
    name.Length = USHORT(registryPath->Length / sizeof(WCHAR) * sizeof(WCHAR));
    // The suffix is 11 characters or 22 bytes, so a registry path of more than 488 bytes fails
    // here and the settings read as 0.
    if (RtlAppendUnicodeToString(&name, u"\\Parameters") != STATUS_SUCCESS)
        return 0;

    ULONG value = 0;
    ULONG fallback = 0;
    // The second, zeroed entry ends the table.
    RTL_QUERY_REGISTRY_TABLE table[2] = {};
    table[0].Flags = RTL_QUERY_REGISTRY_DIRECT | RTL_QUERY_REGISTRY_TYPECHECK;
    table[0].Name = u"Settings";
    table[0].EntryContext = &value;
    // The top byte is the type the stored value must have, the low byte the type of the default; a
    // value of another type is refused instead of being written over the ULONG.
    table[0].DefaultType = REG_DWORD << RTL_QUERY_REGISTRY_TYPECHECK_SHIFT | REG_DWORD;
    table[0].DefaultData = &fallback;
    table[0].DefaultLength = sizeof(fallback);
    if (RtlQueryRegistryValues(RTL_REGISTRY_ABSOLUTE | RTL_REGISTRY_OPTIONAL, key, table, nullptr,
                               nullptr) != STATUS_SUCCESS)
        return 0;
    return value;
}
} // namespace

} // namespace Ptstor

NTSTATUS DriverEntry(DRIVER_OBJECT *DriverObject, UNICODE_STRING *RegistryPath)
{
    using namespace Ptstor;
    g_driver.settings = DriverObject ? readSettings(RegistryPath) : 0;
    g_driver.sgElements = (g_driver.settings & kSettingLargeSg) ? 126 : 64;
    g_driver.normalMode = DriverObject ? TRUE : FALSE;
    g_driver.driverObject = DriverObject;
    DebugPrint(nullptr, "We are running at %s mode.\n", DriverObject ? "normal" : "dump");

    const ULONG maxIo = DriverObject ? kMaxIoNormal : kMaxIoDump;
    HW_INITIALIZATION_DATA init = {};
    init.HwInitializationDataSize = sizeof(init);
    init.AdapterInterfaceType = PCIBus;
    init.HwInitialize = &HwInitialize;
    init.HwStartIo = &HwStartIo;
    init.HwBuildIo = &HwBuildIo;
    init.HwInterrupt = &HwInterrupt;
    init.HwResetBus = &HwResetBus;
    init.HwAdapterControl = &HwAdapterControl;
    init.HwFindAdapter = &HwFindAdapter;
    // Depends on the request limit: a limit of 1 reserves only 256 timer slots, and LayoutAdapter
    // picks the slot count by the same test.
    init.DeviceExtensionSize = DeviceExtensionSize(maxIo);
    init.SpecificLuExtensionSize = kLunExtensionSize;
    init.SrbExtensionSize = kRequestRecordSize;
    init.NumberOfAccessRanges = kAccessRanges;
    init.MapBuffers = STOR_MAP_NON_READ_WRITE_BUFFERS;
    init.NeedPhysicalAddresses = TRUE;
    init.TaggedQueuing = TRUE;
    init.AutoRequestSense = TRUE;
    init.MultipleRequestPerLu = TRUE;
    const auto status = NTSTATUS(StorPortInitialize(DriverObject, RegistryPath, &init, nullptr));

    if (DriverObject && DriverObject->MajorFunction[IRP_MJ_PNP]) {
        // The port driver's handler is saved before the table entry is replaced; otherwise its
        // address would be lost.
        g_driver.portPnpDispatch = DriverObject->MajorFunction[IRP_MJ_PNP];
        DriverObject->MajorFunction[IRP_MJ_PNP] = &PnpDispatch;
    }
    return status;
}
