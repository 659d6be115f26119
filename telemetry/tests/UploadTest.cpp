/*
 * Drives the telemetry client's upload path against an HTTPS server on the loopback address and
 * checks what arrives there, what is logged and which rows stay in the store. A test sets up a
 * LoopbackService, scripts the server's answer for a method and path, then either goes through
 * initialize and sendEvent or calls sendPostRequest directly. The service redirects the production
 * and staging host names through transport options that outlive a single call, so its destructor
 * puts the defaults back for the next test. Uploads run on background threads, which is why tests
 * wait for a condition with a time limit before they compare requests or rows.
 */
#include "HttpsServer.h"
#include "Telemetry.h"
#include "TestCertificates.h"
#include "TestSupport.h"
#include "ThreadNames.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizer's allocator replaces malloc's and answers for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

using namespace TelemetryTest;
using namespace std::chrono_literals;
using Nolva::Test::HttpsServer;
using Nolva::Test::PemIdentity;
using Nolva::Test::ScriptedAnswer;
using Nolva::Test::TestCertificates;

namespace {

// These strings are built during static initialization, so the suffix functions must work before
// main() runs.
const std::string StreamProdHost = "telemetry" + TelemetryUtils::productionDomainSuffix();
const std::string StandardProdHost = "datacollection" + TelemetryUtils::productionDomainSuffix();
const std::string StreamStagingHost = "telemetry.staging" + TelemetryUtils::testDomainSuffix();
const std::string StandardStagingHost =
        "datacollection.staging" + TelemetryUtils::testDomainSuffix();

// Made on the first call and shared by the tests of this process. The object is deliberately not
// deleted: the static pointer keeps it reachable until exit, so no destructor runs while other
// statics are going away.
const TestCertificates &certificates()
{
    static const TestCertificates *made = new TestCertificates(
            {StreamProdHost, StandardProdHost, StreamStagingHost, StandardStagingHost});
    return *made;
}

// A loopback server with one identity; every service host is routed to it and the test CA is
// trusted.
class LoopbackService
{
public:
    // A constructor cannot use the ASSERT macros, so the outcome goes to ok and the test has to
    // check it before it relies on the server.
    explicit LoopbackService(const PemIdentity &identity, long timeoutMs = 10000)
        : server(identity, std::chrono::seconds(60), std::chrono::seconds(10))
    {
        // The chain stops at the first failure: without valid certificates the server is not
        // started, and without a running server no CA file is written. The port is read further
        // down, after start().
        ok = certificates().isValid() && server.start() &&
             certificates().writeCaFile(testFolder() + "/ca.pem");
        TelemetryUtils::TransportOptions options;
        options.caFile = testFolder() + "/ca.pem";
        for (const std::string &host :
             {StreamProdHost, StandardProdHost, StreamStagingHost, StandardStagingHost})
            options.connectTo.push_back(host + ":443:127.0.0.1:" + std::to_string(server.port()));
        options.connectTimeoutMs = timeoutMs;
        options.timeoutMs = timeoutMs;
        TelemetryUtils::setTransportOptions(options);
    }
    // Runs before the server member is destroyed, so the routes to its port are gone before the
    // port is.
    ~LoopbackService() { TelemetryUtils::setTransportOptions({}); }

    HttpsServer server;
    bool ok = false;
};

ScriptedAnswer status(int code)
{
    ScriptedAnswer answer;
    answer.status = code;
    return answer;
}

// Compares names exactly, case included, and takes the first match. A missing header and one with
// an empty value both give an empty string.
std::string header(const Nolva::Test::RecordedRequest &request, const std::string &name)
{
    for (const auto &[key, value] : request.headers) {
        if (key == name)
            return value;
    }
    return {};
}

// The name matches the request type WQT, under which the tests reading this store send their
// events.
std::string storePath()
{
    return testFolder() + "/Telemetry/WQT.db";
}

// One payload element per event, so the number of events sent equals the number of elements
// expected. The header is there to show that stream mode leaves it out of the body.
const char *const Event = R"({"payload":[{"action":"x","n":1}],"header":{"ignored":true}})";

// Counts what the process writes to standard output (file descriptor 1 and stdout) while it lives.
class StdoutCounter
{
public:
    // Puts a pipe in place of descriptor 1 and counts on a second thread what comes out of it.
    // Writes through stdio and direct writes to the descriptor are both seen, because both end at
    // descriptor 1.
    StdoutCounter()
    {
        // Text already buffered belongs to the time before the count and must reach the old output
        // first.
        std::fflush(stdout);
        int ends[2];
        ok = pipe2(ends, O_CLOEXEC) == 0;
        if (!ok)
            return;
        // This copy is the way back to the real standard output, and finish() uses it as the sign
        // that there is something to restore.
        m_saved = dup(STDOUT_FILENO);
        ok = m_saved >= 0 && dup2(ends[1], STDOUT_FILENO) >= 0;
        // Descriptor 1 is now the sole write end here. If this one stayed open, the reader would
        // not see the end of the pipe and the join in finish() would hang.
        close(ends[1]);
        // The pipe has to be drained while the test runs: a pipe holds a limited amount, and a
        // writer blocks once it is full.
        m_reader = std::thread([this, in = ends[0]] {
            char buffer[65536];
            ssize_t n;
            while ((n = read(in, buffer, sizeof buffer)) > 0)
                m_bytes += static_cast<std::size_t>(n);
            close(in);
        });
    }
    ~StdoutCounter() { finish(); }

