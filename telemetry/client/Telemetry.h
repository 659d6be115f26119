#pragma once

#include "ClientState.h"

#include <functional>
#include <string>

// Entry points of the telemetry client. They are meant to be called from one thread; the flush
// that flushDBInBackground starts runs beside them, as the periodic passes do. Each returns (or
// hands to its callback) an empty text on success and the failure's text otherwise, and none
// throws; refusals that the client only reports as diagnostic lines are not failures.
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

// Returns once the batched processor has sent what earlier runs left (that pass runs on the
// processor's own thread, started by initialize); at once when there is no client or its
// processor stores nothing. A failure of that pass is reported by the pass itself.
void waitForStartUpPass();

// Runs flushDB on the client's flush thread and returns at once; done is called on that thread
// with flushDB's answer once the flush has ended. Flushes run one after another. The thread
// belongs to the client, which is never destroyed: a flush whose upload hangs goes on until the
// upload's time-out, also after its caller has stopped waiting for it.
void flushDBInBackground(std::function<void(const std::string &error)> done);

} // namespace Telemetry
