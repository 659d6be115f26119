/*
 * Drives the telemetry client through its public calls in its different processor modes, with the
 * upload function replaced, and checks what is uploaded and which rows stay in the SQLite store. A
 * test typically initializes the client, sends events, then waits for upload calls or forces a
 * pass with flushDB, and compares the recorded calls and the remaining rows. Events carry a marker
 * "m" by which a test recognises them in an upload. Some tests hold an upload or the opening of
 * the store on a gate, which fixes the order between the caller and the background threads.
 */
#include "ConfigKeyDefinition.h"
#include "DeleteFailedEventTask.h"
#include "Telemetry.h"
#include "TelemetryClient.h"
#include "TelemetryClientDatabase.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

#include <condition_variable>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>

using namespace TelemetryTest;
using namespace std::chrono_literals;

namespace {

std::string storePath()
{
    return testFolder() + "/Telemetry/WQT.db";
}

// Builds an event as JSON text; event(7, 2) gives {"payload":[{"i":0,"m":7},{"i":1,"m":7}]}, so
// "m" names the event and "i" the element within it.
std::string event(int marker, int elements = 1)
{
    Json::Value payload(Json::arrayValue);
    for (int i = 0; i < elements; ++i) {
        Json::Value element;
        element["m"] = marker;
        element["i"] = i;
        payload.append(element);
    }
    Json::Value e;
    e["payload"] = payload;
    return TelemetryUtils::toJsonString(e);
}

// The text from event() is parsed again so that the headers, themselves given as JSON text, can be
// set beside the payload.
std::string eventWithHeaders(int marker, const char *headers)
{
    Json::Value e = TelemetryUtils::parseJson(event(marker));
    e["optional_headers"] = TelemetryUtils::parseJson(headers);
    return TelemetryUtils::toJsonString(e);
}

// Counts payload elements, not events: an upload made of two events with three elements each
// counts as 6.
std::vector<std::size_t> payloadSizes(const std::vector<UploadCall> &calls)
{
    std::vector<std::size_t> sizes;
    for (const UploadCall &call : calls)
        sizes.push_back(call.body["payload"].size());
    return sizes;
}

// A batched client whose periodic pass never comes during the test: passes run by flushDB.
std::string batchedConfiguration(std::map<std::string, Json::Value> extra = {})
{
    // emplace leaves a key that is already there untouched, so a value passed in by a test wins
    // over these defaults.
    extra.emplace("processorMode", "periodic_batched");
    extra.emplace("periodic.interval.milliseconds", 3600000);
    extra.emplace("retry.failed.interval", 3600000);
    return configuration(extra);
}

void clearStore()
{
    // This is a connection of its own, so the 10000 ms busy timeout lets the delete wait for a
    // lock the client may hold at that moment.
    SQLite::Database db(storePath(), SQLite::OPEN_READWRITE, 10000);
    db.exec("DELETE FROM TelemetryEvent; DELETE FROM KinesisTelemetryEvent;");
}

} // namespace

TEST(AsReceivedProcessor, UploadsNeverOverlapWithFourWorkers)
{
    // Each upload lasts 30 ms, long enough for four workers to overlap if nothing kept the uploads
    // in sequence.
    ScriptedUpload upload({204}, 30ms);
    ASSERT_EQ("", Telemetry::initialize(
                          "id", "WQT",
                          configuration({{"processorMode", "asreceived"}, {"num.threads", 4}})));
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ("", Telemetry::sendEvent("WQT", event(i)));
    ASSERT_TRUE(upload.waitForCalls(4));
    const auto calls = upload.calls();
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(static_cast<int>(i), calls[i].body["payload"][0]["m"].asInt());
        EXPECT_EQ("WQT", calls[i].body["header"]["request_type"].asString());
        // Besides the order of the markers, each upload must have ended before the next one
        // starts.
        if (i > 0) {
            EXPECT_LE(calls[i - 1].end, calls[i].start);
        }
    }
}