    // Restores standard output and returns the number of bytes written to it.
    std::size_t finish()
    {
        // The order matters. Flushing first sends buffered text into the pipe so that it is
        // counted; dup2 then closes the pipe's last write end, which ends the reader's loop; the
        // join comes after that and makes the total final. Setting m_saved to -1 lets the
        // destructor call finish() again without restoring twice.
        if (m_saved >= 0) {
            std::fflush(stdout);
            dup2(m_saved, STDOUT_FILENO);
            close(m_saved);
            m_saved = -1;
        }
        if (m_reader.joinable())
            m_reader.join();
        return m_bytes;
    }

    bool ok = false;

private:
    int m_saved = -1;
    std::thread m_reader;
    std::atomic<std::size_t> m_bytes{0};
};

// Bytes the process holds in live heap blocks.
std::size_t heapInUse()
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // Under a sanitizer the C library's own statistics do not describe the program's blocks, so
    // the sanitizer is asked instead.
    return __sanitizer_get_current_allocated_bytes();
#else
    // Large blocks are mapped on their own and are missing from uordblks; hblkhd adds them.
    // Without it, a big buffer holding an answer could go unnoticed.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

// Samples the heap in use every millisecond while it lives and keeps the largest value.
class HeapPeak
{
public:
    // Starts from the current use, so the peak is meaningful even if the sampler has not run yet.
    // The thread is the last member on purpose: members are initialized in declaration order, and
    // the sampler reads m_stop and m_peak at once.
    HeapPeak()
        : m_peak(heapInUse())
        , m_sampler([this] {
            while (!m_stop) {
                // A plain compare and store is enough, since after construction the sampler is the
                // one writer of m_peak. A block allocated and freed between two samples is not
                // seen.
                std::size_t now = heapInUse();
                if (now > m_peak)
                    m_peak = now;
                std::this_thread::sleep_for(1ms);
            }
        })
    {}
    ~HeapPeak() { stop(); }
    std::size_t stop()
    {
        // The value is read after the join, so no later sample can change it. A second call, as
        // from the destructor, finds nothing to join and returns the same peak.
        m_stop = true;
        if (m_sampler.joinable())
            m_sampler.join();
        return m_peak;
    }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<std::size_t> m_peak;
    std::thread m_sampler;
};

} // namespace

// Follows events from sendEvent through the store and the periodic pass to the request body. Five
// events sent within one 300 ms interval are expected as one request whose payload has five
// elements.
TEST(Upload, StreamEndToEndWithApplicationConfiguration)
{
    LoopbackService service(certificates().trusted());
    ASSERT_TRUE(service.ok);
    service.server.setAnswer("PUT", "/rest/v1/wqt/records", status(200));
    const std::string clientId = "3f2a6c1e-0000-4000-8000-00000000abcd";
    ASSERT_EQ("", initializePastStartUp(clientId, "WQT",
                                        configuration({{"module_version", "2.9.0"},
                                                       {"processorMode", "periodic_batched"},
                                                       {"periodic.interval.milliseconds", 300},
                                                       {"environment", "prod"},
                                                       {"kinesis", true}})));
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ("", Telemetry::sendEvent("WQT", Event));

    ASSERT_TRUE(service.server.waitForRequests(1, 10s));
    // The request reaches the server before the client has handled the answer, so the rows may
    // outlast it for a moment; the test polls until they are gone.
    ASSERT_TRUE(waitUntil([] { return readRows(storePath(), true).empty(); }));
    // The next passes find nothing to send.
    std::this_thread::sleep_for(400ms);
    // The pause of 400 ms is longer than the 300 ms interval, so at least one more pass was due. A
    // second request here would mean that rows were sent twice.
    const auto requests = service.server.requests();
    ASSERT_EQ(1u, requests.size());
    const auto &r = requests[0];
    EXPECT_EQ("PUT", r.method);
    EXPECT_EQ("/rest/v1/wqt/records", r.path);
    // Both names remain those of the production host although the connection went to the loopback
    // address.
    EXPECT_EQ(StreamProdHost, r.host);
    EXPECT_EQ(StreamProdHost, r.serverName);
    EXPECT_EQ("application/json", header(r, "Content-Type"));
    const Json::Value body = TelemetryUtils::parseJson(r.body);
    // The payload is the sole member of a stream body: client id and time stamp sit in the
    // elements, and the event's header is gone.
    ASSERT_EQ(1u, body.size());
    ASSERT_EQ(5u, body["payload"].size());
    for (const Json::Value &element : body["payload"]) {
        EXPECT_EQ(clientId, element["client_id"].asString());
        EXPECT_TRUE(element["request_ts"].isUInt64());
        EXPECT_EQ("x", element["action"].asString());
    }
}

