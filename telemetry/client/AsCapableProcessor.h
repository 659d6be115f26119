#pragma once

#include "Processor.h"

#include <deque>
#include <future>

namespace Telemetry {

// Uploads each event at once; events whose upload got no answer (code 0) are sent again with
// the next event, with that event's request type, at most queue-size of them.
class AsCapableProcessor final : public Processor
{
public:
    // The process-wide instance, created with a copy of configuration on first use.
    static AsCapableProcessor *instance(const Json::Value &configuration);

    int process(const std::string &requestType, const ClientEvent &event) override;
    void flushDB() override;

private:
    struct PendingUpload
    {
        std::future<int> response;
        ClientEvent event;
    };

    explicit AsCapableProcessor(const Json::Value &configuration);
    void dispatch(const ClientEvent &event, const std::string &requestType);

    std::vector<PendingUpload> m_pendingUploads; // dispatcher thread only
    const std::size_t m_queueSize;
    ThreadPool m_dispatcher;
};

} // namespace Telemetry