TEST(AsReceivedProcessor, EnvelopeErrorReachesCaller)
{
    ScriptedUpload upload;
    ASSERT_EQ("", Telemetry::initialize(
                          "id", "WQT",
                          configuration({{"processorMode", "asreceived"}, {"kinesis", true}})));
    // The payload element is the number 1 instead of an object, which cannot be wrapped for the
    // stream. In this mode the error comes back from sendEvent itself, whereas the "ascapable"
    // test below expects an empty result for the same event and finds the error in the log.
    EXPECT_NE("", Telemetry::sendEvent("WQT", R"({"payload":[1]})"));
    EXPECT_EQ("", Telemetry::flushDB());
}

TEST(AsCapableProcessor, UnansweredUploadsAreResentBoundedByQueueSize)
{
    // Code 0 stands for an upload without an answer, which is what keeps an event waiting to be
    // sent again.
    ScriptedUpload upload({0});
    ASSERT_EQ("", Telemetry::initialize("id", "WQT",
                                        configuration({{"processorMode", "ascapable"},
                                                       {"ascapable.processor.queue.size", 2}})));
    // totalCalls is the running total over the whole test: each new event adds itself plus the
    // events still unanswered, giving 1, then 1 + 2 = 3, then 3 + 3 = 6.
    auto sendAndSettle = [&](int marker, std::size_t totalCalls) {
        ASSERT_EQ("", Telemetry::sendEvent(marker == 4 ? "BOSS" : "WQT", event(marker)));
        ASSERT_TRUE(upload.waitForCalls(totalCalls));
        // Lets the pool publish the last result before the next event reaps it.
        std::this_thread::sleep_for(50ms);
    };
    sendAndSettle(1, 1); // 1
    sendAndSettle(2, 3); // 1 2
    sendAndSettle(3, 6); // 1 2 3
    // From here uploads are answered. The fourth event still takes 2 and 3 along, which makes 9
    // calls, but nothing is left waiting after it, so the fifth adds a single call.
    upload.setCodes({204});
    sendAndSettle(4, 9); // 1 is dropped: 2 3 4, all with the new event's request type

    std::vector<int> markers;
    for (const UploadCall &call : upload.calls())
        markers.push_back(call.body["payload"][0]["m"].asInt());
    // Read by send, the list is 1, then 1 2, then 1 2 3, then 2 3 4: with a queue size of 2, the
    // two latest unanswered events are kept and go out ahead of the new one.
    EXPECT_EQ((std::vector<int>{1, 1, 2, 1, 2, 3, 2, 3, 4}), markers);
    for (std::size_t i = 6; i < 9; ++i)
        EXPECT_EQ("BOSS", upload.calls()[i].requestType);

    sendAndSettle(5, 10); // answered uploads are never sent again
    EXPECT_EQ(5, upload.calls()[9].body["payload"][0]["m"].asInt());
}

// An error status such as 500 is still an answer, so the second event must go out alone. The 200
// ms wait for a third call would reveal a resend of the first.
TEST(AsCapableProcessor, AnsweredErrorIsNotResent)
{
    ScriptedUpload upload({500, 204});
    ASSERT_EQ("",
              Telemetry::initialize("id", "WQT", configuration({{"processorMode", "ascapable"}})));
    ASSERT_EQ("", Telemetry::sendEvent("WQT", event(1)));
    ASSERT_TRUE(upload.waitForCalls(1));
    std::this_thread::sleep_for(50ms);
    ASSERT_EQ("", Telemetry::sendEvent("WQT", event(2)));
    ASSERT_TRUE(upload.waitForCalls(2));
    EXPECT_FALSE(upload.waitForCalls(3, 200ms));
    EXPECT_EQ(2, upload.calls()[1].body["payload"][0]["m"].asInt());
}

// One row of the batch table: how many events are sent, with how many elements each, and the
// element count expected in each upload, in order. The stream flag sets "kinesis" in the
// configuration and selects the table that is read back.
struct BatchCase
{
    const char *name;
    int batchSize;
    bool stream;
    int events;
    int elementsPerEvent;
    std::vector<std::size_t> uploads;
};

class BatchSizes : public ::testing::TestWithParam<BatchCase>
{};