// Covers the other mode, where an event is posted as it is received and the client's fields go
// into a header object. The configuration has no "kinesis" entry, and the standard host is
// expected.
TEST(Upload, StandardModeAgainstStaging)
{
    LoopbackService service(certificates().trusted());
    ASSERT_TRUE(service.ok);
    service.server.setAnswer("POST", "/datacollection/rest/v1/noauth/structured", status(204));
    // Records the outcome of a call while the request still goes to the server, as the checks on
    // both sides below show.
    ScriptedUpload upload = ScriptedUpload::passThrough();
    ASSERT_EQ("", Telemetry::initialize("id", "WQT",
                                        configuration({{"processorMode", "asreceived"},
                                                       {"environment", "staging"}})));
    ASSERT_EQ("", Telemetry::sendEvent(
                          "WQT", R"({"payload":[{"a":1}],"optional_headers":{"app":"nolva"}})"));
    // Waits for the finished call and not for the request's arrival, because the response code is
    // known only once the answer is back.
    ASSERT_TRUE(upload.waitForCalls(1));
    EXPECT_EQ(204, upload.calls()[0].code);
    ASSERT_EQ(1u, service.server.requests().size());
    const auto r = service.server.requests()[0];
    EXPECT_EQ("POST", r.method);
    EXPECT_EQ(StandardStagingHost, r.host);
    EXPECT_EQ(StandardStagingHost, r.serverName);
    const Json::Value body = TelemetryUtils::parseJson(r.body);
    // The event's optional header is merged with the fields the client adds, so "app" stands
    // beside client_id, request_type and request_ts.
    EXPECT_EQ("id", body["header"]["client_id"].asString());
    EXPECT_EQ("WQT", body["header"]["request_type"].asString());
    EXPECT_EQ("nolva", body["header"]["app"].asString());
    EXPECT_TRUE(body["header"]["request_ts"].isUInt64());
    EXPECT_EQ(1, body["payload"][0]["a"].asInt());
    // The upload's worker ends once the queue is empty, and frees its TLS library's per-thread
    // state as its thread ends. The test ends after it has: a thread still ending when the
    // process exits leaves that state to the leak check, which finds it unreferenced.
    EXPECT_TRUE(waitUntil([] { return Nolva::Test::threadsNamed("telemetry") == 0; }));
}

// Calls sendPostRequest without the store to pin its result and its log lines. The type is
// lower-cased in the path, so "A" reaches /rest/v1/a/records, and "Prod" is taken like "prod".
TEST(Upload, ResponseCodesAndDiagnostics)
{
    LogCapture log;
    LoopbackService service(certificates().trusted());
    ASSERT_TRUE(service.ok);
    service.server.setAnswer("PUT", "/rest/v1/a/records", status(201));
    service.server.setAnswer("PUT", "/rest/v1/b/records", status(204));
    ScriptedAnswer drop;
    drop.mode = ScriptedAnswer::Mode::Drop;
    service.server.setAnswer("PUT", "/rest/v1/c/records", drop);

    // A 201 is a success in HTTP, yet here it is reported as not sent; a 204 passes without a
    // line.
    EXPECT_EQ(201, TelemetryUtils::sendPostRequest("A", "{\"k\":1}", "prod", true));
    EXPECT_TRUE(log.contains("TelemetryUtils| sendPostRequest | Telemetry not sent. Received '201' "
                             "responseCode for JSON - {\"k\":1}"));
    // The count is taken before the 204 call, so an equal count afterwards proves that the call
    // logged nothing.
    const std::size_t lines = log.lines().size();
    EXPECT_EQ(204, TelemetryUtils::sendPostRequest("b", "{}", "Prod", true));
    EXPECT_EQ(lines, log.lines().size());
    // The dropped connection brings no status, which shows as code 0 with both a curl error and
    // the usual line about the response code.
    EXPECT_EQ(0, TelemetryUtils::sendPostRequest("c", "{}", "prod", true));
    EXPECT_TRUE(log.contains("Kinesis curl error: "));
    EXPECT_TRUE(log.contains("Received '0' responseCode"));

    // A body far larger than a typical buffer must arrive whole: 300000 characters and the two
    // quotes that make it a JSON string, 300002 bytes.
    const std::string big(300000, 'b');
    service.server.setAnswer("POST", "/datacollection/rest/v1/noauth/boss", status(200));
    EXPECT_EQ(200, TelemetryUtils::sendPostRequest("BOSS", "\"" + big + "\"", "staging", false));
    EXPECT_EQ(big.size() + 2, service.server.requests().back().body.size());
}

