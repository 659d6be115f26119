#pragma once

#include "ApiRecord.h"

#include <cstddef>
#include <cstdint>

// A disk group's _DG_Info record as the array commands read it: looked up by id through an
// APIDGInfoData wrapper, with the bounded walks over its array slots and disk lists.
class DiskGroupRecord
{
public:
    // Reads the record of disk group `dgId` of the adapter; false, with a zero record, when
    // the controller lists no such group.
    bool lookUp(uint8_t adapterId, uint16_t dgId);

    // The first of the 32 array ids that is not 0xFFFF, and its slot; 0xFFFF and slot 32 when
    // the group carries no array.
    uint16_t firstArray(std::size_t *slot = nullptr) const;
    uint16_t arraySlot(std::size_t slot) const;

    // Member and dedicated spare counts, bounded by the record's room for ids.
    std::size_t memberCount() const;
    uint16_t member(std::size_t index) const;
    std::size_t spareCount() const;
    uint16_t spare(std::size_t index) const;

    const uint8_t *bytes() const { return m_record.bytes; }

private:
    DgInfoRecord m_record{};
};
