#pragma once

#include "StoredEvent.h"
#include "ThreadPool.h"

#include <json/value.h>

#include <memory>

namespace Telemetry {
class TelemetryClientDatabase;
}

// Gives events that ended "failed" one more upload every retry.failed.interval milliseconds,
// at most retry.failed.threshold per table and cycle, and deletes them whatever the answer.
// One per process, never destroyed; its own store object, upload pool and timer thread.
class DeleteFailedEventTask
{
public:
    // Creates the task on first use with a copy of configuration; any thread. The first use
    // opens the store: a batched processor's dispatcher makes it once its own store has opened.
    static DeleteFailedEventTask *instance(const Json::Value &configuration);

    // Queues the next cycle on the timer thread.
    void start();
    // One cycle now; then queues the next.
    void deleteEvents();

private:
    explicit DeleteFailedEventTask(const Json::Value &configuration);
    void resend(const std::vector<Telemetry::StoredEvent> &rows, bool stream);
    void cycle();

    const Json::Value m_configuration;
    std::shared_ptr<Telemetry::TelemetryClientDatabase> m_database;
    ThreadPool m_uploadPool;
    ThreadPool m_timer;
};
