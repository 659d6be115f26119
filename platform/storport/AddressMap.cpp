/*
 * Translates between host pointers and the physical addresses a device uses, and performs the
 * device's memory accesses through that translation. Each region is stored twice, by virtual and
 * by physical start, and both maps change together. Look-ups first try a small per-thread cache,
 * then the ordered map; a generation number makes cached entries stale after each change. No lock
 * is taken here, so map and unmap must not run while other threads translate.
 */
#include "AddressMap.h"

#include <atomic>
#include <cstring>

namespace Nolva::StorPort {

namespace {
// Unique across every map of the process, so a new map at a freed one's address never matches
// the stale lookups of the old one.
std::atomic<uint64_t> g_generation{0};

// The region of the map holding key, or end(): the last region that starts at or below key.
template <typename Map>
typename Map::const_iterator holder(const Map &map, typename Map::key_type key)
{
    // upper_bound gives the first region starting after key, so the one before it is the only
    // candidate. The caller must still check that key lies inside its length.
    auto it = map.upper_bound(key);
    if (it == map.begin())
        return map.end();
    return std::prev(it);
}

// Whether the range touches no mapped region. With a region at 0x1000 of length 0x1000, start
// 0x1800 fails the first test (0x800 < 0x1000), while start 0x800 with length 0x800 passes the
// second because it ends exactly where the region begins.
template <typename Map>
bool free(const Map &map, typename Map::key_type start, uint64_t length)
{
    auto below = holder(map, start);
    if (below != map.end() && uint64_t(start - below->first) < below->second.length)
        return false;
    auto above = map.lower_bound(start);
    return above == map.end() || uint64_t(above->first - start) >= length;
}
} // namespace

bool AddressMap::map(void *virtualAddress, uint64_t physical, size_t length)
{
    auto *va = static_cast<uint8_t *>(virtualAddress);
    const auto key = reinterpret_cast<uintptr_t>(va);
    // The sums detect ranges that wrap past the end of the address space; later range checks rely
    // on regions that do not.
    if (length == 0 || physical + length < physical || key + length < key)
        return false;
    if (!free(m_byVirtual, key, length) || !free(m_byPhysical, physical, length))
        return false;
    const Region region{va, physical, length};
    m_byVirtual.emplace(key, region);
    m_byPhysical.emplace(physical, region);
    m_generation = ++g_generation;
    return true;
}

// Takes the start address given to map; an address inside a region finds nothing and is ignored.
void AddressMap::unmap(const void *virtualAddress)
{
    auto it = m_byVirtual.find(reinterpret_cast<uintptr_t>(virtualAddress));
    if (it == m_byVirtual.end())
        return;
    // The physical key is read through the iterator, so this erase comes before the one that
    // invalidates it.
    m_byPhysical.erase(it->second.physical);
    m_byVirtual.erase(it);
    m_generation = ++g_generation;
}

namespace {
// Regions each thread found lately, by page: transfers touch a few regions many times.
struct LastHit
{
    const AddressMap *map = nullptr;
    uint64_t generation = 0;
    AddressMap::Region region{};
};
constexpr size_t kHitSlots = 256;

thread_local LastHit t_virtualHits[kHitSlots];
thread_local LastHit t_physicalHits[kHitSlots];
// One slot per 4 KiB page, modulo 256: address 0x12345678 gives page 0x12345 and slot 0x45. Pages
// 1 MiB apart share a slot, so a hit must still be checked against the region's bounds.
inline size_t slotOf(uint64_t address)
{
    return size_t(address >> 12) % kHitSlots;
}
} // namespace

bool AddressMap::physicalOf(const void *virtualAddress, uint64_t *physical,
                            size_t *contiguous) const
{
    const auto va = reinterpret_cast<uintptr_t>(virtualAddress);
    LastHit &hit = t_virtualHits[slotOf(va)];
    if (hit.map == this && hit.generation == m_generation) {
        const auto base = reinterpret_cast<uintptr_t>(hit.region.virtualAddress);
        // The subtraction is unsigned: an address below base wraps to a huge value and fails this
        // test too.
        if (va - base < hit.region.length) {
            *physical = hit.region.physical + (va - base);
            *contiguous = hit.region.length - (va - base);
            return true;
        }
    }
    auto it = holder(m_byVirtual, va);
    if (it == m_byVirtual.end() || va - it->first >= it->second.length)
        return false;
    *physical = it->second.physical + (va - it->first);
    *contiguous = it->second.length - (va - it->first);
    hit = {this, m_generation, it->second};
    return true;
}

uint8_t *AddressMap::virtualOf(uint64_t physical, size_t length) const
{
    LastHit &hit = t_physicalHits[slotOf(physical)];
    if (hit.map == this && hit.generation == m_generation) {
        const Region &r = hit.region;
        // length is compared first so that r.length - length cannot wrap. In a region of 0x100
        // bytes, offset 0xF0 with length 0x10 passes and with length 0x11 fails.
        if (physical >= r.physical && length <= r.length &&
            physical - r.physical <= r.length - length)
            return r.virtualAddress + (physical - r.physical);
    }
    auto it = holder(m_byPhysical, physical);
    // A range that runs from one region into the next yields null even when both are mapped side
    // by side, because their host memory need not be contiguous.
    if (it == m_byPhysical.end())
        return nullptr;
    const Region &r = it->second;
    if (length <= r.length && physical - r.physical <= r.length - length) {
        hit = {this, m_generation, r};
        return r.virtualAddress + (physical - r.physical);
    }
    return nullptr;
}

bool AddressMap::read(uint64_t physical, void *data, size_t length)
{
    const uint8_t *source = virtualOf(physical, length);
    if (!source) {
        ++m_dmaFaults;
        return false;
    }
    std::memcpy(data, source, length);
    m_bytesRead += length;
    return true;
}

bool AddressMap::write(uint64_t physical, const void *data, size_t length)
{
    uint8_t *target = virtualOf(physical, length);
    if (!target) {
        ++m_dmaFaults;
        return false;
    }
    std::memcpy(target, data, length);
    m_bytesWritten += length;
    return true;
}

} // namespace Nolva::StorPort

