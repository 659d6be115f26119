/*
 * Supplies network managers that send requests for this machine unchanged and move all others to a
 * scheme Qt cannot handle, so they fail before any host lookup.
 */
#include "LoopbackNetwork.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkRequest>

namespace {

bool isThisMachine(const QUrl &url)
{
    const QString host = url.host();
    // URLs without a host, such as local files, pass as well.
    if (host.isEmpty() || host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

class LoopbackManager : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request,
                                 QIODevice *data) override
    {
        if (isThisMachine(request.url()))
            return QNetworkAccessManager::createRequest(operation, request, data);
        // The copy keeps the request's headers and attributes.
        QNetworkRequest offline(request);
        QUrl url = request.url();
        url.setScheme(QLatin1String(LoopbackNetwork::OfflineScheme));
        offline.setUrl(url);
        return QNetworkAccessManager::createRequest(operation, offline, data);
    }
};

} // namespace

QNetworkAccessManager *LoopbackNetwork::create(QObject *parent)
{
    return new LoopbackManager(parent);
}
