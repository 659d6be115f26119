// Telemetry event store throughput: events stored per second (stream inserts of 1 and of 10
// elements) and events uploaded per second through a batched pass (fetch, batch, envelope,
// answer handling), with an instant upload and against a loopback HTTPS server.
//
// InsertAgainstOneTransaction: 1000 one-element stream events stored through the store, each
// call alone (insert, one transaction per event) and handed over as the batched processors do
// (queueInsert, then one writeQueued), against raw SQLite inserting the same rows into the same
// table in one transaction on a file with the same settings (the anchor, measured in the same
// iteration). `ratio` is the store's time over the anchor's. Goal for the processors' path: at
// most 2.
#include "ClientState.h"
#include "HttpsServer.h"
#include "Telemetry.h"
#include "TelemetryClientDatabase.h"
#include "TelemetryUtils.h"
#include "TestCertificates.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// A private folder for this run's store files (mode 0700, random name).
const std::string &benchFolder()
{
    // Made once, on the first call. The string is never freed, so the reference stays valid until
    // the process ends.
    static const std::string *folder = [] {
        const char *base = std::getenv("XDG_RUNTIME_DIR");
        // An unset or empty XDG_RUNTIME_DIR falls back to /tmp. mkdtemp overwrites the six X
        // characters in place; if it fails the result is an empty string, which callers must test
        // before they use a path built from it.
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/nolva-bench-XXXXXX";
        return new std::string(mkdtemp(pattern.data()) ? pattern : std::string());
    }();
    return *folder;
}

// Builds an object whose "payload" is an array of the given number of elements, alike but for
// "index": 2 gives elements with index 0 and 1.
std::string eventText(int elements)
{
    Json::Value payload(Json::arrayValue);
    for (int i = 0; i < elements; ++i) {
        Json::Value element;
        element["action"] = "ArrayCreated";
        element["raid_level"] = 5;
        element["disks"] = 4;
        element["index"] = i;
        payload.append(element);
    }
    Json::Value event;
    event["payload"] = payload;
    return TelemetryUtils::toJsonString(event);
}

void StreamInsert(benchmark::State &state)
{
    const int elements = static_cast<int>(state.range(0));
    Telemetry::setKinesisEnabled(true);
    const std::string path = benchFolder() + "/insert-" + std::to_string(elements) + ".db";
    auto store = std::make_shared<Telemetry::TelemetryClientDatabase>();
    // The folder is tested first, because with an empty one the path would point into the root
    // directory.
    if (benchFolder().empty() || !store->Open(path)) {
        state.SkipWithError("store did not open");
        return;
    }
    // insert takes the text of the array alone, so the payload is taken out of the event and
    // written as JSON again, before the timed loop.
    Json::Value payload = TelemetryUtils::parseJson(eventText(elements))["payload"];
    const std::string text = TelemetryUtils::toJsonString(payload);
    for (auto _ : state)
        store->insert("WQT", text, "");
    // Counts elements, not calls: with the argument 10 each insert adds ten items.
    state.SetItemsProcessed(state.iterations() * elements);
    store->close();
}
BENCHMARK(StreamInsert)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

