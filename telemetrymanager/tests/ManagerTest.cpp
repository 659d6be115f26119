/*
 * Drives Manager through its public calls while a recorder stands in for the upload client and a
 * virtual clock for time, so the tests see what would be sent without a network. A test prepares
 * settings and the recorder, builds the manager, which starts the client in its constructor, then
 * changes consent or adds actions and reads back the recorded events, signals and log texts.
 * Consent lives in QSettings, which the manager and the tests share, so the order of writing
 * settings and calling setters decides what counts as a change. Store checks run on real SQLite
 * files.
 */
#include "BaseRAIDVolumeData.h"
#include "CurrentItemsAggregator.h"
#include "DeviceConnectedData.h"
#include "EnumTypes.h"
#include "ExtendedRAIDVolumeData.h"
#include "LogCapture.h"
#include "ManagerTestSupport.h"
#include "SettingsManager.h"
#include "TelemetryStatusData.h"
#include "UnsavableSettings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>

using namespace Telemetry;
using namespace ManagerTest;

namespace {

// Takes plain integers and casts them to the enums, so a test can compare the same numbers, such
// as 130 and 1, with what currentAdapter() reports.
std::shared_ptr<Models::AdapterItem> adapter(const QString &serial, int subDevice, int link)
{
    auto item = std::make_shared<Models::AdapterItem>();
    item->setSerial(serial);
    item->setSubDevice(EnumTypes::SubDeviceType(subDevice));
    item->setAdapterLinkType(EnumTypes::AdapterLinkType(link));
    return item;
}

// Matches a substring in at least one text, for logs that hold more than the test wants to pin
// down. An empty list gives false.
bool contains(const std::vector<std::string> &texts, const std::string &part)
{
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string &t) { return t.find(part) != std::string::npos; });
}

// A missing or non-array "payload" comes back as an empty array, so callers see a wrong size or an
// undefined element instead of a crash.
QJsonArray payloadsOf(const Recorder::Event &event)
{
    return event.message.value("payload").toArray();
}

// A store file with the stream table holding `rows` rows.
std::string makeStore(int rows)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // SQLite creates a missing database file but not its folder, so the folder has to exist before
    // the open.
    QDir().mkpath(folder);
    const std::string path = (folder + "/WQT.db").toStdString();
    sqlite3 *db = nullptr;
    EXPECT_EQ(SQLITE_OK, sqlite3_open(path.c_str(), &db));
    EXPECT_EQ(
            SQLITE_OK,
            sqlite3_exec(db,
                         "CREATE TABLE IF NOT EXISTS KinesisTelemetryEvent (id INTEGER PRIMARY KEY,"
                         " payload TEXT);",
                         nullptr, nullptr, nullptr));
    // Rows are added, not set: the path is fixed and an existing table is kept, so a second call
    // in the same test with rows = 1 leaves two rows.
    for (int i = 0; i < rows; ++i)
        EXPECT_EQ(SQLITE_OK, sqlite3_exec(db,
                                          "INSERT INTO KinesisTelemetryEvent (payload) "
                                          "VALUES ('{}');",
                                          nullptr, nullptr, nullptr));
    // Each INSERT ran as its own transaction, so all rows are already in the file when the path is
    // handed out.
    sqlite3_close(db);
    return path;
}

// Holds what a manager points to. Tests create their managers as locals, so these go before the
// fixture's members do, which keeps the aggregator alive longer than the manager unless a test
// arranges otherwise.
class TelemetryManager : public ::testing::Test
{
protected:
    Application app;
    // Works both ways: it collects inits, events and flushes, and its other fields (guid, kinesis,
    // initError, flushError, holdFlushes, storePath) set how the faked environment answers.
    Recorder recorder;
    VirtualClock clock;
    ProxyModels::CurrentItemsAggregator aggregator;

    // Called by the test body instead of a common set-up step, because the constructor already
    // starts the client: settings or recorder fields that should affect the start must be changed
    // before this call.
    std::unique_ptr<Manager> make()
    {
        return std::make_unique<Manager>(&aggregator, environment(recorder, clock));
    }
};

} // namespace

