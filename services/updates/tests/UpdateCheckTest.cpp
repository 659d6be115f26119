/*
 * Tests the update checker from reading a manifest to starting the downloaded installer. The rule
 * tests write update.dat themselves, the check tests serve a manifest from a local HTTPS server
 * named in a link file, and the installer tests pass in scripts or archives and look for the
 * marker file a started script leaves. Before each test the fixture removes update.dat, the update
 * settings and old extraction folders, fixes the clock and counts quits. A stored manifest has to
 * be saved before the helper is made, because the helper reads it when it is created.
 */
#include "ActualVersionHelper.h"

#include "ApplicationUpdateData.h"
#include "CurrentItemsAggregator.h"
#include "DownloadManager.h"
#include "FirmwareUpdateData.h"
#include "HttpsServer.h"
#include "InstallerArchive.h"
#include "MailTestSupport.h"
#include "PrivateFolder.h"
#include "SettingsManager.h"
#include "TestCertificates.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <QtGui/private/qzipwriter_p.h>

#include <zlib.h>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using Helpers::ActualVersionHelper;
using MailTest::certificates;
using MailTest::waitUntil;
using Nolva::Test::HttpsServer;
using Nolva::Test::ScriptedAnswer;

namespace {

// Whole seconds, because the text form in update.dat carries no milliseconds; a time read back can
// then be compared for equality.
const QDateTime CheckTime(QDate(2026, 3, 4), QTime(5, 6, 7));

// Gives lower-case hex. One test puts the upper-case form into the manifest, so the comparison has
// to ignore case.
QString md5Of(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

// A file that cannot be opened reads as empty, so callers see a failed comparison or an empty JSON
// object and not an error.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when every byte was accepted. Truncating matters when a path is written again, as
// update.dat is for each table row, because the tail of a longer earlier text would otherwise
// remain.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// Drops the trailing separator, as the callers add their own "/". Chopping an empty string leaves
// it empty, which SetUp checks for before it removes folders below this root.
QString privateRoot()
{
    QString root = QString::fromStdString(Nolva::Platform::privateFolder());
    root.chop(1);
    return root;
}

// Every record the checker reports.
struct Records
{
    // Keeps the shared pointers, so the records stay readable after the signal. The connection
    // captures this object without a context, so it must live as long as the helper may report.
    explicit Records(ActualVersionHelper &helper)
    {
        QObject::connect(&helper, &ActualVersionHelper::telemetryRecordFound,
                         [this](Telemetry::ActionData::Ptr record) { list.push_back(record); });
    }
    std::vector<Telemetry::ActionData::Ptr> list;
};

// The helpers and members are public because the lambdas in the installer table receive the
// fixture by reference and call script() and work on it from outside.
class UpdateCheck : public ::testing::Test
{
public:
    // The names come before initialize(), since QSettings derives its storage place from the
    // organization and the application. The domain and the application name also form the
    // extraction folder's name.
    static void SetUpTestSuite()
    {
        MailTest::startApplicationTrustingTestCa();
        QCoreApplication::setOrganizationName(QStringLiteral("Nolva"));
        QCoreApplication::setOrganizationDomain(QStringLiteral("nolva.example"));
        QCoreApplication::setApplicationName(QStringLiteral("Nolva RAID Manager"));
        ASSERT_TRUE(SettingsManager::initialize());
    }

    // Clears what an earlier test may have left on disk, as update.dat, the settings and the
    // extraction folders outlive a fixture. The refusal tests rely on this: they take an existing
    // extraction folder as proof that something was unpacked.
    void SetUp() override
    {
        QCoreApplication::setApplicationVersion(QStringLiteral("1.2.4.0"));
        QFile::remove(SettingsManager::updateFilePath());
        SettingsManager settings;
        settings.remove(QStringLiteral("Update"));
        settings.sync();
        ASSERT_TRUE(work.isValid());
        ASSERT_FALSE(privateRoot().isEmpty());
        for (const QString &name :
             {QStringLiteral("Nolva RAID Manager"), QStringLiteral("NXPUpdater")})
            QDir(extractionFolder(name)).removeRecursively();
        // Counted, so that a test can check whether the helper asked the application to quit
        // without the test run ending.
        ActualVersionHelper::setQuitFunction([this] { ++quits; });
        ActualVersionHelper::setClock([] { return CheckTime; });
    }

    // The hooks are static and the quit function captures this fixture, so they are emptied before
    // the fixture is destroyed.
    void TearDown() override
    {
        ActualVersionHelper::setQuitFunction({});
        ActualVersionHelper::setClock({});
        DownloadManager::setDownloadFolderFunction({});
    }

    // For "NXPUpdater" this gives the private root followed by "/nolva.example.NXPUpdater". The
    // program installer is unpacked under the application's name, the system firmware updater
    // under NXPUpdater.
    static QString extractionFolder(const QString &name)
    {
        return QStringLiteral("%1/nolva.example.%2").arg(privateRoot(), name);
    }

    // update.dat's text for the manifest checked at CheckTime.
    static QByteArray savedForm(const QByteArray &manifest)
    {
        // The manifest is stored as one JSON string and not as nested JSON, so its text reads back
        // unchanged. Escaping makes the saved form longer than the manifest, which the size tests
        // further down depend on.
        QJsonObject object{{QStringLiteral("DownloadedJSONData"), QString::fromUtf8(manifest)},
                           {QStringLiteral("LastCheckDateTime"), CheckTime.toString(Qt::TextDate)}};
        return QJsonDocument(object).toJson();
    }

    // update.dat as a previous check left it.
    static void saveManifest(const QByteArray &manifest)
    {
        ASSERT_TRUE(writeAll(SettingsManager::updateFilePath(), savedForm(manifest)));
    }

    static Models::AdapterItem::Ptr adapter(int subDevice, const QString &firmware,
                                            const QString &nxp)
    {
        auto item = std::make_shared<Models::AdapterItem>();
        item->setSubDevice(static_cast<EnumTypes::SubDeviceType>(subDevice));
        item->setFirmware(firmware);
        item->setNxpVersion(nxp);
        return item;
    }

    QString workFile(const QString &name) const { return work.filePath(name); }

    // A shell script that leaves a marker file when it runs.
    QByteArray script() const { return "#!/bin/sh\necho started > '" + marker().toUtf8() + "'\n"; }
    QString marker() const { return workFile(QStringLiteral("marker")); }

    QTemporaryDir work;
    // The helper follows the adapter selected here, so a test can change the adapter after making
    // the helper and read the new results at once.
    ProxyModels::CurrentItemsAggregator aggregator;
    int quits = 0;
};

// --- Manifest rules ------------------------------------------------------------------------

TEST_F(UpdateCheck, ProgramVersionComparesHexadecimalParts)
{
    struct Row
    {
        const char *application;
        const char *manifest;
        bool upToDate;
    };
    // In the last row the part A is 10 and above 0, so the manifest is newer. In the second, a
    // decimal and a hexadecimal reading agree, while in the first the parts 4 and 10 are compared
    // as 4 and 16.
    const Row rows[] = {
            {"1.2.4.0", "1.2.10.0", false},  // 4 against 0x10
            {"1.2.4.100", "1.2.4.99", true}, // 0x100 against 0x99
            {"1.2.4.0", "1.2.4.0", true},
            {"1.2.4.0", "", true}, // an empty manifest version is the empty version
            {"1.2.4.0", "1.2.4.A", false},
    };
    for (const Row &row : rows) {
        QCoreApplication::setApplicationVersion(QString::fromLatin1(row.application));
        // Link and MD5 are given along with the version, because a program group that lacks one of
        // the three is not taken over.
        saveManifest(QStringLiteral(R"({"RAIDManagerLinux":"%1","RAIDManagerLinkLinux":"l",)"
                                    R"("RAIDManagerMD5Linux":"m"})")
                             .arg(QLatin1String(row.manifest))
                             .toUtf8());
        ActualVersionHelper helper(&aggregator, nullptr);
        EXPECT_EQ(helper.actualRAIDManagerVersion(), QLatin1String(row.manifest));
        EXPECT_EQ(helper.raidManagerUpToDate(), row.upToDate)
                << row.application << " against " << row.manifest;
    }
}

TEST_F(UpdateCheck, FirmwareRulesAndMinimums)
{
    struct Row
    {
        int subDevice; // 0: no adapter
        const char *current;
        const char *entry; // the "Adapters" element's extra keys
        const char *minimum;
        bool upToDate;
        bool outOfDate;
    };
    // Two separate limits are tested: up to date means not below the manifest's 2.0.3.1100, out of
    // date means below the minimum. 2.0.3.1057 lies between them, so both are false: an update
    // exists but is not required. An entry's own minimum replaces the default, and 1000 is above
    // 0FFF, so that row is not out of date either. An empty current version counts as up to date.
    const Row rows[] = {
            // the default minimum of the eight- and five-disk enclosures
            {1, "2.0.3.1000", "", "2.0.3.1057", false, true},
            {2, "2.0.3.1057", "", "2.0.3.1057", false, false},
            {1, "2.0.3.1100", "", "2.0.3.1057", true, false},
            // no default: the empty minimum is below every version
            {3, "0.0.0.1", "", "", false, false},
            {1, "2.0.3.1000", R"(,"RAIDFirmwareMinimum":"2.0.3.0FFF")", "2.0.3.0FFF", false, false},
            {1, "", "", "2.0.3.1057", true, false},
            {0, "", "", "", true, false},
    };
    for (const Row &row : rows) {
        saveManifest(QStringLiteral(R"({"Adapters":[{"SubDevice":%1,"RAIDFirmware":"2.0.3.1100",)"
                                    R"("RAIDFirmwareLink":"fw","RAIDFirmwareMD5":"m"%2}]})")
                             .arg(row.subDevice)
                             .arg(QLatin1String(row.entry))
                             .toUtf8());
        ActualVersionHelper helper(&aggregator, nullptr);
        // The adapter is set after the helper was made, so the values come from the helper's
        // reaction to the change. Null stands for no selected adapter and has to leave all texts
        // empty.
        if (row.subDevice != 0)
            aggregator.setCurrentAdapterItemPtr(
                    adapter(row.subDevice, QLatin1String(row.current), QString()));
        else
            aggregator.setCurrentAdapterItemPtr(nullptr);
        SCOPED_TRACE(testing::Message() << row.subDevice << " " << row.current << row.entry);
        EXPECT_EQ(helper.minimumRAIDFirmwareVersion(), QLatin1String(row.minimum));
        EXPECT_EQ(helper.actualRAIDFirmwareVersion(),
                  row.subDevice ? QStringLiteral("2.0.3.1100") : QString());
        EXPECT_EQ(helper.raidFirmwareUpToDate(), row.upToDate);
        EXPECT_EQ(helper.raidFirmwareOutOfDate(), row.outOfDate);
        // no system-firmware group: empty texts, up to date, not out of date
        EXPECT_TRUE(helper.actualSystemFirmwareVersion().isEmpty());
        EXPECT_TRUE(helper.systemFirmwareUpToDate());
        EXPECT_FALSE(helper.systemFirmwareOutOfDate());
    }
}

TEST_F(UpdateCheck, PlatformKeysPickOnlyThisPlatformsInstaller)
{
    // The expected values below hold for Linux only, so on another platform the test stops here.
    ASSERT_EQ(ActualVersionHelper::platformWord(), QStringLiteral("Linux"));
    struct Row
    {
        const char *word;   // the word the manifest's keys end with
        bool programPicked; // "RAIDManager" + word, "RAIDManagerLink" + word, "RAIDManagerMD5" +
                            // word
        bool systemPicked;  // "SystemFirmwareLink" + word, "SystemFirmwareMD5" + word
    };
    // The ending has to match exactly, including its case: "linux" and a key without an ending are
    // ignored just like the keys for Windows.
    const Row rows[] = {{"Win", false, false},
                        {"Linux", true, true},
                        {"", false, false},
                        {"linux", false, false}};
    for (const Row &row : rows) {
        const QString w = QLatin1String(row.word);
        const QString manifest =
                QStringLiteral(R"({"RAIDManager%1":"9.0.0.0","RAIDManagerLink%1":"inst",)"
                               R"("RAIDManagerMD5%1":"aa","Adapters":[{"SubDevice":1,)"
                               R"("SystemFirmware":"5.0","SystemFirmwareLink%1":"sys",)"
                               R"("SystemFirmwareMD5%1":"bb","SystemFirmwareMinimum":"4.0"}]})")
                        .arg(w);
        saveManifest(manifest.toUtf8());
        ActualVersionHelper helper(&aggregator, nullptr);
        // The system firmware 3.0 is below the manifest's minimum 4.0, so it is out of date once
        // the group is picked.
        aggregator.setCurrentAdapterItemPtr(
                adapter(1, QStringLiteral("1.0"), QStringLiteral("3.0")));
        SCOPED_TRACE(row.word);
        EXPECT_EQ(helper.raidManagerDownloadLink(),
                  row.programPicked ? QStringLiteral("inst") : QString());
        EXPECT_EQ(helper.raidManagerFileMD5(),
                  row.programPicked ? QStringLiteral("aa") : QString());
        EXPECT_EQ(helper.raidManagerUpToDate(), !row.programPicked);
        EXPECT_EQ(helper.systemFirmwareDownloadLink(),
                  row.systemPicked ? QStringLiteral("sys") : QString());
        // The minimum's own key has no platform ending, yet it is dropped when the link and MD5
        // keys belong to another platform: the group is taken whole or not at all.
        EXPECT_EQ(helper.minimumSystemFirmwareVersion(),
                  row.systemPicked ? QStringLiteral("4.0") : QString());
        EXPECT_EQ(helper.systemFirmwareOutOfDate(), row.systemPicked);
        EXPECT_EQ(helper.currentSystemFirmwareVersion(), QStringLiteral("3.0"));
    }
}

TEST_F(UpdateCheck, LaterMatchingEntryWinsAndOtherDevicesAreIgnored)
{
    // For device 1 the first entry gives 1.0 and the fourth replaces it with 3.0. The last entry
    // would give 4.0 but has no MD5, so it is skipped and does not clear the earlier match.
    saveManifest(R"({"Adapters":[
        {"SubDevice":1,"RAIDFirmware":"1.0","RAIDFirmwareLink":"a","RAIDFirmwareMD5":"m1"},
        {"SubDevice":"1","RAIDFirmware":"7.0","RAIDFirmwareLink":"s","RAIDFirmwareMD5":"ms"},
        {"SubDevice":2,"RAIDFirmware":"8.0","RAIDFirmwareLink":"b","RAIDFirmwareMD5":"m2"},
        {"SubDevice":1,"RAIDFirmware":"3.0","RAIDFirmwareLink":"c","RAIDFirmwareMD5":"m3"},
        {"SubDevice":1,"RAIDFirmware":"4.0","RAIDFirmwareLink":"d"}]})");
    ActualVersionHelper helper(&aggregator, nullptr);
    QSignalSpy updated(&helper, &ActualVersionHelper::actualVersionUpdated);
    aggregator.setCurrentAdapterItemPtr(adapter(1, QStringLiteral("1.0"), {}));
    // One change of the adapter gives exactly one signal, although two entries matched on the way.
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(helper.actualRAIDFirmwareVersion(), QStringLiteral("3.0"));
    EXPECT_EQ(helper.raidFirmwareDownloadLink(), QStringLiteral("c"));
    EXPECT_EQ(helper.raidFirmwareFileMD5(), QStringLiteral("m3"));

