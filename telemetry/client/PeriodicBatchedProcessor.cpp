#include "PeriodicBatchedProcessor.h"

#include "ClientState.h"
#include "ConfigKeyDefinition.h"
#include "DeleteFailedEventTask.h"
#include "TelemetryClientDatabase.h"
#include "TelemetryUtils.h"

#include <chrono>

namespace Telemetry {

PeriodicBatchedProcessor *PeriodicBatchedProcessor::instance(const Json::Value &configuration)
{
    static PeriodicBatchedProcessor *processor = nullptr;
    if (processor)
        return processor;

    std::unique_ptr<PeriodicBatchedProcessor> created(new PeriodicBatchedProcessor(configuration));
    const std::string path =
            TelemetryUtils::databaseFilePath(configuration[ConfigKeys::RequestType].asString());
    if (!created->m_database->Open(path))
        return nullptr; // no thread started yet: the instance can simply go

    PeriodicBatchedProcessor *p = created.release();
    p->m_uploadPool.start(p->intSetting(ConfigKeys::NumThreads));
    p->m_dispatcher.start(1);
    // What earlier runs left is sent from the dispatcher, ahead of the first regular step:
    // set-up returns at once, however long the store's backlog.
    p->m_startUpPass = p->m_dispatcher.enqueue(&PeriodicBatchedProcessor::startUpPass, p).share();
    p->m_dispatcher.enqueue(&PeriodicBatchedProcessor::periodicStep, p,
                            p->intSetting(ConfigKeys::PeriodicInterval));
    DeleteFailedEventTask::instance(configuration)->start();
    processor = p;
    return processor;
}

PeriodicBatchedProcessor::PeriodicBatchedProcessor(const Json::Value &configuration)
    : Processor(configuration)
{
    m_database = std::make_shared<TelemetryClientDatabase>();
}

int PeriodicBatchedProcessor::process(const std::string &requestType, const ClientEvent &event)
{
    const std::string payload = TelemetryUtils::toJsonString(event.payload);
    const std::string headers = event.optionalHeaders.isNull() || isKinesisEnabled()
                                        ? std::string()
                                        : TelemetryUtils::toJsonString(event.optionalHeaders);
    if (m_database->queueInsert(requestType, payload, headers))
        requestWrite();
    return 1;
}

void PeriodicBatchedProcessor::flushDB()
{
    processEvents(intSetting(ConfigKeys::BatchedEventSize));
}

void PeriodicBatchedProcessor::requestWrite()
{
    {
        std::lock_guard<std::mutex> guard(m_wakeLock);
        m_writeRequested = true;
    }
    m_wake.notify_one();
}

void PeriodicBatchedProcessor::periodicStep(int intervalMs)
{
    const auto due = std::chrono::steady_clock::now() + std::chrono::milliseconds(intervalMs);
    {
        std::unique_lock<std::mutex> guard(m_wakeLock);
        while (m_wake.wait_until(guard, due, [this] { return m_writeRequested; })) {
            m_writeRequested = false;
            guard.unlock();
            m_database->writeQueued();
            guard.lock();
        }
    }
    // A failing pass must not end the chain: later events would never be uploaded.
    try {
        processEvents(intSetting(ConfigKeys::BatchedEventSize));
    } catch (const std::exception &e) {
        TelemetryUtils::debugLog("Processor ('%s') | periodicStep | Error occured. Exception: %s",
                                 m_name.c_str(), e.what());
    }
    m_dispatcher.enqueue(&PeriodicBatchedProcessor::periodicStep, this,
                         intSetting(ConfigKeys::PeriodicInterval));
}

} // namespace Telemetry
