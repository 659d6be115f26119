#pragma once

#include "SqliteDatabase.h"
#include "StoredEvent.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Telemetry {

// The telemetry event store: the standard table (one row per event) and the stream table (one
// row per payload element) in one SQLite file. Every operation serialises its statement use
// under the statement lock, catches every error, writes a diagnostic line and returns a
// neutral result. Owned through a shared pointer; members are destroyed in reverse order, so
// the statements and the transaction go before the connection.
class TelemetryClientDatabase final : public SqliteDatabase
{
public:
    TelemetryClientDatabase() = default;
    ~TelemetryClientDatabase() = default;

    // Into the table of the current stream mode.
    void insert(const std::string &requestType, const std::string &payload,
                const std::string &optionalHeaders);
    // Keeps one event for the next writeQueued; any thread, never touches the file. True when
    // nothing was queued before, so that the caller arranges one writeQueued for the lot.
    bool queueInsert(const std::string &requestType, const std::string &payload,
                     const std::string &optionalHeaders);
    // Writes every queued event as insert would, all in one transaction. When that transaction
    // fails, each event is written alone, so only the events whose rows fail are lost. Returns
    // once every event queued before the call is in the file, also when another thread's call
    // had taken them.
    void writeQueued();
    void update(const std::vector<StoredEvent> &events, bool stream);
    void deleteEvents(const std::vector<StoredEvent> &events, bool stream);
    // In the table of the current stream mode.
    int count(const std::string &status);
    std::vector<StoredEvent> fetch(int limit, bool stream, const std::string &status);
    // "key_request_type" and "optional_headers", two lists in the same row order.
    std::map<std::string, std::vector<std::string>> fetchDistinctRequestTypeOptionalHeaderCombo();
    std::vector<StoredEvent>
    fetchByRequestTypeAndStatusAndOptionalHeaders(const std::string &requestType,
                                                  const std::string &status,
                                                  const std::string &optionalHeaders);
    std::vector<std::string> fetchDistinctRequestType();
    std::vector<StoredEvent> fetchByRequestTypeAndStatus(const std::string &requestType,
                                                         const std::string &status);

protected:
    void configureConnection() override;
    void prepareStatements() override;
    void releaseStatements() override;
    std::int64_t upgradeDatabaseVersion(std::int64_t version) override;
    std::int64_t databaseVersion() override { return 3; }

private:
    using StatementPtr = std::shared_ptr<SQLite::Statement>;

    void changeRows(const std::vector<StoredEvent> &events, bool stream, bool markFailed);
    static void readRows(SQLite::Statement &statement, bool stream, std::vector<StoredEvent> &rows);
    static SQLite::Statement &require(const StatementPtr &statement);

    std::mutex m_statementLock;
    StatementPtr m_standardFetch;
    StatementPtr m_standardDelete;
    StatementPtr m_standardUpdate;
    StatementPtr m_standardInsert;
    StatementPtr m_standardCount;
    StatementPtr m_standardGroupFetch;
    StatementPtr m_standardGroups;
    StatementPtr m_streamRequestTypes;
    StatementPtr m_streamGroupFetch;
    StatementPtr m_streamInsert;
    StatementPtr m_streamFetch;
    StatementPtr m_streamCount;
    StatementPtr m_streamUpdate;
    StatementPtr m_streamDelete;
    std::shared_ptr<SQLite::Transaction> m_batchTransaction;

    struct QueuedEvent
    {
        std::string requestType;
        std::string payload;
        std::string optionalHeaders;
    };
    std::mutex m_writeLock; // held by writeQueued throughout; before the other two
    std::mutex m_queueLock; // never held with the statement lock
    std::vector<QueuedEvent> m_queued;
};

} // namespace Telemetry