// The anchor: the same rows, one prepared statement, one transaction.
double rawInsertSeconds(const std::string &path, const std::vector<std::string> &rows)
{
    // Returns 0 when the file cannot be opened, which the caller treats as a failure. The handle
    // is closed in that case too, because SQLite may allocate one even when opening fails.
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return 0;
    }
    // Runs before the clock starts. The DELETE removes the rows of the previous iteration, so each
    // measurement begins with an empty table, and the table must exist before the INSERT can be
    // prepared.
    sqlite3_exec(db,
                 "PRAGMA synchronous=OFF; PRAGMA journal_mode=MEMORY; CREATE TABLE IF NOT EXISTS "
                 "KinesisTelemetryEvent(id INTEGER PRIMARY KEY UNIQUE NOT NULL, request_type "
                 "TEXT, payload TEXT NOT NULL, status TEXT); DELETE FROM KinesisTelemetryEvent;",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt *insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT OR IGNORE INTO KinesisTelemetryEvent(request_type, payload, "
                       "status) VALUES (?, ?, ?)",
                       -1, &insert, nullptr);
    // The timed span runs from BEGIN to the end of COMMIT; opening, preparing, finalizing and
    // closing stay outside it.
    const auto start = std::chrono::steady_clock::now();
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (const std::string &row : rows) {
        // SQLITE_TRANSIENT makes SQLite take its own copy of the text during the bind.
        sqlite3_bind_text(insert, 1, "WQT", -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, row.c_str(), int(row.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, "not_processed", -1, SQLITE_TRANSIENT);
        sqlite3_step(insert);
        // A stepped statement must be reset before it can be bound and run again for the next row.
        sqlite3_reset(insert);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    sqlite3_finalize(insert);
    sqlite3_close(db);
    return seconds;
}

void InsertAgainstOneTransaction(benchmark::State &state)
{
    constexpr int Events = 1000;
    // Argument 1 selects queueInsert with one writeQueued, and 0 selects a separate insert for
    // each event.
    const bool queued = state.range(0) == 1;
    Telemetry::setKinesisEnabled(true);
    // Each mode has its own store file, and the anchor writes to a third kind of file beside it,
    // so neither works on the other's rows.
    const std::string path = benchFolder() + "/against-" + std::to_string(state.range(0)) + ".db";
    const std::string rawPath = path + ".raw";
    auto store = std::make_shared<Telemetry::TelemetryClientDatabase>();
    if (benchFolder().empty() || !store->Open(path)) {
        state.SkipWithError("store did not open");
        return;
    }
    std::vector<std::string> payloads;
    std::vector<std::string> rows;
    for (int i = 0; i < Events; ++i) {
        Json::Value element;
        element["action"] = "ArrayCreated";
        element["raid_level"] = 5;
        element["index"] = i;
        // The anchor binds the bare object, while the store is given the same object inside a
        // one-element array, the form of a stream payload.
        rows.push_back(TelemetryUtils::toJsonString(element));
        payloads.push_back("[" + rows.back() + "]");
    }
    double storeTime = 0;
    double rawTime = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (queued) {
            for (const std::string &payload : payloads)
                store->queueInsert("WQT", payload, "");
            // Inside the timed span, since the queued events still have to be written.
            store->writeQueued();
        } else {
            for (const std::string &payload : payloads)
                store->insert("WQT", payload, "");
        }
        const double stored =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double raw = rawInsertSeconds(rawPath, rows);
        if (raw <= 0) {
            state.SkipWithError("raw SQLite file did not open");
            return;
        }
        storeTime += stored;
        rawTime += raw;
        state.SetIterationTime(stored);
        state.PauseTiming();
        // Empties the store so that the next iteration does not start with 1000 more rows. The
        // reported time was already set by hand above, so this cleanup is not part of it.
        store->deleteEvents(store->fetch(Events, true, "not_processed"), true);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * Events);
    // Three iterations with 0.006 s in total for the anchor give 3 * 1000 / 0.006, or 500000 rows
    // per second.
    state.counters["anchor_rows_per_s"] =
            rawTime > 0 ? double(state.iterations()) * Events / rawTime : 0;
    // Uses sums over all iterations, so longer iterations weigh more than in a mean of single
    // ratios.
    state.counters["ratio"] = rawTime > 0 ? storeTime / rawTime : 0;
    store->close();
}
BENCHMARK(InsertAgainstOneTransaction)
        ->ArgName("queued")
        ->Arg(0)
        ->Arg(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);

// The process-wide client in the application's mode: periodic batched, stream, "prod". Its
// periodic pass never comes during the run; passes are driven by flushDB.
bool clientReady()
{
    // Runs once per process and keeps its result, so both pass benchmarks share one client and a
    // failed start is not tried again.
    static const bool ready = [] {
        Json::Value config;
        config["com.brennox.telemetry.client.database.directory.path"] = benchFolder();
        config["com.brennox.telemetry.client.processorMode"] = "periodic_batched";
        // 2000000000 ms is about 23 days, far longer than a run.
        config["com.brennox.telemetry.client.periodic.interval.milliseconds"] = 2000000000;
        config["com.brennox.telemetry.client.retry.failed.interval"] = 2000000000;
        config["com.brennox.telemetry.client.environment"] = "prod";
        config["com.brennox.telemetry.client.kinesis"] = true;
        // The folder is tested first, so the client is not initialized with an empty directory. An
        // empty string from initialize means success.
        return !benchFolder().empty() &&
               Telemetry::initialize("bench-client", "WQT", TelemetryUtils::toJsonString(config))
                       .empty();
    }();
    return ready;
}

constexpr int EventsPerPass = 500; // 5 uploads of 100

// Expects a started client and an upload route already set by the caller. Events are stored while
// the timer is paused, so only flushDB is measured.
void runPasses(benchmark::State &state)
{
    const std::string event = eventText(1);
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < EventsPerPass; ++i)
            Telemetry::sendEvent("WQT", event);
        state.ResumeTiming();
        // An empty string means the pass succeeded; any other text becomes the benchmark's error.
        const std::string error = Telemetry::flushDB();
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * EventsPerPass);
}

