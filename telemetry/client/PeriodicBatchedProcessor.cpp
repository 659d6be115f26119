/*
 * Stores events as they arrive and uploads them from a single dispatcher thread. A caller's event
 * goes into the store's queue and wakes the dispatcher, which writes the queue, waits on until the
 * interval is over, runs the shared upload pass and queues its own next step. The tasks rely on
 * their order on that one worker: store opening, start-up pass, then the first periodic step.
 */
#include "PeriodicBatchedProcessor.h"

#include "ClientState.h"
#include "ConfigKeyDefinition.h"
#include "TelemetryClientDatabase.h"
#include "TelemetryUtils.h"

#include <chrono>
#include <mutex>
#include <optional>

namespace Telemetry {

namespace {

std::mutex instanceLock;
PeriodicBatchedProcessor *current = nullptr; // under instanceLock

} // namespace

PeriodicBatchedProcessor *PeriodicBatchedProcessor::instance(const Json::Value &configuration)
{
    std::lock_guard<std::mutex> guard(instanceLock);
    if (current)
        return current;

    auto *p = new PeriodicBatchedProcessor(configuration);
    // The store is opened and checked on the dispatcher, and what earlier runs left is sent
    // from there, ahead of the first regular step: set-up returns at once, however large the
    // store.
    p->startBatched(
            p->m_dispatcher,
            [p](const std::string &requestType, const ClientEvent &event) {
                p->store(requestType, event);
            },
            [p] {
                // Runs on the dispatcher, possibly while instance still holds this lock. It then
                // waits until current has been set to p, so that assignment cannot undo the reset.
                std::lock_guard<std::mutex> guard(instanceLock);
                if (current == p)
                    current = nullptr;
            });
    p->m_dispatcher.enqueue(&PeriodicBatchedProcessor::periodicStep, p,
                            p->intSetting(ConfigKeys::PeriodicInterval));
    current = p;
    return current;
}

PeriodicBatchedProcessor::PeriodicBatchedProcessor(const Json::Value &configuration)
    : Processor(configuration)
{
    m_database = std::make_shared<TelemetryClientDatabase>();
}

int PeriodicBatchedProcessor::process(const std::string &requestType, const ClientEvent &event)
{
    if (const std::optional<int> handled = keepOrPassOn(requestType, event))
        return *handled;
    store(requestType, event);
    return 1;
}

void PeriodicBatchedProcessor::store(const std::string &requestType, const ClientEvent &event)
{
    const std::string payload = TelemetryUtils::toJsonString(event.payload);
    const std::string headers = event.optionalHeaders.isNull() || isKinesisEnabled()
                                        ? std::string()
                                        : TelemetryUtils::toJsonString(event.optionalHeaders);
    if (m_database->queueInsert(requestType, payload, headers))
        requestWrite();
}

void PeriodicBatchedProcessor::flushDB()
{
    if (!storeOpened()) {
        // openStore sets the fallback before its result can be read, so the pointer is already
        // assigned here.
        fallback()->flushDB();
        return;
    }
    waitForStartUpPassUnlessInIt();
    processEvents(intSetting(ConfigKeys::BatchedEventSize));
}

void PeriodicBatchedProcessor::requestWrite()
{
    {
        std::lock_guard<std::mutex> guard(m_wakeLock);
        // Set under the lock the dispatcher checks it with, so that a request cannot fall between
        // that check and the wait. The flag also preserves a request made while no step is
        // waiting.
        m_writeRequested = true;
    }
    m_wake.notify_one();
}

void PeriodicBatchedProcessor::periodicStep(int intervalMs)
{
    if (!storeOpened())
        return;
    // Fixed once, so that writes do not postpone the pass: with an interval of 1000 ms, a short
    // write after 400 ms still leaves the pass due at 1000 ms.
    const auto due = std::chrono::steady_clock::now() + std::chrono::milliseconds(intervalMs);
    {
        std::unique_lock<std::mutex> guard(m_wakeLock);
        while (m_wake.wait_until(guard, due, [this] { return m_writeRequested; })) {
            // Cleared before the write, so that an event queued during it sets the flag again and
            // gets another round. The lock is released meanwhile, so callers do not wait for the
            // store.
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
