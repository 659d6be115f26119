#pragma once

#include "ActionData.h"
#include "AdapterItem.h"
#include "ClientBinding.h"
#include "TelemetryMessages.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class SettingsManager;

namespace Nolva::Platform {
class SteadyClock;
}

namespace ProxyModels {
class CurrentItemsAggregator;
}

namespace Telemetry {

// What the manager takes from its surroundings; system() gives the real ones. Tests replace
// the client, the clocks and the host.
struct ManagerEnvironment
{
    ClientBinding client;
    // Milliseconds since the epoch for the message header.
    std::function<qint64()> requestTime;
    // The quit wait's clock; not owned, outlives the manager.
    const Nolva::Platform::SteadyClock *steadyClock = nullptr;
    std::function<HostFacts()> hostFacts;
    // The store's folder; may throw std::exception when none can be formed.
    std::function<std::string()> databaseFolder;
    std::function<std::string()> machineIdentifier;

    static ManagerEnvironment system();
};

// The application's side of usage telemetry: keeps the user's consent in the settings, starts
// the telemetry client, turns allowed usage records into one message per hand-over and flushes
// the store on quit within a bound. GUI thread only; meant to be destroyed before the aggregator.
//
// A client that cannot be started (no store folder, or the client refuses its set-up) is logged
// and leaves telemetry off until the next start: nothing is handed to the client and the wait on
// quit returns at once.
class Manager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool telemetryEnabled READ telemetryEnabled WRITE setTelemetryEnabled NOTIFY
                       telemetryEnabledChanged)
    Q_PROPERTY(bool telemetryWizardAccepted READ telemetryWizardAccepted WRITE
                       setTelemetryWizardAccepted NOTIFY telemetryWizardAcceptedChanged)

public:
    explicit Manager(ProxyModels::CurrentItemsAggregator *aggregator, QObject *parent = nullptr);
    Manager(ProxyModels::CurrentItemsAggregator *aggregator, ManagerEnvironment environment,
            QObject *parent = nullptr);
    ~Manager() override;

    // Both keys are read from the settings on every call; a missing key is false.
    bool telemetryEnabled() const;
    // Stores and emits on a change; then, once the notice was accepted, sends a status record
    // with the stored value. A value the settings file does not take holds until the program
    // ends, and the failure is reported (SettingsManager::storeChoice).
    void setTelemetryEnabled(bool value);
    bool telemetryWizardAccepted() const;
    void setTelemetryWizardAccepted(bool value);

    // Writes false to the two keys where they are missing. Start-up, before any manager exists.
    static void initDefaultSettings();

    // Whether the stream table of the store holds no row. A store that cannot be opened, or
    // whose path cannot be formed, counts as empty; a failing query as not empty.
    bool isEventStoreEmpty() const;
    // The handler of the application's aboutToQuit; the same steps as waitForSendPayloads.
    void flushOnQuit();

    bool clientStarted() const { return m_clientStarted; }
    QString hostUuid() const { return m_context.hostUuid; }
    AdapterContext currentAdapter() const { return m_context.currentAdapter; }

    // The message context.
    QJsonObject messageHeader() const;
    QJsonObject payloadFor(const ActionData &record) const;
    QJsonObject commonPayload(qint64 time, qint32 code) const;
    QJsonObject devicePayload(const AdapterContext &adapter, qint64 time, qint32 code) const;
    QJsonObject hostPayload(qint64 time, qint32 code) const;
    bool sendAction(const ActionData::Ptr &record, bool enabled);
    bool sendActions(const std::vector<ActionData::Ptr> &records, bool enabled);
    void sendPayloadArray(const QJsonArray &payloads);
    void sendMessage(const QJsonObject &message);

    static QString requestTypeName(qint32 code);
    static QString productTypeName(qint32 subDeviceType);
    static QString raidModeName(qint32 raidType);
    static QString raidStatusName(qint32 volumeStatus);
    static QString connectionName(qint32 linkType);
    static QString hostOsName();

public slots:
    // True when a message was handed to the client. The records stay with the caller; the
    // manager keeps none after the call.
    bool addAction(Telemetry::ActionData::Ptr data);
    bool addAction(std::vector<Telemetry::ActionData::Ptr> data);
    // Starts an upload of what is stored and waits until that flush has ended, in success or
    // failure, or 10 s have passed on the steady clock. Records it could not send stay stored.
    void waitForSendPayloads();

signals:
    void telemetryEnabledChanged();
    void telemetryWizardAcceptedChanged();

private:
    void startClient();
    void setCurrentAdapter(const Models::AdapterItem::Ptr &item);
    bool sendPayloads(const QJsonArray &payloads);
    bool readFlag(const QString &key) const;

    ManagerEnvironment m_environment;
    MessageContext m_context;
    bool m_clientStarted = false;
    std::unique_ptr<SettingsManager> m_settings;
};

} // namespace Telemetry
