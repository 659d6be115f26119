// The port routines of storport.h, served by the current Harness.
#include "Harness.h"
#include "storport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

using Nolva::StorPort::Harness;

namespace {
Harness &host()
{
    Harness *h = Harness::current();
    if (!h)
        std::abort(); // a port routine called with no host: a test set-up error
    return *h;
}
} // namespace

ULONG StorPortInitialize(PVOID Argument1, PVOID, HW_INITIALIZATION_DATA *HwInitData, PVOID)
{
    return host().portInitialize(Argument1, HwInitData);
}

ULONG StorPortGetBusData(PVOID, ULONG BusDataType, ULONG, ULONG, PVOID Buffer, ULONG Length)
{
    if (BusDataType != PCIConfiguration)
        return 0;
    return host().getBusData(Buffer, Length);
}

BOOLEAN StorPortValidateRange(PVOID, INTERFACE_TYPE, ULONG, STOR_PHYSICAL_ADDRESS IoAddress,
                              ULONG NumberOfBytes, BOOLEAN InIoSpace)
{
    return host().validateRange(IoAddress, NumberOfBytes, InIoSpace) ? TRUE : FALSE;
}

PVOID StorPortGetDeviceBase(PVOID, INTERFACE_TYPE, ULONG, STOR_PHYSICAL_ADDRESS IoAddress,
                            ULONG NumberOfBytes, BOOLEAN InIoSpace)
{
    return host().getDeviceBase(IoAddress, NumberOfBytes, InIoSpace);
}

PVOID StorPortGetUncachedExtension(PVOID, PORT_CONFIGURATION_INFORMATION *, ULONG NumberOfBytes)
{
    return host().getUncachedExtension(NumberOfBytes);
}

STOR_PHYSICAL_ADDRESS StorPortGetPhysicalAddress(PVOID, PSCSI_REQUEST_BLOCK, PVOID VirtualAddress,
                                                 ULONG *Length)
{
    return host().getPhysicalAddress(VirtualAddress, Length);
}

ULONG StorPortNotification(SCSI_NOTIFICATION_TYPE NotificationType, PVOID HwDeviceExtension, ...)
{
    va_list args;
    va_start(args, HwDeviceExtension);
    const ULONG status = host().notification(NotificationType, args);
    va_end(args);
    return status;
}

ULONG StorPortExtendedFunction(STORPORT_FUNCTION_CODE FunctionCode, PVOID HwDeviceExtension, ...)
{
    va_list args;
    va_start(args, HwDeviceExtension);
    const ULONG status = host().extendedFunction(FunctionCode, args);
    va_end(args);
    return status;
}

ULONG StorPortReadRegisterUlong(PVOID, PULONG Register)
{
    return host().readRegister(Register);
}

void StorPortWriteRegisterUlong(PVOID, PULONG Register, ULONG Value)
{
    host().writeRegister(Register, Value);
}

void StorPortStallExecution(ULONG Delay)
{
    host().stall(Delay);
}

BOOLEAN StorPortResume(PVOID)
{
    host().resume();
    return TRUE;
}

void StorPortCompleteRequest(PVOID, UCHAR PathId, UCHAR TargetId, UCHAR Lun, UCHAR SrbStatus)
{
    host().completeRequest(PathId, TargetId, Lun, SrbStatus);
}

STOR_SCATTER_GATHER_LIST *StorPortGetScatterGatherList(PVOID, PSCSI_REQUEST_BLOCK Srb)
{
    return host().scatterGatherList(Srb);
}

PVOID StorPortGetLogicalUnit(PVOID, UCHAR PathId, UCHAR TargetId, UCHAR Lun)
{
    return host().logicalUnit(PathId, TargetId, Lun);
}

BOOLEAN StorPortSetDeviceQueueDepth(PVOID, UCHAR PathId, UCHAR TargetId, UCHAR Lun, ULONG Depth)
{
    return host().setQueueDepth(PathId, TargetId, Lun, Depth) ? TRUE : FALSE;
}

NTSTATUS RtlQueryRegistryValues(ULONG RelativeTo, const WCHAR *Path,
                                RTL_QUERY_REGISTRY_TABLE *QueryTable, PVOID, PVOID)
{
    return host().queryRegistry(RelativeTo, Path, QueryTable);
}

NTSTATUS RtlAppendUnicodeToString(UNICODE_STRING *Destination, const WCHAR *Source)
{
    if (!Destination || !Source)
        return STATUS_INVALID_PARAMETER;
    size_t length = 0;
    while (Source[length])
        ++length;
    const size_t bytes = length * sizeof(WCHAR);
    if (Destination->Length + bytes > Destination->MaximumLength)
        return STATUS_BUFFER_OVERFLOW;
    WCHAR *end = Destination->Buffer + Destination->Length / sizeof(WCHAR);
    for (size_t i = 0; i < length; ++i)
        end[i] = Source[i];
    Destination->Length = USHORT(Destination->Length + bytes);
    if (Destination->Length + sizeof(WCHAR) <= Destination->MaximumLength)
        end[length] = 0;
    return STATUS_SUCCESS;
}

