// Types and routines of the storage port that the ptstor miniport calls, in this project's own
// layouts. The routines are served by Nolva::StorPort::Harness (a user-space host with a virtual
// clock, a simulated address map and a deterministic scheduler); see Harness.h.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>

// Fixed-width types give these names the widths Windows gives them on a user-space host too. ULONG
// must stay 32 bits even where the compiler's unsigned long has 64, or the structures and the size
// checks below would change.
typedef uint8_t UCHAR;
typedef uint8_t BOOLEAN;
typedef uint16_t USHORT;
typedef uint32_t ULONG;
typedef int32_t LONG;
typedef uint64_t ULONG64;
typedef uint64_t ULONGLONG;
typedef int64_t LONGLONG;
// Wide enough to hold a pointer, so its size follows the build, unlike ULONG. A pointer cast to
// ULONG loses its upper half on a 64-bit host.
typedef uintptr_t ULONG_PTR;
typedef void *PVOID;
typedef UCHAR *PUCHAR;
typedef ULONG *PULONG;
// A 16-bit unit whatever the host's wchar_t is, so text passed to these routines is written as
// u"..." literals, not L"...".
typedef char16_t WCHAR;
typedef int32_t NTSTATUS;
typedef UCHAR KIRQL;

constexpr BOOLEAN TRUE = 1;
constexpr BOOLEAN FALSE = 0;

constexpr NTSTATUS STATUS_SUCCESS = 0;
// This code and STATUS_TIMEOUT are positive, so a test for status >= 0 takes them for success. A
// caller that must tell them apart compares with the constant itself.
constexpr NTSTATUS STATUS_PENDING = 0x103;
constexpr NTSTATUS STATUS_TIMEOUT = 0x102;
// Values with the top bit set don't fit a positive int32_t. The cast keeps the bit pattern and
// makes them negative, e.g. 0xC000000D becomes -1073741811, which is why failure can be tested as
// status < 0.
constexpr NTSTATUS STATUS_BUFFER_OVERFLOW = static_cast<NTSTATUS>(0x80000005u);
constexpr NTSTATUS STATUS_UNSUCCESSFUL = static_cast<NTSTATUS>(0xC0000001u);
constexpr NTSTATUS STATUS_INVALID_PARAMETER = static_cast<NTSTATUS>(0xC000000Du);
constexpr NTSTATUS STATUS_OBJECT_NAME_NOT_FOUND = static_cast<NTSTATUS>(0xC0000034u);
constexpr NTSTATUS STATUS_OBJECT_TYPE_MISMATCH = static_cast<NTSTATUS>(0xC0000024u);
constexpr NTSTATUS STATUS_INSUFFICIENT_RESOURCES = static_cast<NTSTATUS>(0xC000009Au);

constexpr KIRQL PASSIVE_LEVEL = 0;
constexpr KIRQL DISPATCH_LEVEL = 2;

// Both views share the same eight bytes, and LowPart comes first, so the halves match QuadPart on
// a little-endian host. For 0x300000900, LowPart is 0x900 and HighPart is 3.
union LARGE_INTEGER {
    struct
    {
        ULONG LowPart;
        LONG HighPart;
    };
    // Signed, although the type also carries physical addresses. Cast it to uint64_t before
    // comparing or printing an address.
    LONGLONG QuadPart;
};
typedef LARGE_INTEGER PHYSICAL_ADDRESS;
typedef LARGE_INTEGER STOR_PHYSICAL_ADDRESS;

// A counted string: the length, not a terminator, says where the text ends. Five characters give a
// Length of 10, and the 16-bit count caps a string below 32768 characters.
struct UNICODE_STRING
{
    USHORT Length;        // bytes, without a terminator
    USHORT MaximumLength; // bytes
    WCHAR *Buffer;
};

// ---- Driver object, IRPs -------------------------------------------------------------------

constexpr int IRP_MJ_PNP = 0x1B;
// The highest valid index, not a count, so DRIVER_OBJECT sizes its table with one more: 0x1B + 1 =
// 28 entries, the last of them for IRP_MJ_PNP.
constexpr int IRP_MJ_MAXIMUM_FUNCTION = 0x1B;
constexpr UCHAR IRP_MN_REMOVE_DEVICE = 0x02;
constexpr UCHAR IRP_MN_STOP_DEVICE = 0x04;
constexpr ULONG FILE_DEVICE_DISK = 0x07;

