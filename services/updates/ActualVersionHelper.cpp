/*
 * Finds out which application and firmware versions are published and starts their installation. A
 * JSON manifest, loaded from the last saved check or downloaded by checkNow(), is kept as raw
 * bytes; parseManifest() turns it into versions, links and MD5 sums. It runs again whenever the
 * manifest or the current adapter changes, because the firmware values depend on both. The version
 * tests compare those values with the running ones, the prepared...DownloadManager() methods start
 * downloads from the links, and the update methods start an installer or upload firmware and
 * report telemetry.
 */
#include "ActualVersionHelper.h"

#include "ApplicationUpdateData.h"
#include "CurrentItemsAggregator.h"
#include "DownloadManager.h"
#include "FirmwareUpdateData.h"
#include "FirmwareUploader.h"
#include "InstallerArchive.h"
#include "Log.h"
#include "PrivateFolder.h"
#include "SettingsManager.h"
#include "parseHexVersion.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QSaveFile>
#include <QSettings>

#include <memory>
#include <utility>

#ifndef NOLVA_UPDATE_HOST
// A build may define its own host. It has to be a string literal, since it is joined with its
// neighbours at compile time.
#define NOLVA_UPDATE_HOST "updates.nolva.example"
#endif
#ifndef NOLVA_UPDATE_PLATFORM_WORD
// The word ends the platform-specific manifest keys, so it must match their spelling exactly, case
// included.
#define NOLVA_UPDATE_PLATFORM_WORD "Linux"
#endif

