#pragma once

#include "ListBackend.h"
#include "LoopbackNetwork.h"

#include <QObject>

class QQmlEngine;

// Built before the application object: installs the fake back end, which the program's start-up
// routines then build the device layer over; they register the whole QML surface, "App" among
// it. The setup adds only the test hooks ("TestBackend", "TestFiles", "TestLog", ...) and
// captures the program's log for "TestLog". Each test's engine reaches no host but this machine.
class QmlTestSetup : public QObject
{
    Q_OBJECT

public:
    QmlTestSetup();

public slots:
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine *engine);

private:
    ListBackendInstall m_install;
    LoopbackNetwork m_network;
};
