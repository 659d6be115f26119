/*
 * Runs a Manager over the real telemetry client against an HTTPS server on loopback, then checks
 * which requests arrived and which rows are left in the store. ServiceRun sets everything up in a
 * fixed order: the transport must point at the local server, and a seeded store must exist, before
 * the manager starts the client. Records pass from addAction through the client to a PUT request.
 * Only the clock of the quit wait is virtual, so upload time-outs take real time. XDG_DATA_HOME
 * and XDG_RUNTIME_DIR must be set.
 */
#include "CurrentItemsAggregator.h"
#include "DeviceConnectedData.h"
#include "HttpsServer.h"
#include "ManagerTestSupport.h"
#include "TelemetryUtils.h"
#include "TestCertificates.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>

using namespace Telemetry;
using namespace ManagerTest;
using Nolva::Test::HttpsServer;
using Nolva::Test::ScriptedAnswer;
using Nolva::Test::TestCertificates;

namespace {

// The name is used twice, for the server's certificate and for the redirection to loopback. Both
// must match the host the client asks for, or the connection fails.
const std::string StreamHost = "telemetry" + TelemetryUtils::productionDomainSuffix();

std::string storePath()
{
    return std::string(std::getenv("XDG_DATA_HOME")) + "/NolvaRAIDManager/Telemetry/WQT.db";
}

// Gives -1 when the store cannot be opened or has no such table, so a result of 0 proves that the
// table exists and is empty. Opening it read-only keeps the count from creating a missing file.
int storedRows()
{
    sqlite3 *db = nullptr;
    int rows = -1;
    if (sqlite3_open_v2(storePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_exec(
                db, "SELECT COUNT(1) FROM KinesisTelemetryEvent;",
                [](void *out, int, char **values, char **) {
                    *static_cast<int *>(out) = std::atoi(values[0]);
                    // Any other value would make sqlite3_exec stop with an error.
                    return 0;
                },
                &rows, nullptr);
    }
    // SQLite usually hands out a handle even when the open fails, and it must be closed as well;
    // closing null does nothing.
    sqlite3_close(db);
    return rows;
}

// A store left by an earlier run of the current store version, holding one row not yet sent.
void seedStore()
{
    // mkdir fails on an existing folder, so this must run before the client has created its own. A
    // failing ASSERT leaves only this function, not the calling test.
    const std::string folder = std::string(std::getenv("XDG_DATA_HOME")) + "/NolvaRAIDManager";
    ASSERT_EQ(0, ::mkdir(folder.c_str(), 0700));
    ASSERT_EQ(0, ::mkdir((folder + "/Telemetry").c_str(), 0700));
    sqlite3 *db = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(storePath().c_str(), &db));
    // The row is marked "not_processed" and sits in the table used for stream events, so the flush
    // during the manager's construction finds something to upload.
    ASSERT_EQ(SQLITE_OK,
              sqlite3_exec(db,
                           "CREATE TABLE KinesisTelemetryEvent(id INTEGER PRIMARY KEY UNIQUE NOT "
                           "NULL, request_type TEXT, payload TEXT NOT NULL, status TEXT);"
                           "CREATE TABLE TelemetryEvent(id INTEGER PRIMARY KEY UNIQUE NOT NULL, "
                           "request_type TEXT, payload TEXT NOT NULL, status TEXT, "
                           "optional_headers TEXT);"
                           "INSERT INTO KinesisTelemetryEvent (request_type, payload, status) "
                           "VALUES ('WQT', '{\"action\":\"device_connected\"}', "
                           "'not_processed');"
                           "PRAGMA user_version = 3;",
                           nullptr, nullptr, nullptr));
    sqlite3_close(db);
}

// The collection service on loopback, trusted through a test CA, with short time-outs.
class Service
{
public:
    explicit Service(ScriptedAnswer answer)
        : certificates({StreamHost})
        , server(certificates.trusted(), std::chrono::seconds(60), std::chrono::seconds(5))
    {
        const std::string ca = std::string(std::getenv("XDG_RUNTIME_DIR")) + "/ca.pem";
        // The steps stop at the first failure and leave ok false. The constructor cannot abort a
        // test, so the tests assert ok themselves.
        ok = certificates.isValid() && server.start() && certificates.writeCaFile(ca);
        server.setAnswer("PUT", "/rest/v1/wqt/records", answer);
        TelemetryUtils::TransportOptions options;
        options.caFile = ca;
        // Connections to port 443 of the stream host go to the local port instead. The host name
        // in the request stays the same, so the certificate check still works. The server is
        // started above, before its port is read.
        options.connectTo = {StreamHost + ":443:127.0.0.1:" + std::to_string(server.port())};
        // An upload to a silent server ends after about one second.
        options.connectTimeoutMs = 1000;
        options.timeoutMs = 1000;
        TelemetryUtils::setTransportOptions(options);
    }
    // The transport options are shared by the whole process and would otherwise carry over into
    // the next test.
    ~Service() { TelemetryUtils::setTransportOptions({}); }

