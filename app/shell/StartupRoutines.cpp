#include "SettingsManager.h"

#include <QCoreApplication>

// Start-up routines: handed to Qt's pre-routine list by static initialisers, so Qt runs them
// inside the application object's constructor, on the GUI thread.

namespace {

// The program's identity, then the settings location, which depends on it. The settings result
// is ignored: without a usable folder the program runs on Qt's settings defaults.
void setIdentityAndSettings()
{
    QCoreApplication::setApplicationName(QStringLiteral("Nolva RAID Manager"));
    QCoreApplication::setApplicationVersion(QStringLiteral(NOLVA_APP_VERSION));
    QCoreApplication::setOrganizationDomain(QStringLiteral("com.nolva"));
    QCoreApplication::setOrganizationName(QStringLiteral("nolva"));
    SettingsManager::initialize();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(setIdentityAndSettings)