    // a non-number "SubDevice" reads as 0
    aggregator.setCurrentAdapterItemPtr(adapter(0, QStringLiteral("1.0"), {}));
    // The entry whose "SubDevice" is the text "1" is therefore picked for device 0 and was passed
    // over for device 1.
    EXPECT_EQ(helper.actualRAIDFirmwareVersion(), QStringLiteral("7.0"));
}

// --- update.dat and the manifest download ---------------------------------------------------

struct Served
{
    // Takes the certificate identity as a parameter so that a test can serve the same manifest
    // under one the client must refuse.
    explicit Served(const Nolva::Test::PemIdentity &identity = certificates().trusted())
        : server(identity, 60s, 10s)
    {
        // A constructor cannot use the fatal assertions, so the outcome is kept here and each test
        // asserts it before it goes on.
        ok = certificates().isValid() && server.start();
        // Without this a proxy set up on the machine could take the requests meant for localhost.
        manager.setProxy(QNetworkProxy::NoProxy);
    }
    QString url(const QString &path) const
    {
        return QStringLiteral("https://localhost:%1%2").arg(server.port()).arg(path);
    }
    void serve(const std::string &path, const QByteArray &body, int status = 200)
    {
        ScriptedAnswer answer;
        answer.status = status;
        answer.body = body.toStdString();
        serve(path, answer);
    }
    // Both methods get the same answer, so it does not matter which of them the download uses
    // first.
    void serve(const std::string &path, const ScriptedAnswer &answer)
    {
        server.setAnswer("HEAD", path, answer);
        server.setAnswer("GET", path, answer);
    }
    bool requested(const std::string &path) const
    {
        for (const auto &request : server.requests()) {
            if (request.path == path)
                return true;
        }
        return false;
    }
    // Points the checker's link file at path on this server.
    void link(ActualVersionHelper &helper, const QString &folder, const QString &path) const
    {
        // The file is synced before the helper is told the folder, so the link is on disk when the
        // helper reads it.
        QSettings file(QDir(folder).filePath(QLatin1String(ActualVersionHelper::LinkFileName)),
                       QSettings::IniFormat);
        file.setValue(QStringLiteral("DefaultJSONLink"), url(path));
        file.sync();
        helper.setLinkFileFolder(folder);
    }

