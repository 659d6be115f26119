#include "StartupRoutines.h"

#include "ApplicationPrivate.h"
#include "BackendSelection.h"
#include "Bridge.h"
#include "Log.h"
#include "Manager.h"
#include "MetaTypes.h"
#include "ProgramIdentity.h"
#include "QmlRegistrations.h"
#include "SettingsManager.h"

#include <QCoreApplication>

void prepareProcess()
{
    setProgramIdentity();
    const Nolva::Platform::BackendSelection selection = Nolva::Platform::installSelectedBackends();
    if (!selection.warning.empty())
        logWarning() << QString::fromStdString(selection.warning);
    logInfo() << "Platform back ends: " << QString::fromStdString(selection.name);
    SettingsManager::initialize();
    Telemetry::Manager::initDefaultSettings();
}

void cleanUp()
{
    Bridge::releaseAdapterWrapper();
    ApplicationPrivate::deleteSingletons();
}

namespace {

void registerCleanUp()
{
    qAddPostRoutine(cleanUp);
}

} // namespace

// Qt runs these inside the application object's constructor, on the GUI thread. Qt 5.15 puts each
// routine at the front of its list as it is registered, so they run in the reverse of the order
// written here: registerCleanUp first, prepareProcess last. No routine needs another to have run:
// the registrations hand types and factories to QML, which uses them once an engine exists.
Q_COREAPP_STARTUP_FUNCTION(prepareProcess)
Q_COREAPP_STARTUP_FUNCTION(registerMetaTypes)
Q_COREAPP_STARTUP_FUNCTION(registerApplicationSingleton)
Q_COREAPP_STARTUP_FUNCTION(registerListModels)
Q_COREAPP_STARTUP_FUNCTION(registerRecordsAndSettings)
Q_COREAPP_STARTUP_FUNCTION(registerProxyModels)
Q_COREAPP_STARTUP_FUNCTION(registerCommands)
Q_COREAPP_STARTUP_FUNCTION(registerConditions)
Q_COREAPP_STARTUP_FUNCTION(registerTelemetry)
Q_COREAPP_STARTUP_FUNCTION(registerLaunchers)
Q_COREAPP_STARTUP_FUNCTION(registerServices)
Q_COREAPP_STARTUP_FUNCTION(registerHelpers)
Q_COREAPP_STARTUP_FUNCTION(registerPaintedItems)
Q_COREAPP_STARTUP_FUNCTION(registerCleanUp)