namespace Helpers {

namespace {

// updateRAIDManager() writes these two settings before the application quits, and
// collectTelemetryForFirstStartOrFreshInstall() reads them at the next start.
const QString FirstRunFlagKey = QStringLiteral("Update/FirstRunFlag");
const QString PreviousVersionKey = QStringLiteral("Update/PreviousRAIDManagerVersion");
// The two keys of the saved check file; savedCheck() writes them and loadSavedCheck() reads them.
const QString DataKey = QStringLiteral("DownloadedJSONData");
const QString TimeKey = QStringLiteral("LastCheckDateTime");

// One replacement for the whole process, shared by all helpers. While it is empty,
// quitApplication() ends the event loop itself.
std::function<void()> &quitFunction()
{
    static std::function<void()> quit;
    return quit;
}

std::function<QDateTime()> &clockFunction()
{
    static std::function<QDateTime()> now;
    return now;
}

QDateTime now()
{
    const auto &clock = clockFunction();
    return clock ? clock() : QDateTime::currentDateTime();
}

// QCoreApplication::exit() only tells the event loop to stop and then returns, so the caller still
// runs to its end.
void quitApplication()
{
    const auto &quit = quitFunction();
    if (quit)
        quit();
    else
        QCoreApplication::exit(0);
}

// For example, RAIDManagerLink becomes RAIDManagerLinkLinux with the default word.
QString platformKey(const char *base)
{
    return QLatin1String(base) + ActualVersionHelper::platformWord();
}

// Tests presence only: a key whose value is null or not a string still counts and later reads as
// an empty string.
bool hasAll(const QJsonObject &object, std::initializer_list<QString> keys)
{
    for (const auto &key : keys) {
        if (!object.contains(key))
            return false;
    }
    return true;
}

// Newer-or-equal rule: empty when either side is empty.
int compareVersions(const QString &left, const QString &right)
{
    // The parsed versions are compared segment by segment as numbers, not as text. The result is
    // negative when left is older, 0 when equal and positive when newer.
    return QVersionNumber::compare(parseHexVersion(left), parseHexVersion(right));
}

// An unknown version on either side counts as up to date, so no update is offered without an
// adapter or a matching manifest entry.
bool upToDate(const QString &current, const QString &actual)
{
    if (current.isEmpty() || actual.isEmpty())
        return true;
    return compareVersions(current, actual) >= 0;
}

bool outOfDate(const QString &current, const QString &actual, const QString &minimum)
{
    if (current.isEmpty() || actual.isEmpty())
        return false;
    return compareVersions(current, minimum) < 0;
}

// A URL that doesn't name a local file gives an empty path, which the path overloads then receive.
QString localFile(const QUrl &url)
{
    return url.toLocalFile();
}

} // namespace

// Restores the last check so that versions are known before a new download. The aggregator is
// optional; without it the adapter comes only through direct calls of setCurrentAdapter().
ActualVersionHelper::ActualVersionHelper(ProxyModels::CurrentItemsAggregator *aggregator,
                                         QNetworkAccessManager *networkManager, QObject *parent)
    : QObject(parent)
{
    // The downloaders are children of this object and are deleted with it. A null network manager
    // leaves a downloader to the constructor that takes none.
    const auto makeDownloader = [this, networkManager](const QString &suffix) {
        auto *downloader = networkManager ? new DownloadManager(networkManager, this)
                                          : new DownloadManager(this);
        downloader->setUniqueFileNameSuffix(suffix);
        return downloader;
    };
    m_manifestDownloader = makeDownloader(QString());
    m_installerDownloader = makeDownloader(QStringLiteral("exe"));
    m_raidFirmwareDownloader = makeDownloader(QStringLiteral("bin"));
    m_systemFirmwareDownloader = makeDownloader(QStringLiteral("bin"));
    // Only the manifest download is followed here. The other three managers are handed out by
    // pointer, so whoever asks for them can watch their progress.
    connect(m_manifestDownloader, &DownloadManager::downloadComplete, this,
            &ActualVersionHelper::manifestDownloaded);
    m_uploader = new FirmwareUploader(this);
    // Used when a manifest entry gives no RAIDFirmwareMinimum of its own; a sub device missing
    // here gets an empty minimum.
    m_defaultRAIDMinimums = {{EnumTypes::SubDevice_Nolva_8tarn, QStringLiteral("2.0.3.1057")},
                             {EnumTypes::SubDevice_Nolva_5tarn, QStringLiteral("2.0.3.1057")}};

    // Loading has to come first, since parseManifest() reads the manifest it restores. No adapter
    // is set yet, so this first pass fills only the application and USB firmware values.
    loadSavedCheck();
    parseManifest();

    if (aggregator) {
        connect(aggregator, &ProxyModels::CurrentItemsAggregator::currentAdapterItemChanged, this,
                &ActualVersionHelper::setCurrentAdapter);
        ProxyModels::CurrentItemsAggregator::registerDependent(aggregator, this);
    }
}

ActualVersionHelper::~ActualVersionHelper()
{
    logInfo() << "ActualVersionHelper release";
}

QString ActualVersionHelper::platformWord()
{
    return QStringLiteral(NOLVA_UPDATE_PLATFORM_WORD);
}

QUrl ActualVersionHelper::builtInManifestUrl()
{
    return QUrl(QStringLiteral("https://" NOLVA_UPDATE_HOST "/app/1/update/wqtv2/prod/WQT2.json"));
}

void ActualVersionHelper::setQuitFunction(std::function<void()> quit)
{
    quitFunction() = std::move(quit);
}

void ActualVersionHelper::setClock(std::function<QDateTime()> now)
{
    clockFunction() = std::move(now);
}

// The time is null until a check has finished or a saved one has been read, and also when the
// saved text is no valid date.
QString ActualVersionHelper::lastCheckString() const
{
    if (m_lastCheck.isNull())
        return tr("Never", "Last update checking date time format");
    return QLocale().toString(m_lastCheck, QStringLiteral("dd MMM yy, hh:mm"));
}

bool ActualVersionHelper::raidManagerUpToDate() const
{
    return compareVersions(currentRAIDManagerVersion(), m_actualRAIDManagerVersion) >= 0;
}

bool ActualVersionHelper::raidFirmwareUpToDate() const
{
    return upToDate(currentRAIDFirmwareVersion(), m_actualRAIDFirmwareVersion);
}

bool ActualVersionHelper::raidFirmwareOutOfDate() const
{
    return outOfDate(currentRAIDFirmwareVersion(), m_actualRAIDFirmwareVersion,
                     m_minimumRAIDFirmwareVersion);
}

bool ActualVersionHelper::systemFirmwareUpToDate() const
{
    return upToDate(currentSystemFirmwareVersion(), m_actualSystemFirmwareVersion);
}

bool ActualVersionHelper::systemFirmwareOutOfDate() const
{
    return outOfDate(currentSystemFirmwareVersion(), m_actualSystemFirmwareVersion,
                     m_minimumSystemFirmwareVersion);
}

QString ActualVersionHelper::currentRAIDManagerVersion() const
{
    return QCoreApplication::applicationVersion();
}

// Empty without an adapter, which upToDate() and outOfDate() both take as unknown.
QString ActualVersionHelper::currentRAIDFirmwareVersion() const
{
    return m_adapter ? m_adapter->firmware() : QString();
}

QString ActualVersionHelper::currentSystemFirmwareVersion() const
{
    return m_adapter ? m_adapter->nxpVersion() : QString();
}

// With a link, each call hands over the expected hash and then starts a new download. Without one
// the manager is returned idle, so a non-null result does not mean that a download is running. The
// helper keeps ownership.
DownloadManager *ActualVersionHelper::prepared(DownloadManager *downloader, const QString &link,
                                               const QString &md5)
{
    if (!link.isEmpty()) {
        downloader->setComparableMD5Hash(md5);
        downloader->downloadNewFile(QUrl(link), DownloadManager::downloadFolder());
    }
    return downloader;
}

DownloadManager *ActualVersionHelper::preparedInstallerDownloadManager()
{
    return prepared(m_installerDownloader, m_raidManagerDownloadLink, m_raidManagerFileMD5);
}

DownloadManager *ActualVersionHelper::preparedRAIDFirmwareDownloadManager()
{
    return prepared(m_raidFirmwareDownloader, m_raidFirmwareDownloadLink, m_raidFirmwareFileMD5);
}

DownloadManager *ActualVersionHelper::preparedSystemFirmwareDownloadManager()
{
    return prepared(m_systemFirmwareDownloader, m_systemFirmwareDownloadLink,
                    m_systemFirmwareFileMD5);
}

// An INI file in the link folder, or beside the application if no folder is set, can redirect the
// check. If the file is missing, can't be read or lacks the key, the built-in address is used.
QUrl ActualVersionHelper::manifestUrl() const
{
    const QString folder =
            m_linkFileFolder.isEmpty() ? QCoreApplication::applicationDirPath() : m_linkFileFolder;
    const QString path = QDir(folder).filePath(QLatin1String(LinkFileName));
    if (QFileInfo(path).isFile()) {
        QSettings link(path, QSettings::IniFormat);
        if (link.status() == QSettings::NoError && link.contains(QStringLiteral("DefaultJSONLink")))
            return QUrl(link.value(QStringLiteral("DefaultJSONLink")).toString());
    }
    return builtInManifestUrl();
}

// Returns before the manifest has arrived; the outcome comes through manifestDownloaded() and a
// second checkStateChanged().
void ActualVersionHelper::checkNow()
{
    // A running download ends first and runs its completion step, which clears the flag; the
    // flag is set afterwards so that it stays true while the new download runs.
    m_manifestDownloader->downloadNewData(manifestUrl());
    m_checkingNow = true;
    emit checkStateChanged();
}

void ActualVersionHelper::manifestDownloaded()
{
    // A body that is no manifest (a captive portal's page, say), or one that update.dat could
    // not hold for the next start, fails the check like a network error: the stored manifest
    // stays.
    const QByteArray body = m_manifestDownloader->data();
    m_errorWhileChecking = m_manifestDownloader->hasError();
    m_checkingNow = false;
    // Set for a failed check as well, so the displayed time is that of the last attempt, not of
    // the last success.
    m_lastCheck = now();
    if (!m_errorWhileChecking && !QJsonDocument::fromJson(body).isObject()) {
        logWarning() << "Downloaded update data is not an update manifest";
        m_errorWhileChecking = true;
    }
    QByteArray saved;
    if (!m_errorWhileChecking) {
        // The limit applies to the finished file text and not to the body, because storing the
        // manifest as a JSON string escapes its quotes and line breaks and makes it longer.
        // loadSavedCheck() reads at most the same number of bytes, so a longer file would come
        // back cut off and unreadable.
        saved = savedCheck(body, m_lastCheck);
        if (saved.size() > MaxSavedCheckSize) {
            logWarning() << "Downloaded update manifest is too large to be saved";
            m_errorWhileChecking = true;
        }
    }
    // After an error the old manifest is written again with the new time; otherwise the new body
    // replaces it in memory and on disk.
    if (m_errorWhileChecking)
        saved = savedCheck(m_manifest, m_lastCheck);
    else
        m_manifest = body;
    saveCheck(saved);
    // Listeners see the finished check here, but the version fields still hold the earlier values
    // until parseManifest() emits actualVersionUpdated().
    emit checkStateChanged();
    parseManifest();
}

// A null adapter is allowed: the parse then clears the firmware values and leaves the
// application's.
void ActualVersionHelper::setCurrentAdapter(Models::AdapterItem::Ptr adapter)
{
    m_adapter = std::move(adapter);
    parseManifest();
}

// Returns true only when the manifest is valid JSON and an adapter is set. With an unreadable or
// empty manifest nothing is cleared and no signal is sent.
bool ActualVersionHelper::parseManifest()
{
    const QJsonDocument document = QJsonDocument::fromJson(m_manifest);
    if (document.isNull())
        return false;
    const QJsonObject top = document.object();

    // The firmware values belong to one adapter, so they are cleared first; otherwise an adapter
    // without an entry would show those of the one before. The application values do not depend on
    // the adapter and are kept.
    m_actualRAIDFirmwareVersion.clear();
    m_raidFirmwareDownloadLink.clear();
    m_raidFirmwareFileMD5.clear();
    m_minimumRAIDFirmwareVersion.clear();
    m_actualSystemFirmwareVersion.clear();
    m_systemFirmwareDownloadLink.clear();
    m_systemFirmwareFileMD5.clear();
    m_minimumSystemFirmwareVersion.clear();

    const QString managerKey = platformKey("RAIDManager");
    const QString managerLinkKey = platformKey("RAIDManagerLink");
    const QString managerMD5Key = platformKey("RAIDManagerMD5");
    // Version, link and MD5 are taken together or not at all, so a version can't end up beside the
    // link or hash of an earlier manifest.
    if (hasAll(top, {managerKey, managerLinkKey, managerMD5Key})) {
        m_actualRAIDManagerVersion = top.value(managerKey).toString();
        m_raidManagerDownloadLink = top.value(managerLinkKey).toString();
        m_raidManagerFileMD5 = top.value(managerMD5Key).toString();
    }
    if (top.contains(QStringLiteral("USB-firmware")))
        m_usbFirmwareLink = top.value(QStringLiteral("USB-firmware")).toString();

    if (!m_adapter) {
        // Emitted without an adapter too, because the application values may be new and the
        // firmware values were just cleared.
        emit actualVersionUpdated();
        return false;
    }

    const int subDevice = static_cast<int>(m_adapter->subDevice());
    const QString systemLinkKey = platformKey("SystemFirmwareLink");
    const QString systemMD5Key = platformKey("SystemFirmwareMD5");
    const QJsonArray adapters = top.value(QStringLiteral("Adapters")).toArray();
    // The loop does not stop at a match, so RAID and system firmware may come from separate
    // entries for the same sub device. If two entries give the same kind, the later one wins.
    for (const auto &element : adapters) {
        const QJsonObject entry = element.toObject();
        // The presence test is needed because a missing SubDevice would read as 0 and match an
        // adapter whose sub device is 0.
        if (!entry.contains(QStringLiteral("SubDevice")) ||
            entry.value(QStringLiteral("SubDevice")).toInt(0) != subDevice)
            continue;
        if (hasAll(entry, {QStringLiteral("RAIDFirmware"), QStringLiteral("RAIDFirmwareLink"),
                           QStringLiteral("RAIDFirmwareMD5")})) {
            m_actualRAIDFirmwareVersion = entry.value(QStringLiteral("RAIDFirmware")).toString();
            m_raidFirmwareDownloadLink = entry.value(QStringLiteral("RAIDFirmwareLink")).toString();
            m_raidFirmwareFileMD5 = entry.value(QStringLiteral("RAIDFirmwareMD5")).toString();
            m_minimumRAIDFirmwareVersion =
                    entry.contains(QStringLiteral("RAIDFirmwareMinimum"))
                            ? entry.value(QStringLiteral("RAIDFirmwareMinimum")).toString()
                            : m_defaultRAIDMinimums.value(subDevice);
        }
        // The version key is the same for all platforms, but link and MD5 carry the platform word.
        // An entry without a build for this platform therefore leaves the system firmware values
        // empty.
        if (hasAll(entry, {QStringLiteral("SystemFirmware"), systemLinkKey, systemMD5Key})) {
            m_actualSystemFirmwareVersion =
                    entry.value(QStringLiteral("SystemFirmware")).toString();
            m_systemFirmwareDownloadLink = entry.value(systemLinkKey).toString();
            m_systemFirmwareFileMD5 = entry.value(systemMD5Key).toString();
            m_minimumSystemFirmwareVersion =
                    entry.contains(QStringLiteral("SystemFirmwareMinimum"))
                            ? entry.value(QStringLiteral("SystemFirmwareMinimum")).toString()
                            : m_defaultSystemMinimums.value(subDevice);
        }
    }
    emit actualVersionUpdated();
    return true;
}

// Reads back what savedCheck() wrote. A missing file is normal before the first check and gives no
// warning; on each failure the time and manifest stay as they were.
bool ActualVersionHelper::loadSavedCheck()
{
    QFile file(SettingsManager::updateFilePath());
    if (!file.exists())
        return false;
    if (!file.open(QIODevice::ReadOnly)) {
        logWarning() << "Couldn't open file for reading.";
        return false;
    }
    const QByteArray saved = file.read(MaxSavedCheckSize);
    if (saved.isEmpty()) {
        logWarning() << "Saved data is empty!";
        return false;
    }
    const QJsonDocument document = QJsonDocument::fromJson(saved);
    if (document.isNull()) {
        logWarning() << "Can't prepare JSON document!";
        return false;
    }
    const QJsonObject object = document.object();
    // The date format must stay the same as in savedCheck(). A null manifest, stored when none had
    // been downloaded yet, reads as empty.
    m_lastCheck = QDateTime::fromString(object.value(TimeKey).toString(), Qt::TextDate);
    m_manifest = object.value(DataKey).toString().toUtf8();
    return true;
}

void ActualVersionHelper::saveCheck(const QByteArray &text)
{
    // QSaveFile writes to a temporary file that replaces the real one only in commit(), so a
    // failed write keeps the previous check. commit() also reports errors of the earlier write().
    QSaveFile file(SettingsManager::updateFilePath());
    if (!file.open(QIODevice::WriteOnly)) {
        logWarning() << "Couldn't open file for writing!";
        return;
    }
    file.write(text);
    if (!file.commit())
        logWarning() << "Couldn't open file for writing!";
}

// Wraps the manifest as a string inside another JSON object, so its own text comes back unchanged
// instead of being laid out anew.
QByteArray ActualVersionHelper::savedCheck(const QByteArray &manifest, const QDateTime &lastCheck)
{
    QJsonObject object;
    object.insert(DataKey, manifest.isEmpty() ? QJsonValue(QJsonValue::Null)
                                              : QJsonValue(QString::fromUtf8(manifest)));
    object.insert(TimeKey, lastCheck.toString(Qt::TextDate));
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

// Gives root/domain.name, dropping a slash at the end of the root so that it isn't doubled. An
// empty result means there is no private folder, and startInstaller() then gives up.
QString ActualVersionHelper::extractionFolder(const QString &name)
{
    QString root = QString::fromStdString(Nolva::Platform::privateFolder());
    if (root.isEmpty())
        return {};
    if (root.endsWith(QLatin1Char('/')))
        root.chop(1);
    return QStringLiteral("%1/%2.%3").arg(root, QCoreApplication::organizationDomain(), name);
}

// The order matters: the hash is compared before the file gets the execute bit, is unpacked or is
// run. The caller passes the hash of the current manifest, so a file downloaded under an earlier
// one is refused if the published hash has changed since.
bool ActualVersionHelper::startInstaller(const QString &path, const QString &expectedMD5,
                                         const QString &name)
{
    if (!fileMD5Matches(path, expectedMD5))
        return false;
    // A download is saved without the execute bit; an installer that is no archive gets the
    // owner's once it is known to be the published one.
    const QFileInfo file(path);
    if (file.suffix() != QStringLiteral("zip") && !file.isExecutable() &&
        !QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner)) {
        logWarning() << "Couldn't make the installer executable: " << path;
        return false;
    }
    const QString folder = extractionFolder(name);
    if (folder.isEmpty())
        return false;
    // An empty result means that nothing was found to start, which fails the update like a wrong
    // hash does.
    const QString executable = findInstallerExecutable(path, folder);
    if (executable.isEmpty())
        return false;
    // Started detached, so the installer keeps running after this application has quit.
    return QProcess::startDetached(executable, {});
}

// The settings, the telemetry and the quit follow only once the installer has started; on failure
// the application carries on with nothing recorded.
bool ActualVersionHelper::updateRAIDManager(const QString &absoluteFilePath)
{
    if (!startInstaller(absoluteFilePath, m_raidManagerFileMD5,
                        QCoreApplication::applicationName()))
        return false;
    SettingsManager settings;
    // The flag tells the next start that this update has already been reported, so it isn't
    // counted twice.
    settings.setValue(FirstRunFlagKey, true);
    settings.setValue(PreviousVersionKey, QCoreApplication::applicationVersion());
    // Written out now because the application is about to quit and the next start reads these
    // values.
    settings.sync();
    emit telemetryRecordFound(std::make_shared<Telemetry::ApplicationUpdateData>(
            m_actualRAIDManagerVersion, Telemetry::ApplicationUpdateData::Updated));
    quitApplication();
    return true;
}

bool ActualVersionHelper::updateRAIDManager(const QUrl &url)
{
    return updateRAIDManager(localFile(url));
}

// Unlike the application update, this neither touches the settings nor quits. The separate name
// gives the updater its own extraction folder.
bool ActualVersionHelper::updateSystemFirmware(const QString &absoluteFilePath)
{
    if (!startInstaller(absoluteFilePath, m_systemFirmwareFileMD5, QStringLiteral("NXPUpdater")))
        return false;
    // The adapter's version is read as it stands right after the start, so the record pairs the
    // installed version with the published one.
    emit telemetryRecordFound(std::make_shared<Telemetry::FirmwareUpdateData>(
            currentSystemFirmwareVersion(), m_actualSystemFirmwareVersion,
            Telemetry::FirmwareUpdateData::SystemFirmware));
    return true;
}

bool ActualVersionHelper::updateSystemFirmware(const QUrl &url)
{
    return updateSystemFirmware(localFile(url));
}

// The record is sent only if upload() returns true, and pairs the adapter's version with the
// manifest's.
bool ActualVersionHelper::uploadRAIDFirmware(const QString &absoluteFilePath)
{
    if (!m_uploader->upload(absoluteFilePath))
        return false;
    emit telemetryRecordFound(std::make_shared<Telemetry::FirmwareUpdateData>(
            currentRAIDFirmwareVersion(), m_actualRAIDFirmwareVersion,
            Telemetry::FirmwareUpdateData::RaidFirmware));
    return true;
}

bool ActualVersionHelper::uploadRAIDFirmware(const QUrl &url)
{
    return uploadRAIDFirmware(localFile(url));
}

// Connect the telemetry receiver before calling this, since the records leave only as signals. No
// flag means a first start and reports Installed. A false flag with a different stored version,
// say 1.0 before and 1.1 now, means the application was replaced without updateRAIDManager() and
// reports Updated. A true flag reports nothing, because updateRAIDManager() already did.
void ActualVersionHelper::collectTelemetryForFirstStartOrFreshInstall()
{
    const QString version = QCoreApplication::applicationVersion();
    SettingsManager settings;
    if (!settings.contains(FirstRunFlagKey)) {
        emit telemetryRecordFound(std::make_shared<Telemetry::ApplicationUpdateData>(
                version, Telemetry::ApplicationUpdateData::Installed));
    } else if (!settings.value(FirstRunFlagKey).toBool() && settings.contains(PreviousVersionKey) &&
               settings.value(PreviousVersionKey).toString() != version) {
        emit telemetryRecordFound(std::make_shared<Telemetry::ApplicationUpdateData>(
                version, Telemetry::ApplicationUpdateData::Updated));
    }
    // Stored in all cases, so that the next start compares with this version and a flag set by
    // updateRAIDManager() counts for one start only.
    settings.setValue(PreviousVersionKey, version);
    settings.setValue(FirstRunFlagKey, false);
    settings.sync();
}

} // namespace Helpers