    // The server is constructed from the certificates, so they must be declared before it.
    TestCertificates certificates;
    HttpsServer server;
    bool ok = false;
};

ScriptedAnswer answer(ScriptedAnswer::Mode mode)
{
    ScriptedAnswer a;
    a.mode = mode;
    a.status = 200;
    return a;
}

// The application, the service and a manager over the real client; the quit wait's clock is
// virtual. seed runs before the manager starts the client.
class ServiceRun
{
public:
    explicit ServiceRun(ScriptedAnswer::Mode mode, const std::function<void()> &seed = {})
        : service(answer(mode))
    {
        if (seed)
            seed();
        ManagerEnvironment env = ManagerEnvironment::system();
        // The manager keeps a pointer to the clock, which must live as long as the manager does.
        env.steadyClock = &clock;
        manager = std::make_unique<Manager>(&aggregator, env);
    }

    // Members are constructed in this order and destroyed in reverse. The manager comes last, so
    // it goes away while the aggregator, the clock, the service and the application still exist.
    Application app;
    Service service;
    VirtualClock clock;
    ProxyModels::CurrentItemsAggregator aggregator;
    std::unique_ptr<Manager> manager;
};

} // namespace

TEST(TelemetryEndToEnd, ConsentGivenRecordsReachTheService)
{
    ServiceRun run(ScriptedAnswer::Mode::Respond);
    ASSERT_TRUE(run.service.ok);
    Manager &manager = *run.manager;
    ASSERT_TRUE(manager.clientStarted());

    // Switching telemetry on produces a record of its own, which is why two payload elements are
    // expected although addAction is called with one.
    manager.setTelemetryWizardAccepted(true);
    manager.setTelemetryEnabled(true);
    EXPECT_TRUE(manager.addAction(std::vector<ActionData::Ptr>{
            std::make_shared<DeviceConnectedData>(QStringLiteral("SN-1"), 130, 0)}));
    manager.waitForSendPayloads();
    // The rows were sent and removed before the wait had to sleep even once.
    EXPECT_EQ(0, run.clock.sleeps());
    EXPECT_EQ(0, storedRows());

    const auto requests = run.service.server.requests();
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ("PUT", requests[0].method);
    EXPECT_EQ("/rest/v1/wqt/records", requests[0].path);
    const QJsonArray elements = QJsonDocument::fromJson(QByteArray::fromStdString(requests[0].body))
                                        .object()
                                        .value("payload")
                                        .toArray();
    ASSERT_EQ(2, elements.size()) << requests[0].body;
    const std::string keyed = TelemetryUtils::machineGuid();
    ASSERT_FALSE(keyed.empty());
    // The first word of the system's machine id; it stays empty where the file cannot be read.
    std::ifstream rawFile("/etc/machine-id");
    std::string raw;
    rawFile >> raw;
    const char *actions[] = {"telemetry_enabled", "device_connected"};
    for (int i = 0; i < 2; ++i) {
        const QJsonObject element = elements[i].toObject();
        EXPECT_EQ(keyed, element["client_id"].toString().toStdString());
        // The client id must not contain the raw machine id. An empty text would be found in any
        // string, hence the check for it first.
        EXPECT_TRUE(raw.empty() ||
                    element["client_id"].toString().toStdString().find(raw) == std::string::npos);
        EXPECT_TRUE(element["request_ts"].isDouble());
        // In stream mode the version is added to the payload elements themselves, as there are no
        // optional headers to hold it.
        EXPECT_EQ("2.9.0.0", element["app_version"].toString());
        EXPECT_EQ(actions[i], element["action"].toString().toStdString());
    }
    // The device payload carries the same keyed id in upper case.
    EXPECT_EQ(QString::fromStdString(keyed).toUpper(),
              elements[1].toObject()["host_uuid"].toString());
}

TEST(TelemetryEndToEnd, WithoutConsentNothingNewArrives)
{
    ServiceRun run(ScriptedAnswer::Mode::Respond);
    ASSERT_TRUE(run.service.ok);
    Manager &manager = *run.manager;
    manager.setTelemetryWizardAccepted(true);
    manager.setTelemetryEnabled(false);
    EXPECT_FALSE(manager.addAction(std::vector<ActionData::Ptr>{
            std::make_shared<DeviceConnectedData>(QStringLiteral("SN-1"), 130, 0)}));
    manager.flushOnQuit();
    EXPECT_EQ(0, run.clock.sleeps());
    // The store was created but holds nothing: a missing one would give -1.
    EXPECT_EQ(0, storedRows());
    EXPECT_TRUE(run.service.server.requests().empty());
}

// A service that never answers: construction's flush and the flush on quit each end with the
// upload's time-out, the wait with its own bound, and the rows stay for the next start.
TEST(TelemetryEndToEnd, SilentServiceBoundsTheFlushes)
{
    ServiceRun run(ScriptedAnswer::Mode::NeverAnswer, seedStore);
    ASSERT_TRUE(run.service.ok);
    Manager &manager = *run.manager;
    ASSERT_TRUE(manager.clientStarted());
    // This request comes from the seeded row, as no record has been added yet.
    EXPECT_TRUE(run.service.server.waitForRequests(1, std::chrono::seconds(5)));

    manager.flushOnQuit();
    // The wait gives up after 20 sleeps. They pass on the virtual clock and cost no real time.
    EXPECT_EQ(20, run.clock.sleeps());
    // An upload without an answer must not delete its row, so at least the seeded one is left.
    EXPECT_GE(storedRows(), 1);
}
