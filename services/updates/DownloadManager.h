#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

class QNetworkAccessManager;

// Downloads one file at a time over HTTPS: a HEAD request learns the name the server proposes,
// then a GET fetches the body, into memory (downloadNewData) or, as it arrives, into a temporary
// file in the destination folder (downloadNewFile). The MD5 of the body is compared with an
// expected value at the end; only a body that matches is renamed into place, and never over a
// file already there. Only a 200 answer is a good download (redirects are not followed); a body
// declared or grown past its bound, one cut short of its declared length and a transfer that
// stalls end the download with an error. Certificates are verified: a TLS error fails the request
// like any other network error. GUI thread only.
class DownloadManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool saveToFile READ saveToFile WRITE setSaveToFile NOTIFY saveToFileChanged)
    Q_PROPERTY(bool generateUniqueFileName READ generateUniqueFileName WRITE
                       setGenerateUniqueFileName NOTIFY generateUniqueFileNameChanged)
    Q_PROPERTY(QString uniqueFileNameSuffix READ uniqueFileNameSuffix WRITE setUniqueFileNameSuffix
                       NOTIFY uniqueFileNameSuffixChanged)
    Q_PROPERTY(QString comparableMD5Hash READ comparableMD5Hash WRITE setComparableMD5Hash NOTIFY
                       comparableMD5HashChanged)
    Q_PROPERTY(QByteArray data READ data NOTIFY dataChanged)
    Q_PROPERTY(QString MD5Hash READ MD5Hash NOTIFY MD5HashChanged)
    Q_PROPERTY(int progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QNetworkReply::NetworkError error READ error NOTIFY errorChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY errorChanged)
    Q_PROPERTY(bool complete READ complete NOTIFY downloadComplete)
    Q_PROPERTY(bool started READ started NOTIFY downloadStarted)
    Q_PROPERTY(bool fullyDownloaded READ fullyDownloaded NOTIFY dataFullyDownloaded)
    Q_PROPERTY(bool md5HashEqual READ md5HashEqual NOTIFY md5HashEqualChanged)
    Q_PROPERTY(QString fileName READ fileName NOTIFY fileNameChanged)
    Q_PROPERTY(QString filePath READ filePath NOTIFY filePathChanged)
    Q_PROPERTY(QString absoluteFilePath READ absoluteFilePath NOTIFY absoluteFilePathChanged)

public:
    enum State { NotStarted = 0, InProgress = 1, Complete = 2 };
    Q_ENUM(State)

    static constexpr int DefaultHeadTimeoutMs = 10000;
    // A GET that receives no byte for this long has stalled and ends with TimeoutError. Long
    // enough for a slow link's pauses, short enough that the user is not left waiting.
    static constexpr int DefaultStallTimeoutMs = 30000;
    // Largest body kept in memory: the update manifest, a few kilobytes of JSON; update.dat keeps
    // it and reads back a manifest of this size.
    static constexpr qint64 MaxDataBytes = 4 * 1024 * 1024;
    // Largest body saved to a file: the program's installer is the largest file the update host
    // serves, and it serves none above 512 MiB (firmware images are 1 MiB; InstallerArchive holds
    // an archive's content to the same figure).
    static constexpr qint64 MaxFileBytes = 512 * 1024 * 1024;

    // Uses manager without owning it; the manager must outlive every download.
    DownloadManager(QNetworkAccessManager *manager, QObject *parent);
    // Creates and owns a manager of its own.
    explicit DownloadManager(QObject *parent = nullptr);
    ~DownloadManager() override;

    // The user's download folder. Replaceable so that tests and the update wizards can point it
    // elsewhere; an empty function restores the system's download location.
    static QString downloadFolder();
    static void setDownloadFolderFunction(std::function<QString()> folder);

    // Time allowed for the answer to the HEAD request.
    void setHeadTimeoutMs(int milliseconds) { m_headTimer.setInterval(milliseconds); }
    int headTimeoutMs() const { return m_headTimer.interval(); }
    // Time a GET may go without receiving a byte; a change applies to a running transfer at once.
    void setStallTimeoutMs(int milliseconds) { m_stallTimer.setInterval(milliseconds); }
    int stallTimeoutMs() const { return m_stallTimer.interval(); }

    bool saveToFile() const { return m_saveToFile; }
    void setSaveToFile(bool save);
    bool generateUniqueFileName() const { return m_generateUniqueFileName; }
    void setGenerateUniqueFileName(bool generate);
    QString uniqueFileNameSuffix() const { return m_uniqueFileNameSuffix; }
    void setUniqueFileNameSuffix(const QString &suffix);
    QString comparableMD5Hash() const { return m_comparableMD5Hash; }
    void setComparableMD5Hash(const QString &hash);

    // The body of a download into memory; empty for a download into a file.
    QByteArray data() const { return m_data; }
    // Upper-case hexadecimal MD5 of the body received so far (in memory or in the file).
    QString MD5Hash() const;
    int progress() const { return m_progress; }
    QNetworkReply::NetworkError error() const { return m_error; }
    bool hasError() const { return m_error != QNetworkReply::NoError; }
    State state() const { return m_state; }
    bool complete() const { return m_state == Complete; }
    bool started() const { return m_state == InProgress; }
    bool fullyDownloaded() const { return m_fullyDownloaded; }
    bool md5HashEqual() const;
    QString fileName() const { return m_fileName; }
    QString filePath() const { return m_filePath; }
    QString absoluteFilePath() const;