TEST_P(BatchSizes, FlushCutsBatches)
{
    const BatchCase c = GetParam();
    ScriptedUpload upload({204});
    ASSERT_EQ("", initializePastStartUp("id", "WQT",
                                        batchedConfiguration({{"batched.event.size", c.batchSize},
                                                              {"kinesis", c.stream}})));
    for (int i = 0; i < c.events; ++i)
        ASSERT_EQ("", Telemetry::sendEvent("WQT", event(i, c.elementsPerEvent)));
    ASSERT_EQ("", Telemetry::flushDB());
    const auto calls = upload.calls();
    EXPECT_EQ(c.uploads, payloadSizes(calls));
    for (const UploadCall &call : calls) {
        EXPECT_EQ(c.stream, call.stream);
        EXPECT_EQ("test", call.environment);
        // Standard uploads wrap the payload with a "header" member; stream uploads have none.
        EXPECT_EQ(!c.stream, call.body.isMember("header"));
    }
    // Code 204 has to remove the sent rows, so an empty table shows that the flush covered them
    // all.
    EXPECT_TRUE(readRows(storePath(), c.stream).empty());
}

// Standard batches take whole rows until the size is reached: with size 4 and rows of 3, one row
// gives 3, a second gives 6, and the batch is cut there, hence 6, 6, 3. Stream batches are cut
// exactly and run across events: two events of 3 elements with size 2 give 2, 2, 2, not 2, 1, 2,
// 1.
INSTANTIATE_TEST_SUITE_P(
        Telemetry, BatchSizes,
        ::testing::Values(BatchCase{"Standard100", 100, false, 250, 1, {100, 100, 50}},
                          BatchCase{"StandardRowsOf3", 4, false, 5, 3, {6, 6, 3}},
                          BatchCase{"Stream2", 2, true, 5, 1, {2, 2, 1}},
                          BatchCase{"StreamRowsOf3", 2, true, 2, 3, {2, 2, 2}}),
        [](const ::testing::TestParamInfo<BatchCase> &info) {
            // The name becomes the last part of the test's name, as in
            // FlushCutsBatches/Standard100, so it has to be unique and made of letters, digits or
            // underscores.
            return std::string(info.param.name);
        });

// Events 1 and 3 have the same request type and headers and must share an upload although event 2
// lies between them. The same type with other headers, or another type, forms a group of its own.
TEST(BatchedProcessor, GroupsByOptionalHeaders)
{
    ScriptedUpload upload({204});
    ASSERT_EQ("", initializePastStartUp("id", "WQT", batchedConfiguration()));
    ASSERT_EQ("", Telemetry::sendEvent("WQT", eventWithHeaders(1, R"({"h":"a"})")));
    ASSERT_EQ("", Telemetry::sendEvent("WQT", eventWithHeaders(2, R"({"h":"b"})")));
    ASSERT_EQ("", Telemetry::sendEvent("WQT", eventWithHeaders(3, R"({"h":"a"})")));
    ASSERT_EQ("", Telemetry::sendEvent("BOSS", event(4)));
    ASSERT_EQ("", Telemetry::flushDB());
    std::map<std::string, std::size_t> byGroup;
    for (const UploadCall &call : upload.calls()) {
        const Json::Value &header = call.body["header"];
        EXPECT_EQ(call.requestType, header["request_type"].asString());
        // The map leaves the order of the groups open. An entry is overwritten if its group comes
        // twice, so "WQT/a" split over two uploads would show 1 instead of 2.
        byGroup[call.requestType + "/" + header.get("h", "").asString()] =
                call.body["payload"].size();
    }
    EXPECT_EQ((std::map<std::string, std::size_t>{{"BOSS/", 1}, {"WQT/a", 2}, {"WQT/b", 1}}),
              byGroup);
}