constexpr int IRP_MJ_DEVICE_CONTROL = 0x0E;

struct IRP;
struct DEVICE_OBJECT
{
    ULONG DeviceType;
    PVOID DeviceExtension;
};
struct FILE_OBJECT
{
    DEVICE_OBJECT *DeviceObject;
};
struct IO_STACK_LOCATION
{
    UCHAR MajorFunction;
    UCHAR MinorFunction;
    DEVICE_OBJECT *DeviceObject;
    ULONG IoControlCode;
    ULONG InputBufferLength;
    ULONG OutputBufferLength;
};
struct IO_STATUS_BLOCK
{
    NTSTATUS Status;
    ULONG_PTR Information;
};
enum EVENT_TYPE { NotificationEvent = 0, SynchronizationEvent = 1 };
enum KWAIT_REASON { Executive = 0 };
enum KPROCESSOR_MODE { KernelMode = 0, UserMode = 1 };
struct KEVENT
{
    volatile LONG Signaled;
};
// Status and IoStatus.Status are separate fields, so setting one leaves the other as it was.
// IoStatus is stored inside the request, while UserIosb and UserEvent point to memory of the
// requester, which has to outlive the request.
struct IRP
{
    NTSTATUS Status;
    IO_STACK_LOCATION *CurrentStackLocation;
    IO_STATUS_BLOCK IoStatus;
    IO_STATUS_BLOCK *UserIosb;
    KEVENT *UserEvent;
    PVOID SystemBuffer; // buffered I/O: input in, output out
};
typedef NTSTATUS DRIVER_DISPATCH(DEVICE_OBJECT *DeviceObject, IRP *Irp);

struct DRIVER_OBJECT
{
    DEVICE_OBJECT *DeviceObject;
    // Indexed by the IRP_MJ_ codes. DRIVER_DISPATCH is a function type, so an entry is a plain
    // function pointer that can be saved and replaced to hook one kind of request.
    DRIVER_DISPATCH *MajorFunction[IRP_MJ_MAXIMUM_FUNCTION + 1];
};

inline IO_STACK_LOCATION *IoGetCurrentIrpStackLocation(IRP *irp)
{
    return irp->CurrentStackLocation;
}

constexpr ULONG IOCTL_SCSI_GET_ADDRESS = 0x41018;
constexpr ULONG IOCTL_SCSI_MINIPORT = 0x4D008;
constexpr ULONG FILE_READ_ATTRIBUTES = 0x80;
typedef ULONG ACCESS_MASK;

struct SCSI_ADDRESS
{
    ULONG Length;
    UCHAR PortNumber;
    UCHAR PathId;
    UCHAR TargetId;
    UCHAR Lun;
};
// One ULONG and four bytes fill 8 bytes without padding. The check stops a changed field from
// shifting the layout that both ends of the address query share.
static_assert(sizeof(SCSI_ADDRESS) == 8, "SCSI_ADDRESS is 8 bytes");

// ---- SCSI requests -------------------------------------------------------------------------

constexpr UCHAR SRB_FUNCTION_EXECUTE_SCSI = 0x00;
constexpr UCHAR SRB_FUNCTION_IO_CONTROL = 0x02;
constexpr UCHAR SRB_FUNCTION_SHUTDOWN = 0x07;
constexpr UCHAR SRB_FUNCTION_FLUSH = 0x08;
constexpr UCHAR SRB_FUNCTION_PNP = 0x25;

