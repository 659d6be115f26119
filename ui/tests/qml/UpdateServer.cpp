/*
 * Runs a local HTTPS server with scripted answers and steers the update checker and downloads
 * towards it. The constructor installs process-wide hooks for the download folder and for
 * quitting, and the destructor clears them. attach() must succeed first: until the server exists,
 * the serving methods do nothing or return an empty string. After that a test scripts the manifest
 * and files by path, lets the checker run, and reads back the GET and quit counts. Installers are
 * zip archives built in memory, byte by byte.
 */
#include "UpdateServer.h"

#include "ActualVersionHelper.h"
#include "DownloadManager.h"
#include "HttpsServer.h"
#include "TestCertificates.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSslCertificate>
#include <QSslConfiguration>

#include <chrono>

namespace {

constexpr const char *ManifestPath = "/manifest.json";

// Computes the CRC-32 that zip headers carry, bit by bit from the lowest bit up. The register
// starts as all ones and is inverted at the end, so empty input gives 0.
quint32 crc32Of(const QByteArray &bytes)
{
    quint32 crc = 0xffffffffU;
    for (const char byte : bytes) {
        crc ^= static_cast<quint8>(byte);
        // Subtracting the low bit from 0 gives a mask of all ones or all zeros, so the polynomial
        // is mixed in only when the bit shifted out was 1.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320U & (0U - (crc & 1U)));
    }
    return ~crc;
}

// Zip fields are little-endian, so the low byte goes first; through append32, 0x04034b50 becomes
// the bytes 50 4b 03 04.
void append16(QByteArray &out, quint32 value)
{
    out.append(static_cast<char>(value & 0xff));
    out.append(static_cast<char>((value >> 8) & 0xff));
}

void append32(QByteArray &out, quint32 value)
{
    append16(out, value & 0xffff);
    append16(out, value >> 16);
}

// A zip archive of one stored (uncompressed) entry made on a Unix host with the mode rwxr-xr-x.
QByteArray executableZip(const QByteArray &name, const QByteArray &content)
{
    const quint32 crc = crc32Of(content);
    const auto size = static_cast<quint32>(content.size());
    const quint32 dosDate = (1 << 5) | 1; // 1980-01-01
    // From "version needed" to "extra field length": the same in both headers.
    const auto appendEntryFields = [&](QByteArray &out) {
        append16(out, 10);
        append16(out, 0); // flags
        append16(out, 0); // stored
        append16(out, 0); // time
        append16(out, dosDate);
        append32(out, crc);
        // The compressed and uncompressed sizes are equal because the entry is stored as it is.
        append32(out, size);
        append32(out, size);
        append16(out, static_cast<quint32>(name.size()));
        append16(out, 0);
    };
    QByteArray zip;
    append32(zip, 0x04034b50);
    appendEntryFields(zip);
    zip.append(name);
    zip.append(content);
    // The offset must be taken before the directory is written. For the 8-character name
    // "setup.sh" it is 30 header bytes + 8 + the content size, and the directory size below comes
    // to 46 + 8 = 54.
    const auto directoryOffset = static_cast<quint32>(zip.size());
    append32(zip, 0x02014b50);
    append16(zip, (3 << 8) | 20); // made on Unix
    appendEntryFields(zip);
    append16(zip, 0);              // comment length
    append16(zip, 0);              // disk
    append16(zip, 0);              // internal attributes
    // The Unix mode sits in the upper 16 bits; an unpacker that honours it restores the execute
    // bit.
    append32(zip, 0100755U << 16); // regular file, rwxr-xr-x
    append32(zip, 0);              // local header offset
    zip.append(name);
    const auto directorySize = static_cast<quint32>(zip.size()) - directoryOffset;
    append32(zip, 0x06054b50);
    append16(zip, 0);
    append16(zip, 0);
    append16(zip, 1);
    append16(zip, 1);
    append32(zip, directorySize);
    append32(zip, directoryOffset);
    append16(zip, 0);
    return zip;
}

} // namespace

UpdateServer::UpdateServer(QObject *parent)
    : QObject(parent)
{
    const QString downloads = m_downloadFolder.path();
    DownloadManager::setDownloadFolderFunction([downloads] { return downloads; });
    // The hook captures this object, so it must not outlive it; the destructor replaces it with an
    // empty function.
    Helpers::ActualVersionHelper::setQuitFunction([this] {
        ++m_quitCount;
        emit quitCountChanged();
    });
}

