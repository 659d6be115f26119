/*
 * Fills a message context at construction, starts the telemetry client with a JSON configuration
 * and turns action records into messages for it. A record goes from addAction, with the consent
 * flag read at that moment, through Messages::payloadsFor to sendPayloads, which stops an empty
 * array or a client that did not start, and then to sendMessage, which hands over compact JSON.
 * The context is shared state: payloads and header are built from it, and a change of the current
 * adapter replaces its adapter part. On quit a background flush is started and waited for until a
 * deadline.
 */
#include "Manager.h"

#include "CurrentItemsAggregator.h"
#include "HostInfo.h"
#include "Log.h"
#include "SettingsManager.h"
#include "SteadyClock.h"
#include "TelemetryStatusData.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QJsonDocument>
#include <QSysInfo>

#include <sqlite3.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <memory>
#include <mutex>
#include <string>

namespace Telemetry {

namespace {

const QString EnabledKey = QStringLiteral("TelemetrySettings/Enabled");
const QString WizardAcceptedKey = QStringLiteral("UI/TelemetryWizardAccepted");
const char *const RequestType = "WQT";
const char *const ConfigPrefix = "com.brennox.telemetry.client.";

// How long the quit waits for its flush to end. The flush then goes on behind the quit; what it
// has not sent stays in the store, which the client sends from at its next start.
constexpr std::chrono::seconds QuitWaitBound{10};

// Nothing is cached here, so each call repeats the host queries. The constructor stores this
// function without calling it, and building the manager therefore costs none of them.
HostFacts systemHostFacts()
{
    HostFacts facts;
    facts.modelName = QString::fromStdString(HostInfo::hostModelName());
    facts.cpu = QString::fromStdString(HostInfo::processorName());
    facts.memory = QString::fromStdString(HostInfo::memoryDescription());
    facts.storageName = QString::fromStdString(HostInfo::systemDiskModel());
    facts.storageSize = HostInfo::systemDiskSize();
    return facts;
}

QString configKey(const char *suffix)
{
    return QLatin1String(ConfigPrefix) + QLatin1String(suffix);
}

} // namespace

ManagerEnvironment ManagerEnvironment::system()
{
    ManagerEnvironment environment;
    environment.client = ClientBinding::client();
    environment.requestTime = [] { return QDateTime::currentMSecsSinceEpoch(); };
    environment.steadyClock = &Nolva::Platform::SteadyClock::system();
    environment.hostFacts = &systemHostFacts;
    environment.databaseFolder = &HostInfo::telemetryDatabaseFolder;
    environment.machineIdentifier = &HostInfo::machineIdentifier;
    return environment;
}

Manager::Manager(ProxyModels::CurrentItemsAggregator *aggregator, QObject *parent)
    : Manager(aggregator, ManagerEnvironment::system(), parent)
{}

// The order matters: startClient reads the version from the context, and the settings must exist
// before a flag is read or set. Without an aggregator the adapter part of the context keeps its
// default.
Manager::Manager(ProxyModels::CurrentItemsAggregator *aggregator, ManagerEnvironment environment,
                 QObject *parent)
    : QObject(parent)
    , m_environment(std::move(environment))
{
    // The client's GUID wins and is put in upper case. The machine identifier is computed only
    // when that GUID is empty.
    const std::string guid = m_environment.client.machineGuid();
    m_context.hostUuid = guid.empty() ? QString::fromStdString(m_environment.machineIdentifier())
                                      : QString::fromStdString(guid).toUpper();
    m_context.currentAdapter = AdapterContext();
    m_context.appVersion = QCoreApplication::applicationVersion();
    m_context.hostOs = hostOsName();
    m_context.hostOsVersion = QSysInfo::productVersion();
    m_context.hostFacts = m_environment.hostFacts;

    // A failed start does not stop the construction; m_clientStarted stays false and the send path
    // and the quit wait check it.
    startClient();

    m_settings = std::make_unique<SettingsManager>();

    if (aggregator) {
        // With this as the context object, Qt drops the connection when the manager goes, so the
        // lambda can not run on a dead manager.
        connect(aggregator, &ProxyModels::CurrentItemsAggregator::currentAdapterItemChanged, this,
                [this](const Models::AdapterItem::Ptr &item) { setCurrentAdapter(item); });
        // Fires only while the manager still lives, which is just the wrong order of destruction;
        // in the right order the connection is already gone.
        connect(aggregator, &QObject::destroyed, this, [] {
            qCritical("Telemetry manager lost items aggregator! Side effects affected! Manager "
                      "must be destroyed before Aggregator!");
        });
    }
}

Manager::~Manager()
{
    logInfo() << "Telemetry Manager: release";
}

void Manager::startClient()
{
    QJsonObject configuration;
    try {
        // The folder function throws when no folder can be formed. Catching it here keeps the
        // exception out of the constructor, and the client is never initialized without a store
        // path.
        configuration.insert(configKey("database.directory.path"),
                             QString::fromStdString(m_environment.databaseFolder()));
    } catch (const std::exception &e) {
        logError() << "Telemetry: the client is not started, telemetry stays off: " << e.what();
        return;
    }
    configuration.insert(configKey("module_version"), m_context.appVersion);
    configuration.insert(configKey("processorMode"), QStringLiteral("periodic_batched"));
    // 900000 ms are 15 minutes.
    configuration.insert(configKey("periodic.interval.milliseconds"), 900000);
    configuration.insert(configKey("environment"), QStringLiteral("prod"));
    configuration.insert(configKey("kinesis"), true);

    // The result is an error text; an empty one means success.
    const std::string error =
            m_environment.client.initialize(m_environment.client.machineGuid(), RequestType,
                                            Messages::toCompactJson(configuration).toStdString());
    if (!error.empty()) {
        logError() << "Telemetry: the client is not started, telemetry stays off: " << error;
        return;
    }
    m_clientStarted = true;
}

bool Manager::readFlag(const QString &key) const
{
    return m_settings->value(key, false).toBool();
}

bool Manager::telemetryEnabled() const
{
    return readFlag(EnabledKey);
}

// The early return on an unchanged value keeps a property binding that writes back from storing
// and signalling again.
void Manager::setTelemetryEnabled(bool value)
{
    if (value == readFlag(EnabledKey))
        return;
    // A consent the file does not take holds for this run, and the user is told.
    m_settings->storeChoice(EnabledKey, value);
    emit telemetryEnabledChanged();
    // The flag is read back after storing, so the record carries what the settings now hold.
    // addAction reads it too, and after an opt-out it passes false to Messages::payloadsFor.
    if (readFlag(WizardAcceptedKey))
        addAction(std::make_shared<TelemetryStatusData>(readFlag(EnabledKey)));
}

bool Manager::telemetryWizardAccepted() const
{
    return readFlag(WizardAcceptedKey);
}

// Accepting sends no status record by itself. Consent given after the acceptance is reported by
// setTelemetryEnabled; consent given before it is stored without a record.
void Manager::setTelemetryWizardAccepted(bool value)
{
    if (value == readFlag(WizardAcceptedKey))
        return;
    m_settings->storeChoice(WizardAcceptedKey, value);
    emit telemetryWizardAcceptedChanged();
}

// Static and run before a manager exists, so it opens its own SettingsManager. The contains checks
// keep a choice from an earlier run.
void Manager::initDefaultSettings()
{
    SettingsManager settings;
    if (!settings.contains(EnabledKey))
        settings.setValue(EnabledKey, false);
    if (!settings.contains(WizardAcceptedKey))
        settings.setValue(WizardAcceptedKey, false);
}

bool Manager::addAction(Telemetry::ActionData::Ptr data)
{
    if (!data)
        return false;
    return sendAction(data, readFlag(EnabledKey));
}

bool Manager::addAction(std::vector<Telemetry::ActionData::Ptr> data)
{
    if (data.empty())
        return false;
    return sendActions(data, readFlag(EnabledKey));
}

// Wraps the record in a list of one, so single records and batches are built by the same function.
// The caller gives the consent flag; the settings are not read here.
bool Manager::sendAction(const ActionData::Ptr &record, bool enabled)
{
    return sendPayloads(Messages::payloadsFor(m_context, {record}, enabled));
}

bool Manager::sendActions(const std::vector<ActionData::Ptr> &records, bool enabled)
{
    return sendPayloads(Messages::payloadsFor(m_context, records, enabled));
}

// The check for a started client sits here and not in the two methods below, which are public and
// hand over unconditionally. True means handed to the client, not uploaded.
bool Manager::sendPayloads(const QJsonArray &payloads)
{
    if (payloads.isEmpty() || !m_clientStarted)
        return false;
    sendPayloadArray(payloads);
    return true;
}

void Manager::sendPayloadArray(const QJsonArray &payloads)
{
    sendMessage(Messages::payloadMessage(messageHeader(), payloads));
}

void Manager::sendMessage(const QJsonObject &message)
{
    // The Kinesis state is asked of the client for each message, not taken from the configuration
    // written at start.
    const QJsonObject final = Messages::finalMessage(
            message, m_environment.client.isKinesisEnabled(), m_context.appVersion);
    const QByteArray text = Messages::toCompactJson(final);
    qDebug().noquote() << "Sent telemetry message :" << QString::fromUtf8(text);
    m_environment.client.sendEvent(RequestType, text.toStdString());
}

QJsonObject Manager::messageHeader() const
{
    // The time is taken when the header is built, so it is the time of the hand-over and not that
    // of the records.
    return Messages::messageHeader(m_environment.requestTime(), m_context.hostUuid);
}

QJsonObject Manager::payloadFor(const ActionData &record) const
{
    return Messages::payloadFor(m_context, record);
}

QJsonObject Manager::commonPayload(qint64 time, qint32 code) const
{
    return Messages::commonPayload(m_context, time, code);
}

QJsonObject Manager::devicePayload(const AdapterContext &adapter, qint64 time, qint32 code) const
{
    return Messages::devicePayload(m_context, adapter, time, code);
}

QJsonObject Manager::hostPayload(qint64 time, qint32 code) const
{
    return Messages::hostPayload(m_context, time, code);
}

QString Manager::requestTypeName(qint32 code)
{
    return Messages::requestTypeName(code);
}

QString Manager::productTypeName(qint32 subDeviceType)
{
    return Messages::productTypeName(subDeviceType);
}

QString Manager::raidModeName(qint32 raidType)
{
    return Messages::raidModeName(raidType);
}

QString Manager::raidStatusName(qint32 volumeStatus)
{
    return Messages::raidStatusName(volumeStatus);
}

QString Manager::connectionName(qint32 linkType)
{
    return Messages::connectionName(linkType);
}

QString Manager::hostOsName()
{
    return Messages::hostOsName();
}

// No item means no adapter, and the context goes back to its default so that later messages do not
// name the previous one. The item pointer is not kept.
void Manager::setCurrentAdapter(const Models::AdapterItem::Ptr &item)
{
    if (!item) {
        m_context.currentAdapter = AdapterContext();
        return;
    }
    m_context.currentAdapter = {item->serial(), static_cast<qint32>(item->subDevice()),
                                static_cast<qint32>(item->adapterLinkType())};
}

void Manager::waitForSendPayloads()
{
    if (!m_clientStarted)
        return;
    const Nolva::Platform::SteadyClock &clock = *m_environment.steadyClock;
    // Taken before the flush starts, so time spent in starting it counts against the bound.
    const auto deadline = clock.now() + QuitWaitBound;

    // Shared with the flush's callback, which may come after this call has given up.
    struct Flush
    {
        std::mutex lock;
        std::condition_variable ended;
        bool done = false; // under lock
        std::string error; // under lock
    };
    // The callback holds its own reference, so the state outlives this call when the wait gives up
    // first.
    const auto flush = std::make_shared<Flush>();
    m_environment.client.flushInBackground([flush](const std::string &error) {
        // Setting done under the lock closes the gap between the waiter's check and its sleep,
        // where a notification would be lost.
        std::lock_guard<std::mutex> guard(flush->lock);
        flush->done = true;
        flush->error = error;
        flush->ended.notify_all();
    });

    // Locked only after the flush was started: a callback run at once on this thread would
    // otherwise block on the mutex. If it has already ended, the loop is skipped.
    std::unique_lock<std::mutex> lock(flush->lock);
    // The loop absorbs spurious wake-ups. Time comes from the environment's clock, so a test can
    // move it.
    while (!flush->done && clock.now() < deadline)
        clock.waitUntil(flush->ended, lock, deadline);
    // Decided by done and not by the clock, so a flush that ends right at the deadline still
    // counts as ended.
    if (!flush->done) {
        logWarning() << "Telemetry: the upload did not end within "
                     << std::chrono::duration_cast<std::chrono::seconds>(QuitWaitBound).count()
                     << " s; the stored records stay for the next start";
        return;
    }
    if (!flush->error.empty())
        logWarning() << "Telemetry: flush failed: " << flush->error;
}

void Manager::flushOnQuit()
{
    waitForSendPayloads();
}

bool Manager::isEventStoreEmpty() const
{
    std::string path;
    try {
        path = m_environment.client.databaseFilePath(RequestType);
    } catch (const std::exception &) {
        return true;
    }

    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        logError() << "Telemetry: Can't open database : " << path;
        // SQLite usually gives a handle even when opening fails, and it has to be closed; closing
        // null does nothing.
        sqlite3_close(db);
        return true;
    }

    bool empty = false;
    // Captures nothing, so that it converts to the plain function pointer sqlite3_exec takes; the
    // result leaves through the context pointer.
    const auto onRow = [](void *context, int columns, char **values, char **) -> int {
        if (columns < 1)
            return 0;
        const char *text = values[0] ? values[0] : "";
        const long long count = std::strtoll(text, nullptr, 10);
        logDebug() << "Telemetry: Count of telemetry records is " << count << " ( " << text << " )";
        *static_cast<bool *>(context) = count == 0;
        // A value other than 0 would make sqlite3_exec stop with SQLITE_ABORT.
        return 0;
    };
    char *message = nullptr;
    if (sqlite3_exec(db, "SELECT COUNT (1) FROM KinesisTelemetryEvent;", onRow, &empty, &message) !=
        SQLITE_OK) {
        logError() << "Telemetry: sqlite request process error: "
                   << (message ? message : sqlite3_errmsg(db));
        // The message is allocated by SQLite and must go back through sqlite3_free, which accepts
        // null.
        sqlite3_free(message);
        // Resets what the row callback may have set before the query failed.
        empty = false;
    }
    sqlite3_close(db);
    return empty;
}

} // namespace Telemetry