TEST(BatchedProcessor, AnswerCodes)
{
    // Pairs an answer code with the state its row must have after one pass: deleted, "failed" or
    // "not_processed". Codes 503 and 504 are left to the tests below, since their outcome depends
    // on the number of passes.
    struct Case
    {
        int code;
        const char *status; // "" when the row is deleted
    };
    const Case cases[] = {
            {200, ""},
            {204, ""},
            {400, "failed"},
            {404, "failed"},
            {500, "failed"},
            {201, "not_processed"},
            {301, "not_processed"},
            {501, "not_processed"},
            {502, "not_processed"},
            {0, "not_processed"},
            {-1, "not_processed"},
    };
    LogCapture log;
    ScriptedUpload upload;
    ASSERT_EQ("", initializePastStartUp("id", "WQT", batchedConfiguration()));
    for (const Case &c : cases) {
        // Rows that were not deleted stay in the store, so without this the next case would find
        // more than its own row and upload the old ones too.
        clearStore();
        upload.setCodes({c.code});
        ASSERT_EQ("", Telemetry::sendEvent("WQT", event(c.code)));
        ASSERT_EQ("", Telemetry::flushDB());
        const auto rows = readRows(storePath(), false);
        if (*c.status == 0) {
            EXPECT_TRUE(rows.empty()) << c.code;
        } else {
            ASSERT_EQ(1u, rows.size()) << c.code;
            EXPECT_EQ(c.status, rows[0].status) << c.code;
        }
    }
    EXPECT_TRUE(log.contains("Processor | processEventsHandler | Telemetry Message failed to send "
                             "through CURL"));
}

TEST(BatchedProcessor, RowDeletedAfterTooMany503Or504)
{
    // Both codes count towards the same limit. With event.retry.max at 1 the row outlives the
    // first two answers, 503 and 504, and is deleted after the third.
    ScriptedUpload upload({503, 504, 503});
    ASSERT_EQ("",
              initializePastStartUp("id", "WQT", batchedConfiguration({{"event.retry.max", 1}})));
    ASSERT_EQ("", Telemetry::sendEvent("WQT", event(1)));
    ASSERT_EQ("", Telemetry::flushDB());
    ASSERT_EQ("", Telemetry::flushDB());
    EXPECT_EQ(1u, readRows(storePath(), false).size());
    ASSERT_EQ("", Telemetry::flushDB());
    EXPECT_TRUE(readRows(storePath(), false).empty());
    EXPECT_EQ(3u, upload.count());
}

// The rows of every request type share the store of the configured one; the deletion after
// too many 503/504 answers must reach that store and make no file of the row's own type.
TEST(BatchedProcessor, RowOfOtherRequestTypeDeletedAfterTooMany503Or504)
{
    ScriptedUpload upload({503});
    ASSERT_EQ("",
              initializePastStartUp("id", "WQT", batchedConfiguration({{"event.retry.max", 1}})));
    ASSERT_EQ("", Telemetry::sendEvent("BOSS", event(1)));
    ASSERT_EQ("", Telemetry::sendEvent("", event(2)));
    // The two events differ in request type and so go out separately: 2 uploads in each of 3
    // passes make the 6 counted below.
    for (int pass = 0; pass < 3; ++pass)
        ASSERT_EQ("", Telemetry::flushDB());
    EXPECT_TRUE(readRows(storePath(), false).empty());
    EXPECT_EQ(6u, upload.count());
    EXPECT_FALSE(std::filesystem::exists(testFolder() + "/Telemetry/BOSS.db"));
    EXPECT_FALSE(std::filesystem::exists(testFolder() + "/Telemetry/.db"));
}

TEST(BatchedProcessor, BadStreamRowDoesNotStopLaterUploads)
{
    LogCapture log;
    ScriptedUpload upload({204});
    // A batch size of 1 puts the bad row and the good one into separate batches, so that the
    // failure of the first can be told apart from the upload of the second.
    ASSERT_EQ("", initializePastStartUp(
                          "id", "WQT",
                          batchedConfiguration({{"kinesis", true}, {"batched.event.size", 1}})));
    ASSERT_EQ("", Telemetry::sendEvent("WQT", R"({"payload":[7]})"));
    ASSERT_EQ("", Telemetry::sendEvent("WQT", event(1)));
    ASSERT_EQ("", Telemetry::flushDB());
    EXPECT_EQ(1u, upload.count());
    const auto rows = readRows(storePath(), true);
    ASSERT_EQ(1u, rows.size());
    // A stream row holds a single payload element, so the event [7] is stored as 7.
    EXPECT_EQ("7", rows[0].payload);
    EXPECT_EQ("failed", rows[0].status);
    EXPECT_TRUE(log.contains("| processEvents | Error occured. Exception: "));
}