namespace Nolva::StorPort {

bool AddressMap::storeRelease(uint64_t physical, uint32_t value, unsigned bytes)
{
    uint8_t *target = virtualOf(physical, bytes);
    // The size test comes before the modulo, so a size of 0 never divides. Alignment is checked on
    // the host pointer, which is what the atomic instruction uses.
    if (!target || (bytes != 2 && bytes != 4) || reinterpret_cast<uintptr_t>(target) % bytes) {
        ++m_dmaFaults;
        return false;
    }
    if (bytes == 2)
        __atomic_store_n(reinterpret_cast<uint16_t *>(target), uint16_t(value), __ATOMIC_RELEASE);
    else
        __atomic_store_n(reinterpret_cast<uint32_t *>(target), value, __ATOMIC_RELEASE);
    m_bytesWritten += bytes;
    return true;
}

bool AddressMap::loadAcquire(uint64_t physical, uint32_t *value, unsigned bytes)
{
    uint8_t *source = virtualOf(physical, bytes);
    // Same conditions as in storeRelease. A 16-bit word is widened with zeros, so the upper half
    // of value is 0.
    if (!source || (bytes != 2 && bytes != 4) || reinterpret_cast<uintptr_t>(source) % bytes) {
        ++m_dmaFaults;
        return false;
    }
    *value = bytes == 2 ? __atomic_load_n(reinterpret_cast<uint16_t *>(source), __ATOMIC_ACQUIRE)
                        : __atomic_load_n(reinterpret_cast<uint32_t *>(source), __ATOMIC_ACQUIRE);
    m_bytesRead += bytes;
    return true;
}

} // namespace Nolva::StorPort
