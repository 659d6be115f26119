// The interrupt routine and the DPC that it defers to once the adapter is ready.
#include "HbaExtension.h"
#include "Ptstor.h"

namespace Ptstor {

// Claims the interrupt only for an enabled cause or a vanished adapter. Once the adapter is ready
// and has a DPC, this masks it and leaves the work to DpcRoutine, which unmasks at its end; before
// that it runs the handshake step itself through MuCauseDispatch.
BOOLEAN HwInterrupt(PVOID extension)
{
    auto *hba = static_cast<HbaExtension *>(extension);
    const RegisterMap &r = hba->regs;
    const ULONG enable = ReadRegister(hba, r.interruptEnable);
    if (enable == 0)
        return FALSE;
    ULONG cause = ReadRegister(hba, r.interruptCause);
    // A PCI device that has left the bus reads as all ones, so the value must be caught before it
    // is masked and taken for real causes.
    if (cause == 0xFFFFFFFFu) {
        MarkRemoved(hba);
        return TRUE;
    }
    cause &= enable;
    if (cause == 0)
        return FALSE;
    hba->accumulatedCause |= cause;
    WriteRegister(hba, r.interruptEnable, 0);

    if (AdapterState(hba) == kAdapterReady && hba->hasDpc) {
        BOOLEAN queued = FALSE;
        StorPortNotification(IssueDpc, hba, &hba->dpc, nullptr, nullptr, &queued);
        return TRUE;
    }
    // The cause is passed along because a 0 would make MuCauseDispatch read the register itself.
    if (MuCauseDispatch(hba, cause, cause)) {
        if (AdapterState(hba) != kAdapterReady && HandshakeState(&hba->mu) == kHandshakeDone)
            SetAdapterState(hba, kAdapterReady);
        if (AdapterState(hba) == kAdapterReady && hba->hasDpc) {
            // The lists belong to the StartIo lock, which HwStartIo may hold on another
            // processor: the DPC sends what waited for the handshake.
            BOOLEAN queued = FALSE;
            StorPortNotification(IssueDpc, hba, &hba->dpc, nullptr, nullptr, &queued);
        } else if (AdapterState(hba) == kAdapterReady) {
            MuDrainCompletions(&hba->mu);
            CompleteList(hba);
            SendPending(hba, 0);
        }
    }
    if (!hba->interruptsHeldOff)
        WriteRegister(hba, r.interruptEnable, hba->interruptEnableValue);
    return TRUE;
}

BOOLEAN HwMessageInterrupt(PVOID extension, ULONG)
{
    return HwInterrupt(extension);
}

void DpcRoutine(STOR_DPC *, PVOID extension, PVOID, PVOID)
{
    auto *hba = static_cast<HbaExtension *>(extension);
    PortLock lock;
    AcquirePortLock(hba, StartIoLock, &lock);
    WriteRegister(hba, hba->regs.interruptEnable, 0);
    // The cause 0 makes MuCauseDispatch read the register afresh, which also picks up causes
    // raised since the interrupt was deferred.
    const bool completions = MuCauseDispatch(hba, hba->interruptEnableValue, 0);
    if (AdapterState(hba) != kAdapterReady && HandshakeState(&hba->mu) == kHandshakeDone)
        SetAdapterState(hba, kAdapterReady);
    if (completions && AdapterState(hba) == kAdapterReady) {
        MuDrainCompletions(&hba->mu);
        CompleteList(hba);
    }
    // Runs even when nothing completed, since requests may have waited in pending for the adapter
    // to become ready.
    SendPending(hba, 0);
    if (!hba->interruptsHeldOff)
        WriteRegister(hba, hba->regs.interruptEnable, hba->interruptEnableValue);
    ReleasePortLock(hba, &lock);
}

} // namespace Ptstor
