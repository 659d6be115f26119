/*
 * Queues each event for the store on the caller's thread and leaves the database writes and the
 * threshold test to the dispatcher. One volume check is enqueued at creation and one after each
 * stored event; it writes the queue, counts, and processes once the count reaches the threshold.
 * Until the store is open a check does nothing, and a flush goes to the fallback instead.
 */
#include "VolumeBatchedProcessor.h"

#include "ClientState.h"
#include "ConfigKeyDefinition.h"
#include "TelemetryClientDatabase.h"
#include "TelemetryUtils.h"

#include <mutex>
#include <optional>

namespace Telemetry {

namespace {

std::mutex instanceLock;
VolumeBatchedProcessor *current = nullptr; // under instanceLock

} // namespace

VolumeBatchedProcessor *VolumeBatchedProcessor::instance(const Json::Value &configuration)
{
    std::lock_guard<std::mutex> guard(instanceLock);
    if (current)
        return current;

    // Not deleted here, even after current is reset: the dispatcher's tasks and both callbacks
    // keep the raw pointer.
    auto *p = new VolumeBatchedProcessor(configuration);
    // As the periodic processor: the store is opened, and what earlier runs left is sent, on
    // the dispatcher.
    p->startBatched(
            p->m_dispatcher,
            [p](const std::string &requestType, const ClientEvent &event) {
                p->store(requestType, event);
            },
            [p] {
                // instance() still holds this lock while it calls startBatched, so the callback
                // must not run synchronously inside that call.
                std::lock_guard<std::mutex> guard(instanceLock);
                if (current == p)
                    current = nullptr;
            });
    p->m_dispatcher.enqueue(&VolumeBatchedProcessor::volumeCheck, p);
    current = p;
    return current;
}

VolumeBatchedProcessor::VolumeBatchedProcessor(const Json::Value &configuration)
    : Processor(configuration)
{
    m_database = std::make_shared<TelemetryClientDatabase>();
}

int VolumeBatchedProcessor::process(const std::string &requestType, const ClientEvent &event)
{
    if (const std::optional<int> handled = keepOrPassOn(requestType, event))
        return *handled;
    store(requestType, event);
    return 1;
}

void VolumeBatchedProcessor::store(const std::string &requestType, const ClientEvent &event)
{
    const std::string payload = TelemetryUtils::toJsonString(event.payload);
    const std::string headers = event.optionalHeaders.isNull() || isKinesisEnabled()
                                        ? std::string()
                                        : TelemetryUtils::toJsonString(event.optionalHeaders);
    m_database->queueInsert(requestType, payload, headers);
    m_dispatcher.enqueue(&VolumeBatchedProcessor::volumeCheck, this);
}

void VolumeBatchedProcessor::flushDB()
{
    // A flush compares no count, so it calls processEvents however few events wait.
    if (!storeOpened()) {
        fallback()->flushDB();
        return;
    }
    waitForStartUpPassUnlessInIt();
    processEvents(intSetting(ConfigKeys::VolumeBatchThreshold));
}

void VolumeBatchedProcessor::volumeCheck()
{
    if (!storeOpened())
        return;
    const int threshold = intSetting(ConfigKeys::VolumeBatchThreshold);
    m_database->writeQueued();
    // With a threshold of 50, 49 stored events keep waiting and the 50th starts processing.
    if (m_database->count("not_processed") >= threshold)
        processEvents(threshold);
}

} // namespace Telemetry