TEST_F(TelemetryManager, FirstStartConfiguresTheClientAndSendsNothing)
{
    // Checked before a manager exists, so the defaults cannot come from its constructor.
    // contains() is needed as well, because a missing key would also read as false.
    QSettings settings;
    EXPECT_TRUE(settings.contains("TelemetrySettings/Enabled"));
    EXPECT_FALSE(settings.value("TelemetrySettings/Enabled").toBool());
    EXPECT_TRUE(settings.contains("UI/TelemetryWizardAccepted"));
    EXPECT_FALSE(settings.value("UI/TelemetryWizardAccepted").toBool());

    const auto manager = make();
    ASSERT_EQ(1u, recorder.inits.size());
    const Recorder::Init &init = recorder.inits[0];
    EXPECT_EQ(recorder.guid, init.clientId);
    EXPECT_EQ("WQT", init.requestType);
    const QString p = QStringLiteral("com.brennox.telemetry.client.");
    // The whole object is compared, so an extra key fails the test just as a missing or changed
    // one does. The interval of 900000 ms is 15 minutes.
    const QJsonObject expected = {
            {p + "module_version", "2.9.0.0"},
            {p + "database.directory.path", "/tmp/unused/NolvaRAIDManager"},
            {p + "processorMode", "periodic_batched"},
            {p + "periodic.interval.milliseconds", 900000},
            {p + "environment", "prod"},
            {p + "kinesis", true},
    };
    EXPECT_EQ(expected, init.configuration) << jsonText(init.configuration);
    EXPECT_TRUE(manager->clientStarted());
    EXPECT_EQ(QString::fromStdString(recorder.guid).toUpper(), manager->hostUuid());
    EXPECT_FALSE(manager->telemetryEnabled());
    EXPECT_FALSE(manager->telemetryWizardAccepted());

    // The client has started, so the refusal here comes from consent being off by default.
    EXPECT_FALSE(manager->addAction(
            std::make_shared<DeviceConnectedData>(QStringLiteral("SN"), 130, 0)));
    EXPECT_TRUE(recorder.events.empty());

    // Defaults never overwrite a stored answer.
    settings.setValue("TelemetrySettings/Enabled", true);
    settings.sync();
    Manager::initDefaultSettings();
    EXPECT_TRUE(manager->telemetryEnabled());
}

TEST_F(TelemetryManager, HostUuidFallsBackToTheMachineIdentifier)
{
    // Must be cleared before make(), so that the manager finds no identifier from the outset and
    // has to use the other source.
    recorder.guid.clear();
    const auto manager = make();
    EXPECT_EQ(QStringLiteral("AAAA-BBBB-CCCC-DDDD-EEEE"), manager->hostUuid());
}

TEST_F(TelemetryManager, NoticeTickedSendsOneStatusRecord)
{
    // Fixes the time stamped on records for the rest of the test, so that request_ts can be
    // compared with a constant.
    const RecordClock records(1'700'000'000'000);
    LogCapture log;
    const auto manager = make();
    QSignalSpy accepted(manager.get(), &Manager::telemetryWizardAcceptedChanged);
    QSignalSpy enabled(manager.get(), &Manager::telemetryEnabledChanged);

    // Accepting the notice announces itself but sends nothing; repeating the same answer does not
    // even emit the signal.
    manager->setTelemetryWizardAccepted(true);
    EXPECT_EQ(1, accepted.count());
    EXPECT_TRUE(recorder.events.empty());
    manager->setTelemetryWizardAccepted(true);
    EXPECT_EQ(1, accepted.count());

    // Consent goes from the default off to on with the notice already accepted; both conditions
    // are needed for the status record.
    manager->setTelemetryEnabled(true);
    EXPECT_EQ(1, enabled.count());
    ASSERT_EQ(1u, recorder.events.size());
    EXPECT_EQ("WQT", recorder.events[0].requestType);
    const QJsonObject message = recorder.events[0].message;
    // keys() returns the names sorted, so the comparison does not depend on insertion order. It
    // also shows that no optional headers are present in stream mode.
    EXPECT_EQ((QStringList{"header", "payload"}), message.keys());
    EXPECT_EQ((QJsonObject{{"request_ts", RequestTime},
                           {"request_type", "NolvaRAIDManager"},
                           {"client_id", manager->hostUuid()}}),
              message.value("header").toObject());
    const QJsonArray payloads = payloadsOf(recorder.events[0]);
    ASSERT_EQ(1, payloads.size());
    EXPECT_EQ("telemetry_enabled", payloads[0]["action"].toString());
    // The fallback passed to toBool is the opposite of the expected value, so a missing field
    // fails instead of passing by default.
    EXPECT_EQ(true, payloads[0]["telemetry_enabled"].toBool(false));
    EXPECT_EQ("2.9.0.0", payloads[0]["app_version"].toString());
    EXPECT_TRUE(contains(log.texts(LogCapture::Debug),
                         "Sent telemetry message : " + jsonText(message).substr(0, 10)));
    EXPECT_TRUE(QSettings().value("TelemetrySettings/Enabled").toBool());

    // The same value again changes nothing.
    manager->setTelemetryEnabled(true);
    EXPECT_EQ(1, enabled.count());
    EXPECT_EQ(1u, recorder.events.size());
}

