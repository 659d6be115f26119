/*
 * Builds each event's envelope on the calling thread and hands the upload to a thread pool. The
 * pool's result is dropped, so a failed upload is neither noticed nor repeated here.
 */
#include "AsReceivedProcessor.h"

#include "ClientState.h"
#include "ConfigKeyDefinition.h"
#include "TelemetryUtils.h"

#include <stdexcept>

namespace Telemetry {

AsReceivedProcessor *AsReceivedProcessor::instance(const Json::Value &configuration)
{
    static AsReceivedProcessor *processor = nullptr;
    if (!processor)
        processor = new AsReceivedProcessor(configuration);
    return processor;
}

AsReceivedProcessor::AsReceivedProcessor(const Json::Value &configuration)
    : Processor(configuration)
{
    m_uploadPool.start(intSetting(ConfigKeys::NumThreads));
}

int AsReceivedProcessor::process(const std::string &requestType, const ClientEvent &event)
{
    const std::string clientId = m_configuration[ConfigKeys::ClientId].asString();
    const std::string environment = m_configuration[ConfigKeys::Environment].asString();
    // Read once, so that the envelope and its upload use the same setting.
    const bool stream = isKinesisEnabled();
    // An exception here reaches the caller before anything has been queued.
    const std::string body = TelemetryUtils::buildEnvelope(event, stream, clientId, requestType);
    m_uploadPool.enqueue(&TelemetryUtils::upload, requestType, body, environment, stream);
    // 1 means handed to the pool, not delivered.
    return 1;
}

void AsReceivedProcessor::flushDB()
{
    throw std::runtime_error("flushDB functionality is not supported for AsReceivedProcessor. Set "
                             "the Processor mode to one of the Batched Processor");
}

} // namespace Telemetry
