#pragma once

#include <cstdint>
#include <string>

namespace Telemetry {

// One row of the event store.
struct StoredEvent
{
    std::int32_t id = 0;
    std::string requestType;
    std::string payload;         // compact JSON text
    std::string status;          // "not_processed" or "failed"
    std::string optionalHeaders; // compact JSON text; empty for stream rows
};

} // namespace Telemetry