// Pending is zero, so a zero-initialised request block already reads as pending, and success is a
// nonzero value. Compare with the constants rather than testing SrbStatus as a boolean.
constexpr UCHAR SRB_STATUS_PENDING = 0x00;
constexpr UCHAR SRB_STATUS_SUCCESS = 0x01;
constexpr UCHAR SRB_STATUS_ERROR = 0x04;
constexpr UCHAR SRB_STATUS_BUSY = 0x05;
constexpr UCHAR SRB_STATUS_INVALID_REQUEST = 0x06;
constexpr UCHAR SRB_STATUS_NO_DEVICE = 0x08;
constexpr UCHAR SRB_STATUS_SELECTION_TIMEOUT = 0x0A;
constexpr UCHAR SRB_STATUS_BUS_RESET = 0x0E;
// A flag added to a status, not a status of its own: an error with sense data reads 0x04 | 0x80 =
// 0x84. Mask the bit off before comparing SrbStatus with the codes above.
constexpr UCHAR SRB_STATUS_AUTOSENSE_VALID = 0x80;

constexpr ULONG SRB_FLAGS_DATA_IN = 0x40;
constexpr ULONG SRB_FLAGS_DATA_OUT = 0x80;
// Besides marking a request without a queue tag, 0xFF serves as the wildcard for path, target and
// LUN in StorPortCompleteRequest.
constexpr UCHAR SP_UNTAGGED = 0xFF;

// The block describing one request. The same object travels from the port to the miniport and
// back, with the result written into SrbStatus, so it must stay at its address until
// RequestComplete has been notified for it.
struct SCSI_REQUEST_BLOCK
{
    USHORT Length;
    UCHAR Function;
    UCHAR SrbStatus;
    UCHAR ScsiStatus;
    UCHAR PathId;
    UCHAR TargetId;
    UCHAR Lun;
    UCHAR QueueTag;
    UCHAR QueueAction;
    UCHAR CdbLength;
    UCHAR SenseInfoBufferLength;
    ULONG SrbFlags;
    // In bytes. It covers DataBuffer from its first byte, which need not lie on a page boundary,
    // so the number of pages touched depends on the start address as well.
    ULONG DataTransferLength;
    ULONG TimeOutValue;
    PVOID DataBuffer;
    PVOID SenseInfoBuffer;
    SCSI_REQUEST_BLOCK *NextSrb;
    PVOID OriginalRequest;
    // Per-request memory for the miniport, of the size it registered in SrbExtensionSize.
    PVOID SrbExtension;
    // Room for the longest command held here; CdbLength tells how many of the 16 bytes belong to
    // the command.
    UCHAR Cdb[16];
};
typedef SCSI_REQUEST_BLOCK *PSCSI_REQUEST_BLOCK;

// A PnP request (Function SRB_FUNCTION_PNP): the common block and the action. For a query of
// capabilities DataBuffer holds a STOR_DEVICE_CAPABILITIES.
enum STOR_PNP_ACTION {
    StorStartDevice = 0x0,
    StorRemoveDevice = 0x2,
    StorStopDevice = 0x4,
    StorQueryCapabilities = 0x9,
    StorFilterResourceRequirements = 0xD
};
// Derives from the common block so that it can pass through the HW_STARTIO and HW_BUILDIO
// signatures. Test Function for SRB_FUNCTION_PNP before casting down: for other requests PnPAction
// would be read beyond the end of the object.
struct SCSI_PNP_REQUEST_BLOCK : SCSI_REQUEST_BLOCK
{
    STOR_PNP_ACTION PnPAction;
    ULONG SrbPnPFlags;
};
constexpr ULONG STOR_CAPABILITY_REMOVABLE = 0x10;
struct STOR_DEVICE_CAPABILITIES
{
    USHORT Version;
    USHORT Reserved;
    ULONG Capabilities; // bit 4 removable
};

// Header of an IO_CONTROL request's data buffer; the control's own data follows it.
struct SRB_IO_CONTROL
{
    ULONG HeaderLength;
    // Eight bytes with no room set aside for a terminator. Compare them with memcmp over the full
    // size, not with string functions.
    UCHAR Signature[8];
    ULONG Timeout;
    ULONG ControlCode;
    ULONG ReturnCode;
    ULONG Length;
};
static_assert(sizeof(SRB_IO_CONTROL) == 28, "SRB_IO_CONTROL is 28 bytes on the wire");

