#include "SettingsManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QNetworkProxyFactory>
#include <QRegularExpression>
#include <QSettings>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>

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

// The routine reaches the program through the library's static initialiser: constructing the
// application object runs it.
TEST(StartupRoutineTest, ApplicationObjectGetsTheIdentityAndAPrivateSettingsFolder)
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

TEST(StartupRoutineTest, StoredProxyChoiceIsAppliedAtStartUp)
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

} // namespace
