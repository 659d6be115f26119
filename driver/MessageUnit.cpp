/*
 * Runs the handshake and the shared-memory rings through which requests reach the firmware and
 * answers come back. MuLayout must place the rings first; MuCheckHandshake, a timer, then starts
 * the handshake and fails the adapter if it stalls, while MuHandshakeStep works through the
 * firmware's messages until the rings are programmed. From then on MuPostRequests writes frame
 * addresses into the inbound ring, and MuDrainCompletions matches outbound tags through tagMap and
 * fills the completion list. MuCauseDispatch decides from the interrupt cause which side has work.
 * Ring positions, credits and handshake state are shared in the MessageUnit.
 */
#include "MessageUnit.h"

#include "DebugPrint.h"
#include "HbaExtension.h"
#include "Ptstor.h"

#include <cstring>

namespace Ptstor {

namespace {

constexpr ULONG kPageSize = 128;
constexpr ULONG kPageContentMax = kPageSize - 4;
constexpr ULONG64 kPageBoundaryBit = 1ull << 19; // 512 KiB
// MuCheckHandshake adds this period at each call instead of reading a clock, so the failure limit
// of 300000 ms is 600 calls.
constexpr ULONG kWatchPeriodMs = 500;
constexpr ULONG kWatchWarnMs = 10000;
constexpr ULONG kWatchFailMs = 300000;
constexpr ULONG kWatchDrainMs = 1000;
constexpr int kDefaultBudget = 9999;
// A request frame: its header, then one entry per scatter/gather element.
constexpr ULONG kFrameHeaderBytes = 32;
constexpr ULONG kSgEntryBytes = 16;
// Least capability page limits a controller can be worked with: one device to address, one
// request outstanding, and a transfer of one 512-byte block (the size of the driver's own
// internal requests). A page below any of them (an all-zero page among them) is refused.
constexpr USHORT kLeastDevices = 1;
constexpr USHORT kLeastOutstanding = 1;
constexpr ULONG kLeastTransferBytes = kInternalBufferSize;
// A page result: the firmware gets no answer.
constexpr ULONG kNoAnswer = ~0u;

inline ULONG64 roundUp(ULONG64 value, ULONG64 to)
{
    return (value + to - 1) / to * to;
}

inline USHORT get16(const UCHAR *p)
{
    return USHORT(p[0] | p[1] << 8);
}
inline ULONG get32(const UCHAR *p)
{
    return ULONG(p[0]) | ULONG(p[1]) << 8 | ULONG(p[2]) << 16 | ULONG(p[3]) << 24;
}
inline void put16(UCHAR *p, USHORT v)
{
    p[0] = UCHAR(v);
    p[1] = UCHAR(v >> 8);
}
inline void put32(UCHAR *p, ULONG v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = UCHAR(v >> (8 * i));
}

// XOR over length bytes behind the four-byte header, so the checksum in byte 1 does not include
// itself. length may be at most kPageContentMax, or the read leaves the page.
UCHAR pageChecksum(const UCHAR *page, ULONG length)
{
    UCHAR sum = 0;
    for (ULONG i = 0; i < length; ++i)
        sum ^= page[4 + i];
    return sum;
}

// Begins the handshake anew and returns 2, the reply that MuHandshakeStep sends. Clearing page
// makes processPage ask for a restart if a page message comes before message 2 has set the buffer.
ULONG start(MessageUnit *mu)
{
    SetHandshakeState(mu, kHandshakeStarted);
    mu->page = nullptr;
    mu->firmwareByte = 0;
    WriteRegister(mu->hba, mu->hba->regs.hostMessage1, kHostSignature);
    return 2;
}

// Narrows the driver's limits to what the firmware reports. The device, request, transfer and
// depth limits are lowered but not raised; a depth above the one MuLayout used, for instance,
// would run past the rings. processPage has already refused a page whose limits are too small to
// work with.
void applyCapabilityPage(MessageUnit *mu, const UCHAR *page)
{
    HbaExtension *hba = mu->hba;
    const USHORT capability = get16(page + 36);
    __atomic_store_n(&hba->capability, capability, __ATOMIC_RELEASE);

    const USHORT devices = get16(page + 6);
    if (devices < 128)
        hba->maxDevices = devices;
    const USHORT outstanding = get16(page + 8);
    if (outstanding < hba->maxIo)
        hba->maxIo = outstanding;
    const ULONG transfer = get32(page + 12);
    if (transfer < hba->maxTransferSize) {
        DebugPrint(hba,
                   "mu_hs_process_page: change hba_ptr->max_transfer_size from %d KB to %d KB\n",
                   int(hba->maxTransferSize / 1024), int(transfer / 1024));
        hba->maxTransferSize = transfer;
    }
    // A frame is one inbound entry, and the port was told at discovery that a request may have
    // sgElements scatter/gather entries: an inbound entry too small for such a frame is raised to
    // the least that holds one. The outbound floor keeps the sense bytes the driver reads.
    if (page[32] < 9) {
        // With 33 elements a frame needs 32 + 16 * 33 = 560 bytes; 4 << 7 is 512 and too small, so
        // the floor is 8, an entry of 1024 bytes. A reported 5 then becomes 8, while a reported 9
        // or more leaves the present size.
        UCHAR floor = 0;
        while ((4u << floor) < kFrameHeaderBytes + kSgEntryBytes * hba->sgElements && floor < 9)
            ++floor;
        mu->inboundExponent = page[32] < floor ? floor : page[32];
    }
    if (page[33] < 4)
        mu->outboundExponent = page[33] < 3 ? 3 : page[33];
    mu->inboundEntrySize = 4u << mu->inboundExponent;
    mu->outboundEntrySize = 4u << mu->outboundExponent;
    mu->sgPerFrame = (mu->inboundEntrySize - kFrameHeaderBytes) / kSgEntryBytes;

    ULONG depth = page[34];
    if (capability & kCapabilityDepthExponent)
        depth = page[34] < 9 ? 1u << page[34] : mu->depth;
    if (depth < mu->depth)
        mu->depth = depth < 2 ? 2 : depth;
    mu->depthAtCapability = mu->depth;
    mu->firmwareByte = page[35] ? page[35] : 4;

    if (capability & kCapabilityCompactSg)
        DebugPrint(hba, "Support compact sg!!\n");
    if (capability & kCapabilityPrdInHost)
        DebugPrint(hba, "Support PRD in host\n");
    if (capability & kCapabilityDynamicSource)
        DebugPrint(hba, "Support Dynamic Source mode\n");
    if (capability & kCapabilityCombined)
        DebugPrint(hba, "Support RCC\n");

    hba->combineMaxSingle = 65536;
    hba->combineBudget = 0x1000;
    hba->combineConstant = 8;
}

ULONG depthByte(const MessageUnit *mu)
{
    if (!(mu->hba->capability & kCapabilityDepthExponent))
        return mu->depth & 0xFF;
    ULONG log = 0;
    while ((2u << log) <= mu->depth)
        ++log;
    return log;
}

// Overwrites the received page with the answer to it, one code higher, and returns the next reply.
// Page 1 is answered with the host's version and time, page 2 with a blank page 3, and page 3 with
// the ring addresses. Page 4 needs no answer page and moves on to reply 6; an unknown code gives
// reply 0.
ULONG fillPage(MessageUnit *mu)
{
    HbaExtension *hba = mu->hba;
    UCHAR *page = mu->page;
    const UCHAR code = page[0];
    if (code == 4)
        return 6;
    if (code < 1 || code > 3)
        return 0;
    std::memset(page + 1, 0, kPageSize - 1);
    ULONG length = 20;
    if (code == 1) {
        length = 52;
        page[4] = hba->dumpMode ? 5 : 2;
        page[5] = 8;
        put32(page + 8, kVersionMajor);
        put32(page + 12, kVersionMinor);
        put32(page + 16, kVersionRelease);
        put32(page + 20, kVersionBuild);
        const ULONG64 seconds = LocalSeconds();
        put32(page + 40, ULONG(seconds));
        put32(page + 44, ULONG(seconds >> 32));
        put32(page + 48, hba->hostTag);
    } else if (code == 3) {
        ULONG64 outbound = mu->outboundRingPhysical;
        // MuLayout puts the outbound shadow directly before the outbound ring for this family, so
        // 4 less is the shadow's address; programRings writes no outbound shadow registers for it.
        if (hba->family == Family::OlderB)
            outbound -= 4;
        put32(page + 4, ULONG(mu->inboundRingPhysical));
        put32(page + 8, ULONG(mu->inboundRingPhysical >> 32));
        put32(page + 12, ULONG(outbound));
        put32(page + 16, ULONG(outbound >> 32));
        page[20] = mu->inboundExponent;
        page[21] = mu->outboundExponent;
        page[22] = page[23] = UCHAR(depthByte(mu));
    }
    page[0] = UCHAR(code + 1);
    put16(page + 2, USHORT(length));
    page[1] = pageChecksum(page, length);
    return 5;
}

// Returns the reply to a page message. Code 0, the page as MuHandshakeStep cleared it, is turned
// into a request for page 1; a filled page 1 is checked and applied before fillPage writes the
// answer over it.
ULONG processPage(MessageUnit *mu)
{
    UCHAR *page = mu->page;
    if (!page)
        return 1;
    if (page[0] == 0) {
        page[0] = 1;
        return 4;
    }
    if (page[0] == 1) {
        ULONG length = get16(page + 2);
        // The length comes from the page itself, and a larger one would carry the checksum past
        // the buffer.
        if (length > kPageContentMax)
            length = kPageContentMax;
        if (pageChecksum(page, length) != page[1]) {
            DebugPrint(mu->hba, "Page %d has bad checksum!!\n", 1);
            return 1;
        }
        // Unlike a bad checksum, which the next round may mend, the firmware describes itself
        // the same way every time: starting over would only repeat the page. The handshake stops
        // here, unanswered, and the watch fails the adapter at its next call.
        if (get16(page + 6) < kLeastDevices || get16(page + 8) < kLeastOutstanding ||
            get32(page + 12) < kLeastTransferBytes) {
            DebugPrint(mu->hba, "Page %d has limits no adapter can work with!!\n", 1);
            mu->handshakeFailure = kWatchFailMs;
            return kNoAnswer;
        }
        applyCapabilityPage(mu, page);
    }
    return fillPage(mu);
}

// Puts both rings in their starting state. The pointers begin on the last slot with the toggle bit
// set, so the first step wraps: with 128 entries, 127 goes to slot 0 and the toggle clears.
void programRings(MessageUnit *mu)
{
    HbaExtension *hba = mu->hba;
    const RegisterMap &r = hba->regs;
    const ULONG n = mu->depth;
    const ULONG last = (n - 1) | r.toggleBit;
    WriteRegister(hba, r.inboundShadowBaseLow, ULONG(mu->inboundShadowPhysical));
    WriteRegister(hba, r.inboundShadowBaseHigh, ULONG(mu->inboundShadowPhysical >> 32));
    if (hba->family != Family::OlderB) {
        sharedWrite32(mu->outboundShadow, last);
        WriteRegister(hba, r.outboundShadowBaseLow, ULONG(mu->outboundShadowPhysical));
        WriteRegister(hba, r.outboundShadowBaseHigh, ULONG(mu->outboundShadowPhysical >> 32));
    }
    sharedWrite32(mu->inboundShadow, n);
    mu->credits = 0;
    mu->outstanding = 0;
    mu->inboundWritePointer = last;
    mu->outboundReadPointer = last;
    WriteRegister(hba, r.inboundWritePointer, last);
    WriteRegister(hba, r.outboundReadPointer, last);
    if (hba->capability & kCapabilitySpareSlot)
        mu->wrapFlags = 0;
    // With the spare slot the ring has one more entry, at index n; it must read empty too, or
    // MuDrainCompletions would take stale memory for a completion.
    const ULONG entries = hba->capability & kCapabilitySpareSlot ? n + 1 : n;
    for (ULONG i = 0; i < entries; ++i)
        sharedWrite16(mu->outboundRing + i * mu->outboundEntrySize + 2, kOutboundEmptyTag);
    WriteRegister(hba, r.sourceMode, ReadRegister(hba, r.sourceMode) | 0x8000);
}

// Ends the handshake. The rings must be programmed before the state says done, because
// MuCauseDispatch acts on outbound causes from then on. The new doorbell mask leaves out bit 0, so
// later doorbells no longer lead to MuHandshakeStep.
void finish(MessageUnit *mu)
{
    HbaExtension *hba = mu->hba;
    programRings(mu);
    const bool dynamic = ReadRegister(hba, hba->regs.sourceMode) & 0x8000;
    DebugPrint(hba, "Support %s source mode!!!\n", dynamic ? "dynamtic" : "static");
    SetHandshakeState(mu, kHandshakeDone);
    mu->doorbellMask = 0xE;
    WriteRegister(hba, hba->regs.firmwareDoorbellMask, mu->doorbellMask);
    hba->interruptEnableValue = hba->regs.doorbellBit | hba->regs.messageUnitBit;
    StorPortResume(hba);
    DebugPrint(hba, "**********************************************\n");
    DebugPrint(hba, "%s (%u.%u.%u.%u) compiled at %s %s\n", "ptstor.sys", kVersionMajor,
               kVersionMinor, kVersionRelease, kVersionBuild, __DATE__, __TIME__);
    DebugPrint(hba, "**********************************************\n");
}

} // namespace

// Carves the region up by physical address, so that the alignments hold on the adapter's side, and
// derives each virtual address from the same offset. The caller must pass a region large enough
// for the depth that RingDepth gives, including one spare entry per ring.
void MuLayout(HbaExtension *hba, PUCHAR regionVirtual, ULONG64 regionPhysical)
{
    MessageUnit *mu = &hba->mu;
    std::memset(mu, 0, sizeof(*mu));
    mu->hba = hba;
    mu->registerBase = hba->registerBase;
    mu->inboundExponent = 9;
    mu->outboundExponent = 4;
    mu->inboundEntrySize = 4u << 9;
    mu->outboundEntrySize = 4u << 4;
    mu->sgPerFrame = (mu->inboundEntrySize - kFrameHeaderBytes) / kSgEntryBytes;
    mu->depth = RingDepth(hba->maxIo);

    auto place = [&](ULONG64 physical, PUCHAR *virtualOut) {
        *virtualOut = regionVirtual + (physical - regionPhysical);
        return physical;
    };
    const ULONG n = mu->depth;
    ULONG64 at = roundUp(regionPhysical, 128);
    mu->inboundRingPhysical = place(at, &mu->inboundRing);
    at += n * 16 + 16;
    at = roundUp(at, 8);
    mu->inboundShadowPhysical = place(at, &mu->inboundShadow);
    at += 4;
    if (hba->family == Family::OlderB) {
        at = roundUp(at, 4);
        mu->outboundShadowPhysical = place(at, &mu->outboundShadow);
        at += 4;
    } else {
        at = roundUp(at, 8);
        mu->outboundShadowPhysical = place(at, &mu->outboundShadow);
        at += 8;
    }
    mu->outboundRingPhysical = place(at, &mu->outboundRing);

    // The page starts on the 128-aligned ring, so it crosses a 512 KiB boundary only by ending
    // on it; it then moves one page up.
    ULONG64 page = mu->inboundRingPhysical;
    if ((page ^ (page + kPageSize)) & kPageBoundaryBit)
        page += kPageSize;
    // The page lies in the inbound ring's memory, so the handshake must be over before requests
    // are posted; MuPostRequests keeps to this by testing for a ready adapter.
    mu->pagePhysical = place(page, &mu->pageBuffer);
}

// Takes one firmware message, with a 1 in the upper half and the step in the lower, and sends the
// reply. Step 2 hands over the page address, 3 to 5 exchange pages, 6 finishes without a reply,
// and 1 starts over.
void MuHandshakeStep(MessageUnit *mu)
{
    HbaExtension *hba = mu->hba;
    const RegisterMap &r = hba->regs;
    const ULONG word = ReadRegister(hba, r.firmwareMessage0);
    WriteRegister(hba, r.firmwareMessage0, 0);

    ULONG reply = 1;
    if (HandshakeState(mu) == kHandshakeIdle) {
        reply = start(mu);
    } else {
        ULONG state = word & 0xFFFF;
        if ((word >> 16) != 1) {
            SetHandshakeState(mu, kHandshakeIdle);
            state = 1;
        }
        // No message has arrived, so there is nothing to answer; the state is already back at
        // idle, so the next call starts anew.
        if (word == 0)
            return;
        switch (state) {
        case 1:
            reply = start(mu);
            break;
        case 2:
            mu->page = mu->pageBuffer;
            std::memset(mu->page, 0, kPageSize);
            WriteRegister(hba, r.hostMessage1, ULONG(mu->pagePhysical));
            WriteRegister(hba, r.firmwareMessage1, ULONG(mu->pagePhysical >> 32));
            reply = 3;
            break;
        case 3:
        case 4:
        case 5:
            reply = processPage(mu);
            break;
        case 6:
            finish(mu);
            return;
        default:
            reply = 1;
            break;
        }
    }
    if (reply == kNoAnswer)
        return;
    // The upper 1 marks a valid message, so reply 5 goes out as 0x10005. The doorbell comes last,
    // once the message it announces is in place.
    WriteRegister(hba, r.hostMessage0, 0x10000 | reply);
    WriteRegister(hba, r.hostDoorbell, 1);
}

// Timer routine that watches the handshake. watchState is 0 for idle, 1 to start, 2 while waiting,
// 3 when done and 4 after a failure. A call with rearmed 0 adds a timer only when the watch is
// idle, while timer calls pass 1 and renew themselves, so a second outside call does not start a
// second chain.
void MuCheckHandshake(PVOID context, ULONG_PTR rearmed)
{
    auto *mu = static_cast<MessageUnit *>(context);
    HbaExtension *hba = mu->hba;
    const RegisterMap &r = hba->regs;
    // The call that found the handshake done had already set the next timer; this last one renews
    // nothing and leaves the watch idle.
    if (mu->watchState == 3) {
        mu->watchState = 0;
        return;
    }
    mu->handshakeElapsed += kWatchPeriodMs;
    mu->handshakeFailure += kWatchPeriodMs;
    DebugPrint(hba, "%s %d, state %d\n", "mu_check_handshake", int(mu->handshakeElapsed),
               int(mu->watchState));
    if (mu->handshakeFailure >= kWatchFailMs) {
        mu->watchState = 4;
        mu->handshakeFailure = 0;
        SetHandshakeState(mu, kHandshakeFailed);
        SetAdapterState(hba, kAdapterFailed);
    }
    if (mu->watchState == 4 && mu->handshakeFailure >= kWatchDrainMs) {
        mu->handshakeFailure = 0;
        PortLock lock;
        AcquirePortLock(hba, InterruptLock, &lock);
        DrainAll(hba);
        ReleasePortLock(hba, &lock);
    }
    if (mu->watchState == 0 || rearmed)
        AddTimer(hba, kWatchPeriodMs, &MuCheckHandshake, mu, 1);
    // An idle watch arms and, in the same call, starts the handshake (state 1 below).
    if (mu->watchState == 0) {
        mu->watchState = 1;
        SetHandshakeState(mu, kHandshakeIdle);
        mu->handshakeElapsed = 0;
        mu->handshakeFailure = 0;
    } else if (HandshakeState(mu) == kHandshakeDone) {
        mu->watchState = 3;
        return;
    }
    // From 10 seconds on, a handshake doorbell that is up but has not been served is treated as a
    // missed interrupt, and the DPC is queued to make the step.
    if (mu->watchState == 2 && mu->handshakeElapsed >= kWatchWarnMs) {
        DebugPrint(hba, "Warning! Handshake timeout, check register first : ");
        const ULONG cause = ReadRegister(hba, r.interruptCause);
        DebugPrint(hba, "HBA Reg 0x%x\n", cause);
        if (!(cause & r.doorbellBit)) {
            DebugPrint(hba, "No interrupt\n");
        } else {
            const ULONG doorbell = ReadRegister(hba, r.firmwareDoorbell) & mu->doorbellMask;
            DebugPrint(hba, "HS isr Reg 0x%x\n", doorbell);
            if (doorbell & 1) {
                if (hba->hasDpc) {
                    BOOLEAN queued = FALSE;
                    StorPortNotification(IssueDpc, hba, &hba->dpc, nullptr, nullptr, &queued);
                }
            } else {
                DebugPrint(hba, "No Doorbell sent\n");
            }
        }
    }
    if (mu->watchState == 1) {
        mu->watchState = 2;
        mu->doorbellMask = 1;
        WriteRegister(hba, r.firmwareDoorbellMask, mu->doorbellMask);
        mu->outstanding = 0;
        SetHandshakeState(mu, kHandshakeIdle);
        hba->interruptEnableValue = r.doorbellBit | r.messageUnitBit;
        WriteRegister(hba, r.interruptEnable, 0);
        MuHandshakeStep(mu);
        if (!hba->interruptsHeldOff)
            WriteRegister(hba, r.interruptEnable, hba->interruptEnableValue);
    }
}

// Frame size in 4-byte words: three entries give (32 + 48) / 4 = 20 in the standard form and (32 +
// 36) / 4 = 17 in the compact one.
ULONG MuFrameWords(const HbaExtension *hba, const RequestContext *request)
{
    if (request->combineMarker == kMarkerVendor)
        return 512;
    const ULONG entry = hba->capability & kCapabilityCompactSg ? 12 : 16;
    return (32 + entry * request->frame.sgCount) / 4;
}

// Posts ready requests until the list, the budget or the ring is used up and returns the number
// posted, or -1 if it stopped on a full ring or an empty tag pool. A budget of 0 means
// kDefaultBudget; a negative one posts nothing and moves the requests to the completion list with
// an error.
int MuPostRequests(HbaExtension *hba, int budget)
{
    if (AdapterState(hba) != kAdapterReady)
        return 0;
    MessageUnit *mu = &hba->mu;
    const RegisterMap &r = hba->regs;
    const ULONG n = mu->depth;
    const bool spare = hba->capability & kCapabilitySpareSlot;
    if (budget == 0)
        budget = kDefaultBudget;
    int posted = 0;
    bool stopped = false;
    while (!hba->ready.empty() && (budget < 0 || posted < budget)) {
        RequestContext *request = hba->ready.popFront();
        if (budget < 0) {
            SetInternalStatus(request, kStatusError);
            hba->completion.pushBack(request);
            continue;
        }
        bool full = hba->tags.count == 0 || mu->outstanding >= n;
        // credits counts the entries written since the shadow last read n. Once all n are used,
        // the ring opens again only when the shadow is back at n. The last credit sets the shadow
        // to 0xFFF below, so that a later n must come from the firmware.
        if (!full && mu->credits >= n) {
            if (sharedRead32(mu->inboundShadow) == n)
                mu->credits = 0;
            else
                full = true;
        }
        if (full) {
            hba->ready.pushFront(request);
            stopped = true;
            if (hba->resetSnapshot != 0 && hba->resetSnapshot != 0xFF &&
                (++hba->outOfInboundEvents % 16) == 0)
                DebugPrint(hba, "Out of inbount count%d:%d\n", -1, int(hba->outOfInboundEvents));
            break;
        }
        if (++mu->credits == n)
            sharedWrite32(mu->inboundShadow, 0xFFF);

        ULONG slot = (mu->inboundWritePointer & r.slotMask) + 1;
        ULONG toggle = mu->inboundWritePointer & r.toggleBit;
        if (slot >= n) {
            slot = 0;
            toggle ^= r.toggleBit;
        }
        mu->inboundWritePointer = slot | toggle;
        ++mu->outstanding;
        ULONG index = slot;
        if (spare) {
            // The first use of slot 0 takes index 0; later laps use entry n in its place, while
            // the write pointer still says slot 0. Bit 0 of wrapFlags is for this ring, bit 1 for
            // the outbound one.
            if (slot == 0 && (mu->wrapFlags & 1))
                index = n;
            mu->wrapFlags |= 1;
        }

        const USHORT tag = hba->tags.take();
        request->tag = tag;
        request->frame.tag = tag;
        request->flags |= kRequestPosted;
        hba->tagMap[tag] = request;
        UCHAR *entry = mu->inboundRing + index * 16;
        sharedWrite32(entry, ULONG(request->framePhysical));
        sharedWrite32(entry + 4, ULONG(request->framePhysical >> 32));
        sharedWrite32(entry + 8, MuFrameWords(hba, request));
        ++hba->inFlight;
        ++hba->postedTotal;
        if (LunExtension *unit = request->unit) {
            ++unit->inFlight;
            ++unit->postedInWindow;
        }
        mu->watchdog = 0;
        ++posted;
    }
    // One write announces the whole batch, so it must follow the filling of the entries and of
    // tagMap, through which the answers are matched.
    if (posted > 0)
        WriteRegister(hba, r.inboundWritePointer, mu->inboundWritePointer);
    return stopped ? -1 : posted;
}

// Turns an outbound entry into the internal status that FinishStatus later translates; the caller
// has checked that there is an SRB. Byte 4 is the status, byte 5 the flags, and from byte 8 comes
// either a transfer count or sense data.
void ApplyFirmwareStatus(HbaExtension *hba, RequestContext *request, const volatile UCHAR *entry)
{
    SCSI_REQUEST_BLOCK *srb = request->srb;
    const UCHAR status = entry[4];
    const UCHAR flags = entry[5];
    switch (status) {
    case 0:
        srb->ScsiStatus = kStatusSuccess;
        if (flags & 0x2)
            request->transferCount = ULONG(entry[8]) | ULONG(entry[9]) << 8 |
                                     ULONG(entry[10]) << 16 | ULONG(entry[11]) << 24;
        break;
    case 8:
        srb->ScsiStatus = kStatusBusy;
        break;
    case 2: {
        if ((flags & 0x1) && srb->SenseInfoBuffer) {
            ULONG length = srb->SenseInfoBufferLength;
            if (length > hba->mu.outboundEntrySize - 8)
                length = hba->mu.outboundEntrySize - 8;
            auto *sense = static_cast<UCHAR *>(srb->SenseInfoBuffer);
            for (ULONG i = 0; i < length; ++i)
                sense[i] = entry[8 + i];
        }
        // Sense data starts at byte 8, so entry[10] is its byte 2, the key, and entry[20] its byte
        // 12, the additional sense code.
        const UCHAR key = entry[10] & 0x0F;
        const UCHAR asc = entry[20];
        if (key == 4 && asc == 0x05)
            srb->ScsiStatus = kStatusNoDevice;
        else if (key == 5 && asc != 0x24)
            srb->ScsiStatus = kStatusInvalidRequest;
        else if (key == 9)
            srb->ScsiStatus = kStatusError;
        else
            srb->ScsiStatus = kStatusCheckCondition;
        break;
    }
    default:
        break;
    }
}

// Moves answered requests to the completion list and leaves their delivery to CompleteList. An
// entry is new if its tag is not the empty mark, which is written back once the entry has been
// read. The limit of n entries ends the loop even if the firmware keeps answering.
void MuDrainCompletions(MessageUnit *mu)
{
    HbaExtension *hba = mu->hba;
    const RegisterMap &r = hba->regs;
    const ULONG n = mu->depth;
    const bool spare = hba->capability & kCapabilitySpareSlot;
    ULONG current = mu->outboundReadPointer & r.slotMask;
    ULONG toggle = mu->outboundReadPointer & r.toggleBit;
    ULONG read = 0;
    for (ULONG i = 0; i < n; ++i) {
        ULONG next = current + 1;
        if (next >= n)
            next = 0;
        ULONG index = next;
        if (spare && next == 0 && (mu->wrapFlags & 2))
            index = n;
        UCHAR *entry = mu->outboundRing + index * mu->outboundEntrySize;
        const USHORT tag = sharedRead16(entry + 2);
        if (tag == kOutboundEmptyTag)
            break;
        // Only a consumed entry counts as the first use of slot 0.
        if (spare)
            mu->wrapFlags |= 2;

        RequestContext *request = tag < TagPool::kTags ? hba->tagMap[tag] : nullptr;
        if (tag >= TagPool::kTags) {
            DebugPrint(hba, "tag too big %d\n", int(tag));
        } else if (!request) {
            DebugPrint(hba, "NULL Srb map, tag:0x%x \n", unsigned(tag));
        } else if (request->tag != tag) {
            DebugPrint(hba, "Invalid Srb map %X Cdb:\n", unsigned(tag));
            for (int b = 0; b < 16; ++b)
                DebugPrint(hba, "%2.2X ", unsigned(request->frame.cdb[b]));
            hba->tags.put(tag);
        } else {
            request->transferCount = 0;
            request->completionStatus = entry[4];
            if (request->srb)
                ApplyFirmwareStatus(hba, request, entry);
            hba->completion.pushBack(request);
        }

        sharedWrite16(entry + 2, kOutboundEmptyTag);
        if (next < current)
            toggle ^= r.toggleBit;
        if (mu->outstanding)
            --mu->outstanding;
        mu->watchdog = 0;
        current = next;
        ++read;
    }
    if (read) {
        mu->outboundReadPointer = toggle | (current & r.slotMask);
        WriteRegister(hba, r.outboundReadPointer, mu->outboundReadPointer);
    }
}

// Handles the doorbell and outbound causes, and returns true when the caller should drain
// completions. A cause of 0 makes it read the register itself; mask selects the bits to serve.
bool MuCauseDispatch(HbaExtension *hba, ULONG mask, ULONG cause)
{
    const RegisterMap &r = hba->regs;
    MessageUnit *mu = &hba->mu;
    if (cause == 0)
        cause = ReadRegister(hba, r.interruptCause);
    if (cause == 0xFFFFFFFFu) {
        MarkRemoved(hba);
        return false;
    }
    cause &= mask;

    if (cause & r.doorbellBit) {
        const ULONG doorbell = ReadRegister(hba, r.firmwareDoorbell) & mu->doorbellMask;
        // Acknowledged before it is handled, so a doorbell rung during the step is not wiped out
        // with this one.
        WriteRegister(hba, r.firmwareDoorbell, doorbell);
        if (doorbell & 1)
            MuHandshakeStep(mu);
        // Bits 1 and 3 are only recorded.
        if ((doorbell & 4) && HandshakeState(mu) == kHandshakeDone)
            BusChange(hba);
        hba->accumulatedDoorbell |= doorbell;
    }
    if (HandshakeState(mu) != kHandshakeDone)
        return false;
    if (cause & r.messageUnitBit) {
        const ULONG value =
                ReadRegister(hba, r.outboundCause) & (r.outboundReadyBit | r.outboundErrorBits);
        WriteRegister(hba, r.outboundCause, value);
        if (value & r.outboundErrorBits)
            DebugPrint(hba, "MU OUTB ERROR:%x\n", value);
        if (value & r.outboundReadyBit)
            return true;
    }
    // With the handshake done but the adapter not yet ready, true takes HwInterrupt into the
    // branch that makes it ready, even with no completion waiting.
    return AdapterState(hba) != kAdapterReady;
}

} // namespace Ptstor
