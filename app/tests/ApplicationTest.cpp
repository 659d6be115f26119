#include "ApplicationFixture.h"

#include "ActualVersionHelper.h"
#include "AdapterListModel.h"
#include "Application.h"
#include "ApplicationPrivate.h"
#include "BackgroundTaskItem.h"
#include "BackgroundTaskListModel.h"
#include "CurrentItemsAggregator.h"
#include "DeviceConnectedData.h"
#include "DiskFormatter.h"
#include "EventListModel.h"
#include "EventTypes.h"
#include "HttpsServer.h"
#include "LanguageListModel.h"
#include "LogUI.h"
#include "Manager.h"
#include "NotificationReceiver.h"
#include "OEMCommand.h"
#include "PDListModel.h"
#include "PackageVDListModel.h"
#include "QtPrinters.h"
#include "RangeModel.h"
#include "ScheduleListModel.h"
#include "TelemetryUtils.h"
#include "TestCertificates.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QEventLoop>
#include <QSettings>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace {

using Entries = std::vector<std::string>;

// The entries of the call log that name one of the calls, in order.
Entries calls(const FakeCallLog &log, const Entries &names)
{
    Entries found;
    for (const std::string &entry : log.entries()) {
        for (const std::string &name : names) {
            if (entry.find(name) != std::string::npos)
                found.push_back(entry);
        }
    }
    return found;
}

// Which holder singletons exist, as a string of nine marks in creation order.
std::string holderState()
{
    using P = ApplicationPrivate;
    const bool made[] = {P::logUI != nullptr,
                         P::languageListModel != nullptr,
                         P::currentItemsAggregator != nullptr,
                         P::rangeModel != nullptr,
                         P::eventListModel != nullptr,
                         P::backgroundTaskListModel != nullptr,
                         P::actualVersionHelper != nullptr,
                         P::diskFormatter != nullptr,
                         P::telemetryManager != nullptr};
    std::string marks;
    for (const bool m : made)
        marks += m ? 'x' : '.';
    return marks;
}

void turnEventLoop()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

using ApplicationTest = ApplicationFixture;

