#pragma once

#include "Processor.h"

#include <condition_variable>
#include <mutex>

namespace Telemetry {

// Stores every event and uploads the stored events in batches of batched.event.size, one pass
// every periodic.interval.milliseconds on its dispatcher thread. Events are handed over to the
// store's queue on the caller's thread and written by the dispatcher, all events that arrived
// together in one transaction.
class PeriodicBatchedProcessor final : public Processor
{
public:
    // The process-wide instance, created on first use: queues on the dispatcher (never on the
    // calling thread) the opening of the store named by the configured request type, the
    // sending of what earlier runs left and the periodic passes. When the store cannot be
    // opened the processor hands its events to the AsCapable processor and the next call
    // creates a new one. Any thread. Throws std::runtime_error when the store's folder cannot
    // be made.
    static PeriodicBatchedProcessor *instance(const Json::Value &configuration);

    int process(const std::string &requestType, const ClientEvent &event) override;
    void flushDB() override;

private:
    explicit PeriodicBatchedProcessor(const Json::Value &configuration);
    // Hands one event to the store's queue and asks the dispatcher to write it.
    void store(const std::string &requestType, const ClientEvent &event);
    // Waits for the interval, writing queued events whenever asked meanwhile, then runs a pass.
    void periodicStep(int intervalMs);
    void requestWrite();

    ThreadPool m_dispatcher;
    std::mutex m_wakeLock;
    std::condition_variable m_wake; // waited on by the dispatcher with m_wakeLock
    bool m_writeRequested = false;  // under m_wakeLock
};

} // namespace Telemetry
