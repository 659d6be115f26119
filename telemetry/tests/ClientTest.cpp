/*
 * Drives initialize, sendEvent and flushDB and checks their returned texts, the log, the uploads
 * and the merged configuration. An empty text from initialize means success, whereas sendEvent and
 * flushDB also return it for refusals that are only logged, so those tests read the log. A client
 * stays in place once created: further initialize calls within a test merge into its configuration
 * instead of replacing it. The tests count on starting without a client and with an empty folder.
 */
#include "ConfigKeyDefinition.h"
#include "Telemetry.h"
#include "TelemetryClient.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sys/stat.h>

using namespace TelemetryTest;
namespace Keys = Telemetry::ConfigKeys;

namespace {

// What initialize returns while the client has no database directory. It is compared as a whole,
// so a change of wording in the client must be repeated here.
const char *const DirectoryError = "Database directory field is required but found empty/invalid. "
                                   "Please provide value to database directory field in "
                                   "configuration.";

} // namespace

TEST(TelemetryClient, CreationRefusesMissingOrInvalidIdentity)
{
    LogCapture log;
    // This configuration is usable by itself, so the refusals below can only come from the client
    // id or the request type.
    const std::string config = configuration({{"processorMode", "asreceived"}});
    EXPECT_EQ("Client Id is empty", Telemetry::initialize("", "WQT", config));
    EXPECT_EQ("Empty requestType.", Telemetry::initialize("id", "", config));
    // The request type names the store file, as in Telemetry/WQT.db. Path separators, dots, blanks
    // and bytes outside ASCII are therefore refused, as is the text of 65 characters below.
    for (const char *bad : {"../WQT", "W/QT", "W QT", "WQT.db", "\xc3\xa9t\xc3\xa9"})
        EXPECT_EQ("Invalid requestType.", Telemetry::initialize("id", bad, config)) << bad;
    EXPECT_EQ("Invalid requestType.", Telemetry::initialize("id", std::string(65, 'a'), config));
    // The identity is checked before the client is created. The calls below depend on that:
    // without an instance they return an empty text and log the reason.
    EXPECT_EQ(nullptr, TelemetryClient::instance());

    EXPECT_EQ("", Telemetry::sendEvent("WQT", R"({"payload":[{"a":1}]})"));
    EXPECT_EQ("", Telemetry::flushDB());
    EXPECT_TRUE(log.contains("Couldn't find TelemetryClient instance. Initialize the Telemetry "
                             "Client First"));
}

TEST(TelemetryClient, EmptyConfigurationCreatesClientButSetupFails)
{
    LogCapture log;
    // The identity is valid, so the client is created first and only its set-up stops at the
    // missing directory. The instance stays and can be set up by a later call.
    EXPECT_EQ(DirectoryError, Telemetry::initialize("id", "WQT", "{}"));
    EXPECT_TRUE(log.contains("Database Path Can not be empty"));
    ASSERT_NE(nullptr, TelemetryClient::instance());

    // No processor was chosen: events are refused, never dereferenced.
    EXPECT_EQ("", Telemetry::sendEvent("WQT", R"({"payload":[{"a":1}]})"));
    EXPECT_EQ("", Telemetry::flushDB());

    // Creation is skipped and the new identity ignored, but set-up still runs with the new
    // configuration and succeeds now that a directory is given. The client id therefore remains
    // "id".
    EXPECT_EQ("", Telemetry::initialize("other", "OTHER",
                                        configuration({{"processorMode", "asreceived"}})));
    EXPECT_TRUE(log.contains("TelemetryClient | init | Telemetry client has already been "
                             "initialized, skipping initialization attempt."));
    EXPECT_EQ("id", TelemetryClient::instance()->configuration()[Keys::ClientId].asString());
}

TEST(TelemetryClient, RootThatIsNoObjectIsAnError)
{
    EXPECT_EQ("Configuration is not a JSON object.", Telemetry::initialize("id", "WQT", "[1,2]"));
    EXPECT_EQ("Configuration is not a JSON object.", Telemetry::initialize("id", "WQT", "\"x\""));
    // Unreadable text is not reported as such, unlike a readable root of the wrong type. Set-up
    // goes on with nothing merged and stops at the directory, which holds only because no earlier
    // call in this test supplied one.
    EXPECT_EQ(DirectoryError, Telemetry::initialize("id", "WQT", "{not json"));
}

