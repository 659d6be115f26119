#pragma once

#include "Processor.h"

namespace Telemetry {

// Uploads each event at once, one upload per event; answers are not looked at.
class AsReceivedProcessor final : public Processor
{
public:
    // The process-wide instance, created with a copy of configuration on first use.
    static AsReceivedProcessor *instance(const Json::Value &configuration);

    // Builds the envelope on the calling thread; throws Json::LogicError when it cannot.
    int process(const std::string &requestType, const ClientEvent &event) override;
    void flushDB() override;

private:
    explicit AsReceivedProcessor(const Json::Value &configuration);
};

} // namespace Telemetry
