#include "ClientState.h"

#include <atomic>
#include <mutex>

namespace Telemetry {

namespace {

// Never destroyed: worker threads may read it while the process exits.
struct State
{
    std::atomic<bool> kinesis{false};
    std::mutex lock;
    std::string directory;
};

State &state()
{
    static State *s = new State;
    return *s;
}

} // namespace

bool isKinesisEnabled()
{
    return state().kinesis.load();
}

void setKinesisEnabled(bool enabled)
{
    state().kinesis.store(enabled);
}

std::string databaseDirectory()
{
    std::lock_guard<std::mutex> guard(state().lock);
    return state().directory;
}

void setDatabaseDirectory(const std::string &directory)
{
    std::lock_guard<std::mutex> guard(state().lock);
    state().directory = directory;
}

} // namespace Telemetry
