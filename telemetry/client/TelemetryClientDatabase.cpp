/*
 * Stores events in one of two SQLite tables, standard or stream, and reads, marks and deletes them
 * there. New events are either inserted directly or queued by queueInsert and written as one
 * transaction by writeQueued, which falls back to single inserts when the batch fails. Fetched
 * rows carry the ids that update and deleteEvents later use. The prepared statements are shared,
 * so their use is serialized by m_statementLock; writeQueued takes m_writeLock first and holds
 * m_queueLock just long enough to empty the queue. SQL errors in these operations are logged, not
 * thrown.
 */
#include "TelemetryClientDatabase.h"

#include "ClientState.h"
#include "StreamRows.h"
#include "TelemetryUtils.h"

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

namespace Telemetry {

namespace {

// SQLite assigns the id, since an INTEGER PRIMARY KEY left out of an insert is filled in. The
// column order matters: rows are fetched with SELECT * and read by position.
const char *const CreateStandardTable =
        "CREATE TABLE IF NOT EXISTS TelemetryEvent(id INTEGER PRIMARY KEY UNIQUE NOT NULL, "
        "request_type TEXT, payload TEXT NOT NULL, status TEXT, optional_headers TEXT)";
// Same first four columns as the standard table, so readRows serves both; there is no headers
// column at position 4.
const char *const CreateStreamTable =
        "CREATE TABLE IF NOT EXISTS KinesisTelemetryEvent(id INTEGER PRIMARY KEY UNIQUE NOT NULL, "
        "request_type TEXT, payload TEXT NOT NULL, status TEXT)";

// These texts live as long as the program, which lets writeQueued bind one without a copy.
const char *const NotProcessed = "not_processed";
const char *const Failed = "failed";

// Resets a statement after use, also after a failed step; never throws.
class StatementUse
{
public:
    explicit StatementUse(SQLite::Statement *statement)
        : m_statement(statement)
    {}
    ~StatementUse()
    {
        // Null is allowed because callers create this object before require() has had the chance
        // to refuse. They declare it after the lock guard, so the reset still happens under the
        // lock.
        if (m_statement)
            m_statement->tryReset();
    }
    StatementUse(const StatementUse &) = delete;
    StatementUse &operator=(const StatementUse &) = delete;

private:
    SQLite::Statement *m_statement;
};

// Resets a statement after use, also after a failed step, and clears its bindings, so that no
// value bound without a copy outlives its text; never throws.
class BindingsUse
{
public:
    explicit BindingsUse(SQLite::Statement *statement)
        : m_statement(statement)
    {}
    ~BindingsUse()
    {
        m_statement->tryReset();
        // An exception leaving a destructor would end the program, so a failure to clear is
        // swallowed.
        try {
            m_statement->clearBindings();
        } catch (const std::exception &) {
        }
    }
    BindingsUse(const BindingsUse &) = delete;
    BindingsUse &operator=(const BindingsUse &) = delete;

private:
    SQLite::Statement *m_statement;
};

// Joins the ids for an IN list: ids 4, 7 and 9 give "4,7,9,", then lose the last comma. No events
// give an empty text, and SQLite accepts "IN ()" as matching no row.
std::string idList(const std::vector<StoredEvent> &events)
{
    std::string ids;
    for (const StoredEvent &event : events)
        ids += std::to_string(event.id) + ",";
    if (!ids.empty())
        ids.pop_back();
    return ids;
}

} // namespace

// Turns a closed store into an exception. Callers invoke it inside their try blocks, so it is
// logged like any other SQL error.
SQLite::Statement &TelemetryClientDatabase::require(const StatementPtr &statement)
{
    if (!statement)
        throw SQLite::Exception("database is not open", SQLITE_MISUSE);
    return *statement;
}

void TelemetryClientDatabase::configureConnection()
{
    SQLite::Database &db = connection();
    // Replaces the wait of 1000 ms given when the connection was opened with 10 seconds.
    db.exec("PRAGMA busy_timeout=10000");
    // SQLite no longer waits for the disk, which makes commits fast; a power loss can damage the
    // file, and the integrity check at the next open is what notices it.
    db.exec("PRAGMA synchronous=OFF");
    // The rollback journal stays in memory, so rollback works while the process lives, but a crash
    // in the middle of a transaction leaves nothing on disk to restore from.
    db.exec("PRAGMA journal_mode=MEMORY");
}

// Compiles the statements whose text is fixed, for reuse until releaseStatements. Updates and
// deletes are missing here because their id list changes per call; changeRows builds them.
void TelemetryClientDatabase::prepareStatements()
{
    SQLite::Database &db = connection();
    auto make = [&db](const char *text) { return std::make_shared<SQLite::Statement>(db, text); };
    // Parameters are numbered by first appearance, here request_type 1, payload 2, status 3 and
    // headers 4, and are bound by these numbers. Reordering the names means changing the bind
    // calls too. OR IGNORE skips a row that breaks a constraint instead of raising an error.
    m_standardInsert = make("INSERT OR IGNORE INTO TelemetryEvent(request_type, payload, status, "
                            "optional_headers) VALUES (:request_type, :payload, :status, "
                            ":optionalHeaders)");
    // Without an ORDER BY, the limit picks rows in no promised order.
    m_standardFetch = make("SELECT * FROM TelemetryEvent WHERE status = :status LIMIT :limit");
    m_standardCount = make("SELECT COUNT(*) FROM TelemetryEvent WHERE status = :status");
    m_streamInsert = make("INSERT OR IGNORE INTO KinesisTelemetryEvent(request_type, payload, "
                          "status) VALUES (:request_type, :payload, :status)");
    m_streamCount = make("SELECT COUNT(*) FROM KinesisTelemetryEvent WHERE status = :status");
    m_streamFetch = make("SELECT * FROM KinesisTelemetryEvent WHERE status = :status LIMIT :limit");
    // An "=" does not match NULL, so this finds rows whose request type and headers were stored as
    // text, as both insert paths do.
    m_standardGroupFetch = make("SELECT * FROM TelemetryEvent WHERE request_type = :requestType "
                                "AND status = :status AND optional_headers = :optionalHeaders");
    // Groups cover rows of any status, so a pair found here may have no rows in the status fetched
    // next.
    m_standardGroups = make("SELECT request_type,optional_headers FROM TelemetryEvent GROUP BY "
                            "request_type,optional_headers");
    m_streamRequestTypes = make("SELECT DISTINCT request_type FROM KinesisTelemetryEvent");
    m_streamGroupFetch = make("SELECT * FROM KinesisTelemetryEvent WHERE request_type = "
                              ":request_type AND status = :status");
}

void TelemetryClientDatabase::releaseStatements()
{
    m_standardFetch.reset();
    // The update and delete slots hold the statements of the latest changeRows calls, which must
    // also be gone before the connection closes.
    m_standardDelete.reset();
    m_standardUpdate.reset();
    m_standardInsert.reset();
    m_standardCount.reset();
    m_standardGroupFetch.reset();
    m_standardGroups.reset();
    m_streamRequestTypes.reset();
    m_streamGroupFetch.reset();
    m_streamInsert.reset();
    m_streamFetch.reset();
    m_streamCount.reset();
    m_streamUpdate.reset();
    m_streamDelete.reset();
}

// There is no migration of rows: any version but 3, including 0 for a new file, leads to both
// tables being dropped and made again.
std::int64_t TelemetryClientDatabase::upgradeDatabaseVersion(std::int64_t version)
{
    TelemetryUtils::debugLog("TelemetryClientDatabase | upgradeDatabaseVersion | version - %lld",
                             static_cast<long long>(version));
    if (version == 3)
        return 3;
    SQLite::Database &db = connection();
    // Dropped first, because CREATE TABLE IF NOT EXISTS alone would keep a table with an older
    // layout.
    db.exec("DROP TABLE IF EXISTS KinesisTelemetryEvent");
    db.exec(CreateStreamTable);
    db.exec("DROP TABLE IF EXISTS TelemetryEvent");
    db.exec(CreateStandardTable);
    // Written last, so a failure above leaves the old version in the file and the next open
    // repeats the work. UpgradeDatabase reads this value back to decide whether the upgrade
    // succeeded.
    setUserVersion(3);
    return 3;
}

void TelemetryClientDatabase::insert(const std::string &requestType, const std::string &payload,
                                     const std::string &optionalHeaders)
{
    TelemetryUtils::trace("TelemetryClientDatabase | insert | inserting event with requestType - "
                          "'%s'",
                          requestType.c_str());
    // Read once, so that cutting the payload and choosing the table agree even if the mode changes
    // meanwhile.
    const bool stream = isKinesisEnabled();
    // Cut before taking the lock: only the store's own work runs under it.
    std::vector<std::string> rows;
    if (stream)
        StreamRows().append(payload, rows);
    std::lock_guard<std::mutex> guard(m_statementLock);
    // Fetched outside the try block because the handler needs it too; it is null when the store is
    // closed.
    SQLite::Statement *statement = stream ? m_streamInsert.get() : m_standardInsert.get();
    StatementUse use(statement);
    try {
        SQLite::Statement &insert = require(stream ? m_streamInsert : m_standardInsert);
        if (!stream) {
            insert.clearBindings();
            insert.bind(1, requestType);
            insert.bind(2, payload);
            insert.bind(3, NotProcessed);
            insert.bind(4, optionalHeaders);
            insert.executeStep();
            return;
        }
        // The rows of one payload are stored together or not at all. A payload that yields no rows
        // commits an empty transaction.
        m_batchTransaction = std::make_shared<SQLite::Transaction>(connection());
        for (const std::string &row : rows) {
            insert.clearBindings();
            insert.bind(1, requestType);
            insert.bind(2, row);
            insert.bind(3, NotProcessed);
            insert.executeStep();
            // SQLite refuses new bindings on a statement that has been stepped and not reset.
            insert.reset();
        }
        m_batchTransaction->commit();
        // Destroying a committed transaction changes nothing in the database; the rollback happens
        // for one that was not committed.
        m_batchTransaction.reset();
    } catch (const std::exception &e) {
        if (statement)
            statement->tryReset();  // a failed step must be reset before the rollback
        m_batchTransaction.reset(); // rolls back an unfinished stream insert
        TelemetryUtils::debugLog("TelemetryClientDatabase | insert | Error occured in insertion. "
                                 "Exception: %s",
                                 e.what());
    }
}

bool TelemetryClientDatabase::queueInsert(const std::string &requestType,
                                          const std::string &payload,
                                          const std::string &optionalHeaders)
{
    std::lock_guard<std::mutex> guard(m_queueLock);
    m_queued.push_back({requestType, payload, optionalHeaders});
    // True for the event that found the queue empty, so a caller can schedule one write per batch:
    // three events queued before a write return true, false, false. The next one after writeQueued
    // has emptied the queue returns true again.
    return m_queued.size() == 1;
}

void TelemetryClientDatabase::writeQueued()
{
    // Held to the end, so that batches are written in the order they were taken and a second
    // caller returns after the first batch has been dealt with.
    std::lock_guard<std::mutex> writing(m_writeLock);
    std::vector<QueuedEvent> events;
    {
        std::lock_guard<std::mutex> guard(m_queueLock);
        // The swap keeps the lock short: events can be queued while SQLite writes. From here on,
        // this call alone holds the taken events.
        events.swap(m_queued);
    }
    if (events.empty())
        return;
    TelemetryUtils::trace("TelemetryClientDatabase | writeQueued | inserting '%d' events",
                          static_cast<int>(events.size()));
    const bool stream = isKinesisEnabled();
    // Stream rows are cut before taking the lock: only the store's own work runs under it.
    // The rows of events[i] are rows[ends[i - 1]] up to rows[ends[i]].
    std::vector<std::string> rows;
    std::vector<std::size_t> ends;
    if (stream) {
        StreamRows cutter;
        rows.reserve(events.size());
        ends.reserve(events.size());
        for (const QueuedEvent &event : events) {
            cutter.append(event.payload, rows);
            // Events cut into 2, 0 and 3 rows give the ends 2, 2 and 5, so the second event writes
            // nothing and the third writes rows 2 to 4.
            ends.push_back(rows.size());
        }
    }
    {
        std::lock_guard<std::mutex> guard(m_statementLock);
        try {
            SQLite::Statement &insert = require(stream ? m_streamInsert : m_standardInsert);
            // Declared outside the block of BindingsUse, so the statement is reset before the
            // commit, and also before the rollback when an exception unwinds both.
            SQLite::Transaction transaction(connection());
            {
                // Values are bound without a copy: the texts outlive the statement's use, and
                // the bindings are cleared before they go.
                BindingsUse use(&insert);
                insert.clearBindings();
                // Bindings survive a reset, so the status is bound once for the whole batch.
                insert.bindNoCopy(3, NotProcessed);
                std::size_t row = 0;
                for (std::size_t i = 0; i < events.size(); ++i) {
                    const QueuedEvent &event = events[i];
                    // Bound once per event; in stream mode it holds for all rows cut from that
                    // event.
                    insert.bindNoCopy(1, event.requestType);
                    if (!stream) {
                        insert.bindNoCopy(2, event.payload);
                        insert.bindNoCopy(4, event.optionalHeaders);
                        insert.executeStep();
                        insert.reset();
                        continue;
                    }
                    for (; row < ends[i]; ++row) {
                        // The pointer stays valid because rows is complete by now: adding to it
                        // during the loop could move the texts.
                        insert.bindNoCopy(2, rows[row]);
                        insert.executeStep();
                        insert.reset();
                    }
                }
            }
            transaction.commit();
            return;
        } catch (const std::exception &e) {
            // The transaction has been rolled back by the time the handler runs, so writing the
            // events again does not duplicate rows.
            TelemetryUtils::debugLog("TelemetryClientDatabase | writeQueued | Error occured in "
                                     "insertion, writing the events one by one. Exception: %s",
                                     e.what());
        }
    }
    // Reached after a failed batch, with m_statementLock released, since insert() takes it itself.
    // A failing event is logged there and does not keep the others from being stored.
    for (const QueuedEvent &event : events)
        insert(event.requestType, event.payload, event.optionalHeaders);
}

// The two tables number their rows separately, so the stream flag must name the table the events
// were fetched from; otherwise unrelated rows with the same ids are changed.
void TelemetryClientDatabase::changeRows(const std::vector<StoredEvent> &events, bool stream,
                                         bool markFailed)
{
    const char *table = stream ? "KinesisTelemetryEvent" : "TelemetryEvent";
    // For standard events 4 and 7 being marked, the text is "UPDATE TelemetryEvent SET status =
    // :status WHERE id IN (4,7)". The ids are integers, so they need no quoting.
    const std::string text =
            (markFailed ? std::string("UPDATE ") + table + " SET status = :status WHERE id IN ("
                        : std::string("DELETE FROM ") + table + " WHERE id IN (") +
            idList(events) + ")";
    StatementPtr &slot = stream ? (markFailed ? m_streamUpdate : m_streamDelete)
                                : (markFailed ? m_standardUpdate : m_standardDelete);
    try {
        StatementPtr prepared = std::make_shared<SQLite::Statement>(connection(), text);
        std::lock_guard<std::mutex> guard(m_statementLock);
        // Assigned under the lock, as this finalizes the slot's previous statement if nothing else
        // holds it. The new one stays until the next call of this kind or releaseStatements.
        slot = prepared;
        StatementUse use(prepared.get());
        prepared->clearBindings();
        // The DELETE text has no parameter, and binding one would raise an error.
        if (markFailed)
            prepared->bind(1, Failed);
        // One step carries out the whole change, as neither text returns rows.
        prepared->executeStep();
    } catch (const std::exception &e) {
        if (markFailed)
            TelemetryUtils::debugLog("TelemetryClientDatabase | update | Error occured in updating "
                                     "status of events. Excpetion: %s",
                                     e.what());
        else
            TelemetryUtils::debugLog("TelemetryClientDatabase | deleteEvents | error occured in "
                                     "deleting events. Exception: %s",
                                     e.what());
    }
}

void TelemetryClientDatabase::update(const std::vector<StoredEvent> &events, bool stream)
{
    TelemetryUtils::trace("TelemetryClientDatabase | update | '%d events' updated with status "
                          "FAILED",
                          static_cast<int>(events.size()));
    // The rows stay in the table, where a fetch for "failed" finds them and one for
    // "not_processed" no longer does.
    changeRows(events, stream, true);
}

void TelemetryClientDatabase::deleteEvents(const std::vector<StoredEvent> &events, bool stream)
{
    TelemetryUtils::trace("TelemetryClientDatabase | deleteEvents | deleting '%d events' in db.",
                          static_cast<int>(events.size()));
    changeRows(events, stream, false);
}

// The table follows the current stream mode, while fetch takes it as an argument. A result of 0
// can mean no rows or a failed query.
int TelemetryClientDatabase::count(const std::string &status)
{
    TelemetryUtils::trace("TelemetryClientDatabase | count | Counting events with status - '%s'",
                          status.c_str());
    const bool stream = isKinesisEnabled();
    std::lock_guard<std::mutex> guard(m_statementLock);
    StatementUse use(stream ? m_streamCount.get() : m_standardCount.get());
    try {
        SQLite::Statement &query = require(stream ? m_streamCount : m_standardCount);
        query.clearBindings();
        query.bind(1, status);
        if (query.executeStep())
            return query.getColumn(0).getInt();
    } catch (const std::exception &e) {
        TelemetryUtils::debugLog("TelemetryClientDatabase | count | Error occured in counting "
                                 "events with status = '%s'. Exception: %s",
                                 status.c_str(), e.what());
    }
    return 0;
}

// Expects a bound statement and a held m_statementLock; the caller's StatementUse does the reset.
// Rows are appended as they are read, so after an error midway the callers still return those read
// before it.
void TelemetryClientDatabase::readRows(SQLite::Statement &statement, bool stream,
                                       std::vector<StoredEvent> &rows)
{
    while (statement.executeStep()) {
        StoredEvent row;
        row.id = statement.getColumn(0).getInt();
        // The text is copied into the row at once, because SQLite's own buffer is invalid after
        // the next step. A NULL column reads as an empty text.
        row.requestType = statement.getColumn(1).getText();
        row.payload = statement.getColumn(2).getText();
        row.status = statement.getColumn(3).getText();
        // The stream table ends at column 3, and asking for column 4 would throw.
        if (!stream)
            row.optionalHeaders = statement.getColumn(4).getText();
        rows.push_back(std::move(row));
    }
}

std::vector<StoredEvent> TelemetryClientDatabase::fetch(int limit, bool stream,
                                                        const std::string &status)
{
    TelemetryUtils::trace("TelemetryClientDatabase | fetch | fetching events with status - '%s' "
                          "and limit - '%d'",
                          status.c_str(), limit);
    std::vector<StoredEvent> rows;
    std::lock_guard<std::mutex> guard(m_statementLock);
    StatementUse use(stream ? m_streamFetch.get() : m_standardFetch.get());
    try {
        SQLite::Statement &query = require(stream ? m_streamFetch : m_standardFetch);
        query.clearBindings();
        query.bind(1, status);
        // SQLite takes a negative limit as no limit, and 0 gives no rows.
        query.bind(2, limit);
        readRows(query, stream, rows);
    } catch (const std::exception &e) {
        TelemetryUtils::debugLog("TelemetryClientDatabase | fetch | Error occured in fetching "
                                 "events with status - '%s'. Exception: %s",
                                 status.c_str(), e.what());
    }
    return rows;
}

// Returns pairs as two parallel lists: entry i of one belongs to entry i of the other.
std::map<std::string, std::vector<std::string>>
TelemetryClientDatabase::fetchDistinctRequestTypeOptionalHeaderCombo()
{
    std::vector<std::string> requestTypes;
    std::vector<std::string> optionalHeaders;
    {
        std::lock_guard<std::mutex> guard(m_statementLock);
        StatementUse use(m_standardGroups.get());
        try {
            SQLite::Statement &query = require(m_standardGroups);
            while (query.executeStep()) {
                requestTypes.emplace_back(query.getColumn(0).getText());
                optionalHeaders.emplace_back(query.getColumn(1).getText());
            }
        } catch (const std::exception &e) {
            // Keeps the lists parallel: a pair is complete once both columns were read.
            optionalHeaders.resize(std::min(requestTypes.size(), optionalHeaders.size()));
            // If reading the headers of the third pair fails, 3 types and 2 headers are both cut
            // to 2.
            requestTypes.resize(optionalHeaders.size());
            TelemetryUtils::debugLog("TelemetryClientDatabase | "
                                     "fetchDistinctRequestTypeOptionalHeaderCombo | Error occured "
                                     "while fetching records. Exception: %s",
                                     e.what());
        }
    }
    // Both keys are present even when the lists are empty.
    return {{"key_request_type", std::move(requestTypes)},
            {"optional_headers", std::move(optionalHeaders)}};
}

std::vector<StoredEvent> TelemetryClientDatabase::fetchByRequestTypeAndStatusAndOptionalHeaders(
        const std::string &requestType, const std::string &status,
        const std::string &optionalHeaders)
{
    TelemetryUtils::trace("TelemetryClientDatabase | fetchByRequestTypeAndStatusAndOptionalHeaders "
                          "| fetching events with requestType - '%s' and status - '%s'",
                          requestType.c_str(), status.c_str());
    std::vector<StoredEvent> rows;
    std::lock_guard<std::mutex> guard(m_statementLock);
    StatementUse use(m_standardGroupFetch.get());
    try {
        SQLite::Statement &query = require(m_standardGroupFetch);
        query.clearBindings();
        query.bind(1, requestType);
        query.bind(2, status);
        query.bind(3, optionalHeaders);
        // There is no limit here: the whole group is read into memory. Headers are compared as
        // exact text, so the argument has to be the stored spelling, as the pair lookup returns
        // it.
        readRows(query, false, rows);
    } catch (const std::exception &) {
        TelemetryUtils::debugLog("TelemetryClientDatabase | "
                                 "fetchByRequestTypeAndStatusAndOptionalHeaders | error occured in "
                                 "fetching events with request_type = '%s' and status = '%s'",
                                 requestType.c_str(), status.c_str());
    }
    return rows;
}

std::vector<std::string> TelemetryClientDatabase::fetchDistinctRequestType()
{
    TelemetryUtils::trace("TelemetryClientDatabase | fetchDistinctRequestType (Kinesis) | fetching "
                          "distinct request types from KinesisTelemetryEvents");
    std::vector<std::string> types;
    std::lock_guard<std::mutex> guard(m_statementLock);
    StatementUse use(m_streamRequestTypes.get());
    try {
        SQLite::Statement &query = require(m_streamRequestTypes);
        // The query has no parameters, so nothing is bound or cleared. Types read before an error
        // are kept.
        while (query.executeStep())
            types.emplace_back(query.getColumn(0).getText());
    } catch (const std::exception &e) {
        TelemetryUtils::debugLog("TelemetryClientDatabase | fetchDistinctRequestType (Kinesis) | "
                                 "Error occured in fetching distinct request types from "
                                 "KinesisTelmetryEvents. Exception - %s",
                                 e.what());
    }
    return types;
}

std::vector<StoredEvent>
TelemetryClientDatabase::fetchByRequestTypeAndStatus(const std::string &requestType,
                                                     const std::string &status)
{
    TelemetryUtils::trace("TelemetryClientDatabase | fetchByRequestTypeAndStatus (Kinesis) | "
                          "Fetching events with request type - %s and status - %s",
                          requestType.c_str(), status.c_str());
    std::vector<StoredEvent> rows;
    std::lock_guard<std::mutex> guard(m_statementLock);
    StatementUse use(m_streamGroupFetch.get());
    try {
        SQLite::Statement &query = require(m_streamGroupFetch);
        query.clearBindings();
        query.bind(1, requestType);
        query.bind(2, status);
        // The flag is fixed to true because this statement reads the stream table, whatever the
        // current mode is.
        readRows(query, true, rows);
    } catch (const std::exception &e) {
        TelemetryUtils::debugLog("TelemetryClientDatabase | fetchByRequestTypeAndStatus (Kinesis) "
                                 "| Error occured in fetching events with requestType - %s and "
                                 "status - %s. Exception - %s",
                                 requestType.c_str(), status.c_str(), e.what());
    }
    return rows;
}

} // namespace Telemetry