// The service sets both time-outs to 700 ms. The limit of 5 s leaves room for a slow machine, yet
// lies below the service's default of 10 s, so it shows that the shorter setting is in force.
TEST(Upload, SilentServerTimesOut)
{
    LogCapture log;
    LoopbackService service(certificates().trusted(), 700);
    ASSERT_TRUE(service.ok);
    ScriptedAnswer silent;
    silent.mode = ScriptedAnswer::Mode::NeverAnswer;
    service.server.setAnswer("POST", "/datacollection/rest/v1/noauth/structured", silent);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(0, TelemetryUtils::sendPostRequest("WQT", "{}", "prod", false));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    EXPECT_TRUE(log.contains("Datacollection curl error: "));
    service.server.stop();
}

// However long the service's answer is, it costs no memory and never reaches standard output; the
// transfer time-out ends an answer without end.
TEST(Upload, AnswerBodyIsDiscarded)
{
    struct Case
    {
        const char *name;
        std::uint64_t bytes;
        bool endless;
        long timeoutMs;
    };
    // The first body is 10485760 bytes and has 30 s to arrive, so it should end by itself. The
    // endless one can end only through its time-out of 1 s.
    const Case cases[] = {{"ten megabytes", 10u << 20, false, 30000}, {"endless", 0, true, 1000}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        LoopbackService service(certificates().trusted(), c.timeoutMs);
        ASSERT_TRUE(service.ok);
        ScriptedAnswer answer = status(200);
        answer.generatedBodyBytes = c.bytes;
        answer.endlessBody = c.endless;
        service.server.setAnswer("POST", "/datacollection/rest/v1/noauth/structured", answer);

        // Taken before the output counter and the sampler exist, so what they allocate counts
        // towards the growth and has to fit in the allowance.
        const std::size_t before = heapInUse();
        StdoutCounter out;
        ASSERT_TRUE(out.ok);
        HeapPeak peak;
        const auto start = std::chrono::steady_clock::now();
        const int code = TelemetryUtils::sendPostRequest("WQT", "{}", "prod", false);
        const auto elapsed = std::chrono::steady_clock::now() - start;
        // Both helpers are stopped before the remaining checks: a failing check prints to standard
        // output, which would otherwise go into the pipe and not to the console.
        const std::size_t highest = peak.stop();
        EXPECT_EQ(0u, out.finish());

        // The endless answer gives 200 as well, since its status line arrived before the transfer
        // was cut off.
        EXPECT_EQ(200, code);
        // The allowance is 4 MiB, less than the 10 MiB body, so a client that kept the body would
        // fail. The min() guards the unsigned subtraction: if the heap shrank after the first
        // reading, the growth is 0 and does not wrap to a huge number.
        EXPECT_LT(highest - std::min(before, highest), std::size_t(4) << 20);
        ASSERT_EQ(1u, service.server.requests().size());
        if (c.endless) {
            EXPECT_TRUE(log.contains("Datacollection curl error: "));
            EXPECT_LT(elapsed, 10s);
        } else {
            EXPECT_TRUE(log.lines().empty());
        }
        service.server.stop();
    }
}

// One handshake the client must refuse. The name becomes part of the test's name, so it has to be
// unique and made of letters, digits or underscores; wrongName picks the server's identity, and
// stream picks the service and the rows to read.
struct TlsCase
{
    const char *name;
    const char *environment;
    bool stream;
    bool wrongName;
};

class UntrustedPeer : public ::testing::TestWithParam<TlsCase>
{};