    // The members are destroyed in reverse order, so the network manager goes before the server. A
    // helper that uses the manager is declared after this object for the same reason.
    HttpsServer server;
    QNetworkAccessManager manager;
    bool ok = false;
};

// False means that the check did not start or did not end in time. True says only that it ended,
// so callers look at errorWhileChecking() for the result. The check has to be asynchronous: one
// that finished inside checkNow() would be reported as not started.
bool checkAndWait(ActualVersionHelper &helper)
{
    helper.checkNow();
    return helper.checkingNow() && waitUntil([&] { return !helper.checkingNow(); });
}

TEST_F(UpdateCheck, ManifestUrlComesFromTheLinkFile)
{
    ActualVersionHelper helper(&aggregator, nullptr);
    helper.setLinkFileFolder(work.path());
    EXPECT_EQ(helper.manifestUrl(), ActualVersionHelper::builtInManifestUrl());
    EXPECT_EQ(helper.manifestUrl().scheme(), QStringLiteral("https"));
    EXPECT_TRUE(helper.manifestUrl().host().endsWith(QStringLiteral(".example")));
    EXPECT_EQ(helper.manifestUrl().path(), QStringLiteral("/app/1/update/wqtv2/prod/WQT2.json"));

    QSettings file(work.filePath(QLatin1String(ActualVersionHelper::LinkFileName)),
                   QSettings::IniFormat);
    file.setValue(QStringLiteral("Other"), QStringLiteral("x"));
    file.sync();
    // A link file without the key counts like no file, so the built-in address stays in use.
    EXPECT_EQ(helper.manifestUrl(), ActualVersionHelper::builtInManifestUrl());
    file.setValue(QStringLiteral("DefaultJSONLink"), QStringLiteral("https://localhost:1/m.json"));
    file.sync();
    // The folder is not set again after the file changed, so this shows that the link is read on
    // each call and not remembered.
    EXPECT_EQ(helper.manifestUrl(), QUrl(QStringLiteral("https://localhost:1/m.json")));
}

TEST_F(UpdateCheck, FailedCheckKeepsManifestAndSavesNullWithoutOne)
{
    Served served;
    ASSERT_TRUE(served.ok);
    served.serve("/m.json", "gone", 500);
    ActualVersionHelper helper(&aggregator, &served.manager);
    served.link(helper, work.path(), QStringLiteral("/m.json"));
    // A null time marks that no check was ever made; the text for display must still not be empty.
    EXPECT_TRUE(helper.lastCheck().isNull());
    EXPECT_FALSE(helper.lastCheckString().isEmpty());
    QSignalSpy state(&helper, &ActualVersionHelper::checkStateChanged);
    ASSERT_TRUE(checkAndWait(helper));
    EXPECT_TRUE(helper.errorWhileChecking());
    // The time of a failed check is recorded as well, and a new helper reads it back from the file
    // below.
    EXPECT_EQ(helper.lastCheck(), CheckTime);
    // One signal for the start and one for the end.
    EXPECT_EQ(state.count(), 2);

    const QJsonObject saved =
            QJsonDocument::fromJson(readAll(SettingsManager::updateFilePath())).object();
    // With no manifest to keep, the key is written as JSON null and not left out or saved as an
    // empty string.
    EXPECT_TRUE(saved.value(QStringLiteral("DownloadedJSONData")).isNull());
    EXPECT_EQ(saved.value(QStringLiteral("LastCheckDateTime")).toString(),
              CheckTime.toString(Qt::TextDate));
    // A line break and four spaces before a key show that the file is written in the indented
    // form, the one savedForm() builds.
    EXPECT_TRUE(readAll(SettingsManager::updateFilePath()).contains("\n    \""));

    ActualVersionHelper reloaded(&aggregator, nullptr);
    EXPECT_EQ(reloaded.lastCheck(), CheckTime);
    EXPECT_TRUE(reloaded.actualRAIDManagerVersion().isEmpty());
}

