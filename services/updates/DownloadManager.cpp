/*
 * Fetches one URL at a time, either into memory or into a file, while computing the MD5 of the
 * body. A HEAD request goes first and can supply the file name from its headers; the GET that
 * follows delivers the body in pieces, which takeAvailable() bounds, stores and hashes. Two timers
 * watch these phases, one for the HEAD as a whole and one for silence during the GET. Success,
 * failure and cancelling all end in contentDownloadingFinished(), which places the file and emits
 * downloadComplete. m_reply names the request in progress, and handlers ignore signals from
 * another reply.
 */
#include "DownloadManager.h"

#include "Log.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUuid>

#include <algorithm>
#include <utility>

namespace {

// The function-local static is built on first use, so it can be set or read at any point of
// program start. Handing out a reference lets the setter replace it.
std::function<QString()> &folderFunction()
{
    static std::function<QString()> function;
    return function;
}

// A name proposed by the server, reduced to its last path component so that the file stays in
// the download folder; empty when nothing usable remains.
QString confinedName(QString offered)
{
    // Both separators count, whatever the platform: "..\x/setup.exe" and "C:\x\setup.exe" both
    // become "setup.exe".
    offered.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Without a slash lastIndexOf() gives -1, so mid(0) keeps the whole name. A name ending in a
    // slash becomes empty.
    const QString name = offered.mid(offered.lastIndexOf(QLatin1Char('/')) + 1);
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    return name;
}

} // namespace

// Both timers are single-shot, and starting one that already runs begins its interval anew. The
// stall timer depends on that: each sign of life from the server pushes its end back.
DownloadManager::DownloadManager(QNetworkAccessManager *manager, QObject *parent)
    : QObject(parent)
    , m_manager(manager)
{
    m_headTimer.setSingleShot(true);
    m_headTimer.setInterval(DefaultHeadTimeoutMs);
    connect(&m_headTimer, &QTimer::timeout, this, &DownloadManager::headTimeout);
    m_stallTimer.setSingleShot(true);
    m_stallTimer.setInterval(DefaultStallTimeoutMs);
    connect(&m_stallTimer, &QTimer::timeout, this, &DownloadManager::stallTimeout);
}

// Delegates with a null manager first, because the manager made here takes this object as its
// parent and is destroyed with it.
DownloadManager::DownloadManager(QObject *parent)
    : DownloadManager(nullptr, parent)
{
    m_manager = new QNetworkAccessManager(this);
}

// Drops a request in progress without emitting downloadCanceled or downloadComplete.
DownloadManager::~DownloadManager()
{
    abortReply();
}

// The replacement function is asked on each call, so its answer may change between downloads.
QString DownloadManager::downloadFolder()
{
    if (folderFunction())
        return folderFunction()();
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}

void DownloadManager::setDownloadFolderFunction(std::function<QString()> folder)
{
    folderFunction() = std::move(folder);
}

void DownloadManager::setSaveToFile(bool save)
{
    if (m_saveToFile == save)
        return;
    m_saveToFile = save;
    emit saveToFileChanged();
}

void DownloadManager::setGenerateUniqueFileName(bool generate)
{
    if (m_generateUniqueFileName == generate)
        return;
    m_generateUniqueFileName = generate;
    emit generateUniqueFileNameChanged();
}

void DownloadManager::setUniqueFileNameSuffix(const QString &suffix)
{
    if (m_uniqueFileNameSuffix == suffix)
        return;
    m_uniqueFileNameSuffix = suffix;
    emit uniqueFileNameSuffixChanged();
}

// An empty hash means that no comparison is made. Starting a download does not clear the value, so
// it has to be set or emptied before a download that expects something else.
void DownloadManager::setComparableMD5Hash(const QString &hash)
{
    if (m_comparableMD5Hash == hash)
        return;
    m_comparableMD5Hash = hash;
    emit comparableMD5HashChanged();
}

// Reading the result does not close the hash, so this may be called while data still arrives and
// then covers the bytes taken so far.
QString DownloadManager::MD5Hash() const
{
    return QString::fromLatin1(m_hash.result().toHex().toUpper());
}

