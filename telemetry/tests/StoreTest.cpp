/*
 * Exercises the SQLite store of telemetry events on a real file: creating, rebuilding and
 * replacing it, then inserting, grouping, updating, deleting and queueing. A fresh fixture for
 * each test names the file, switches stream mode off and captures the client's log. Results are
 * checked through the store's own answers, through a second connection and through logged lines,
 * because the store reports errors there and throws nothing here. Stream mode decides whether
 * inserts go to TelemetryEvent or KinesisTelemetryEvent.
 */
#include "ClientState.h"
#include "DBUtils.h"
#include "TelemetryClientDatabase.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <filesystem>
#include <fstream>

using namespace TelemetryTest;
using Telemetry::StoredEvent;
using Telemetry::TelemetryClientDatabase;

namespace {

class Store : public ::testing::Test
{
protected:
    void SetUp() override
    {
        path = testFolder() + "/store.db";
        // The mode is set through a free function and outlives the fixture, so a test that turned
        // it on would otherwise pass it on to the next one.
        Telemetry::setKinesisEnabled(false);
    }

    std::int64_t userVersion()
    {
        SQLite::Database db(path, SQLite::OPEN_READONLY);
        SQLite::Statement q(db, "PRAGMA user_version");
        q.executeStep();
        return q.getColumn(0).getInt64();
    }

    void exec(const std::string &sql)
    {
        // The 10000 ms busy timeout lets this second connection wait for a lock while a store has
        // the same file open. It closes on return, so a trigger made here is in place for the
        // store's next statement.
        SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, 10000);
        db.exec(sql);
    }

    std::string path;
    LogCapture log;
};

} // namespace

TEST_F(Store, NewFileGetsBothTablesAndVersion3)
{
    auto store = std::make_shared<TelemetryClientDatabase>();
    ASSERT_TRUE(store->Open(path));
    EXPECT_EQ(3, userVersion());
    EXPECT_TRUE(readRows(path, false).empty());
    EXPECT_TRUE(readRows(path, true).empty());
    EXPECT_FALSE(log.contains("ERROR"));
}

TEST_F(Store, OtherVersionsAreRebuiltEmpty)
{
    for (int version : {2, 4}) {
        // The first pass leaves a version 3 file behind, on which the CREATE TABLE below would
        // fail.
        std::remove(path.c_str());
        // The old table lacks optional_headers and holds one row, so an empty read afterwards
        // shows a real rebuild and not just a new version number.
        exec("CREATE TABLE TelemetryEvent(id INTEGER PRIMARY KEY, request_type TEXT, payload TEXT, "
             "status TEXT); INSERT INTO TelemetryEvent VALUES (1, 'WQT', '[1]', 'x'); "
             "PRAGMA user_version = " +
             std::to_string(version));
        auto store = std::make_shared<TelemetryClientDatabase>();
        ASSERT_TRUE(store->Open(path)) << version;
        EXPECT_EQ(3, userVersion());
        EXPECT_TRUE(readRows(path, false).empty());
        store->insert("WQT", "[{\"a\":1}]", "");
        EXPECT_EQ(1u, readRows(path, false).size()) << "optional_headers column exists";
    }
}

TEST_F(Store, FileThatIsNoDatabaseIsReplaced)
{
    // Both streams are temporaries, so the files are flushed and closed before Open sees them.
    // SQLite looks for a rollback journal under the -journal suffix.
    std::ofstream(path, std::ios::binary) << std::string(8192, 'Z');
    std::ofstream(path + "-journal", std::ios::binary) << "junk";
    auto store = std::make_shared<TelemetryClientDatabase>();
    ASSERT_TRUE(store->Open(path));
    const std::vector<std::string> lines = log.lines();
    EXPECT_TRUE(log.contains("SqliteDatabase | TryOpenDatabase | SYNC: ERROR: exception opening "
                             "database: "));
    // Recovery has two steps: dropping only the journal, which keeps the data if the main file is
    // sound, then dropping the database too. Here the main file itself is unreadable, so the first
    // retry fails and both lines appear.
    EXPECT_TRUE(log.contains("SqliteDatabase | Open | ERROR: open of " + path +
                             " failed, deleting journal and retrying"));
    EXPECT_TRUE(log.contains("SqliteDatabase | Open | ERROR: open of " + path +
                             " failed, deleting and retrying"));
    EXPECT_FALSE(log.contains("FATAL"));
    store->insert("WQT", "[1]", "");
    EXPECT_EQ(1, store->count("not_processed"));
}