TEST(VolumeBatchedProcessor, PassStartsAtThreshold)
{
    ScriptedUpload upload({204});
    ASSERT_EQ("", initializePastStartUp("id", "WQT",
                                        configuration({{"processorMode", "volume_batched"},
                                                       {"retry.failed.interval", 3600000}})));
    // 99 events stay one short of the threshold, so no pass may start within 300 ms. The next
    // event brings the count to 100 and starts a pass that sends them all in one upload.
    for (int i = 0; i < 99; ++i)
        ASSERT_EQ("", Telemetry::sendEvent("WQT", event(i)));
    EXPECT_FALSE(upload.waitForCalls(1, 300ms));
    ASSERT_EQ("", Telemetry::sendEvent("WQT", event(99)));
    ASSERT_TRUE(upload.waitForCalls(1));
    EXPECT_EQ(100u, upload.calls()[0].body["payload"].size());
    // The upload call ends before its row deletions need be visible, so the store is polled
    // instead of being read once.
    EXPECT_TRUE(waitUntil([] { return readRows(storePath(), false).empty(); }));
}

TEST(PeriodicBatchedProcessor, PassEachIntervalAndFlushWaitsForRunningPass)
{
    // An upload of 400 ms outlasts the interval of 200 ms, which gives the flush time to arrive
    // while the periodic pass is still running.
    ScriptedUpload upload({204}, 400ms);
    ASSERT_EQ("", initializePastStartUp("id", "WQT",
                                        configuration({{"periodic.interval.milliseconds", 200},
                                                       {"retry.failed.interval", 3600000}})));
    ASSERT_EQ("", Telemetry::sendEvent("WQT", event(1)));
    // The periodic pass has taken the row and waits for its slow upload.
    ASSERT_TRUE(upload.waitForStarts(1));
    ASSERT_EQ("", Telemetry::flushDB());
    const auto flushed = std::chrono::steady_clock::now();
    // The flush ran after the pass: it found the row deleted and sent nothing again.
    ASSERT_EQ(1u, upload.count());
    // Had the flush returned without waiting, this upload would end after the recorded time.
    EXPECT_LE(upload.calls()[0].end, flushed);
    EXPECT_TRUE(readRows(storePath(), false).empty());

    // A second event that is sent without a flush shows that the timer goes on after one.
    ASSERT_EQ("", Telemetry::sendEvent("WQT", event(2)));
    ASSERT_TRUE(upload.waitForCalls(2));
    EXPECT_EQ(2, upload.calls()[1].body["payload"][0]["m"].asInt());
}

// Rows an earlier run left are sent from the processor's own threads: set-up hands control
// back before the first pass has read the store, whatever the store holds. The upload holds
// until set-up has returned; a pass on the caller's thread would hold it to the bound.
namespace {

void expectStartUpPassLeavesTheCallerAtOnce(const char *mode)
{
    {
        // The client is not set up yet, so the test makes the folder itself before it opens the
        // store. The inner scope closes that connection before initialize runs.
        std::filesystem::create_directories(testFolder() + "/Telemetry");
        Telemetry::TelemetryClientDatabase earlier;
        ASSERT_TRUE(earlier.Open(storePath()));
        for (int i = 0; i < 3; ++i)
            earlier.insert("WQT", "[" + std::to_string(i) + "]", "");
        earlier.close();
    }
    struct Gate
    {
        std::mutex lock;
        std::condition_variable changed;
        bool setUpReturned = false;
        std::vector<bool> heldUntilSetUpReturned;
    };
    // Held by a shared pointer that the upload function copies, so the gate outlives this function
    // if an assertion leaves it early while an upload still waits.
    auto gate = std::make_shared<Gate>();
    TelemetryUtils::setUploadFunction(
            [gate](const std::string &, const std::string &, const std::string &, bool) {
                std::unique_lock<std::mutex> guard(gate->lock);
                // wait_for returns the value of the predicate: true once set-up has returned,
                // false when 10 seconds pass first. An upload on the caller's own thread would get
                // false, because that thread could not go on to set the flag.
                const bool released =
                        gate->changed.wait_for(guard, 10s, [&] { return gate->setUpReturned; });
                gate->heldUntilSetUpReturned.push_back(released);
                gate->changed.notify_all();
                return 204;
            });
    ASSERT_EQ("", Telemetry::initialize("id", "WQT",
                                        configuration({{"processorMode", mode},
                                                       {"periodic.interval.milliseconds", 3600000},
                                                       {"retry.failed.interval", 3600000}})));
    {
        std::unique_lock<std::mutex> guard(gate->lock);
        gate->setUpReturned = true;
        gate->changed.notify_all();
        ASSERT_TRUE(gate->changed.wait_for(guard, 10s,
                                           [&] { return !gate->heldUntilSetUpReturned.empty(); }));
        // One entry means that the three left rows went out in a single upload, and true that it
        // was held until set-up had returned.
        EXPECT_EQ(std::vector<bool>{true}, gate->heldUntilSetUpReturned);
    }
    EXPECT_TRUE(waitUntil([] { return readRows(storePath(), false).empty(); }));
    TelemetryUtils::setUploadFunction(nullptr);
}

} // namespace

