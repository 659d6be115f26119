/*
 * Drives a queue of mail notifications through a web service, with one request under way at a
 * time. Adding an entry calls sendNext(), which first has the server checked; a good answer sets
 * the state to Ready and calls sendNext() again to post the head of the queue. Each accepted post
 * removes the head and moves on to the next. The state blocks overlapping requests, and it decides
 * whether a retry repeats the check or the post.
 */
#include "MailServerAPI.h"

#include "Log.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

#include <utility>

namespace NolvaREST {

namespace {

const QByteArray FormContentType = QByteArrayLiteral("application/x-www-form-urlencoded");
const QByteArray ProductIdHeader = QByteArrayLiteral("vnd-com-brennox-product-id");
const QByteArray ProductVersionHeader = QByteArrayLiteral("vnd-com-brennox-product-version");

struct ProductHeaders
{
    int subDevice;
    const char *productId;
    const char *version;
};

// Searched by sub-device code; a code without a row gets no product headers.
const ProductHeaders Products[] = {
        {1, "Nolva_8tarn", "1.0"},       {2, "Nolva_5tarn", "1.0"},
        {3, "Nolva_Cendra", "0.5"},      {4, "Nolva_Torvu", "0.5"},
        {128, "Nolva_Wendrel", "0.5"},   {129, "Nolva_TundroRaidPro", "0.5"},
        {130, "Nolva_Korvel", "0.5"},    {131, "Nolva_TundroRaidShuttle", "0.5"},
        {132, "Nolva_Dunmarrow", "0.5"}, {133, "Nolva_Dunmarrow", "0.5"},
        {134, "Nolva_Dunmarrow", "0.5"},
};

const int UndefinedSubDevice = -1;

// Yields 0 when no HTTP answer arrived, for example after a failed connection, so callers treat
// that as a refusal.
int httpStatus(QNetworkReply *reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

} // namespace

class MailServerAPIPrivate
{
public:
    // The code is kept with the data because the product headers are built only when the entry is
    // posted.
    struct Entry
    {
        SendMessageData data;
        int subDevice;
    };