struct STOR_SCATTER_GATHER_ELEMENT
{
    STOR_PHYSICAL_ADDRESS PhysicalAddress;
    ULONG Length;
    ULONG_PTR Reserved;
};
// A header with a variable tail: List is declared with one element but is followed by
// NumberOfElements of them. With 64-bit pointers, three elements take 16 + 3 * 24 = 88 bytes, so
// sizeof of this type or a plain struct copy covers just the first.
struct STOR_SCATTER_GATHER_LIST
{
    ULONG NumberOfElements;
    ULONG_PTR Reserved;
    STOR_SCATTER_GATHER_ELEMENT List[1];
};

// ---- Registration --------------------------------------------------------------------------

enum INTERFACE_TYPE { Internal = 0, Isa = 1, PCIBus = 5 };
enum BUS_DATA_TYPE { PCIConfiguration = 4 };
enum KINTERRUPT_MODE { LevelSensitive = 0, Latched = 1 };
enum STOR_SYNCHRONIZATION_MODEL { StorSynchronizeHalfDuplex = 0, StorSynchronizeFullDuplex = 1 };
enum INTERRUPT_SYNCHRONIZATION_MODE {
    InterruptSupportNone = 0,
    InterruptSynchronizeAll = 1,
    InterruptSynchronizePerMessage = 2
};
// The fixed underlying type keeps a cast from any int well defined, so a control type without a
// name here can still be passed in and refused by the callee.
enum SCSI_ADAPTER_CONTROL_TYPE : int {
    ScsiQuerySupportedControlTypes = 0,
    ScsiStopAdapter = 1,
    ScsiRestartAdapter = 2,
    ScsiSetBootConfig = 3,
    ScsiSetRunningConfig = 4
};
// Another variable tail. SupportedTypeList is indexed by control type and MaxControlType bounds
// it, so a miniport filling it in checks each index against that bound before writing.
struct SCSI_SUPPORTED_CONTROL_TYPE_LIST
{
    ULONG MaxControlType;
    BOOLEAN SupportedTypeList[1];
};
// Success is zero, the reverse of the BOOLEAN callbacks. Returning TRUE from an adapter control
// routine by habit would report a failure.
enum SCSI_ADAPTER_CONTROL_STATUS { ScsiAdapterControlSuccess = 0, ScsiAdapterControlUnsuccessful };

// Three of these four values mean that no adapter can be used, and two of those are nonzero, so
// test for SP_RETURN_FOUND and not for a nonzero result.
constexpr ULONG SP_RETURN_NOT_FOUND = 0;
constexpr ULONG SP_RETURN_FOUND = 1;
constexpr ULONG SP_RETURN_ERROR = 2;
constexpr ULONG SP_RETURN_BAD_CONFIG = 3;

constexpr UCHAR STOR_MAP_NON_READ_WRITE_BUFFERS = 2;
// Occupies a different bit from SCSI_DMA64_SYSTEM_SUPPORTED, so Dma64BitAddresses can hold both at
// once as 0x82. Test the bit rather than comparing the whole byte.
constexpr UCHAR SCSI_DMA64_MINIPORT_FULL64BIT_SUPPORTED = 0x02;
constexpr UCHAR SCSI_DMA64_SYSTEM_SUPPORTED = 0x80;

struct ACCESS_RANGE
{
    STOR_PHYSICAL_ADDRESS RangeStart;
    ULONG RangeLength;
    BOOLEAN RangeInMemory;
};

typedef BOOLEAN HW_MESSAGE_SIGNALED_INTERRUPT_ROUTINE(PVOID HwDeviceExtension, ULONG MessageId);

