/*
 * Counts refused uploads per event and drops the rows of events refused too often. Each counted
 * event either raises its entry in a shared map or, once its count is above the configured
 * maximum, moves to a pending list that is deleted from the store in the same call. A successful
 * upload removes the entries, so the map does not keep growing with delivered events.
 */
#include "DBUtils.h"

#include "ConfigKeyDefinition.h"
#include "TelemetryClient.h"
#include "TelemetryClientDatabase.h"
#include "TelemetryUtils.h"

#include <map>
#include <memory>
#include <mutex>

namespace DBUtils {

namespace {

// Never destroyed: batched passes may run while the process exits.
struct State
{
    std::mutex lock;
    std::map<std::int32_t, int> retryCounts;
    std::vector<Telemetry::StoredEvent> pendingStandard;
    std::vector<Telemetry::StoredEvent> pendingStream;
};

State &state()
{
    static State *s = new State;
    return *s;
}

Json::Value clientSetting(const char *key)
{
    const TelemetryClient *client = TelemetryClient::instance();
    return client ? client->configuration()[key] : Json::Value();
}

int retryMax()
{
    // Without a client, or with a value that is not an integer, the maximum is 0 and an event is
    // dropped at its second counted answer.
    const Json::Value value = clientSetting(Telemetry::ConfigKeys::EventRetryMax);
    return value.isInt() ? value.asInt() : 0;
}

// The rows are in the store of the configured request type, whatever request type each row
// carries: a row's own type may name no store at all (or be empty).
void deletePending(std::vector<Telemetry::StoredEvent> &pending, bool stream)
{
    if (pending.empty())
        return;
    try {
        const std::string storeName = clientSetting(Telemetry::ConfigKeys::RequestType).asString();
        auto store = std::make_shared<Telemetry::TelemetryClientDatabase>();
        if (store->Open(TelemetryUtils::databaseFilePath(storeName))) {
            store->deleteEvents(pending, stream);
            store->close();
        }
    } catch (const std::exception &e) {
        TelemetryUtils::debugLog("DBUtils | updateRetryCountMap | Error occured. Exception: %s",
                                 e.what());
    }
    // Cleared even when the store did not open or the deletion threw. These rows have already lost
    // their counts, so a further refused upload counts from 1 again.
    pending.clear();
}

} // namespace

void updateRetryCountMap(const std::vector<Telemetry::StoredEvent> &events, bool stream)
{
    const int max = retryMax();
    State &s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    std::vector<Telemetry::StoredEvent> &pending = stream ? s.pendingStream : s.pendingStandard;
    for (const Telemetry::StoredEvent &event : events) {
        auto entry = s.retryCounts.find(event.id);
        if (entry == s.retryCounts.end()) {
            // With a maximum of 2, the first three answers leave the count at 1, 2 and 3; the
            // fourth finds 3 above 2 and moves the row to the pending list.
            s.retryCounts[event.id] = 1;
        } else if (entry->second > max) {
            pending.push_back(event);
            s.retryCounts.erase(entry);
        } else {
            ++entry->second;
        }
    }
    deletePending(pending, stream);
}

void deleteEventsInRetryCountMap(const std::vector<Telemetry::StoredEvent> &events)
{
    if (events.empty()) {
        TelemetryUtils::debugLog(
                "DBUtils | deleteEventsInRetryCountMap | No events available to delete");
        return;
    }
    State &s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    for (const Telemetry::StoredEvent &event : events)
        s.retryCounts.erase(event.id);
}

} // namespace DBUtils
