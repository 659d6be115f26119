#pragma once

#include "storport.h"

namespace Ptstor {

// The 528 request tags, handed out first-in first-out so that a late completion of a stale tag
// is unlikely to match a new request.
struct TagPool
{
    static constexpr USHORT kTags = 528;
    static constexpr USHORT kNone = 0xFFFF;

    USHORT ring[kTags];
    USHORT readPosition;
    USHORT count;

    void reset();
    // kNone when empty.
    USHORT take();
    // Ignores a tag beyond the pool and a put into a full pool (a duplicate from bad firmware).
    void put(USHORT tag);
};

} // namespace Ptstor
