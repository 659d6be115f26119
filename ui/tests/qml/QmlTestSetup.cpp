#include "QmlTestSetup.h"

#include "AbstractCommand.h"
#include "AdapterItem.h"
#include "AdapterListModel.h"
#include "Bridge.h"
#include "EnumTypes.h"
#include "EventTypes.h"
#include "NotificationReceiver.h"
#include "OEMCommand.h"
#include "RoundedRectangle.h"
#include "TestApplication.h"
#include "TestBackend.h"
#include "TestFiles.h"

#include <QGuiApplication>
#include <QQmlEngine>

#include <dlfcn.h>

namespace {

constexpr const char *Module = "com.nolva";
constexpr int Major = 2;
constexpr int Minor = 9;

ListBackendInstall *installed = nullptr;

QObject *makeApp(QQmlEngine *, QJSEngine *)
{
    auto *app = new TestApplication;
    QObject::connect(app, &TestApplication::fetchAll,
                     Models::AdapterListModel::instance(nullptr, nullptr),
                     &Models::AdapterListModel::fetchAll, Qt::QueuedConnection);
    return app;
}

QObject *makeTestBackend(QQmlEngine *, QJSEngine *)
{
    return new TestBackend(*installed);
}

} // namespace

QmlTestSetup::QmlTestSetup()
{
    // Mesa unloads its software driver when the window's context goes at exit; LeakSanitizer
    // then cannot name the library behind the allocations the driver keeps, and the
    // suppressions for it never match. Loaded here first and never unloaded, it keeps its name.
    // Where the build found no driver, nothing is pinned.
#ifdef NOLVA_MESA_DRIVER
    dlopen(NOLVA_MESA_DRIVER, RTLD_LAZY | RTLD_NODELETE);
#endif
    installed = &m_install;
}

void QmlTestSetup::applicationAvailable()
{
    m_install.backend();

    qmlRegisterUncreatableMetaObject(EnumTypes::staticMetaObject, Module, Major, Minor, "EnumTypes",
                                     QStringLiteral("EnumTypes can't be created by qml"));
    qmlRegisterUncreatableMetaObject(EventTypes::staticMetaObject, Module, Major, Minor,
                                     "EventTypes",
                                     QStringLiteral("EventTypes can't be created by qml"));
    qmlRegisterUncreatableType<Commands::AbstractCommand>(
            Module, Major, Minor, "AbstractCommand", QStringLiteral("can't create type from qml"));
    qmlRegisterType<Commands::OEMCommand>(Module, Major, Minor, "OEMCommand");
    qmlRegisterType<Models::AdapterItem>(Module, Major, Minor, "AdapterItem");
    qmlRegisterSingletonType<Models::AdapterListModel>(Module, Major, Minor, "AdapterListModel",
                                                       &Models::AdapterListModel::instance);
    qmlRegisterSingletonType<NotificationReceiver>(Module, Major, Minor, "NotificationReceiver",
                                                   &NotificationReceiver::instance);
    qmlRegisterType<QQuickItemsCollection::RoundedRectangle>("QQuickItemsCollection", Major, Minor,
                                                             "RoundedRectangle");

    qmlRegisterSingletonType<TestApplication>(Module, Major, Minor, "App", &makeApp);
    qmlRegisterSingletonType<TestBackend>("NolvaTest", 1, 0, "TestBackend", &makeTestBackend);
    qmlRegisterSingletonType<TestFiles>(
            "NolvaTest", 1, 0, "TestFiles",
            [](QQmlEngine *, QJSEngine *) -> QObject * { return new TestFiles; });
}

void QmlTestSetup::cleanupTestCase()
{
    Bridge::releaseAdapterWrapper();
}
