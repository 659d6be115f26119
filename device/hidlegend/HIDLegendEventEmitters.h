#pragma once

#include "EventConverters.h"

// The HID-legend family's event emitters. Only the disk states differ from the shared
// converters' reading: 3 is "online and encrypted" here. Every other kind uses the shared
// converter, whose tables are this family's too; the acknowledge converter writes nothing while
// the snapshot's suppressEvents byte is nonzero, and the aggregator stores the RAID-setup
// initiator there, so only this program's set-ups (initiator 0) are reported and 255 (none)
// suppresses as well.
namespace Nolva {

// Kind 1, disk states 0 online, 1 offline, 2 absent, 3 online and encrypted: the i-th entries
// of both maps compared in step up to the shorter map; HD class events, DeviceID i + 1.
int emitHIDLegendHDDStates(const AbstractEventState &older, const AbstractEventState &newer,
                           tinyxml2::XMLDocument &document, tinyxml2::XMLElement *events,
                           const std::string &serial, std::uint8_t adapterId,
                           const PackageVDIdentity &packageVD);

// The family's emitters in kind order.
const EventConverterTable &hidLegendEventEmitters();

} // namespace Nolva
