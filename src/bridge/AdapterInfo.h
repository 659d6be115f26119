#pragma once

#include "Info.h"

#include <string>
#include <vector>

class AdapterKeys;
class NxpVersionCache;

// "Adapter": one adapter's information, configuration, OEM information and NXP version; the
// list "Adapters" gives every adapter that the controller counts with its alias, id, maximum
// disk count and sub-device kind, from one read of the adapter list, which gives the adapters
// their keys (AdapterKeys); none when the list cannot be read.
//
// The single query answers for the adapter its key names (the selected adapter is not used)
// and returns whether that adapter's configuration read succeeded. Its "Serial" is the
// adapter's listed key among the attached adapters (AdapterKeys), empty when the adapter's
// information or the adapter list cannot be read. The adapter's standing under its key is a child
// of its own: "Alike" 1 for one of twins that nothing tells apart, "Held" 1 for one kept through
// a read that failed. A held adapter's number may name another enclosure, so its record carries
// its key, its exact serial, its id and its kind alone, reads nothing else and answers false,
// and the list gives it an empty alias. The NXP version of ids 0
// to 7 comes from the cache, which a successful read fills; larger ids read it every time.
class AdapterInfo final : public Info
{
public:
    // `cache` and `keys` are Management's and outlive this info.
    AdapterInfo(NxpVersionCache &cache, AdapterKeys &keys);

    bool getSingle(uint8_t adapterId, const std::string &key, std::string &result) override;
    void getArray(uint8_t adapterId, std::string &result) override;

    // The sub-device kind as answered: kind 3 with a maximum disk count of exactly 12 (single
    // answer) or of 12 or more (list answer) is the twelve-disk enclosure, kind 4.
    static uint16_t singleSubDevice(uint16_t kind, uint16_t maxPd);
    static uint16_t listSubDevice(uint16_t kind, uint16_t maxPd);

    // The supported stripe sizes in KiB from their bit field: empty unless one of the low
    // seven bits is set; otherwise 1 << (i + 4) for every set bit i, kept as 16 bits.
    static std::vector<uint16_t> stripeSizes(uint16_t bits);
    // The supported RAID levels from their bit field, in the answer's fixed order.
    static std::vector<uint16_t> raidLevels(uint16_t bits);
    // 1 when identify is supported: OEM support bit 0 clear and device id not 2.
    static uint8_t supportIdentify(uint16_t oemSupportBits, uint16_t deviceId);

private:
    // The record of the held adapter `id`, from its _Adapter_Info record `info`.
    void writeHeld(uint8_t id, const uint8_t *info, const std::string &serial, std::string &result);

    NxpVersionCache &m_cache;
    AdapterKeys &m_keys;
};
