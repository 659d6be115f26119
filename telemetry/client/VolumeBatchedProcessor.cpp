#include "VolumeBatchedProcessor.h"

#include "ClientState.h"
#include "ConfigKeyDefinition.h"
#include "DeleteFailedEventTask.h"
#include "TelemetryClientDatabase.h"
#include "TelemetryUtils.h"

namespace Telemetry {

VolumeBatchedProcessor *VolumeBatchedProcessor::instance(const Json::Value &configuration)
{
    static VolumeBatchedProcessor *processor = nullptr;
    if (processor)
        return processor;

    std::unique_ptr<VolumeBatchedProcessor> created(new VolumeBatchedProcessor(configuration));
    const std::string path =
            TelemetryUtils::databaseFilePath(configuration[ConfigKeys::RequestType].asString());
    if (!created->m_database->Open(path))
        return nullptr; // no thread started yet: the instance can simply go

    VolumeBatchedProcessor *p = created.release();
    p->m_uploadPool.start(p->intSetting(ConfigKeys::NumThreads));
    p->m_dispatcher.start(1);
    // What earlier runs left is sent from the dispatcher, ahead of the first regular step:
    // set-up returns at once, however long the store's backlog.
    p->m_startUpPass = p->m_dispatcher.enqueue(&VolumeBatchedProcessor::startUpPass, p).share();
    p->m_dispatcher.enqueue(&VolumeBatchedProcessor::volumeCheck, p);
    DeleteFailedEventTask::instance(configuration)->start();
    processor = p;
    return processor;
}

VolumeBatchedProcessor::VolumeBatchedProcessor(const Json::Value &configuration)
    : Processor(configuration)
{
    m_database = std::make_shared<TelemetryClientDatabase>();
}

int VolumeBatchedProcessor::process(const std::string &requestType, const ClientEvent &event)
{
    const std::string payload = TelemetryUtils::toJsonString(event.payload);
    const std::string headers = event.optionalHeaders.isNull() || isKinesisEnabled()
                                        ? std::string()
                                        : TelemetryUtils::toJsonString(event.optionalHeaders);
    m_database->queueInsert(requestType, payload, headers);
    m_dispatcher.enqueue(&VolumeBatchedProcessor::volumeCheck, this);
    return 1;
}

void VolumeBatchedProcessor::flushDB()
{
    processEvents(intSetting(ConfigKeys::VolumeBatchThreshold));
}

void VolumeBatchedProcessor::volumeCheck()
{
    const int threshold = intSetting(ConfigKeys::VolumeBatchThreshold);
    m_database->writeQueued();
    if (m_database->count("not_processed") >= threshold)
        processEvents(threshold);
}

} // namespace Telemetry
