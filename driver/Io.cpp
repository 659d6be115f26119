// I/O submission and completion: HwBuildIo and HwStartIo, the frame and scatter/gather list of a
// request, status finishing, the completion routines and the internal requests.
#include "DebugPrint.h"
#include "HbaExtension.h"
#include "PrivateControl.h"
#include "Ptstor.h"

#include <cstring>

namespace Ptstor {

namespace {

constexpr UCHAR kCdbStartStop = 0x1B;
constexpr UCHAR kCdbSynchronizeCache = 0x35;
constexpr UCHAR kCdbCore = 0xE1;
constexpr UCHAR kCoreShutdown = 0x0B;
// Least sense buffer that FinishStatus builds sense data in; with less room a not-ready or medium
// error is reported without autosense.
constexpr ULONG kSenseBuilt = 18;
constexpr USHORT kDepthMin = 20;
constexpr USHORT kDepthMax = 254;

inline void put32(UCHAR *p, ULONG v)
{
    p[0] = UCHAR(v);
    p[1] = UCHAR(v >> 8);
    p[2] = UCHAR(v >> 16);
    p[3] = UCHAR(v >> 24);
}
inline ULONG get32(const UCHAR *p)
{
    return ULONG(p[0]) | ULONG(p[1]) << 8 | ULONG(p[2]) << 16 | ULONG(p[3]) << 24;
}

inline bool compactSg(const HbaExtension *hba)
{
    return Capability(hba) & kCapabilityCompactSg;
}

// For requests that never reach HwStartIo: it bypasses the lists and leaves alone the outstanding
// counts that HwStartIo would have raised.
void completeNow(HbaExtension *hba, RequestContext *request)
{
    FinishStatus(hba, request);
    StorPortNotification(RequestComplete, hba, request->srb);
}

// Appends one entry in the adapter's current form; the previous entry loses its last-entry bit.
void appendEntry(HbaExtension *hba, RequestContext *request, ULONG64 address, ULONG length)
{
    RequestFrame &f = request->frame;
    const bool compact = compactSg(hba);
    // Entries take 12 bytes in the compact form, with the length in the low 22 bits of the flags
    // word, and 16 otherwise, with the length in a word of its own.
    const ULONG size = compact ? 12 : 16;
    if (f.sgCount) {
        UCHAR *previous = f.sgList + (f.sgCount - 1) * size;
        UCHAR *flags = previous + 8;
        ULONG word = get32(flags);
        if (!(word & kSgChained))
            put32(flags, word & ~kSgLastEntry);
    }
    UCHAR *e = f.sgList + f.sgCount * size;
    put32(e, ULONG(address));
    put32(e + 4, ULONG(address >> 32));
    if (compact) {
        put32(e + 8, (length & 0x3FFFFF) | kSgLastEntry);
    } else {
        put32(e + 8, kSgLastEntry);
        put32(e + 12, length);
    }
    ++f.sgCount;
    request->sgTotalLength += length;
}

// The SRB's data as scatter/gather entries; false for no list, or one the frame cannot hold.
bool buildSgList(HbaExtension *hba, RequestContext *request)
{
    STOR_SCATTER_GATHER_LIST *list = StorPortGetScatterGatherList(hba, request->srb);
    request->sgTable = list;
    if (!list || list->NumberOfElements == 0)
        return false;
    const ULONG entrySize = compactSg(hba) ? 12 : 16;
    // room is what the frame physically holds in the current form, while sgMaximum comes from the
    // adapter's sgElements; the smaller wins, since appendEntry itself does not test for space.
    const ULONG room = (sizeof(request->frame.sgList)) / entrySize;
    ULONG limit = request->sgMaximum;
    if (limit > room)
        limit = room;
    if (list->NumberOfElements > limit)
        return false;
    for (ULONG i = 0; i < list->NumberOfElements; ++i) {
        const STOR_SCATTER_GATHER_ELEMENT &e = list->List[i];
        // 22 bits hold lengths up to 4194303 bytes, so a longer element has no compact form.
        if (compactSg(hba) && e.Length > 0x3FFFFF)
            return false;
        appendEntry(hba, request, ULONG64(e.PhysicalAddress.QuadPart), e.Length);
    }
    request->sgUsed = request->frame.sgCount;
    // A list that does not add up to the SRB's length is refused, so buildRequest answers busy
    // rather than send a transfer of the wrong size.
    return request->sgTotalLength == request->srb->DataTransferLength;
}

// Rewrites standard entries in the compact form, in place (entries only shrink).
void compactEntries(RequestContext *request)
{
    // Entry i moves from offset 16 * i to 12 * i, so the loop must run upwards: entry 3 goes from
    // 48 to 36, over space whose entry is already converted. Each entry is read into locals first
    // because entry 1, at 16 to 31, lands on 12 to 23 and overlaps itself.
    RequestFrame &f = request->frame;
    for (ULONG i = 0; i < f.sgCount; ++i) {
        const UCHAR *from = f.sgList + i * 16;
        const ULONG low = get32(from), high = get32(from + 4);
        const ULONG flags = get32(from + 8), length = get32(from + 12);
        UCHAR *to = f.sgList + i * 12;
        put32(to, low);
        put32(to + 4, high);
        put32(to + 8, (length & 0x3FFFFF) | (flags & 0xFFC00000u));
    }
}

void shutdownCompletion(HbaExtension *hba, RequestContext *request)
{
    UnitOf(hba, request);
    NormalCompletion(hba, request);
}

// For commands that the driver makes up from a shutdown or flush SRB, whose own CDB and data
// length do not apply.
void fillNoData(RequestContext *request, UCHAR opcode)
{
    RequestFrame &f = request->frame;
    f.commandFlags = kFrameNoData;
    f.dataLength = 0;
    f.sgCount = 0;
    f.fromSrb = 1;
    std::memset(f.cdb, 0, sizeof(f.cdb));
    f.cdb[0] = opcode;
    request->sgTotalLength = 0;
}

// Builds the request for the SRB; false when it was completed here (status set, not yet
// finished).
bool buildRequest(HbaExtension *hba, RequestContext *request)
{
    SCSI_REQUEST_BLOCK *srb = request->srb;
    // Whatever returns false below without choosing a status is answered as an invalid request.
    // The completionStatus of 8 keeps a request that the firmware has not answered out of
    // noteSuccess.
    srb->ScsiStatus = kStatusInvalidRequest;
    request->completionStatus = 8;
    request->completion = &NormalCompletion;
    request->dataBuffer = srb->DataBuffer;
    request->transferCount = 0;
    request->tag = TagPool::kNone;
    ULONG contiguous = 0;
    const STOR_PHYSICAL_ADDRESS physical =
            StorPortGetPhysicalAddress(hba, srb, &request->frame, &contiguous);
    // 0 marks a frame without a bus address. It is judged only after the switch, so requests
    // answered here, such as the PnP ones, do not need a mapping.
    request->framePhysical = 0;
    if ((physical.LowPart == 0 || physical.LowPart == 0xFFFFFFFFu) && physical.HighPart == 0)
        DebugPrint(hba, "OS can't map srb extension!!\n");
    else
        request->framePhysical = ULONG64(physical.QuadPart);

    if (AdapterState(hba) == kAdapterFailed) {
        srb->ScsiStatus = kStatusInvalidRequest;
        return false;
    }
    if (srb->Function == SRB_FUNCTION_IO_CONTROL && srb->DataBuffer &&
        srb->DataTransferLength >= sizeof(SRB_IO_CONTROL)) {
        SRB_IO_CONTROL header;
        std::memcpy(&header, srb->DataBuffer, sizeof(header));
        if (header.ControlCode == kControlQueryTarget || header.ControlCode == kControlStopDisk) {
            // The control is answered at once; a disk to stop is only noted in stopDevice, since
            // the lists belong to the StartIo lock, and HwStartIo queues the command.
            const PrivateControlResult result = HandlePrivateControl(srb);
            srb->ScsiStatus = result.status;
            if (result.stopDisk)
                request->stopDevice = result.deviceId;
            return false;
        }
    }

    RequestFrame &f = request->frame;
    std::memcpy(f.cdb, srb->Cdb, sizeof(f.cdb));
    f.cdbLength = 16;
    f.targetId = srb->TargetId;
    f.lun = srb->Lun;
    f.sgCount = 0;
    f.fromSrb = 1;
    f.commandFlags = 0;
    f.dataLength = srb->DataTransferLength;
    request->sgMaximum = UCHAR(hba->sgElements > 255 ? 255 : hba->sgElements);
    request->sgUsed = 0;
    request->sgTotalLength = 0;

    switch (srb->Function) {
    case SRB_FUNCTION_EXECUTE_SCSI:
        if (srb->DataTransferLength == 0) {
            f.commandFlags = kFrameNoData;
        } else {
            if (srb->SrbFlags & SRB_FLAGS_DATA_IN)
                f.commandFlags |= kFrameDataIn;
            if (srb->SrbFlags & SRB_FLAGS_DATA_OUT)
                f.commandFlags |= kFrameDataOut;
            // Before the handshake is over the adapter's entry form may not be settled yet; the
            // flag has SendPending bring the entries into the compact form if the adapter uses it.
            if (HandshakeState(&hba->mu) != kHandshakeDone)
                request->flags |= kRequestRebuildSg;
            if (!buildSgList(hba, request)) {
                DebugPrint(hba, "//%d/%d/os no sg/%d\n", int(srb->TargetId), int(srb->Lun),
                           int(srb->DataTransferLength));
                srb->ScsiStatus = kStatusBusy;
                return false;
            }
        }
        break;
    case SRB_FUNCTION_SHUTDOWN: {
        DebugPrint(hba, "Got shutdown request.\n");
        if (!hba->dumpMode && hba->activeLuns > 1) {
            srb->ScsiStatus = kStatusSuccess;
            return false;
        }
        fillNoData(request, kCdbCore);
        f.cdb[1] = 0x01;
        f.cdb[2] = kCoreShutdown;
        f.dataLength = 0;
        request->completion = &shutdownCompletion;
        DebugPrint(hba, "Send shutdown request.\n");
        break;
    }
    case SRB_FUNCTION_FLUSH:
        fillNoData(request, kCdbSynchronizeCache);
        break;
    case SRB_FUNCTION_PNP: {
        if (srb->Length < sizeof(SCSI_PNP_REQUEST_BLOCK))
            return false;
        const auto *pnp = static_cast<const SCSI_PNP_REQUEST_BLOCK *>(srb);
        switch (pnp->PnPAction) {
        case StorStartDevice:
        case StorRemoveDevice:
        case StorStopDevice:
        case StorFilterResourceRequirements:
            srb->ScsiStatus = kStatusSuccess;
            break;
        case StorQueryCapabilities:
            if (srb->TargetId != kControllerTargetId) {
                if (!srb->DataBuffer || srb->DataTransferLength < sizeof(STOR_DEVICE_CAPABILITIES))
                    return false;
                STOR_DEVICE_CAPABILITIES caps;
                std::memcpy(&caps, srb->DataBuffer, sizeof(caps));
                caps.Capabilities |= STOR_CAPABILITY_REMOVABLE;
                std::memcpy(srb->DataBuffer, &caps, sizeof(caps));
            }
            srb->ScsiStatus = kStatusSuccess;
            break;
        default:
            break;
        }
        return false;
    }
    default:
        DebugPrint(hba, "unhandled srb function 0x%x.\n", unsigned(srb->Function));
        return false;
    }
    if (request->framePhysical == 0) {
        srb->ScsiStatus = kStatusBusy;
        return false;
    }
    srb->ScsiStatus = kStatusBuilt;
    return true;
}

// Status of a record in the unit's bookkeeping after a successful completion.
void noteSuccess(HbaExtension *hba, RequestContext *request, LunExtension *unit)
{
    const RequestFrame &f = request->frame;
    SCSI_REQUEST_BLOCK *srb = request->srb;
    if (f.targetId == kControllerTargetId) {
        unit->targetDepth = 1;
        return;
    }
    if (!srb)
        return;
    unit->flags |= kLunSeen;
    // A unit last seen in an older bus generation loses its active state and its depth window.
    // wasActive is read after this, so dropping the stale bits does not itself count activeLuns
    // down; clearing windowStartCount makes queueDepthWindow open a fresh window.
    if (unit->busGeneration != hba->busGeneration) {
        unit->flags &= ~(kLunActive | kLunStarted);
        unit->busGeneration = hba->busGeneration;
        unit->windowStartCount = 0;
        unit->windowEnd = hba->timers.now;
    }
    const ULONG wasActive = unit->flags & kLunActive;
    if (srb->Function == SRB_FUNCTION_SHUTDOWN) {
        unit->flags &= ~(kLunActive | kLunStarted);
        ++hba->shutdownLuns;
    } else if (srb->Function == SRB_FUNCTION_EXECUTE_SCSI) {
        const UCHAR opcode = srb->Cdb[0];
        if (IsReadWriteVerify(opcode)) {
            unit->flags |= kLunActive;
        } else if (opcode == kCdbStartStop) {
            const bool start = srb->Cdb[4] & 1;
            DebugPrint(hba, "START_STOP(%s) Device ok tid: %d lun: %d\n", start ? "start" : "stop",
                       int(srb->TargetId), int(srb->Lun));
            if (start) {
                if (hba->firstStartedTarget == 0xFFFFFFFFu) {
                    hba->firstStartedTarget = srb->TargetId;
                    DebugPrint(hba, "Found Os Drive(Start):%d\n", int(srb->TargetId));
                }
                unit->flags |= kLunActive | kLunStarted;
            } else {
                unit->flags &= ~(kLunActive | kLunStarted);
                ++hba->stoppedLuns;
            }
        }
    }
    const ULONG isActive = unit->flags & kLunActive;
    // activeLuns moves only when the active bit changes, so repeated reads on one unit count it
    // once, and the test for 0 keeps the count from wrapping.
    if (isActive != wasActive) {
        if (isActive)
            ++hba->activeLuns;
        else if (hba->activeLuns)
            --hba->activeLuns;
        if (unit->discoveryGeneration != hba->discoveryGeneration) {
            unit->discoveryGeneration = hba->discoveryGeneration;
            DebugPrint(hba, "Totally %d luns discovered!! %d\n", int(hba->activeLuns), 128);
        }
    }
}

// The unit's queue-depth window, at each successful completion.
void queueDepthWindow(HbaExtension *hba, LunExtension *unit)
{
    // The depth starts at 128 and is recomputed at the first successful completion once windowEnd
    // is reached, 400 counts of timers.now later, as the window's peak of outstanding requests
    // plus 32: a peak of 40 gives 72.
    const ULONG64 now = hba->timers.now;
    if (unit->windowStartCount == 0) {
        unit->targetDepth = 128;
        unit->windowStartCount = hba->startedTotal ? hba->startedTotal : 1;
        unit->windowEnd = now + 400;
        return;
    }
    if (now < unit->windowEnd)
        return;
    ULONG peak = unit->peak;
    const ULONG firmware = unit->firmwareCompletionsInWindow;
    const ULONG completions = unit->completedInWindow;
    // When a busy window has fewer firmware completions than finished requests, the peak is scaled
    // up by their ratio. A peak of 40 with 11999 completions and 5999 firmware ones gives 40 *
    // 12000 / 6000 = 80, and so a target of 112. The product is taken in 64 bits because it can
    // exceed 32.
    if (firmware > 5000 && firmware < completions)
        peak = ULONG(ULONG64(peak) * (completions + 1) / (firmware + 1));
    const ULONG target = peak + 32;
    unit->targetDepth = USHORT(target > 0xFFFF ? 0xFFFF : target);
    unit->postedInWindow = 0;
    unit->firmwareCompletionsInWindow = 0;
    unit->startedInWindow = 0;
    unit->completedInWindow = 0;
    unit->peak = 0;
    unit->windowEnd = now + 400;
}

// Completion of the command that queueStopDisk sends. The first pass, for the stop, turns the same
// request into a start and queues it again whatever the stop's outcome; the second pass sees the
// start bit and hands the request back through InternalCompletion. It depends on CompleteList
// having returned the tag already, as QueuePending forgets it.
void startStopCompletion(HbaExtension *hba, RequestContext *request)
{
    const bool start = request->frame.cdb[4] & 1;
    DebugPrint(hba, "SCSI_CMD_START_STOP_UNIT Callback %s\n", start ? "START" : "STOP");
    if (!start) {
        request->frame.cdb[4] = 1;
        request->completionStatus = 8;
        request->flags &= USHORT(~kRequestPosted);
        QueuePending(hba, request);
        return;
    }
    InternalCompletion(hba, request);
}

void queueStopDisk(HbaExtension *hba, USHORT deviceId)
{
    RequestContext *internal = GetInternalRequest(hba, deviceId);
    if (!internal)
        return;
    internal->frame.cdb[0] = kCdbStartStop;
    internal->frame.cdb[4] = 0;
    internal->completion = &startStopCompletion;
    QueuePending(hba, internal);
}

} // namespace

// 0x2F and 0x8F are the SCSI commands VERIFY(10) and VERIFY(16); like reads and writes they mark a
// unit active in noteSuccess.
bool IsReadWriteVerify(UCHAR opcode)
{
    return IsReadOpcode(opcode) || IsWriteOpcode(opcode) || opcode == 0x2F || opcode == 0x8F;
}

// self doubles as the sign that the unit extension has been set up: if it does not point at the
// extension itself, the whole is zeroed once, and later calls leave the counters alone. The result
// is null when the port has no such unit, so callers must test it.
LunExtension *PrepareUnit(HbaExtension *hba, UCHAR path, UCHAR target, UCHAR lun)
{
    auto *unit = static_cast<LunExtension *>(StorPortGetLogicalUnit(hba, path, target, lun));
    if (unit && unit->self != unit) {
        std::memset(unit, 0, sizeof(*unit));
        unit->self = unit;
        unit->listHead[0] = unit->listHead[1] = nullptr;
    }
    return unit;
}

// Looks the unit up once and keeps it in the request. Without an SRB, as for internal requests,
// the address comes from the frame, with path 0; a null result is not kept, so the next call tries
// again.
LunExtension *UnitOf(HbaExtension *hba, RequestContext *request)
{
    if (!request->unit) {
        if (request->srb)
            request->unit = PrepareUnit(hba, request->srb->PathId, request->srb->TargetId,
                                        request->srb->Lun);
        else
            request->unit = PrepareUnit(hba, 0, request->frame.targetId, request->frame.lun);
    }
    return request->unit;
}

// A tag still in the request is forgotten here, not returned, so it must have gone back to the
// pool before; MuPostRequests takes a new one.
void QueuePending(HbaExtension *hba, RequestContext *request)
{
    request->tag = TagPool::kNone;
    hba->pending.pushBack(request);
}

// Until this call ScsiStatus holds the driver's internal status; here it becomes the SrbStatus and
// SCSI status that the port expects. The flag lets this happen once only: NormalCompletion comes
// here again for a request that HwBuildIo finished, and a second pass would take the final 0 or 2
// for an internal code.
void FinishStatus(HbaExtension *, RequestContext *request)
{
    SCSI_REQUEST_BLOCK *srb = request->srb;
    if (!srb || (request->flags & kRequestStatusFinished))
        return;
    request->flags |= kRequestStatusFinished;
    const UCHAR internal = srb->ScsiStatus;
    const bool senseRoom = srb->SenseInfoBuffer && srb->SenseInfoBufferLength >= kSenseBuilt;
    auto buildSense = [&](UCHAR key) {
        if (!senseRoom)
            return;
        auto *sense = static_cast<UCHAR *>(srb->SenseInfoBuffer);
        // 0xF0 is current fixed-format sense with its valid bit set; the key goes into the low
        // four bits of byte 2, whose upper bits are kept.
        sense[0] = 0xF0;
        sense[2] = UCHAR((sense[2] & 0xF0) | key);
        sense[7] = 11;
        sense[12] = 0;
        sense[13] = 0;
    };
    switch (internal) {
    case kStatusSuccess:
        srb->SrbStatus = SRB_STATUS_SUCCESS;
        srb->ScsiStatus = 0;
        // A count beyond the buffer would report bytes that were never there.
        if (request->transferCount && request->transferCount <= srb->DataTransferLength)
            srb->DataTransferLength = request->transferCount;
        break;
    case kStatusNotReady:
    case kStatusMediumError:
        srb->SrbStatus =
                senseRoom ? SRB_STATUS_ERROR | SRB_STATUS_AUTOSENSE_VALID : SRB_STATUS_ERROR;
        srb->ScsiStatus = 2;
        buildSense(internal == kStatusNotReady ? 2 : 3);
        break;
    case kStatusBusy:
        srb->SrbStatus = SRB_STATUS_BUSY;
        srb->ScsiStatus = 0;
        break;
    case kStatusInvalidRequest:
    case 5:
        srb->SrbStatus = SRB_STATUS_INVALID_REQUEST;
        srb->ScsiStatus = 0;
        break;
    case kStatusNoDevice:
        srb->SrbStatus = SRB_STATUS_SELECTION_TIMEOUT;
        srb->ScsiStatus = 0;
        break;
    case 7:
        srb->SrbStatus =
                senseRoom ? SRB_STATUS_ERROR | SRB_STATUS_AUTOSENSE_VALID : SRB_STATUS_ERROR;
        srb->ScsiStatus = senseRoom ? 2 : 0;
        break;
    case kStatusCheckCondition:
        srb->SrbStatus = SRB_STATUS_ERROR | SRB_STATUS_AUTOSENSE_VALID;
        srb->ScsiStatus = 2;
        break;
    case kStatusBusReset:
        srb->SrbStatus = SRB_STATUS_BUS_RESET;
        srb->ScsiStatus = 0x40;
        break;
    default:
        srb->SrbStatus = SRB_STATUS_ERROR;
        srb->ScsiStatus = 0;
        break;
    }
}

// Builds the request outside the StartIo lock, so it leaves the request lists alone. It returns
// FALSE only for a request it has completed itself, which HwStartIo then does not see; one that
// buildRequest answered still returns TRUE, so that the counts HwStartIo raises and
// NormalCompletion lowers stay in step.
BOOLEAN HwBuildIo(PVOID extension, PSCSI_REQUEST_BLOCK srb)
{
    auto *hba = static_cast<HbaExtension *>(extension);
    auto *request = static_cast<RequestContext *>(srb->SrbExtension);
    request->hba = hba;
    request->srb = srb;
    request->unit = nullptr;
    request->flags = 0;
    request->combineMarker = 0;
    request->tag = TagPool::kNone;
    request->subNext = request->subTail = nullptr;
    request->stopDevice = kNoDevice;
    request->next = request->previous = nullptr;

    if (IsRemoved(hba)) {
        srb->ScsiStatus = kStatusNoDevice;
        completeNow(hba, request);
        return FALSE;
    }
    // Several processors may run HwBuildIo at once: state changes that the DPC and the timer
    // also make are taken under the StartIo lock and checked again there.
    if (AdapterState(hba) == kAdapterStopped || AdapterState(hba) == kAdapterFound) {
        bool stopped = false;
        PortLock lock;
        AcquirePortLock(hba, StartIoLock, &lock);
        // The first request moves a stopped adapter to found and goes back busy; a later one moves
        // it to started and calls AdapterStart. Because the state is read again under the lock, a
        // processor that saw stopped but came second takes the next step instead of repeating the
        // first.
        if (AdapterState(hba) == kAdapterStopped) {
            DebugPrint(hba, "Enter buildio first!!\n");
            WriteRegister(hba, hba->regs.interruptEnable, 0);
            SetAdapterState(hba, kAdapterFound);
            stopped = true;
        } else if (AdapterState(hba) == kAdapterFound) {
            SetAdapterState(hba, kAdapterStarted);
            AdapterStart(hba);
        }
        ReleasePortLock(hba, &lock);
        if (stopped) {
            srb->ScsiStatus = kStatusBusy;
            completeNow(hba, request);
            return FALSE;
        }
    }
    if (srb->QueueTag != SP_UNTAGGED)
        StorPortNotification(NextLuRequest, hba, int(srb->PathId), int(srb->TargetId),
                             int(srb->Lun));
    StorPortNotification(NextRequest, hba);

    if (!buildRequest(hba, request)) {
        FinishStatus(hba, request);
        // The flag makes SendPending put the request straight on the completion list, so it takes
        // no tag and is not posted.
        request->flags |= kRequestCompletedInBuildIo;
    }
    if (srb->Function == SRB_FUNCTION_SHUTDOWN) {
        PortLock lock;
        AcquirePortLock(hba, StartIoLock, &lock);
        if (LunExtension *unit = UnitOf(hba, request))
            unit->targetDepth = 1;
        ReleasePortLock(hba, &lock);
    }
    return TRUE;
}

BOOLEAN HwStartIo(PVOID extension, PSCSI_REQUEST_BLOCK srb)
{
    auto *hba = static_cast<HbaExtension *>(extension);
    auto *request = static_cast<RequestContext *>(srb->SrbExtension);
    if (LunExtension *unit = UnitOf(hba, request)) {
        ++unit->outstanding;
        ++unit->startedInWindow;
        if (unit->outstanding > unit->peak)
            unit->peak = unit->outstanding;
    }
    ++hba->outstanding;
    ++hba->startedTotal;
    // The stop command is queued ahead of the private request that asked for it, but that request
    // is already answered and does not wait for the disk.
    if (request->stopDevice != kNoDevice && AdapterState(hba) == kAdapterReady)
        queueStopDisk(hba, request->stopDevice);
    if (AdapterState(hba) == kAdapterReady && (g_driver.settings & kSettingCombining) &&
        !(request->flags & kRequestCompletedInBuildIo)) {
        CombineSubmit(hba, request);
    } else {
        QueuePending(hba, request);
    }
    // Does nothing until the adapter is ready; until then requests wait in pending for DpcRoutine
    // or HwInterrupt to find the handshake done.
    SendPending(hba, 0);
    return TRUE;
}

// Usual completion for a request from the port: takes back the counts that HwStartIo raised,
// finishes the status and returns the SRB. It also passes the unit's queue depth on to the port,
// as queueDepthWindow only computes it.
void NormalCompletion(HbaExtension *hba, RequestContext *request)
{
    SCSI_REQUEST_BLOCK *srb = request->srb;
    LunExtension *unit = UnitOf(hba, request);
    if (hba->outstanding)
        --hba->outstanding;
    ++hba->completedTotal;
    if (unit) {
        if (unit->outstanding)
            --unit->outstanding;
        ++unit->completedInWindow;
    }
    const bool inBuildIo = request->flags & kRequestCompletedInBuildIo;
    if ((g_driver.settings & kSettingCombining) && !inBuildIo)
        CombineCompletionHook(hba, request);
    if (!srb)
        return;
    FinishStatus(hba, request);
    if (srb->QueueTag != SP_UNTAGGED)
        StorPortNotification(NextLuRequest, hba, int(srb->PathId), int(srb->TargetId),
                             int(srb->Lun));
    StorPortNotification(NextRequest, hba);
    if (!inBuildIo && unit) {
        // Clamped to 20 through 254, so a target of 300 is set as 254. depthSet records only a
        // depth that the port accepted, so a refused one is tried again at the next completion.
        USHORT depth = unit->targetDepth;
        if (depth < kDepthMin)
            depth = kDepthMin;
        if (depth > kDepthMax)
            depth = kDepthMax;
        unit->targetDepth = depth;
        if (depth != unit->depthSet &&
            StorPortSetDeviceQueueDepth(hba, srb->PathId, srb->TargetId, srb->Lun, depth))
            unit->depthSet = depth;
    }
    // Worked out before RequestComplete, because the SRB and the request in its extension belong
    // to the port again afterwards.
    const bool transfer =
            srb->Function == SRB_FUNCTION_EXECUTE_SCSI && IsReadWriteVerify(srb->Cdb[0]);
    StorPortNotification(RequestComplete, hba, srb);
    if (transfer && hba->resetSnapshot != 0 && hba->resetSnapshot != 0xFF) {
        hba->resetSnapshot = 0;
        DebugPrint(hba, "Io still flows, discard old reset record......\n");
    }
}

void InternalCompletion(HbaExtension *hba, RequestContext *request)
{
    const RequestFrame &f = request->frame;
    if (f.cdb[0] == kCdbCore && f.cdb[2] == kCoreShutdown && request->completionStatus == 0)
        DebugPrint(hba, "CDB_CORE_SHUTDOWN success %d\n", 0);
    request->srb = nullptr;
    hba->internalFree.pushBack(request);
}

// Hands out a request without an SRB, for the caller to fill in the CDB and, if needed, its own
// completion. deviceId carries the target in the low byte and the LUN in the high one: 0x0203 is
// target 3, LUN 2. Returns null when the free list is empty.
RequestContext *GetInternalRequest(HbaExtension *hba, USHORT deviceId)
{
    RequestContext *request = hba->internalFree.popFront();
    if (!request) {
        DebugPrint(hba, "out of internal request!!\n");
        return nullptr;
    }
    request->flags = kRequestInternal;
    request->srb = nullptr;
    request->unit = nullptr;
    request->transferCount = 0;
    request->completionStatus = 8;
    request->combineMarker = 0;
    request->tag = TagPool::kNone;
    request->subNext = request->subTail = nullptr;
    request->completion = &InternalCompletion;
    RequestFrame &f = request->frame;
    f.targetId = UCHAR(deviceId);
    f.lun = UCHAR(deviceId >> 8);
    f.commandFlags = kFrameNoData;
    f.fromSrb = 0;
    f.cdbLength = 16;
    f.sgCount = 0;
    f.dataLength = 0;
    std::memset(f.cdb, 0, sizeof(f.cdb));
    if (compactSg(hba))
        put32(f.sgList + 8, kSgLastEntry);
    else
        put32(f.sgList + 12, 0);
    return request;
}

// Moves pending requests on, posts them and delivers what has completed, but only on a ready
// adapter. A budget of 0 means the default limit, a positive one caps the posts, and a negative
// one flushes: pending requests go back busy, and MuPostRequests fails those already in the ready
// list.
void SendPending(HbaExtension *hba, int budget)
{
    if (AdapterState(hba) != kAdapterReady)
        return;
    while (RequestContext *request = hba->pending.popFront()) {
        if (request->flags & kRequestRebuildSg) {
            if (compactSg(hba))
                compactEntries(request);
            request->flags &= USHORT(~kRequestRebuildSg);
        }
        if (budget < 0) {
            SetInternalStatus(request, kStatusBusy);
            request->completionStatus = 8;
            hba->completion.pushBack(request);
        } else if (request->flags & kRequestCompletedInBuildIo) {
            hba->completion.pushBack(request);
        } else {
            ++hba->handedToReady;
            hba->ready.pushBack(request);
        }
    }
    MuPostRequests(hba, budget);
    CompleteList(hba);
}

// Takes finished requests through the bookkeeping and then their completion routine. The tag, the
// in-flight counts and the posted flag are settled before the routine runs, because it may queue
// the request again or give its memory back to the port.
void CompleteList(HbaExtension *hba)
{
    ULONG returned = 0;
    while (returned < 9999) {
        RequestContext *request = hba->completion.popFront();
        if (!request)
            break;
        LunExtension *unit = UnitOf(hba, request);
        if (request->completionStatus == 0) {
            if (unit) {
                noteSuccess(hba, request, unit);
                queueDepthWindow(hba, unit);
            }
        } else if ((request->flags & kRequestPosted) && request->completionStatus == 8 && unit) {
            ++unit->errors;
            DebugPrint(hba, "//%d/%d/bz/CDB[%X|%X|%X]/Total:%ld", int(request->frame.targetId),
                       int(request->frame.lun), unsigned(request->frame.cdb[0]),
                       unsigned(request->frame.cdb[1]), unsigned(request->frame.cdb[2]),
                       long(unit->errors));
        }
        if (request->tag != TagPool::kNone) {
            if (hba->inFlight)
                --hba->inFlight;
            if (request->tag < TagPool::kTags) {
                hba->tagMap[request->tag] = nullptr;
                hba->tags.put(request->tag);
            }
            request->tag = TagPool::kNone;
            ++returned;
        }
        if (request->flags & kRequestPosted) {
            if (unit) {
                if (unit->inFlight)
                    --unit->inFlight;
                ++unit->firmwareCompletionsInWindow;
            }
        }
        request->flags &= USHORT(~kRequestPosted);
        if (request->combineMarker)
            CombineResolve(hba, request);
        else if (request->completion)
            request->completion(hba, request);
    }
}

// Gives queued requests back without sending them. A completion routine can queue new work, as
// startStopCompletion does, hence several rounds, limited to 8 so that the loop ends. Requests
// already posted to the firmware are not recalled.
void DrainAll(HbaExtension *hba)
{
    for (int round = 0; round < 8; ++round) {
        if (AdapterState(hba) == kAdapterReady) {
            SendPending(hba, -1);
        } else {
            // Not ready: nothing can be posted, so flush both lists directly.
            while (RequestContext *request = hba->pending.popFront()) {
                SetInternalStatus(request, kStatusBusy);
                request->completionStatus = 8;
                hba->completion.pushBack(request);
            }
            while (RequestContext *request = hba->ready.popFront()) {
                SetInternalStatus(request, kStatusError);
                hba->completion.pushBack(request);
            }
            CompleteList(hba);
        }
        if (hba->ready.empty() && hba->completion.empty() && hba->pending.empty())
            break;
    }
    DebugPrint(hba, "There is %d io sent.\n", int(hba->outstanding));
}

} // namespace Ptstor