// Exchanged with the miniport during HW_FIND_ADAPTER: it reads the bus position and access ranges
// from here and writes back its limits. Fields it leaves alone keep the values they came with.
struct PORT_CONFIGURATION_INFORMATION
{
    ULONG Length;
    ULONG SystemIoBusNumber;
    INTERFACE_TYPE AdapterInterfaceType;
    ULONG SlotNumber;
    KINTERRUPT_MODE InterruptMode;
    ULONG MaximumTransferLength;
    // Limits the scatter/gather elements of a transfer. A 64 KiB buffer covers 16 pages of 4 KiB,
    // or 17 when it starts inside a page, so a limit of 16 would not admit each such buffer.
    ULONG NumberOfPhysicalBreaks;
    ULONG NumberOfAccessRanges;
    ACCESS_RANGE *AccessRanges;
    UCHAR NumberOfBuses;
    BOOLEAN ScatterGather;
    BOOLEAN Master;
    BOOLEAN CachesData;
    BOOLEAN Dma32BitAddresses;
    BOOLEAN NeedPhysicalAddresses;
    BOOLEAN TaggedQueuing;
    BOOLEAN AutoRequestSense;
    BOOLEAN MultipleRequestPerLu;
    BOOLEAN BufferAccessScsiPortControlled;
    BOOLEAN ResetTargetSupported;
    BOOLEAN WmiDataProvider;
    UCHAR Dma64BitAddresses;
    UCHAR MapBuffers;
    UCHAR MaximumNumberOfTargets;
    UCHAR MaximumNumberOfLogicalUnits;
    // A mask, not a size: the required alignment minus one, so 3 asks for 4-byte alignment and 0
    // for none.
    ULONG AlignmentMask;
    ULONG DeviceExtensionSize;
    ULONG SpecificLuExtensionSize;
    ULONG SrbExtensionSize;
    STOR_SYNCHRONIZATION_MODEL SynchronizationModel;
    INTERRUPT_SYNCHRONIZATION_MODE InterruptSynchronizationMode;
    HW_MESSAGE_SIGNALED_INTERRUPT_ROUTINE *HwMSInterruptRoutine;
};

// These are function types rather than pointer types, hence the asterisk on the members that store
// them. A miniport can declare its routines with them, and the compiler then checks the
// definitions.
typedef BOOLEAN HW_INITIALIZE(PVOID HwDeviceExtension);
typedef BOOLEAN HW_STARTIO(PVOID HwDeviceExtension, PSCSI_REQUEST_BLOCK Srb);
typedef BOOLEAN HW_BUILDIO(PVOID HwDeviceExtension, PSCSI_REQUEST_BLOCK Srb);
typedef BOOLEAN HW_INTERRUPT(PVOID HwDeviceExtension);
typedef ULONG HW_FIND_ADAPTER(PVOID HwDeviceExtension, PVOID HwContext, PVOID BusInformation,
                              char *ArgumentString, PORT_CONFIGURATION_INFORMATION *ConfigInfo,
                              BOOLEAN *Again);
typedef BOOLEAN HW_RESET_BUS(PVOID HwDeviceExtension, ULONG PathId);
// ControlType decides what Parameters points to. For ScsiQuerySupportedControlTypes it is a
// SCSI_SUPPORTED_CONTROL_TYPE_LIST, so don't cast it before looking at the type.
typedef SCSI_ADAPTER_CONTROL_STATUS HW_ADAPTER_CONTROL(PVOID HwDeviceExtension,
                                                       SCSI_ADAPTER_CONTROL_TYPE ControlType,
                                                       PVOID Parameters);
typedef BOOLEAN HW_PASSIVE_INITIALIZE_ROUTINE(PVOID HwDeviceExtension);
typedef void HW_TIMER(PVOID HwDeviceExtension);

// Filled in by the driver entry and handed to StorPortInitialize. Zero the whole structure first
// and set HwInitializationDataSize to its size, so that routines the miniport doesn't provide are
// null and not stray pointers.
struct HW_INITIALIZATION_DATA
{
    ULONG HwInitializationDataSize;
    INTERFACE_TYPE AdapterInterfaceType;
    HW_INITIALIZE *HwInitialize;
    HW_STARTIO *HwStartIo;
    HW_INTERRUPT *HwInterrupt;
    HW_FIND_ADAPTER *HwFindAdapter;
    HW_RESET_BUS *HwResetBus;
    HW_ADAPTER_CONTROL *HwAdapterControl;
    HW_BUILDIO *HwBuildIo;
    ULONG DeviceExtensionSize;
    ULONG SpecificLuExtensionSize;
    ULONG SrbExtensionSize;
    ULONG NumberOfAccessRanges;
    UCHAR MapBuffers;
    BOOLEAN NeedPhysicalAddresses;
    BOOLEAN TaggedQueuing;
    BOOLEAN AutoRequestSense;
    BOOLEAN MultipleRequestPerLu;
};