// False when no hash is expected, since the computed text is never empty. Callers therefore test
// m_comparableMD5Hash for emptiness first.
bool DownloadManager::md5HashEqual() const
{
    return MD5Hash().compare(m_comparableMD5Hash, Qt::CaseInsensitive) == 0;
}

QString DownloadManager::absoluteFilePath() const
{
    return QDir(m_filePath).filePath(m_fileName);
}

// The running download is ended before anything is cleared, so that its completion still sees its
// own name and data.
void DownloadManager::downloadNewData(const QUrl &url)
{
    endRunningDownload();
    setSaveToFile(false);
    clearData();
    m_filePath.clear();
    m_fileName.clear();
    emit fileNameChanged();
    emit filePathChanged();
    startDownload(url);
}

void DownloadManager::downloadNewFile(const QUrl &url, const QString &downloadedFilePath)
{
    downloadNewFile(url, downloadedFilePath, QString());
}

// An empty outFileName leaves the choice to generateFileName() once the HEAD has finished. A given
// name is kept and the headers are not searched for one.
void DownloadManager::downloadNewFile(const QUrl &url, const QString &downloadedFilePath,
                                      const QString &outFileName)
{
    endRunningDownload();
    setSaveToFile(true);
    clearData();
    m_filePath = downloadedFilePath;
    m_fileName = outFileName;
    emit fileNameChanged();
    emit filePathChanged();
    startDownload(url);
}

// Listeners get downloadCanceled first and downloadComplete after it. No error code is set, so a
// cancel does not show up as a network error.
void DownloadManager::cancel()
{
    emit downloadCanceled();
    abortReply();
    contentDownloadingFinished();
}

// Tries the server's name, then a UUID if unique names are wanted, then the last part of the URL,
// then "temp". The suffix is given without its dot: "zip" turns the last choice into "temp.zip". A
// name already set is kept.
void DownloadManager::generateFileName(const QString &offeredFileName)
{
    if (!m_fileName.isEmpty()) {
        logWarning() << "Clear downloaded file name before generate new file name!";
        return;
    }
    QString name = confinedName(offeredFileName);
    if (name.isEmpty() && m_generateUniqueFileName) {
        name = QUuid::createUuid().toString(QUuid::WithoutBraces);
        if (!m_uniqueFileNameSuffix.isEmpty())
            name = QStringLiteral("%1.%2").arg(name, m_uniqueFileNameSuffix);
    }
    // Decoding can bring out a backslash, so this name is reduced too: "a%5Cb.exe" gives "b.exe".
    if (name.isEmpty())
        name = confinedName(m_request.url().fileName(QUrl::FullyDecoded));
    if (name.isEmpty()) {
        name = QStringLiteral("temp");
        if (!m_uniqueFileNameSuffix.isEmpty())
            name = QStringLiteral("%1.%2").arg(name, m_uniqueFileNameSuffix);
    }
    m_fileName = name;
    emit fileNameChanged();
    emit absoluteFilePathChanged();
}

void DownloadManager::generateFileName()
{
    generateFileName(QString());
}

void DownloadManager::startDownload(const QUrl &url)
{
    // Does nothing after downloadNewData() or downloadNewFile(), which have ended the old download
    // already, unless a slot started another in between.
    endRunningDownload();
    m_error = QNetworkReply::NoError;
    m_state = InProgress;
    m_fullyDownloaded = false;
    m_progress = 0;
    m_request = QNetworkRequest(url);
    if (!m_manager) {
        // The manager given at construction is gone: nothing can be requested.
        emit downloadStarted();
        setError(QNetworkReply::UnknownNetworkError);
        contentDownloadingFinished();
        return;
    }
    QNetworkReply *reply = m_manager->head(m_request);
    m_reply = reply;
    m_headTimer.start();
    connect(reply, &QNetworkReply::finished, this, &DownloadManager::headDownloadingFinished);
    connectReply(reply);
    emit downloadStarted();
}

