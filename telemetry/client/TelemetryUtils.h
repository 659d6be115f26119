#pragma once

#include "ClientEvent.h"
#include "TransportOptions.h"

#include <json/value.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// Shared helpers of the telemetry client: upload, envelopes, JSON, paths and diagnostics.
// Every function is reentrant.
namespace TelemetryUtils {

// Initialises the transport library once per process; called before any upload thread starts.
void initializeTransport();

// Performs one upload in the calling thread, bounded by the transport time-outs. Returns the
// HTTP response code, 0 when no response was received, -1 when the code could not be read.
// The peer's certificate and host name are always verified.
int sendPostRequest(const std::string &requestType, const std::string &body,
                    const std::string &environment, bool stream);

std::string buildEndpointUrl(bool stream, const std::string &requestType,
                             const std::string &environment);

// The upload body for an event. Throws Json::LogicError when a stream payload element is not
// an object.
std::string buildEnvelope(const Telemetry::ClientEvent &event, bool stream,
                          const std::string &clientId, const std::string &requestType);

// Compact JSON: no white space, members in byte order, reals with 15 significant digits.
std::string toJsonString(const Json::Value &value);
// The parsed value, or null when the text does not parse (a text nested deeper than the reader's
// limit of 1000 levels included). Neither function throws.
Json::Value parseJson(const std::string &text);
bool isValidJson(const std::string &text);

// parseJson and toJsonString for many values in a row: one reader and one writer are made once
// and kept, which is most of the cost of a small value. Same texts and results as the two
// functions; one thread at a time.
class JsonCodec
{
public:
    JsonCodec();
    ~JsonCodec();
    JsonCodec(const JsonCodec &) = delete;
    JsonCodec &operator=(const JsonCodec &) = delete;

    Json::Value parse(const std::string &text);
    std::string write(const Json::Value &value);

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

std::string trim(const std::string &text);
std::string toUtf8(const std::wstring &text);
std::wstring fromUtf8(const std::string &text);

// A request type names a store file and a URL path segment: [A-Za-z0-9_-], 1 to 64 characters.
bool isValidRequestType(const std::string &requestType);

// The host's keyed machine id (never the raw id); empty when the host has none.
std::string machineGuid();

std::string databaseDirectory();
// "<database directory>/Telemetry/<name>.db"; creates missing folders with mode 0700.
// Throws std::runtime_error("Can not create the DB Directory") when the folder cannot be
// made or the name is not a valid request type.
std::string databaseFilePath(const std::string &name);

// One diagnostic line (printf-style, at most 4095 characters plus a line feed) to the sink.
void debugLog(const char *format, ...) __attribute__((format(printf, 1, 2)));
// Trace output: discarded.
void trace(const char *format, ...) __attribute__((format(printf, 1, 2)));

std::string productionDomainSuffix();
std::string testDomainSuffix();

// Milliseconds since 1970-01-01 UTC from the current system clock.
std::uint64_t currentTimeMs();

// Replaceable parts. Each setter may be called from any thread; an empty function restores
// the default (no sink: lines are dropped; the system clock; sendPostRequest).
using DebugSink = std::function<void(const char *line)>;
using SystemClock = std::function<std::uint64_t()>;
using UploadFunction = std::function<int(const std::string &requestType, const std::string &body,
                                         const std::string &environment, bool stream)>;

void setDebugSink(DebugSink sink);
void setSystemClock(SystemClock clock);
void setUploadFunction(UploadFunction upload);
void setTransportOptions(const TransportOptions &options);
TransportOptions transportOptions();

// Uploads through the current upload function.
int upload(const std::string &requestType, const std::string &body, const std::string &environment,
           bool stream);

} // namespace TelemetryUtils
