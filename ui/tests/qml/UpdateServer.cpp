#include "UpdateServer.h"

#include "ActualVersionHelper.h"
#include "DownloadManager.h"
#include "HttpsServer.h"
#include "TestCertificates.h"

#include <QDir>
#include <QSettings>
#include <QSslCertificate>
#include <QSslConfiguration>

#include <chrono>

namespace {

constexpr const char *ManifestPath = "/manifest.json";

} // namespace

UpdateServer::UpdateServer(QObject *parent)
    : QObject(parent)
{
    const QString downloads = m_downloadFolder.path();
    DownloadManager::setDownloadFolderFunction([downloads] { return downloads; });
}

UpdateServer::~UpdateServer()
{
    DownloadManager::setDownloadFolderFunction({});
}

bool UpdateServer::attach(QObject *checker)
{
    auto *helper = qobject_cast<Helpers::ActualVersionHelper *>(checker);
    if (!helper || !m_linkFolder.isValid() || !m_downloadFolder.isValid())
        return false;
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
        failManifest(404);
    }
    QSettings link(QDir(m_linkFolder.path())
                           .filePath(QLatin1String(Helpers::ActualVersionHelper::LinkFileName)),
                   QSettings::IniFormat);
    link.setValue(QStringLiteral("DefaultJSONLink"), url(QLatin1String(ManifestPath)));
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
        if (request.method == "GET" && QString::fromStdString(request.path) == path)
            ++count;
    }
    return count;
}
