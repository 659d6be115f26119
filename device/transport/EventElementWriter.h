#pragma once

#include "EventDescriptor.h"

#include <tinyxml2.h>

#include <cstdint>
#include <string>
#include <vector>

// Writers of the native families' "Event" elements. Each returns a new element owned by the
// document and not yet linked; the caller appends it to the "Events" root. Every child holds one
// text node.
namespace Nolva {

// Adapter form: Index ("0"), AdapterID, Class, ClassDescription, Severity, DeviceID, Code,
// CodeDescription, Params (one Param per value; empty when there are none), TimeStamp, Serial
// (the enclosure's key as its family lists it, unchanged). Null when the record names no
// document.
tinyxml2::XMLElement *writeEventElement(const EventRecord &record);

// The adapter form from its fields, without building a record.
tinyxml2::XMLElement *appendEventElement(tinyxml2::XMLDocument &document, std::int64_t timestamp,
                                         std::uint8_t adapterId, const std::string &serial,
                                         std::int32_t deviceId, std::int32_t eventClass,
                                         const EventDescriptor &descriptor,
                                         const std::vector<std::int32_t> &params);

// Array form: the adapter form with Class 1, DeviceID the package VD's id and a Name child (its
// name) right after DeviceID; the params are bytes.
tinyxml2::XMLElement *writeVDEventElement(tinyxml2::XMLDocument &document, std::int64_t timestamp,
                                          std::uint8_t adapterId, const std::string &serial,
                                          const EventDescriptor &descriptor,
                                          const std::vector<std::uint8_t> &params,
                                          const PackageVDIdentity &packageVD);

} // namespace Nolva