TEST_F(Store, StandardRowsRoundTrip)
{
    auto store = std::make_shared<TelemetryClientDatabase>();
    ASSERT_TRUE(store->Open(path));
    store->insert("WQT", R"([{"a":1}])", "");
    store->insert("WQT", R"([{"b":2}])", R"({"h":"1"})");
    store->insert("BOSS", "[3]", "");
    // Quotes and SQL text must be stored as plain data; spliced into the statement they would
    // break it and the count of 4 below.
    store->insert("O'Neil\"; DROP TABLE TelemetryEvent; --", "[4]", "");
    EXPECT_EQ(4, store->count("not_processed"));
    EXPECT_EQ(0, store->count("failed"));

    const auto groups = store->fetchDistinctRequestTypeOptionalHeaderCombo();
    // The four inserts give four different pairs: WQT with empty headers, WQT with the h header,
    // BOSS, and the quoted name. Each list has one entry per pair, so WQT appears twice.
    EXPECT_EQ(4u, groups.at("key_request_type").size());
    EXPECT_EQ(4u, groups.at("optional_headers").size());

    const auto group = store->fetchByRequestTypeAndStatusAndOptionalHeaders("WQT", "not_processed",
                                                                            R"({"h":"1"})");
    ASSERT_EQ(1u, group.size());
    EXPECT_EQ(R"([{"b":2}])", group[0].payload);
    EXPECT_EQ(R"({"h":"1"})", group[0].optionalHeaders);
    EXPECT_EQ("WQT", group[0].requestType);

    EXPECT_TRUE(store->fetch(0, false, "not_processed").empty());
    const auto two = store->fetch(2, false, "not_processed");
    ASSERT_EQ(2u, two.size());

    // The update turns both rows to failed. Deleting one of them leaves 1 failed row and 4 - 1 = 3
    // rows in the table.
    store->update(two, false);
    EXPECT_EQ(2, store->count("failed"));
    store->deleteEvents({two[0]}, false);
    EXPECT_EQ(1, store->count("failed"));
    store->update({}, false);
    store->deleteEvents({}, false);
    EXPECT_EQ(3u, readRows(path, false).size());
    EXPECT_FALSE(log.contains("Exception"));
}

TEST_F(Store, StreamInsertStoresOneRowPerElement)
{
    Telemetry::setKinesisEnabled(true);
    auto store = std::make_shared<TelemetryClientDatabase>();
    ASSERT_TRUE(store->Open(path));
    // The array gives 2 rows, the bare number and the unparsable text give none, and the object
    // gives 2, one for each member value without its key. That makes the 4 rows checked below, in
    // insertion order.
    store->insert("WQT", R"([{"a":1},{"b":[2,3]}])", "ignored");
    store->insert("WQT", "5", "");
    store->insert("WQT", "not json", "");
    store->insert("BOSS", R"({"x":{"y":1},"z":2})", "");
    const auto rows = readRows(path, true);
    ASSERT_EQ(4u, rows.size());
    EXPECT_EQ(R"({"a":1})", rows[0].payload);
    EXPECT_EQ(R"({"b":[2,3]})", rows[1].payload);
    EXPECT_EQ(R"({"y":1})", rows[2].payload);
    EXPECT_EQ("2", rows[3].payload);
    EXPECT_EQ(4, store->count("not_processed"));

    // Types are expected in order of first insertion; sorted by name, BOSS would lead.
    EXPECT_EQ((std::vector<std::string>{"WQT", "BOSS"}), store->fetchDistinctRequestType());
    const auto wqt = store->fetchByRequestTypeAndStatus("WQT", "not_processed");
    ASSERT_EQ(2u, wqt.size());
    EXPECT_EQ("", wqt[0].optionalHeaders);
    store->deleteEvents(wqt, true);
    EXPECT_EQ(2u, readRows(path, true).size());
    EXPECT_TRUE(readRows(path, false).empty());
}

