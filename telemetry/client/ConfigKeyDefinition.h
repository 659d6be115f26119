#pragma once

#include <json/value.h>

#include <cstdint>
#include <map>
#include <string>

namespace Telemetry {

// Full names of the client's configuration keys.
namespace ConfigKeys {
inline constexpr const char *ClientId = "com.brennox.telemetry.client.client_id";
inline constexpr const char *RequestType = "com.brennox.telemetry.client.request_type";
inline constexpr const char *Enabled = "com.brennox.telemetry.client.enabled";
inline constexpr const char *Environment = "com.brennox.telemetry.client.environment";
inline constexpr const char *ProcessorMode = "com.brennox.telemetry.client.processorMode";
inline constexpr const char *AsCapableQueueSize =
        "com.brennox.telemetry.client.ascapable.processor.queue.size";
inline constexpr const char *BatchedEventSize = "com.brennox.telemetry.client.batched.event.size";
inline constexpr const char *PeriodicInterval =
        "com.brennox.telemetry.client.periodic.interval.milliseconds";
inline constexpr const char *VolumeBatchThreshold =
        "com.brennox.telemetry.client.volume.batch.threshold";
inline constexpr const char *NumThreads = "com.brennox.telemetry.client.num.threads";
inline constexpr const char *EventRetryMax = "com.brennox.telemetry.client.event.retry.max";
inline constexpr const char *RetryFailedThreshold =
        "com.brennox.telemetry.client.retry.failed.threshold";
inline constexpr const char *RetryFailedInterval =
        "com.brennox.telemetry.client.retry.failed.interval";
inline constexpr const char *NetworkRetryMax = "com.brennox.telemetry.client.network.retry.max";
inline constexpr const char *NetworkRetryFactor =
        "com.brennox.telemetry.client.network.retry.factor";
inline constexpr const char *Kinesis = "com.brennox.telemetry.client.kinesis";
inline constexpr const char *DatabaseDirectoryPath =
        "com.brennox.telemetry.client.database.directory.path";
inline constexpr const char *LogLevel = "com.brennox.telemetry.client.log.level";
inline constexpr const char *LogFileCountMax = "com.brennox.telemetry.client.log.file.count.max";
inline constexpr const char *LogFileSizeMax = "com.brennox.telemetry.client.log.file.size.max";
inline constexpr const char *SendOverCellular = "com.brennox.telemetry.client.sendOverCellular";
inline constexpr const char *ModuleVersion = "com.brennox.telemetry.client.module_version";
inline constexpr const char *FileRetryMax = "com.brennox.telemetry.client.file.retry.max";
} // namespace ConfigKeys

enum class ConfigValueType { Boolean = 0, Text = 1, Integer = 2, Real = 3 };

// One key that a caller may configure, with its type and the default that replaces a value
// of the wrong type or out of range.
struct ConfigKeyDefinition
{
    std::string name;
    ConfigValueType type = ConfigValueType::Text;
    std::int32_t integerDefault = 0;
    std::int32_t integerMaximum = 0; // consulted only for the two batch sizes
    bool booleanDefault = false;
    float realDefault = 0.0f;
    std::string textDefault;

    // The value stored for a supplied value.
    Json::Value check(const Json::Value &supplied) const;

    // The 20 keys a configuration text may hold, by full name.
    static const std::map<std::string, ConfigKeyDefinition> &definitions();

    // The configuration object of a newly created client.
    static Json::Value initialConfiguration(const std::string &clientId,
                                            const std::string &requestType);
};

} // namespace Telemetry
