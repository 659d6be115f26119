/*
 * Keeps replies and their flags in two parallel arrays, checking ids against the slot count before
 * indexing.
 */
#include "NxpVersionCache.h"

NxpVersionCache::NxpVersionCache() = default;

bool NxpVersionCache::valid(uint8_t adapterId) const
{
    return hasSlot(adapterId) && m_valid[adapterId];
}

const OemDataRecord &NxpVersionCache::reply(uint8_t adapterId) const
{
    // An id without a slot yields slot 0's reply, so ask valid() first.
    return m_replies[hasSlot(adapterId) ? adapterId : 0];
}

void NxpVersionCache::store(uint8_t adapterId, const OemDataRecord &reply, bool valid)
{
    if (!hasSlot(adapterId))
        return;
    m_replies[adapterId] = reply;
    m_valid[adapterId] = valid;
}

void NxpVersionCache::invalidateFrom(uint8_t adapterCount)
{
    // A count of 3 clears slots 3 to 7; 8 or more clears none.
    for (std::size_t id = adapterCount; id < Slots; ++id)
        m_valid[id] = false;
}