    QString baseUrl;
    QNetworkAccessManager *manager = nullptr;
    int state = MailServerAPI::Unchecked;
    QList<Entry> queue;
    MailServerAPI::RetryScheduler scheduler;
};

MailServerAPI::MailServerAPI(const QString &baseUrl, QNetworkAccessManager *manager,
                             QObject *parent)
    : QObject(parent)
    , d(std::make_unique<MailServerAPIPrivate>())
{
    d->baseUrl = baseUrl;
    d->manager = manager;
}

MailServerAPI::~MailServerAPI() = default;

// While a request is under way the entry just waits. After a failure, the call posts the oldest
// entry again at once, without waiting for the retry.
void MailServerAPI::enqueue(const SendMessageData &data, int subDevice)
{
    d->queue.append({data, subDevice});
    sendNext();
}

int MailServerAPI::state() const
{
    return d->state;
}

int MailServerAPI::queueSize() const
{
    return d->queue.size();
}

void MailServerAPI::setRetryScheduler(RetryScheduler scheduler)
{
    d->scheduler = std::move(scheduler);
}

QString MailServerAPI::monitoringUrl(const QString &baseUrl)
{
    // The first group is greedy, so the last "/v" counts: "a/v1/b/v2" gives
    // "a/v1/b/monitoring/status".
    static const QRegularExpression versionPath(QStringLiteral("(.*)[/]v.*"));
    const QRegularExpressionMatch match = versionPath.match(baseUrl);
    if (!match.hasMatch())
        return {};
    return match.captured(1) + QStringLiteral("/monitoring/status");
}

void MailServerAPI::addProductHeaders(QNetworkRequest &request, int subDevice)
{
    // Both are read before anything is set, so a header the caller has already added is kept.
    const bool hasId = request.hasRawHeader(ProductIdHeader);
    const bool hasVersion = request.hasRawHeader(ProductVersionHeader);
    if (subDevice == UndefinedSubDevice) {
        if (!hasId)
            logWarning() << "Undefined sub device! Can't specify headers!";
        if (!hasVersion)
            logWarning() << "Undefined sub device! Can't specify headers!";
        return;
    }
    for (const ProductHeaders &product : Products) {
        if (product.subDevice != subDevice)
            continue;
        if (!hasId)
            request.setRawHeader(ProductIdHeader, product.productId);
        if (!hasVersion)
            request.setRawHeader(ProductVersionHeader, product.version);
        return;
    }
}

void MailServerAPI::sendNext()
{
    // Comes before the test for an empty queue, so the server is checked even when nothing waits.
    if (d->state == Unchecked) {
        checkServer();
        return;
    }
    // Ready and Failed pass, so a failed post is repeated without another server check.
    if (d->state == Checking || d->state == Sending || d->queue.isEmpty())
        return;

    d->state = Sending;
    // The head stays queued while it is sent; only a 200 answer removes it.
    const MailServerAPIPrivate::Entry &head = d->queue.first();
    const QByteArray body = head.data.serialize();
    QNetworkRequest request(QUrl(d->baseUrl + QStringLiteral("/sendmessage")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, FormContentType);
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    addProductHeaders(request, head.subDevice);
    QNetworkReply *reply = d->manager->post(request, body);
    connect(reply, &QNetworkReply::finished, this, &MailServerAPI::sendMessageResponseReceived);
    // Deletion waits for the event loop, so the slot connected above can still read the reply.
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

void MailServerAPI::checkServer()
{
    const QString url = monitoringUrl(d->baseUrl);
    // The state stays Unchecked, so entries are kept but not posted.
    if (url.isEmpty())
        return;
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, FormContentType);
    QNetworkReply *reply = d->manager->get(request);
    connect(reply, &QNetworkReply::finished, this, &MailServerAPI::serverStatusResponseReceived);
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    // The request runs asynchronously, so the state is set before its answer can be handled.
    d->state = Checking;
}

void MailServerAPI::scheduleRetry(int delaySeconds)
{
    // Without a delay no retry is planned, and the queue rests until the next enqueue().
    if (delaySeconds <= 0)
        return;
    const int milliseconds = delaySeconds * 1000;
    // A custom scheduler may call back after this object is gone; the guarded pointer is null by
    // then and the call does nothing.
    QPointer<MailServerAPI> self(this);
    auto retry = [self] {
        if (self)
            self->sendNext();
    };
    if (d->scheduler)
        d->scheduler(milliseconds, retry);
    else
        QTimer::singleShot(milliseconds, this, retry);
}

void MailServerAPI::serverStatusResponseReceived()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    const int status = httpStatus(reply);
    if (status == 200) {
        emit serverStatusReceived(true, nullptr);
        // Only an awaited check may move the state to Ready.
        if (d->state == Checking) {
            d->state = Ready;
            sendNext();
        }
        return;
    }
    GeneralResponseError error(reply->readAll(), status);
    emit serverStatusReceived(false, &error);
    // Set after the signal: a receiver that enqueues meanwhile still finds Checking and cannot
    // start a second check. The retry then checks the server again.
    d->state = Unchecked;
    scheduleRetry(error.delay());
}

void MailServerAPI::sendMessageResponseReceived()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    const QByteArray body = reply->readAll();
    const int status = httpStatus(reply);
    if (status == 200) {
        SendMessageResponse response(body);
        emit mailSent(&response);
        // The state is still Sending during the signal, so entries added by a receiver go to the
        // end and the head is still the one just sent.
        if (!d->queue.isEmpty())
            d->queue.removeFirst();
        d->state = Ready;
        sendNext();
        return;
    }
    GeneralResponseError error(body, status);
    emit mailFailed(&error);
    // The head remains in the queue, and the retry posts it again.
    d->state = Failed;
    scheduleRetry(error.delay());
}

// Passes on the answer whatever its HTTP status, without touching the state or the queue.
void MailServerAPI::jobStatusResponseReceived()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    MailStatusResponse response(reply->readAll());
    emit mailStatusReceived(&response);
}

} // namespace NolvaREST
