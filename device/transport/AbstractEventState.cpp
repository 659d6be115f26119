/*
 * Stamps snapshots and guards the way into their queues: one that is missing, invalid or of an
 * unknown kind is logged and dropped.
 */
#include "AbstractEventState.h"

#include "Log.h"

#include <chrono>

namespace Nolva {

std::int64_t currentEventTimestamp()
{
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

AbstractEventState::AbstractEventState(std::int64_t timestamp)
    : timestamp(timestamp)
{}

AbstractEventState::~AbstractEventState() = default;

void addEventState(EventStateQueues &queues, std::size_t kind, EventStatePtr state)
{
    if (!state) {
        logError() << "addEventState: broken event ptr for typeid(" << kind << ")";
        return;
    }
    // The null test must come first, because isValid is called through the pointer here.
    if (kind >= queues.size() || !state->isValid()) {
        logError() << "addEventState: event ptr is invalid for typeid(" << kind << ")";
        return;
    }
    queues[kind].push_back(std::move(state));
}

} // namespace Nolva
