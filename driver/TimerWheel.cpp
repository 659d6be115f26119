// The 200 ms timer wheel, its tick, adapter start and the removal check.
#include "TimerWheel.h"

#include "DebugPrint.h"
#include "HbaExtension.h"
#include "Ptstor.h"

namespace Ptstor {

void TimerWheelReset(HbaExtension *hba, USHORT slotCount)
{
    TimerWheel &w = hba->timers;
    // The clock keeps running across layouts: units' windows end on it.
    w.stop = 0;
    w.slotCount = slotCount;
    w.freeCount = slotCount;
    // The stack pops the lowest index first.
    for (USHORT i = 0; i < slotCount; ++i) {
        w.freeStack[i] = USHORT(slotCount - 1 - i);
        w.slots[i] = &hba->timerSlots[i];
        w.slots[i]->active = 0;
    }
}

USHORT AddTimer(HbaExtension *hba, ULONG delayMs, TimerCallback *callback, PVOID context,
                ULONG_PTR argument)
{
    TimerWheel &w = hba->timers;
    if (w.freeCount == 0)
        return TimerWheel::kFull;
    const USHORT index = w.freeStack[--w.freeCount];
    TimerSlot &slot = *w.slots[index];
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
        TimerSlot &slot = *w.slots[i];
        if (!slot.active || slot.due > w.now)
            continue;
        slot.callback(slot.context, slot.argument);
        if (slot.active) {
            slot.active = 0;
            w.freeStack[w.freeCount++] = i;
        }
    }
    Watchdog(hba);
    StorPortNotification(RequestTimerCall, hba, &TimerTick, TimerWheel::kTickUs);
}

void RemovalCheck(PVOID context, ULONG_PTR)
{
    auto *hba = static_cast<HbaExtension *>(context);
    if (!IsRemoved(hba) && ReadRegister(hba, hba->regs.firmwareDoorbellMask) == 0xFFFFFFFFu) {
        DebugPrint(hba, "jaq: Controller is removed\n");
        MarkRemoved(hba);
    }
    if (IsRemoved(hba) && (hba->outstanding || hba->inFlight)) {
        StorPortCompleteRequest(hba, SP_UNTAGGED, SP_UNTAGGED, SP_UNTAGGED, SRB_STATUS_NO_DEVICE);
        hba->outstanding = 0;
        hba->inFlight = 0;
        // The port completed every request: none may complete a second time from the lists,
        // the tag map or the combine engine.
        hba->pending.reset();
        hba->ready.reset();
        hba->completion.reset();
        for (USHORT tag = 0; tag < TagPool::kTags; ++tag)
            hba->tagMap[tag] = nullptr;
        hba->tags.reset();
        CombineLayout(hba);
        CombineArm(hba);
    }
    AddTimer(hba, kRemovalCheckMs, &RemovalCheck, hba, 0);
}

void AdapterStart(HbaExtension *hba)
{
    CombineArm(hba);
    // A started adapter needs its tick, also after a stop that no restart followed.
    if (hba->timers.stop & 1) {
        hba->timers.stop = 0;
        StorPortNotification(RequestTimerCall, hba, &TimerTick, TimerWheel::kTickUs);
    }
    if (hba->mu.watchState == 0)
        MuCheckHandshake(&hba->mu, 0);
}

} // namespace Ptstor
