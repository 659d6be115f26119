/*
 * Keeps the one client of the process and routes events to the processor that its configuration
 * names. init creates the client once and runs setup on each successful pass through its checks;
 * setup merges the settings, publishes folder and stream mode, and stores the chosen processor
 * last. processEvent and flushDB then work on whatever processor is current. The configuration is
 * shared under a lock and handed out as copies, while the processor and the client itself are
 * atomic pointers, so other threads can read them during a setup.
 */
#include "TelemetryClient.h"

#include "AsCapableProcessor.h"
#include "AsReceivedProcessor.h"
#include "ClientState.h"
#include "ConfigKeyDefinition.h"
#include "PeriodicBatchedProcessor.h"
#include "TelemetryUtils.h"
#include "VolumeBatchedProcessor.h"

#include <stdexcept>

std::atomic<TelemetryClient *> TelemetryClient::s_instance{nullptr};

TelemetryClient *TelemetryClient::instance()
{
    return s_instance.load();
}

TelemetryClient::TelemetryClient(const std::string &clientId, const std::string &requestType)
    : m_configuration(Telemetry::ConfigKeyDefinition::initialConfiguration(clientId, requestType))
{}

void TelemetryClient::init(const Json::Value &configuration, const std::string &clientId,
                           const std::string &requestType)
{
    TelemetryClient *client = s_instance.load();
    if (client) {
        TelemetryUtils::debugLog("TelemetryClient | init | Telemetry client has already been "
                                 "initialized, skipping initialization attempt.");
    } else {
        // These checks precede any change, so a refused first call leaves no client and can be
        // repeated. Once a client exists, the id and request type of later calls are ignored.
        if (clientId.empty())
            throw std::runtime_error("Client Id is empty");
        if (requestType.empty())
            throw std::runtime_error("Empty requestType.");
        if (!TelemetryUtils::isValidRequestType(requestType))
            throw std::runtime_error("Invalid requestType.");
        TelemetryUtils::initializeTransport();
        client = new TelemetryClient(clientId, requestType);
        // Published before setup runs: if setup throws, the client stays, and the next init goes
        // straight to setup again.
        s_instance.store(client);
    }
    client->setup(configuration);
}

void TelemetryClient::setup(const Json::Value &configuration)
{
    using namespace Telemetry;
    const auto &definitions = ConfigKeyDefinition::definitions();
    // Null is accepted and has no member names, so setup then runs on the settings already held.
    if (!configuration.isNull() && !configuration.isObject())
        throw std::runtime_error("Configuration is not a JSON object.");

    for (const std::string &name : configuration.getMemberNames()) {
        // The lock is taken per key, so a reader may see a partly merged configuration but not a
        // half-written value. It must be free again before configuration() below, which locks the
        // same non-recursive mutex.
        std::lock_guard<std::mutex> guard(m_configurationLock);
        // The raw value goes in first and is replaced once checked, so it remains when the key is
        // unknown or the check throws.
        m_configuration[name] = configuration[name];
        const auto definition = definitions.find(name);
        if (definition == definitions.end())
            throw std::out_of_range("Unknown configuration key '" + name + "'.");
        m_configuration[name] = definition->second.check(configuration[name]);
    }

    // A copy of the merged result, so settings from earlier calls count as well. The parameter
    // hides the method of the same name, hence "this->".
    const Json::Value settings = this->configuration();
    const std::string directory = settings[ConfigKeys::DatabaseDirectoryPath].asString();
    setDatabaseDirectory(directory);
    if (directory.empty())
        throw std::runtime_error("Database directory field is required but found empty/invalid. "
                                 "Please provide value to database directory field in "
                                 "configuration.");
    // Set before a processor is fetched, because the event store reads this flag to pick its
    // table.
    setKinesisEnabled(settings[ConfigKeys::Kinesis].asBool());

    const std::string mode = settings[ConfigKeys::ProcessorMode].asString();
    Processor *processor = nullptr;
    if (mode == "asreceived") {
        processor = AsReceivedProcessor::instance(settings);
    } else if (mode == "ascapable") {
        processor = AsCapableProcessor::instance(settings);
    } else if (mode == "volume_batched") {
        processor = VolumeBatchedProcessor::instance(settings);
    } else {
        if (mode != "periodic_batched")
            TelemetryUtils::debugLog("TelemetryClient | setup | Didn't match processor, going with "
                                     "default of PeriodicBatchedProcessor.");
        processor = PeriodicBatchedProcessor::instance(settings);
    }
    if (!processor) {
        processor = AsCapableProcessor::instance(settings);
        TelemetryUtils::debugLog(
                "TelemetryClient | Setup | Setting default Processor to AsCapable");
    }
    // Stored last, so a setup that throws earlier leaves the previous processor in use.
    m_processor = processor;
}

int TelemetryClient::processEvent(const Telemetry::ClientEvent &event,
                                  const std::string &requestType)
{
    // Read anew for each event, so a changed setting applies from the next event on.
    if (!configuration()[Telemetry::ConfigKeys::Enabled].asBool()) {
        TelemetryUtils::debugLog("Telemetry client disabled by configuration.  Event not "
                                 "processed.");
        return 0;
    }
    // jsoncpp counts null, {} and [] as empty, but not 0 or an empty text.
    if (event.payload.isNull() || event.payload.empty()) {
        TelemetryUtils::debugLog("Payload is empty, ignoring the event.");
        return -1;
    }
    Telemetry::Processor *const processor = m_processor.load();
    if (!processor) {
        TelemetryUtils::debugLog("TelemetryClient | processEvent | No processor has been set up. "
                                 "Event not processed.");
        return 0;
    }
    return processor->process(requestType, event);
}

void TelemetryClient::flushDB()
{
    TelemetryUtils::debugLog(
            "TelemetryClient | flushDB | flushing the telemetry DB, processing all "
            "the data in the DB at once");
    // The mode is the configured text, not the kind of processor in use: after replaceProcessor it
    // can still name a batched mode while the fallback receives the call.
    const std::string mode = configuration()[Telemetry::ConfigKeys::ProcessorMode].asString();
    Telemetry::Processor *const processor = m_processor.load();
    if ((mode == "periodic_batched" || mode == "volume_batched") && processor)
        processor->flushDB();
    else
        TelemetryUtils::debugLog("Flush DB is available only for batched processor");
}

void TelemetryClient::waitForStartUpPass() const
{
    if (Telemetry::Processor *processor = m_processor.load())
        processor->waitForStartUpPass();
}

void TelemetryClient::replaceProcessor(Telemetry::Processor *failed,
                                       Telemetry::Processor *fallback)
{
    // The exchange happens if the failed processor is still current; one chosen by a setup in the
    // meantime is kept.
    if (m_processor.compare_exchange_strong(failed, fallback))
        TelemetryUtils::debugLog(
                "TelemetryClient | Setup | Setting default Processor to AsCapable");
}

Json::Value TelemetryClient::configuration() const
{
    // The copy is finished before the guard lets go, so the caller's value is independent of later
    // merges.
    std::lock_guard<std::mutex> guard(m_configurationLock);
    return m_configuration;
}