TEST_F(UpdateCheck, LaterChecksKeepProgramGroupAndClearAdapterGroups)
{
    Served served;
    ASSERT_TRUE(served.ok);
    saveManifest(R"({"RAIDManagerLinux":"1.3","RAIDManagerLinkLinux":"i","RAIDManagerMD5Linux":"m",
        "USB-firmware":"usb","Adapters":[{"SubDevice":1,"RAIDFirmware":"2.0","RAIDFirmwareLink":"f",
        "RAIDFirmwareMD5":"fm"}]})");
    // Two kinds of failure to renew are compared: a check that fails leaves every group in use,
    // while a check that succeeds replaces the adapter group even with nothing.
    ActualVersionHelper helper(&aggregator, &served.manager);
    aggregator.setCurrentAdapterItemPtr(adapter(1, QStringLiteral("1.0"), {}));
    served.link(helper, work.path(), QStringLiteral("/m.json"));
    ASSERT_EQ(helper.actualRAIDManagerVersion(), QStringLiteral("1.3"));
    ASSERT_EQ(helper.raidFirmwareDownloadLink(), QStringLiteral("f"));

    // not JSON: an error of the check, as a network error is; the stored manifest stays in use
    served.serve("/m.json", "<html>");
    QSignalSpy updated(&helper, &ActualVersionHelper::actualVersionUpdated);
    ASSERT_TRUE(checkAndWait(helper));
    EXPECT_TRUE(helper.errorWhileChecking());
    EXPECT_EQ(helper.actualRAIDManagerVersion(), QStringLiteral("1.3"));
    EXPECT_EQ(helper.raidFirmwareDownloadLink(), QStringLiteral("f"));
    // Emptied so that the count below belongs to the second check alone.
    updated.clear();

    // an incomplete program group and no USB key leave them; the adapter group is cleared
    served.serve("/m.json", R"({"RAIDManagerLinux":"9.9","RAIDManagerLinkLinux":"x"})");
    ASSERT_TRUE(checkAndWait(helper));
    EXPECT_FALSE(helper.errorWhileChecking());
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(helper.actualRAIDManagerVersion(), QStringLiteral("1.3"));
    EXPECT_EQ(helper.raidManagerDownloadLink(), QStringLiteral("i"));
    EXPECT_EQ(helper.usbFirmwareLink(), QStringLiteral("usb"));
    EXPECT_TRUE(helper.raidFirmwareDownloadLink().isEmpty());
    EXPECT_TRUE(helper.actualRAIDFirmwareVersion().isEmpty());
    // Device 1 has a default minimum, but it applies only together with a firmware entry, so it
    // disappears with the group.
    EXPECT_TRUE(helper.minimumRAIDFirmwareVersion().isEmpty());
}

// Only a 200 answer whose body is a manifest (a JSON object) that update.dat can hold replaces
// the stored one. A redirect (never followed), an HTML page, a JSON array, a body past the bound
// or a manifest whose saved form would be longer than update.dat's reader takes is an error of
// the check, and the stored manifest stays, in use, in update.dat and after a restart.
TEST_F(UpdateCheck, OnlyAManifestReplacesTheStoredOne)
{
    // The two manifests differ in their version, 1.3 and 6.6, so the version the helper reports
    // tells which one is in use.
    const QByteArray stored = R"({"RAIDManagerLinux":"1.3","RAIDManagerLinkLinux":"i",)"
                              R"("RAIDManagerMD5Linux":"m"})";
    const QByteArray other = R"({"RAIDManagerLinux":"6.6","RAIDManagerLinkLinux":"o",)"
                             R"("RAIDManagerMD5Linux":"e"})";
    // A manifest of the largest size a check accepts, padded with quotes, which update.dat
    // writes escaped: twice their size.
    QByteArray atTheBound = other;
    atTheBound.chop(1);
    atTheBound += R"(,"pad":")";
    // The last 2 bytes are kept for the closing quote and brace, and an escaped quote takes 2
    // bytes, so the space left must be even. With 7 bytes left, one "a" goes in first and three
    // escaped quotes fill the other 6.
    if ((DownloadManager::MaxDataBytes - atTheBound.size() - 2) % 2 != 0)
        atTheBound += 'a';
    atTheBound += QByteArray("\\\"").repeated(
            static_cast<int>((DownloadManager::MaxDataBytes - atTheBound.size() - 2) / 2));
    atTheBound += "\"}";
    ASSERT_EQ(atTheBound.size(), DownloadManager::MaxDataBytes);
    // Raw control bytes, which the JSON reader takes inside a string and update.dat writes as
    // six bytes each ("\u0001"): the longest manifest update.dat can hold whole, within what
    // its reader takes, and one byte longer.
    QByteArray controls = other;
    controls.chop(1);
    controls += ",\"pad\":\"";
    // The saved form is measured with an empty pad, so room is what the pad may add to it. With 20
    // bytes of room, 3 control bytes take 18 and 2 letters take the rest, which hits the bound
    // exactly.
    const qint64 room = ActualVersionHelper::MaxSavedCheckSize - savedForm(controls + "\"}").size();
    controls += QByteArray(int(room / 6), '\x01') + QByteArray(int(room % 6), 'a');
    const QByteArray controlsAtTheBound = controls + "\"}";
    const QByteArray controlsPastTheBound = controls + "a\"}";
    ASSERT_EQ(savedForm(controlsAtTheBound).size(), ActualVersionHelper::MaxSavedCheckSize);
    // The manifest itself is less than half the size a download may have, so the refusal in the
    // last row can only come from the bound on the saved form.
    ASSERT_LT(controlsPastTheBound.size(), DownloadManager::MaxDataBytes / 2);
    struct Row
    {
        const char *what;
        int status;
        QByteArray body;
        std::uint64_t generatedBytes; // in place of body
        bool replaced;
    };
    const std::vector<Row> rows = {
            {"302 with a manifest as its body", 302, other, 0, false},
            {"HTML page", 200, "<html><body>Sign in to the network</body></html>", 0, false},
            {"JSON array", 200, "[1, 2]", 0, false},
            {"body past the bound", 200, {}, DownloadManager::MaxDataBytes + 1, false},
            {"server error", 500, other, 0, false},
            {"a manifest", 200, other, 0, true},
            {"a manifest at the bound", 200, atTheBound, 0, true},
            {"control bytes update.dat holds at its reader's bound", 200, controlsAtTheBound, 0,
             true},
            {"control bytes update.dat cannot hold", 200, controlsPastTheBound, 0, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        saveManifest(stored);
        Served served;
        ASSERT_TRUE(served.ok);
        ScriptedAnswer answer;
        answer.status = row.status;
        answer.body = row.body.toStdString();
        answer.generatedBodyBytes = row.generatedBytes;
        // Sent with every row, though only the 302 gives it a meaning. The target serves the
        // acceptable manifest, so a followed redirect would show up as version 6.6 as well as in
        // the list of requests.
        answer.headers = {{"Location", served.url(QStringLiteral("/elsewhere")).toStdString()}};
        served.serve("/m.json", answer);
        served.serve("/elsewhere", other);
        {
            // This helper is destroyed at the end of the block, so what is checked after it comes
            // from update.dat and not from memory.
            ActualVersionHelper helper(&aggregator, &served.manager);
            served.link(helper, work.path(), QStringLiteral("/m.json"));
            ASSERT_TRUE(checkAndWait(helper));
            EXPECT_EQ(helper.errorWhileChecking(), !row.replaced);
            EXPECT_EQ(helper.lastCheck(), CheckTime);
            EXPECT_EQ(helper.actualRAIDManagerVersion(),
                      row.replaced ? QStringLiteral("6.6") : QStringLiteral("1.3"));
        }
        const QJsonObject saved =
                QJsonDocument::fromJson(readAll(SettingsManager::updateFilePath())).object();
        // The bodies are compared inside EXPECT_TRUE, so a mismatch does not print texts that may
        // be as long as MaxDataBytes.
        EXPECT_TRUE(saved.value(QStringLiteral("DownloadedJSONData")).toString().toUtf8() ==
                    (row.replaced ? row.body : stored));
        ActualVersionHelper restarted(&aggregator, nullptr);
        EXPECT_EQ(restarted.actualRAIDManagerVersion(),
                  row.replaced ? QStringLiteral("6.6") : QStringLiteral("1.3"));
        EXPECT_FALSE(served.requested("/elsewhere"));
    }
}