TEST_F(ApplicationTest, OneApplicationAndOneSetOfSingletonsForEveryEngine)
{
    std::vector<std::pair<int, std::string>> steps;
    ApplicationPrivate::setStepObserverForTesting(
            [&steps](int step) { steps.emplace_back(step, holderState()); });

    QQmlEngine first;
    QQmlEngine second;
    std::unique_ptr<QObject> firstApp;
    std::unique_ptr<QObject> secondApp;
    QObject *app1 = readApp(first, firstApp);
    QObject *app2 = readApp(second, secondApp);
    ApplicationPrivate::setStepObserverForTesting({});

    ASSERT_NE(app1, nullptr);
    EXPECT_EQ(app1, app2);
    EXPECT_EQ(app1, Application::instance(nullptr, nullptr));
    // Each step adds its own objects; the pattern singletons keep no holder pointer, so their
    // steps (3 and 7) leave the marks alone.
    const std::vector<std::pair<int, std::string>> expected = {
            {1, "x........"}, {2, "xx......."}, {3, "xx......."},
            {4, "xxx......"}, {5, "xxxxxx..."}, {6, "xxxxxxx.."},
            {7, "xxxxxxx.."}, {8, "xxxxxxxx."}, {9, "xxxxxxxxx"}};
    EXPECT_EQ(steps, expected);
    const Entries infos = log.texts(LogCapture::Info);
    EXPECT_EQ(std::count(infos.begin(), infos.end(),
                         "Nolva RAID Manager " + currentAppVersion().toStdString() + " started!"),
              1);

    const QByteArray everything = "import QtQml 2.15\nimport com.nolva 2.9\nimport Telemetry 2.9\n"
                                  "QtObject {\n"
                                  "  property var list: [App, AdapterListModel, PackageVDListModel,"
                                  "    PDListModel, ScheduleListModel, NotificationReceiver,"
                                  "    EventListModel, BackgroundTaskListModel, LanguageListModel,"
                                  "    RangeModel, CurrentItemsAggregator, ActualVersionHelper,"
                                  "    DiskFormatter, LogUI, Manager]\n"
                                  "}";
    auto readFirst = make(first, everything);
    auto readSecond = make(second, everything);
    ASSERT_TRUE(readFirst && readSecond);
    using P = ApplicationPrivate;
    const std::vector<QObject *> objects = {app1,
                                            Models::AdapterListModel::instance(nullptr, nullptr),
                                            Models::PackageVDListModel::instance(nullptr, nullptr),
                                            Models::PDListModel::instance(nullptr, nullptr),
                                            Models::ScheduleListModel::instance(nullptr, nullptr),
                                            NotificationReceiver::instance(nullptr, nullptr),
                                            P::eventListModel,
                                            P::backgroundTaskListModel,
                                            P::languageListModel,
                                            P::rangeModel,
                                            P::currentItemsAggregator,
                                            P::actualVersionHelper,
                                            P::diskFormatter,
                                            P::logUI,
                                            P::telemetryManager};
    for (QObject *reader : {readFirst.get(), readSecond.get()}) {
        const QVariantList read = reader->property("list").toList();
        ASSERT_EQ(read.size(), int(objects.size()));
        for (int i = 0; i < read.size(); ++i) {
            EXPECT_EQ(read[i].value<QObject *>(), objects[size_t(i)]) << "entry " << i;
            EXPECT_EQ(QQmlEngine::objectOwnership(objects[size_t(i)]), QQmlEngine::CppOwnership)
                    << "entry " << i;
        }
    }

    // The holder wired the aggregator to the current items before init.
    auto item = std::make_shared<Models::AdapterItem>();
    emit Models::AdapterListModel::instance(nullptr, nullptr)->currentItemChanged(item);
    EXPECT_EQ(P::currentItemsAggregator->currentAdapterItem(), item.get());
    // The event history's sender is the only one.
    auto *application = Application::instance(nullptr, nullptr);
    ASSERT_NE(application->notificationSender(), nullptr);
    EXPECT_EQ(application->notificationSender(), P::eventListModel->notificationSender());
}

TEST_F(ApplicationTest, FetchAllReachesTheThreeListsOnTheNextTurn)
{
    QQmlEngine engine;
    std::unique_ptr<QObject> holder;
    Application *application = initApplication(engine, holder);
    ASSERT_NE(application, nullptr);

    const Entries lists = {"getArrayInfo(Adapter)", "getArrayInfo(PackageVD)", "getArrayInfo(PD)"};
    fakes.log->clear();
    emit application->fetchAll();
    EXPECT_EQ(calls(*fakes.log, lists), Entries{}) << "not inside the emit";
    turnEventLoop();
    const Entries fetched = calls(*fakes.log, lists);
    ASSERT_GE(fetched.size(), 3u);
    EXPECT_EQ(fetched[0], "F:getArrayInfo(Adapter)");
    EXPECT_NE(std::find(fetched.begin(), fetched.end(), "F:getArrayInfo(PackageVD)"),
              fetched.end());
    EXPECT_NE(std::find(fetched.begin(), fetched.end(), "F:getArrayInfo(PD)"), fetched.end());
}

// One polled event document as the fake back end answers it: one event of S1.
std::string eventsXml(int index, int evtClass, int code, int deviceId)
{
    return "<Events><Event><AdapterID>1</AdapterID><Serial>S1</Serial><Code>" +
           std::to_string(code) + "</Code><DeviceID>" + std::to_string(deviceId) +
           "</DeviceID><Class>" + std::to_string(evtClass) +
           "</Class><Severity>0</Severity><Index>" + std::to_string(index) +
           "</Index><Params></Params><TimeStamp>1700000000</TimeStamp></Event></Events>";
}

