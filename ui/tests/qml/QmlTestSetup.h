#pragma once

#include "ListBackend.h"

#include <QObject>

// Built before the application object: installs the fake back end, then registers what the
// controls use, as the program's start-up routines do, plus the test-only "App" and
// "TestBackend".
class QmlTestSetup : public QObject
{
    Q_OBJECT

public:
    QmlTestSetup();

public slots:
    void applicationAvailable();
    void cleanupTestCase();

private:
    ListBackendInstall m_install;
};
