#pragma once

#include <cstdint>

class StructMiddle;

// The request fields both capacity conditions read into a disk group record ("RAID",
// "ParityNumber", "Disks"); each only when present.
class TargetRequest
{
public:
    // Returns false, leaving the disk list as it was, when "Disks" holds more ids than the
    // record has room for.
    static bool read(const StructMiddle &request, uint8_t *record);
};
