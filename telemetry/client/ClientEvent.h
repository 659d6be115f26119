#pragma once

#include <json/value.h>

namespace Telemetry {

// One event on its way from the client to a processor.
struct ClientEvent
{
    Json::Value optionalHeaders; // object of texts, or null when there are none
    Json::Value payload;         // array, or null when the event carried no payload

    // An array payload gives its elements; any other non-null payload becomes one element.
    // Each optional header is kept as the text form of its value. Throws Json::LogicError for
    // a header whose value is an array or an object, or headers that are not an object.
    static ClientEvent build(const Json::Value &payload, const Json::Value &optionalHeaders);
};

} // namespace Telemetry