TEST(PeriodicBatchedProcessor, StartUpPassLeavesTheCallerAtOnce)
{
    expectStartUpPassLeavesTheCallerAtOnce("periodic_batched");
}

TEST(VolumeBatchedProcessor, StartUpPassLeavesTheCallerAtOnce)
{
    expectStartUpPassLeavesTheCallerAtOnce("volume_batched");
}

// Set-up never opens the store on its caller's thread, however many rows the store holds (its
// integrity check reads them all): the dispatcher opens it once set-up has returned. An event
// handed over meanwhile is kept and stored once the store is open, and sent with the rows left
// from earlier. A connection hook holds every opening of the store's file until the test lets
// it go, and counts the openings made on the test's own thread.
namespace {

// The mutex guards open and onCaller. The hook reads path before it locks, so caller and path must
// be set before the hook is registered and stay unchanged while it can run.
struct StoreOpenGate
{
    std::mutex lock;
    std::condition_variable changed;
    bool open = false;
    int onCaller = 0;
    std::thread::id caller;
    std::filesystem::path path;
};

// SQLite calls the hook without a user pointer, so the hook reaches the gate through this
// function.
StoreOpenGate &storeOpenGate()
{
    static StoreOpenGate gate;
    return gate;
}

// SQLite runs this for every connection opened in the process, so other databases, and those with
// no file name, pass straight through. Paths are compared in canonical form, as the same file may
// be spelt in different ways, and the overload with an error code keeps exceptions out of SQLite's
// C code.
int holdStoreOpening(sqlite3 *db, char **, const sqlite3_api_routines *)
{
    StoreOpenGate &gate = storeOpenGate();
    const char *file = sqlite3_db_filename(db, "main");
    std::error_code error;
    if (!file || !*file || std::filesystem::weakly_canonical(file, error) != gate.path)
        return SQLITE_OK;
    std::unique_lock<std::mutex> guard(gate.lock);
    // The test's thread is counted but not held: it is the one that opens the gate, so waiting
    // here would block it for good.
    if (std::this_thread::get_id() == gate.caller)
        ++gate.onCaller;
    else
        gate.changed.wait(guard, [&] { return gate.open; });
    return SQLITE_OK;
}

void expectSetUpReturnsBeforeTheStoreIsOpened(const char *mode)
{
    constexpr int LeftRows = 20000;
    std::filesystem::create_directories(testFolder() + "/Telemetry");
    {
        Telemetry::TelemetryClientDatabase earlier;
        ASSERT_TRUE(earlier.Open(storePath()));
        for (int i = 0; i < LeftRows; ++i)
            earlier.queueInsert("WQT", "[" + std::to_string(i) + "]", "");
        earlier.writeQueued();
        earlier.close();
    }
    // This read opens the store on the test's thread, so it comes before the hook is registered
    // and is not counted in onCaller.
    ASSERT_EQ(std::size_t(LeftRows), readRows(storePath(), false).size());
    StoreOpenGate &gate = storeOpenGate();
    gate.caller = std::this_thread::get_id();
    gate.path = std::filesystem::weakly_canonical(storePath());
    using Entry = void (*)();
    ASSERT_EQ(SQLITE_OK, sqlite3_auto_extension(reinterpret_cast<Entry>(&holdStoreOpening)));

    ScriptedUpload upload({204});
    ASSERT_EQ("", Telemetry::initialize("id", "WQT",
                                        configuration({{"processorMode", mode},
                                                       {"periodic.interval.milliseconds", 3600000},
                                                       {"retry.failed.interval", 3600000}})));
    // The gate is still shut, so the event is accepted before the dispatcher can have the store
    // open.
    ASSERT_EQ("", Telemetry::sendEvent("WQT", event(77)));
    {
        std::lock_guard<std::mutex> guard(gate.lock);
        EXPECT_EQ(0, gate.onCaller) << "the store was opened on the set-up's thread";
        gate.open = true;
    }
    gate.changed.notify_all();
    Telemetry::waitForStartUpPass();
    ASSERT_EQ("", Telemetry::flushDB());
    EXPECT_TRUE(waitUntil([] { return readRows(storePath(), false).empty(); }));
    std::size_t elements = 0;
    bool handedOverSent = false;
    for (const UploadCall &call : upload.calls()) {
        elements += call.body["payload"].size();
        // The left rows are plain numbers, and looking up a member by name is valid for objects
        // alone, so the type is tested first.
        for (const Json::Value &element : call.body["payload"])
            handedOverSent = handedOverSent || (element.isObject() && element["m"] == 77);
    }
    // 20000 left rows plus the event handed over make 20001; a lost row would lower the sum and
    // one sent twice would raise it.
    EXPECT_EQ(std::size_t(LeftRows + 1), elements);
    EXPECT_TRUE(handedOverSent);
    // The registration holds for the whole process, so it is taken back before later tests open
    // their connections.
    sqlite3_cancel_auto_extension(reinterpret_cast<Entry>(&holdStoreOpening));
}

} // namespace

