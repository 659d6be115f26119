/*
 * Compares the disk states of two snapshots and appends an event element for each descriptor that
 * a table lists under the pair of old and new state. The converter list places this disk emitter
 * among the shared converters. Both tables are function-local statics, built on first use and only
 * read afterwards.
 */
#include "HIDLegendEventEmitters.h"

#include "EventElementWriter.h"
#include "EventStates.h"

#include <map>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Nolva {

namespace {

constexpr std::int32_t kClassHD = 2;
const char *const kHDType = "HDEventType";

using TransitionTable =
        std::map<std::pair<std::uint8_t, std::uint8_t>, std::vector<EventDescriptor>>;

// Disk states of this family: 0 online, 1 offline, 2 absent, 3 online and encrypted.
const TransitionTable &hddTable()
{
    // Keys are {old, new}. A pair without an entry, such as an unchanged or unlisted state, is
    // silent. Descriptors are written in list order, so 2 to 3 reports online before encrypted.
    // Only 0 to 2 counts as a plug-out; 1 or 3 to 2 reports offline.
    static const TransitionTable table = [] {
        const EventDescriptor offline{"HD_OFFLINE", kHDType, 3, 0};
        const EventDescriptor online{"HD_ONLINE", kHDType, 2, 1};
        const EventDescriptor encrypted{"HD_SECURE_ENCRYPTED", kHDType, 2, 512};
        return TransitionTable{
                {{0, 1}, {offline}},
                {{0, 2}, {{"HD_PLUG_OUT", kHDType, 3, 8}}},
                {{0, 3}, {encrypted}},
                {{1, 0}, {online}},
                {{1, 2}, {offline}},
                {{1, 3}, {online, encrypted}},
                {{2, 0}, {online}},
                {{2, 1}, {offline}},
                {{2, 3}, {online, encrypted}},
                {{3, 0}, {{"HD_SECURE_DECRYPTED", kHDType, 2, 513}}},
                {{3, 1}, {offline}},
                {{3, 2}, {offline}},
        };
    }();
    return table;
}

} // namespace

int emitHIDLegendHDDStates(const AbstractEventState &older, const AbstractEventState &newer,
                           tinyxml2::XMLDocument &document, tinyxml2::XMLElement *events,
                           const std::string &serial, std::uint8_t adapterId,
                           const PackageVDIdentity &)
{
    // Both snapshots must have the same dynamic type and be disk states; otherwise, or when the
    // maps are equal, nothing is written.
    if (!events || typeid(older) != typeid(newer))
        return 0;
    const auto *o = dynamic_cast<const HDDEventState *>(&older);
    const auto *n = dynamic_cast<const HDDEventState *>(&newer);
    if (!o || !n || o->states == n->states)
        return 0;
    const TransitionTable &table = hddTable();
    int count = 0;
    // Ids follow position, not the map key, and advance in the loop header, so a pair without an
    // event still uses up its number.
    std::int32_t deviceId = 1;
    for (auto a = o->states.begin(), b = n->states.begin();
         a != o->states.end() && b != n->states.end(); ++a, ++b, ++deviceId) {
        const auto entry = table.find({a->second, b->second});
        if (entry == table.end())
            continue;
        for (const EventDescriptor &descriptor : entry->second) {
            events->InsertEndChild(appendEventElement(document, n->timestamp, adapterId, serial,
                                                      deviceId, kClassHD, descriptor, {}));
            // Counts elements, not disks: one disk going from 1 to 3 adds 2.
            ++count;
        }
    }
    return count;
}

const EventConverterTable &hidLegendEventEmitters()
{
    // Position is the event kind, so the disk emitter has to stay second, as kind 1.
    static const EventConverterTable table = {
            convertFanStates,         emitHIDLegendHDDStates,
            convertTemperatureStates, convertPowerMode,
            convertAcknowledge,       convertPackageVD,
            convertRebuildProgress,   convertPackageVDModification,
            convertAdapterFeatures,   convertVDRefresh,
            convertPDRefresh,         convertAlias,
            convertRebuildPowerMode,
    };
    return table;
}

} // namespace Nolva
