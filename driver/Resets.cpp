// Resets, power and removal: the watchdog, bus change, HwResetBus and the reset procedure,
// HwAdapterControl with the flush until idle, and the PnP hook that stops a removed disk.
#include "DebugPrint.h"
#include "HbaExtension.h"
#include "PrivateControl.h"
#include "Ptstor.h"

#include <cstring>

namespace Ptstor {

namespace {

// At 200 ms a tick this is 25 ticks in a row.
constexpr ULONG kWatchdogMs = 5000;
constexpr ULONG kResetWindowSeconds = 60;
// Not a count that is reached step by step: HwResetBus jumps to it on its third decision to force
// the hard path.
constexpr UCHAR kResetHard = 16;
// Bit 0x4 resets the chip and bit 0x10 then fails the requests and lays the adapter out again.
constexpr ULONG kResetActionsHard = 0x14;
constexpr ULONG kHandshakeRestartMs = 5000;
constexpr ULONG kFlushStepUs = 10000;
constexpr ULONG kFlushLimitUs = 120000000;
constexpr ULONG kFlushTickUs = 200000;
constexpr ULONG kBit24 = 1u << 24;

const char kStars[] = "************************************************************\n";

// Bits in both masks end up set, because clearing comes first. The read and the write are separate
// accesses, so callers must not race on the same register.
void modify(HbaExtension *hba, ULONG offset, ULONG clear, ULONG set)
{
    WriteRegister(hba, offset, (ReadRegister(hba, offset) & ~clear) | set);
}

// Polls the rings once with interrupts written off, under the interrupt lock unless polling.
void pollRings(HbaExtension *hba)
{
    PortLock lock;
    AcquirePortLock(hba, InterruptLock, &lock);
    WriteRegister(hba, hba->regs.interruptEnable, 0);
    MuDrainCompletions(&hba->mu);
    // Completing first puts tags back in the pool, so that the send after it can use them.
    CompleteList(hba);
    SendPending(hba, 0);
    // FlushUntilIdle holds interrupts off for its whole run; enabling them here would break that
    // while its TimerTick runs the watchdog.
    if (!hba->interruptsHeldOff)
        WriteRegister(hba, hba->regs.interruptEnable, hba->interruptEnableValue);
    ReleasePortLock(hba, &lock);
}

void listTaggedRequests(HbaExtension *hba)
{
    DebugPrint(hba, "timeout tasks info:\n");
    for (USHORT tag = 0; tag < TagPool::kTags; ++tag) {
        const RequestContext *r = hba->tagMap[tag];
        if (!r)
            continue;
        // The unit number sits above the target byte: target 3, unit 1 prints as 259.
        DebugPrint(hba, "device id: %d tag:%d cdb:", int(r->frame.targetId | r->frame.lun << 8),
                   int(tag));
        for (int b = 0; b < 16; ++b)
            DebugPrint(hba, "%2.2X ", unsigned(r->frame.cdb[b]));
        DebugPrint(hba, "\n cmd_flag %x prd_no:%d data_len %d\n", unsigned(r->frame.commandFlags),
                   int(r->frame.sgCount), int(r->frame.dataLength));
    }
}

// Requests the firmware holds will never be answered: they complete as errors.
void failTagged(HbaExtension *hba)
{
    for (USHORT tag = 0; tag < TagPool::kTags; ++tag) {
        RequestContext *request = hba->tagMap[tag];
        if (!request)
            continue;
        // The map entry goes now, but the request keeps its tag, so CompleteList can still return
        // it to the pool and lower inFlight.
        hba->tagMap[tag] = nullptr;
        SetInternalStatus(request, kStatusError);
        hba->completion.pushBack(request);
    }
    // Runs after the walk, so completion callbacks cannot change tagMap under the loop. At most
    // 528 requests were added here, well below the limit of one CompleteList call.
    CompleteList(hba);
}

// Reads of a PCI device that is gone return all ones, which is what marks the controller as
// removed. Once it is marked, the register is not read again.
bool checkRemoved(HbaExtension *hba)
{
    if (!IsRemoved(hba) && ReadRegister(hba, hba->regs.firmwareDoorbellMask) == 0xFFFFFFFFu) {
        DebugPrint(hba, "jaq: Controller is removed\n");
        MarkRemoved(hba);
    }
    return IsRemoved(hba);
}

// Stops a ready adapter in a fixed order: timers and interrupts off, flush, shutdown command,
// second flush, PnP hook restored, leftovers failed, state laid out again. A removed controller
// skips the flushes and the command, since nothing would answer.
void stopAdapter(HbaExtension *hba)
{
    hba->timers.stop |= 1;
    WriteRegister(hba, hba->regs.interruptEnable, 0);
    if (!checkRemoved(hba)) {
        FlushUntilIdle(hba);
        DebugPrint(hba, "Num of lun = %d\n", int(hba->activeLuns));
        const char *sleep = nullptr;
        // The sleep state changes when just one of the two counters is above zero; with both zero
        // or both set it keeps its value.
        if (hba->shutdownLuns > 0 && hba->stoppedLuns == 0) {
            hba->sleepState = 3;
            sleep = "Going to Standby";
        } else if (hba->shutdownLuns == 0 && hba->stoppedLuns > 0) {
            hba->sleepState = 5;
            sleep = "Going to Power Off";
        }
        if (sleep)
            DebugPrint(hba, "All device shutdown, prepare to %s....\n", sleep);
        // Without a free internal request the stop goes on and no shutdown command is sent.
        if (RequestContext *shutdown = GetInternalRequest(hba, kControllerTargetId)) {
            shutdown->frame.cdb[0] = 0xE1;
            shutdown->frame.cdb[1] = 0x01;
            shutdown->frame.cdb[2] = 0x0B;
            QueuePending(hba, shutdown);
            SendPending(hba, 0);
        }
        // Waits for the shutdown command just queued, within the same time limit as the first
        // flush.
        FlushUntilIdle(hba);
        WriteRegister(hba, hba->regs.interruptEnable, 0);
    }
    DRIVER_OBJECT *driver = hba->driverObject;
    // Restores the port's handler only while ours is still installed, so a hook placed over it
    // later is not overwritten.
    if (driver && driver->MajorFunction[IRP_MJ_PNP] == &PnpDispatch && g_driver.portPnpDispatch)
        driver->MajorFunction[IRP_MJ_PNP] = g_driver.portPnpDispatch;
    // What a flush that gave up left behind completes before the state is laid out again.
    if (!IsRemoved(hba)) {
        failTagged(hba);
        CombineFlushAll(hba);
        DrainAll(hba);
    }
    LayoutAdapter(hba);
    SetAdapterState(hba, kAdapterStopped);
    // TimerWheelReset clears this bit, so it is set again after the layout; otherwise a late
    // TimerTick would run and re-arm itself on a stopped adapter.
    hba->timers.stop |= 1;
    ++hba->busGeneration;
    // The check keeps the unsigned count from wrapping below zero.
    if (g_driver.adapterCount)
        --g_driver.adapterCount;
    hba->sleepState = 1;
}

// Brings a stopped adapter back to the found state and starts the handshake over through
// AdapterStart. A controller that has disappeared is left alone.
void restartAdapter(HbaExtension *hba)
{
    if (checkRemoved(hba))
        return;
    WriteRegister(hba, hba->regs.interruptEnable, 0);
    DebugPrint(hba, "Restarting Adapter~~");
    // Must precede the TimerTick call below, which returns without re-arming while bit 0 is set.
    hba->timers.stop = 0;
    hba->activeLuns = 0;
    SetAdapterState(hba, kAdapterFound);
    hba->startedTotal = 0;
    hba->completedTotal = 0;
    // Zero here is what makes AdapterStart call MuCheckHandshake.
    hba->mu.watchState = 0;
    SetHandshakeState(&hba->mu, kHandshakeIdle);
    hba->mu.handshakeElapsed = 0;
    hba->mu.handshakeFailure = 0;
    // Called directly to start the chain: each tick requests the next one from the port.
    TimerTick(hba);
    // One call is enough, because RemovalCheck adds itself again every time it runs.
    AddTimer(hba, kRemovalCheckMs, &RemovalCheck, hba, 0);
    AdapterStart(hba);
}

} // namespace

// Called on every tick. Time adds up only while the adapter is ready and both counters are above
// zero; one tick without that starts it over. After 5000 ms it logs the ring state and polls,
// which picks up completions whose interrupt did not arrive, and then counts afresh.
void Watchdog(HbaExtension *hba)
{
    MessageUnit *mu = &hba->mu;
    if (AdapterState(hba) == kAdapterReady && hba->outstanding && mu->outstanding)
        mu->watchdog += TimerWheel::kTickMs;
    else
        mu->watchdog = 0;
    if (mu->watchdog < kWatchdogMs)
        return;
    mu->watchdog = 0;
    const RegisterMap &r = hba->regs;
    DebugPrint(hba, "[info:io count]driver=%d firmware=%d real:%d %lx %lx %lx %lx %lx\n",
               int(hba->outstanding), int(mu->outstanding), int(hba->inFlight),
               long(ReadRegister(hba, r.interruptEnable)),
               long(ReadRegister(hba, r.outboundCopyPointer)),
               long(ReadRegister(hba, r.outboundReadPointer)),
               long(sharedRead32(mu->inboundShadow)), long(sharedRead32(mu->outboundShadow)));
    pollRings(hba);
}

// Tells the port to look for devices again. The start bookkeeping is cleared before the
// notification, so the new scan does not meet old values. Nothing happens in dump mode or before
// the adapter is ready.
void BusChange(HbaExtension *hba)
{
    if (AdapterState(hba) != kAdapterReady || hba->dumpMode)
        return;
    ++hba->busGeneration;
    ++hba->discoveryGeneration;
    DebugPrint(hba, "Bus changed, io count:%d\n", int(hba->outstanding));
    hba->firstStartedTarget = 0xFFFFFFFFu;
    hba->activeLuns = 0;
    StorPortNotification(BusChangeDetected, hba, 0);
}

// Each bit of actions selects one step, taken in ascending order: 0x1, 0x2 and 0x4 touch registers
// according to the family, and 0x10 cleans up the host side. A step that does not apply to the
// family is skipped silently.
void ResetProcedure(HbaExtension *hba, ULONG actions)
{
    const RegisterMap &r = hba->regs;
    const Family family = hba->family;
    if ((actions & 0x1) && family == Family::OlderA) {
        WriteRegister(hba, r.hostMessage0, 0);
        WriteRegister(hba, r.hostDoorbell, 2);
    }
    if (actions & 0x2) {
        if (family == Family::OlderA) {
            modify(hba, r.resetOutEnable, kBit24, 0);
            const ULONG value = ReadRegister(hba, r.controlStatus);
            // Pulses bit 2: it is raised, then the value read before is written back.
            WriteRegister(hba, r.controlStatus, value | 0x4);
            WriteRegister(hba, r.controlStatus, value);
        } else {
            modify(hba, r.resetMask, 0, 0x10);
            WriteRegister(hba, r.softReset, 0x10);
        }
    }
    if (actions & 0x4) {
        if (family == Family::OlderA) {
            modify(hba, r.resetOutEnable, kBit24, 0);
            modify(hba, r.resetMask, 0, 0x4);
            WriteRegister(hba, r.softReset, 1);
        } else if (family == Family::Newer) {
            // The request register is zeroed first and raised only after the mask has been opened,
            // so the order of these writes matters.
            WriteRegister(hba, r.resetRequest, 0);
            WriteRegister(hba, r.resetEnable, ReadRegister(hba, r.resetEnable));
            WriteRegister(hba, r.softReset, ReadRegister(hba, r.softReset));
            modify(hba, r.resetMask, 0, 0x10001000u);
            WriteRegister(hba, r.resetRequest, 0x40000000u);
            // Busy-waits 30 x 1000 us, 30 ms in all, before any host state is rebuilt.
            for (int i = 0; i < 30; ++i)
                StorPortStallExecution(1000);
        }
    }
    DebugPrint(hba, "HBA: Io_Count=0x%x.\n", unsigned(hba->outstanding));
    // Without bit 0x10 the requests, lists and timers stay as they were.
    if (!(actions & 0x10))
        return;
    // Requests held by the firmware, by the combine engine and by the lists must all complete
    // before LayoutAdapter lays the state out again.
    failTagged(hba);
    CombineFlushAll(hba);
    DrainAll(hba);
    LayoutAdapter(hba, true);
    CombineArm(hba);
    // A reset adapter can still be pulled out.
    AddTimer(hba, kRemovalCheckMs, &RemovalCheck, hba, 0);
    TimerTick(hba);
}

// Escalates slowly, judging at most once per 60 second window. With a steady count of 5, a
// snapshot of 0 and a first call at second 1000, the call at 1060 takes the snapshot, those at
// 1120, 1180 and 1240 lead to decision one, 1420 brings decision two, and 1600 brings the third
// and the hard reset. Calls in between just report success.
BOOLEAN HwResetBus(PVOID extension, ULONG pathId)
{
    auto *hba = static_cast<HbaExtension *>(extension);
    if (pathId != 0)
        return FALSE;
    if (hba->outstanding == 0)
        return TRUE;
    DebugPrint(hba, "Overloading:%d %d %d\n", int(hba->outstanding), int(hba->inFlight),
               int(hba->mu.outstanding));
    const ULONG now = ULONG(LocalSeconds());
    if (hba->resetWindow == 0)
        hba->resetWindow = now + kResetWindowSeconds;
    if (now < hba->resetWindow)
        return TRUE;
    hba->resetWindow = now + kResetWindowSeconds;
    // A count that differs from the last snapshot is taken as progress and starts both counters
    // over.
    if (hba->outstanding != hba->resetSnapshot) {
        DebugPrint(hba,
                   "Reset Bus is called but F/W is still working......last iocnt %d - rstcnt %d\n",
                   int(hba->resetSnapshot), int(hba->resetNumber));
        hba->resetCountdown = 0;
        hba->resetSnapshot = hba->outstanding;
        hba->resetNumber = 0;
        return TRUE;
    }
    ++hba->resetCountdown;
    // The first two unchanged windows only count; the third goes on to a decision.
    if (hba->resetCountdown <= 2) {
        DebugPrint(hba, "Reset count down %d......\n", 4 - int(hba->resetCountdown));
        return TRUE;
    }
    DebugPrint(hba, "F/W seems to be dead, ready to decide reset procedure.\n");
    hba->resetCountdown = 0;
    if (hba->resetNumber > 0)
        listTaggedRequests(hba);
    ++hba->resetNumber;
    if (hba->resetNumber < kResetHard) {
        DebugPrint(hba, kStars);
        DebugPrint(hba, "Error: zr_resetbus No.%d DeviceExtension %p, PathId %d.\n",
                   int(hba->resetNumber), static_cast<void *>(hba), int(pathId));
        DebugPrint(hba, kStars);
        // Decisions one and two return below; the third becomes 16, fails the next comparison and
        // falls through to the hard reset.
        if (hba->resetNumber > 2)
            hba->resetNumber = kResetHard;
        // An adapter that is not ready posts nothing, so its queued requests are completed here at
        // every decision.
        if (AdapterState(hba) != kAdapterReady)
            DrainAll(hba);
        if (hba->resetNumber < kResetHard)
            return TRUE;
    }
    DrainAll(hba);
    // Set before ResetProcedure, so that its DrainAll finds the adapter not ready and flushes the
    // lists directly instead of posting to the rings.
    SetHandshakeState(&hba->mu, kHandshakeFailed);
    SetAdapterState(hba, kAdapterFailed);
    ResetProcedure(hba, kResetActionsHard);
    hba->resetNumber = 0;
    hba->resetWindow = 0;
    // Added after the layout and the tick in ResetProcedure. AddTimer rounds up past the delay, so
    // 5000 ms falls due 5200 ms later on the wheel's clock.
    AddTimer(hba, kHandshakeRestartMs, &MuCheckHandshake, &hba->mu, 0);
    return TRUE;
}

// Polls the adapter to completion with interrupts held off, for at most 12000 steps of 10 ms, or
// 120 seconds of stalls. It can give up with requests left, so callers must deal with those, as
// stopAdapter does. A nested call returns at once.
void FlushUntilIdle(HbaExtension *hba)
{
    if (hba->interruptsHeldOff)
        return;
    // Saved because the flush clears it; the old value returns at the end.
    const BOOLEAN hadDpc = hba->hasDpc;
    hba->hasDpc = FALSE;
    hba->polling = TRUE;
    hba->interruptsHeldOff = TRUE;
    bool idle = false;
    for (ULONG elapsed = 0; elapsed < kFlushLimitUs && !idle; elapsed += kFlushStepUs) {
        StorPortStallExecution(kFlushStepUs);
        // True on every 20th step, starting with the first, so the wheel moves 200 ms for each 200
        // ms stalled. While the stop bit is set, TimerTick does nothing.
        if (elapsed % kFlushTickUs == 0) {
            DebugPrint(hba, "h:%ld r:%ld f:%ld      \r", long(hba->outstanding),
                       long(hba->inFlight), long(hba->mu.outstanding));
            TimerTick(hba);
        }
        MuCauseDispatch(hba, hba->interruptEnableValue, 0);
        if (IsRemoved(hba))
            break; // a controller that is gone never drains
        if (AdapterState(hba) == kAdapterReady) {
            MuDrainCompletions(&hba->mu);
            CompleteList(hba);
            SendPending(hba, 0);
            // Empty counters are not enough: requests still waiting in pending or ready would be
            // missed.
            idle = hba->outstanding == 0 && hba->mu.outstanding == 0 && hba->pending.empty() &&
                   hba->ready.empty();
        } else if (HandshakeState(&hba->mu) == kHandshakeDone) {
            // For an adapter that is still starting, a finished handshake ends the wait, and the
            // adapter becomes ready here.
            SetAdapterState(hba, kAdapterReady);
            idle = true;
        }
    }
    if (!idle && !IsRemoved(hba))
        DebugPrint(hba, "x");
    hba->polling = FALSE;
    hba->interruptsHeldOff = FALSE;
    hba->hasDpc = hadDpc;
}

SCSI_ADAPTER_CONTROL_STATUS HwAdapterControl(PVOID extension, SCSI_ADAPTER_CONTROL_TYPE type,
                                             PVOID parameters)
{
    auto *hba = static_cast<HbaExtension *>(extension);
    static const char *const kNames[] = {"ScsiQuerySupportedControlTypes", "ScsiStopAdapter",
                                         "ScsiRestartAdapter", "ScsiSetBootConfig",
                                         "ScsiSetRunningConfig"};
    // The unsigned cast sends negative values to the fallback text too, so the name table is not
    // overrun.
    DebugPrint(hba, "%s\n",
               unsigned(type) < 5 ? kNames[type] : "Unknown SCSI Adapter Control Type");
    switch (type) {
    case ScsiQuerySupportedControlTypes: {
        auto *list = static_cast<SCSI_SUPPORTED_CONTROL_TYPE_LIST *>(parameters);
        if (list) {
            const BOOLEAN supported[5] = {TRUE, TRUE, TRUE, FALSE, FALSE};
            // Bounded by MaxControlType as well, since the caller sized the list.
            for (ULONG i = 0; i < 5 && i < list->MaxControlType; ++i)
                list->SupportedTypeList[i] = supported[i];
        }
        return ScsiAdapterControlSuccess;
    }
    case ScsiStopAdapter:
        // Stopping an adapter that is not ready does nothing and still reports success.
        if (AdapterState(hba) == kAdapterReady)
            stopAdapter(hba);
        return ScsiAdapterControlSuccess;
    case ScsiRestartAdapter:
        if (AdapterState(hba) != kAdapterReady && !IsRemoved(hba))
            restartAdapter(hba);
        return ScsiAdapterControlSuccess;
    // Accepted without any action, although the query above lists both as unsupported.
    case ScsiSetBootConfig:
    case ScsiSetRunningConfig:
        return ScsiAdapterControlSuccess;
    default:
        return ScsiAdapterControlUnsuccessful;
    }
}

namespace {

constexpr ULONG kPortNameChars = 30;

// The event and status block must be the ones the request was built with: the final status is read
// from the block once the event is signalled.
NTSTATUS waitIfPending(NTSTATUS status, KEVENT *event, IO_STATUS_BLOCK *io)
{
    if (status == STATUS_PENDING) {
        KeWaitForSingleObject(event, Executive, KernelMode, FALSE, nullptr);
        status = io->Status;
    }
    return status;
}

// _vsnwprintf writes no terminator when the text fills count, so the caller must end the string
// itself.
void formatName(WCHAR *buffer, size_t count, const WCHAR *format, ...)
{
    va_list args;
    va_start(args, format);
    _vsnwprintf(buffer, count, format, args);
    va_end(args);
}

// Asks the port that owns the disk to stop and start it in the controller.
void stopRemovedDisk(DEVICE_OBJECT *disk)
{
    SCSI_ADDRESS address{};
    KEVENT event;
    IO_STATUS_BLOCK io{};
    // The event and the status block live on this stack, so the function must not return while the
    // request is pending.
    KeInitializeEvent(&event, NotificationEvent, FALSE);
    IRP *irp = IoBuildDeviceIoControlRequest(IOCTL_SCSI_GET_ADDRESS, disk, nullptr, 0, &address,
                                             sizeof(address), FALSE, &event, &io);
    if (!irp)
        return;
    if (waitIfPending(IofCallDriver(disk, irp), &event, &io) != STATUS_SUCCESS)
        return;
    DebugPrint(
            nullptr,
            "Got an IRP_MN_REMOVE_DEVICE for ScsiPort = %x, Path = %x, TargetId = %x, Lun = %x \n",
            unsigned(address.PortNumber), unsigned(address.PathId), unsigned(address.TargetId),
            unsigned(address.Lun));

    WCHAR name[kPortNameChars + 1] = {};
    // The prefix has 16 characters and a port number at most three digits, so 30 are enough.
    formatName(name, kPortNameChars, u"\\Device\\ScsiPort%d", int(address.PortNumber));
    name[kPortNameChars] = 0;
    UNICODE_STRING portName;
    RtlInitUnicodeString(&portName, name);
    FILE_OBJECT *file = nullptr;
    DEVICE_OBJECT *port = nullptr;
    if (IoGetDeviceObjectPointer(&portName, FILE_READ_ATTRIBUTES, &file, &port) != STATUS_SUCCESS)
        return;
    DebugPrint(nullptr, "Find ScsiPortDeviceObject 0x%x in ScsiPort %d\n",
               unsigned(reinterpret_cast<ULONG_PTR>(port)), int(address.PortNumber));

    UCHAR block[kControlBlockSize];
    FillStopDiskControl(block, address.TargetId, address.Lun);
    // A notification event stays signalled after the first request; without a fresh start the
    // second wait would end at once.
    KeInitializeEvent(&event, NotificationEvent, FALSE);
    io = IO_STATUS_BLOCK{};
    irp = IoBuildDeviceIoControlRequest(IOCTL_SCSI_MINIPORT, port, block, sizeof(block), block,
                                        sizeof(block), FALSE, &event, &io);
    // The result is ignored, as the removal goes on either way.
    if (irp)
        waitIfPending(IofCallDriver(port, irp), &event, &io);
    // Releases the reference from IoGetDeviceObjectPointer, which keeps the port device valid
    // until here.
    ObDereferenceObject(file);
}

} // namespace

// Stands in for the port's PnP handler. For a disk being removed or stopped it first sends the
// stop request, while the device can still answer, and then passes every request on unchanged.
NTSTATUS PnpDispatch(DEVICE_OBJECT *device, IRP *irp)
{
    const IO_STACK_LOCATION *stack = IoGetCurrentIrpStackLocation(irp);
    if (stack && device && device->DeviceType == FILE_DEVICE_DISK &&
        (stack->MinorFunction == IRP_MN_REMOVE_DEVICE ||
         stack->MinorFunction == IRP_MN_STOP_DEVICE))
        stopRemovedDisk(device);
    return g_driver.portPnpDispatch(device, irp);
}

} // namespace Ptstor
