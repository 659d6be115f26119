#include "Telemetry.h"

#include "ClientEvent.h"
#include "ConfigKeyDefinition.h"
#include "TelemetryClient.h"
#include "TelemetryUtils.h"

#include <exception>

namespace Telemetry {

std::string initialize(const std::string &clientId, const std::string &requestType,
                       const std::string &configuration)
{
    const Json::Value config = TelemetryUtils::parseJson(configuration);
    const Json::Value path =
            config.isObject() ? config[ConfigKeys::DatabaseDirectoryPath] : Json::Value();
    if (!path.isString() || path.asString().empty())
        TelemetryUtils::debugLog("Database Path Can not be empty");
    try {
        TelemetryClient::init(config, clientId, requestType);
    } catch (const std::exception &e) {
        return e.what();
    }
    return {};
}

std::string sendEvent(const std::string &requestType, const std::string &event)
{
    TelemetryClient *client = TelemetryClient::instance();
    if (!client)
        return {};
    if (!requestType.empty() && !TelemetryUtils::isValidRequestType(requestType)) {
        TelemetryUtils::debugLog("Invalid requestType. Event not processed.");
        return {};
    }
    if (!TelemetryUtils::isValidJson(event)) {
        TelemetryUtils::debugLog("Not a valid JSON. Event not processed.");
        return {};
    }
    try {
        const Json::Value parsed = TelemetryUtils::parseJson(event);
        if (!parsed.isObject()) {
            TelemetryUtils::debugLog("Not a valid JSON. Event not processed.");
            return {};
        }
        const Json::Value headers = isKinesisEnabled() ? Json::Value() : parsed["optional_headers"];
        client->processEvent(ClientEvent::build(parsed["payload"], headers), requestType);
    } catch (const std::exception &e) {
        return e.what();
    }
    return {};
}

std::string flushDB()
{
    TelemetryClient *client = TelemetryClient::instance();
    if (!client) {
        TelemetryUtils::debugLog("Couldn't find TelemetryClient instance. Initialize the Telemetry "
                                 "Client First");
        return {};
    }
    try {
        client->flushDB();
    } catch (const std::exception &e) {
        return e.what();
    }
    return {};
}

} // namespace Telemetry
