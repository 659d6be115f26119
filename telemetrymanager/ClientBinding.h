#pragma once

#include <functional>
#include <string>

namespace Telemetry {

// The telemetry client as the manager reaches it. The entry points answer an error text (empty
// on success); databaseFilePath throws when the store's path cannot be formed. Tests put a
// recorder in place of the client.
struct ClientBinding
{
    std::function<std::string(const std::string &clientId, const std::string &requestType,
                              const std::string &configuration)>
            initialize;
    std::function<std::string(const std::string &requestType, const std::string &event)> sendEvent;
    // Starts a flush of the store and returns at once; the callback gets the flush's error text
    // once it has ended, on any thread, possibly after the caller has stopped waiting.
    std::function<void(std::function<void(const std::string &error)> done)> flushInBackground;
    std::function<bool()> isKinesisEnabled;
    std::function<std::string()> machineGuid;
    std::function<std::string(const std::string &name)> databaseFilePath;

    // The process-wide telemetry client.
    static ClientBinding client();
};

} // namespace Telemetry
