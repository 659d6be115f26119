// Telemetry event store throughput: events stored per second (stream inserts of 1 and of 10
// elements) and events uploaded per second through a batched pass (fetch, batch, envelope,
// answer handling), with an instant upload and against a loopback HTTPS server.
#include "ClientState.h"
#include "HttpsServer.h"
#include "Telemetry.h"
#include "TelemetryClientDatabase.h"
#include "TelemetryUtils.h"
#include "TestCertificates.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// A private folder for this run's store files (mode 0700, random name).
const std::string &benchFolder()
{
    static const std::string *folder = [] {
        const char *base = std::getenv("XDG_RUNTIME_DIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/nolva-bench-XXXXXX";
        return new std::string(mkdtemp(pattern.data()) ? pattern : std::string());
    }();
    return *folder;
}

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
    if (benchFolder().empty() || !store->Open(path)) {
        state.SkipWithError("store did not open");
        return;
    }
    Json::Value payload = TelemetryUtils::parseJson(eventText(elements))["payload"];
    const std::string text = TelemetryUtils::toJsonString(payload);
    for (auto _ : state)
        store->insert("WQT", text, "");
    state.SetItemsProcessed(state.iterations() * elements);
    store->close();
}
BENCHMARK(StreamInsert)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

// The process-wide client in the application's mode: periodic batched, stream, "prod". Its
// periodic pass never comes during the run; passes are driven by flushDB.
bool clientReady()
{
    static const bool ready = [] {
        Json::Value config;
        config["com.brennox.telemetry.client.database.directory.path"] = benchFolder();
        config["com.brennox.telemetry.client.processorMode"] = "periodic_batched";
        config["com.brennox.telemetry.client.periodic.interval.milliseconds"] = 2000000000;
        config["com.brennox.telemetry.client.retry.failed.interval"] = 2000000000;
        config["com.brennox.telemetry.client.environment"] = "prod";
        config["com.brennox.telemetry.client.kinesis"] = true;
        return !benchFolder().empty() &&
               Telemetry::initialize("bench-client", "WQT", TelemetryUtils::toJsonString(config))
                       .empty();
    }();
    return ready;
}

constexpr int EventsPerPass = 500; // 5 uploads of 100

void runPasses(benchmark::State &state)
{
    const std::string event = eventText(1);
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < EventsPerPass; ++i)
            Telemetry::sendEvent("WQT", event);
        state.ResumeTiming();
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
    TelemetryUtils::setUploadFunction([](const std::string &, const std::string &,
                                         const std::string &, bool) { return 204; });
    runPasses(state);
    TelemetryUtils::setUploadFunction(nullptr);
}
BENCHMARK(BatchedPassInstantUpload)->Unit(benchmark::kMillisecond);

void BatchedPassLoopbackHttps(benchmark::State &state)
{
    const std::string host = "telemetry" + TelemetryUtils::productionDomainSuffix();
    Nolva::Test::TestCertificates certificates({host});
    Nolva::Test::HttpsServer server(certificates.trusted(), std::chrono::minutes(10));
    const std::string caFile = benchFolder() + "/ca.pem";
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
    options.connectTo = {host + ":443:127.0.0.1:" + std::to_string(server.port())};
    TelemetryUtils::setTransportOptions(options);
    runPasses(state);
    TelemetryUtils::setTransportOptions({});
}
BENCHMARK(BatchedPassLoopbackHttps)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!benchFolder().empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(benchFolder(), ignored);
    }
    return 0;
}
