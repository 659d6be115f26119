/*
 * Turns the client's entry points into calls that answer with a text, empty on success.
 * Configuration and events arrive as JSON text, are parsed and checked here, and go on to the
 * single TelemetryClient, which holds the state; initialize has to come first, because without a
 * client the other calls do nothing but report or return. Background flushes pass through one
 * worker thread and reuse the ordinary flushDB.
 */
#include "Telemetry.h"

#include "ClientEvent.h"
#include "ConfigKeyDefinition.h"
#include "TelemetryClient.h"
#include "TelemetryUtils.h"
#include "ThreadPool.h"

#include <exception>

namespace Telemetry {

namespace {

// Runs one entry point's work; whatever it raises comes back as the entry point's failure text,
// so no exception reaches the caller (the GUI thread).
template <typename Work>
std::string guarded(Work work)
{
    try {
        work();
    } catch (const std::exception &e) {
        return e.what();
    } catch (...) {
        return "Unknown error.";
    }
    return {};
}

// One worker, started on first use and never stopped, like the processors' pools.
ThreadPool &flushThread()
{
    // Held by pointer, so no destructor runs at program end and waits for a flush that is still
    // uploading.
    static ThreadPool *const pool = [] {
        auto *created = new ThreadPool;
        created->start(1);
        return created;
    }();
    return *pool;
}

} // namespace

std::string initialize(const std::string &clientId, const std::string &requestType,
                       const std::string &configuration)
{
    return guarded([&] {
        const Json::Value config = TelemetryUtils::parseJson(configuration);
        // The type check comes first because jsoncpp rejects a lookup by name on an array or a
        // plain value.
        const Json::Value path =
                config.isObject() ? config[ConfigKeys::DatabaseDirectoryPath] : Json::Value();
        // This is a diagnostic and not a refusal: on a later call the folder may already be set
        // from an earlier one, and setup throws if it is still empty.
        if (!path.isString() || path.asString().empty())
            TelemetryUtils::debugLog("Database Path Can not be empty");
        TelemetryClient::init(config, clientId, requestType);
    });
}

std::string sendEvent(const std::string &requestType, const std::string &event)
{
    return guarded([&] {
        TelemetryClient *client = TelemetryClient::instance();
        if (!client)
            return;
        if (!requestType.empty() && !TelemetryUtils::isValidRequestType(requestType)) {
            TelemetryUtils::debugLog("Invalid requestType. Event not processed.");
            return;
        }
        if (!TelemetryUtils::isValidJson(event)) {
            TelemetryUtils::debugLog("Not a valid JSON. Event not processed.");
            return;
        }
        const Json::Value parsed = TelemetryUtils::parseJson(event);
        // Valid JSON can also be an array or a number, on which the lookups by name below would
        // fail.
        if (!parsed.isObject()) {
            TelemetryUtils::debugLog("Not a valid JSON. Event not processed.");
            return;
        }
        // Stream rows have no column for headers, so they are dropped here.
        const Json::Value headers = isKinesisEnabled() ? Json::Value() : parsed["optional_headers"];
        client->processEvent(ClientEvent::build(parsed["payload"], headers), requestType);
    });
}

std::string flushDB()
{
    return guarded([] {
        TelemetryClient *client = TelemetryClient::instance();
        if (!client) {
            TelemetryUtils::debugLog("Couldn't find TelemetryClient instance. Initialize the "
                                     "Telemetry Client First");
            return;
        }
        client->flushDB();
    });
}

void waitForStartUpPass()
{
    if (TelemetryClient *client = TelemetryClient::instance())
        client->waitForStartUpPass();
}

void flushDBInBackground(std::function<void(const std::string &error)> done)
{
    flushThread().enqueue([done = std::move(done)] {
        const std::string error = flushDB();
        // flushDB has already turned exceptions into text, so the callback also runs after a
        // failed flush. An empty callback is allowed.
        if (done)
            done(error);
    });
}

} // namespace Telemetry
