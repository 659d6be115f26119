#pragma once

#include "MailServerTypes.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QNetworkAccessManager;
class QNetworkRequest;

namespace NolvaREST {

class MailServerAPIPrivate;

// Client of the mail-relay web service. Checks that the service is up (GET on the monitoring URL
// derived from the base URL), then posts the queued notifications one at a time to
// base URL + "/sendmessage". A notification leaves the queue only when a post of it is answered
// with 200; a refused check or post is retried after the delay the service asks for, if any.
// TLS peers are verified: a certificate error fails the request like any refusal.
// The objects passed in the signals live only for the emission; receivers copy what they keep.
class MailServerAPI : public QObject
{
    Q_OBJECT

public:
    enum State { Unchecked = 0, Checking = 1, Ready = 2, Sending = 3, Failed = 4 };

    // Runs `retry` once after `milliseconds`; the default uses a single-shot timer.
    using RetryScheduler = std::function<void(int milliseconds, std::function<void()> retry)>;

    // baseUrl: the service's API base without a trailing slash. The manager is not owned and
    // must outlive the client.
    MailServerAPI(const QString &baseUrl, QNetworkAccessManager *manager,
                  QObject *parent = nullptr);
    ~MailServerAPI() override;

    // Appends a notification raised by an enclosure of the given EnumTypes::SubDeviceType and
    // calls sendNext().
    void enqueue(const SendMessageData &data, int subDevice);

    int state() const;
    int queueSize() const;
    void setRetryScheduler(RetryScheduler scheduler);

    // The base URL up to its last "/v", followed by "/monitoring/status"; empty without a match.
    static QString monitoringUrl(const QString &baseUrl);
    // Adds the product id and version headers of a sub-device type unless already present.
    static void addProductHeaders(QNetworkRequest &request, int subDevice);

signals:
    void mailSent(SendMessageResponse *response);
    void mailFailed(GeneralResponseError *error);
    void mailStatusReceived(MailStatusResponse *response);
    void serverStatusReceived(bool isActive, GeneralResponseError *error);

private slots:
    void sendNext();
    void serverStatusResponseReceived();
    void sendMessageResponseReceived();
    void jobStatusResponseReceived();

private:
    void checkServer();
    void scheduleRetry(int delaySeconds);

    std::unique_ptr<MailServerAPIPrivate> d;
};

} // namespace NolvaREST
