#pragma once

#include <QQmlNetworkAccessManagerFactory>

// The network of every test engine: requests for this machine (localhost, a loopback address)
// go out as asked; a request for any other host fails at once, as a request without a network
// does, and no name is looked up. A test never waits on the machine's resolver, and no thread of
// Qt's host lookup holds resolver state when the runner checks for leaks.
class LoopbackNetwork : public QQmlNetworkAccessManagerFactory
{
public:
    QNetworkAccessManager *create(QObject *parent) override;

    // The scheme a request for another host is sent under; Qt knows no such protocol.
    static constexpr const char *OfflineScheme = "nolva-test-offline";
};
