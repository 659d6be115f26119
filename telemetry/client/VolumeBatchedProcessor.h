#pragma once

#include "Processor.h"

namespace Telemetry {

// Stores every event and uploads the stored events in batches once volume.batch.threshold
// events wait; the check runs on its dispatcher thread after each event. Events are handed over
// to the store's queue on the caller's thread; the check writes what is queued first, all events
// that arrived together in one transaction.
class VolumeBatchedProcessor final : public Processor
{
public:
    // The process-wide instance; as PeriodicBatchedProcessor::instance.
    static VolumeBatchedProcessor *instance(const Json::Value &configuration);

    int process(const std::string &requestType, const ClientEvent &event) override;
    void flushDB() override;

private:
    explicit VolumeBatchedProcessor(const Json::Value &configuration);
    // Hands one event to the store's queue and queues the volume check.
    void store(const std::string &requestType, const ClientEvent &event);
    void volumeCheck();

    ThreadPool m_dispatcher;
};

} // namespace Telemetry
