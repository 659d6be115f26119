#pragma once

#include "ActionData.h"
#include "AdapterItem.h"
#include "DownloadManager.h"

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class FirmwareUploader;
class QNetworkAccessManager;

namespace ProxyModels {
class CurrentItemsAggregator;
}

namespace Helpers {

// Tells whether the program, the current enclosure's RAID controller firmware and its system
// firmware are up to date, from an update manifest downloaded over HTTPS and kept with the time
// of the check in update.dat. Owns the downloaders and the uploader the update wizards bind to,
// starts a downloaded installer or system-firmware updater only after its MD5 matches the
// manifest, and reports these actions as telemetry records. GUI thread only.
class ActualVersionHelper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool checkingNow READ checkingNow NOTIFY checkStateChanged)
    Q_PROPERTY(bool errorWhileChecking READ errorWhileChecking NOTIFY checkStateChanged)
    Q_PROPERTY(QDateTime lastCheck READ lastCheck NOTIFY checkStateChanged)
    Q_PROPERTY(QString lastCheckString READ lastCheckString NOTIFY checkStateChanged)
    Q_PROPERTY(bool raidManagerUpToDate READ raidManagerUpToDate NOTIFY actualVersionUpdated)
    Q_PROPERTY(QString raidManagerDownloadLink READ raidManagerDownloadLink NOTIFY
                       actualVersionUpdated)
    Q_PROPERTY(QString raidManagerFileMD5 READ raidManagerFileMD5 NOTIFY actualVersionUpdated)
    Q_PROPERTY(QString usbFirmwareLink READ usbFirmwareLink NOTIFY actualVersionUpdated)
    Q_PROPERTY(bool raidFirmwareUpToDate READ raidFirmwareUpToDate NOTIFY actualVersionUpdated)
    Q_PROPERTY(bool raidFirmwareOutOfDate READ raidFirmwareOutOfDate NOTIFY actualVersionUpdated)
    Q_PROPERTY(bool systemFirmwareUpToDate READ systemFirmwareUpToDate NOTIFY actualVersionUpdated)
    Q_PROPERTY(
            bool systemFirmwareOutOfDate READ systemFirmwareOutOfDate NOTIFY actualVersionUpdated)
    Q_PROPERTY(QString raidFirmwareDownloadLink READ raidFirmwareDownloadLink NOTIFY
                       actualVersionUpdated)
    Q_PROPERTY(QString raidFirmwareFileMD5 READ raidFirmwareFileMD5 NOTIFY actualVersionUpdated)
    Q_PROPERTY(QString systemFirmwareDownloadLink READ systemFirmwareDownloadLink NOTIFY
                       actualVersionUpdated)
    Q_PROPERTY(QString systemFirmwareFileMD5 READ systemFirmwareFileMD5 NOTIFY actualVersionUpdated)
    Q_PROPERTY(QString currentRAIDManagerVersion READ currentRAIDManagerVersion CONSTANT)
    Q_PROPERTY(QString currentRAIDFirmwareVersion READ currentRAIDFirmwareVersion NOTIFY
                       actualVersionUpdated)
    Q_PROPERTY(QString currentSystemFirmwareVersion READ currentSystemFirmwareVersion NOTIFY
                       actualVersionUpdated)
    Q_PROPERTY(QString actualRAIDManagerVersion READ actualRAIDManagerVersion NOTIFY
                       actualVersionUpdated)
    Q_PROPERTY(QString actualRAIDFirmwareVersion READ actualRAIDFirmwareVersion NOTIFY
                       actualVersionUpdated)
    Q_PROPERTY(QString actualSystemFirmwareVersion READ actualSystemFirmwareVersion NOTIFY
                       actualVersionUpdated)
    Q_PROPERTY(QString minimumRAIDFirmwareVersion READ minimumRAIDFirmwareVersion NOTIFY
                       actualVersionUpdated)
    Q_PROPERTY(QString minimumSystemFirmwareVersion READ minimumSystemFirmwareVersion NOTIFY
                       actualVersionUpdated)
    Q_PROPERTY(
            bool isOsVersionNeedRequestPermissions READ isOsVersionNeedRequestPermissions CONSTANT)
    Q_PROPERTY(DownloadManager *preparedInstallerDownloadManager READ
                       preparedInstallerDownloadManager CONSTANT)
    Q_PROPERTY(DownloadManager *preparedRAIDFirmwareDownloadManager READ
                       preparedRAIDFirmwareDownloadManager CONSTANT)
    Q_PROPERTY(DownloadManager *preparedSystemFirmwareDownloadManager READ
                       preparedSystemFirmwareDownloadManager CONSTANT)
    Q_PROPERTY(FirmwareUploader *preparedRAIDFirmwareUploader READ preparedRAIDFirmwareUploader
                       CONSTANT)

