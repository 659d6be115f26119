#pragma once

#include "ApiRecord.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The NXP firmware version replies of adapters 0 to 7, kept so that an adapter's version is
// read from the controller once per validity of its slot. Owned by Management; filled by the
// "Adapter" answer, invalidated by a rescan for the ids that no longer exist. Not thread-safe:
// used on the export caller's thread only.
class NxpVersionCache
{
public:
    static constexpr std::size_t Slots = 8;

    NxpVersionCache();

    // Whether `adapterId` has a slot (ids 0 to 7).
    static bool hasSlot(uint8_t adapterId) { return adapterId < Slots; }

    // Valid: the slot holds a reply of a successful read whose first version byte is not 0.
    bool valid(uint8_t adapterId) const;
    const OemDataRecord &reply(uint8_t adapterId) const;

    // Keeps the whole reply, whether the read succeeded or not; `valid` sets the slot's flag.
    void store(uint8_t adapterId, const OemDataRecord &reply, bool valid);

    // Clears the flags of every id at or above `adapterCount`.
    void invalidateFrom(uint8_t adapterCount);

private:
    std::array<OemDataRecord, Slots> m_replies{};
    std::array<bool, Slots> m_valid{};
};
