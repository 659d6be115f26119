#include "ProgramEntry.h"

#include "Bridge.h"
#include "CloseProtocol.h"
#include "InstancePrompter.h"
#include "InterfaceFonts.h"
#include "Log.h"
#include "MessageHandler.h"
#include "QtSingleApplication.h"
#include "TerminationSignals.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {

const QString minimizedOption = QStringLiteral("minimized");
const QString debugInfoOption = QStringLiteral("show-debug-info");
const QString applicationId = QStringLiteral("Nolva RAID Manager");
const QString mainDocument = QStringLiteral("qrc:/qml/main.qml");

enum class OptionOrder { MinimizedFirst, DebugInfoFirst };

// Parses the line with both options; true when it parsed.
bool parse(QCommandLineParser &parser, const QStringList &arguments, OptionOrder order)
{
    const QCommandLineOption minimized(minimizedOption,
                                       QStringLiteral("Run in minimized window mode"),
                                       QStringLiteral("value"), QStringLiteral("false"));
    const QCommandLineOption debugInfo(debugInfoOption, QStringLiteral("Show debug information"),
                                       QStringLiteral("value"), QStringLiteral("true"));
    if (order == OptionOrder::MinimizedFirst)
        parser.addOptions({minimized, debugInfo});
    else
        parser.addOptions({debugInfo, minimized});
    return parser.parse(arguments);
}

QStringList argumentList(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// A later copy: "No" activates the running copy; "Yes" asks it to close and waits for its lock,
// at most closeWaitMs. Returns false when this copy is to leave: after "No", a refused close, or
// a running copy that agreed to close and still runs at the end of the wait.
bool settleWithRunningInstance(QtSingleApplication &app, InstancePrompter &prompter,
                               const InstanceTiming &timing)
{
    if (!prompter.askToCloseRunningInstance()) {
        app.sendToRunningInstance(QStringLiteral("ActivateInstanceCmd"), timing.sendTimeoutMs);
        return false;
    }
    QString reply;
    if (!app.sendToRunningInstance(QStringLiteral("CloseInstanceCmd"), timing.sendTimeoutMs,
                                   &reply)) {
        prompter.warnCloseFailed();
        return true;
    }
    CloseProtocol::Refusal refusal = CloseProtocol::NoReason;
    if (CloseProtocol::isRefusal(reply, &refusal)) {
        prompter.tellCloseRefused(refusal);
        return false;
    }
    QElapsedTimer elapsed;
    elapsed.start();
    QTimer turn;
    turn.start(timing.eventTurnMs);
    while (app.otherInstanceRunning()) {
        if (elapsed.elapsed() >= timing.closeWaitMs) {
            prompter.warnCloseFailed();
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

} // namespace

bool isMinimizedRequested(const QStringList &arguments)
{
    QCommandLineParser parser;
    return parse(parser, arguments, OptionOrder::MinimizedFirst) && parser.isSet(minimizedOption) &&
           parser.value(minimizedOption) == QLatin1String("true");
}

bool isDebugInfoRequested(const QStringList &arguments)
{
    QCommandLineParser parser;
    const bool parsed = parse(parser, arguments, OptionOrder::DebugInfoFirst);
    return (parsed || parser.isSet(debugInfoOption)) &&
           parser.value(debugInfoOption) == QLatin1String("true");
}

int logLevelFor(const QStringList &arguments)
{
    return isDebugInfoRequested(arguments) ? 1 : 2;
}

QString logFilePath()
{
    const QString fileName = QStringLiteral("WQT.log");
    QString folder = QString::fromLocal8Bit(qgetenv("AppData"));
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (folder.isEmpty())
        return fileName;
    return QStringLiteral("%1/Pellore/Log/%2").arg(folder, fileName);
}

int programMain(int &argc, char **argv, InstancePrompter &prompter, const InstanceTiming &timing,
                const BeforeEventLoop &beforeEventLoop)
{
    static const int logLevel = logLevelFor(argumentList(argc, argv));
    initLogging(logLevel, logFilePath().toLocal8Bit().toStdString());

    auto app = std::make_unique<QtSingleApplication>(applicationId, argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/nolva-lite-blue.ico")));

    // From here on, before the question a later copy asks: a signal while it is open ends the
    // copy as "No" does, with a normal exit.
    auto terminationSignals = std::make_unique<TerminationSignals>(nullptr);
    if (app->otherInstanceRunning() && !settleWithRunningInstance(*app, prompter, timing))
        return 0;
    if (terminationSignals->requested())
        return 0;
    // Only now, as the copy that runs: a later copy never reaches the devices while an earlier
    // one still has them.
    Bridge::createAdapterWrapper();

    qInstallMessageHandler(qtMessageHandler);

    // Before the main document: the interface's font loaders name the family these give.
    const QStringList faces = registerInterfaceFonts();
    if (faces.size() != interfaceFontFaces().size())
        logWarning() << "Interface fonts registered: " << faces.size() << " of "
                     << interfaceFontFaces().size();
    useInterfaceTextRendering();

    auto engine = std::make_unique<QQmlApplicationEngine>();
    engine->load(QUrl(mainDocument));
    if (engine->rootObjects().isEmpty()) {
        // A windowless primary would hold the lock, and every later start would ask about a
        // copy that shows nothing.
        logError() << "The main QML document " << mainDocument.toStdString()
                   << " produced no root object";
        return 1;
    }
    QObject *root = engine->rootObjects().first();
    app->setActivationTarget(qobject_cast<QQuickWindow *>(root), false);
    terminationSignals->setWindow(qobject_cast<QWindow *>(root));
    if (beforeEventLoop)
        beforeEventLoop(*app, root);

    const int exitCode = app->exec();
    terminationSignals.reset();
    engine.reset();
    app.reset();
    return exitCode;
}