public:
    // The link file read next to the program (or in linkFileFolder()) for another manifest URL.
    static constexpr const char *LinkFileName = "NolvaUpdateJSONLink.conf";
    // Read at most this much of update.dat: a manifest of the largest size a check accepts
    // (DownloadManager::MaxDataBytes) written as a JSON string, where each quote or backslash
    // takes two bytes, with room for the rest of the file. A raw control byte, which the JSON
    // reader takes inside a string, is written as six; a check refuses a manifest whose saved
    // form would be longer than this, so that what is saved is what the next start reads.
    static constexpr qint64 MaxSavedCheckSize = 2 * DownloadManager::MaxDataBytes + 64 * 1024;

    // Uses networkManager (not owned) for every download, or lets each downloader make its own
    // when it is null. The aggregator must outlive this object.
    ActualVersionHelper(ProxyModels::CurrentItemsAggregator *aggregator,
                        QNetworkAccessManager *networkManager, QObject *parent = nullptr);
    ~ActualVersionHelper() override;

    // The word the platform-specific manifest keys end with ("RAIDManager" + word).
    static QString platformWord();
    // The manifest URL used without a link file.
    static QUrl builtInManifestUrl();

    // Asks the application to exit with code 0 after an installer has started. Replaceable for
    // the whole process; an empty function restores QCoreApplication::exit(0).
    static void setQuitFunction(std::function<void()> quit);
    // The current local time, stamped on each check. An empty function restores the clock.
    static void setClock(std::function<QDateTime()> now);

    // Folder of the link file; the program's own folder when empty.
    QString linkFileFolder() const { return m_linkFileFolder; }
    void setLinkFileFolder(const QString &folder) { m_linkFileFolder = folder; }

    bool checkingNow() const { return m_checkingNow; }
    bool errorWhileChecking() const { return m_errorWhileChecking; }
    QDateTime lastCheck() const { return m_lastCheck; }
    QString lastCheckString() const;
    bool raidManagerUpToDate() const;
    QString raidManagerDownloadLink() const { return m_raidManagerDownloadLink; }
    QString raidManagerFileMD5() const { return m_raidManagerFileMD5; }
    QString usbFirmwareLink() const { return m_usbFirmwareLink; }
    bool raidFirmwareUpToDate() const;
    bool raidFirmwareOutOfDate() const;
    bool systemFirmwareUpToDate() const;
    bool systemFirmwareOutOfDate() const;
    QString raidFirmwareDownloadLink() const { return m_raidFirmwareDownloadLink; }
    QString raidFirmwareFileMD5() const { return m_raidFirmwareFileMD5; }
    QString systemFirmwareDownloadLink() const { return m_systemFirmwareDownloadLink; }
    QString systemFirmwareFileMD5() const { return m_systemFirmwareFileMD5; }
    QString currentRAIDManagerVersion() const;
    QString currentRAIDFirmwareVersion() const;
    QString currentSystemFirmwareVersion() const;
    QString actualRAIDManagerVersion() const { return m_actualRAIDManagerVersion; }
    QString actualRAIDFirmwareVersion() const { return m_actualRAIDFirmwareVersion; }
    QString actualSystemFirmwareVersion() const { return m_actualSystemFirmwareVersion; }
    QString minimumRAIDFirmwareVersion() const { return m_minimumRAIDFirmwareVersion; }
    QString minimumSystemFirmwareVersion() const { return m_minimumSystemFirmwareVersion; }
    bool isOsVersionNeedRequestPermissions() const { return false; }

    // Reading one of these with a download link known starts that download again.
    DownloadManager *preparedInstallerDownloadManager();
    DownloadManager *preparedRAIDFirmwareDownloadManager();
    DownloadManager *preparedSystemFirmwareDownloadManager();
    FirmwareUploader *preparedRAIDFirmwareUploader() const { return m_uploader; }

    // The manifest URL: the link file's DefaultJSONLink when it has one, else the built-in one.
    QUrl manifestUrl() const;

    Q_INVOKABLE void checkNow();
    // Starts the downloaded program installer when its MD5 matches the manifest, records the
    // update and asks the application to exit. False when nothing was started. An installer that
    // is no archive gets the owner's execute bit once its MD5 matched, and only then.
    Q_INVOKABLE bool updateRAIDManager(const QString &absoluteFilePath);
    Q_INVOKABLE bool updateRAIDManager(const QUrl &url);
    // Starts the downloaded system-firmware updater when its MD5 matches the manifest.
    Q_INVOKABLE bool updateSystemFirmware(const QString &absoluteFilePath);
    Q_INVOKABLE bool updateSystemFirmware(const QUrl &url);
    Q_INVOKABLE bool uploadRAIDFirmware(const QString &absoluteFilePath);
    Q_INVOKABLE bool uploadRAIDFirmware(const QUrl &url);
    Q_INVOKABLE void collectTelemetryForFirstStartOrFreshInstall();

