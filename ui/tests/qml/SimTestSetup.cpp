#include "SimTestSetup.h"

#include "Bridge.h"
#include "BridgeLibrary.h"
#include "SimControls.h"

#include <QDir>
#include <QFile>
#include <QQmlEngine>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace SimTestSetup {

namespace {

// Lives as long as the process: the bridge library is never closed.
std::unique_ptr<QTemporaryDir> libraryFolder;

} // namespace

bool requested()
{
    return qEnvironmentVariable("NOLVA_QML_TEST_DEVICES") == QLatin1String("sim");
}

bool prepare(QString &error)
{
    const QString base = qEnvironmentVariable("XDG_DATA_HOME", QDir::tempPath());
    QDir().mkpath(base);
    libraryFolder = std::make_unique<QTemporaryDir>(base + QStringLiteral("/bridge-XXXXXX"));
    if (!libraryFolder->isValid()) {
        error = QStringLiteral("cannot make a folder below %1: %2")
                        .arg(base, libraryFolder->errorString());
        return false;
    }
    const QString copy = libraryFolder->filePath(QStringLiteral("libzrbridge.so"));
    if (!QFile::copy(QStringLiteral(ZRBRIDGE_LIBRARY), copy)) {
        error = QStringLiteral("cannot copy %1 to %2").arg(QStringLiteral(ZRBRIDGE_LIBRARY), copy);
        return false;
    }
    QFile::setPermissions(copy, QFile::permissions(copy) | QFile::ExeOwner | QFile::ReadOwner);
    Nolva::Quintor::BridgeLibrary::setPath(copy.toStdString());
    // The hub's full family list, as the program builds it.
    Bridge::setBackendFactories(Bridge::defaultBackendFactories());
    ::setenv("NOLVA_PLATFORM", "sim", 1);
    // The test environment clears NOLVA_SIM_SCENARIO, so a developer's choice never leaks into
    // a test; the test's own choice comes under its own name.
    const QByteArray scenario = qgetenv("NOLVA_QML_TEST_SCENARIO");
    if (!scenario.isEmpty())
        ::setenv("NOLVA_SIM_SCENARIO", scenario.constData(), 1);
    return true;
}

void registerTypes()
{
    qmlRegisterSingletonType<SimControls>(
            "NolvaTest", 1, 0, "NolvaSim",
            [](QQmlEngine *, QJSEngine *) -> QObject * { return new SimControls; });
}

} // namespace SimTestSetup