// ---- Notifications, DPCs and locks ---------------------------------------------------------

struct STOR_DPC;
typedef void HW_DPC_ROUTINE(STOR_DPC *Dpc, PVOID HwDeviceExtension, PVOID SystemArgument1,
                            PVOID SystemArgument2);

// Owned by the miniport (in its device extension); the port only keeps the routine here.
struct STOR_DPC
{
    HW_DPC_ROUTINE *Routine;
    // There is one flag and one pair of arguments, so a DPC can hold a single pending run. Work
    // raised while it is queued has to be found through the miniport's own state, not through a
    // second pair of arguments.
    BOOLEAN Queued;
    PVOID Argument1;
    PVOID Argument2;
};

// Numbering starts at 1, so a zeroed STOR_LOCK_HANDLE names none of the locks.
enum STOR_SPINLOCK { DpcLock = 1, StartIoLock = 2, InterruptLock = 3 };
// Carries everything the release needs, since ReleaseSpinLock receives nothing else. Keep it
// unchanged from acquire to release, and give nested locks a handle each, or the inner one
// overwrites OldIrql of the outer.
struct STOR_LOCK_HANDLE
{
    STOR_SPINLOCK Lock;
    PVOID Context;
    KIRQL OldIrql;
};

// Arguments after the device extension, by type:
//   RequestComplete: SCSI_REQUEST_BLOCK*; NextRequest: none; NextLuRequest: path, target, lun
//   (int); RequestTimerCall: HW_TIMER*, ULONG microseconds (0 cancels); BusChangeDetected: path
//   (int); EnablePassiveInitialization: HW_PASSIVE_INITIALIZE_ROUTINE*, BOOLEAN* accepted;
//   InitializeDpc: STOR_DPC*, HW_DPC_ROUTINE*; IssueDpc: STOR_DPC*, PVOID, PVOID, BOOLEAN* queued;
//   AcquireSpinLock: STOR_SPINLOCK (int), PVOID, STOR_LOCK_HANDLE*; ReleaseSpinLock:
//   STOR_LOCK_HANDLE*; GetExtendedFunctionTable: PVOID* table.
enum SCSI_NOTIFICATION_TYPE {
    RequestComplete = 0,
    NextRequest = 1,
    NextLuRequest = 2,
    RequestTimerCall = 6,
    BusChangeDetected = 7,
    EnablePassiveInitialization = 0x1000,
    InitializeDpc = 0x1001,
    IssueDpc = 0x1002,
    AcquireSpinLock = 0x1003,
    ReleaseSpinLock = 0x1004,
    GetExtendedFunctionTable = 0x1005
};

enum STORPORT_FUNCTION_CODE { ExtFunctionInitializePerformanceOptimizations = 1 };
// These results are unsigned, so the status < 0 test used for NTSTATUS can never be true for them.
// Compare with STOR_STATUS_SUCCESS.
constexpr ULONG STOR_STATUS_SUCCESS = 0;
constexpr ULONG STOR_STATUS_UNSUCCESSFUL = 0xC1000001u;
constexpr ULONG STOR_STATUS_NOT_IMPLEMENTED = 0xC1000002u;
constexpr ULONG STOR_PERF_DPC_REDIRECTION = 0x1;
constexpr ULONG STOR_PERF_VERSION = 2;

struct PERF_CONFIGURATION_DATA
{
    ULONG Version;
    ULONG Size;
    ULONG Flags;
    ULONG ConcurrentChannels;
    ULONG FirstRedirectionMessageNumber;
    ULONG LastRedirectionMessageNumber;
    ULONG DeviceNode;
    ULONG Reserved;
};

// ---- Registry ------------------------------------------------------------------------------

