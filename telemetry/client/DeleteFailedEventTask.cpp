/*
 * Resends rows marked failed one last time, in a repeating cycle. The first request for the
 * instance opens the store; start then queues a cycle, which sleeps, fetches failed rows from the
 * standard and the stream table, queues their uploads, deletes the rows and queues the next cycle.
 * The upload answers are not looked at, so a row leaves the store however its upload ends.
 */
#include "DeleteFailedEventTask.h"

#include "ConfigKeyDefinition.h"
#include "TelemetryClientDatabase.h"
#include "TelemetryUtils.h"

#include <chrono>
#include <mutex>
#include <thread>

namespace {

int intSetting(const Json::Value &configuration, const char *key)
{
    const Json::Value &value = configuration[key];
    return value.isInt() ? value.asInt() : 0;
}

} // namespace

DeleteFailedEventTask *DeleteFailedEventTask::instance(const Json::Value &configuration)
{
    // The dispatchers of both batched processors may ask at once.
    static std::mutex lock;
    std::lock_guard<std::mutex> guard(lock);
    static DeleteFailedEventTask *task = nullptr;
    // Later callers get the existing task, and the configuration they pass is ignored.
    if (!task)
        task = new DeleteFailedEventTask(configuration);
    return task;
}

DeleteFailedEventTask::DeleteFailedEventTask(const Json::Value &configuration)
    : m_configuration(configuration)
    , m_database(std::make_shared<Telemetry::TelemetryClientDatabase>())
{
    m_database->Open(TelemetryUtils::databaseFilePath(
            configuration[Telemetry::ConfigKeys::RequestType].asString()));
    m_uploadPool.start(intSetting(m_configuration, Telemetry::ConfigKeys::NumThreads));
    m_timer.start(1);
}

void DeleteFailedEventTask::start()
{
    // Queued rather than called, so a cycle that ends by starting the next one returns first and
    // the stack does not grow.
    m_timer.enqueue(&DeleteFailedEventTask::cycle, this);
}

void DeleteFailedEventTask::cycle()
{
    const int intervalMs = intSetting(m_configuration, Telemetry::ConfigKeys::RetryFailedInterval);
    std::this_thread::sleep_for(std::chrono::milliseconds(intervalMs));
    deleteEvents();
}

void DeleteFailedEventTask::deleteEvents()
{
    // The limit applies to each table by itself: with a threshold of 50, one cycle takes up to 50
    // standard and 50 stream rows.
    const int limit = intSetting(m_configuration, Telemetry::ConfigKeys::RetryFailedThreshold);
    for (const bool stream : {false, true}) {
        const std::vector<Telemetry::StoredEvent> rows = m_database->fetch(limit, stream, "failed");
        if (rows.empty())
            continue;
        // The bodies are built and queued before the rows are deleted, so the uploads need nothing
        // more from the store.
        resend(rows, stream);
        TelemetryUtils::trace("DeleteFailedEventTask | deleteEvents | deleting '%d' events after "
                              "processing",
                              static_cast<int>(rows.size()));
        m_database->deleteEvents(rows, stream);
    }
    start();
}

void DeleteFailedEventTask::resend(const std::vector<Telemetry::StoredEvent> &rows, bool stream)
{
    const std::string clientId = m_configuration[Telemetry::ConfigKeys::ClientId].asString();
    const std::string environment = m_configuration[Telemetry::ConfigKeys::Environment].asString();
    auto send = [&](const Telemetry::ClientEvent &event, const std::string &requestType) {
        try {
            const std::string body =
                    TelemetryUtils::buildEnvelope(event, stream, clientId, requestType);
            m_uploadPool.enqueue(&TelemetryUtils::upload, requestType, body, environment, stream);
        } catch (const std::exception &e) {
            // This row cannot be sent; it is deleted with the others.
            TelemetryUtils::debugLog("DeleteFailedEventTask | deleteEvents | Error occured. "
                                     "Exception: %s",
                                     e.what());
        }
    };
    for (const Telemetry::StoredEvent &row : rows) {
        const Json::Value payload = TelemetryUtils::parseJson(row.payload);
        // A stream row makes one upload. A standard row holds an array whose elements each go out
        // in their own envelope, so [a, b] makes two uploads; a standard payload that is not an
        // array queues none.
        if (stream) {
            send(Telemetry::ClientEvent::build(payload, Json::Value()), row.requestType);
        } else if (payload.isArray()) {
            for (const Json::Value &element : payload)
                send(Telemetry::ClientEvent::build(element, Json::Value()), row.requestType);
        }
    }
}