TEST(TelemetryClient, KeyWithoutDefinitionStopsSetupAfterEarlierKeysMerged)
{
    ScriptedUpload upload;
    // Creates the client with its defaults, so num.threads is 4 when the loop starts.
    ASSERT_EQ("",
              Telemetry::initialize("id", "WQT", configuration({{"processorMode", "asreceived"}})));
    // request_type sorts after num.threads, so it comes last.
    for (const char *suffix : {"client_id", "file.retry.max", "no.such.key", "request_type"}) {
        // "batched.event.size" sorts before every one of them and stays merged.
        const std::string config =
                configuration({{"batched.event.size", 7}, {suffix, "x"}, {"num.threads", 2}});
        const std::string error = Telemetry::initialize("id", "WQT", config);
        EXPECT_NE("", error) << suffix;
        EXPECT_NE(std::string::npos, error.find(suffix)) << error;
        const Json::Value merged = TelemetryClient::instance()->configuration();
        EXPECT_EQ(7, merged[Keys::BatchedEventSize].asInt());
        // Keys are merged in sorted order up to the first one without a definition. With
        // client_id, set-up stops before num.threads, which keeps its 4; with request_type the 2
        // has already been merged, so the check does not apply.
        if (std::string(suffix) < "num.threads") {
            EXPECT_EQ(4, merged[Keys::NumThreads].asInt()) << suffix;
        }
    }
}

TEST(TelemetryClient, SetupChecksValuesAndKeepsEarlierSettings)
{
    // The value -3 is replaced by the default 4, while "staging" is stored as given.
    ASSERT_EQ("", Telemetry::initialize("id", "WQT",
                                        configuration({{"processorMode", "asreceived"},
                                                       {"num.threads", -3},
                                                       {"environment", "staging"}})));
    // This call names neither num.threads nor environment, so both keep what the first call left.
    // The batch size of 1000 is lowered to its limit of 500.
    ASSERT_EQ("", Telemetry::initialize("id", "WQT",
                                        configuration({{"processorMode", "asreceived"},
                                                       {"batched.event.size", 1000}})));
    const Json::Value c = TelemetryClient::instance()->configuration();
    EXPECT_EQ(4, c[Keys::NumThreads].asInt());
    EXPECT_EQ(500, c[Keys::BatchedEventSize].asInt());
    EXPECT_EQ("staging", c[Keys::Environment].asString());
    EXPECT_EQ("5", c[Keys::FileRetryMax].asString());
    // module_version has no default and is absent until a configuration supplies it.
    EXPECT_FALSE(c.isMember(Keys::ModuleVersion));
}

TEST(TelemetryClient, UnknownModeChoosesPeriodicProcessor)
{
    LogCapture log;
    ScriptedUpload upload;
    // Modes are compared with case, so the upper-case spelling matches none. The interval of
    // 3600000 ms is one hour, which keeps the periodic run from uploading the event during the
    // test.
    ASSERT_EQ("",
              initializePastStartUp("id", "WQT",
                                    configuration({{"processorMode", "PERIODIC_BATCHED"},
                                                   {"periodic.interval.milliseconds", 3600000}})));
    EXPECT_TRUE(log.contains("TelemetryClient | setup | Didn't match processor, going with default "
                             "of PeriodicBatchedProcessor."));
    ASSERT_EQ("", Telemetry::sendEvent("WQT", R"({"payload":{"a":1}})"));
    // The dispatcher writes the event soon after the hand-over.
    EXPECT_TRUE(waitUntil(
            [] { return readRows(testFolder() + "/Telemetry/WQT.db", false).size() == 1; }));
    // The configured mode is not a batched one, so nothing is flushed.
    EXPECT_EQ("", Telemetry::flushDB());
    EXPECT_TRUE(log.contains("Flush DB is available only for batched processor"));
    EXPECT_EQ(0u, upload.count());
}

// Checks the fallback when the store cannot be opened: the client switches to the AsCapable
// processor without losing the event handed over in the meantime.
TEST(TelemetryClient, StoreThatCannotOpenFallsBackToAsCapable)
{
    LogCapture log;
    ScriptedUpload upload({204});
    // A non-empty folder where the store file should be.
    ASSERT_EQ(0, mkdir((testFolder() + "/Telemetry").c_str(), 0700));
    // SQLite cannot open a folder as a database file, so the open is bound to fail.
    ASSERT_EQ(0, mkdir((testFolder() + "/Telemetry/WQT.db").c_str(), 0700));
    std::ofstream(testFolder() + "/Telemetry/WQT.db/keep") << "x";

    // The store is opened behind set-up's back: an event handed over at once is kept until the
    // outcome is known, then passed on to the AsCapable processor like every later one.
    ASSERT_EQ("", Telemetry::initialize("id", "WQT", configuration({})));
    ASSERT_EQ("", Telemetry::sendEvent("WQT", R"({"payload":[{"a":1}]})"));
    EXPECT_TRUE(waitUntil([&] {
        return log.contains("TelemetryClient | Setup | Setting default Processor to AsCapable");
    }));
    EXPECT_TRUE(log.contains("SqliteDatabase | Open | FATAL: open of "));
    // The first upload must be seen before the second event is sent; this fixes which event is
    // calls[0] and which is calls[1].
    EXPECT_TRUE(upload.waitForCalls(1));
    ASSERT_EQ("", Telemetry::sendEvent("WQT", R"({"payload":[{"a":2}]})"));
    EXPECT_TRUE(upload.waitForCalls(2));
    const auto calls = upload.calls();
    ASSERT_EQ(2u, calls.size());
    EXPECT_EQ(1, calls[0].body["payload"][0]["a"].asInt());
    EXPECT_EQ(2, calls[1].body["payload"][0]["a"].asInt());
    // flushDB follows the configured mode and reaches the AsCapable processor, which refuses.
    EXPECT_EQ("flushDB functionality is not supported for AsCapableProcessor. Set the Processor "
              "mode to one of the Batched Processor",
              Telemetry::flushDB());
}

