/*
 * Holds the table of known settings and turns supplied values into usable ones. The helpers build
 * the table's entries on the first call of definitions(), each filling the default that fits its
 * type. check() reports no error: an unsuitable value silently becomes the default or is capped.
 * initialConfiguration() gets its defaults by the same path, passing null to check().
 */
#include "ConfigKeyDefinition.h"

#include <algorithm>
#include <limits>

namespace Telemetry {

namespace {

ConfigKeyDefinition booleanKey(const char *name, bool value)
{
    ConfigKeyDefinition d;
    d.name = name;
    d.type = ConfigValueType::Boolean;
    d.booleanDefault = value;
    return d;
}

ConfigKeyDefinition textKey(const char *name, const char *value)
{
    ConfigKeyDefinition d;
    d.name = name;
    d.type = ConfigValueType::Text;
    d.textDefault = value;
    return d;
}

// A maximum matters only for the names in usesMaximum(); other keys leave it 0.
ConfigKeyDefinition integerKey(const char *name, std::int32_t value, std::int32_t maximum = 0)
{
    ConfigKeyDefinition d;
    d.name = name;
    d.type = ConfigValueType::Integer;
    d.integerDefault = value;
    d.integerMaximum = maximum;
    return d;
}

ConfigKeyDefinition realKey(const char *name, float value)
{
    ConfigKeyDefinition d;
    d.name = name;
    d.type = ConfigValueType::Real;
    d.realDefault = value;
    return d;
}

// Keeps the unset maximum of other keys out of check(): without this test, min(4, 0) would turn a
// thread count of 4 into 0.
bool usesMaximum(const std::string &name)
{
    return name == ConfigKeys::BatchedEventSize || name == ConfigKeys::VolumeBatchThreshold;
}

} // namespace

Json::Value ConfigKeyDefinition::check(const Json::Value &supplied) const
{
    switch (type) {
    case ConfigValueType::Boolean:
        return supplied.isBool() ? supplied : Json::Value(booleanDefault);
    case ConfigValueType::Text:
        // An empty text counts as not supplied.
        if (supplied.isString() && !supplied.asString().empty())
            return supplied;
        return Json::Value(textDefault);
    case ConfigValueType::Integer: {
        // Also false for whole numbers beyond 32 bits, which therefore give the default and not
        // the maximum.
        if (!supplied.isInt())
            return Json::Value(integerDefault);
        std::int32_t value = supplied.asInt();
        // The default replaces values below 1 before the cap applies: for the batched event size,
        // 0 gives 100 and 9999 gives 500.
        if (value < 1)
            value = integerDefault;
        if (usesMaximum(name))
            value = std::min(value, integerMaximum);
        return Json::Value(value);
    }
    case ConfigValueType::Real:
        // Any number is taken as it is, with no range check.
        if (supplied.isNumeric())
            return Json::Value(supplied.asDouble());
        return Json::Value(static_cast<double>(realDefault));
    }
    return supplied;
}

const std::map<std::string, ConfigKeyDefinition> &ConfigKeyDefinition::definitions()
{
    // Built once, under the language's lock for static initialisation, and never destroyed, so
    // references to it stay valid while the process exits.
    static const std::map<std::string, ConfigKeyDefinition> *map = [] {
        auto *m = new std::map<std::string, ConfigKeyDefinition>;
        const ConfigKeyDefinition all[] = {
                booleanKey(ConfigKeys::Enabled, true),
                textKey(ConfigKeys::Environment, "test"),
                textKey(ConfigKeys::ProcessorMode, "periodic_batched"),
                integerKey(ConfigKeys::AsCapableQueueSize, 500),
                integerKey(ConfigKeys::BatchedEventSize, 100, 500),
                integerKey(ConfigKeys::PeriodicInterval, 900000),
                integerKey(ConfigKeys::VolumeBatchThreshold, 100, 500),
                integerKey(ConfigKeys::NumThreads, 4),
                integerKey(ConfigKeys::EventRetryMax, 5),
                integerKey(ConfigKeys::RetryFailedThreshold, 100),
                integerKey(ConfigKeys::RetryFailedInterval, 600000),
                integerKey(ConfigKeys::NetworkRetryMax, 3),
                realKey(ConfigKeys::NetworkRetryFactor, 1.5f),
                booleanKey(ConfigKeys::Kinesis, false),
                textKey(ConfigKeys::DatabaseDirectoryPath, ""),
                textKey(ConfigKeys::LogLevel, "info"),
                textKey(ConfigKeys::LogFileCountMax, "10"),
                textKey(ConfigKeys::LogFileSizeMax, "26214400"),
                booleanKey(ConfigKeys::SendOverCellular, true),
                textKey(ConfigKeys::ModuleVersion, ""),
        };
        // emplace keeps the first entry of a name, so a second definition of the same key would
        // have no effect.
        for (const ConfigKeyDefinition &d : all)
            m->emplace(d.name, d);
        return m;
    }();
    return *map;
}

Json::Value ConfigKeyDefinition::initialConfiguration(const std::string &clientId,
                                                      const std::string &requestType)
{
    // Every definition's default but the module version's, which a new client leaves unset;
    // the file retry count has no definition and keeps its fixed start value.
    Json::Value c(Json::objectValue);
    // Null fails the type test of each kind of key, so check() gives the default.
    for (const auto &[name, definition] : definitions()) {
        if (name != ConfigKeys::ModuleVersion)
            c[name] = definition.check(Json::Value());
    }
    c[ConfigKeys::ClientId] = clientId;
    c[ConfigKeys::RequestType] = requestType;
    c[ConfigKeys::FileRetryMax] = "5";
    return c;
}

} // namespace Telemetry