TEST(PeriodicBatchedProcessor, SetUpReturnsBeforeTheStoreIsOpened)
{
    expectSetUpReturnsBeforeTheStoreIsOpened("periodic_batched");
}

TEST(VolumeBatchedProcessor, SetUpReturnsBeforeTheStoreIsOpened)
{
    expectSetUpReturnsBeforeTheStoreIsOpened("volume_batched");
}

namespace {

// SQLite's file change counter (header bytes 24 to 27): one more for every write transaction.
std::uint32_t storeChangeCounter()
{
    std::ifstream file(storePath(), std::ios::binary);
    unsigned char header[28] = {};
    file.read(reinterpret_cast<char *>(header), sizeof header);
    // The counter is stored with its highest byte first: bytes 0, 0, 1, 2 give 258. If the file
    // cannot be read, the zeroed header gives 0.
    return std::uint32_t(header[24]) << 24 | std::uint32_t(header[25]) << 16 |
           std::uint32_t(header[26]) << 8 | std::uint32_t(header[27]);
}

} // namespace

// Events handed over while the store is busy are written together, in one transaction, and
// none is lost. The start-up pass's upload holds the dispatcher while the events arrive.
TEST(PeriodicBatchedProcessor, EventsHandedOverTogetherAreWrittenInOneTransaction)
{
    std::filesystem::create_directories(testFolder() + "/Telemetry");
    {
        // Stream mode is switched on before the insert, so the left row lands in the table that is
        // read back at the end.
        Telemetry::setKinesisEnabled(true);
        Telemetry::TelemetryClientDatabase earlier;
        ASSERT_TRUE(earlier.Open(storePath()));
        earlier.insert("WQT", R"([{"left":1}])", "");
        earlier.close();
    }
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // A promise cannot be copied, so the upload function shares it through a pointer, as it does
    // the atomic flag.
    auto started = std::make_shared<std::promise<void>>();
    std::future<void> firstUpload = started->get_future();
    auto first = std::make_shared<std::atomic<bool>>(true);
    TelemetryUtils::setUploadFunction(
            [released, started, first](const std::string &, const std::string &,
                                       const std::string &, bool) {
                // exchange returns true to the first upload alone. Later ones must not reach
                // set_value, which throws on a second call, and they need not wait.
                if (first->exchange(false)) {
                    started->set_value();
                    released.wait_for(10s);
                }
                return 0; // rows stay
            });
    ASSERT_EQ("", Telemetry::initialize("id", "WQT",
                                        batchedConfiguration({{"kinesis", true}})));
    // Once this is ready the dispatcher sits inside the upload, so the counter is read before any
    // of the 100 events can be written.
    ASSERT_EQ(std::future_status::ready, firstUpload.wait_for(10s));
    const std::uint32_t before = storeChangeCounter();
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ("", Telemetry::sendEvent("WQT", event(i)));
    release.set_value();
    Telemetry::waitForStartUpPass();
    // The flush makes sure the queued events have been written before the counter is compared; 100
    // separate writes would raise it by 100.
    ASSERT_EQ("", Telemetry::flushDB());
    EXPECT_LE(storeChangeCounter() - before, 1u);
    const auto rows = readRows(storePath(), true);
    // The code 0 deletes nothing, so the left row and the 100 events are all there, with the last
    // event at the end.
    ASSERT_EQ(101u, rows.size());
    EXPECT_EQ(R"({"i":0,"m":99})", rows.back().payload);
    TelemetryUtils::setUploadFunction(nullptr);
}