UpdateServer::~UpdateServer()
{
    Helpers::ActualVersionHelper::setQuitFunction({});
    DownloadManager::setDownloadFolderFunction({});
}

bool UpdateServer::attach(QObject *checker)
{
    auto *helper = qobject_cast<Helpers::ActualVersionHelper *>(checker);
    if (!helper || !m_linkFolder.isValid() || !m_downloadFolder.isValid())
        return false;
    // Later calls reuse the running server and only rewrite the link file. m_server is set only
    // after a successful start, so a failed attempt can be repeated.
    if (!m_server) {
        m_certificates = std::make_unique<Nolva::Test::TestCertificates>(
                std::vector<std::string>{"localhost"});
        if (!m_certificates->isValid())
            return false;
        auto server = std::make_unique<Nolva::Test::HttpsServer>(
                m_certificates->trusted(), std::chrono::minutes(5), std::chrono::seconds(10));
        if (!server->start())
            return false;
        m_server = std::move(server);
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.addCaCertificates(QSslCertificate::fromData(
                QByteArray::fromStdString(m_certificates->caCertificate())));
        QSslConfiguration::setDefaultConfiguration(configuration);
        // Until a test scripts a manifest, the checker gets 404. This must follow the assignment
        // of m_server, without which failManifest() returns at once.
        failManifest(404);
    }
    QSettings link(QDir(m_linkFolder.path())
                           .filePath(QLatin1String(Helpers::ActualVersionHelper::LinkFileName)),
                   QSettings::IniFormat);
    link.setValue(QStringLiteral("DefaultJSONLink"), url(QLatin1String(ManifestPath)));
    // Writes the link to disk before the helper is pointed at the folder, and makes status()
    // reflect the outcome of that write.
    link.sync();
    helper->setLinkFileFolder(m_linkFolder.path());
    return link.status() == QSettings::NoError;
}

void UpdateServer::serveManifest(const QString &json, int delayMs)
{
    if (!m_server)
        return;
    Nolva::Test::ScriptedAnswer answer;
    answer.body = json.toStdString();
    answer.headers = {{"Content-Type", "application/json"}};
    answer.delay = std::chrono::milliseconds(delayMs);
    // HEAD and GET get the same script, so a client that probes first sees matching answers.
    m_server->setAnswer("HEAD", ManifestPath, answer);
    m_server->setAnswer("GET", ManifestPath, answer);
}

void UpdateServer::failManifest(int status)
{
    if (!m_server)
        return;
    Nolva::Test::ScriptedAnswer answer;
    answer.status = status;
    answer.body = "<html>error</html>";
    m_server->setAnswer("HEAD", ManifestPath, answer);
    m_server->setAnswer("GET", ManifestPath, answer);
}

QString UpdateServer::url(const QString &path) const
{
    if (!m_server)
        return QString();
    return QStringLiteral("https://localhost:%1%2").arg(m_server->port()).arg(path);
}

int UpdateServer::getCount(const QString &path) const
{
    if (!m_server)
        return 0;
    int count = 0;
    for (const Nolva::Test::RecordedRequest &request : m_server->requests()) {
        // HEAD probes are left out, and the path must match exactly.
        if (request.method == "GET" && QString::fromStdString(request.path) == path)
            ++count;
    }
    return count;
}

QString UpdateServer::serveFile(const QString &path, const QByteArray &bytes, int delayMs)
{
    if (!m_server)
        return QString();
    Nolva::Test::ScriptedAnswer answer;
    answer.body = bytes.toStdString();
    answer.headers = {{"Content-Type", "application/octet-stream"}};
    answer.delay = std::chrono::milliseconds(delayMs);
    m_server->setAnswer("HEAD", path.toStdString(), answer);
    m_server->setAnswer("GET", path.toStdString(), answer);
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex())
            .toUpper();
}

QString UpdateServer::serveLocalFile(const QString &path, const QString &localFile, int delayMs)
{
    QFile file(localFile);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return serveFile(path, file.readAll(), delayMs);
}

QString UpdateServer::serveInstaller(const QString &path, const QString &markerPath)
{
    QString quoted = markerPath;
    // Inside single quotes the shell needs each quote closed, escaped and reopened: it's becomes
    // it'\''s.
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    const QByteArray script = "#!/bin/sh\necho started > '" + quoted.toUtf8() + "'\n";
    // The returned MD5 is that of the whole archive, which is what gets downloaded, not of the
    // script.
    return serveFile(path, executableZip("setup.sh", script));
}
