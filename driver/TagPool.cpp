/*
 * Keeps free tags in a ring: take reads at the read position, put writes count places further on,
 * wrapping, and reset must fill it first.
 */
#include "TagPool.h"

namespace Ptstor {

void TagPool::reset()
{
    for (USHORT i = 0; i < kTags; ++i)
        ring[i] = i;
    readPosition = 0;
    count = kTags;
}

USHORT TagPool::take()
{
    if (count == 0)
        return kNone;
    const USHORT tag = ring[readPosition];
    readPosition = USHORT((readPosition + 1) % kTags);
    --count;
    return tag;
}

void TagPool::put(USHORT tag)
{
    if (tag >= kTags || count >= kTags)
        return;
    ring[(readPosition + count) % kTags] = tag;
    ++count;
}

} // namespace Ptstor