constexpr ULONG RTL_REGISTRY_ABSOLUTE = 0;
// A flag in the top bit, to be ORed onto the base that RelativeTo names; it makes a missing path
// acceptable.
constexpr ULONG RTL_REGISTRY_OPTIONAL = 0x80000000u;
constexpr ULONG RTL_QUERY_REGISTRY_REQUIRED = 0x00000004;
constexpr ULONG RTL_QUERY_REGISTRY_DIRECT = 0x00000020;
constexpr ULONG RTL_QUERY_REGISTRY_TYPECHECK = 0x00000100;
constexpr ULONG REG_NONE = 0;
constexpr ULONG REG_SZ = 1;
constexpr ULONG REG_BINARY = 3;
constexpr ULONG REG_DWORD = 4;

typedef NTSTATUS RTL_QUERY_REGISTRY_ROUTINE(const WCHAR *ValueName, ULONG ValueType,
                                            PVOID ValueData, ULONG ValueLength, PVOID Context,
                                            PVOID EntryContext);
// A table ends with an entry whose QueryRoutine and Name are both null. A direct entry
// (RTL_QUERY_REGISTRY_DIRECT) stores a REG_DWORD value into the ULONG at EntryContext; with
// RTL_QUERY_REGISTRY_TYPECHECK, DefaultType's upper byte names the required type.
struct RTL_QUERY_REGISTRY_TABLE
{
    RTL_QUERY_REGISTRY_ROUTINE *QueryRoutine;
    ULONG Flags;
    const WCHAR *Name;
    PVOID EntryContext;
    // Two types in one field. With the type check, the upper byte is the type the stored value
    // must have, and the low part is the type of DefaultData: REG_DWORD << 24 | REG_DWORD is
    // 0x04000004.
    ULONG DefaultType;
    PVOID DefaultData;
    ULONG DefaultLength;
};
constexpr ULONG RTL_QUERY_REGISTRY_TYPECHECK_SHIFT = 24;

// ---- Routines ------------------------------------------------------------------------------

ULONG StorPortInitialize(PVOID Argument1, PVOID Argument2, HW_INITIALIZATION_DATA *HwInitData,
                         PVOID HwContext);
ULONG StorPortGetBusData(PVOID HwDeviceExtension, ULONG BusDataType, ULONG SystemIoBusNumber,
                         ULONG SlotNumber, PVOID Buffer, ULONG Length);
// Asked before StorPortGetDeviceBase with the same range. FALSE means the range can't be used, and
// the find-adapter routine should then fail.
BOOLEAN StorPortValidateRange(PVOID HwDeviceExtension, INTERFACE_TYPE BusType,
                              ULONG SystemIoBusNumber, STOR_PHYSICAL_ADDRESS IoAddress,
                              ULONG NumberOfBytes, BOOLEAN InIoSpace);
// Returns null on failure. The result is a handle for the register accessors below, not memory to
// dereference: under the host, a direct store through it ends the process.
PVOID StorPortGetDeviceBase(PVOID HwDeviceExtension, INTERFACE_TYPE BusType,
                            ULONG SystemIoBusNumber, STOR_PHYSICAL_ADDRESS IoAddress,
                            ULONG NumberOfBytes, BOOLEAN InIoSpace);
// Needs the ConfigInfo that is handed to the find-adapter routine, which ties the allocation to
// that phase.
PVOID StorPortGetUncachedExtension(PVOID HwDeviceExtension,
                                   PORT_CONFIGURATION_INFORMATION *ConfigInfo, ULONG NumberOfBytes);
STOR_PHYSICAL_ADDRESS StorPortGetPhysicalAddress(PVOID HwDeviceExtension, PSCSI_REQUEST_BLOCK Srb,
                                                 PVOID VirtualAddress, ULONG *Length);
ULONG StorPortNotification(SCSI_NOTIFICATION_TYPE NotificationType, PVOID HwDeviceExtension, ...);
ULONG StorPortExtendedFunction(STORPORT_FUNCTION_CODE FunctionCode, PVOID HwDeviceExtension, ...);
ULONG StorPortReadRegisterUlong(PVOID HwDeviceExtension, PULONG Register);
void StorPortWriteRegisterUlong(PVOID HwDeviceExtension, PULONG Register, ULONG Value);
void StorPortStallExecution(ULONG Delay);
BOOLEAN StorPortResume(PVOID HwDeviceExtension);
void StorPortCompleteRequest(PVOID HwDeviceExtension, UCHAR PathId, UCHAR TargetId, UCHAR Lun,
                             UCHAR SrbStatus);