// A failed handshake must cost no data: nothing reaches the server, and the event's row keeps the
// status it had before the attempt.
TEST_P(UntrustedPeer, RowsStayAndNothingIsSent)
{
    const TlsCase c = GetParam();
    LogCapture log;
    LoopbackService service(c.wrongName ? certificates().wrongName() : certificates().untrusted());
    ASSERT_TRUE(service.ok);
    // Both intervals are one hour, so the explicit flush below makes the sole attempt and no timer
    // changes the row before it is read.
    ASSERT_EQ("", initializePastStartUp("id", "WQT",
                                        configuration({{"periodic.interval.milliseconds", 3600000},
                                                       {"retry.failed.interval", 3600000},
                                                       {"environment", c.environment},
                                                       {"kinesis", c.stream}})));
    // The client's own workers, idle once its start-up is over.
    const int idle = Nolva::Test::threadsNamed("telemetry");
    ASSERT_EQ("", Telemetry::sendEvent("WQT", Event));
    // The flush reports no error text although the upload fails; the failure shows in the log and
    // in the row.
    ASSERT_EQ("", Telemetry::flushDB());
    // The upload's worker ends after the flush has its answer, and frees its TLS library's
    // per-thread state as its thread ends: the test ends after it has, as a thread still ending
    // when the process exits leaves that state to the leak check.
    EXPECT_TRUE(waitUntil([idle] { return Nolva::Test::threadsNamed("telemetry") <= idle; }));
    EXPECT_TRUE(service.server.requests().empty());
    EXPECT_TRUE(
            log.contains(std::string(c.stream ? "Kinesis" : "Datacollection") + " curl error: "));
    EXPECT_TRUE(log.contains("Received '0' responseCode"));
    // The row is still "not_processed". A server that answers with an error leaves "failed"
    // instead, as the test of refused rows shows.
    const auto rows = readRows(storePath(), c.stream);
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ("not_processed", rows[0].status);
}

// The last argument turns a case into a name such as
// Tls/UntrustedPeer.RowsStayAndNothingIsSent/SelfSignedProdStream, so a failure names its case and
// not its index.
INSTANTIATE_TEST_SUITE_P(
        Tls, UntrustedPeer,
        ::testing::Values(TlsCase{"SelfSignedProdStandard", "prod", false, false},
                          TlsCase{"SelfSignedProdStream", "prod", true, false},
                          TlsCase{"SelfSignedStagingStandard", "staging", false, false},
                          TlsCase{"SelfSignedStagingStream", "staging", true, false},
                          TlsCase{"WrongNameProdStream", "prod", true, true},
                          TlsCase{"WrongNameStagingStream", "staging", true, true}),
        [](const ::testing::TestParamInfo<TlsCase> &info) { return info.param.name; });

// Traces two rows that the service answers with 500 throughout: one shared request from the flush,
// then one request for each row from the retry pass, 1 + 2 = 3 in total. The rows are deleted
// after that second refusal.
TEST(Upload, RefusedRowsGetOneMoreUploadAndAreDeleted)
{
    LoopbackService service(certificates().trusted());
    ASSERT_TRUE(service.ok);
    service.server.setAnswer("PUT", "/rest/v1/wqt/records", status(500));
    // The hour-long periodic interval leaves the first upload to flushDB(), while the short retry
    // interval brings the second one soon.
    ASSERT_EQ("", initializePastStartUp("id", "WQT",
                                        configuration({{"periodic.interval.milliseconds", 3600000},
                                                       {"retry.failed.interval", 300},
                                                       {"environment", "prod"},
                                                       {"kinesis", true}})));
    // One event with two payload elements becomes two rows.
    ASSERT_EQ("", Telemetry::sendEvent("WQT", R"({"payload":[{"a":1},{"a":2}]})"));
    ASSERT_EQ("", Telemetry::flushDB());
    ASSERT_EQ(1u, service.server.requests().size());
    auto rows = readRows(storePath(), true);
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ("failed", rows[0].status);

    ASSERT_TRUE(service.server.waitForRequests(3, 10s));
    ASSERT_TRUE(waitUntil([] { return readRows(storePath(), true).empty(); }));
    // Longer than the retry interval of 300 ms, so a further retry would show up as a fourth
    // request.
    std::this_thread::sleep_for(400ms);
    const auto requests = service.server.requests();
    ASSERT_EQ(3u, requests.size());
    // Request 0 is the flush. Requests 1 and 2 carry one element each in the order stored, so the
    // index equals the value: request 1 has {"a":1} and request 2 has {"a":2}.
    for (std::size_t i = 1; i < 3; ++i) {
        const Json::Value body = TelemetryUtils::parseJson(requests[i].body);
        ASSERT_EQ(1u, body["payload"].size());
        EXPECT_EQ(static_cast<int>(i), body["payload"][0]["a"].asInt());
    }
}