signals:
    void checkStateChanged();
    void actualVersionUpdated();
    void telemetryRecordFound(Telemetry::ActionData::Ptr record);

private:
    void manifestDownloaded();
    void setCurrentAdapter(Models::AdapterItem::Ptr adapter);
    bool parseManifest();
    bool loadSavedCheck();
    void saveCheck(const QByteArray &text);
    // update.dat's text for the manifest and the time of the check.
    static QByteArray savedCheck(const QByteArray &manifest, const QDateTime &lastCheck);
    // The private extraction folder named after the application's domain and name.
    static QString extractionFolder(const QString &name);
    bool startInstaller(const QString &path, const QString &expectedMD5, const QString &name);
    DownloadManager *prepared(DownloadManager *downloader, const QString &link, const QString &md5);

    Models::AdapterItem::Ptr m_adapter;
    bool m_checkingNow = false;
    bool m_errorWhileChecking = false;
    QDateTime m_lastCheck;
    QString m_actualRAIDManagerVersion;
    QString m_raidManagerDownloadLink;
    QString m_raidManagerFileMD5;
    QString m_usbFirmwareLink;
    QString m_actualRAIDFirmwareVersion;
    QString m_raidFirmwareDownloadLink;
    QString m_raidFirmwareFileMD5;
    QString m_minimumRAIDFirmwareVersion;
    QString m_actualSystemFirmwareVersion;
    QString m_systemFirmwareDownloadLink;
    QString m_systemFirmwareFileMD5;
    QString m_minimumSystemFirmwareVersion;
    QByteArray m_manifest;
    QString m_linkFileFolder;
    DownloadManager *m_manifestDownloader = nullptr;
    DownloadManager *m_installerDownloader = nullptr;
    DownloadManager *m_raidFirmwareDownloader = nullptr;
    DownloadManager *m_systemFirmwareDownloader = nullptr;
    FirmwareUploader *m_uploader = nullptr;
    QMap<int, QString> m_defaultRAIDMinimums;
    QMap<int, QString> m_defaultSystemMinimums;
};

} // namespace Helpers
