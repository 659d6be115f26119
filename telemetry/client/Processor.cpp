/*
 * Carries stored events from the batched processors to the server and settles their rows by the
 * answers. Set-up queues the opening of the store and a first pass; events arriving before that
 * pass ends are kept in memory, then stored in order, or handed to a fallback when the store does
 * not open. A pass reads unprocessed rows, cuts them into batches, queues one upload per batch and
 * waits for the answers. One lock guards the store state and the kept events, another lets a
 * single pass run at a time.
 */
#include "Processor.h"

#include "AsCapableProcessor.h"
#include "ClientState.h"
#include "ConfigKeyDefinition.h"
#include "DBUtils.h"
#include "DeleteFailedEventTask.h"
#include "TelemetryClient.h"
#include "TelemetryClientDatabase.h"
#include "TelemetryUtils.h"

namespace Telemetry {

namespace {

const char *const NotProcessed = "not_processed";

// The processor whose start-up pass runs on this thread.
thread_local const Processor *runningStartUpPass = nullptr;

// Batched processors whose store did not open. Their own dispatcher is still running when they
// are dropped, so they are kept, unused, for the life of the process.
void retire(Processor *processor)
{
    static std::mutex lock;
    static auto *const retired = new std::vector<Processor *>;
    std::lock_guard<std::mutex> guard(lock);
    retired->push_back(processor);
}

} // namespace

Processor::Processor(const Json::Value &configuration)
    : m_configuration(configuration)
    , m_name(configuration[ConfigKeys::ProcessorMode].asString())
{}

int Processor::intSetting(const char *key) const
{
    const Json::Value &value = m_configuration[key];
    return value.isInt() ? value.asInt() : 0;
}

void Processor::waitForStartUpPass() const
{
    if (m_startUpPass.valid())
        m_startUpPass.wait();
}

void Processor::startUpPass()
{
    if (!storeOpened())
        return;
    runningStartUpPass = this;
    try {
        flushDB();
    } catch (const std::exception &e) {
        TelemetryUtils::debugLog("Processor ('%s') | startUpPass | Error occured. Exception: %s",
                                 m_name.c_str(), e.what());
    }
    runningStartUpPass = nullptr;
    // Held until the kept events are stored and the state has changed, so an event arriving now
    // waits in keepOrPassOn and is stored after them. The store function must not go through
    // process, which would take this lock again.
    std::lock_guard<std::mutex> guard(m_storeStateLock);
    for (const auto &[requestType, event] : m_kept)
        m_storeEvent(requestType, event);
    m_kept.clear();
    m_storeState = StoreState::Open;
}

void Processor::waitForStartUpPassUnlessInIt() const
{
    // The start-up pass would otherwise wait for its own end and block the dispatcher for good.
    if (runningStartUpPass != this)
        waitForStartUpPass();
}

void Processor::startBatched(ThreadPool &dispatcher, StoreEvent store, std::function<void()> forget)
{
    // Worked out first because it can throw: no thread has been started by then.
    const std::string path =
            TelemetryUtils::databaseFilePath(m_configuration[ConfigKeys::RequestType].asString());
    m_uploadPool.start(intSetting(ConfigKeys::NumThreads));
    dispatcher.start(1);
    {
        std::lock_guard<std::mutex> guard(m_storeStateLock);
        // Set before openStore is queued; set later, it could overwrite a Failed that openStore
        // had already stored.
        m_storeState = StoreState::Opening;
    }
    m_storeEvent = std::move(store);
    // Assigned before the start-up pass is queued, because that pass reads it through storeOpened.
    m_storeOpening =
            dispatcher.enqueue(&Processor::openStore, this, path, std::move(forget)).share();
    m_startUpPass = dispatcher.enqueue(&Processor::startUpPass, this).share();
}

bool Processor::openStore(const std::string &path, const std::function<void()> &forget)
{
    const bool opened = m_database->Open(path);
    Processor *fallback = nullptr;
    if (!opened) {
        forget();
        retire(this);
        fallback = AsCapableProcessor::instance(m_configuration);
    }
    if (opened) {
        // Events stay kept until the start-up pass has sent what earlier runs left.
        DeleteFailedEventTask::instance(m_configuration)->start();
        return true;
    }
    {
        std::lock_guard<std::mutex> guard(m_storeStateLock);
        // Passed on under the lock and before the state becomes Failed, so that events arriving
        // meanwhile reach the fallback after the kept ones.
        for (const auto &[requestType, event] : m_kept)
            fallback->process(requestType, event);
        m_kept.clear();
        m_fallback = fallback;
        m_storeState = StoreState::Failed;
    }
    if (TelemetryClient *client = TelemetryClient::instance())
        client->replaceProcessor(this, fallback);
    return false;
}

std::optional<int> Processor::keepOrPassOn(const std::string &requestType,
                                           const ClientEvent &event)
{
    std::unique_lock<std::mutex> guard(m_storeStateLock);
    switch (m_storeState) {
    case StoreState::Opening:
        m_kept.emplace_back(requestType, event);
        return 1;
    case StoreState::Failed: {
        // Read under the lock, which is then released so that callers do not wait for each other's
        // fallback call.
        Processor *const fallback = m_fallback;
        guard.unlock();
        return fallback->process(requestType, event);
    }
    case StoreState::Open:
        break;
    }
    return std::nullopt;
}

bool Processor::storeOpened() const
{
    // A processor without a store never sets this future and counts as opened. A shared future can
    // be read repeatedly, so each step and flush may ask again.
    return !m_storeOpening.valid() || m_storeOpening.get();
}

Processor *Processor::fallback() const
{
    std::lock_guard<std::mutex> guard(m_storeStateLock);
    return m_fallback;
}

void Processor::processEvents(int batchSize)
{
    const std::string environment = m_configuration[ConfigKeys::Environment].asString();
    const std::string clientId = m_configuration[ConfigKeys::ClientId].asString();
    // Held until the answers are handled. A flush and the dispatcher could otherwise fetch the
    // same unprocessed rows and send them twice.
    std::lock_guard<std::mutex> guard(m_batchLock);
    m_database->writeQueued(); // a pass sends every event handed over before it
    // Drops batches left by a pass that ended in an exception, so they are not settled as part of
    // this one.
    m_pendingBatches.clear();

    // Queues one upload per batch. A batch whose envelope cannot be built is marked failed, so
    // that it neither blocks later passes nor is sent again and again.
    auto queueBatches = [&](const Batches &batches, bool stream, const std::string &requestType) {
        for (std::size_t i = 0; i < batches.events.size(); ++i) {
            const auto rows = batches.rows.find(static_cast<int>(i));
            if (rows == batches.rows.end())
                continue;
            std::string body;
            try {
                body = TelemetryUtils::buildEnvelope(batches.events[i], stream, clientId,
                                                     requestType);
            } catch (const std::exception &e) {
                TelemetryUtils::debugLog("Processor ('%s') | processEvents | Error occured. "
                                         "Exception: %s",
                                         m_name.c_str(), e.what());
                m_database->update(rows->second, stream);
                continue;
            }
            m_pendingBatches.push_back({m_uploadPool.enqueue(&TelemetryUtils::upload, requestType,
                                                             body, environment, stream),
                                        rows->second});
        }
    };

    // The two lists run in parallel: types[i] and headers[i] name one group. Standard rows are
    // grouped by headers too, because a batch carries one set of headers for all its rows.
    const auto groups = m_database->fetchDistinctRequestTypeOptionalHeaderCombo();
    const std::vector<std::string> &types = groups.at("key_request_type");
    const std::vector<std::string> &headers = groups.at("optional_headers");
    for (std::size_t i = 0; i < types.size() && i < headers.size(); ++i) {
        const std::vector<StoredEvent> rows =
                m_database->fetchByRequestTypeAndStatusAndOptionalHeaders(types[i], NotProcessed,
                                                                          headers[i]);
        if (!rows.empty())
            queueBatches(batchPayload(batchSize, rows, false, types[i]), false, types[i]);
    }
    // Settled before the stream rows are queued, because the handler takes one table flag for the
    // whole list.
    processEventsHandler(m_pendingBatches, false);
    m_pendingBatches.clear();

    for (const std::string &type : m_database->fetchDistinctRequestType()) {
        const std::vector<StoredEvent> rows =
                m_database->fetchByRequestTypeAndStatus(type, NotProcessed);
        if (!rows.empty())
            queueBatches(batchPayload(batchSize, rows, true, type), true, type);
    }
    processEventsHandler(m_pendingBatches, true);
}

// Fills an array row by row and closes it when the next row finds it full. With batchSize 3, seven
// stream rows give batches of 3, 3 and 1. A standard row adds all its elements and is never split,
// so a batch can exceed the size: with two elements per row, the array grows to 2, then 4, and the
// third row finds 4 and starts a new batch.
Batches Processor::batchPayload(int batchSize, const std::vector<StoredEvent> &rows, bool stream,
                                const std::string &)
{
    Batches batches;
    Json::Value headers;
    if (!stream && !rows.empty() && !rows.front().optionalHeaders.empty())
        headers = TelemetryUtils::parseJson(rows.front().optionalHeaders);
    Json::Value current(Json::arrayValue);
    std::vector<StoredEvent> currentRows;
    auto close = [&] {
        ClientEvent event;
        event.payload = current;
        event.optionalHeaders = headers;
        // The key is the number of events before this one is appended, which is the index it will
        // get.
        batches.rows[static_cast<int>(batches.events.size())] = std::move(currentRows);
        batches.events.push_back(std::move(event));
        current = Json::Value(Json::arrayValue);
        // A moved-from vector has unspecified content, so it is emptied before reuse.
        currentRows.clear();
    };
    try {
        for (const StoredEvent &row : rows) {
            const Json::Value payload = TelemetryUtils::parseJson(row.payload);
            if (stream) {
                if (current.size() == static_cast<Json::ArrayIndex>(batchSize))
                    close();
                current.append(payload);
            } else {
                if (current.size() >= static_cast<Json::ArrayIndex>(batchSize))
                    close();
                if (payload.isArray()) {
                    for (const Json::Value &element : payload)
                        current.append(element);
                }
            }
            currentRows.push_back(row);
        }
        if (!current.empty())
            close();
    } catch (const std::exception &e) {
        if (stream)
            TelemetryUtils::debugLog("Processor ('%s') | batchPayload | Error occured. Exception - "
                                     "'%s'",
                                     m_name.c_str(), e.what());
        else
            TelemetryUtils::debugLog("Processor ('%s') | batchPayload | Error occured. Exception: "
                                     "%s",
                                     m_name.c_str(), e.what());
    }
    // After an exception the batches closed so far are still returned; rows gathered since the
    // last close are in none of them and keep their status.
    return batches;
}

void Processor::processEventsHandler(std::vector<PendingBatch> &pending, bool stream)
{
    for (PendingBatch &batch : pending) {
        int code = 0;
        try {
            code = batch.response.get();
        } catch (const std::exception &) {
            code = 0;
        }
        // Answers from 400 to 500, such as 404 or 500 itself, mark the rows so that later passes
        // no longer fetch them. A 502, a -1 or the 0 set for an exception changes nothing in the
        // store, and the rows are sent again by a later pass.
        if (code == 200 || code == 204) {
            m_database->deleteEvents(batch.rows, stream);
            DBUtils::deleteEventsInRetryCountMap(batch.rows);
        } else if (code >= 400 && code <= 500) {
            m_database->update(batch.rows, stream);
        } else if (code == 503 || code == 504) {
            DBUtils::updateRetryCountMap(batch.rows, stream);
        } else if (code == -1) {
            TelemetryUtils::debugLog(
                    "Processor | processEventsHandler | Telemetry Message failed to send through "
                    "CURL");
        }
    }
    pending.clear();
}

} // namespace Telemetry