void BatchedPassInstantUpload(benchmark::State &state)
{
    if (!clientReady()) {
        state.SkipWithError("client did not start");
        return;
    }
    // Process-wide, so it must be cleared after the passes or the HTTPS benchmark would use it in
    // place of its server. runPasses returns normally on an error too, so the clearing below is
    // still reached.
    TelemetryUtils::setUploadFunction([](const std::string &, const std::string &,
                                         const std::string &, bool) { return 204; });
    runPasses(state);
    TelemetryUtils::setUploadFunction(nullptr);
}
BENCHMARK(BatchedPassInstantUpload)->Unit(benchmark::kMillisecond);

void BatchedPassLoopbackHttps(benchmark::State &state)
{
    // The certificate is made for the host name under the production suffix, the same name that
    // the redirect below uses.
    const std::string host = "telemetry" + TelemetryUtils::productionDomainSuffix();
    Nolva::Test::TestCertificates certificates({host});
    Nolva::Test::HttpsServer server(certificates.trusted(), std::chrono::minutes(10));
    const std::string caFile = benchFolder() + "/ca.pem";
    // The server must have started before its port is read for connectTo, and the CA file must
    // exist before the transport is pointed at it.
    if (!clientReady() || !certificates.isValid() || !server.start() ||
        !certificates.writeCaFile(caFile)) {
        state.SkipWithError("loopback HTTPS server did not start");
        return;
    }
    Nolva::Test::ScriptedAnswer ok;
    ok.status = 200;
    server.setAnswer("PUT", "/rest/v1/wqt/records", ok);
    TelemetryUtils::TransportOptions options;
    options.caFile = caFile;
    // The entry reads host, port, target host, target port: connections meant for the telemetry
    // host on 443 go to the loopback server's own port.
    options.connectTo = {host + ":443:127.0.0.1:" + std::to_string(server.port())};
    TelemetryUtils::setTransportOptions(options);
    runPasses(state);
    // Restores the default options before the server and its certificates are destroyed at the end
    // of the function.
    TelemetryUtils::setTransportOptions({});
}
BENCHMARK(BatchedPassLoopbackHttps)->Unit(benchmark::kMillisecond);

} // namespace

// Written out in place of BENCHMARK_MAIN so that the folder can be removed after the last
// benchmark.
int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    // Initialize takes out the flags it knows, so whatever remains is an error. No folder has been
    // made at this point, so the early return leaves nothing behind.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Skipped when no folder could be made. The error_code overload reports a failed removal
    // without throwing, and the exit code stays 0.
    if (!benchFolder().empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(benchFolder(), ignored);
    }
    return 0;
}