TEST(DeleteFailedEventTask, ResendsAtMostThresholdRowsPerTableEachCycle)
{
    ScriptedUpload upload({500});
    ASSERT_EQ("", initializePastStartUp("id", "WQT", batchedConfiguration()));
    // The first event has two elements, so 250 rows hold 251 elements. The flush sends them in
    // three uploads, and the 500 answers leave every row in the store.
    for (int i = 0; i < 250; ++i)
        ASSERT_EQ("", Telemetry::sendEvent("WQT", event(i, i == 0 ? 2 : 1)));
    ASSERT_EQ("", Telemetry::flushDB());
    ASSERT_EQ(3u, upload.count());
    ASSERT_EQ(250u, readRows(storePath(), false).size());

    upload.setCodes({204});
    auto *task = DeleteFailedEventTask::instance(TelemetryClient::instance()->configuration());
    // Called directly because the configured retry interval is an hour. Each call takes at most
    // 100 rows: 250 go down to 150, then 50, then none, with 101 + 100 + 50 = 251 uploads.
    task->deleteEvents();
    // 100 rows, one upload per element: the first row holds two.
    ASSERT_TRUE(upload.waitForCalls(3 + 101));
    EXPECT_EQ(150u, readRows(storePath(), false).size());
    for (std::size_t i = 3; i < 104; ++i)
        EXPECT_EQ(1u, upload.calls()[i].body["payload"].size());
    task->deleteEvents();
    task->deleteEvents();
    EXPECT_TRUE(readRows(storePath(), false).empty());
    EXPECT_TRUE(upload.waitForCalls(3 + 251));
}

TEST(AsCapableProcessor, EventWithoutEnvelopeIsDroppedAlone)
{
    LogCapture log;
    ScriptedUpload upload({204});
    ASSERT_EQ("", Telemetry::initialize(
                          "id", "WQT",
                          configuration({{"processorMode", "ascapable"}, {"kinesis", true}})));
    // sendEvent reports success although the element cannot be wrapped, so the failure shows up in
    // the log. The second event must still go out, and without the first.
    ASSERT_EQ("", Telemetry::sendEvent("WQT", R"({"payload":[1]})"));
    ASSERT_EQ("", Telemetry::sendEvent("WQT", event(2)));
    ASSERT_TRUE(upload.waitForCalls(1));
    EXPECT_FALSE(upload.waitForCalls(2, 200ms));
    EXPECT_EQ(2, upload.calls()[0].body["payload"][0]["m"].asInt());
    EXPECT_TRUE(log.contains("| process | Error occured. Exception: "));
}
