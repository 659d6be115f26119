// The read/write combine engine: joins sequential requests to one device into one larger READ
// or WRITE (merge stage) and same-direction requests into one vendor command C9/CB (vendor
// stage). Runs under the StartIo lock; it has no lock of its own.
#pragma once

#include "RequestContext.h"
#include "storport.h"

namespace Ptstor {

struct HbaExtension;

// What the engine keeps per device (the frame's 16-bit device id): 80 bytes.
struct CombineDevice
{
    ULONG64 nextLba;
    RequestContext *merge;
    RequestContext *vendor;
    PUCHAR vendorHeader;     // parameter-list header in the vendor frame
    PUCHAR vendorSgPosition; // where the next scatter/gather entry goes
    ULONG vendorCount;       // sub-requests in the vendor record
    ULONG vendorEntries;     // scatter/gather entries in the vendor record
    ULONG vendorBytes;       // frame bytes used
    ULONG run;               // sequential run length
    UCHAR direction;         // 1 read, 0 write
    UCHAR lastVendorOp;
    UCHAR enabled;
    UCHAR reserved0;
    USHORT outstanding; // reads and writes dispatched for the device
    USHORT reserved1;
    ULONG sgThreshold;
    ULONG mergedCount; // requests merged into the current merge record
    ULONG reserved2[2];
};
static_assert(sizeof(CombineDevice) == 80, "per-device combine records are 80 bytes");

struct CombineEngine
{
    static constexpr ULONG kDevices = 256;
    static constexpr ULONG kVendorMaxEntries = 64;
    static constexpr ULONG kVendorMaxRequests = 32;
    static constexpr ULONG kMergeMaxBytes = 131072;
    static constexpr ULONG kMergeMaxEntries = 127;

    RequestList free;
    RequestList *dispatchQueue; // the adapter's pending list, set by adapter start
    BOOLEAN started;
    ULONG maxSingle; // largest vendor sub-request: 131072 until the handshake, then 65536
    ULONG budgetUnit;
    ULONG constant;
    // Statistics (not used by the engine's decisions).
    ULONG64 mergedFrames;
    ULONG64 mergedRequests;
    ULONG64 mergedBytes;
    ULONG64 vendorFrames;
    ULONG64 vendorRequests;
    CombineDevice devices[kDevices];
};

constexpr UCHAR kMarkerMerge = 0x80;
constexpr UCHAR kMarkerVendor = 0x40;

// Lays the engine out from zero over the adapter's combine records.
void CombineLayout(HbaExtension *hba);
// Arms the engine (adapter start): dispatch to the pending list, devices enabled.
void CombineArm(HbaExtension *hba);
void CombineSubmit(HbaExtension *hba, RequestContext *request);
void CombineCompletionHook(HbaExtension *hba, RequestContext *request);
void CombineResolve(HbaExtension *hba, RequestContext *combined);
// Sends every held merge and vendor record on to the pending list.
void CombineFlushAll(HbaExtension *hba);

// (LBA, block count) of a read, write or verify CDB; false for any other opcode.
bool DecodeCdb(const UCHAR *cdb, ULONG64 *lba, ULONG64 *count);
bool IsReadOpcode(UCHAR opcode);
bool IsWriteOpcode(UCHAR opcode);

} // namespace Ptstor
