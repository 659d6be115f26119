#pragma once

#include "storport.h"

namespace Ptstor {

struct HbaExtension;
struct RequestContext;

// The firmware message unit of one adapter: handshake state, ring memory and ring pointers.
// Laid out from zero whenever the adapter's software state is. Touched under the StartIo lock
// (DPC, timer, posting) or the interrupt lock (interrupt routine, handshake watch's drain).
struct MessageUnit
{
    HbaExtension *hba;
    PUCHAR registerBase;

    // Shared memory at the start of the uncached extension.
    PUCHAR inboundRing;
    PUCHAR outboundRing;
    PUCHAR inboundShadow;
    PUCHAR outboundShadow;
    PUCHAR pageBuffer; // where the handshake page goes
    PUCHAR page;       // current handshake page, null before state 2
    ULONG64 inboundRingPhysical;
    ULONG64 outboundRingPhysical;
    ULONG64 inboundShadowPhysical;
    ULONG64 outboundShadowPhysical;
    ULONG64 pagePhysical;

    UCHAR inboundExponent;
    UCHAR outboundExponent;
    UCHAR firmwareByte;
    UCHAR reserved0;
    ULONG inboundEntrySize;
    ULONG outboundEntrySize;
    ULONG sgPerFrame;

    ULONG depth; // n
    ULONG depthAtCapability;
    ULONG inboundWritePointer;
    ULONG credits;
    ULONG outboundReadPointer;
    ULONG outstanding;
    ULONG wrapFlags; // bit 0 inbound, bit 1 outbound (capability bit 3)
    ULONG doorbellMask;

    ULONG handshakeState; // 0 idle, 1 started, 3 done, 4 failed
    ULONG watchState;     // 0 idle, 1 arm, 2 running, 3 stop, 4 failed
    ULONG handshakeElapsed;
    ULONG handshakeFailure;
    ULONG watchdog;
};

constexpr ULONG kHandshakeIdle = 0;
constexpr ULONG kHandshakeStarted = 1;
constexpr ULONG kHandshakeDone = 3;
constexpr ULONG kHandshakeFailed = 4;

constexpr USHORT kOutboundEmptyTag = 0xFF5A;
constexpr USHORT kCapabilitySpareSlot = 0x0008;
constexpr USHORT kCapabilityCompactSg = 0x0010;
constexpr USHORT kCapabilityPrdInHost = 0x0020;
constexpr USHORT kCapabilityDynamicSource = 0x0040;
constexpr USHORT kCapabilityCombined = 0x0080;
constexpr USHORT kCapabilityDepthExponent = 0x4000;

// Shared memory that the firmware reads and writes while the driver runs (ring tags, shadows,
// ring entries): loads acquire and stores release, so that an entry's body is seen once its tag
// is.
inline ULONG sharedRead32(const void *p)
{
    return __atomic_load_n(static_cast<const ULONG *>(p), __ATOMIC_ACQUIRE);
}
inline USHORT sharedRead16(const void *p)
{
    return __atomic_load_n(static_cast<const USHORT *>(p), __ATOMIC_ACQUIRE);
}
inline void sharedWrite32(void *p, ULONG value)
{
    __atomic_store_n(static_cast<ULONG *>(p), value, __ATOMIC_RELEASE);
}
inline void sharedWrite16(void *p, USHORT value)
{
    __atomic_store_n(static_cast<USHORT *>(p), value, __ATOMIC_RELEASE);
}

inline ULONG HandshakeState(const MessageUnit *mu)
{
    return __atomic_load_n(&mu->handshakeState, __ATOMIC_ACQUIRE);
}
inline void SetHandshakeState(MessageUnit *mu, ULONG state)
{
    __atomic_store_n(&mu->handshakeState, state, __ATOMIC_RELEASE);
}

// Bytes of the message-unit region for a ring depth n.
constexpr ULONG MessageUnitRegionSize(ULONG n)
{
    return n * 80 + 2288;
}

// Lays the rings and the page buffer out in the region at (virtual, physical).
void MuLayout(HbaExtension *hba, PUCHAR regionVirtual, ULONG64 regionPhysical);
// One round of the handshake state machine.
void MuHandshakeStep(MessageUnit *mu);
// The handshake watch, every 500 ms; argument 1 marks a re-armed call.
void MuCheckHandshake(PVOID context, ULONG_PTR rearmed);
// Posts the ready list: the number posted, 0 for nothing, -1 when the ring or the tags ran out.
// A negative budget flushes the list onto the completion list.
int MuPostRequests(HbaExtension *hba, int budget);
// Moves up to n finished requests from the outbound ring onto the completion list.
void MuDrainCompletions(MessageUnit *mu);
// Reads the interrupt cause when cause is 0; false (and the adapter removed) on 0xFFFFFFFF.
bool MuCauseDispatch(HbaExtension *hba, ULONG mask, ULONG cause);
// Frame length in 32-bit words for the frame's scatter/gather count.
ULONG MuFrameWords(const HbaExtension *hba, const RequestContext *request);

} // namespace Ptstor
