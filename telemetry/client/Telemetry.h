#pragma once

#include "ClientState.h"

#include <string>

// Entry points of the telemetry client. They are meant to be called from one thread. Each
// returns an empty text on success and the failure's text otherwise, and none throws; refusals
// that the client only reports as diagnostic lines are not failures.
namespace Telemetry {

// Creates the client on the first call and (re)applies configuration (a JSON object text whose
// keys are the client's configuration keys) on every call.
std::string initialize(const std::string &clientId, const std::string &requestType,
                       const std::string &configuration);

// Hands one event, a JSON object text with "payload" and "optional_headers", to the client.
// An empty request type is the same as none.
std::string sendEvent(const std::string &requestType, const std::string &event);

// Makes a batched processor send everything stored now, on the calling thread.
std::string flushDB();

} // namespace Telemetry