// The deletion is connected with the reply itself as receiver, so it survives the disconnect in
// abortReply() and an aborted reply is still freed.
void DownloadManager::connectReply(QNetworkReply *reply)
{
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    connect(reply, &QNetworkReply::errorOccurred, this, &DownloadManager::downloadError);
}

// Unlike cancel(), emits nothing when no download is in progress.
void DownloadManager::endRunningDownload()
{
    if (m_state != InProgress)
        return;
    emit downloadCanceled();
    abortReply();
    contentDownloadingFinished();
}

// Only lets go of the request. Signals and the move to Complete are left to the caller.
void DownloadManager::abortReply()
{
    m_headTimer.stop();
    m_stallTimer.stop();
    if (!m_reply)
        return;
    // Detached first: the abort finishes the reply at once, and that must not reach the
    // completion step (or start the GET) a second time.
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    disconnect(reply, nullptr, this, nullptr);
    reply->abort();
}

// The HEAD timer is not restarted on the way, so it limits the whole request, while the stall
// timer limits only the silence between two signs of life.
void DownloadManager::headTimeout()
{
    endWithError(QNetworkReply::TimeoutError);
}

void DownloadManager::stallTimeout()
{
    logWarning() << "DownloadManager: no data for " << m_stallTimer.interval()
                 << " ms, download of " << m_request.url().toString() << " ended";
    endWithError(QNetworkReply::TimeoutError);
}

void DownloadManager::endWithError(QNetworkReply::NetworkError code)
{
    // The last progress report may have set this flag already. Cleared, it keeps
    // contentDownloadingFinished() from placing the file and makes the result false.
    m_fullyDownloaded = false;
    setError(code);
    emit downloadCanceled();
    abortReply();
    contentDownloadingFinished();
}

// Only records the code; the reply's finished signal, which follows, does the ending.
void DownloadManager::downloadError(QNetworkReply::NetworkError code)
{
    setError(code);
}

void DownloadManager::setError(QNetworkReply::NetworkError code)
{
    m_error = code;
    emit errorChanged(code);
}

void DownloadManager::headDownloadingFinished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    // A reply that is no longer the current one must not start a GET for a newer download.
    if (!reply || reply != m_reply)
        return;
    m_headTimer.stop();
    // The reply stays readable below, since deleteLater() frees it only once control is back in
    // the event loop.
    m_reply = nullptr;
    m_request.setRawHeader("Connection", "Keep-Alive");
    m_request.setAttribute(QNetworkRequest::HttpPipeliningAllowedAttribute, true);
    if (m_fileName.isEmpty()) {
        QString offer;
        if (reply->hasRawHeader("Content-Disposition")) {
            // Matches only the quoted form: filename="a.zip" offers a.zip, while an unquoted name
            // leaves the offer empty.
            static const QRegularExpression pattern(QStringLiteral("filename=\"(.*)\""));
            const QRegularExpressionMatch match =
                    pattern.match(QString::fromUtf8(reply->rawHeader("Content-Disposition")));
            if (match.hasMatch())
                offer = match.captured(1);
        }
        generateFileName(offer);
    }
    clearData();
    // Creating the file before the GET makes an unwritable folder fail without requesting the
    // body.
    if (m_saveToFile && !createPartFile()) {
        setError(QNetworkReply::ContentAccessDenied);
        contentDownloadingFinished();
        return;
    }
    downloadContent();
}

void DownloadManager::downloadContent()
{
    // The manager may have been destroyed while the HEAD was under way.
    if (!m_manager) {
        setError(QNetworkReply::UnknownNetworkError);
        contentDownloadingFinished();
        return;
    }
    QNetworkReply *reply = m_manager->get(m_request);
    m_reply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        if (reply != m_reply)
            return;
        // Fetches what is still buffered. On false, endWithError() has already completed the
        // download, and going on would complete it twice.
        if (!takeAvailable(reply))
            return;
        // Only a 200 answer carries the file; other answers without a network error (a
        // redirect, which is not followed, or a partial answer) fail the download.
        if (m_error == QNetworkReply::NoError &&
            reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
            setError(QNetworkReply::ProtocolFailure);
        contentDownloadingFinished();
    });
    connect(reply, &QNetworkReply::metaDataChanged, this, &DownloadManager::contentMetaDataChanged);
    // Qt reports progress at most every 100 ms; the body is taken as each piece arrives.
    connect(reply, &QNetworkReply::readyRead, this, &DownloadManager::contentReadyRead);
    connect(reply, &QNetworkReply::downloadProgress, this,
            &DownloadManager::contentDownloadingProgress);
    connectReply(reply);
    // Started here, the timer also covers the wait for the first answer.
    m_stallTimer.start();
}

