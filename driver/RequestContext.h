#pragma once

#include "storport.h"

#include <cstddef>

namespace Ptstor {

struct HbaExtension;
struct RequestContext;
struct LunExtension;

typedef void RequestCompletionRoutine(HbaExtension *hba, RequestContext *request);

// Request frame as the firmware reads it at the record's frame physical address: 32 bytes of
// header, then the scatter/gather list (standard 16-byte or compact 12-byte entries).
struct RequestFrame
{
    UCHAR targetId;
    UCHAR lun;
    USHORT tag;
    UCHAR commandFlags; // bit 0 no data, bit 3 data in, bit 4 data out
    UCHAR fromSrb;
    UCHAR cdbLength;
    UCHAR sgCount;
    ULONG dataLength;
    ULONG reserved;
    UCHAR cdb[16];
    UCHAR sgList[2048 - 32];
};
static_assert(sizeof(RequestFrame) == 2048, "a frame is one 2048-byte inbound entry");

constexpr UCHAR kFrameNoData = 0x01;
constexpr UCHAR kFrameDataIn = 0x08;
constexpr UCHAR kFrameDataOut = 0x10;
constexpr ULONG kSgLastEntry = 1u << 27;
constexpr ULONG kSgChained = 1u << 24;

constexpr USHORT kRequestInternal = 0x0001;
constexpr USHORT kRequestStatusFinished = 0x0008;
constexpr USHORT kRequestPosted = 0x0010;
constexpr USHORT kRequestCompletedInBuildIo = 0x0020;
constexpr USHORT kRequestRebuildSg = 0x0080;

// Internal request status (carried in the SRB's ScsiStatus until the status is finished).
constexpr UCHAR kStatusSuccess = 0;
constexpr UCHAR kStatusNotReady = 1;
constexpr UCHAR kStatusMediumError = 2;
constexpr UCHAR kStatusBusy = 3;
constexpr UCHAR kStatusInvalidRequest = 4;
constexpr UCHAR kStatusNoDevice = 6;
constexpr UCHAR kStatusError = 8;
constexpr UCHAR kStatusCheckCondition = 16;
constexpr UCHAR kStatusBusReset = 18;
constexpr UCHAR kStatusBuilt = 0x80;

// One request record (2416 bytes): the SRB extension of every OS request, and the record of
// internal and combine requests. The frame comes first so that the frame's physical address is
// the record's own.
struct RequestContext
{
    RequestFrame frame;
    RequestContext *next;
    RequestContext *previous;
    HbaExtension *hba;
    SCSI_REQUEST_BLOCK *srb;
    PVOID dataBuffer;
    RequestCompletionRoutine *completion;
    PVOID sgTable;
    ULONG64 framePhysical;
    ULONG transferCount;
    ULONG sgTotalLength;
    USHORT flags;
    USHORT tag;
    UCHAR completionStatus;
    UCHAR combineMarker;
    UCHAR sgMaximum;
    UCHAR sgUsed;
    LunExtension *unit;      // cached logical unit, null until known
    RequestContext *subNext; // next record of a combined record's sub-request list
    RequestContext *subTail; // combined record: the last sub-request
    USHORT stopDevice;       // an accepted stop-disk control: the device to stop
    UCHAR reserved[2416 - 2048 - 80 - 26];
};
static_assert(sizeof(RequestContext) == 2416, "request records are 2416 bytes");
static_assert(offsetof(RequestContext, frame) == 0, "the frame's address is the record's");

constexpr USHORT kNoDevice = 0xFFFF;

// Sets the internal status of the record's SRB (no SRB: nothing to carry it). Once the status is
// finished the SRB carries its SCSI status, which stays.
inline void SetInternalStatus(RequestContext *request, UCHAR status)
{
    if (request->srb && !(request->flags & kRequestStatusFinished))
        request->srb->ScsiStatus = status;
}

// StorPort's per-logical-unit extension (120 bytes).
struct LunExtension
{
    LunExtension *self; // set when prepared
    RequestContext *listHead[2];
    ULONG flags; // bit 0 active, bit 1 seen, bit 2 started by START STOP UNIT
    ULONG busGeneration;
    ULONG discoveryGeneration;
    ULONG reserved0;
    ULONG64 windowEnd; // timer-wheel milliseconds
    ULONG windowStartCount;
    ULONG postedInWindow;
    ULONG firmwareCompletionsInWindow;
    ULONG startedInWindow;
    ULONG completedInWindow;
    USHORT outstanding;
    USHORT inFlight;
    USHORT errors;
    USHORT peak;
    USHORT depthSet;
    USHORT targetDepth;
    UCHAR reserved1[120 - 80];
};
static_assert(sizeof(LunExtension) == 120, "the logical-unit extension is 120 bytes");

constexpr ULONG kLunActive = 0x1;
constexpr ULONG kLunSeen = 0x2;
constexpr ULONG kLunStarted = 0x4;

// A doubly linked list of request records, oldest first.
struct RequestList
{
    RequestContext *head;
    RequestContext *tail;
    ULONG count;

    bool empty() const { return head == nullptr; }
    void reset()
    {
        head = tail = nullptr;
        count = 0;
    }
    void pushBack(RequestContext *r)
    {
        r->next = nullptr;
        r->previous = tail;
        if (tail)
            tail->next = r;
        else
            head = r;
        tail = r;
        ++count;
    }
    void pushFront(RequestContext *r)
    {
        r->previous = nullptr;
        r->next = head;
        if (head)
            head->previous = r;
        else
            tail = r;
        head = r;
        ++count;
    }
    RequestContext *popFront()
    {
        RequestContext *r = head;
        if (!r)
            return nullptr;
        head = r->next;
        if (head)
            head->previous = nullptr;
        else
            tail = nullptr;
        r->next = r->previous = nullptr;
        --count;
        return r;
    }
};

} // namespace Ptstor