// Returns null when no list can be built, for example for a buffer the address map doesn't know,
// so check the result before reading NumberOfElements.
STOR_SCATTER_GATHER_LIST *StorPortGetScatterGatherList(PVOID HwDeviceExtension,
                                                       PSCSI_REQUEST_BLOCK Srb);
PVOID StorPortGetLogicalUnit(PVOID HwDeviceExtension, UCHAR PathId, UCHAR TargetId, UCHAR Lun);
BOOLEAN StorPortSetDeviceQueueDepth(PVOID HwDeviceExtension, UCHAR PathId, UCHAR TargetId,
                                    UCHAR Lun, ULONG Depth);

NTSTATUS RtlQueryRegistryValues(ULONG RelativeTo, const WCHAR *Path,
                                RTL_QUERY_REGISTRY_TABLE *QueryTable, PVOID Context,
                                PVOID Environment);
NTSTATUS RtlAppendUnicodeToString(UNICODE_STRING *Destination, const WCHAR *Source);
// Formats into Dest, always NUL-terminated within DestSize; STATUS_BUFFER_OVERFLOW when cut.
NTSTATUS RtlStringCbVPrintfA(char *Dest, size_t DestSize, const char *Format, va_list Args);

// The attribute makes the compiler check the arguments against the format. As ULONG is uint32_t
// here, it goes with %u or %x; the %lu common in Windows drivers would draw a warning.
ULONG DbgPrintEx(ULONG ComponentId, ULONG Level, const char *Format, ...)
        __attribute__((format(printf, 3, 4)));
LARGE_INTEGER KeQueryPerformanceCounter(LARGE_INTEGER *PerformanceFrequency);
void KeQuerySystemTime(LARGE_INTEGER *CurrentTime);
void ExSystemTimeToLocalTime(LARGE_INTEGER *SystemTime, LARGE_INTEGER *LocalTime);
KIRQL KeGetCurrentIrql();
// Full memory fence; the host records it in the register log.
void KeMemoryBarrier();

// ---- I/O manager (the PnP hook) ------------------------------------------------------------

void KeInitializeEvent(KEVENT *Event, EVENT_TYPE Type, BOOLEAN State);
// Waits (the host runs its scheduler) until the event is set; STATUS_TIMEOUT past the host's
// bound.
NTSTATUS KeWaitForSingleObject(PVOID Object, KWAIT_REASON WaitReason, KPROCESSOR_MODE WaitMode,
                               BOOLEAN Alertable, LARGE_INTEGER *Timeout);
// The event and the status block are recorded in the request by address. If they are on the
// caller's stack, the caller must not return before the request has completed.
IRP *IoBuildDeviceIoControlRequest(ULONG IoControlCode, DEVICE_OBJECT *DeviceObject,
                                   PVOID InputBuffer, ULONG InputBufferLength, PVOID OutputBuffer,
                                   ULONG OutputBufferLength, BOOLEAN InternalDeviceIoControl,
                                   KEVENT *Event, IO_STATUS_BLOCK *IoStatusBlock);
// On STATUS_PENDING the result isn't known yet: wait for the event given to the request, then take
// the status from its IO_STATUS_BLOCK.
NTSTATUS IofCallDriver(DEVICE_OBJECT *DeviceObject, IRP *Irp);
// Success leaves a reference on the file object, which keeps the device object usable. Release it
// by passing the file object, not the device object, to ObDereferenceObject.
NTSTATUS IoGetDeviceObjectPointer(UNICODE_STRING *ObjectName, ACCESS_MASK DesiredAccess,
                                  FILE_OBJECT **FileObject, DEVICE_OBJECT **DeviceObject);
void ObDereferenceObject(PVOID Object);
// Points Destination at Source without copying the text, so Source must outlive the
// UNICODE_STRING.
void RtlInitUnicodeString(UNICODE_STRING *Destination, const WCHAR *Source);
// At most Count characters; -1 when the text did not fit (no terminator then).
int _vsnwprintf(WCHAR *Buffer, size_t Count, const WCHAR *Format, va_list Args);