void DownloadManager::contentMetaDataChanged()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply || reply != m_reply)
        return;
    m_stallTimer.start();
    // A status of 400 and above is a network error Qt reports itself; any other status but 200
    // is refused before its body is read.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && status.toInt() != 200 && status.toInt() < 400) {
        logWarning() << "DownloadManager: answer " << status.toInt() << " for "
                     << m_request.url().toString() << " refused";
        endWithError(QNetworkReply::ProtocolFailure);
        return;
    }
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    // Refuses early when the server announces the size. A body without a length, or longer than
    // announced, is caught in takeAvailable().
    if (length.isValid() && length.toLongLong() > bodyBound()) {
        logWarning() << "DownloadManager: body of " << length.toLongLong() << " bytes for "
                     << m_request.url().toString() << " refused (at most " << bodyBound() << ")";
        endWithError(QNetworkReply::UnknownContentError);
    }
}

void DownloadManager::contentReadyRead()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply || reply != m_reply)
        return;
    m_stallTimer.start();
    takeAvailable(reply);
}

// Reads until the reply has nothing buffered. False means that the download was ended here, so the
// caller must not touch its state any more.
bool DownloadManager::takeAvailable(QNetworkReply *reply)
{
    if (!reply->isOpen())
        return true;
    char buffer[64 * 1024];
    for (;;) {
        const qint64 read = reply->read(buffer, sizeof buffer);
        if (read <= 0)
            return true;
        // Tested before the piece is stored, so m_received never passes the bound. With a bound of
        // 100000 and 65536 bytes taken, a piece of 40000 would make 105536 and is refused; exactly
        // 100000 is accepted.
        if (m_received + read > bodyBound()) {
            logWarning() << "DownloadManager: body of " << m_request.url().toString() << " past "
                         << bodyBound() << " bytes refused";
            endWithError(QNetworkReply::UnknownContentError);
            return false;
        }
        if (m_partFile) {
            // Flushing each piece brings a full disk to light here, not after the body was taken
            // as stored.
            if (m_partFile->write(buffer, read) != read || !m_partFile->flush()) {
                logWarning() << "DownloadManager: cannot write in " << m_filePath << ": "
                             << m_partFile->errorString();
                endWithError(QNetworkReply::ContentAccessDenied);
                return false;
            }
        } else {
            m_data.append(buffer, static_cast<int>(read));
        }
        m_hash.addData(buffer, static_cast<int>(read));
        m_received += read;
    }
}

void DownloadManager::contentDownloadingProgress(qlonglong bytesReceived, qlonglong bytesTotal)
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply || reply != m_reply)
        return;
    m_stallTimer.start();
    // Takes the bytes before the signals below go out, so that listeners reading the data or the
    // MD5 find them included.
    if (!takeAvailable(reply))
        return;
    // Qt reports -1 while the size is unknown and 0 of 0 for an empty body.
    m_progress = 0;
    if (bytesTotal > 0) {
        // The cast cuts off the fraction: 199 of 200 bytes is 99.5 and shows as 99. The clamp
        // holds the value at 100 if more arrives than was announced.
        const float percent =
                static_cast<float>(bytesReceived) * 100.0f / static_cast<float>(bytesTotal);
        m_progress = static_cast<int>(std::clamp(percent, 0.0f, 100.0f));
    }
    emit progressChanged(m_progress);
    // The only place that sets the flag to true. An empty body counts as whole (0 of 0), an
    // unknown size of -1 does not.
    m_fullyDownloaded = bytesReceived == bytesTotal;
    emit dataChanged();
    emit MD5HashChanged();
}

