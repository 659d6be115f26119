#pragma once

#include "TestCertificates.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>

#include <functional>

// What the mail clients' tests share: loopback certificates for "localhost", an application
// whose default TLS configuration trusts their CA, and bounded waits that run the event loop.
namespace MailTest {

inline const Nolva::Test::TestCertificates &certificates()
{
    static const auto *made = new Nolva::Test::TestCertificates({"localhost"});
    return *made;
}

// Creates the application once and adds the test CA to the default TLS configuration.
inline void startApplicationTrustingTestCa()
{
    static int argc = 1;
    static char name[] = "services_mail_tests";
    static char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
    static bool trusted = false;
    if (trusted)
        return;
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificates(
            QSslCertificate::fromData(QByteArray::fromStdString(certificates().caCertificate())));
    QSslConfiguration::setDefaultConfiguration(configuration);
    trusted = true;
}

// Runs the event loop until done() holds; false once timeoutMs has passed without it.
inline bool waitUntil(const std::function<bool()> &done, int timeoutMs = 10000)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!done()) {
        if (elapsed.elapsed() > timeoutMs)
            return false;
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// Runs the event loop for ms milliseconds.
inline void spin(int ms)
{
    waitUntil([] { return false; }, ms);
}

} // namespace MailTest
