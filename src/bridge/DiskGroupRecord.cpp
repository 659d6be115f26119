/*
 * Keeps a private copy of one group's record and decodes its fields at fixed offsets. lookUp must
 * come first, and the accessors then read the copy without asking the controller again.
 */
#include "DiskGroupRecord.h"

#include "APIDGInfoData.h"

#include <algorithm>
#include <cstring>

using namespace ZrApi;

bool DiskGroupRecord::lookUp(uint8_t adapterId, uint16_t dgId)
{
    APIDGInfoData groups;
    groups.requestOne(adapterId);
    bool found = false;
    const DgInfoRecord *record = groups.find(dgId, found);
    if (found)
        m_record = *record;
    else
        std::memset(m_record.bytes, 0, sizeof m_record.bytes);
    return found;
}

uint16_t DiskGroupRecord::firstArray(std::size_t *slot) const
{
    // The whole range is searched because a used slot may follow empty ones: with 0xFFFF in slots
    // 0 and 1 and id 5 in slot 2, the result is 5 and slot 2.
    for (std::size_t i = 0; i < DgInfo::LdSlots; ++i) {
        const uint16_t id = arraySlot(i);
        if (id != NoId) {
            if (slot)
                *slot = i;
            return id;
        }
    }
    if (slot)
        *slot = DgInfo::LdSlots;
    return NoId;
}

uint16_t DiskGroupRecord::arraySlot(std::size_t slot) const
{
    // Each id takes 2 bytes, so slot 3 lies 6 bytes after LdIds. The slot is not checked here;
    // callers keep it below LdSlots.
    return get16(m_record.bytes, DgInfo::LdIds + 2 * slot);
}

std::size_t DiskGroupRecord::memberCount() const
{
    // The count comes from the controller, so it is capped to keep walks over the ids inside the
    // record.
    return std::min<std::size_t>(get8(m_record.bytes, DgInfo::MemberCount), DgInfo::MaxMembers);
}

uint16_t DiskGroupRecord::member(std::size_t index) const
{
    return get16(m_record.bytes, DgInfo::MemberIds + 2 * index);
}

std::size_t DiskGroupRecord::spareCount() const
{
    return std::min<std::size_t>(get8(m_record.bytes, DgInfo::SpareCount), DgInfo::MaxSpares);
}

uint16_t DiskGroupRecord::spare(std::size_t index) const
{
    return get16(m_record.bytes, DgInfo::SpareIds + 2 * index);
}