TEST_F(UpdateCheck, SecondCheckRestartsTheDownload)
{
    Served served;
    ASSERT_TRUE(served.ok);
    ScriptedAnswer stall;
    // The server accepts the request and stays silent, so the first check is still running when
    // the second one is asked for.
    stall.mode = ScriptedAnswer::Mode::NeverAnswer;
    served.server.setAnswer("HEAD", "/m.json", stall);
    served.server.setAnswer("GET", "/m.json", stall);
    ActualVersionHelper helper(&aggregator, &served.manager);
    served.link(helper, work.path(), QStringLiteral("/m.json"));
    QSignalSpy state(&helper, &ActualVersionHelper::checkStateChanged);
    helper.checkNow();
    // Waiting for the request makes sure that the restart interrupts a download already under way
    // and not one still being prepared.
    ASSERT_TRUE(waitUntil([&] { return !served.server.requests().empty(); }));
    helper.checkNow();
    // the first download ended once; the second still runs
    EXPECT_TRUE(helper.checkingNow());
    // Start of the first check, its end, and start of the second. The aborted download must not
    // report its end a second time later.
    EXPECT_EQ(state.count(), 3);
    served.serve("/m.json", R"({"USB-firmware":"usb"})");
    helper.checkNow();
    ASSERT_TRUE(waitUntil([&] { return !helper.checkingNow(); }));
    EXPECT_FALSE(helper.errorWhileChecking());
    EXPECT_EQ(helper.usbFirmwareLink(), QStringLiteral("usb"));
}

TEST_F(UpdateCheck, BadCertificatesFailTheCheck)
{
    // Two identities are refused: one from an authority the application does not trust and one
    // made out to another name. The manifest is complete, so a version in use afterwards would
    // mean that the connection had been accepted.
    for (const auto *identity : {&certificates().untrusted(), &certificates().wrongName()}) {
        Served served(*identity);
        ASSERT_TRUE(served.ok);
        served.serve("/m.json", R"({"RAIDManagerLinux":"9.9","RAIDManagerLinkLinux":"x",)"
                                R"("RAIDManagerMD5Linux":"m"})");
        ActualVersionHelper helper(&aggregator, &served.manager);
        served.link(helper, work.path(), QStringLiteral("/m.json"));
        ASSERT_TRUE(checkAndWait(helper));
        EXPECT_TRUE(helper.errorWhileChecking());
        EXPECT_TRUE(helper.actualRAIDManagerVersion().isEmpty());
    }
}

// --- First start and update records ---------------------------------------------------------

TEST_F(UpdateCheck, FirstRunRecordsInstallAndUpdateOnce)
{
    struct Row
    {
        QVariant flag; // invalid: absent
        QVariant previous;
        int code; // 0: no record
    };
    // With neither value stored the start counts as an installation, and a different previous
    // version with the flag at false counts as an update. The flag at true means that
    // updateRAIDManager() already recorded the update before the restart, so the same version
    // change gives no second record.
    const Row rows[] = {
            {QVariant(), QVariant(), Telemetry::ApplicationUpdateData::Installed},
            {false, QStringLiteral("1.2.3.0"), Telemetry::ApplicationUpdateData::Updated},
            {false, QStringLiteral("1.2.4.0"), 0},
            {false, QVariant(), 0},
            {true, QStringLiteral("1.2.3.0"), 0},
    };
    for (const Row &row : rows) {
        {
            SettingsManager settings;
            settings.remove(QStringLiteral("Update"));
            if (row.flag.isValid())
                settings.setValue(QStringLiteral("Update/FirstRunFlag"), row.flag);
            if (row.previous.isValid())
                settings.setValue(QStringLiteral("Update/PreviousRAIDManagerVersion"),
                                  row.previous);
            // Written out before the helper is made, which reads the same settings through its own
            // access.
            settings.sync();
        }
        ActualVersionHelper helper(&aggregator, nullptr);
        Records records(helper);
        // The first call stores the flag as false and the running version as the previous one, so
        // the second finds nothing to report. This is why at most one record is expected.
        helper.collectTelemetryForFirstStartOrFreshInstall();
        helper.collectTelemetryForFirstStartOrFreshInstall();
        SCOPED_TRACE(row.code);
        ASSERT_EQ(records.list.size(), row.code ? 1U : 0U);
        if (row.code) {
            const auto *record =
                    dynamic_cast<const Telemetry::ApplicationUpdateData *>(records.list[0].get());
            ASSERT_NE(record, nullptr);
            EXPECT_EQ(record->code(), row.code);
            EXPECT_EQ(record->newVersion(), QStringLiteral("1.2.4.0"));
        }
        SettingsManager settings;
        EXPECT_EQ(settings.value(QStringLiteral("Update/FirstRunFlag")).toBool(), false);
        EXPECT_EQ(settings.value(QStringLiteral("Update/PreviousRAIDManagerVersion")).toString(),
                  QStringLiteral("1.2.4.0"));
    }
}

// --- Installer start: end to end and refusals -----------------------------------------------

// Sets the Unix mode of the named entries in the central directory: the zip writer keeps only
// the read and write bits of the permissions it is given.
QByteArray withExecutableEntries(QByteArray zip, const QStringList &names)
{
    const QByteArray signature("PK\x01\x02", 4);
    // 46 is the fixed length of a central directory header, so the check keeps the reads and
    // writes at offsets 28 to 41 inside the data. The search goes on 4 bytes after each match, and
    // entries whose names are not listed are left as they are.
    for (int at = zip.indexOf(signature); at >= 0 && at + 46 <= zip.size();
         at = zip.indexOf(signature, at + 4)) {
        const auto byteAt = [&zip](int offset) { return static_cast<quint8>(zip.at(offset)); };
        // The length is little-endian: for "bin/setup.sh" the bytes are 12 and 0. The name follows
        // directly after the fixed part.
        const int nameLength = byteAt(at + 28) | (byteAt(at + 29) << 8);
        const QString name = QString::fromUtf8(zip.mid(at + 46, nameLength));
        if (!names.contains(name))
            continue;
        // The Unix mode is the upper half of the external attributes, which start at offset 38.
        // Octal 100755 is 0x81ED, so offset 40 gets 0xED and offset 41 gets 0x81.
        const quint32 mode = 0100755; // regular file, rwxr-xr-x
        zip[at + 40] = static_cast<char>(mode & 0xff);
        zip[at + 41] = static_cast<char>((mode >> 8) & 0xff);
    }
    return zip;
}

// Builds an archive at path; the named entries become executable.
QByteArray zipOf(const std::function<void(QZipWriter &)> &fill, const QString &path,
                 const QStringList &executables = {})
{
    {
        // The writer lives in its own block so that the file is finished and released before it is
        // read back and patched.
        QZipWriter writer(path);
        fill(writer);
        writer.close();
    }
    // The bytes returned are the patched ones, as they are on disk, so their MD5 is the one a
    // manifest has to name. Empty means that the file could not be written.
    const QByteArray bytes = withExecutableEntries(readAll(path), executables);
    return writeAll(path, bytes) ? bytes : QByteArray();
}

// One entry of an archive written byte by byte, so that its headers may declare any size.
struct RawEntry
{
    QByteArray name;
    QByteArray data; // as stored: the bytes themselves, or a raw deflate stream
    bool deflated = false;
    quint32 declaredSize = 0; // the uncompressed size both headers declare
    quint32 crc = 0;
};

// Zip fields are little-endian, so the low byte goes first whatever the host's byte order: 0x1234
// becomes 34 12.
void append16(QByteArray &out, quint32 value)
{
    out.append(static_cast<char>(value & 0xff));
    out.append(static_cast<char>((value >> 8) & 0xff));
}

