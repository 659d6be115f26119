/*
 * Walks a HID report descriptor once and derives the usage of its first top-level collection and
 * the longest report of each type. Global items update a running state; each Input, Output or
 * Feature item turns that state into bits, summed by type and report id. A truncated item,
 * unbalanced collections or an oversized report yields nullopt, so a result means that the walk
 * reached the end.
 */
#include "HidDescriptorParser.h"

#include <algorithm>
#include <array>
#include <map>

namespace Nolva::Platform {

namespace {

constexpr int kMaxCollectionDepth = 32;
// Sizes the fixed array of saved globals; deeper nesting is refused.
constexpr size_t kMaxPushDepth = 16;
// The largest report a 16-bit length can describe, id byte included.
constexpr uint64_t kMaxReportBits = (0xFFFFull - 1) * 8;

enum ReportType { Input, Output, Feature, ReportTypeCount };

// Saved and restored as a whole by the push and pop items. reportId 0 means that no id was given,
// as the item itself may not set 0.
struct Globals
{
    uint32_t usagePage = 0;
    uint32_t reportSize = 0;
    uint32_t reportCount = 0;
    uint32_t reportId = 0;
};

} // namespace

std::optional<HidCaps> parseHidReportDescriptor(const uint8_t *data, size_t size)
{
    if (!data || size == 0)
        return std::nullopt;

    Globals globals;
    Globals stack[kMaxPushDepth];
    size_t pushed = 0;
    int depth = 0;
    bool numbered = false;
    bool haveTopLevel = false;
    bool firstUsageSet = false;
    uint32_t firstUsage = 0;
    HidCaps caps;
    // Bits per report id, per type.
    std::array<std::map<uint32_t, uint64_t>, ReportTypeCount> bits;

    size_t pos = 0;
    while (pos < size) {
        const uint8_t prefix = data[pos++];
        if (prefix == 0xFE) { // long item: size, tag, data; carries nothing we need
            // pos never exceeds size, so the subtraction cannot wrap; comparing with what is left
            // also avoids an overflow of pos + length.
            if (size - pos < 2)
                return std::nullopt;
            const size_t length = data[pos];
            pos += 2;
            if (size - pos < length)
                return std::nullopt;
            pos += length;
            continue;
        }
        // The low two bits code 0, 1, 2 or 4 bytes. The bytes 0x75 0x08 give length 1, type 1 and
        // tag 7: a report size of 8.
        const size_t length = (prefix & 3) == 3 ? 4 : (prefix & 3);
        if (size - pos < length)
            return std::nullopt;
        // Little-endian and unsigned: the bytes 0x34 0x12 give 0x1234.
        uint32_t value = 0;
        for (size_t i = 0; i < length; ++i)
            value |= static_cast<uint32_t>(data[pos + i]) << (8 * i);
        pos += length;
        const int type = (prefix >> 2) & 3;
        const int tag = prefix >> 4;

        if (type == 0) { // main
            int reportType = -1;
            switch (tag) {
            case 0x8:
                reportType = Input;
                break;
            case 0x9:
                reportType = Output;
                break;
            case 0xB:
                reportType = Feature;
                break;
            case 0xA: // collection
                // Later top-level collections leave the usage alone, but their reports still count
                // towards the lengths.
                if (depth == 0 && !haveTopLevel) {
                    haveTopLevel = true;
                    caps.usagePage = static_cast<uint16_t>(globals.usagePage);
                    if (firstUsageSet) {
                        caps.usage = static_cast<uint16_t>(firstUsage);
                        // A four-byte usage carries its own page in the upper half, which wins
                        // over the global one: 0xFF000001 gives page 0xFF00 and usage 1.
                        if (firstUsage > 0xFFFF)
                            caps.usagePage = static_cast<uint16_t>(firstUsage >> 16);
                    }
                }
                if (++depth > kMaxCollectionDepth)
                    return std::nullopt;
                break;
            case 0xC: // end collection
                if (--depth < 0)
                    return std::nullopt;
                break;
            default:
                break;
            }
            if (reportType >= 0) {
                const uint64_t added = uint64_t(globals.reportSize) * globals.reportCount;
                uint64_t &total = bits[static_cast<size_t>(reportType)][globals.reportId];
                // Cannot wrap: the old total is within kMaxReportBits, and the largest 32-bit
                // product leaves more room than that below 2^64. The item's flags are not looked
                // at, so constant padding counts too.
                total += added;
                if (total > kMaxReportBits)
                    return std::nullopt;
            }
            // Local items end with every main item.
            if (!haveTopLevel)
                firstUsageSet = false;
        } else if (type == 1) { // global
            switch (tag) {
            case 0x0:
                globals.usagePage = value;
                break;
            case 0x7:
                globals.reportSize = value;
                break;
            case 0x9:
                globals.reportCount = value;
                break;
            case 0x8:
                if (value == 0 || value > 0xFF)
                    return std::nullopt;
                globals.reportId = value;
                // Kept apart from the globals, as a pop can bring back a reportId of 0.
                numbered = true;
                break;
            case 0xA:
                if (pushed == kMaxPushDepth)
                    return std::nullopt;
                stack[pushed++] = globals;
                break;
            case 0xB:
                if (pushed == 0)
                    return std::nullopt;
                globals = stack[--pushed];
                break;
            default:
                break;
            }
            // Sizes and counts beyond 32 bits cannot overflow the 64-bit product, and any
            // product beyond the report limit is refused when a main item uses it.
        } else if (type == 2) { // local
            if (tag == 0x0 && !haveTopLevel && !firstUsageSet) {
                firstUsage = length == 4 ? value : (value & 0xFFFF);
                firstUsageSet = true;
            }
        } else {
            return std::nullopt; // reserved item type
        }
    }
    // Refuses a collection left open, or a descriptor without any.
    if (depth != 0 || !haveTopLevel)
        return std::nullopt;

    auto lengthOf = [&bits](ReportType t) -> uint16_t {
        uint64_t largest = 0;
        for (const auto &entry : bits[t])
            largest = std::max(largest, entry.second);
        // Rounds up to bytes and adds one for the id byte, even when reports are unnumbered: 504
        // bits give 64, 12 bits give 3. At kMaxReportBits the result is 65535, which still fits. A
        // type without bits gets 0.
        return largest ? static_cast<uint16_t>((largest + 7) / 8 + 1) : 0;
    };
    caps.inputReportLength = lengthOf(Input);
    caps.outputReportLength = lengthOf(Output);
    caps.featureReportLength = lengthOf(Feature);
    caps.numbered = numbered;
    return caps;
}

} // namespace Nolva::Platform