TEST_F(ApplicationTest, PolledEventReachesTheListsInOrder)
{
    // Array 3 of S1 runs a background initialisation and has a schedule; S1 lists no disk (a
    // list read, not one left unread, which each poll would read again).
    fake()->arrays["PD"] = fakeListXml("PDs", {});
    fake()->arrays["PackageVD"] = fakeListXml(
            "PackageVDs", {"<PackageVD><ID>3</ID><Name>Array 3</Name><VDBGAType>16</VDBGAType>"
                           "<BGAStatus>1</BGAStatus><BGAPercentage>10</BGAPercentage>"
                           "<SupportBGAControl>1</SupportBGAControl></PackageVD>"});
    fake()->arrays["Schedule"] = fakeListXml(
            "Schedules", {"<Schedule><AdapterID>1</AdapterID><AdapterSN>S1</AdapterSN><Index>7"
                          "</Index><PackageVDID>3</PackageVDID><ScheduleType>1</ScheduleType>"
                          "<SettingDate>20240229</SettingDate><SettingTime>0930</SettingTime>"
                          "<VDBGAType>2</VDBGAType></Schedule>"});
    QQmlEngine engine;
    std::unique_ptr<QObject> holder;
    Application *application = initApplication(engine, holder);
    ASSERT_NE(application, nullptr);
    ASSERT_EQ(Bridge::currentAdapterSerial(), QStringLiteral("S1"));
    auto *tasks = ApplicationPrivate::backgroundTaskListModel;
    auto *schedules = Models::ScheduleListModel::instance(nullptr, nullptr);
    ASSERT_EQ(tasks->rowCount(), 1);
    ASSERT_EQ(schedules->rowCount(), 1);
    NotificationReceiver *receiver = NotificationReceiver::instance(nullptr, nullptr);

    // One forced update of the adapter: the adapter list re-reads its current item, the array
    // and disk lists fetch again.
    fake()->events = eventsXml(1, EnumTypes::EvtClass_INTERNAL_FORCE_UPDATE, 0, 0);
    fakes.log->clear();
    receiver->fetchAllEvents(false);
    fake()->events.reset();
    const Entries reads = {"getSingleInfo(Adapter", "getArrayInfo(PackageVD)", "getArrayInfo(PD)"};
    EXPECT_EQ(calls(*fakes.log, reads), Entries{}) << "the fan-out waits for the loop";
    turnEventLoop();
    const Entries seen = calls(*fakes.log, reads);
    ASSERT_EQ(seen.size(), 3u) << ::testing::PrintToString(fakes.log->entries());
    EXPECT_EQ(seen[0].rfind("F:getSingleInfo(Adapter", 0), 0u) << seen[0];
    EXPECT_EQ(seen[1], "F:getArrayInfo(PackageVD)");
    EXPECT_EQ(seen[2], "F:getArrayInfo(PD)");

    // Array 3 deleted: the array, disk and schedule lists take the array events in the order of
    // their connections (the schedule goes, and its list is read again), then the task list
    // takes the whole batch, which ends the array's task.
    QObject::connect(tasks, &QAbstractItemModel::dataChanged,
                     [this] { fakes.log->add("tasks:dataChanged"); });
    fake()->events = eventsXml(2, EnumTypes::EvtClass_VD, EventTypes::VD_DELETE, 3);
    fakes.log->clear();
    receiver->fetchAllEvents(false);
    fake()->events.reset();
    const Entries fanOut = {"getArrayInfo(PackageVD)", "getArrayInfo(PD)", "RemoveSchedule",
                            "getArrayInfo(Schedule)", "tasks:"};
    EXPECT_EQ(calls(*fakes.log, fanOut), Entries{}) << "the fan-out waits for the loop";
    turnEventLoop();
    Entries order = calls(*fakes.log, fanOut);
    for (std::string &entry : order) {
        if (entry.find("RemoveSchedule") != std::string::npos)
            entry = entry.find("<Index>7</Index>") != std::string::npos ? "F:RemoveSchedule(7)"
                                                                        : entry;
    }
    ASSERT_GE(order.size(), 5u) << ::testing::PrintToString(fakes.log->entries());
    const Entries expected = {"F:getArrayInfo(PackageVD)", "F:getArrayInfo(PD)",
                              "F:RemoveSchedule(7)", "F:getArrayInfo(Schedule)",
                              "tasks:dataChanged"};
    EXPECT_EQ(Entries(order.begin(), order.begin() + 5), expected)
            << ::testing::PrintToString(fakes.log->entries());
    EXPECT_TRUE(tasks->items().at(0)->taskFinished());
    EXPECT_EQ(tasks->items().at(0)->status(), EnumTypes::BGAStatus_Failed);
}