TEST_F(TelemetryManager, NoticeUntickedSendsNothing)
{
    const auto manager = make();
    QSignalSpy enabled(manager.get(), &Manager::telemetryEnabledChanged);
    manager->setTelemetryWizardAccepted(true);
    // Off is already the stored default, so this is no change: no signal and no status record,
    // even with the notice accepted.
    manager->setTelemetryEnabled(false);
    EXPECT_EQ(0, enabled.count());
    EXPECT_TRUE(recorder.events.empty());

    // Before the notice is answered a change is stored but not reported.
    QSettings().setValue("UI/TelemetryWizardAccepted", false);
    manager->setTelemetryEnabled(true);
    EXPECT_EQ(1, enabled.count());
    EXPECT_TRUE(recorder.events.empty());
}

TEST_F(TelemetryManager, SwitchingOffIsReportedThenRecordsAreHeldBack)
{
    const auto manager = make();
    manager->setTelemetryWizardAccepted(true);
    manager->setTelemetryEnabled(true);
    // Volume records take part of their payload from the current adapter. Without one, the
    // addAction calls below would return false whatever the consent, and the test would prove
    // nothing.
    aggregator.setCurrentAdapterItemPtr(adapter("SN-1", 130, 0));
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(5, Qt::UTC);
    EXPECT_TRUE(manager->addAction(std::make_shared<BaseRAIDVolumeData>(0, when, 1, 2)));
    // The first event is the status record from switching on, the second the volume record.
    ASSERT_EQ(2u, recorder.events.size());

    // The report of the withdrawal must still go out although consent is off by then, which makes
    // it the third event.
    manager->setTelemetryEnabled(false);
    ASSERT_EQ(3u, recorder.events.size());
    // at(0) on an empty array gives an undefined value, which toBool(true) turns into true, so a
    // missing status record or field fails here.
    EXPECT_EQ(false, payloadsOf(recorder.events[2]).at(0)["telemetry_enabled"].toBool(true));

    EXPECT_FALSE(manager->addAction(std::make_shared<BaseRAIDVolumeData>(0, when, 1, 2)));
    EXPECT_FALSE(manager->addAction(std::vector<ActionData::Ptr>{
            std::make_shared<ExtendedRAIDVolumeData>(2, when, 1, 2, 1),
            std::make_shared<DeviceConnectedData>(QStringLiteral("SN"), 130, 0)}));
    EXPECT_EQ(3u, recorder.events.size());
    // A status record is sent whatever the consent.
    EXPECT_TRUE(manager->addAction(std::make_shared<TelemetryStatusData>(false)));
}

