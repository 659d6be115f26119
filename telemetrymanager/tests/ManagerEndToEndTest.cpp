#include "CurrentItemsAggregator.h"
#include "DeviceConnectedData.h"
#include "FakeSteadyClock.h"
#include "HttpsServer.h"
#include "LogCapture.h"
#include "ManagerTestSupport.h"
#include "Telemetry.h"
#include "TelemetryUtils.h"
#include "TestCertificates.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace Telemetry;
using namespace ManagerTest;
using Nolva::Platform::FakeSteadyClock;
using Nolva::Test::HttpsServer;
using Nolva::Test::ScriptedAnswer;
using Nolva::Test::TestCertificates;

namespace {

const std::string StreamHost = "telemetry" + TelemetryUtils::productionDomainSuffix();

std::string storePath()
{
    return std::string(std::getenv("XDG_DATA_HOME")) + "/NolvaRAIDManager/Telemetry/WQT.db";
}

int storedRows()
{
    sqlite3 *db = nullptr;
    int rows = -1;
    if (sqlite3_open_v2(storePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_exec(
                db, "SELECT COUNT(1) FROM KinesisTelemetryEvent;",
                [](void *out, int, char **values, char **) {
                    *static_cast<int *>(out) = std::atoi(values[0]);
                    return 0;
                },
                &rows, nullptr);
    }
    sqlite3_close(db);
    return rows;
}

// The client writes handed-over records from its own thread: waits, bounded, until the store
// holds n rows.
bool storeReaches(int n)
{
    const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (storedRows() != n) {
        if (std::chrono::steady_clock::now() > bound)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// The collection service on loopback, trusted through a test CA, with short upload time-outs
// unless the test asks for others.
class Service
{
public:
    explicit Service(ScriptedAnswer answer,
                     std::chrono::milliseconds uploadTimeout = std::chrono::seconds(1))
        : certificates({StreamHost})
        , server(certificates.trusted(), std::chrono::seconds(60), std::chrono::seconds(5))
    {
        const std::string ca = std::string(std::getenv("XDG_RUNTIME_DIR")) + "/ca.pem";
        ok = certificates.isValid() && server.start() && certificates.writeCaFile(ca);
        server.setAnswer("PUT", "/rest/v1/wqt/records", answer);
        TelemetryUtils::TransportOptions options;
        options.caFile = ca;
        options.connectTo = {StreamHost + ":443:127.0.0.1:" + std::to_string(server.port())};
        options.connectTimeoutMs = static_cast<long>(uploadTimeout.count());
        options.timeoutMs = static_cast<long>(uploadTimeout.count());
        TelemetryUtils::setTransportOptions(options);
    }
    ~Service() { TelemetryUtils::setTransportOptions({}); }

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

// The application, the service and a manager over the real client; the quit wait's clock
// moves only when a test moves it.
class ServiceRun
{
public:
    explicit ServiceRun(ScriptedAnswer::Mode mode,
                        std::chrono::milliseconds uploadTimeout = std::chrono::seconds(1))
        : service(answer(mode), uploadTimeout)
    {
        ManagerEnvironment env = ManagerEnvironment::system();
        env.steadyClock = &clock;
        manager = std::make_unique<Manager>(&aggregator, env);
    }

    Application app;
    Service service;
    FakeSteadyClock clock;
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

    manager.setTelemetryWizardAccepted(true);
    manager.setTelemetryEnabled(true);
    EXPECT_TRUE(manager.addAction(std::vector<ActionData::Ptr>{
            std::make_shared<DeviceConnectedData>(QStringLiteral("SN-1"), 130, 0)}));
    manager.waitForSendPayloads();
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
    std::ifstream rawFile("/etc/machine-id");
    std::string raw;
    rawFile >> raw;
    const char *actions[] = {"telemetry_enabled", "device_connected"};
    for (int i = 0; i < 2; ++i) {
        const QJsonObject element = elements[i].toObject();
        EXPECT_EQ(keyed, element["client_id"].toString().toStdString());
        EXPECT_TRUE(raw.empty() ||
                    element["client_id"].toString().toStdString().find(raw) == std::string::npos);
        EXPECT_TRUE(element["request_ts"].isDouble());
        EXPECT_EQ("2.9.0.0", element["app_version"].toString());
        EXPECT_EQ(actions[i], element["action"].toString().toStdString());
    }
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
    EXPECT_EQ(0, storedRows());
    EXPECT_TRUE(run.service.server.requests().empty());
}

// Consent given and two records stored while the service is out of reach.
void storeTwoRecords(Manager &manager)
{
    manager.setTelemetryWizardAccepted(true);
    manager.setTelemetryEnabled(true);
    ASSERT_TRUE(manager.addAction(std::vector<ActionData::Ptr>{
            std::make_shared<DeviceConnectedData>(QStringLiteral("SN-1"), 130, 0)}));
    ASSERT_TRUE(storeReaches(2));
}

// An upload that fails ends the wait on quit at once, whatever the store still holds; the rows
// stay for the next start.
void expectQuitEndsWithTheFailedFlush(bool refused)
{
    ServiceRun run(refused ? ScriptedAnswer::Mode::Respond : ScriptedAnswer::Mode::NeverAnswer);
    ASSERT_TRUE(run.service.ok);
    Manager &manager = *run.manager;
    ASSERT_TRUE(manager.clientStarted());
    if (refused)
        run.service.server.stop();
    storeTwoRecords(manager);

    const auto start = run.clock.now();
    manager.flushOnQuit();
    EXPECT_EQ(start, run.clock.now());
    EXPECT_EQ(0, run.clock.sleeps());
    EXPECT_EQ(2, storedRows());
    EXPECT_EQ(refused ? 0u : 1u, run.service.server.requests().size());
}

// Nothing listens on the service's port.
TEST(TelemetryEndToEnd, QuitWaitEndsWhenTheServiceRefuses)
{
    expectQuitEndsWithTheFailedFlush(true);
}

// The service takes the request and never answers, until the upload's own time-out.
TEST(TelemetryEndToEnd, QuitWaitEndsWhenTheUploadTimesOut)
{
    expectQuitEndsWithTheFailedFlush(false);
}

// A service that holds the upload open: the wait on quit ends when 10 s have passed on its
// clock, with the upload still running; the rows stay for the next start.
TEST(TelemetryEndToEnd, QuitWaitIsBoundedWhileTheUploadHangs)
{
    ServiceRun run(ScriptedAnswer::Mode::NeverAnswer, std::chrono::minutes(5));
    ASSERT_TRUE(run.service.ok);
    Manager &manager = *run.manager;
    ASSERT_TRUE(manager.clientStarted());
    storeTwoRecords(manager);

    // Moves the clock past the bound once the upload is in the service's hands. The wait for the
    // quit to return is only a guard: the quit that the bound does not end is ended by stopping
    // the service, and the test fails.
    const auto start = run.clock.now();
    std::mutex lock;
    std::condition_variable changed;
    bool returned = false;
    bool stoppedFirst = false;
    std::thread mover([&] {
        if (run.service.server.waitForRequests(1, std::chrono::seconds(30)))
            run.clock.advance(std::chrono::seconds(10));
        std::unique_lock<std::mutex> guard(lock);
        if (!changed.wait_for(guard, std::chrono::seconds(30), [&] { return returned; })) {
            stoppedFirst = true;
            run.service.server.stop();
        }
    });
    LogCapture log;
    manager.flushOnQuit();
    {
        std::lock_guard<std::mutex> guard(lock);
        returned = true;
    }
    changed.notify_all();
    mover.join();

    EXPECT_FALSE(stoppedFirst) << "the wait on quit outlasted its bound";
    EXPECT_EQ(start + std::chrono::seconds(10), run.clock.now());
    EXPECT_EQ(0, run.clock.sleeps());
    EXPECT_EQ((std::vector<std::string>{"Telemetry: the upload did not end within 10 s; the "
                                        "stored records stay for the next start"}),
              log.texts(LogCapture::Warning));

    // The service goes away; a flush of this thread waits for the one left running, then finds
    // the service gone too. Nothing was sent.
    run.service.server.stop();
    EXPECT_EQ("", Telemetry::flushDB());
    EXPECT_EQ(2, storedRows());
}