TEST_F(ApplicationTest, AdapterUsageRecordReachesTheTelemetryManager)
{
    QSettings().setValue(QStringLiteral("TelemetrySettings/Enabled"), true);
    QQmlEngine engine;
    std::unique_ptr<QObject> holder;
    Application *application = initApplication(engine, holder);
    ASSERT_NE(application, nullptr);
    log.clear();

    std::vector<Telemetry::ActionData::Ptr> records = {
            std::make_shared<Telemetry::DeviceConnectedData>(QStringLiteral("S7"), 130, 0)};
    emit Models::AdapterListModel::instance(nullptr, nullptr)->telemetryRecordFound(records);
    const Entries debug = log.texts(LogCapture::Debug);
    EXPECT_TRUE(std::any_of(debug.begin(), debug.end(), [](const std::string &text) {
        return text.rfind("Sent telemetry message :", 0) == 0;
    })) << ::testing::PrintToString(debug);
}

TEST_F(ApplicationTest, HardExecCommandSendsToTheTargetAndSelectsThePreviousAgain)
{
    QQmlEngine engine;
    std::unique_ptr<QObject> holder;
    auto *application = qobject_cast<Application *>(readApp(engine, holder));
    ASSERT_NE(application, nullptr);
    ASSERT_TRUE(Bridge::selectAdapter(QStringLiteral("S1")));

    struct Case
    {
        const char *target;
        bool uploading;
        int result;
        Entries calls;
        Entries signalsSeen;
    };
    const std::vector<Case> cases = {
            {"S1",
             false,
             0,
             {"F:sendCommand(OEMCommand)"},
             {"started", "success", "answer 0", "finished"}},
            {"S2",
             false,
             0,
             {"F:selectAdapter(S2)", "F:sendCommand(OEMCommand)", "F:selectAdapter(S1)"},
             {"started", "success", "answer 0", "finished"}},
            {"S9",
             false,
             13,
             {"F:selectAdapter(S1)"},
             {"started", "error 13", "answer 13", "finished"}},
            {"S2", true, 1, {}, {"started", "error 1", "answer 1", "finished"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.target) + (c.uploading ? " while uploading" : ""));
        Commands::OEMCommand command;
        command.setOemType(EnumTypes::OEM_UserRequest);
        command.setOemValue(EnumTypes::OEMValue_UserReqLowPower);
        Entries seen;
        QObject::connect(&command, &Commands::AbstractCommand::started,
                         [&seen] { seen.push_back("started"); });
        QObject::connect(&command, &Commands::AbstractCommand::success,
                         [&seen] { seen.push_back("success"); });
        QObject::connect(&command, &Commands::AbstractCommand::error,
                         [&seen](int code) { seen.push_back("error " + std::to_string(code)); });
        QObject::connect(&command, &Commands::AbstractCommand::answerChanged,
                         [&seen](int code) { seen.push_back("answer " + std::to_string(code)); });
        QObject::connect(&command, &Commands::AbstractCommand::finished,
                         [&seen] { seen.push_back("finished"); });
        fakes.log->clear();
        Bridge::setFirmwareUploading(c.uploading);
        const int result = application->hardExecCommand(&command, QString::fromLatin1(c.target));
        Bridge::setFirmwareUploading(false);

        EXPECT_EQ(result, c.result);
        Entries made;
        for (std::string entry : calls(*fakes.log, {"selectAdapter(", "sendCommand("})) {
            if (entry.find("<Rescan/>") != std::string::npos)
                continue;
            if (entry.find("sendCommand(") != std::string::npos)
                entry = "F:sendCommand(OEMCommand)";
            made.push_back(entry);
        }
        EXPECT_EQ(made, c.calls);
        EXPECT_EQ(seen, c.signalsSeen);
        EXPECT_EQ(Bridge::currentAdapterSerial(), QStringLiteral("S1"));
    }

    EXPECT_EQ(application->execCommand(nullptr), EnumTypes::Error_Failed);
    EXPECT_EQ(application->hardExecCommand(nullptr, QStringLiteral("S1")), EnumTypes::Error_Failed);
    EXPECT_EQ(application->execCondition(nullptr), QString());
}