TEST_F(TelemetryManager, ListsKeepOrderAndSkipEmptyPayloads)
{
    // Written straight to the settings, not through the setter, so that no status record lands in
    // the events and the counts below start from zero.
    QSettings().setValue("TelemetrySettings/Enabled", true);
    const auto manager = make();
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(5, Qt::UTC);

    // No adapter is current: array records have no payload, so nothing is sent.
    EXPECT_FALSE(manager->addAction(std::vector<ActionData::Ptr>{
            std::make_shared<BaseRAIDVolumeData>(0, when, 1, 2), nullptr,
            std::make_shared<ExtendedRAIDVolumeData>(2, when, 1, 2, 1)}));
    EXPECT_FALSE(manager->addAction(std::vector<ActionData::Ptr>{}));
    EXPECT_FALSE(manager->addAction(ActionData::Ptr()));
    EXPECT_TRUE(recorder.events.empty());

    // Device records carry their own serial number and so have a payload without a current
    // adapter. Of the four entries the null and the volume record drop out, leaving A and B, in
    // that order, in a single event.
    EXPECT_TRUE(manager->addAction(std::vector<ActionData::Ptr>{
            std::make_shared<DeviceConnectedData>(QStringLiteral("A"), 1, 0), nullptr,
            std::make_shared<BaseRAIDVolumeData>(0, when, 1, 2),
            std::make_shared<DeviceConnectedData>(QStringLiteral("B"), 2, 1)}));
    ASSERT_EQ(1u, recorder.events.size());
    const QJsonArray payloads = payloadsOf(recorder.events[0]);
    ASSERT_EQ(2, payloads.size());
    EXPECT_EQ("A", payloads[0]["product_sn"].toString());
    EXPECT_EQ("B", payloads[1]["product_sn"].toString());
    EXPECT_EQ("Test CPU @ 3.00GHz", payloads[1]["cpu"].toString());

    // Outside stream mode the version travels in the optional headers.
    recorder.kinesis = false;
    EXPECT_TRUE(
            manager->addAction(std::make_shared<DeviceConnectedData>(QStringLiteral("C"), 1, 0)));
    ASSERT_EQ(2u, recorder.events.size());
    EXPECT_EQ((QJsonObject{{"app_version", "2.9.0.0"}}),
              recorder.events[1].message.value("optional_headers").toObject());
    EXPECT_FALSE(payloadsOf(recorder.events[1]).at(0).toObject().contains("app_version"));
}

TEST_F(TelemetryManager, FollowsTheAggregatorAndLogsItsLoss)
{
    LogCapture log;
    // Held on the heap so that the test can destroy it while the manager is still alive, the
    // reverse of the required order.
    auto lost = std::make_unique<ProxyModels::CurrentItemsAggregator>();
    {
        Manager manager(lost.get(), environment(recorder, clock));
        lost->setCurrentAdapterItemPtr(adapter("SN-1", 130, 1));
        EXPECT_EQ(QStringLiteral("SN-1"), manager.currentAdapter().serial);
        EXPECT_EQ(130, manager.currentAdapter().subDeviceType);
        EXPECT_EQ(1, manager.currentAdapter().linkType);

        // Having no adapter resets all three values, to an empty serial and -1 twice, so nothing
        // of SN-1 can leak into later records.
        lost->setCurrentAdapterItemPtr(nullptr);
        EXPECT_EQ(QString(), manager.currentAdapter().serial);
        EXPECT_EQ(-1, manager.currentAdapter().subDeviceType);
        EXPECT_EQ(-1, manager.currentAdapter().linkType);

        lost.reset();
        EXPECT_EQ((std::vector<std::string>{"Telemetry manager lost items aggregator! Side effects "
                                            "affected! Manager must be destroyed before "
                                            "Aggregator!"}),
                  log.texts(LogCapture::Error));
    }
    // The release message comes from the manager's destructor, which has to finish normally even
    // though its aggregator is already gone.
    EXPECT_EQ((std::vector<std::string>{"Telemetry Manager: release"}),
              log.texts(LogCapture::Info));

    // Destroyed in the intended order, nothing is logged at error level.
    log.clear();
    {
        // Locals are destroyed in reverse order of declaration, so the aggregator must be declared
        // first for the manager to go before it.
        ProxyModels::CurrentItemsAggregator kept;
        Manager manager(&kept, environment(recorder, clock));
    }
    EXPECT_TRUE(log.texts(LogCapture::Error).empty());
}