// Everything that ends a download comes through here. The state is Complete before the first
// signal, so a slot that starts a new download finds nothing to cancel.
void DownloadManager::contentDownloadingFinished()
{
    m_headTimer.stop();
    m_stallTimer.stop();
    m_reply = nullptr;
    const bool fully = m_fullyDownloaded;
    m_state = Complete;
    // dataFullyDownloaded says only that the whole body arrived; it is emitted after an MD5
    // mismatch too. The argument of downloadComplete tells whether the download succeeded.
    if (fully) {
        // Only a whole body without error whose MD5 matches (when one is expected) takes its
        // place; an error answer (a 404 page, say) or a mismatch never does.
        if (m_partFile && m_error == QNetworkReply::NoError &&
            (m_comparableMD5Hash.isEmpty() || md5HashEqual()))
            saveData();
        emit dataFullyDownloaded();
    }
    // The temporary file of a body that was not placed.
    m_partFile.reset();
    // Evaluated after saveData(), which reports a failed placement through m_error.
    bool result = m_error == QNetworkReply::NoError && fully;
    if (!m_comparableMD5Hash.isEmpty()) {
        emit md5HashEqualChanged();
        result = result && md5HashEqual();
    }
    emit downloadComplete(result);
}

// The temporary file lies in the target folder, so that placing it is a rename within one folder.
// The folder must exist already, as it is not created here.
bool DownloadManager::createPartFile()
{
    // On file systems that allow it the file has no name until it is renamed into place (its
    // name is never asked for before): a download that dies leaves nothing behind.
    m_partFile = std::make_unique<QTemporaryFile>(
            QDir(m_filePath).filePath(QStringLiteral(".download-XXXXXX.part")));
    if (m_partFile->open())
        return true;
    logWarning() << "DownloadManager: cannot create a file in " << m_filePath << ": "
                 << m_partFile->errorString();
    m_partFile.reset();
    return false;
}

bool DownloadManager::saveData()
{
    // A file already at the target is not this download's: it stays, and the body takes a
    // counted name beside it.
    QString path = absoluteFilePath();
    // exists() follows links and is false for one whose target is gone, so links are asked about
    // separately.
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
        const QFileInfo target(m_fileName);
        const QString base = target.completeBaseName();
        const QString suffix = target.suffix();
        const QDir folder(m_filePath);
        // Counts each entry that begins with the base name. With only setup.exe there, the new
        // file becomes "setup (2).exe"; a setup-old.txt beside it makes that "setup (3).exe".
        const int count = folder.entryList({base + QLatin1Char('*')},
                                           QDir::AllEntries | QDir::Hidden | QDir::System |
                                                   QDir::NoDotAndDotDot)
                                  .size();
        m_fileName = QStringLiteral("%1 (%2)%3")
                             .arg(base)
                             .arg(count + 1)
                             .arg(suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
        path = absoluteFilePath();
        // The count can hit a taken name: setup.exe and "setup (3).exe" are two entries and lead
        // to "setup (3).exe" again. The download then fails and the existing file stays.
        if (QFileInfo::exists(path)) {
            setError(QNetworkReply::ContentAccessDenied);
            return false;
        }
    }
    // The rename never replaces a file that appeared at the path meanwhile.
    if (!m_partFile->rename(path)) {
        logWarning() << "DownloadManager: cannot save " << path << ": "
                     << m_partFile->errorString();
        setError(QNetworkReply::ContentAccessDenied);
        return false;
    }
    // Without this, resetting m_partFile in contentDownloadingFinished() would delete the file
    // just placed.
    m_partFile->setAutoRemove(false);
    return true;
}

// Data, hash and byte count describe the same body and must be reset together, or the MD5 and the
// size bound would include bytes of an earlier one.
void DownloadManager::clearData()
{
    m_data.clear();
    m_hash.reset();
    m_received = 0;
}