class BackgroundDeviceLayerTest : public ApplicationFixture
{
protected:
    explicit BackgroundDeviceLayerTest(Build build = Build::GatedInBackground)
        : ApplicationFixture(build)
    {}

    // Runs the event loop until init has wired and fetched; false when that took past 10 s.
    static bool waitUntilReady(Application &application)
    {
        if (!application.deviceLayerReady()) {
            QEventLoop loop;
            QObject::connect(&application, &Application::deviceLayerReadyChanged, &loop,
                             &QEventLoop::quit);
            QTimer::singleShot(10000, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return application.deviceLayerReady();
    }

    // Shows a window, runs init, ends the program by `end` before the devices are ready, then
    // runs the program's own loop: its exit code, 7 when nothing ended it within 10 s.
    int exitCodeWhenEndedDuringTheWait(const std::function<void(QWindow &)> &end)
    {
        QQmlEngine engine;
        std::unique_ptr<QObject> holder;
        auto *application = qobject_cast<Application *>(readApp(engine, holder));
        if (!application)
            return -1;
        QWindow window;
        window.show();
        QTimer::singleShot(0, [this, &window, &end] {
            end(window);
            gate.set_value();
        });
        application->init();
        EXPECT_FALSE(application->deviceLayerReady());
        QTimer::singleShot(10000, [] { QCoreApplication::exit(7); });
        return QCoreApplication::exec();
    }
};

// init returns at once: the window can show its screen while the devices are prepared. Nothing
// reaches a device before they are ready, not even a rescan asked for meanwhile; then the first
// fetch runs on the event loop and the readiness is announced once.
TEST_F(BackgroundDeviceLayerTest, InitReturnsAtOnceAndFetchesOnTheLoopOnceTheDevicesAreReady)
{
    QQmlEngine engine;
    std::unique_ptr<QObject> holder;
    auto *application = qobject_cast<Application *>(readApp(engine, holder));
    ASSERT_NE(application, nullptr);
    EXPECT_FALSE(Bridge::isAdapterWrapperReady());
    int announced = 0;
    QObject::connect(application, &Application::deviceLayerReadyChanged,
                     [&announced] { ++announced; });

    application->init();
    EXPECT_FALSE(application->deviceLayerReady());
    emit application->fetchAll();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(fakes.log->entries(), Entries{}) << "no device call before the layer is ready";
    EXPECT_EQ(announced, 0);

    gate.set_value();
    ASSERT_TRUE(waitUntilReady(*application));
    EXPECT_TRUE(Bridge::isAdapterWrapperReady());
    EXPECT_EQ(announced, 1);
    const Entries made = calls(*fakes.log, {"init", "getArrayInfo(Adapter)"});
    ASSERT_GE(made.size(), 2u);
    EXPECT_EQ(made[0], "F:init");
    EXPECT_EQ(made[1], "F:getArrayInfo(Adapter)");
}

// The end of the build is handed to the GUI thread as a posted call, not found by a poll:
// once the build is over, delivering the posted events (no timer runs) wires and fetches.
TEST_F(BackgroundDeviceLayerTest, TheEndOfTheBuildIsPostedToTheGuiThread)
{
    QQmlEngine engine;
    std::unique_ptr<QObject> holder;
    auto *application = qobject_cast<Application *>(readApp(engine, holder));
    ASSERT_NE(application, nullptr);
    application->init();
    EXPECT_FALSE(application->deviceLayerReady());
    gate.set_value();
    while (!Bridge::isAdapterWrapperReady())
        std::this_thread::yield();
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(application->deviceLayerReady());
    const Entries made = calls(*fakes.log, {"init", "getArrayInfo(Adapter)"});
    ASSERT_GE(made.size(), 2u);
    EXPECT_EQ(made[0], "F:init");
    EXPECT_EQ(made[1], "F:getArrayInfo(Adapter)");
}

// Whatever ends the program before the devices are ready ends it: closing the only window, or a
// quit (as the instance channel's close command asks).
TEST_F(BackgroundDeviceLayerTest, WindowClosedDuringTheWaitStillEndsTheProgram)
{
    EXPECT_EQ(exitCodeWhenEndedDuringTheWait([](QWindow &window) { window.close(); }), 0);
}

TEST_F(BackgroundDeviceLayerTest, QuitDuringTheWaitStillEndsTheProgram)
{
    EXPECT_EQ(exitCodeWhenEndedDuringTheWait([](QWindow &) { QCoreApplication::exit(3); }), 3);
}

// The telemetry collection service on loopback, trusted through a test CA, answering every
// upload of records.
class TelemetryService
{
public:
    TelemetryService()
        : certificates({host()})
        , server(certificates.trusted())
    {
        const std::string ca = std::string(std::getenv("XDG_RUNTIME_DIR")) + "/ca.pem";
        ok = certificates.isValid() && server.start() && certificates.writeCaFile(ca);
        Nolva::Test::ScriptedAnswer answer;
        answer.status = 200;
        server.setAnswer("PUT", "/rest/v1/wqt/records", answer);
        TelemetryUtils::TransportOptions options;
        options.caFile = ca;
        options.connectTo = {host() + ":443:127.0.0.1:" + std::to_string(server.port())};
        TelemetryUtils::setTransportOptions(options);
    }
    ~TelemetryService() { TelemetryUtils::setTransportOptions({}); }

    static std::string host() { return "telemetry" + TelemetryUtils::productionDomainSuffix(); }

    Nolva::Test::TestCertificates certificates;
    Nolva::Test::HttpsServer server;
    bool ok = false;
};

// A quit while the devices are still being prepared flushes telemetry as any quit does: the
// record handed over just before it reaches the service before the program ends.
TEST_F(BackgroundDeviceLayerTest, QuitDuringTheWaitStillFlushesTelemetry)
{
    TelemetryService service;
    ASSERT_TRUE(service.ok);
    QSettings().setValue(QStringLiteral("TelemetrySettings/Enabled"), true);
    QQmlEngine engine;
    std::unique_ptr<QObject> holder;
    auto *application = qobject_cast<Application *>(readApp(engine, holder));
    ASSERT_NE(application, nullptr);
    application->init();
    ASSERT_FALSE(application->deviceLayerReady());
    bool handedOver = false;
    QTimer::singleShot(0, [&handedOver] {
        handedOver = ApplicationPrivate::telemetryManager->addAction(
                std::vector<Telemetry::ActionData::Ptr>{std::make_shared<Telemetry::DeviceConnectedData>(
                        QStringLiteral("S7"), 130, 0)});
        QCoreApplication::quit();
    });
    QTimer::singleShot(10000, [] { QCoreApplication::exit(7); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(handedOver);
    EXPECT_FALSE(application->deviceLayerReady());
    EXPECT_EQ(service.server.requests().size(), 1u) << "the quit did not flush";
}

// A device call made by a timer while the family is being prepared does not wait for it.
TEST_F(BackgroundDeviceLayerTest, DeviceCallDuringTheWaitDoesNotWaitForTheFamily)
{
    QQmlEngine engine;
    std::unique_ptr<QObject> holder;
    auto *application = qobject_cast<Application *>(readApp(engine, holder));
    ASSERT_NE(application, nullptr);
    QString answer;
    QTimer::singleShot(0, [&answer] { answer = Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter); });
    application->init();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(answer, QStringLiteral("<Adapters/>"));
    EXPECT_EQ(fakes.log->entries(), Entries{});
    gate.set_value();
    ASSERT_TRUE(waitUntilReady(*application));
    const Entries made = calls(*fakes.log, {"init", "getArrayInfo(Adapter)"});
    ASSERT_GE(made.size(), 2u);
    EXPECT_EQ(made[0], "F:init");
}

class SlowFamilyTest : public BackgroundDeviceLayerTest
{
protected:
    SlowFamilyTest()
        : BackgroundDeviceLayerTest(Build::SlowSecondFamily)
    {}
};

// A family slow to prepare holds no other back: the enclosures of the family prepared at once
// are listed, and the first selected, while the slow one is still being prepared. Its enclosure
// then joins the list as attached all along (no notice of a new enclosure, no "connected"
// record), the selection stays, and the readiness is announced after it.
TEST_F(SlowFamilyTest, EnclosuresAreListedWithoutWaitingForAnotherFamily)
{
    QQmlEngine engine;
    std::unique_ptr<QObject> holder;
    auto *application = qobject_cast<Application *>(readApp(engine, holder));
    ASSERT_NE(application, nullptr);
    auto *adapters = Models::AdapterListModel::instance(&engine, &engine);
    int notices = 0;
    int records = 0;
    QObject::connect(adapters, &Models::AdapterListModel::newAdapterConnected,
                     [&notices] { ++notices; });
    QObject::connect(adapters, &Models::AdapterListModel::telemetryRecordFound,
                     [&records](const std::vector<Telemetry::ActionData::Ptr> &found) {
                         records += static_cast<int>(found.size());
                     });
    application->init();
    QElapsedTimer waited;
    waited.start();
    while (adapters->rowCount() < 2 && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_EQ(adapters->rowCount(), 2);
    ASSERT_NE(adapters->currentItem(), nullptr);
    EXPECT_EQ(adapters->currentItem()->serial(), QStringLiteral("S1"));
    EXPECT_FALSE(application->deviceLayerReady());
    EXPECT_TRUE(fakes.log->matching("G:").empty());

    // The first listing tells of every enclosure but the selected one; the window listens only
    // once the device layer is ready.
    notices = 0;
    gate.set_value();
    ASSERT_TRUE(waitUntilReady(*application));
    EXPECT_EQ(adapters->rowCount(), 3);
    EXPECT_EQ(adapters->currentItem()->serial(), QStringLiteral("S1"));
    EXPECT_EQ(notices, 0);
    EXPECT_EQ(records, 0);
}

// A family's listing reads every joined family's devices on the GUI thread: it runs from a timer
// of the event loop, not in the pass of posted calls that announced the family, so the input and
// the timers that came meanwhile are answered first.
TEST_F(SlowFamilyTest, AJoiningFamilyIsListedFromATimerOfTheLoop)
{
    QQmlEngine engine;
    std::unique_ptr<QObject> holder;
    auto *application = qobject_cast<Application *>(readApp(engine, holder));
    ASSERT_NE(application, nullptr);
    auto *adapters = Models::AdapterListModel::instance(&engine, &engine);
    // The quick family has joined before the program asks.
    QElapsedTimer joining;
    joining.start();
    while (!Bridge::getArrayInfo(Bridge::ArrayInfo_Adapter).contains(QStringLiteral("S1")) &&
           joining.elapsed() < 10000)
        std::this_thread::yield();
    ASSERT_LT(joining.elapsed(), 10000) << "the quick family never joined";
    fakes.log->clear();
    application->init();

    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(calls(*fakes.log, {"getArrayInfo(Adapter)"}).empty())
            << "listed in the pass of posted events";
    EXPECT_EQ(adapters->rowCount(), 0);
    QElapsedTimer waited;
    waited.start();
    while (adapters->rowCount() < 2 && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(adapters->rowCount(), 2);
    gate.set_value();
    ASSERT_TRUE(waitUntilReady(*application));
}

// Where the slow family joins, relative to the first listing, which waits for the window's first
// frame.
enum class JoinPoint { BeforeTheHoldEnds, DuringTheListing, AfterTheListing };

std::ostream &operator<<(std::ostream &out, JoinPoint point)
{
    static const char *const names[] = {"BeforeTheHoldEnds", "DuringTheListing",
                                        "AfterTheListing"};
    return out << names[static_cast<int>(point)];
}

class JoinPointTest : public SlowFamilyTest, public ::testing::WithParamInterface<JoinPoint>
{
protected:
    // Lets the slow family be prepared and waits until it has joined the hub.
    void joinNow()
    {
        gate.set_value();
        while (!Bridge::isAdapterWrapperReady())
            std::this_thread::yield();
    }
};

// Whenever the slow family joins, its enclosure is listed without a rescan, as attached all
// along (no notice of a new enclosure, no "connected" record), and the device layer reads ready
// only once it is listed.
TEST_P(JoinPointTest, EveryEnclosureIsListedOnceWithoutARescan)
{
    QQmlEngine engine;
    std::unique_ptr<QObject> holder;
    auto *application = qobject_cast<Application *>(readApp(engine, holder));
    ASSERT_NE(application, nullptr);
    auto *adapters = Models::AdapterListModel::instance(&engine, &engine);
    int notices = 0;
    int records = 0;
    int rowsWhenReady = -1;
    QObject::connect(adapters, &Models::AdapterListModel::telemetryRecordFound,
                     [&records](const std::vector<Telemetry::ActionData::Ptr> &found) {
                         records += static_cast<int>(found.size());
                     });
    // As the window does, notices are heard from the readiness on.
    QObject::connect(application, &Application::deviceLayerReadyChanged,
                     [&rowsWhenReady, &notices, adapters] {
                         rowsWhenReady = adapters->rowCount();
                         QObject::connect(adapters, &Models::AdapterListModel::newAdapterConnected,
                                          [&notices] { ++notices; });
                     });

    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    QQuickWindow window;
    window.resize(64, 64);
    window.show();
    application->init();
    application->holdListingUntilShown(&window);

    bool joined = false;
    switch (GetParam()) {
    case JoinPoint::BeforeTheHoldEnds:
        joinNow();
        break;
    case JoinPoint::DuringTheListing:
        // The listing's first read of the adapter list, on the GUI thread.
        fakes.log->setObserver([this, &joined](const std::string &entry) {
            if (entry == "F:getArrayInfo(Adapter)" && !joined) {
                joined = true;
                joinNow();
            }
        });
        break;
    case JoinPoint::AfterTheListing:
        break;
    }
    const auto waitForRows = [adapters](int rows) {
        QElapsedTimer waited;
        waited.start();
        while (adapters->rowCount() < rows && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    };
    waitForRows(2);
    ASSERT_GE(adapters->rowCount(), 2);
    if (GetParam() == JoinPoint::AfterTheListing)
        joinNow();
    waitForRows(3);
    ASSERT_TRUE(waitUntilReady(*application));
    turnEventLoop();
    fakes.log->setObserver({});

    EXPECT_EQ(adapters->rowCount(), 3);
    EXPECT_EQ(rowsWhenReady, 3);
    ASSERT_NE(adapters->currentItem(), nullptr);
    EXPECT_EQ(adapters->currentItem()->serial(), QStringLiteral("S1"));
    EXPECT_EQ(notices, 0);
    EXPECT_EQ(records, 0);
}

INSTANTIATE_TEST_SUITE_P(AtEachPoint, JoinPointTest,
                         ::testing::Values(JoinPoint::BeforeTheHoldEnds,
                                           JoinPoint::DuringTheListing,
                                           JoinPoint::AfterTheListing));

} // namespace
