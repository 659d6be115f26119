#include "QmlTestSetup.h"

#include "TestBackend.h"
#include "TestFiles.h"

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
}

void QmlTestSetup::applicationAvailable()
{
    m_install.backend();
    qmlRegisterSingletonType<TestBackend>("NolvaTest", 1, 0, "TestBackend", &makeTestBackend);
    qmlRegisterSingletonType<TestFiles>(
            "NolvaTest", 1, 0, "TestFiles",
            [](QQmlEngine *, QJSEngine *) -> QObject * { return new TestFiles; });
}