public slots:
    void downloadNewData(const QUrl &url);
    void downloadNewFile(const QUrl &url, const QString &downloadedFilePath);
    void downloadNewFile(const QUrl &url, const QString &downloadedFilePath,
                         const QString &outFileName);
    void cancel();
    void generateFileName(const QString &offeredFileName);
    void generateFileName();

signals:
    void saveToFileChanged();
    void generateUniqueFileNameChanged();
    void uniqueFileNameSuffixChanged();
    void comparableMD5HashChanged();
    void dataChanged();
    void MD5HashChanged();
    void progressChanged(int nPercentage);
    void errorChanged(QNetworkReply::NetworkError code);
    void downloadComplete(bool fileSuccessfullyDownloaded);
    void downloadStarted();
    void dataFullyDownloaded();
    void md5HashEqualChanged();
    void fileNameChanged();
    void filePathChanged();
    void absoluteFilePathChanged();
    void downloadCanceled();

private slots:
    void downloadContent();
    void headDownloadingFinished();
    void contentDownloadingFinished();
    void contentDownloadingProgress(qlonglong bytesReceived, qlonglong bytesTotal);
    void downloadError(QNetworkReply::NetworkError code);
    void headTimeout();
    void stallTimeout();
    void contentMetaDataChanged();
    void contentReadyRead();

private:
    void startDownload(const QUrl &url);
    // Ends a running download: downloadCanceled(), its replies aborted, its completion step.
    void endRunningDownload();
    void abortReply();
    void connectReply(QNetworkReply *reply);
    // Ends the running download with code: downloadCanceled(), its replies aborted, completion.
    void endWithError(QNetworkReply::NetworkError code);
    // Takes what the reply has into data or the temporary file; false when the download was
    // ended for a body past its bound or a file that cannot be written.
    bool takeAvailable(QNetworkReply *reply);
    qint64 bodyBound() const { return m_partFile ? MaxFileBytes : MaxDataBytes; }
    void clearData();
    void setError(QNetworkReply::NetworkError code);
    // The temporary file the body of a download into a file goes to, in the destination folder.
    bool createPartFile();
    // Renames the temporary file to the absolute file path, or beside a file already there;
    // false (error ContentAccessDenied) when nothing could be placed.
    bool saveData();

    QPointer<QNetworkAccessManager> m_manager;
    QNetworkRequest m_request;
    QPointer<QNetworkReply> m_reply; // the reply of the running step (HEAD or GET)
    QByteArray m_data;
    // Body of a download into a file while it arrives; removed unless renamed into place.
    std::unique_ptr<QTemporaryFile> m_partFile;
    // MD5 of the body received so far.
    QCryptographicHash m_hash{QCryptographicHash::Md5};
    qint64 m_received = 0;
    QTimer m_headTimer;
    QTimer m_stallTimer;
    bool m_saveToFile = false;
    bool m_generateUniqueFileName = false;
    QString m_uniqueFileNameSuffix;
    QString m_comparableMD5Hash;
    QString m_filePath;
    QString m_fileName;
    QNetworkReply::NetworkError m_error = QNetworkReply::NoError;
    int m_progress = 0;
    bool m_fullyDownloaded = false;
    State m_state = NotStarted;
};
