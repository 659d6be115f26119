#pragma once

#include "storport.h"

namespace Ptstor {

constexpr ULONG kControlQueryTarget = 0x4E400;
constexpr ULONG kControlStopDisk = 0x4E410;
constexpr UCHAR kControllerTargetId = 0x7F;
constexpr ULONG kControlBlockSize = 32;

// What a private control request asks of the adapter once accepted.
struct PrivateControlResult
{
    UCHAR status;    // internal request status: 0 done, 4 invalid request
    bool stopDisk;   // 0x4E410: stop this device
    USHORT deviceId; // target id | LUN << 8
};

// Checks and answers an IO_CONTROL request. It is accepted only when the buffer holds the
// 28-byte header and Length bytes of data (DataTransferLength >= 28 + Length), HeaderLength is
// 28, the signature is "zr47xxsg" and the data is long enough for the code (1 byte for 0x4E400,
// 2 for 0x4E410). Anything else is an invalid request, with nothing written.
PrivateControlResult HandlePrivateControl(SCSI_REQUEST_BLOCK *srb);

// Fills the 32-byte block the driver sends itself to stop a disk.
void FillStopDiskControl(UCHAR *block, UCHAR targetId, UCHAR lun);

} // namespace Ptstor