NTSTATUS RtlStringCbVPrintfA(char *Dest, size_t DestSize, const char *Format, va_list Args)
{
    if (!Dest || DestSize == 0)
        return STATUS_INVALID_PARAMETER;
    const int n = std::vsnprintf(Dest, DestSize, Format, Args);
    if (n < 0) {
        Dest[0] = '\0';
        return STATUS_INVALID_PARAMETER;
    }
    return size_t(n) >= DestSize ? STATUS_BUFFER_OVERFLOW : STATUS_SUCCESS;
}

ULONG DbgPrintEx(ULONG, ULONG, const char *Format, ...)
{
    va_list args;
    va_start(args, Format);
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, Format, copy);
    va_end(copy);
    if (n > 0) {
        std::string text(size_t(n) + 1, '\0');
        std::vsnprintf(text.data(), text.size(), Format, args);
        text.resize(size_t(n));
        host().debugPrint(text.c_str());
    }
    va_end(args);
    return 0;
}

LARGE_INTEGER KeQueryPerformanceCounter(LARGE_INTEGER *PerformanceFrequency)
{
    if (PerformanceFrequency)
        PerformanceFrequency->QuadPart = 10'000'000;
    LARGE_INTEGER value;
    value.QuadPart = LONGLONG(host().nowUs()) * 10;
    return value;
}

void KeQuerySystemTime(LARGE_INTEGER *CurrentTime)
{
    CurrentTime->QuadPart = host().systemTime();
}

void ExSystemTimeToLocalTime(LARGE_INTEGER *SystemTime, LARGE_INTEGER *LocalTime)
{
    LocalTime->QuadPart = host().localTime(SystemTime->QuadPart);
}

KIRQL KeGetCurrentIrql()
{
    return host().irql();
}

void KeMemoryBarrier()
{
    __atomic_thread_fence(__ATOMIC_SEQ_CST);
    host().fence();
}

void KeInitializeEvent(KEVENT *Event, EVENT_TYPE, BOOLEAN State)
{
    Event->Signaled = State ? 1 : 0;
}

NTSTATUS KeWaitForSingleObject(PVOID Object, KWAIT_REASON, KPROCESSOR_MODE, BOOLEAN,
                               LARGE_INTEGER *)
{
    return host().waitFor(static_cast<KEVENT *>(Object));
}

IRP *IoBuildDeviceIoControlRequest(ULONG IoControlCode, DEVICE_OBJECT *DeviceObject,
                                   PVOID InputBuffer, ULONG InputBufferLength, PVOID OutputBuffer,
                                   ULONG OutputBufferLength, BOOLEAN, KEVENT *Event,
                                   IO_STATUS_BLOCK *IoStatusBlock)
{
    return host().buildIoctl(IoControlCode, DeviceObject, InputBuffer, InputBufferLength,
                             OutputBuffer, OutputBufferLength, Event, IoStatusBlock);
}

NTSTATUS IofCallDriver(DEVICE_OBJECT *DeviceObject, IRP *Irp)
{
    return host().callDriver(DeviceObject, Irp);
}

NTSTATUS IoGetDeviceObjectPointer(UNICODE_STRING *ObjectName, ACCESS_MASK, FILE_OBJECT **FileObject,
                                  DEVICE_OBJECT **DeviceObject)
{
    return host().deviceObjectPointer(ObjectName, FileObject, DeviceObject);
}

void ObDereferenceObject(PVOID)
{
    host().dereference();
}

void RtlInitUnicodeString(UNICODE_STRING *Destination, const WCHAR *Source)
{
    size_t length = 0;
    while (Source && Source[length])
        ++length;
    Destination->Buffer = const_cast<WCHAR *>(Source);
    Destination->Length = USHORT(length * sizeof(WCHAR));
    Destination->MaximumLength = USHORT(Destination->Length + (Source ? sizeof(WCHAR) : 0));
}

int _vsnwprintf(WCHAR *Buffer, size_t Count, const WCHAR *Format, va_list Args)
{
    // Formats through the narrow printf: the driver's wide formats are ASCII.
    std::string format;
    for (const WCHAR *c = Format; *c; ++c)
        format += char(*c & 0x7F);
    char text[512];
    va_list copy;
    va_copy(copy, Args);
    const int n = std::vsnprintf(text, sizeof(text), format.c_str(), copy);
    va_end(copy);
    if (n < 0)
        return -1;
    const size_t length = std::min<size_t>(size_t(n), sizeof(text) - 1);
    for (size_t i = 0; i < length && i < Count; ++i)
        Buffer[i] = WCHAR(static_cast<unsigned char>(text[i]));
    if (length < Count) {
        Buffer[length] = 0;
        return int(length);
    }
    return -1;
}
