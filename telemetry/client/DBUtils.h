#pragma once

#include "StoredEvent.h"

#include <vector>

// Process-wide retry counting for uploads answered 503 or 504. One lock, held for the whole
// call, guards the count map and both pending-deletion lists, since two batched processors
// can handle answers at the same time.
namespace DBUtils {

// Counts one such answer per event; events answered so more than event.retry.max times
// are deleted from their store (stream or standard table).
void updateRetryCountMap(const std::vector<Telemetry::StoredEvent> &events, bool stream);

// Forgets the counts of uploaded events.
void deleteEventsInRetryCountMap(const std::vector<Telemetry::StoredEvent> &events);

} // namespace DBUtils