// A client that cannot start leaves telemetry off: no record reaches it, the wait returns at
// once, and the program goes on.
TEST_F(TelemetryManager, ClientThatCannotStartLeavesTelemetryOff)
{
    QSettings().setValue("TelemetrySettings/Enabled", true);
    QSettings().setValue("UI/TelemetryWizardAccepted", true);
    // The two ways a start can fail: the folder lookup throws, so the client is not reached and no
    // init is recorded, or the client is asked once and returns initError. Both must end in the
    // same state.
    struct Case
    {
        const char *name;
        bool folderThrows;
        std::string initError;
        std::string logged;
    };
    for (const Case &c :
         {Case{"no store folder", true, "", "Can not create DB Directory. Error Occured"},
          Case{"client refuses", false, "Client Id is empty", "Client Id is empty"}}) {
        Recorder r;
        r.initError = c.initError;
        // Leaves a row in the store, so the missing flush below is explained by the client not
        // having started and not by an empty store.
        r.storePath = makeStore(1);
        ManagerEnvironment env = environment(r, clock);
        if (c.folderThrows)
            env.databaseFolder = []() -> std::string {
                throw std::runtime_error("Can not create DB Directory. Error Occured");
            };
        LogCapture log;
        Manager manager(&aggregator, env);
        EXPECT_FALSE(manager.clientStarted()) << c.name;
        EXPECT_TRUE(contains(log.texts(LogCapture::Error), c.logged)) << c.name;
        EXPECT_EQ(c.folderThrows ? 0u : 1u, r.inits.size()) << c.name;

        EXPECT_FALSE(manager.addAction(
                std::make_shared<DeviceConnectedData>(QStringLiteral("SN"), 130, 0)))
                << c.name;
        // The choice itself is still stored and can be read back, but the status record that would
        // normally report it is held back as well.
        manager.setTelemetryEnabled(false);
        EXPECT_FALSE(manager.telemetryEnabled()) << c.name;
        EXPECT_TRUE(r.events.empty()) << c.name;
        manager.flushOnQuit();
        EXPECT_EQ(0, r.flushes) << c.name;
        // Undoes the switch-off above. Otherwise the next case would start without consent, and
        // its refused record would no longer show the effect of the failed start.
        QSettings().setValue("TelemetrySettings/Enabled", true);
    }
    // The clock is shared by both cases, so this covers the quit of each.
    EXPECT_EQ(0, clock.sleeps());
}

TEST_F(TelemetryManager, FailingFlushSkipsTheWait)
{
    LogCapture log;
    recorder.flushError = "Flush is not supported by this processor";
    // Three rows remain, so a wait that watched the store would have something to wait for; the
    // failed flush alone must end it. Consent is still off here, so flushing on quit does not
    // depend on it.
    recorder.storePath = makeStore(3);
    const auto manager = make();
    manager->flushOnQuit();
    EXPECT_EQ(1, recorder.flushes);
    EXPECT_EQ(0, clock.sleeps());
    EXPECT_TRUE(contains(log.texts(LogCapture::Warning), recorder.flushError));
}

// The wait on quit follows the flush, not the store: a flush that has ended ends it at once
// though rows are left; one that does not end is left behind after 10 s of the clock, and its
// late end touches nothing of the manager.
TEST_F(TelemetryManager, QuitWaitFollowsTheFlush)
{
    auto manager = make();
    recorder.storePath = makeStore(2);
    manager->waitForSendPayloads();
    EXPECT_EQ(1, recorder.flushes);
    EXPECT_EQ(0, clock.sleeps());

    LogCapture log;
    // From here the recorder keeps the flush's completion callback instead of calling it, which
    // looks to the manager like an upload that hangs.
    recorder.holdFlushes = true;
    const auto start = clock.now();
    manager->flushOnQuit();
    EXPECT_EQ(2, recorder.flushes);
    // The full bound passes on the virtual clock, so the test does not really take ten seconds.
    EXPECT_EQ(start + std::chrono::seconds(10), clock.now());
    EXPECT_EQ((std::vector<std::string>{"Telemetry: the upload did not end within 10 s; the "
                                        "stored records stay for the next start"}),
              log.texts(LogCapture::Warning));
    // The manager is destroyed before the held callback runs with an error. The callback must
    // therefore own whatever it touches; a reference to the manager or to its waiting call would
    // dangle at this point.
    manager.reset();
    ASSERT_EQ(1u, recorder.heldFlushes.size());
    recorder.heldFlushes.front()("Upload failed");
}

