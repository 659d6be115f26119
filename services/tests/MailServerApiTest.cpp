/*
 * Tests a mail relay client against a loopback HTTPS server: the requests it sends and the signals
 * it raises. A Relay records requests and plays scripted answers, Seen copies what the signals
 * carried, and ManualRetries holds timed retries until the test runs them. A typical network test
 * scripts answers, attaches observers, enqueues a notification, runs the event loop until a
 * signal, then compares state, queue and recorded requests. Observers go on before the first
 * enqueue, so that no early signal or retry is missed. Product headers, JSON types and OpenSSL's
 * exit behaviour are tested without a server.
 */
#include "MailServerAPI.h"
#include "HttpsServer.h"
#include "LogCapture.h"
#include "MailTestSupport.h"
#include "TestCertificates.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>

#include <gtest/gtest.h>

#include <openssl/rand.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using Nolva::Test::HttpsServer;
using Nolva::Test::PemIdentity;
using Nolva::Test::RecordedRequest;
using Nolva::Test::ScriptedAnswer;
using Nolva::Test::TestCertificates;
using NolvaREST::GeneralResponseError;
using NolvaREST::MailServerAPI;
using NolvaREST::MailStatusResponse;
using NolvaREST::SendMessageData;
using NolvaREST::SendMessageResponse;

using MailTest::certificates;
using MailTest::spin;
using MailTest::startApplicationTrustingTestCa;
using MailTest::waitUntil;

namespace {

// Finds a header whatever case it was sent in. Only the received key is lowered, so name must be
// passed in lower case. The first match wins, and an absent header gives an empty string.
std::string header(const RecordedRequest &request, const std::string &name)
{
    for (const auto &[key, value] : request.headers) {
        if (QByteArray::fromStdString(key).toLower() == QByteArray::fromStdString(name))
            return value;
    }
    return {};
}

ScriptedAnswer answer(int status, const std::string &body)
{
    ScriptedAnswer scripted;
    scripted.status = status;
    scripted.headers = {{"Content-Type", "application/json"}};
    scripted.body = body;
    return scripted;
}

// Only the event id varies, which lets a test tell from a posted body which queued notification it
// was. The date is fixed in UTC so that its serialized form does not depend on the machine's time
// zone.
SendMessageData notification(const QString &eventId)
{
    SendMessageData data;
    data.addRecipient(QStringLiteral("ops@example.com"), QStringLiteral("en"));
    data.setEventId(eventId);
    data.setProductName(QStringLiteral("Dunmarrow"));
    data.setInstallId(QStringLiteral("install-1"));
    data.setSerialNumber(QStringLiteral("SN42"));
    data.setVendor(QStringLiteral("Nolva"));
    data.setHostName(QStringLiteral("host"));
    data.setProductDate(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC));
    data.setCommonValue(QStringLiteral("disk"), QStringLiteral("2"));
    return data;
}

// What the client raised, copied during the emissions.
struct Seen
{
    // The connections have no context object and last as long as the client, so the client must
    // not emit once this object is gone. The response and error pointers are read only inside the
    // slots; what the tests need later is copied.
    explicit Seen(MailServerAPI &client)
    {
        QObject::connect(&client, &MailServerAPI::serverStatusReceived,
                         [this](bool active, GeneralResponseError *error) {
                             checks.push_back(active);
                             // A check without an error object is noted as 200, so one vector
                             // tells success, an HTTP refusal and a transport failure (status 0)
                             // apart.
                             checkStatus.push_back(error ? error->httpStatus() : 200);
                         });
        QObject::connect(&client, &MailServerAPI::mailSent, [this](SendMessageResponse *response) {
            jobIds.push_back(response->jobId());
            jobErrors.push_back(response->errors().size());
            // Only the first error's details are kept; jobErrors holds the number of errors in
            // each reply.
            if (!response->errors().isEmpty()) {
                firstJobError = response->errors().first().error();
                firstJobErrorCode = response->errors().first().errorCode();
                firstJobErrorEmail = response->errors().first().email();
            }
            emails = response->emails();
        });
        QObject::connect(&client, &MailServerAPI::mailFailed, [this](GeneralResponseError *error) {
            failures.push_back({error->httpStatus(), error->errorCode(), error->delay()});
            failureText = error->error();
        });
    }

