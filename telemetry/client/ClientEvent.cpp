/*
 * Brings a caller's payload and headers into the one shape that processors receive.
 */
#include "ClientEvent.h"

#include "TelemetryUtils.h"

namespace Telemetry {

namespace {

std::string textOf(const Json::Value &value)
{
    // A null header stays in the event with an empty text.
    if (value.isNull())
        return {};
    if (value.isBool())
        return value.asBool() ? "true" : "false";
    if (value.isNumeric())
        return TelemetryUtils::toJsonString(value);
    return value.asString(); // throws for arrays and objects
}

} // namespace

ClientEvent ClientEvent::build(const Json::Value &payload, const Json::Value &optionalHeaders)
{
    ClientEvent event;
    if (payload.isArray()) {
        // Appending one by one leaves the payload null for an empty array; [1, 2] stays [1, 2],
        // while a plain 5 becomes [5].
        for (const Json::Value &element : payload)
            event.payload.append(element);
    } else if (!payload.isNull()) {
        event.payload.append(payload);
    }
    if (!optionalHeaders.isNull()) {
        for (const std::string &name : optionalHeaders.getMemberNames())
            event.optionalHeaders[name] = textOf(optionalHeaders[name]);
    }
    return event;
}

} // namespace Telemetry
