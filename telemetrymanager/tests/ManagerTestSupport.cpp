#include "ManagerTestSupport.h"

#include "ActionData.h"
#include "SettingsManager.h"

#include <QJsonDocument>

#include <stdexcept>

namespace ManagerTest {

// The callbacks capture this and read the fields when called, so a test may change initError or
// kinesis after binding. The recorder must stay at its address while a copy of the binding lives.
Telemetry::ClientBinding Recorder::binding()
{
    Telemetry::ClientBinding b;
    b.initialize = [this](const std::string &clientId, const std::string &requestType,
                          const std::string &configuration) {
        // Text that is not a JSON object is recorded as an empty object.
        inits.push_back(
                {clientId, requestType,
                 QJsonDocument::fromJson(QByteArray::fromStdString(configuration)).object()});
        return initError;
    };
    b.sendEvent = [this](const std::string &requestType, const std::string &event) {
        events.push_back(
                {requestType, QJsonDocument::fromJson(QByteArray::fromStdString(event)).object()});
        return std::string();
    };
    b.flushInBackground = [this](std::function<void(const std::string &)> done) {
        ++flushes;
        // Without holdFlushes, done runs inside this call, before flushInBackground returns to its
        // caller.
        if (holdFlushes)
            heldFlushes.push_back(std::move(done));
        else
            done(flushError);
    };
    b.isKinesisEnabled = [this] { return kinesis; };
    b.machineGuid = [this] { return guid; };
    b.databaseFilePath = [this](const std::string &) {
        if (storePath.empty())
            throw std::runtime_error("Can not create the DB Directory");
        return storePath;
    };
    return b;
}

Telemetry::HostFacts fixedHostFacts()
{
    Telemetry::HostFacts facts;
    facts.modelName = QStringLiteral("Nolva Board X1 1.0");
    facts.cpu = QStringLiteral("Test CPU @ 3.00GHz");
    facts.memory = QStringLiteral("8.00 GB DDR4 2400 MHz");
    facts.storageName = QStringLiteral("Disk Model 1");
    facts.storageSize = 1'000'204'886'016ull;
    return facts;
}

Telemetry::ManagerEnvironment environment(Recorder &recorder, const VirtualClock &clock)
{
    Telemetry::ManagerEnvironment env;
    env.client = recorder.binding();
    env.requestTime = [] { return RequestTime; };
    env.steadyClock = &clock;
    env.hostFacts = &fixedHostFacts;
    env.databaseFolder = [] { return std::string("/tmp/unused/NolvaRAIDManager"); };
    env.machineIdentifier = [] { return std::string("AAAA-BBBB-CCCC-DDDD-EEEE"); };
    return env;
}

Application::Application()
{
    // QCoreApplication keeps references to argc and argv, so they are members declared before
    // m_app and outlive it.
    m_app = std::make_unique<QCoreApplication>(m_argc, m_argv);
    QCoreApplication::setApplicationName(QStringLiteral("Nolva RAID Manager"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.9.0.0"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("com.nolva"));
    QCoreApplication::setOrganizationName(QStringLiteral("nolva"));
    SettingsManager::initialize();
    Telemetry::Manager::initDefaultSettings();
}

Application::~Application() = default;

RecordClock::RecordClock(qint64 now)
{
    Telemetry::ActionData::setClockForTesting([now] { return now; });
}

RecordClock::~RecordClock()
{
    // Hands over an empty function, not the previous clock, so two RecordClocks must not overlap.
    Telemetry::ActionData::setClockForTesting({});
}

std::string jsonText(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

} // namespace ManagerTest