    std::vector<bool> checks;
    std::vector<int> checkStatus;
    std::vector<QString> jobIds;
    std::vector<int> jobErrors;
    QString firstJobError;
    int firstJobErrorCode = 0;
    QString firstJobErrorEmail;
    QList<QPair<QString, QString>> emails;
    std::vector<std::vector<int>> failures; // status, error code, delay
    QString failureText;
};

// A loopback relay service and the manager the client uses.
struct Relay
{
    // A constructor cannot use ASSERT macros, so a failed setup is kept in ok and each test
    // asserts it before going on.
    explicit Relay(const PemIdentity &identity)
        : server(identity, 60s, 10s)
    {
        ok = certificates().isValid() && server.start();
        // Bypasses a proxy configured on the machine, which could not reach this loopback server.
        manager.setProxy(QNetworkProxy::NoProxy);
    }

    // Uses the name localhost rather than an IP address because the test certificates are made for
    // that name. The port comes from the running server, so ok must be true first.
    QString url(const QString &path) const
    {
        return QStringLiteral("https://localhost:%1%2").arg(server.port()).arg(path);
    }

    std::vector<RecordedRequest> requests(const std::string &method) const
    {
        std::vector<RecordedRequest> matching;
        for (const RecordedRequest &request : server.requests()) {
            if (request.method == method)
                matching.push_back(request);
        }
        return matching;
    }

    // Tests declare the Relay before the client, so the client is destroyed first and the manager
    // it was given a pointer to outlives it.
    HttpsServer server;
    QNetworkAccessManager manager;
    bool ok = false;
};

// Retries that the test runs itself instead of waiting.
struct ManualRetries
{
    // Takes the place of the client's own waiting: the requested delay is noted and the retry is
    // kept, not run. Install it before enqueue, or the first retry may already be with the default
    // scheduler.
    void install(MailServerAPI &client)
    {
        client.setRetryScheduler([this](int ms, std::function<void()> retry) {
            delays.push_back(ms);
            pending.push_back(std::move(retry));
        });
    }
    void runAll()
    {
        // The list is moved out before the loop because a retry may schedule another one, and
        // appending to a vector while iterating over it would invalidate the loop. Retries added
        // meanwhile wait for the next runAll().
        auto due = std::move(pending);
        pending.clear();
        for (auto &retry : due)
            retry();
    }

    std::vector<int> delays;
    std::vector<std::function<void()>> pending;
};

