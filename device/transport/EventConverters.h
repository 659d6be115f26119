#pragma once

#include "AbstractEventState.h"
#include "EventDescriptor.h"

#include <tinyxml2.h>

#include <array>
#include <cstdint>
#include <string>

// The converters of the native event engine: each compares two consecutive snapshots of one
// kind (older, newer) and appends the events the change means to the "Events" element, with the
// newer snapshot's time stamp. Result: the number of "Event" elements appended. A converter
// never changes the snapshots, yields nothing for snapshots of another dynamic class than its
// own or for a transition no table names, and is a plain function: any thread may call it.
// serial is the enclosure's key as its family lists it (an adapterSerial, or the twin form that
// tells apart enclosures sharing one), written as each event's Serial unchanged.
namespace Nolva {

using EventConverter = int (*)(const AbstractEventState &older, const AbstractEventState &newer,
                               tinyxml2::XMLDocument &document, tinyxml2::XMLElement *events,
                               const std::string &serial, std::uint8_t adapterId,
                               const PackageVDIdentity &packageVD);

// Kind 0, fan states: the i-th entries of both maps compared in step (keys not compared, up to
// the shorter map); OEM class events, DeviceID i.
int convertFanStates(const AbstractEventState &older, const AbstractEventState &newer,
                     tinyxml2::XMLDocument &document, tinyxml2::XMLElement *events,
                     const std::string &serial, std::uint8_t adapterId,
                     const PackageVDIdentity &packageVD = PackageVDIdentity());
// Kind 1, disk states: as the fans, HD class events, DeviceID i + 1.
int convertHDDStates(const AbstractEventState &older, const AbstractEventState &newer,
                     tinyxml2::XMLDocument &document, tinyxml2::XMLElement *events,
                     const std::string &serial, std::uint8_t adapterId,
                     const PackageVDIdentity &packageVD = PackageVDIdentity());
// Kind 2, temperature states: as the fans.
int convertTemperatureStates(const AbstractEventState &older, const AbstractEventState &newer,
                             tinyxml2::XMLDocument &document, tinyxml2::XMLElement *events,
                             const std::string &serial, std::uint8_t adapterId,
                             const PackageVDIdentity &packageVD = PackageVDIdentity());
// Kind 3: low power entered or left, DeviceID the adapter id.
int convertPowerMode(const AbstractEventState &older, const AbstractEventState &newer,
                     tinyxml2::XMLDocument &document, tinyxml2::XMLElement *events,
                     const std::string &serial, std::uint8_t adapterId,
                     const PackageVDIdentity &packageVD = PackageVDIdentity());
// Kind 4: the RAID-button acknowledge cycle, with the product's codes (6, 7, 9, 11, 22). A
// product without codes yields nothing, its array refresh included. Each event ends with a Name
// child holding the package VD name; an acknowledgement (newer mode 2) is followed by an array
// refresh event.
int convertAcknowledge(const AbstractEventState &older, const AbstractEventState &newer,
                       tinyxml2::XMLDocument &document, tinyxml2::XMLElement *events,
                       const std::string &serial, std::uint8_t adapterId,
                       const PackageVDIdentity &packageVD = PackageVDIdentity());
// Kind 5: the array state (array form).
int convertPackageVD(const AbstractEventState &older, const AbstractEventState &newer,
                     tinyxml2::XMLDocument &document, tinyxml2::XMLElement *events,
                     const std::string &serial, std::uint8_t adapterId,
                     const PackageVDIdentity &packageVD = PackageVDIdentity());
// Kind 6: while both snapshots rebuild, a progress event at each new non-zero multiple of 10.
int convertRebuildProgress(const AbstractEventState &older, const AbstractEventState &newer,
                           tinyxml2::XMLDocument &document, tinyxml2::XMLElement *events,
                           const std::string &serial, std::uint8_t adapterId,
                           const PackageVDIdentity &packageVD = PackageVDIdentity());
// Kind 7: "VD_MODIFY" when an acknowledge cycle ends between two array modes.
int convertPackageVDModification(const AbstractEventState &older, const AbstractEventState &newer,
                                 tinyxml2::XMLDocument &document, tinyxml2::XMLElement *events,
                                 const std::string &serial, std::uint8_t adapterId,
                                 const PackageVDIdentity &packageVD = PackageVDIdentity());
// Kind 8: an adapter refresh on any change, then the adapter's encryption change if any.
int convertAdapterFeatures(const AbstractEventState &older, const AbstractEventState &newer,
                           tinyxml2::XMLDocument &document, tinyxml2::XMLElement *events,
                           const std::string &serial, std::uint8_t adapterId,
                           const PackageVDIdentity &packageVD = PackageVDIdentity());
// Kind 9: an array refresh when the disk details differ.
int convertVDRefresh(const AbstractEventState &older, const AbstractEventState &newer,
                     tinyxml2::XMLDocument &document, tinyxml2::XMLElement *events,
                     const std::string &serial, std::uint8_t adapterId,
                     const PackageVDIdentity &packageVD = PackageVDIdentity());
// Kind 10: one disk refresh per disk of the newer details when they differ.
int convertPDRefresh(const AbstractEventState &older, const AbstractEventState &newer,
                     tinyxml2::XMLDocument &document, tinyxml2::XMLElement *events,
                     const std::string &serial, std::uint8_t adapterId,
                     const PackageVDIdentity &packageVD = PackageVDIdentity());
// Kind 11: an adapter refresh when the alias changed.
int convertAlias(const AbstractEventState &older, const AbstractEventState &newer,
                 tinyxml2::XMLDocument &document, tinyxml2::XMLElement *events,
                 const std::string &serial, std::uint8_t adapterId,
                 const PackageVDIdentity &packageVD = PackageVDIdentity());
// Kind 12: a rebuild paused or resumed by a power-mode change.
int convertRebuildPowerMode(const AbstractEventState &older, const AbstractEventState &newer,
                            tinyxml2::XMLDocument &document, tinyxml2::XMLElement *events,
                            const std::string &serial, std::uint8_t adapterId,
                            const PackageVDIdentity &packageVD = PackageVDIdentity());

using EventConverterTable = std::array<EventConverter, kEventKindCount>;
// The converters above in kind order.
const EventConverterTable &nativeEventConverters();

// 0 for the acknowledge state codes 0, 1 and 3, 2 for any other value.
int classifyAcknowledgeState(std::uint8_t code);

// The compact print of an "Events" document without events.
inline constexpr char kEmptyEventsDocument[] = "<Events/>";

// Converts every queued pair, kind by kind in kind order and oldest pair first, into one
// "Events" document, and leaves each queue holding only its newest snapshot. Returns the
// compact print ("<Events/>" when nothing was written).
std::string renderEventQueues(EventStateQueues &queues, const std::string &serial,
                              std::uint8_t adapterId, const PackageVDIdentity &packageVD,
                              const EventConverterTable &converters = nativeEventConverters());
// The same for an enclosure named by its device serial alone: its adapterSerial is the key.
std::string renderEventQueues(EventStateQueues &queues, const std::wstring &deviceSerial,
                              std::uint8_t adapterId, const PackageVDIdentity &packageVD,
                              const EventConverterTable &converters = nativeEventConverters());

} // namespace Nolva
