// The 200 ms timer wheel, its tick, adapter start and the removal check.
#include "TimerWheel.h"

#include "DebugPrint.h"
#include "HbaExtension.h"
#include "Ptstor.h"

namespace Ptstor {

void TimerWheelReset(HbaExtension *hba, USHORT slotCount)
{
    TimerWheel &w = hba->timers;
    w.now = 0;
    w.stop = 0;
    w.slotCount = slotCount;
    w.freeCount = slotCount;
    // The stack pops the lowest index first.
    for (USHORT i = 0; i < slotCount; ++i) {
        w.freeStack[i] = USHORT(slotCount - 1 - i);
        hba->timerSlots[i].active = 0;
    }
}

USHORT AddTimer(HbaExtension *hba, ULONG delayMs, TimerCallback *callback, PVOID context,
                ULONG_PTR argument)
{
    TimerWheel &w = hba->timers;
    if (w.freeCount == 0)
        return TimerWheel::kFull;
    const USHORT index = w.freeStack[--w.freeCount];
    TimerSlot &slot = hba->timerSlots[index];
    slot.callback = callback;
    slot.context = context;
    slot.argument = argument;
    slot.due = w.now + (delayMs + TimerWheel::kTickMs) / TimerWheel::kTickMs * TimerWheel::kTickMs;
    slot.active = 1;
    return index;
}

void TimerTick(PVOID extension)
{
    auto *hba = static_cast<HbaExtension *>(extension);
    TimerWheel &w = hba->timers;
    if (w.stop & 1)
        return;
    w.now += TimerWheel::kTickMs;
    for (USHORT i = 0; i < w.slotCount; ++i) {
        TimerSlot &slot = hba->timerSlots[i];
        if (!slot.active || slot.due > w.now)
            continue;
        slot.callback(slot.context, slot.argument);
        if (slot.active) {
            slot.active = 0;
            w.freeStack[w.freeCount++] = i;
        }
    }
    StorPortNotification(RequestTimerCall, hba, &TimerTick, TimerWheel::kTickUs);
}

void RemovalCheck(PVOID context, ULONG_PTR)
{
    auto *hba = static_cast<HbaExtension *>(context);
    if (!hba->removed && ReadRegister(hba, hba->regs.firmwareDoorbellMask) == 0xFFFFFFFFu) {
        DebugPrint(hba, "jaq: Controller is removed\n");
        hba->removed = TRUE;
    }
    if (hba->removed && (hba->outstanding || hba->inFlight)) {
        StorPortCompleteRequest(hba, SP_UNTAGGED, SP_UNTAGGED, SP_UNTAGGED, SRB_STATUS_NO_DEVICE);
        hba->outstanding = 0;
        hba->inFlight = 0;
    }
    AddTimer(hba, kRemovalCheckMs, &RemovalCheck, hba, 0);
}

void AdapterStart(HbaExtension *hba)
{
    if (hba->mu.watchState == 0)
        MuCheckHandshake(&hba->mu, 0);
}

} // namespace Ptstor
