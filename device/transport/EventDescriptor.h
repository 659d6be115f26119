#pragma once

#include <tinyxml2.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Nolva {

// One event that a state transition yields.
struct EventDescriptor
{
    // The symbolic event name, written as CodeDescription ("VD_REBUILD_START").
    std::string codeDescription;
    // Written as ClassDescription: the event-type enumeration's name ("VDEventType") for table
    // events, "EvtClass_INTERNAL_FORCE_UPDATE" or "EvtClass_ADAPTER" otherwise.
    std::string classDescription;
    // EnumTypes::EvtSeverityType: 2 Info, 3 Warning, 6 Critical.
    std::int32_t severity = 0;
    // The event code in its EventTypes enumeration.
    std::int32_t code = 0;
};

// The family's one package VD as its constants name it: the DeviceID and Name of array events
// and the Name of acknowledge events. Every native family uses 1 and "Array".
struct PackageVDIdentity
{
    std::uint8_t id = 1;
    std::string name = "Array";
};

// What a converter hands to the adapter-form element writer.
struct EventRecord
{
    // The document that owns the element; the writer does nothing without one.
    tinyxml2::XMLDocument *document = nullptr;
    // The newer snapshot's time stamp.
    std::int64_t timestamp = 0;
    std::uint8_t adapterId = 0;
    // The enclosure's key as its family lists it, written as Serial unchanged.
    std::string serial;
    // Adapter, fan, sensor, disk slot or array, written in decimal.
    std::int32_t deviceId = 0;
    // EnumTypes::EvtClassType: 0 ADAPTER, 1 VD, 2 HD, 12 MISC, 15 OEM, 129 INTERNAL_FORCE_UPDATE.
    std::int32_t eventClass = 0;
    EventDescriptor descriptor;
    std::vector<std::int32_t> params;
};

} // namespace Nolva
