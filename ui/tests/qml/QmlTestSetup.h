#pragma once

#include "ListBackend.h"

#include <QObject>

// Built before the application object: installs the fake back end, which the program's start-up
// routines then build the device layer over; they register the whole QML surface, "App" among
// it. The setup adds only the test hooks ("TestBackend", "TestFiles", "TestLog", ...) and
// captures the program's log for "TestLog".
class QmlTestSetup : public QObject
{
    Q_OBJECT

public:
    QmlTestSetup();

public slots:
    void applicationAvailable();

private:
    ListBackendInstall m_install;
};