// The low half goes first, so the signature 0x04034b50 comes out as the letters PK followed by 3
// and 4.
void append32(QByteArray &out, quint32 value)
{
    append16(out, value & 0xffff);
    append16(out, value >> 16);
}

// A zip archive of entries made on a Unix host with the mode rwxr-xr-x.
QByteArray rawZip(const std::vector<RawEntry> &entries)
{
    QByteArray zip;
    QByteArray directory;
    for (const RawEntry &entry : entries) {
        // The local header and the directory record share this run of fields, from the version
        // needed to the length of the extra field. Writing both through one lambda keeps the sizes
        // they declare identical, even when a size is deliberately untrue.
        const auto fields = [&entry](QByteArray &out) {
            append16(out, 20);
            append16(out, 0);                      // flags
            append16(out, entry.deflated ? 8 : 0); // method
            append16(out, 0);                      // time
            append16(out, (1 << 5) | 1);           // 1980-01-01
            append32(out, entry.crc);
            append32(out, static_cast<quint32>(entry.data.size()));
            append32(out, entry.declaredSize);
            append16(out, static_cast<quint32>(entry.name.size()));
            append16(out, 0);
        };
        // Taken before the local header is added, because the directory record has to point at the
        // start of that header.
        const auto offset = static_cast<quint32>(zip.size());
        append32(zip, 0x04034b50);
        fields(zip);
        zip.append(entry.name);
        zip.append(entry.data);
        append32(directory, 0x02014b50);
        append16(directory, (3 << 8) | 20); // made on Unix
        fields(directory);
        append16(directory, 0);              // comment length
        append16(directory, 0);              // disk
        append16(directory, 0);              // internal attributes
        // The mode belongs in the upper 16 bits; the lower ones hold DOS attributes and stay 0.
        append32(directory, 0100755U << 16); // regular file, rwxr-xr-x
        append32(directory, offset);
        directory.append(entry.name);
    }
    // The directory follows the last entry, and the end record after it gives the number of
    // entries twice, for this disk and in total, then the directory's size and offset. A reader
    // starts from this record, so it must come last.
    const auto directoryOffset = static_cast<quint32>(zip.size());
    zip.append(directory);
    append32(zip, 0x06054b50);
    append16(zip, 0);
    append16(zip, 0);
    append16(zip, static_cast<quint32>(entries.size()));
    append16(zip, static_cast<quint32>(entries.size()));
    append32(zip, static_cast<quint32>(directory.size()));
    append32(zip, directoryOffset);
    append16(zip, 0);
    return zip;
}

// An entry whose declared size and checksum agree with its data. A test that needs an untrue
// header starts from this and changes one field.
RawEntry storedEntry(const QByteArray &name, const QByteArray &data)
{
    return {name, data, false, static_cast<quint32>(data.size()),
            static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef *>(data.constData()),
                                       static_cast<uInt>(data.size())))};
}

