/*
 * Answers private IO_CONTROL requests and builds the stop request the driver sends itself. The
 * target query is answered in the request's own buffer, while a stop request is only decoded,
 * leaving the stop to the caller. Both directions share one signature and header length, so a
 * filled block passes the checks here.
 */
#include "PrivateControl.h"

#include <cstring>

namespace Ptstor {

namespace {
constexpr char kSignature[8] = {'z', 'r', '4', '7', 'x', 'x', 's', 'g'};
constexpr ULONG kHeaderLength = sizeof(SRB_IO_CONTROL);
} // namespace

PrivateControlResult HandlePrivateControl(SCSI_REQUEST_BLOCK *srb)
{
    PrivateControlResult result = {4, false, 0};
    if (!srb || !srb->DataBuffer || srb->DataTransferLength < kHeaderLength)
        return result;
    auto *buffer = static_cast<UCHAR *>(srb->DataBuffer);
    SRB_IO_CONTROL header;
    std::memcpy(&header, buffer, sizeof(header));
    // The size check above keeps this subtraction from wrapping; with 32 bytes transferred, Length
    // may be at most 4.
    if (header.HeaderLength != kHeaderLength ||
        std::memcmp(header.Signature, kSignature, sizeof(kSignature)) != 0 ||
        header.Length > srb->DataTransferLength - kHeaderLength)
        return result;
    UCHAR *data = buffer + kHeaderLength;
    switch (header.ControlCode) {
    case kControlQueryTarget:
        if (header.Length < 1)
            return result;
        header.ReturnCode = 0;
        std::memcpy(buffer, &header, sizeof(header));
        data[0] = kControllerTargetId;
        result.status = 0;
        return result;
    case kControlStopDisk:
        if (header.Length < 2)
            return result;
        result.status = 0;
        result.stopDisk = true;
        // Data bytes 5 and 1 give 0x0105, target 5 on LUN 1.
        result.deviceId = USHORT(data[0] | data[1] << 8);
        return result;
    default:
        return result;
    }
}

void FillStopDiskControl(UCHAR *block, UCHAR targetId, UCHAR lun)
{
    // Zeroes the last two of the four data bytes, which nothing below sets.
    std::memset(block, 0, kControlBlockSize);
    SRB_IO_CONTROL header;
    header.HeaderLength = kHeaderLength;
    std::memcpy(header.Signature, kSignature, sizeof(kSignature));
    header.Timeout = 60;
    header.ControlCode = kControlStopDisk;
    header.ReturnCode = 0;
    header.Length = 4;
    std::memcpy(block, &header, sizeof(header));
    block[kHeaderLength] = targetId;
    block[kHeaderLength + 1] = lun;
}

} // namespace Ptstor