TEST_F(Store, FailingStreamInsertLeavesNoRowOfTheCall)
{
    Telemetry::setKinesisEnabled(true);
    auto store = std::make_shared<TelemetryClientDatabase>();
    ASSERT_TRUE(store->Open(path));
    // The trigger needs its table, so it can only be created after Open. RAISE(ABORT) fails the
    // matching INSERT with 'refused' as the error text.
    exec("CREATE TRIGGER refuse BEFORE INSERT ON KinesisTelemetryEvent WHEN NEW.payload LIKE "
         "'%bad%' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // The element before the bad one is accepted first, so an empty table afterwards proves that
    // the whole call was rolled back.
    store->insert("WQT", R"([{"a":1},{"bad":1},{"c":3}])", "");
    EXPECT_TRUE(log.contains("TelemetryClientDatabase | insert | Error occured in insertion. "
                             "Exception: refused"));
    EXPECT_TRUE(readRows(path, true).empty());
    store->insert("WQT", R"([{"a":1},{"c":3}])", "");
    EXPECT_EQ(2u, readRows(path, true).size());
}

// Queued events reach the file only through writeQueued, in one transaction; an event whose
// row is refused costs only its own rows, in both tables.
TEST_F(Store, QueuedEventsAreWrittenTogetherAndAFailureCostsOnlyItsEvent)
{
    for (bool stream : {false, true}) {
        SCOPED_TRACE(stream);
        Telemetry::setKinesisEnabled(stream);
        std::filesystem::remove(path);
        auto store = std::make_shared<TelemetryClientDatabase>();
        ASSERT_TRUE(store->Open(path));
        const char *table = stream ? "KinesisTelemetryEvent" : "TelemetryEvent";
        exec(std::string("CREATE TRIGGER refuse BEFORE INSERT ON ") + table +
             " WHEN NEW.payload LIKE '%bad%' BEGIN SELECT RAISE(ABORT, 'refused'); END");
        // Only the event that finds the queue empty gets true; events joining a waiting lot get
        // false.
        EXPECT_TRUE(store->queueInsert("WQT", R"([{"a":1},{"b":2}])", R"({"h":"1"})"));
        EXPECT_FALSE(store->queueInsert("WQT", R"([{"bad":1},{"c":3}])", ""));
        EXPECT_FALSE(store->queueInsert("BOSS", R"([{"d":4}])", ""));
        EXPECT_TRUE(readRows(path, stream).empty());
        // The refused row undoes the joint transaction, and each event is then written again on
        // its own. In stream mode the second event loses its c element along with the bad one,
        // because the rows of one event stand or fall together.
        store->writeQueued();
        std::vector<std::string> payloads;
        for (const Row &row : readRows(path, stream))
            payloads.push_back(row.requestType + " " + row.payload + " " + row.status);
        const std::vector<std::string> expected =
                stream ? std::vector<std::string>{R"(WQT {"a":1} not_processed)",
                                                  R"(WQT {"b":2} not_processed)",
                                                  R"(BOSS {"d":4} not_processed)"}
                       : std::vector<std::string>{R"(WQT [{"a":1},{"b":2}] not_processed)",
                                                  R"(BOSS [{"d":4}] not_processed)"};
        EXPECT_EQ(expected, payloads);
        EXPECT_TRUE(log.contains("TelemetryClientDatabase | writeQueued | Error occured in "
                                 "insertion, writing the events one by one. Exception: refused"));
        if (!stream) {
            EXPECT_EQ(1u, store->fetchByRequestTypeAndStatusAndOptionalHeaders(
                                       "WQT", "not_processed", R"({"h":"1"})")
                                  .size());
        }
        // The queue is empty again: the next event opens a new lot.
        store->writeQueued();
        EXPECT_TRUE(store->queueInsert("WQT", R"([{"e":5}])", ""));
        store->close();
    }
}

TEST_F(Store, ClosedStoreAnswersNeutrally)
{
    auto store = std::make_shared<TelemetryClientDatabase>();
    // Nothing has been opened yet. The 0 looks the same as that of an empty store, so only the
    // logged line reveals the failure.
    EXPECT_EQ(0, store->count("not_processed"));
    EXPECT_TRUE(log.contains("TelemetryClientDatabase | count | Error occured in counting events "
                             "with status = 'not_processed'. Exception: "));
    store->insert("WQT", "[1]", "");
    EXPECT_TRUE(log.contains("TelemetryClientDatabase | insert | Error occured in insertion."));
    EXPECT_TRUE(store->fetch(10, false, "failed").empty());
    // One default event gives the call something to write, so that it reaches the closed database.
    store->update({StoredEvent{}}, false);
    EXPECT_TRUE(log.contains("Excpetion: "));
    store->deleteEvents({StoredEvent{}}, true);
    EXPECT_TRUE(log.contains("TelemetryClientDatabase | deleteEvents | error occured in deleting "
                             "events. Exception: "));
    const auto groups = store->fetchDistinctRequestTypeOptionalHeaderCombo();
    // Both keys are present even after a failure, so at() does not throw on them.
    EXPECT_EQ(2u, groups.size());
    EXPECT_TRUE(groups.at("key_request_type").empty());
    EXPECT_TRUE(store->fetchDistinctRequestType().empty());
    EXPECT_TRUE(log.contains("KinesisTelmetryEvents. Exception - "));

    ASSERT_TRUE(store->Open(path));
    store->close();
    EXPECT_EQ(0, store->count("failed"));
}

TEST_F(Store, ForgettingRetryCountsOfNoEventsIsReported)
{
    DBUtils::deleteEventsInRetryCountMap({});
    EXPECT_TRUE(log.contains("DBUtils | deleteEventsInRetryCountMap | No events available to "
                             "delete"));
}
