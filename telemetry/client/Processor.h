#pragma once

#include "ClientEvent.h"
#include "StoredEvent.h"
#include "ThreadPool.h"

#include <json/value.h>

#include <future>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Telemetry {

class TelemetryClientDatabase;

// One queued upload of a batched pass and the rows that went into it.
struct PendingBatch
{
    std::future<int> response;
    std::vector<StoredEvent> rows;
};

// Batches cut from stored rows; rows[i] went into events[i].
struct Batches
{
    std::vector<ClientEvent> events;
    std::map<int, std::vector<StoredEvent>> rows;
};

// Base of the four event processors. Each processor kind is a process-wide singleton that is
// never destroyed: its pool threads run until the process ends.
class Processor
{
public:
    Processor(const Processor &) = delete;
    Processor &operator=(const Processor &) = delete;

    // Hands one event over; called on the client's thread. Returns 1.
    virtual int process(const std::string &requestType, const ClientEvent &event) = 0;
    // Sends everything stored now, on the calling thread; throws std::runtime_error for the
    // processors that store nothing.
    virtual void flushDB() = 0;

    // One pass over both tables of the store, under the batch lock.
    void processEvents(int batchSize);
    Batches batchPayload(int batchSize, const std::vector<StoredEvent> &rows, bool stream,
                         const std::string &requestType);
    // Waits for every upload of the pass and updates the store by each answer.
    void processEventsHandler(std::vector<PendingBatch> &pending, bool stream);

    // Returns once the pass that sends what earlier runs left has ended; at once for processors
    // that store nothing. Any thread.
    void waitForStartUpPass() const;

    const std::string &name() const { return m_name; }
    const Json::Value &configuration() const { return m_configuration; }

protected:
    explicit Processor(const Json::Value &configuration);
    ~Processor() = default;

    int intSetting(const char *key) const;
    // flushDB for the pass at creation, run on the dispatcher; a failure is written, not thrown.
    // Nothing when the store did not open.
    void startUpPass();

    // The batched processors' start: the upload pool (its size from the configuration) and the
    // dispatcher (one worker) start, the store's opening is queued on the dispatcher ahead of
    // every other task, and the start-up pass next, so that set-up never waits for the store's
    // check; the caller queues its first regular step after them. Once the store has opened the
    // failed-event task starts. Events handed over are
    // kept until the start-up pass has ended, then stored in order through store, so that pass
    // sends only what earlier runs left. When the store cannot be opened, forget drops the
    // processor's singleton (the next set-up tries again), the kept events and every later one
    // go to the AsCapable processor, and the client takes that processor as its current one.
    using StoreEvent = std::function<void(const std::string &requestType, const ClientEvent &)>;
    void startBatched(ThreadPool &dispatcher, StoreEvent store, std::function<void()> forget);
    // The result of process when the event was kept or passed on; none when the caller stores it.
    std::optional<int> keepOrPassOn(const std::string &requestType, const ClientEvent &event);
    // Waits for the store's opening; true when it opened (and for processors without a store).
    bool storeOpened() const;
    // A flush waits for the start-up pass, so that it also sends the events kept meanwhile;
    // the pass's own flush does not.
    void waitForStartUpPassUnlessInIt() const;
    // The processor that takes over when the store did not open; null before that is known.
    Processor *fallback() const;

    const Json::Value m_configuration; // copy taken at creation
    ThreadPool m_uploadPool;
    const std::string m_name;
    std::mutex m_batchLock;
    std::vector<PendingBatch> m_pendingBatches;          // under m_batchLock
    std::shared_ptr<TelemetryClientDatabase> m_database; // batched processors only
    std::shared_future<void> m_startUpPass;              // set once, before the instance is shared

private:
    enum class StoreState { Opening, Open, Failed };

    bool openStore(const std::string &path, const std::function<void()> &forget);

    mutable std::mutex m_storeStateLock;
    StoreState m_storeState = StoreState::Open;                  // under m_storeStateLock
    std::vector<std::pair<std::string, ClientEvent>> m_kept;     // under m_storeStateLock
    Processor *m_fallback = nullptr;                             // under m_storeStateLock
    StoreEvent m_storeEvent;                 // set once, before the instance is shared
    std::shared_future<bool> m_storeOpening; // set once, before the instance is shared
};

} // namespace Telemetry
