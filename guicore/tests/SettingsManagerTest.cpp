/*
 * Checks a settings class built on QSettings through its public setters, getters and signals, and
 * by looking at the files and folders it leaves on disk. Tables of switches, each row pairing a
 * key and default with accessors and a signal, drive the same steps over four booleans, first
 * where saving works and then where it fails. The remaining tests cover the proxy switch, a
 * separate settings file, the licence text, document paths and folder permissions. Several change
 * process-wide state, such as the default format, the proxy flag and the registered resource, so
 * their order within one process matters.
 */
#include "SettingsManager.h"

#include "LogCapture.h"
#include "PrivateFolder.h"
#include "UnsavableSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QNetworkProxyFactory>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

// Registered by the test resource's static initialiser; unregisters it.
int qCleanupResources_shell_tests();

namespace {

// Gives each test its own QCoreApplication. Members are built in declaration order and destroyed
// in reverse, so the argument data above the application outlives it; QCoreApplication keeps a
// reference to argc and needs argv valid for its whole life.
class SettingsManagerTest : public ::testing::Test
{
protected:
    int argc = 1;
    char program[4] = "app";
    char *argv[2] = {program, nullptr};
    QCoreApplication app{argc, argv};
};

// One boolean switch as a table row. The getter takes a const object, so it also works on a
// temporary, which is how the tests read through a newly made settings object. The signal is kept
// as a member pointer so that it can be both spied on and looked up by equality.
struct Property
{
    const char *key;
    bool defaultValue;
    std::function<bool(const SettingsManager &)> get;
    std::function<void(SettingsManager &, bool)> set;
    void (SettingsManager::*signal)();
};

TEST_F(SettingsManagerTest, SettersWriteAndEmitOnlyOnAChangeOfTheEffectiveValue)
{
    const Property table[] = {
            {"UI/DataUsePoliciesAccepted", false, &SettingsManager::dataUsePoliciesAccepted,
             &SettingsManager::setDataUsePoliciesAccepted,
             &SettingsManager::dataUsePoliciesAcceptedChanged},
            {"UI/ShowRequestPermissionPopup", true, &SettingsManager::showRequestPermissionPopup,
             &SettingsManager::setShowRequestPermissionPopup,
             &SettingsManager::showRequestPermissionPopupChanged},
            {"network/useSystemConfiguration", true, &SettingsManager::systemProxyEnabled,
             &SettingsManager::setSystemProxyEnabled, &SettingsManager::useSystemProxyChanged},
            {"UI/RestoreAdapterConfigEnabled", true, &SettingsManager::restoreAdapterConfigEnabled,
             &SettingsManager::setRestoreAdapterConfigEnabled,
             &SettingsManager::restoreAdapterConfigEnabledChanged},
    };
    // Spies are created in this order, so a signal's index here is also the index of its count.
    const QList<void (SettingsManager::*)()> allSignals = {
            &SettingsManager::dataUsePoliciesAcceptedChanged,
            &SettingsManager::showRequestPermissionPopupChanged,
            &SettingsManager::useSystemProxyChanged,
            &SettingsManager::restoreAdapterConfigEnabledChanged};

    for (const Property &row : table) {
        SCOPED_TRACE(row.key);
        SettingsManager settings;
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (auto signal : allSignals)
            spies.push_back(std::make_unique<QSignalSpy>(&settings, signal));
        // Position of the row's own signal among the counts: for the proxy row it is 2, so one
        // change must give 0, 0, 1, 0. Comparing the whole vector also catches a setter that emits
        // another switch's signal.
        const int own = allSignals.indexOf(row.signal);
        const auto emitted = [&] {
            std::vector<int> counts;
            for (const auto &spy : spies)
                counts.push_back(spy->count());
            return counts;
        };
        std::vector<int> expected(4, 0);

        EXPECT_EQ(row.get(settings), row.defaultValue);
        // Setting the default while nothing is stored must neither create the key nor emit. This
        // needs a store without the key at the start of the row; earlier rows touch only their own
        // keys.
        row.set(settings, row.defaultValue);
        EXPECT_FALSE(settings.contains(row.key));
        EXPECT_EQ(emitted(), expected);

        row.set(settings, !row.defaultValue);
        expected[own] = 1;
        EXPECT_EQ(emitted(), expected);
        EXPECT_EQ(row.get(settings), !row.defaultValue);
        // Repeating the same value leaves the counts as they were.
        row.set(settings, !row.defaultValue);
        EXPECT_EQ(emitted(), expected);

        settings.sync();
        EXPECT_EQ(SettingsManager().value(row.key).toBool(), !row.defaultValue);
        EXPECT_EQ(row.get(SettingsManager()), !row.defaultValue);

        // Going back to the default is a real change now that the opposite value is stored, so it
        // emits a second time and the default is written explicitly.
        row.set(settings, row.defaultValue);
        expected[own] = 2;
        EXPECT_EQ(emitted(), expected);
        EXPECT_EQ(settings.value(row.key).toBool(), row.defaultValue);
    }
}

// Every switch of this class where the settings file cannot be saved: the value the user chose
// holds (also for settings objects made later), its signal comes as for a saved change, and the
// failure is logged and announced on every SettingsManager alive.
void expectChoicesHoldUnsaved(const Property (&table)[4])
{
    // Lives through the whole loop and never makes a choice itself, so its spy shows that a
    // failure reaches objects other than the one whose setter ran. Its count grows by one per row,
    // hence the comparison with the count taken before the call.
    SettingsManager other;
    QSignalSpy notSaved(&other, &SettingsManager::choiceNotSaved);
    for (const Property &row : table) {
        SCOPED_TRACE(row.key);
        SettingsManager settings;
        QSignalSpy own(&settings, row.signal);
        QSignalSpy ownNotSaved(&settings, &SettingsManager::choiceNotSaved);
        const int announced = notSaved.count();
        // Created just before the setter so that only this row's lines are captured; exactly one
        // warning is expected even though two objects announce the failure.
        LogCapture log;

        row.set(settings, !row.defaultValue);
        EXPECT_EQ(row.get(settings), !row.defaultValue);
        EXPECT_EQ(row.get(SettingsManager()), !row.defaultValue);
        EXPECT_EQ(own.count(), 1);
        EXPECT_EQ(ownNotSaved.count(), 1);
        EXPECT_EQ(notSaved.count(), announced + 1);
        const std::vector<std::string> warnings = log.texts(LogCapture::Warning);
        ASSERT_EQ(warnings.size(), 1u);
        // A search limited to position 0 is a starts-with test; what follows the prefix, the place
        // that could not be saved to, is left open.
        EXPECT_EQ(warnings[0].rfind("Settings: the choice \"" + std::string(row.key) +
                                            "\" could not be saved to ",
                                    0),
                  0u)
                << warnings[0];
    }
}

const Property AllSwitches[4] = {
        {"UI/DataUsePoliciesAccepted", false, &SettingsManager::dataUsePoliciesAccepted,
         &SettingsManager::setDataUsePoliciesAccepted,
         &SettingsManager::dataUsePoliciesAcceptedChanged},
        {"UI/ShowRequestPermissionPopup", true, &SettingsManager::showRequestPermissionPopup,
         &SettingsManager::setShowRequestPermissionPopup,
         &SettingsManager::showRequestPermissionPopupChanged},
        {"network/useSystemConfiguration", true, &SettingsManager::systemProxyEnabled,
         &SettingsManager::setSystemProxyEnabled, &SettingsManager::useSystemProxyChanged},
        {"UI/RestoreAdapterConfigEnabled", true, &SettingsManager::restoreAdapterConfigEnabled,
         &SettingsManager::setRestoreAdapterConfigEnabled,
         &SettingsManager::restoreAdapterConfigEnabledChanged},
};

TEST_F(SettingsManagerTest, ChoicesHoldWhenTheFolderCannotBeMade)
{
    QSettings::setDefaultFormat(QSettings::IniFormat);
    UnsavableSettings::belowARegularFile();
    expectChoicesHoldUnsaved(AllSwitches);
}

TEST_F(SettingsManagerTest, ChoicesHoldOnAFullFileSystem)
{
    // Set before the first settings object, so that the plain QSettings below uses the INI format
    // and the file can be checked as key=value text.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QString reason;
    // The file holds every switch at its default before the file system fills up.
    if (!UnsavableSettings::onAFullTmpfs(&reason, [] {
            // Plain QSettings is used because the class's own setters write nothing when given the
            // default of an absent key. The object's destructor writes the values out when the
            // callback ends.
            QSettings settings;
            for (const Property &row : AllSwitches)
                settings.setValue(row.key, row.defaultValue);
        }))
        GTEST_SKIP() << reason.toStdString();
    const QString file = SettingsManager().fileName();
    ASSERT_TRUE(QFile::exists(file));
    expectChoicesHoldUnsaved(AllSwitches);
    // The next start reads the file as it was.
    QFile disk(file);
    // The raw file is read because a settings object would return the held choices, not what is on
    // disk. INI files put the part before the slash in a section header, so the lines carry only
    // the last part of each key.
    ASSERT_TRUE(disk.open(QIODevice::ReadOnly));
    const QByteArray text = disk.readAll();
    for (const char *line : {"DataUsePoliciesAccepted=false", "ShowRequestPermissionPopup=true",
                             "useSystemConfiguration=true", "RestoreAdapterConfigEnabled=true"})
        EXPECT_TRUE(text.contains(line)) << line << " in " << text.toStdString();
}

TEST_F(SettingsManagerTest, ProxySwitchFollowsTheSettingBeforeItsSignal)
{
    SettingsManager settings;
    // Starts as true so that the check below fails if the signal never comes, as well as if it
    // comes before the proxy flag has changed.
    bool systemConfigurationAtSignal = true;
    QObject::connect(&settings, &SettingsManager::useSystemProxyChanged, [&] {
        systemConfigurationAtSignal = QNetworkProxyFactory::usesSystemConfiguration();
    });
    QNetworkProxyFactory::setUseSystemConfiguration(true);

    settings.setSystemProxyEnabled(false);
    EXPECT_FALSE(systemConfigurationAtSignal);
    EXPECT_FALSE(QNetworkProxyFactory::usesSystemConfiguration());

    // Turns the process-wide flag against the stored false, so the next check passes only if
    // applyProxySetting takes the value from the settings.
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    settings.sync();
    SettingsManager::applyProxySetting();
    EXPECT_FALSE(QNetworkProxyFactory::usesSystemConfiguration());

    settings.setSystemProxyEnabled(true);
    EXPECT_TRUE(QNetworkProxyFactory::usesSystemConfiguration());
}

TEST_F(SettingsManagerTest, ExplicitFileIsKeptApart)
{
    const QString path = SettingsManager::appDataDir().filePath(QStringLiteral("link.ini"));
    {
        // The inner scope matters: destroying the object writes the change to the file before it
        // is opened again.
        SettingsManager link(path, QSettings::IniFormat);
        link.setDataUsePoliciesAccepted(true);
    }
    EXPECT_TRUE(SettingsManager(path, QSettings::IniFormat).dataUsePoliciesAccepted());
    EXPECT_FALSE(SettingsManager().dataUsePoliciesAccepted());
}

TEST_F(SettingsManagerTest, LicenseTextComesFromTheResource)
{
    EXPECT_EQ(SettingsManager().licenseText(), QString::fromUtf8("Qt licence \xc3\xa9t\xc3\xa9\n"));
}

// The legal notices are installed beside the program, whatever the working folder.
TEST_F(SettingsManagerTest, DocumentPathsAreTakenFromTheProgramFolder)
{
    const QString folder = QCoreApplication::applicationDirPath();
    EXPECT_EQ(SettingsManager::programFilePath(
                      QStringLiteral("3rdPartyLicenses/Software_Legal_Notices.pdf")),
              folder + QStringLiteral("/3rdPartyLicenses/Software_Legal_Notices.pdf"));
    // An absolute path comes back unchanged instead of being joined to the program folder.
    EXPECT_EQ(SettingsManager::programFilePath(QStringLiteral("/srv/notes.pdf")),
              QStringLiteral("/srv/notes.pdf"));
}

TEST_F(SettingsManagerTest, LicenseTextIsEmptyWithoutTheResource)
{
    // The resource stays unregistered for the rest of the process, so the test that expects the
    // licence text has to run before this one.
    qCleanupResources_shell_tests();
    EXPECT_TRUE(SettingsManager().licenseText().isEmpty());
}

// Permission bits of the path itself: lstat does not follow a symbolic link. The mask keeps the
// set-id and sticky bits too, so a folder of mode 02700 does not pass as 0700. A path that cannot
// be read gives 0, which also fails such a comparison.
mode_t modeOf(const QString &path)
{
    struct stat status
    {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// The settings folder "$XDG_DATA_HOME/nolva/Nolva RAID Manager", its "nolva" parent and the
// organisation folder Qt keeps the INI file in follow the private-folder rule that the bridge
// library also applies to "nolva": created 0700, an existing one of the user's tightened to
// 0700 (an older start-up left "nolva" 0755), a symbolic link or another user's refused.
TEST_F(SettingsManagerTest, InitializeMakesTheSettingsFoldersPrivate)
{
    // Both names become part of the settings path, so they are set before the path is asked for.
    QCoreApplication::setOrganizationName(QStringLiteral("nolva"));
    QCoreApplication::setApplicationName(QStringLiteral("Nolva RAID Manager"));
    const QString data = QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME"));
    const QString nolva = data + QStringLiteral("/nolva");
    const QString folder = nolva + QStringLiteral("/Nolva RAID Manager");
    ASSERT_EQ(SettingsManager::appDataPath(), folder);

    ASSERT_TRUE(SettingsManager::initialize());
    for (const QString &path : {nolva, folder, folder + QStringLiteral("/nolva")})
        EXPECT_EQ(modeOf(path), 0700u) << path.toStdString();
    {
        SettingsManager settings;
        settings.setDataUsePoliciesAccepted(true);
    }
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/nolva/Nolva RAID Manager.ini")));

    ASSERT_EQ(::chmod(QFile::encodeName(nolva).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0775), 0);
    EXPECT_TRUE(SettingsManager::initialize());
    EXPECT_EQ(modeOf(nolva), 0700u);
    EXPECT_EQ(modeOf(folder), 0700u);

    // Reports a user id one above the real one, which makes the existing folders look like another
    // user's.
    Nolva::Platform::setFolderChecks({[] { return ::geteuid() + 1; }, nullptr});
    EXPECT_FALSE(SettingsManager::initialize());
    // Must be undone before the link step, or that refusal could come from the user id and prove
    // nothing about links.
    Nolva::Platform::setFolderChecks({});

    // The moved folder still belongs to the user and has mode 0700, so the link put in its place
    // is the only reason left to refuse.
    ASSERT_TRUE(QDir().rename(folder, data + QStringLiteral("/elsewhere")));
    ASSERT_TRUE(QFile::link(data + QStringLiteral("/elsewhere"), folder));
    EXPECT_FALSE(SettingsManager::initialize());
}

} // namespace