// The notice answered and consent given where the settings file cannot be saved: the consent
// holds for the run (the status record carries it), each choice is logged and announced, and
// the warning names the key.
void expectConsentHoldsUnsaved(Manager &manager, Recorder &recorder, bool enabled)
{
    // A separate instance that the manager knows nothing of, so the count below also shows that
    // the notice reaches listeners other than the object that failed to save.
    SettingsManager watcher;
    QSignalSpy notSaved(&watcher, &SettingsManager::choiceNotSaved);
    QSignalSpy changed(&manager, &Manager::telemetryEnabledChanged);
    LogCapture log;
    manager.setTelemetryWizardAccepted(true);
    manager.setTelemetryEnabled(enabled);
    EXPECT_TRUE(manager.telemetryWizardAccepted());
    EXPECT_EQ(enabled, manager.telemetryEnabled());
    // Holds only if the caller starts from the opposite consent: one test goes from the default
    // off to on, the other from a stored on to off.
    EXPECT_EQ(1, changed.count());
    EXPECT_EQ(2, notSaved.count());
    const std::vector<std::string> warnings = log.texts(LogCapture::Warning);
    ASSERT_EQ(2u, warnings.size());
    // The warnings are compared by position, in the order of the two setter calls above.
    EXPECT_TRUE(contains({warnings[0]}, "\"UI/TelemetryWizardAccepted\" could not be saved"));
    EXPECT_TRUE(contains({warnings[1]}, "\"TelemetrySettings/Enabled\" could not be saved"));
    // Accepting the notice sends nothing, so the single event is the status record for the consent
    // change.
    ASSERT_EQ(1u, recorder.events.size());
    const QJsonArray payloads = payloadsOf(recorder.events[0]);
    ASSERT_EQ(1, payloads.size());
    EXPECT_EQ(enabled, payloads[0].toObject().value("telemetry_enabled").toBool());
}

TEST_F(TelemetryManager, ConsentHoldsWhenTheSettingsFolderCannotBeMade)
{
    // Has to come before make(), so that the manager works with the unsavable location from its
    // start.
    UnsavableSettings::belowARegularFile();
    const auto manager = make();
    expectConsentHoldsUnsaved(*manager, recorder, true);
}

// Consent withdrawn on a full file system: the switch stays off for the run, and the user is
// told, though the file, and so the next start, still holds the consent.
TEST_F(TelemetryManager, WithdrawnConsentHoldsOnAFullFileSystem)
{
    QString reason;
    // The callback's settings must reach the file while there is still room. They give the state
    // to change from: consent on and the notice unanswered, so that both setters make a real
    // change. Where such a file system cannot be set up, the test is skipped with the reason.
    if (!UnsavableSettings::onAFullTmpfs(&reason, [] {
            QSettings settings;
            settings.setValue("TelemetrySettings/Enabled", true);
            settings.setValue("UI/TelemetryWizardAccepted", false);
        }))
        GTEST_SKIP() << reason.toStdString();
    const auto manager = make();
    ASSERT_TRUE(manager->telemetryEnabled());
    expectConsentHoldsUnsaved(*manager, recorder, false);
    // Reads the raw file, because the manager's getter reports the choice held for the run and
    // would hide that the old consent is still on disk.
    QFile file(SettingsManager().fileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("Enabled=true"));
}

TEST_F(TelemetryManager, EventStoreChecks)
{
    const auto manager = make();
    LogCapture log;

    // No path can be formed.
    EXPECT_TRUE(manager->isEventStoreEmpty());

    // A store that cannot be opened counts as empty, but unlike the case above it is logged as an
    // error.
    recorder.storePath = "/nonexistent/nolva/folder/WQT.db";
    EXPECT_TRUE(manager->isEventStoreEmpty());
    EXPECT_EQ((std::vector<std::string>{"Telemetry: Can't open database : " + recorder.storePath}),
              log.texts(LogCapture::Error));

    // A file without the table: the query fails and the store counts as not empty.
    log.clear();
    recorder.storePath =
            (QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/other.db")
                    .toStdString();
    // Creates the folder but no file. Opening the store then yields a database without tables, so
    // it is the query that fails and not the open.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    EXPECT_FALSE(manager->isEventStoreEmpty());
    EXPECT_EQ((std::vector<std::string>{"Telemetry: sqlite request process error: no such table: "
                                        "KinesisTelemetryEvent"}),
              log.texts(LogCapture::Error));

    log.clear();
    // Two rows in a valid table: the count is read, logged at debug level, and makes the store not
    // empty.
    recorder.storePath = makeStore(2);
    EXPECT_FALSE(manager->isEventStoreEmpty());
    EXPECT_TRUE(contains(log.texts(LogCapture::Debug),
                         "Telemetry: Count of telemetry records is 2 ( 2 )"));
}