// Gives the network tests an application that trusts the test CA. The default TLS configuration
// has to be changed before a request is made, hence the suite-level setup.
class MailServerRest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { startApplicationTrustingTestCa(); }
    void TearDown() override
    {
        // No event loop runs between tests, so objects released with deleteLater() would linger
        // into the next one. Their deletion events are delivered here by hand; the null receiver
        // means for all objects.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Only the final version segment is replaced: /api/v1/v2 keeps its v1 and becomes
// /api/v1/monitoring/status. A path without a version, or with an upper-case one, gives an empty
// string.
TEST_F(MailServerRest, MonitoringUrlCutsAtTheLastVersionSegment)
{
    const struct
    {
        const char *base;
        const char *monitoring;
    } cases[] = {
            {"https://relay.example/api/v1", "https://relay.example/api/monitoring/status"},
            {"https://relay.example/vendor/api/v2",
             "https://relay.example/vendor/api/monitoring/status"},
            {"https://relay.example/api/v1/v2", "https://relay.example/api/v1/monitoring/status"},
            {"https://relay.example/api", ""},
            {"https://relay.example/API/V1", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MailServerAPI::monitoringUrl(QString::fromLatin1(c.base)),
                  QString::fromLatin1(c.monitoring))
                << c.base;
}

// With no monitoring URL to derive from /api there is nothing to check, so the notification stays
// queued and nothing is sent.
TEST_F(MailServerRest, BaseUrlWithoutVersionSegmentNeverLeavesUnchecked)
{
    Relay relay(certificates().trusted());
    ASSERT_TRUE(relay.ok);
    MailServerAPI client(relay.url(QStringLiteral("/api")), &relay.manager);
    client.enqueue(notification(QStringLiteral("e1")), 133);
    // An absence can't be waited for, so the loop runs for a fixed 200 ms in which an unwanted
    // request would show up.
    spin(200);
    EXPECT_EQ(client.state(), MailServerAPI::Unchecked);
    EXPECT_EQ(client.queueSize(), 1);
    EXPECT_TRUE(relay.server.requests().empty());
}

// The whole good path: the first enqueue triggers a status check, its success triggers the POST,
// and the reply empties the queue.
TEST_F(MailServerRest, ChecksThenPostsAndReadsTheReply)
{
    Relay relay(certificates().trusted());
    ASSERT_TRUE(relay.ok);
    relay.server.setAnswer("GET", "/api/monitoring/status", answer(200, "{}"));
    // The second error entry has a code but no error text and is expected to be dropped, which is
    // why jobErrors is 1 and not 2 below.
    relay.server.setAnswer("POST", "/api/v1/sendmessage", answer(200, R"({
        "job_id": "J1",
        "error_list": [{"error": "bounced", "error_code": 7, "email": "a@example.com"},
                       {"error_code": 8}],
        "email_list": [{"email": "ops@example.com", "hash": "h1"}]})"));
    MailServerAPI client(relay.url(QStringLiteral("/api/v1")), &relay.manager);
    Seen seen(client);

    const SendMessageData data = notification(QStringLiteral("e1"));
    client.enqueue(data, 133);
    ASSERT_TRUE(waitUntil([&] { return !seen.jobIds.empty(); }));

    EXPECT_EQ(seen.checks, std::vector<bool>{true});
    EXPECT_EQ(seen.jobIds, std::vector<QString>{QStringLiteral("J1")});
    EXPECT_EQ(seen.jobErrors, std::vector<int>{1});
    EXPECT_EQ(seen.firstJobError, QStringLiteral("bounced"));
    EXPECT_EQ(seen.firstJobErrorCode, 7);
    EXPECT_EQ(seen.firstJobErrorEmail, QStringLiteral("a@example.com"));
    ASSERT_EQ(seen.emails.size(), 1);
    EXPECT_EQ(seen.emails.first(),
              qMakePair(QStringLiteral("ops@example.com"), QStringLiteral("h1")));
    EXPECT_EQ(client.state(), MailServerAPI::Ready);
    EXPECT_EQ(client.queueSize(), 0);

    const auto gets = relay.requests("GET");
    ASSERT_EQ(gets.size(), 1u);
    EXPECT_EQ(gets[0].path, "/api/monitoring/status");
    // The form content type is expected on both requests, although the GET has no form and the
    // POST carries JSON.
    EXPECT_EQ(header(gets[0], "content-type"), "application/x-www-form-urlencoded");
    const auto posts = relay.requests("POST");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].path, "/api/v1/sendmessage");
    // The body must match serialize() byte for byte, so indentation and key order count as well as
    // the values.
    EXPECT_EQ(posts[0].body, data.serialize().toStdString());
    EXPECT_EQ(header(posts[0], "content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(header(posts[0], "content-length"), std::to_string(posts[0].body.size()));
    // These two values belong to sub device 133, the number passed to enqueue().
    EXPECT_EQ(header(posts[0], "vnd-com-brennox-product-id"), "Nolva_Dunmarrow");
    EXPECT_EQ(header(posts[0], "vnd-com-brennox-product-version"), "0.5");
}

// A refusal that names a delay leaves the notification at the head of the queue and schedules one
// retry, which sends the same body again.
TEST_F(MailServerRest, RefusedPostKeepsTheHeadAndRetriesOnlyAfterTheAskedDelay)
{
    Relay relay(certificates().trusted());
    ASSERT_TRUE(relay.ok);
    relay.server.setAnswer("GET", "/api/monitoring/status", answer(200, "{}"));
    relay.server.setAnswer("POST", "/api/v1/sendmessage",
                           answer(503, R"({"error": "busy", "error_code": 42, "delay": 3})"));
    MailServerAPI client(relay.url(QStringLiteral("/api/v1")), &relay.manager);
    ManualRetries retries;
    retries.install(client);
    Seen seen(client);
    // Started before the enqueue, so that the final check covers the whole run.
    QElapsedTimer elapsed;
    elapsed.start();

    const SendMessageData data = notification(QStringLiteral("e1"));
    client.enqueue(data, 1);
    ASSERT_TRUE(waitUntil([&] { return !seen.failures.empty(); }));
    EXPECT_EQ(seen.failures, (std::vector<std::vector<int>>{{503, 42, 3}}));
    EXPECT_EQ(seen.failureText, QStringLiteral("busy"));
    EXPECT_EQ(client.state(), MailServerAPI::Failed);
    EXPECT_EQ(client.queueSize(), 1);
    // The server's delay counts seconds and the scheduler takes milliseconds: 3 becomes 3000.
    EXPECT_EQ(retries.delays, std::vector<int>{3000});

    // The new answer has to be in place before the retry runs, or the second POST would be refused
    // too.
    relay.server.setAnswer("POST", "/api/v1/sendmessage", answer(200, R"({"job_id": "J2"})"));
    retries.runAll();
    ASSERT_TRUE(waitUntil([&] { return !seen.jobIds.empty(); }));
    // Finishing within the asked 3000 ms shows that the retry came from runAll() and that the
    // client had no timer of its own to wait for.
    EXPECT_LT(elapsed.elapsed(), 3000);

    const auto posts = relay.requests("POST");
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[0].body, data.serialize().toStdString());
    EXPECT_EQ(posts[1].body, posts[0].body);
    EXPECT_EQ(header(posts[1], "vnd-com-brennox-product-id"), "Nolva_8tarn");
    EXPECT_EQ(client.queueSize(), 0);
    EXPECT_EQ(client.state(), MailServerAPI::Ready);
}

// Without a delay nothing is scheduled. The refused notification stays at the head until the next
// enqueue, which sends it again ahead of the new one.
TEST_F(MailServerRest, RefusalWithoutDelayWaitsAndTheNextCallPostsTheSameHead)
{
    Relay relay(certificates().trusted());
    ASSERT_TRUE(relay.ok);
    relay.server.setAnswer("GET", "/api/monitoring/status", answer(200, "{}"));
    relay.server.setAnswer("POST", "/api/v1/sendmessage", answer(500, R"({"error": "busy"})"));
    MailServerAPI client(relay.url(QStringLiteral("/api/v1")), &relay.manager);
    ManualRetries retries;
    retries.install(client);
    Seen seen(client);

    const SendMessageData first = notification(QStringLiteral("first"));
    client.enqueue(first, 2);
    ASSERT_TRUE(waitUntil([&] { return !seen.failures.empty(); }));
    // The reply has neither error_code nor delay, so their defaults of -1 and 0 are expected.
    EXPECT_EQ(seen.failures, (std::vector<std::vector<int>>{{500, -1, 0}}));
    EXPECT_TRUE(retries.delays.empty());
    // Gives an unasked retry 200 ms to appear; the POST count must still be 1.
    spin(200);
    EXPECT_EQ(relay.requests("POST").size(), 1u);

    client.enqueue(notification(QStringLiteral("second")), 2);
    ASSERT_TRUE(waitUntil([&] { return seen.failures.size() == 2; }));
    const auto posts = relay.requests("POST");
    ASSERT_EQ(posts.size(), 2u);
    // The second POST carries the first notification again. It is refused as well, so both remain
    // queued and the size is 2.
    EXPECT_EQ(posts[1].body, first.serialize().toStdString());
    EXPECT_EQ(client.queueSize(), 2);
}

// A refused check leads back to Unchecked, not to Failed as a refused POST does, so the retry has
// to start with a new check before it may post.
TEST_F(MailServerRest, RefusedCheckReturnsToUncheckedAndChecksAgainAfterTheDelay)
{
    Relay relay(certificates().trusted());
    ASSERT_TRUE(relay.ok);
    relay.server.setAnswer("GET", "/api/monitoring/status",
                           answer(503, R"({"error": "maintenance", "delay": 2})"));
    MailServerAPI client(relay.url(QStringLiteral("/api/v1")), &relay.manager);
    ManualRetries retries;
    retries.install(client);
    Seen seen(client);

    client.enqueue(notification(QStringLiteral("e1")), 3);
    ASSERT_TRUE(waitUntil([&] { return !seen.checks.empty(); }));
    EXPECT_EQ(seen.checks, std::vector<bool>{false});
    EXPECT_EQ(seen.checkStatus, std::vector<int>{503});
    EXPECT_EQ(client.state(), MailServerAPI::Unchecked);
    EXPECT_EQ(retries.delays, std::vector<int>{2000});

    relay.server.setAnswer("GET", "/api/monitoring/status", answer(200, "{}"));
    relay.server.setAnswer("POST", "/api/v1/sendmessage", answer(200, R"({"job_id": "J3"})"));
    retries.runAll();
    ASSERT_TRUE(waitUntil([&] { return !seen.jobIds.empty(); }));
    // One GET for the refused check and one for the retry; the POST follows only the second.
    EXPECT_EQ(relay.requests("GET").size(), 2u);
    EXPECT_EQ(client.queueSize(), 0);
}

// The server's certificate does not chain to the trusted CA, so the TLS handshake fails before an
// HTTP request is sent.
TEST_F(MailServerRest, UntrustedCertificateFailsTheCheckAndPostsNothing)
{
    Relay relay(certificates().untrusted());
    ASSERT_TRUE(relay.ok);
    relay.server.setAnswer("GET", "/api/monitoring/status", answer(200, "{}"));
    // A working POST answer is scripted so that a client that posted in spite of the failed check
    // would get a job id and fail the test.
    relay.server.setAnswer("POST", "/api/v1/sendmessage", answer(200, R"({"job_id": "J"})"));
    MailServerAPI client(relay.url(QStringLiteral("/api/v1")), &relay.manager);
    Seen seen(client);

    client.enqueue(notification(QStringLiteral("e1")), 133);
    ASSERT_TRUE(waitUntil([&] { return !seen.checks.empty(); }));
    EXPECT_EQ(seen.checks, std::vector<bool>{false});
    // No HTTP reply arrived, so the status is 0 and not a server code.
    EXPECT_EQ(seen.checkStatus, std::vector<int>{0});
    EXPECT_EQ(client.state(), MailServerAPI::Unchecked);
    EXPECT_EQ(client.queueSize(), 1);
    spin(100);
    EXPECT_TRUE(relay.server.requests().empty());
    EXPECT_TRUE(seen.jobIds.empty());
}

// Checks the headers for each listed sub device, then how headers that are already set are
// treated.
TEST_F(MailServerRest, ProductHeadersPerSubDevice)
{
    const char *const undefined = "Undefined sub device! Can't specify headers!";
    const struct
    {
        int subDevice;
        const char *productId;
        const char *version;
        // Sub devices 0 and 257 get no headers and no warning, while -1 warns twice, once for each
        // header it can't fill.
        int warnings;
    } cases[] = {
            {1, "Nolva_8tarn", "1.0", 0},
            {2, "Nolva_5tarn", "1.0", 0},
            {3, "Nolva_Cendra", "0.5", 0},
            {4, "Nolva_Torvu", "0.5", 0},
            {128, "Nolva_Wendrel", "0.5", 0},
            {129, "Nolva_TundroRaidPro", "0.5", 0},
            {130, "Nolva_Korvel", "0.5", 0},
            {131, "Nolva_TundroRaidShuttle", "0.5", 0},
            {132, "Nolva_Dunmarrow", "0.5", 0},
            {133, "Nolva_Dunmarrow", "0.5", 0},
            {134, "Nolva_Dunmarrow", "0.5", 0},
            {0, "", "", 0},
            {257, "", "", 0},
            {-1, "", "", 2},
    };
    for (const auto &c : cases) {
        // A fresh capture for each row keeps one row's warnings out of the next row's count.
        LogCapture log;
        QNetworkRequest request;
        MailServerAPI::addProductHeaders(request, c.subDevice);
        EXPECT_EQ(request.rawHeader("vnd-com-brennox-product-id"), QByteArray(c.productId))
                << c.subDevice;
        EXPECT_EQ(request.rawHeader("vnd-com-brennox-product-version"), QByteArray(c.version))
                << c.subDevice;
        EXPECT_EQ(log.texts(LogCapture::Warning),
                  std::vector<std::string>(static_cast<std::size_t>(c.warnings), undefined))
                << c.subDevice;
    }

    // This capture spans the rest of the test. A preset id is kept while the missing version is
    // added; with both set, -1 has nothing to fill and does not warn; with only the id set it
    // warns once, for the version.
    LogCapture log;
    QNetworkRequest preset;
    preset.setRawHeader("vnd-com-brennox-product-id", "Custom");
    MailServerAPI::addProductHeaders(preset, 133);
    EXPECT_EQ(preset.rawHeader("vnd-com-brennox-product-id"), QByteArray("Custom"));
    EXPECT_EQ(preset.rawHeader("vnd-com-brennox-product-version"), QByteArray("0.5"));
    MailServerAPI::addProductHeaders(preset, -1);
    EXPECT_TRUE(log.texts(LogCapture::Warning).empty());
    QNetworkRequest onlyId;
    onlyId.setRawHeader("vnd-com-brennox-product-id", "Custom");
    MailServerAPI::addProductHeaders(onlyId, -1);
    EXPECT_EQ(log.texts(LogCapture::Warning), std::vector<std::string>{undefined});
}

// Ends the process while a thread that holds OpenSSL's per-thread state is still alive, as the
// HTTP thread of a QNetworkAccessManager can be: Qt's wait for that detached thread returns before
// the thread's own exit code has freed the state. The thread leaves only after every exit handler
// registered later than this one (OpenSSL's, if it has one) has run.
[[noreturn]] void exitBeforeAThreadWithTlsStateLeaves()
{
    // Static because the exit handler captures nothing and can reach only static objects. They are
    // built before the handler is registered, and exit undoes both in reverse order, so the worker
    // is joined before its std::thread is destroyed; destroying a joinable thread would terminate
    // the process.
    static std::promise<void> used;
    static std::promise<void> release;
    static std::thread worker;
    // Must be registered before the thread first uses OpenSSL. A handler that OpenSSL adds on that
    // first use then runs earlier, while the worker is still blocked on release.
    std::atexit([] {
        release.set_value();
        worker.join();
    });
    worker = std::thread([] {
        unsigned char bytes[16];
        // OpenSSL keeps separate public and private random generators for a thread; the two calls
        // create both.
        RAND_bytes(bytes, sizeof bytes);
        RAND_priv_bytes(bytes, sizeof bytes);
        used.set_value();
        release.get_future().wait();
    });
    // Exit must not begin until the worker's generators exist, or there would be no per-thread
    // state to test.
    used.get_future().wait();
    std::exit(0);
}

// A leak of the thread's random generators shows as the leak checker's exit code.
TEST(TlsTestProcess, AThreadStillLeavingAtExitFreesItsTlsState)
{
    // This style runs the binary anew for the death test instead of continuing straight after a
    // fork, so the child doesn't inherit locks held by threads that the fork did not copy.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(exitBeforeAThreadWithTlsStateLeaves(), ::testing::ExitedWithCode(0), "");
}

TEST(MailServerJson, SendMessageDataSerializesIndentedAndOmitsAnEmptySerial)
{
    SendMessageData data = notification(QStringLiteral("e1"));
    data.setSerialNumber(QString());
    const QByteArray json = data.serialize();
    // Looks at the raw text because parsing would lose the layout: a line break and four spaces
    // come before a top-level key.
    EXPECT_TRUE(json.contains("\n    \"event_id\": \"e1\""));
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    EXPECT_FALSE(object.contains(QStringLiteral("serial_number")));
    EXPECT_EQ(object.value(QStringLiteral("to")).toArray(),
              (QJsonArray{QJsonObject{{QStringLiteral("e"), QStringLiteral("ops@example.com")},
                                      {QStringLiteral("l"), QStringLiteral("en")}}}));
    EXPECT_EQ(object.value(QStringLiteral("product_date")).toString(),
              QStringLiteral("2026-01-02T03:04:05Z"));
    EXPECT_EQ(object.value(QStringLiteral("common")).toObject(),
              (QJsonObject{{QStringLiteral("disk"), QStringLiteral("2")}}));

    // Item values turn common from an object into an array with one object per item. The items are
    // set as b, then a, but a is expected first: the order follows the item key, not the calls.
    data.setItemValue(QStringLiteral("b"), QStringLiteral("k"), QStringLiteral("2"));
    data.setItemValue(QStringLiteral("a"), QStringLiteral("k"), QStringLiteral("1"));
    const QJsonObject withItems = QJsonDocument::fromJson(data.serialize()).object();
    EXPECT_EQ(withItems.value(QStringLiteral("common")).toArray(),
              (QJsonArray{QJsonObject{{QStringLiteral("k"), QStringLiteral("1")}},
                          QJsonObject{{QStringLiteral("k"), QStringLiteral("2")}}}));
}

TEST(MailServerJson, ReplyTypes)
{
    // 9007199254740993 is 2^53 + 1, the first whole number a double can't hold. Read as a double
    // it would become 9007199254740992, so the id has to be read as a 64-bit integer.
    const MailStatusResponse statuses(
            R"([{"id": 9007199254740993, "status": 1, "email": "a@example.com"}, {"status": 2}])");
    const auto entries = statuses.entries();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].id(), Q_INT64_C(9007199254740993));
    EXPECT_EQ(entries[0].status(), 1);
    EXPECT_EQ(entries[0].email(), QStringLiteral("a@example.com"));
    // An id missing from a parsed entry reads as 0, unlike the -1 of a StatusData that was never
    // parsed.
    EXPECT_EQ(entries[1].id(), 0);
    EXPECT_EQ(entries[1].status(), 2);
    EXPECT_EQ(NolvaREST::StatusData().status(), 4);
    EXPECT_EQ(NolvaREST::StatusData().id(), -1);

    MailStatusResponse garbage("not json");
    EXPECT_TRUE(garbage.entries().isEmpty());
    EXPECT_FALSE(garbage.parse("not json"));

    // The reply has a code and a delay but no error field, so both are ignored and the defaults
    // remain; the HTTP status comes from the caller, not from the body.
    const GeneralResponseError withoutError(R"({"error_code": 9, "delay": 3})", 429);
    EXPECT_EQ(withoutError.httpStatus(), 429);
    EXPECT_EQ(withoutError.errorCode(), -1);
    EXPECT_EQ(withoutError.delay(), 0);
    const GeneralResponseError notJson("<html>", 502);
    EXPECT_EQ(notJson.delay(), 0);

    // A failed parse() must leave the earlier values as they were.
    SendMessageResponse response(R"({"job_id": "J"})");
    EXPECT_FALSE(response.parse("<html>"));
    EXPECT_EQ(response.jobId(), QStringLiteral("J"));
}

} // namespace
