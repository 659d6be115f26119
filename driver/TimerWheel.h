#pragma once

#include "storport.h"

namespace Ptstor {

struct HbaExtension;

typedef void TimerCallback(PVOID context, ULONG_PTR argument);

struct TimerSlot
{
    TimerCallback *callback;
    PVOID context;
    ULONG_PTR argument;
    ULONG64 due;
    ULONG active;
    UCHAR reserved[64 - 36];
};
static_assert(sizeof(TimerSlot) == 64, "timer slots are 64 bytes");

// The adapter's 200 ms wheel that drives every delayed action. The slots themselves live at the
// end of the device extension (HbaExtension::timerSlots) so that a dump-mode extension holds
// only 256 of them. Runs under the StartIo lock (the port's timer).
struct TimerWheel
{
    static constexpr USHORT kFull = 0xFFFF;
    static constexpr ULONG kTickMs = 200;
    static constexpr ULONG kTickUs = kTickMs * 1000;
    static constexpr ULONG kMaxSlots = 514;

    ULONG64 now; // milliseconds, +200 per tick
    ULONG stop;  // bit 0: no ticks, no re-arming
    USHORT slotCount;
    USHORT freeCount;
    USHORT freeStack[kMaxSlots];
    TimerSlot *slots[kMaxSlots]; // slot index to slot
};

void TimerWheelReset(HbaExtension *hba, USHORT slotCount);
// Due after ((delay + 200) / 200) x 200 ms; answers the slot index, or kFull.
USHORT AddTimer(HbaExtension *hba, ULONG delayMs, TimerCallback *callback, PVOID context,
                ULONG_PTR argument);

} // namespace Ptstor