TEST(TelemetryClient, EventRefusals)
{
    LogCapture log;
    ScriptedUpload upload;
    ASSERT_EQ("",
              Telemetry::initialize("id", "WQT", configuration({{"processorMode", "asreceived"}})));

    // The returned texts are not looked at here, since the reason for a refusal is found in the
    // log.
    Telemetry::sendEvent("WQT", R"({"payload":)");
    EXPECT_TRUE(log.contains("Not a valid JSON. Event not processed."));
    Telemetry::sendEvent("../etc", R"({"payload":[{"a":1}]})");
    EXPECT_TRUE(log.contains("Invalid requestType. Event not processed."));
    // An empty array and a missing payload are treated alike, so the same line must appear exactly
    // twice.
    Telemetry::sendEvent("WQT", R"({"payload":[]})");
    Telemetry::sendEvent("WQT", R"({"header":{}})");
    const std::vector<std::string> lines = log.lines();
    EXPECT_EQ(2, std::count(lines.begin(), lines.end(), "Payload is empty, ignoring the event.\n"));

    // Switches the existing client off. The processor mode is not repeated because the earlier
    // setting stays merged.
    ASSERT_EQ("", Telemetry::initialize("id", "WQT", configuration({{"enabled", false}})));
    Telemetry::sendEvent("WQT", R"({"payload":[{"a":1}]})");
    EXPECT_TRUE(log.contains("Telemetry client disabled by configuration.  Event not processed."));
    EXPECT_EQ(0u, upload.count());
}

// Texts nested past the JSON reader's limit are invalid texts, never exceptions out of an entry
// point, however deep they are.
TEST(TelemetryClient, DeepTextsAreRefused)
{
    LogCapture log;
    ScriptedUpload upload;
    // One depth a little above the 997 levels accepted further down, and one far above it, to show
    // that the depth beyond the limit makes no difference.
    for (std::size_t levels : {1001u, 100000u}) {
        // The database path comes before the part that cannot be read and is not taken.
        const std::string config =
                "{\"com.brennox.telemetry.client.database.directory.path\":" +
                TelemetryUtils::toJsonString(testFolder()) +
                ",\"com.brennox.telemetry.client.module_version\":" + nestedJson(levels) + "}";
        EXPECT_EQ(DirectoryError, Telemetry::initialize("id", "WQT", config)) << levels;
    }

    // The refused configurations left the client without a directory. It needs a complete set-up
    // before events can reach the JSON check.
    ASSERT_EQ("",
              Telemetry::initialize("id", "WQT", configuration({{"processorMode", "asreceived"}})));
    for (std::size_t levels : {1001u, 100000u})
        EXPECT_EQ("", Telemetry::sendEvent("WQT", "{\"payload\":" + nestedJson(levels) + "}"));
    const std::vector<std::string> lines = log.lines();
    EXPECT_EQ(2,
              std::count(lines.begin(), lines.end(), "Not a valid JSON. Event not processed.\n"));
    EXPECT_EQ(0u, upload.count());

    // Within the limit the event is sent.
    EXPECT_EQ("", Telemetry::sendEvent("WQT", "{\"payload\":" + nestedJson(997) + "}"));
    EXPECT_TRUE(upload.waitForCalls(1));
}

TEST(TelemetryClient, OptionalHeadersIgnoredInStreamMode)
{
    ScriptedUpload upload;
    // The header value is an array, which cannot be turned into a text. Only a mode that converts
    // the headers can fail on it.
    const char *event = R"({"payload":[{"a":1}],"optional_headers":{"h":[1]}})";
    ASSERT_EQ("",
              Telemetry::initialize("id", "WQT", configuration({{"processorMode", "asreceived"}})));
    EXPECT_NE("", Telemetry::sendEvent("WQT", event));

    // Turns stream mode on in the same client. The event refused above now passes, since its
    // optional headers are not converted.
    ASSERT_EQ("", Telemetry::initialize(
                          "id", "WQT",
                          configuration({{"processorMode", "asreceived"}, {"kinesis", true}})));
    EXPECT_EQ("", Telemetry::sendEvent("WQT", event));
    ASSERT_TRUE(upload.waitForCalls(1));
    // The refused event was not uploaded, so the first call belongs to the second sendEvent. A
    // stream body carries no "header" member.
    EXPECT_TRUE(upload.calls()[0].stream);
    EXPECT_FALSE(upload.calls()[0].body.isMember("header"));
}
