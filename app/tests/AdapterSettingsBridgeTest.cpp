#include "AdapterListModel.h"
#include "Bridge.h"
#include "BridgeLibrary.h"
#include "SaveRestoreSettingsManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

const QString Serial = QStringLiteral("NVKIND0000001");

// One controller enclosure of the given kind with its audible alarm on, SMART polling and
// automatic rebuild on, speeds away from the defaults.
QByteArray scenario(int subDevice)
{
    return QStringLiteral(R"({"controller": {"adapters": [{
        "serial": "%1", "alias": "Shelf", "subDevice": %2, "maxPd": 8, "link": "thunderbolt",
        "vendorId": 7770, "subVendorId": 7770, "deviceId": 2561, "portCount": 4,
        "raidLevels": [0, 1, 5],
        "config": {"alarm": 1, "autoRebuild": 1, "smartPoll": 1, "diskCheckSpeed": 40,
                   "syncSpeed": 50, "initSpeed": 60, "rebuildSpeed": 70, "migrateSpeed": 80},
        "disks": [{"id": 1, "port": 0, "model": "NVD-1000", "serial": "D1", "sizeKiB": 1000000}]
    }]}})")
            .arg(Serial)
            .arg(subDevice)
            .toUtf8();
}

// The values of the adapter's answer that a restore must leave as they are, or set.
std::string settingsOf(const QString &adapter)
{
    std::string values;
    for (const char *name : {"AlarmStatus", "AutoRebuild", "SMARTPoll", "Alias", "SyncSpeed"}) {
        const QString open = QStringLiteral("<%1>").arg(QLatin1String(name));
        const int at = adapter.indexOf(open);
        const int end = adapter.indexOf(QStringLiteral("</%1>").arg(QLatin1String(name)), at);
        values += std::string(name) + "=" +
                  (at < 0 || end < 0
                           ? std::string("?")
                           : adapter.mid(at + open.size(), end - at - open.size()).toStdString()) +
                  " ";
    }
    return values;
}

// libzrbridge.so over the simulated controller with one enclosure of the given kind: the
// default settings and a backup of the enclosure's own settings are restored through the
// settings backup, the adapter list and the Bridge front. Kinds 1 and 2 (the eight-bay and
// five-bay enclosures) report no audible-alarm support; kind 3 does.
void expectRestoresKeepTheAlarm(int subDevice)
{
    const QString folder = QString::fromLocal8Bit(std::getenv("XDG_RUNTIME_DIR"));
    const QString file = QDir(folder).filePath(QStringLiteral("scenario.json"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    ASSERT_EQ(out.write(scenario(subDevice)), scenario(subDevice).size());
    out.close();
    ASSERT_EQ(::setenv("NOLVA_SIM_SCENARIO", QFile::encodeName(file).constData(), 1), 0);
    Nolva::Quintor::BridgeLibrary::setPath(ZRBRIDGE_LIBRARY);
    int argc = 1;
    char name[] = "test";
    char *argv[] = {name};
    QCoreApplication application(argc, argv);
    Bridge::createAdapterWrapper();

    Models::AdapterListModel adapters;
    ASSERT_TRUE(adapters.fetchAll());
    adapters.extendItem(0); // selects it; false when the row was already read in detail
    ASSERT_TRUE(adapters.currentItemPtr());
    ASSERT_EQ(adapters.currentItemPtr()->supportAudibleAlarm(), subDevice > 2);
    const auto answer = [] { return Bridge::getSingleInfo(Bridge::SingleInfo_Adapter, Serial); };
    const std::string before = settingsOf(answer());
    ASSERT_EQ(before, "AlarmStatus=1 AutoRebuild=1 SMARTPoll=1 Alias=Shelf SyncSpeed=50 ");

    SaveRestoreSettingsManager manager(&adapters, nullptr);
    const QString backup = QDir(folder).filePath(QStringLiteral("settings.cfg"));
    ASSERT_TRUE(manager.saveAll(backup));

    EXPECT_TRUE(manager.restoreDefaultSettings());
    EXPECT_EQ(settingsOf(answer()),
              "AlarmStatus=1 AutoRebuild=1 SMARTPoll=1 Alias=Shelf SyncSpeed=125 ");
    adapters.extendCurrentItem();

    EXPECT_TRUE(manager.restoreAll(backup));
    EXPECT_EQ(settingsOf(answer()), before);
    Bridge::releaseAdapterWrapper();
}

TEST(AdapterSettingsBridge, EightBayRestoresKeepTheAlarm)
{
    expectRestoresKeepTheAlarm(1);
}

TEST(AdapterSettingsBridge, FiveBayRestoresKeepTheAlarm)
{
    expectRestoresKeepTheAlarm(2);
}

TEST(AdapterSettingsBridge, AlarmOfAKindThatReportsItIsRestoredToo)
{
    expectRestoresKeepTheAlarm(3);
}

} // namespace
