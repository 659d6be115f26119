#include "AdapterListModel.h"
#include "Bridge.h"
#include "FakeBridgeWrapperPrivate.h"
#include "LogCapture.h"
#include "SettingsManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxyFactory>
#include <QRegularExpression>
#include <QSettings>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

mode_t modeOf(const QString &path)
{
    struct stat info = {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info.st_mode & 07777;
}

QString dataHome()
{
    return QString::fromLocal8Bit(std::getenv("XDG_DATA_HOME"));
}

// The routines reach the program through static initialisers: constructing the application
// object runs them. The device layer they build is made of fakes, installed before.
class StartupRoutineTest : public ::testing::Test
{
protected:
    StartupRoutineTest() { Bridge::setBackendFactories(fakes.factories()); }

    LogCapture log;
    FakeBackends fakes{{"F"}};
};

TEST_F(StartupRoutineTest, ApplicationObjectGetsTheIdentityAndAPrivateSettingsFolder)
{
    const QString parent = dataHome() + QStringLiteral("/nolva");
    ASSERT_EQ(::mkdir(QFile::encodeName(parent).constData(), 0750), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(parent).constData(), 0750), 0);

    int argc = 1;
    char program[] = "app";
    char *argv[] = {program, nullptr};
    QCoreApplication app(argc, argv);

    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Nolva RAID Manager"));
    EXPECT_EQ(QCoreApplication::organizationName(), QStringLiteral("nolva"));
    EXPECT_EQ(QCoreApplication::organizationDomain(), QStringLiteral("com.nolva"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$"))
                        .match(QCoreApplication::applicationVersion())
                        .hasMatch())
            << QCoreApplication::applicationVersion().toStdString();

    const QString folder = SettingsManager::appDataPath();
    EXPECT_EQ(folder, parent + QStringLiteral("/Nolva RAID Manager"));
    EXPECT_EQ(modeOf(folder), 0700u);
    // The user's own "nolva" folder, only too wide, is tightened like every per-user folder.
    EXPECT_EQ(modeOf(parent), 0700u);
    EXPECT_EQ(SettingsManager::eventsFilePath(), folder + QStringLiteral("/events.dat"));
    EXPECT_EQ(SettingsManager::updateFilePath(), folder + QStringLiteral("/update.dat"));

    // Plain settings objects, QML's among them, share the one INI file there.
    EXPECT_EQ(QSettings().fileName(), folder + QStringLiteral("/nolva/Nolva RAID Manager.ini"));
    EXPECT_EQ(SettingsManager().fileName(), QSettings().fileName());
}

TEST_F(StartupRoutineTest, StoredProxyChoiceIsAppliedAtStartUp)
{
    const QString iniFolder = dataHome() + QStringLiteral("/nolva/Nolva RAID Manager/nolva");
    ASSERT_TRUE(QDir().mkpath(iniFolder));
    {
        QSettings ini(iniFolder + QStringLiteral("/Nolva RAID Manager.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("network/useSystemConfiguration"), false);
    }
    QNetworkProxyFactory::setUseSystemConfiguration(true);

    int argc = 1;
    char program[] = "app";
    char *argv[] = {program, nullptr};
    QCoreApplication app(argc, argv);

    EXPECT_FALSE(QNetworkProxyFactory::usesSystemConfiguration());
    EXPECT_FALSE(SettingsManager().systemProxyEnabled());
}

// The routines choose the platform back ends and open no device: a copy that leaves as a later
// one never reaches the devices. The entry builds the device layer when it needs it, over that
// platform; the layer goes with the application object. The telemetry defaults are written.
TEST_F(StartupRoutineTest, TheEntryBuildsTheDeviceLayerOverTheSelectedPlatform)
{
    ASSERT_EQ(::setenv("NOLVA_PLATFORM", "bogus", 1), 0);
    {
        int argc = 1;
        char program[] = "app";
        char *argv[] = {program, nullptr};
        QCoreApplication app(argc, argv);
        EXPECT_EQ(fakes.log->entries(), std::vector<std::string>{}) << "opened by the routines";
        Bridge::createAdapterWrapper();

        const auto warnings = log.texts(LogCapture::Warning);
        ASSERT_FALSE(warnings.empty());
        EXPECT_EQ(warnings.front().rfind("NOLVA_PLATFORM \"bogus\" is unknown; using \"sim\".", 0),
                  0u)
                << warnings.front();
        const auto infos = log.texts(LogCapture::Info);
        EXPECT_NE(std::find(infos.begin(), infos.end(), "Platform back ends: sim"), infos.end());
        EXPECT_EQ(fakes.log->entries(), std::vector<std::string>{"F:init"});
        for (const char *key : {"TelemetrySettings/Enabled", "UI/TelemetryWizardAccepted"}) {
            EXPECT_TRUE(QSettings().contains(QString::fromLatin1(key))) << key;
            EXPECT_FALSE(QSettings().value(QString::fromLatin1(key)).toBool()) << key;
        }
    }
    const auto entries = fakes.log->entries();
    ASSERT_GE(entries.size(), 2u);
    EXPECT_EQ(entries[1], "F:release");
    ::unsetenv("NOLVA_PLATFORM");
}

// The serials of the default scenario's enclosures: the controller's adapters and the devices
// of its "hid" section.
std::set<std::string> serialsOfDefaultScenario()
{
    QFile file(QStringLiteral(NOLVA_DEFAULT_SCENARIO));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject scenario = QJsonDocument::fromJson(file.readAll()).object();
    std::set<std::string> serials;
    const auto controller = scenario.value(QStringLiteral("controller")).toObject();
    for (const QJsonValue &adapter : controller.value(QStringLiteral("adapters")).toArray())
        serials.insert(adapter.toObject().value(QStringLiteral("serial")).toString().toStdString());
    for (const QJsonValue &device : scenario.value(QStringLiteral("hid")).toArray())
        serials.insert(
                device.toObject().value(QStringLiteral("serialNumber")).toString().toStdString());
    return serials;
}

// The program's own road: no fake back ends, the built-in default scenario, the default family
// list and libzrbridge.so beside this test. Routine 1 selects the simulated back ends before the
// entry builds the device layer, so the HID families enumerate the simulated bus: the adapter
// list holds the two-bay and HID-legend enclosures beside the controller's adapters.
TEST(StartupRoutineDefaultScenario, EveryFamilyFindsTheDefaultScenarioEnclosures)
{
    ASSERT_EQ(::unsetenv("NOLVA_SIM_SCENARIO"), 0);
    ASSERT_EQ(::setenv("NOLVA_PLATFORM", "sim", 1), 0);
    const std::set<std::string> expected = serialsOfDefaultScenario();
    ASSERT_GT(expected.size(), 3u);

    int argc = 1;
    char program[] = "app";
    char *argv[] = {program, nullptr};
    QCoreApplication app(argc, argv);
    Bridge::createAdapterWrapper();

    Models::AdapterListModel *adapters = Models::AdapterListModel::instance(nullptr, nullptr);
    ASSERT_TRUE(adapters->fetchAll());
    std::set<std::string> listed;
    for (int row = 0; row < adapters->count(); ++row)
        listed.insert(adapters->get(row, QStringLiteral("serial")).toString().toStdString());
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(adapters->count(), int(expected.size()));
}

// The same road with the Linux back ends: this machine has no controller library, and the one
// beside the program (here, beside this test) is the simulated controller, so once the device
// layer is built and asked for its adapters the process maps no controller library.
TEST(StartupRoutineLinuxPlatform, ALinuxRunLoadsNoSimulatedController)
{
    ASSERT_EQ(::setenv("NOLVA_PLATFORM", "linux", 1), 0);
    int argc = 1;
    char program[] = "app";
    char *argv[] = {program, nullptr};
    QCoreApplication app(argc, argv);
    Bridge::createAdapterWrapper();
    Models::AdapterListModel::instance(nullptr, nullptr)->fetchAll();

    std::ifstream maps("/proc/self/maps");
    ASSERT_TRUE(maps.is_open());
    std::string line;
    std::vector<std::string> controller;
    while (std::getline(maps, line))
        if (line.find("/libzr_api.so") != std::string::npos)
            controller.push_back(line);
    EXPECT_TRUE(controller.empty()) << controller.front();
    ::unsetenv("NOLVA_PLATFORM");
}

} // namespace
