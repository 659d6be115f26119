#include "Combine.h"

#include "HbaExtension.h"
#include "Ptstor.h"

#include <cstring>

namespace Ptstor {

namespace {

constexpr UCHAR kVendorRead = 0xC9;
constexpr UCHAR kVendorWrite = 0xCB;
constexpr ULONG kParameterList = 1024;
constexpr ULONG kBlock = 512;

inline ULONG get32(const UCHAR *p)
{
    return ULONG(p[0]) | ULONG(p[1]) << 8 | ULONG(p[2]) << 16 | ULONG(p[3]) << 24;
}
inline void put32(UCHAR *p, ULONG v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = UCHAR(v >> (8 * i));
}
inline ULONG64 getBig(const UCHAR *p, unsigned bytes)
{
    ULONG64 v = 0;
    for (unsigned i = 0; i < bytes; ++i)
        v = v << 8 | p[i];
    return v;
}
inline void putBig(UCHAR *p, ULONG64 v, unsigned bytes)
{
    for (unsigned i = 0; i < bytes; ++i)
        p[i] = UCHAR(v >> (8 * (bytes - 1 - i)));
}

inline USHORT deviceOf(const RequestContext *r)
{
    return USHORT(r->frame.targetId | r->frame.lun << 8);
}
inline ULONG entrySize(const HbaExtension *hba)
{
    return hba->capability & kCapabilityCompactSg ? 12 : 16;
}
// Scatter/gather entries one frame holds: the negotiated inbound entry size, and never more than
// the merge limit.
inline ULONG mergeEntryLimit(const HbaExtension *hba)
{
    const ULONG room = (hba->mu.inboundEntrySize - 32) / entrySize(hba);
    return room < CombineEngine::kMergeMaxEntries ? room : CombineEngine::kMergeMaxEntries;
}
inline ULONG maxSingle(const HbaExtension *hba)
{
    return hba->combineMaxSingle ? hba->combineMaxSingle : CombineEngine::kMergeMaxBytes;
}
inline ULONG vendorBudget(const HbaExtension *hba)
{
    return (hba->combineBudget ? hba->combineBudget : 0x1000) * 256;
}

// Appends the record's entries behind the frame's own, moving the last-entry bit.
void appendEntries(const HbaExtension *hba, RequestFrame &to, UCHAR *at, const RequestContext *r)
{
    const ULONG size = entrySize(hba);
    if (to.sgCount && at >= to.sgList + size) {
        UCHAR *flags = at - size + 8;
        const ULONG word = get32(flags);
        if (!(word & kSgChained))
            put32(flags, word & ~kSgLastEntry);
    }
    std::memcpy(at, r->frame.sgList, r->frame.sgCount * size);
}

void dispatch(HbaExtension *hba, RequestContext *r)
{
    const UCHAR op = r->frame.cdb[0];
    const USHORT device = deviceOf(r);
    if (device < CombineEngine::kDevices &&
        (IsReadOpcode(op) || IsWriteOpcode(op) || op == kVendorRead || op == kVendorWrite))
        ++hba->combine.devices[device].outstanding;
    QueuePending(hba, r);
}

void freeRecord(HbaExtension *hba, RequestContext *c)
{
    c->combineMarker = 0;
    c->subNext = c->subTail = nullptr;
    c->srb = nullptr;
    c->unit = nullptr;
    hba->combine.free.pushBack(c);
}

// Every sub-request, and finally the head, goes back to the queue on its own.
void resubmitSeparately(HbaExtension *hba, RequestContext *v)
{
    RequestContext *head = v->subNext;
    if (!head)
        return;
    auto resubmit = [&](RequestContext *r) {
        const USHORT device = deviceOf(r);
        if (device < CombineEngine::kDevices)
            ++hba->combine.devices[device].outstanding;
        // Built and to be sent: a request flushed before the firmware answers completes as an
        // error, never as a success without data.
        SetInternalStatus(r, kStatusBuilt);
        r->completionStatus = 8;
        r->flags &= USHORT(~kRequestPosted);
        QueuePending(hba, r);
    };
    for (RequestContext *r = head->subNext; r;) {
        RequestContext *next = r->subNext;
        r->subNext = nullptr;
        resubmit(r);
        r = next;
    }
    head->subNext = nullptr;
    resubmit(head);
}

void flushVendor(HbaExtension *hba, CombineDevice *d)
{
    if (RequestContext *v = d->vendor) {
        d->vendor = nullptr;
        if (d->vendorCount < 2) {
            resubmitSeparately(hba, v);
            freeRecord(hba, v);
        } else {
            ++hba->combine.vendorFrames;
            hba->combine.vendorRequests += d->vendorCount;
            dispatch(hba, v);
        }
    }
    d->vendorCount = 0;
    d->vendorEntries = 0;
    d->vendorBytes = 0;
    d->vendorHeader = nullptr;
    d->vendorSgPosition = nullptr;
}

void dispatchMerge(HbaExtension *hba, CombineDevice *d)
{
    RequestContext *m = d->merge;
    d->merge = nullptr;
    if (!m)
        return;
    if (!m->subNext) { // taken but never filled
        freeRecord(hba, m);
        return;
    }
    if (d->mergedCount) {
        ++hba->combine.mergedFrames;
        hba->combine.mergedRequests += d->mergedCount + 1;
        hba->combine.mergedBytes += m->frame.dataLength;
    }
    dispatch(hba, m);
}

bool canJoin(const HbaExtension *hba, const RequestContext *m, const RequestContext *r)
{
    if (!m->subNext)
        return true;
    return ULONG64(m->frame.dataLength) + r->frame.dataLength <= CombineEngine::kMergeMaxBytes &&
           ULONG(m->frame.sgCount) + r->frame.sgCount <= mergeEntryLimit(hba) &&
           m->frame.cdb[0] == r->frame.cdb[0];
}

void growCount(UCHAR *cdb, ULONG blocks)
{
    switch (cdb[0] & 0xF0) {
    case 0x00:
        cdb[4] = UCHAR(cdb[4] + blocks);
        break;
    case 0x20:
        putBig(cdb + 7, getBig(cdb + 7, 2) + blocks, 2);
        break;
    case 0xA0:
        putBig(cdb + 6, getBig(cdb + 6, 4) + blocks, 4);
        break;
    case 0x80:
        putBig(cdb + 10, getBig(cdb + 10, 4) + blocks, 4);
        break;
    default:
        break;
    }
}

void append(HbaExtension *hba, CombineDevice *d, RequestContext *m, RequestContext *r)
{
    r->subNext = nullptr;
    if (!m->subNext) {
        m->combineMarker = kMarkerMerge;
        m->srb = r->srb;
        m->unit = r->unit;
        m->completion = nullptr;
        m->completionStatus = 8;
        m->transferCount = 0;
        m->tag = TagPool::kNone;
        std::memcpy(&m->frame, &r->frame, 32 + r->frame.sgCount * entrySize(hba));
        m->subNext = m->subTail = r;
        d->mergedCount = 0;
        return;
    }
    m->subTail->subNext = r;
    m->subTail = r;
    appendEntries(hba, m->frame, m->frame.sgList + m->frame.sgCount * entrySize(hba), r);
    m->frame.sgCount = UCHAR(m->frame.sgCount + r->frame.sgCount);
    m->frame.dataLength += r->frame.dataLength;
    growCount(m->frame.cdb, r->frame.dataLength / kBlock);
    ++d->mergedCount;
}

void vendorStage(HbaExtension *hba, CombineDevice *d, RequestContext *r)
{
    if (!(hba->capability & kCapabilityCombined)) {
        if (d)
            flushVendor(hba, d);
        if (r)
            dispatch(hba, r);
        return;
    }
    if (!r) {
        if (d)
            flushVendor(hba, d);
        return;
    }
    if (!d) {
        dispatch(hba, r);
        return;
    }
    const UCHAR opcode = r->frame.cdb[0];
    if (r->combineMarker || !d->enabled || !(IsReadOpcode(opcode) || IsWriteOpcode(opcode))) {
        flushVendor(hba, d);
        dispatch(hba, r);
        return;
    }
    const UCHAR op = IsReadOpcode(opcode) ? kVendorRead : kVendorWrite;
    const UCHAR previous = d->lastVendorOp;
    d->lastVendorOp = op;
    const ULONG size = entrySize(hba);
    const ULONG frameBytes = hba->mu.inboundEntrySize;
    const ULONG count = r->frame.sgCount;
    const ULONG length = r->frame.dataLength;
    ULONG64 lba = 0, blocks = 0;
    DecodeCdb(r->frame.cdb, &lba, &blocks);
    // A descriptor carries the LBA's low 32 bits: a request reaching 2^32 goes alone.
    const bool lowLba = lba + (blocks ? blocks : 1) - 1 < (1ull << 32);
    RequestContext *v = d->vendor;
    const ULONG entriesBefore = v ? d->vendorEntries : 0;
    // Entries stop short of the parameter list at frame offset 1024.
    const bool sgRoom = 32 + (entriesBefore + count) * size <= kParameterList;
    const bool fits = (count + 2) * 16 + (v ? d->vendorBytes : 32) + 8 <= frameBytes;
    const bool budget = !v || ULONG64(v->frame.dataLength) + length <= vendorBudget(hba);
    if (previous != op || !fits || length >= maxSingle(hba) || !lowLba || !sgRoom || !budget ||
        length % kBlock) {
        flushVendor(hba, d);
        dispatch(hba, r);
        return;
    }
    if (!v) {
        v = hba->combine.free.popFront();
        if (!v) {
            flushVendor(hba, d);
            dispatch(hba, r);
            return;
        }
        v->combineMarker = kMarkerVendor;
        v->srb = r->srb;
        v->unit = r->unit;
        v->completion = nullptr;
        v->completionStatus = 8;
        v->transferCount = 0;
        v->tag = TagPool::kNone;
        std::memcpy(&v->frame, &r->frame, 32);
        v->frame.sgCount = 0;
        v->frame.dataLength = 0;
        v->frame.cdb[0] = op;
        v->frame.cdb[4] = 0;
        v->frame.cdb[8] = 0;
        v->frame.cdb[9] = 0;
        v->subNext = v->subTail = r;
        r->subNext = nullptr;
        d->vendor = v;
        d->vendorCount = 0;
        d->vendorEntries = 0;
        d->vendorBytes = 32;
        d->vendorHeader = reinterpret_cast<PUCHAR>(&v->frame) + kParameterList;
        d->vendorSgPosition = v->frame.sgList;
        std::memset(d->vendorHeader, 0, 16);
    } else {
        r->subNext = nullptr;
        v->subTail->subNext = r;
        v->subTail = r;
    }
    const ULONG requestBlocks = length / kBlock;
    UCHAR *header = d->vendorHeader;
    UCHAR *descriptor = header + 16 + 8 * d->vendorCount;
    descriptor[0] = 0;
    descriptor[1] = 0;
    putBig(descriptor + 2, requestBlocks, 2);
    putBig(descriptor + 4, ULONG(lba), 4);
    ++d->vendorCount;
    putBig(header, 16 + 8 * d->vendorCount, 4);
    putBig(header + 4, d->vendorCount, 2);
    const ULONG totalBlocks = ULONG(getBig(header + 8, 4)) + requestBlocks;
    putBig(header + 8, totalBlocks, 4);
    v->frame.cdb[4] = UCHAR(d->vendorCount);
    v->frame.cdb[8] = UCHAR(totalBlocks);
    v->frame.cdb[9] = UCHAR(totalBlocks >> 8);
    d->vendorBytes += 8 + size * count;
    appendEntries(hba, v->frame, d->vendorSgPosition, r);
    d->vendorSgPosition += size * count;
    v->frame.sgCount = UCHAR(v->frame.sgCount + count);
    v->frame.dataLength += length;
    d->vendorEntries += count;

    const bool hold = d->outstanding && d->vendorCount < CombineEngine::kVendorMaxRequests &&
                      d->vendorEntries < CombineEngine::kVendorMaxEntries &&
                      d->vendorBytes < frameBytes && v->frame.dataLength < vendorBudget(hba) &&
                      (count + 2) * 16 + d->vendorBytes + 8 <= frameBytes;
    if (!hold)
        flushVendor(hba, d);
}

} // namespace

bool IsReadOpcode(UCHAR opcode)
{
    return opcode == 0x08 || opcode == 0x28 || opcode == 0xA8 || opcode == 0x88;
}

bool IsWriteOpcode(UCHAR opcode)
{
    return opcode == 0x0A || opcode == 0x2A || opcode == 0xAA || opcode == 0x8A;
}

bool DecodeCdb(const UCHAR *cdb, ULONG64 *lba, ULONG64 *count)
{
    switch (cdb[0]) {
    case 0x08:
    case 0x0A:
        *lba = ULONG64(cdb[1] & 0x1F) << 16 | ULONG64(cdb[2]) << 8 | cdb[3];
        *count = cdb[4];
        return true;
    case 0x28:
    case 0x2A:
    case 0x2F:
        *lba = getBig(cdb + 2, 4);
        *count = getBig(cdb + 7, 2);
        return true;
    case 0xA8:
    case 0xAA:
        *lba = getBig(cdb + 2, 4);
        *count = getBig(cdb + 6, 4);
        return true;
    case 0x88:
    case 0x8A:
    case 0x8F:
        *lba = getBig(cdb + 2, 8);
        *count = getBig(cdb + 10, 4);
        return true;
    default:
        return false;
    }
}

void CombineLayout(HbaExtension *hba)
{
    CombineEngine &e = hba->combine;
    std::memset(&e, 0, sizeof(e));
    e.free.reset();
    const ULONG64 base = UncachedPhysical(hba);
    for (ULONG i = 0; i < hba->maxIoConfigured; ++i) {
        RequestContext *r = &hba->combineRecords[i];
        std::memset(r, 0, sizeof(*r));
        r->hba = hba;
        r->tag = TagPool::kNone;
        r->stopDevice = kNoDevice;
        r->framePhysical = base + ULONG64(reinterpret_cast<PUCHAR>(r) - hba->uncachedVirtual);
        e.free.pushBack(r);
    }
    e.maxSingle = CombineEngine::kMergeMaxBytes;
    e.budgetUnit = 0x1000;
    e.constant = 8;
}

void CombineArm(HbaExtension *hba)
{
    CombineEngine &e = hba->combine;
    e.dispatchQueue = &hba->pending;
    e.started = TRUE;
    for (CombineDevice &d : e.devices) {
        d.enabled = 1;
        d.sgThreshold = 128;
    }
}

void CombineSubmit(HbaExtension *hba, RequestContext *r)
{
    const USHORT device = deviceOf(r);
    if (device >= CombineEngine::kDevices) {
        vendorStage(hba, nullptr, r);
        return;
    }
    CombineDevice *d = &hba->combine.devices[device];
    const UCHAR opcode = r->frame.cdb[0];
    const bool read = IsReadOpcode(opcode);
    if (d->enabled && (read || IsWriteOpcode(opcode)) && r->srb &&
        r->srb->DataTransferLength < CombineEngine::kMergeMaxBytes) {
        const UCHAR direction = read ? 1 : 0;
        if (direction != d->direction) {
            d->direction = direction;
        } else {
            ULONG64 lba = 0, count = 0;
            DecodeCdb(r->frame.cdb, &lba, &count);
            d->run = lba == d->nextLba ? d->run + 1 : 0;
            d->nextLba = lba + count;
            if (d->run > 254)
                d->run = 32;
            // Only a sequential run on a busy device joins a merge record: a request that does
            // not continue the record's blocks would be written at the record's LBA.
            if (d->outstanding && d->run > 31) {
                RequestContext *m = d->merge;
                if (m && !canJoin(hba, m, r)) {
                    flushVendor(hba, d);
                    dispatchMerge(hba, d);
                    m = nullptr;
                }
                if (!m) {
                    m = hba->combine.free.popFront();
                    if (m) {
                        m->combineMarker = 0;
                        m->subNext = m->subTail = nullptr;
                        d->merge = m;
                    }
                }
                if (m) {
                    append(hba, d, m, r);
                    const ULONG length = m->frame.dataLength;
                    if (length < CombineEngine::kMergeMaxBytes &&
                        ((length & 0xFFFF) != 0 || 2 * ULONG(m->frame.sgCount) < d->sgThreshold) &&
                        ULONG(m->frame.sgCount) < mergeEntryLimit(hba))
                        return;
                    flushVendor(hba, d);
                    dispatchMerge(hba, d);
                    return;
                }
            }
        }
    }
    if (d->merge) {
        flushVendor(hba, d);
        dispatchMerge(hba, d);
    }
    vendorStage(hba, d, r);
}

void CombineCompletionHook(HbaExtension *hba, RequestContext *r)
{
    const USHORT device = deviceOf(r);
    const UCHAR opcode = r->frame.cdb[0];
    if (device >= CombineEngine::kDevices || !(IsReadOpcode(opcode) || IsWriteOpcode(opcode)))
        return;
    CombineDevice *d = &hba->combine.devices[device];
    if (d->outstanding)
        --d->outstanding;
    if (d->outstanding == 0) {
        flushVendor(hba, d);
        dispatchMerge(hba, d);
    }
}

void CombineFlushAll(HbaExtension *hba)
{
    for (CombineDevice &d : hba->combine.devices) {
        flushVendor(hba, &d);
        dispatchMerge(hba, &d);
    }
}

void CombineResolve(HbaExtension *hba, RequestContext *c)
{
    const USHORT device = deviceOf(c);
    CombineDevice *d = device < CombineEngine::kDevices ? &hba->combine.devices[device] : nullptr;
    RequestContext *head = c->subNext;
    if (head && head->srb && head->srb->ScsiStatus == kStatusSuccess) {
        ULONG count = 0;
        for (RequestContext *r = head; r; r = r->subNext)
            ++count;
        if (d)
            d->outstanding = USHORT(d->outstanding + count - 1);
        for (RequestContext *r = head->subNext; r;) {
            RequestContext *next = r->subNext;
            r->subNext = nullptr;
            SetInternalStatus(r, kStatusSuccess);
            NormalCompletion(hba, r);
            r = next;
        }
        head->subNext = nullptr;
        NormalCompletion(hba, head);
    } else {
        if (d) {
            if (d->outstanding)
                --d->outstanding;
            d->run = 0;
        }
        resubmitSeparately(hba, c);
    }
    freeRecord(hba, c);
}

} // namespace Ptstor
