#pragma once

#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace Nolva::Test {
class HttpsServer;
class TestCertificates;
} // namespace Nolva::Test

// The "UpdateServer" singleton (module "NolvaTest" 1.0): a loopback HTTPS server with a test CA
// that the program's update checker reads its manifest from. attach() points the checker's link
// file at this server and makes the default TLS configuration trust the CA; the answers are
// scripted per test. While it lives, downloads go to a private temporary folder and the checker's
// request to quit after starting an installer is only counted (quitCount). GUI thread only.
class UpdateServer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int quitCount READ quitCount NOTIFY quitCountChanged)

public:
    explicit UpdateServer(QObject *parent = nullptr);
    ~UpdateServer() override;

    // Starts the server (once) and points the checker (an ActualVersionHelper) at its manifest;
    // false when the checker is of another type or the server cannot start.
    Q_INVOKABLE bool attach(QObject *checker);
    // The manifest answer: a JSON text served with status 200 after delayMs milliseconds.
    Q_INVOKABLE void serveManifest(const QString &json, int delayMs = 0);
    // Answers the manifest with this HTTP status and an error page.
    Q_INVOKABLE void failManifest(int status = 500);
    // The server's address of path (empty before attach()).
    Q_INVOKABLE QString url(const QString &path) const;
    // How many GET requests for path the server has received.
    Q_INVOKABLE int getCount(const QString &path) const;
    // Serves bytes at path (HEAD and GET) after delayMs milliseconds; returns their MD5 in
    // upper-case hexadecimal.
    Q_INVOKABLE QString serveFile(const QString &path, const QByteArray &bytes, int delayMs = 0);
    // Serves the content of a local file at path; its MD5, or empty when it cannot be read.
    Q_INVOKABLE QString serveLocalFile(const QString &path, const QString &localFile,
                                       int delayMs = 0);
    // Serves at path a zip archive holding one executable shell script that writes the file
    // markerPath when it runs: an installer whose start shows on disk. Returns its MD5.
    Q_INVOKABLE QString serveInstaller(const QString &path, const QString &markerPath);
    // Times the checker asked the application to quit since this object was made.
    int quitCount() const { return m_quitCount; }

signals:
    void quitCountChanged();

private:
    std::unique_ptr<Nolva::Test::TestCertificates> m_certificates;
    std::unique_ptr<Nolva::Test::HttpsServer> m_server;
    QTemporaryDir m_linkFolder;
    QTemporaryDir m_downloadFolder;
    int m_quitCount = 0;
};
