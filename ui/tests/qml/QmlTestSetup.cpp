#include "QmlTestSetup.h"

#include "FrameRecorder.h"
#include "FrameWait.h"
#include "InterfaceFonts.h"
#include "LayoutProbe.h"
#include "SimTestSetup.h"
#include "TestBackend.h"
#include "TestDialogs.h"
#include "TestFiles.h"
#include "TestLog.h"
#include "UpdateServer.h"

#include <QQmlEngine>

#include <dlfcn.h>

namespace {

ListBackendInstall *installed = nullptr;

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
    TestLog::install();
    // The simulated devices replace the fake back end when the environment asks for them.
    if (SimTestSetup::requested()) {
        QString error;
        if (!SimTestSetup::prepare(error))
            qFatal("Simulated devices: %s", qPrintable(error));
    }
}

void QmlTestSetup::applicationAvailable()
{
    // As the program does before its main document: the style singleton's loaders name the
    // faces, and the text is drawn as the program draws it.
    registerInterfaceFonts();
    useInterfaceTextRendering();
    if (SimTestSetup::requested()) {
        SimTestSetup::registerTypes();
    } else {
        m_install.backend();
        qmlRegisterSingletonType<TestBackend>("NolvaTest", 1, 0, "TestBackend", &makeTestBackend);
    }
    qmlRegisterSingletonType<TestFiles>(
            "NolvaTest", 1, 0, "TestFiles",
            [](QQmlEngine *, QJSEngine *) -> QObject * { return new TestFiles; });
    qmlRegisterSingletonType<TestDialogs>(
            "NolvaTest", 1, 0, "TestDialogs",
            [](QQmlEngine *, QJSEngine *) -> QObject * { return new TestDialogs; });
    qmlRegisterSingletonType<TestLog>(
            "NolvaTest", 1, 0, "TestLog",
            [](QQmlEngine *, QJSEngine *) -> QObject * { return new TestLog; });
    qmlRegisterSingletonType<FrameWait>(
            "NolvaTest", 1, 0, "Frames",
            [](QQmlEngine *, QJSEngine *) -> QObject * { return new FrameWait; });
    qmlRegisterSingletonType<FrameRecorder>(
            "NolvaTest", 1, 0, "FrameRecorder",
            [](QQmlEngine *, QJSEngine *) -> QObject * { return new FrameRecorder; });
    qmlRegisterSingletonType<LayoutProbe>(
            "NolvaTest", 1, 0, "LayoutProbe",
            [](QQmlEngine *, QJSEngine *) -> QObject * { return new LayoutProbe; });
    qmlRegisterSingletonType<UpdateServer>(
            "NolvaTest", 1, 0, "UpdateServer",
            [](QQmlEngine *, QJSEngine *) -> QObject * { return new UpdateServer; });
}

void QmlTestSetup::qmlEngineAvailable(QQmlEngine *engine)
{
    engine->setNetworkAccessManagerFactory(&m_network);
}