// A raw deflate stream of mebibytes MiB of zeros, about a kilobyte per MiB: the stream of one
// MiB after a full flush (which starts the compressor afresh) repeated, then an empty final block.
QByteArray deflatedZeros(int mebibytes)
{
    z_stream stream{};
    // The negative window size makes zlib leave out its own header and checksum, as zip entries
    // hold the bare deflate stream.
    if (deflateInit2(&stream, 9, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    QByteArray zeros(1024 * 1024, '\0');
    QByteArray block(64 * 1024, '\0');
    stream.next_in = reinterpret_cast<Bytef *>(zeros.data());
    stream.avail_in = static_cast<uInt>(zeros.size());
    stream.next_out = reinterpret_cast<Bytef *>(block.data());
    stream.avail_out = static_cast<uInt>(block.size());
    // Space left in the output shows that the flush was completed. A flush cut off by a full
    // buffer would leave a block that cannot be repeated.
    const bool made =
            deflate(&stream, Z_FULL_FLUSH) == Z_OK && stream.avail_in == 0 && stream.avail_out > 0;
    // Cut to the bytes produced, since the unused rest of the buffer would otherwise be repeated
    // as part of the stream.
    block.resize(block.size() - static_cast<int>(stream.avail_out));
    deflateEnd(&stream);
    if (!made)
        return {};
    QByteArray out = block.repeated(mebibytes);
    // The low three bits of the first byte mark a final block with fixed codes, and the zero bits
    // after them are its end mark. Without a final block the stream would never count as ended.
    out.append("\x03\x00", 2);
    return out;
}

// A raw deflate stream of data.
QByteArray deflated(const QByteArray &data)
{
    // The output holds the worst case for this input plus a margin, so a single deflate call can
    // finish the stream. Any result but Z_STREAM_END is treated as a failure and gives an empty
    // array.
    QByteArray out(static_cast<int>(compressBound(static_cast<uLong>(data.size()))) + 64, '\0');
    z_stream stream{};
    if (deflateInit2(&stream, 9, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    // next_in may be declared without const, but deflate only reads from it, so the caller's data
    // stays unchanged.
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const bool made = deflate(&stream, Z_FINISH) == Z_STREAM_END;
    out.resize(static_cast<int>(stream.total_out));
    deflateEnd(&stream);
    return made ? out : QByteArray();
}

// Unsigned on purpose for the sizes below: 2560 * MiB is 2684354560, which fits 32 unsigned bits
// but not a signed int.
constexpr quint32 MiB = 1024 * 1024;

// Giving this to the zip writer does not make an entry executable; its name must also be in the
// list passed to zipOf().
constexpr QFile::Permissions Executable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr QFile::Permissions Plain = QFile::ReadOwner | QFile::WriteOwner;

TEST_F(UpdateCheck, CheckDownloadAndStartInstaller)
{
    Served served;
    ASSERT_TRUE(served.ok);
    QCoreApplication::setApplicationVersion(QStringLiteral("1.2.4.0"));
    // Two entries are executable, and only setup.sh, the earlier one, writes the marker. The
    // marker therefore also shows which of the two was started.
    const QByteArray archive = zipOf(
            [this](QZipWriter &zip) {
                zip.setCreationPermissions(Plain);
                zip.addFile(QStringLiteral("docs/readme.txt"), QByteArray("read me"));
                zip.addFile(QStringLiteral("data/zeros.bin"), QByteArray(3 * MiB, '\0'));
                zip.setCreationPermissions(Executable);
                zip.addFile(QStringLiteral("bin/setup.sh"), script());
                zip.addFile(QStringLiteral("bin/other.sh"), QByteArray("#!/bin/sh\n"));
            },
            workFile(QStringLiteral("built.zip")),
            {QStringLiteral("bin/setup.sh"), QStringLiteral("bin/other.sh")});
    served.serve("/installer.zip", archive);
    // The manifest can only be written once the archive exists, as it names the archive's MD5. The
    // hash is given in upper case here to show that its case does not matter.
    served.serve(
            "/m.json",
            QStringLiteral(R"({"RAIDManagerLinux":"1.2.5.0","RAIDManagerLinkLinux":"%1",)"
                           R"("RAIDManagerMD5Linux":"%2"})")
                    .arg(served.url(QStringLiteral("/installer.zip")), md5Of(archive).toUpper())
                    .toUtf8());
    QDir(work.path()).mkdir(QStringLiteral("dl"));
    const QString downloads = workFile(QStringLiteral("dl"));
    // Keeps the download inside the temporary folder, and the path check below proves that the
    // hook was used.
    DownloadManager::setDownloadFolderFunction([downloads] { return downloads; });

    ActualVersionHelper helper(&aggregator, &served.manager);
    Records records(helper);
    served.link(helper, work.path(), QStringLiteral("/m.json"));
    ASSERT_TRUE(checkAndWait(helper));
    EXPECT_FALSE(helper.errorWhileChecking());
    EXPECT_EQ(helper.actualRAIDManagerVersion(), QStringLiteral("1.2.5.0"));
    EXPECT_FALSE(helper.raidManagerUpToDate());
    EXPECT_TRUE(readAll(SettingsManager::updateFilePath()).contains("RAIDManagerLinkLinux"));

    // Asking for the prepared manager is enough to get the download going; the test only waits for
    // its end.
    DownloadManager *downloader = helper.preparedInstallerDownloadManager();
    ASSERT_TRUE(waitUntil([&] { return downloader->complete(); }));
    ASSERT_FALSE(downloader->hasError());
    EXPECT_TRUE(downloader->md5HashEqual());
    const QString downloaded = downloader->absoluteFilePath();
    ASSERT_TRUE(downloaded.startsWith(downloads)) << downloaded.toStdString();

    ASSERT_TRUE(helper.updateRAIDManager(QUrl::fromLocalFile(downloaded)));
    EXPECT_TRUE(waitUntil([&] { return QFile::exists(marker()); }));
    EXPECT_TRUE(QFile::exists(extractionFolder(QStringLiteral("Nolva RAID Manager")) +
                              QStringLiteral("/docs/readme.txt")));
    // The content is compared whole, so an extraction that stopped partway through the 3 MiB would
    // be noticed.
    EXPECT_EQ(readAll(extractionFolder(QStringLiteral("Nolva RAID Manager")) +
                      QStringLiteral("/data/zeros.bin")),
              QByteArray(3 * MiB, '\0'));
    // Starting the program's installer asks the application to quit once, whereas the system
    // firmware updater leaves it running.
    EXPECT_EQ(quits, 1);
    ASSERT_EQ(records.list.size(), 1U);
    const auto *record =
            dynamic_cast<const Telemetry::ApplicationUpdateData *>(records.list[0].get());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->code(), Telemetry::ApplicationUpdateData::Updated);
    EXPECT_EQ(record->newVersion(), QStringLiteral("1.2.5.0"));
    SettingsManager settings;
    // The update is recorded now, before the restart. The flag at true keeps the first start of
    // the new version from recording it again, and the version stored as previous is the running
    // one, not the new one.
    EXPECT_EQ(settings.value(QStringLiteral("Update/FirstRunFlag")).toBool(), true);
    EXPECT_EQ(settings.value(QStringLiteral("Update/PreviousRAIDManagerVersion")).toString(),
              QStringLiteral("1.2.4.0"));
}

// An installer or updater that is no archive arrives without the execute bit. The update gives
// it the owner's execute bit once its MD5 matches the manifest, and starts it; a file whose MD5
// does not match never gets the bit.
TEST_F(UpdateCheck, BareInstallerIsDownloadedAndStarted)
{
    struct Row
    {
        const char *what;
        // Pointers to members let both kinds of update go through the same steps. The declared
        // parameter type also selects the overload that takes a path and not the one that takes a
        // URL.
        DownloadManager *(ActualVersionHelper::*prepared)();
        bool (ActualVersionHelper::*update)(const QString &);
        int quits;
    };
    const std::vector<Row> rows = {
            {"program installer", &ActualVersionHelper::preparedInstallerDownloadManager,
             &ActualVersionHelper::updateRAIDManager, 1},
            {"system firmware updater", &ActualVersionHelper::preparedSystemFirmwareDownloadManager,
             &ActualVersionHelper::updateSystemFirmware, 0},
    };
    QDir(work.path()).mkdir(QStringLiteral("dl"));
    const QString downloads = workFile(QStringLiteral("dl"));
    DownloadManager::setDownloadFolderFunction([downloads] { return downloads; });
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        quits = 0;
        // The marker of the row before would otherwise satisfy the wait below without anything
        // having been started.
        QFile::remove(marker());
        Served served;
        ASSERT_TRUE(served.ok);
        served.serve("/setup.sh", script());
        const QString link = served.url(QStringLiteral("/setup.sh"));
        const QString md5 = md5Of(script());
        served.serve("/m.json",
                     QStringLiteral(R"({"RAIDManagerLinux":"1.2.5.0","RAIDManagerLinkLinux":"%1",)"
                                    R"("RAIDManagerMD5Linux":"%2","Adapters":[{"SubDevice":1,)"
                                    R"("SystemFirmware":"5.1","SystemFirmwareLinkLinux":"%1",)"
                                    R"("SystemFirmwareMD5Linux":"%2"}]})")
                             .arg(link, md5)
                             .toUtf8());
        ActualVersionHelper helper(&aggregator, &served.manager);
        aggregator.setCurrentAdapterItemPtr(adapter(1, {}, QStringLiteral("5.0")));
        served.link(helper, work.path(), QStringLiteral("/m.json"));
        ASSERT_TRUE(checkAndWait(helper));
        ASSERT_FALSE(helper.errorWhileChecking());

        // a file of other bytes stays as it is and is not started
        const QString tampered = workFile(QStringLiteral("tampered.sh"));
        // One extra line break keeps the script runnable but changes its MD5, so only the hash
        // comparison can stop it.
        ASSERT_TRUE(writeAll(tampered, script() + "\n"));
        const QFile::Permissions before = QFileInfo(tampered).permissions();
        EXPECT_FALSE((helper.*row.update)(tampered));
        EXPECT_EQ(QFileInfo(tampered).permissions(), before);

        DownloadManager *downloader = (helper.*row.prepared)();
        ASSERT_TRUE(waitUntil([&] { return downloader->complete(); }));
        ASSERT_FALSE(downloader->hasError());
        ASSERT_TRUE(downloader->md5HashEqual());
        const QString downloaded = downloader->absoluteFilePath();
        ASSERT_TRUE(downloaded.startsWith(downloads)) << downloaded.toStdString();
        EXPECT_TRUE((helper.*row.update)(downloaded));
        EXPECT_TRUE(waitUntil([&] { return QFile::exists(marker()); }));
        const QFile::Permissions now = QFileInfo(downloaded).permissions();
        EXPECT_TRUE(now.testFlag(QFile::ExeOwner));
        EXPECT_FALSE(now.testFlag(QFile::ExeGroup) || now.testFlag(QFile::ExeOther));
        EXPECT_EQ(quits, row.quits);
        // Both rows download a file of the same name into this folder, so the next row starts
        // without the old, already executable copy.
        QFile::remove(downloaded);
    }
}

TEST_F(UpdateCheck, RefusedInstallersStartNothing)
{
    struct Row
    {
        const char *name;
        std::function<QByteArray(UpdateCheck &, const QString &)> make; // writes the file
        bool wrongHash;
    };
    // where "a/../../x" lands from the extraction folder
    const QString escaped = privateRoot() + QStringLiteral("/x");
    // Apart from the last two rows, each archive also holds an intact setup.sh, so there is always
    // something that could be started. The refusal then has to come from the one property the row
    // is about.
    const std::vector<Row> rows = {
            {"mismatching MD5",
             [](UpdateCheck &t, const QString &path) {
                 return zipOf(
                         [&t](QZipWriter &zip) {
                             zip.setCreationPermissions(Executable);
                             zip.addFile(QStringLiteral("setup.sh"), t.script());
                         },
                         path, {QStringLiteral("setup.sh")});
             },
             true},
            {"dot-dot entry",
             [](UpdateCheck &t, const QString &path) {
                 return zipOf(
                         [&t](QZipWriter &zip) {
                             zip.setCreationPermissions(Executable);
                             zip.addFile(QStringLiteral("setup.sh"), t.script());
                             zip.addDirectory(QStringLiteral("a"));
                             zip.addFile(QStringLiteral("a/../../x"), t.script());
                         },
                         path, {QStringLiteral("setup.sh"), QStringLiteral("a/../../x")});
             },
             false},
            {"backslash dot-dot entry",
             [](UpdateCheck &t, const QString &path) {
                 return zipOf(
                         [&t](QZipWriter &zip) {
                             zip.setCreationPermissions(Executable);
                             zip.addFile(QStringLiteral("setup.sh"), t.script());
                             zip.addFile(QStringLiteral("a\\..\\..\\x"), t.script());
                         },
                         path, {QStringLiteral("setup.sh")});
             },
             false},
            {"symbolic link entry",
             [](UpdateCheck &t, const QString &path) {
                 return zipOf(
                         [&t](QZipWriter &zip) {
                             // The link points to the test's work folder, so unpacking "link/x"
                             // through it would create a file "x" there. The loop below checks
                             // that no such file appears.
                             zip.addSymLink(QStringLiteral("link"), t.work.path());
                             zip.setCreationPermissions(Executable);
                             zip.addFile(QStringLiteral("link/x"), t.script());
                             zip.addFile(QStringLiteral("setup.sh"), t.script());
                         },
                         path, {QStringLiteral("setup.sh")});
             },
             false},
            // Entries of 256 and 257 MiB of zeros: each within the bound, past it together.
            {"entries past the total bound",
             [](UpdateCheck &t, const QString &path) {
                 // Each size alone is accepted, but together they make 513 MiB, so the limit has
                 // to be applied to the sum and not to single entries.
                 const QByteArray zip = rawZip({storedEntry("setup.sh", t.script()),
                                                {"a.bin", deflatedZeros(256), true, 256 * MiB},
                                                {"b.bin", deflatedZeros(257), true, 257 * MiB}});
                 return writeAll(path, zip) ? zip : QByteArray();
             },
             false},
            // 2.6 MB that inflate to 2.5 GiB.
            {"entry of 2.5 GiB",
             [](UpdateCheck &t, const QString &path) {
                 // The declared 2560 MiB is above 2048 MiB, where a signed 32-bit size would turn
                 // negative and could slip under an upper bound.
                 const QByteArray zip =
                         rawZip({storedEntry("setup.sh", t.script()),
                                 {"big.bin", deflatedZeros(2560), true, 2560 * MiB}});
                 return writeAll(path, zip) ? zip : QByteArray();
             },
             false},
            {"entry inflating past its declared size",
             [](UpdateCheck &t, const QString &path) {
                 // The header promises 1024 bytes while the stream yields 1 MiB, so checking
                 // declared sizes is not enough: the bytes really produced have to be counted.
                 const QByteArray zip =
                         rawZip({storedEntry("setup.sh", t.script()),
                                 {"bomb.bin", deflated(QByteArray(MiB, 'x')), true, 1024}});
                 return writeAll(path, zip) ? zip : QByteArray();
             },
             false},
            {"stored entry shorter than declared",
             [](UpdateCheck &t, const QString &path) {
                 RawEntry entry = storedEntry("setup.sh", t.script());
                 // The opposite case: the header asks for 100 bytes more than are stored, and the
                 // file must not be accepted as a shorter one.
                 entry.declaredSize += 100;
                 const QByteArray zip = rawZip({entry});
                 return writeAll(path, zip) ? zip : QByteArray();
             },
             false},
            {"archive without an executable",
             [](UpdateCheck &t, const QString &path) {
                 // No names are passed as executable, so the entry keeps a mode without an execute
                 // bit and the archive offers nothing to start.
                 return zipOf(
                         [&t](QZipWriter &zip) {
                             zip.setCreationPermissions(Plain);
                             zip.addFile(QStringLiteral("setup.sh"), t.script());
                         },
                         path);
             },
             false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = workFile(QStringLiteral("installer.zip"));
        const QByteArray bytes = row.make(*this, path);
        // The manifest names the MD5 of the file just written, except in the mismatch row. The
        // other archives therefore pass the hash check and have to be refused for their content.
        saveManifest(QStringLiteral(R"({"RAIDManagerLinux":"1.3","RAIDManagerLinkLinux":"l",)"
                                    R"("RAIDManagerMD5Linux":"%1","Adapters":[{"SubDevice":1,)"
                                    R"("SystemFirmware":"5","SystemFirmwareLinkLinux":"s",)"
                                    R"("SystemFirmwareMD5Linux":"%1"}]})")
                             .arg(row.wrongHash ? md5Of("other") : md5Of(bytes))
                             .toUtf8());
        ActualVersionHelper helper(&aggregator, nullptr);
        aggregator.setCurrentAdapterItemPtr(adapter(1, {}, QStringLiteral("4")));
        Records records(helper);
        // Both ways of updating get the same file, since each unpacks into its own folder and both
        // have to refuse it.
        EXPECT_FALSE(helper.updateRAIDManager(path));
        EXPECT_FALSE(helper.updateSystemFirmware(path));
        // A script that was started by mistake runs on its own, so it gets 100 ms to leave its
        // marker before the marker's absence is checked.
        MailTest::spin(100);
        EXPECT_FALSE(QFile::exists(marker()));
        EXPECT_FALSE(QFile::exists(escaped));
        EXPECT_FALSE(QFile::exists(workFile(QStringLiteral("x"))));
        // The whole folder has to be absent, so entries unpacked before the refusal may not stay
        // behind.
        EXPECT_FALSE(QFileInfo::exists(extractionFolder(QStringLiteral("Nolva RAID Manager"))));
        EXPECT_FALSE(QFileInfo::exists(extractionFolder(QStringLiteral("NXPUpdater"))));
        EXPECT_TRUE(records.list.empty());
        EXPECT_EQ(quits, 0);
        // A refused update must not leave the flag set, as the next start would then take it for
        // an update already recorded.
        EXPECT_FALSE(SettingsManager().contains(QStringLiteral("Update/FirstRunFlag")));
    }
}

TEST_F(UpdateCheck, SystemFirmwareUpdaterStartsAndKeepsRunning)
{
    const QString updater = workFile(QStringLiteral("updater.sh"));
    // The script is written without an execute bit, so the update has to add it before the script
    // can run.
    ASSERT_TRUE(writeAll(updater, script()));
    saveManifest(QStringLiteral(R"({"Adapters":[{"SubDevice":1,"SystemFirmware":"5.1",)"
                                R"("SystemFirmwareLinkLinux":"s","SystemFirmwareMD5Linux":"%1"}]})")
                         .arg(md5Of(script()).toLower())
                         .toUtf8());
    ActualVersionHelper helper(&aggregator, nullptr);
    aggregator.setCurrentAdapterItemPtr(adapter(1, {}, QStringLiteral("5.0")));
    Records records(helper);

    ASSERT_TRUE(helper.updateSystemFirmware(updater));
    EXPECT_TRUE(waitUntil([&] { return QFile::exists(marker()); }));
    EXPECT_EQ(quits, 0);
    ASSERT_EQ(records.list.size(), 1U);
    const auto *record = dynamic_cast<const Telemetry::FirmwareUpdateData *>(records.list[0].get());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->code(), Telemetry::FirmwareUpdateData::SystemFirmware);
    // The first version comes from the selected adapter and the final one from the manifest; the
    // updater itself reports neither.
    EXPECT_EQ(record->initialVersion(), QStringLiteral("5.0"));
    EXPECT_EQ(record->finalVersion(), QStringLiteral("5.1"));
}

} // namespace
