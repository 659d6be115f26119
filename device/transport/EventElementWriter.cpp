/*
 * Builds the XML element for one event, in an adapter form and an array form. Three local helpers
 * each append a fixed run of children, and the public writers call them in sequence, because the
 * order of the calls is the order of the children in the element. The array form differs by a Name
 * placed between the first two runs, a fixed class and byte params. No state is kept between
 * calls.
 */
#include "EventElementWriter.h"

#include "XmlNodeHelpers.h"

namespace Nolva {

namespace {

// The VD value of EnumTypes::EvtClassType, fixed here because the array writer takes no class
// argument.
constexpr std::int32_t kVDEventClass = 1;

// Index to DeviceID, the part both forms share.
tinyxml2::XMLElement *startEvent(tinyxml2::XMLDocument &document, std::uint8_t adapterId,
                                 std::int32_t eventClass, const EventDescriptor &descriptor,
                                 std::int32_t deviceId)
{
    tinyxml2::XMLElement *event = document.NewElement("Event");
    appendStringElement(document, event, "Index", "0");
    appendUInt8Element(document, event, "AdapterID", adapterId);
    // Class comes from the caller and ClassDescription from the descriptor, so the two must be
    // passed as a matching pair, such as 1 with "VDEventType".
    appendIntElement(document, event, "Class", eventClass);
    appendStringElement(document, event, "ClassDescription", descriptor.classDescription);
    appendIntElement(document, event, "Severity", descriptor.severity);
    appendIntElement(document, event, "DeviceID", deviceId);
    return event;
}

// Kept apart from startEvent so that the array form can put Name between DeviceID and Code.
void appendCode(tinyxml2::XMLDocument &document, tinyxml2::XMLElement *event,
                const EventDescriptor &descriptor)
{
    appendIntElement(document, event, "Code", descriptor.code);
    appendStringElement(document, event, "CodeDescription", descriptor.codeDescription);
}

void finishEvent(tinyxml2::XMLDocument &document, tinyxml2::XMLElement *event,
                 std::int64_t timestamp, const std::string &serial)
{
    appendInt64Element(document, event, "TimeStamp", timestamp);
    appendStringElement(document, event, "Serial", serial);
}

} // namespace

tinyxml2::XMLElement *writeEventElement(const EventRecord &record)
{
    // The test must come before the call below, which dereferences the pointer to bind a
    // reference.
    if (!record.document)
        return nullptr;
    return appendEventElement(*record.document, record.timestamp, record.adapterId, record.serial,
                              record.deviceId, record.eventClass, record.descriptor, record.params);
}

tinyxml2::XMLElement *appendEventElement(tinyxml2::XMLDocument &document, std::int64_t timestamp,
                                         std::uint8_t adapterId, const std::string &serial,
                                         std::int32_t deviceId, std::int32_t eventClass,
                                         const EventDescriptor &descriptor,
                                         const std::vector<std::int32_t> &params)
{
    tinyxml2::XMLElement *event = startEvent(document, adapterId, eventClass, descriptor, deviceId);
    appendCode(document, event, descriptor);
    appendIntListElement(document, event, "Params", "Param", params);
    finishEvent(document, event, timestamp, serial);
    return event;
}

tinyxml2::XMLElement *writeVDEventElement(tinyxml2::XMLDocument &document, std::int64_t timestamp,
                                          std::uint8_t adapterId, const std::string &serial,
                                          const EventDescriptor &descriptor,
                                          const std::vector<std::uint8_t> &params,
                                          const PackageVDIdentity &packageVD)
{
    // The one-byte VD id widens to the 32-bit DeviceID: the default identity gives Class 1,
    // DeviceID 1 and then the Name "Array".
    tinyxml2::XMLElement *event =
            startEvent(document, adapterId, kVDEventClass, descriptor, packageVD.id);
    appendStringElement(document, event, "Name", packageVD.name);
    appendCode(document, event, descriptor);
    appendByteListElement(document, event, "Params", "Param", params);
    finishEvent(document, event, timestamp, serial);
    return event;
}

} // namespace Nolva
