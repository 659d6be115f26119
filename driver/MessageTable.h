#pragma once

#include "storport.h"

namespace Ptstor {

// One message of the image's message table: id bits 31-30 severity (1 informational,
// 2 warning, 3 error), bit 29 the customer flag, bits 27-16 the facility, bits 15-0 the code.
struct MessageEntry
{
    ULONG id;
    const char *text;
};

extern const MessageEntry kMessageTable[];
extern const ULONG kMessageCount;

} // namespace Ptstor
