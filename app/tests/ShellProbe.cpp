// The program's main flow with a scripted prompter, for the tests that run several copies of
// the program. It prints one line per event, flushed at once:
//   "ask close", "warn close failed"     the prompter's questions
//   "log <level>: <text>"                 every log record
//   "running"                             the event loop is about to run
//   "about to quit"                       the application's quit work runs
//   "window visible <true|false>"         the main window's visibility changed
//   "exit <code>"                         the flow returned
// Environment: NOLVA_PROBE_ANSWER "yes", "no" (default), "close" (the box closed) or "box" (the
// program's own message box, shown until it is answered or ends otherwise);
// NOLVA_PROBE_HIDE=1 hides the window once loaded, so that an activation shows it again;
// NOLVA_PROBE_QUIT=1 quits as soon as the event loop runs;
// NOLVA_PROBE_FAKE_BACKENDS=1 builds the device layer over one fake back end with no adapter,
// so that copies running at once share no device;
// NOLVA_PROBE_CLOSE_WAIT_MS sets how long a copy waits for the running one to end after it agreed
// to close;
// NOLVA_PROBE_HOLD_QUIT=1 holds the quit work, after "about to quit", until a line comes on the
// standard input (the copy keeps its lock and its devices meanwhile);
// NOLVA_PROBE_UPLOAD=<file> runs the program as it ships (runProgram) over the simulated devices
// of NOLVA_SIM_SCENARIO instead: a firmware image for the first adapter is written to the file
// and uploaded through the program's own dialogs, the flash held before its page 16. Then
//   "upload held"                         the flash stands at its gate
//   "popup <url>"                         the popup slot's document changed
//   "upload finished", "upload failed"    the upload ended (after the line "release" on the
//                                         standard input opened the gate)
// Every copy prints "devices opened" when its device layer is first built.

#include "Bridge.h"
#include "BridgeLibrary.h"
#include "FakeBridgeWrapperPrivate.h"
#include "InstancePrompter.h"
#include "LogSinks.h"
#include "MessageBoxPrompter.h"
#include "ProgramEntry.h"
#include "ProgramStart.h"
#include "QtSingleApplication.h"
#include "SimController.h"
#include "WideText.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QSocketNotifier>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <string>

#include <unistd.h>

namespace {

void say(const std::string &line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

LogSink printer(const char *level)
{
    return [level](const std::string &text) { say(std::string("log ") + level + ": " + text); };
}

WideLogSink widePrinter(const char *level)
{
    return [level](const std::wstring &text) {
        say(std::string("log ") + level + ": " + Nolva::wideToUtf8(text));
    };
}

class ScriptedPrompter : public InstancePrompter
{
public:
    bool askToCloseRunningInstance() override
    {
        say("ask close");
        if (qgetenv("NOLVA_PROBE_ANSWER") == "box")
            return MessageBoxPrompter().askToCloseRunningInstance();
        return qgetenv("NOLVA_PROBE_ANSWER") == "yes";
    }
    void warnCloseFailed() override { say("warn close failed"); }
    void tellCloseRefused(CloseProtocol::Refusal reason) override
    {
        say("close refused: " + MessageBoxPrompter::closeRefusedText(reason).toStdString());
    }
};

// The factories with "devices opened" said before the first of them builds its back end.
std::vector<UniversalAdapterWrapper::Factory>
announced(std::vector<UniversalAdapterWrapper::Factory> factories)
{
    static std::once_flag opened;
    for (UniversalAdapterWrapper::Factory &factory : factories) {
        factory = [family = factory] {
            std::call_once(opened, [] { say("devices opened"); });
            return family();
        };
    }
    return factories;
}

// The firmware upload of NOLVA_PROBE_UPLOAD driven through the main document's own dialogs, one
// step per turn of a polling timer (the device layer and the flash run on threads of their own).
class Upload : public QObject
{
public:
    Upload(QObject *root, const QString &image)
        : QObject(root)
        , m_root(root)
        , m_image(image)
    {
        connect(&m_poll, &QTimer::timeout, this, &Upload::step);
        m_poll.start(20);
        auto *popup = new QQmlExpression(qmlContext(root), root,
                                         QStringLiteral("String(popupLoader.source)"), this);
        popup->setNotifyOnValueChanged(true);
        popup->evaluate();
        connect(popup, &QQmlExpression::valueChanged, this, [popup] {
            say("popup " + popup->evaluate().toString().toStdString());
        });
        m_stdin = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
        connect(m_stdin, &QSocketNotifier::activated, this, &Upload::readInput);
    }

private:
    QVariant evaluate(const QString &script)
    {
        QQmlExpression expression(qmlContext(m_root), m_root, script);
        const QVariant value = expression.evaluate();
        if (expression.hasError())
            say("script error: " + expression.error().toString().toStdString());
        return value;
    }

    void step()
    {
        auto &sim = Nolva::Sim::SimController::instance();
        switch (m_stage) {
        case 0:
            if (!evaluate(QStringLiteral("!!AdapterListModel.currentItem")).toBool())
                return;
            if (!sim.writeFirmwareImage(m_image.toStdString(), 1048576, ZrApi::FlashTypeFirmware,
                                        {2, 0, 3, 0x1057})) {
                say("upload failed: cannot write the image");
                m_poll.stop();
                return;
            }
            sim.holdFlashBefore(16);
            evaluate(QStringLiteral("showWizard(\"qrc:///qml/Wizards/Update/"
                                    "UpdateRAIDFirmwareManualWizard.qml\", "
                                    "{ \"fileDialogInteractive\": false }); "
                                    "wizardLoader.item.fileChosen(\"file://%1\")")
                             .arg(m_image));
            ++m_stage;
            return;
        case 1:
            if (!evaluate(QStringLiteral("!!wizardLoader.item && !!wizardLoader.item.validator "
                                         "&& wizardLoader.item.validator.valid"))
                         .toBool())
                return;
            evaluate(QStringLiteral("wizardLoader.item.update()"));
            ++m_stage;
            return;
        case 2:
            if (!sim.waitForFlashHold(std::chrono::milliseconds(0)))
                return;
            say("upload held");
            ++m_stage;
            return;
        case 3:
            return;
        default:
            if (!evaluate(QStringLiteral("!!wizardLoader.item && wizardLoader.item.finished === "
                                         "true"))
                         .toBool())
                return;
            say(evaluate(QStringLiteral("wizardLoader.item.failed")).toBool()
                        ? "upload failed"
                        : "upload finished");
            m_poll.stop();
        }
    }

    void readInput()
    {
        char bytes[64];
        const ssize_t got = ::read(STDIN_FILENO, bytes, sizeof bytes);
        if (got <= 0) {
            m_stdin->setEnabled(false);
            return;
        }
        m_input.append(bytes, int(got));
        if (m_input.contains("release\n") && m_stage == 3) {
            Nolva::Sim::SimController::instance().releaseFlash();
            ++m_stage;
        }
    }

    QObject *m_root;
    QString m_image;
    QTimer m_poll;
    QSocketNotifier *m_stdin = nullptr;
    QByteArray m_input;
    int m_stage = 0;
};

} // namespace

int main(int argc, char **argv)
{
    // Before the application object: its first start-up routine builds the device layer.
    FakeBackends fakes({"P"});
    const QString upload = QString::fromLocal8Bit(qgetenv("NOLVA_PROBE_UPLOAD"));
    if (!upload.isEmpty()) {
        ::setenv("NOLVA_PLATFORM", "sim", 1);
        Nolva::Quintor::BridgeLibrary::setPath(ZRBRIDGE_LIBRARY);
        Bridge::setBackendFactories(announced(Bridge::defaultBackendFactories()));
    } else if (qgetenv("NOLVA_PROBE_FAKE_BACKENDS") == "1") {
        Bridge::setBackendFactories(announced(fakes.factories()));
    } else {
        Bridge::setBackendFactories(announced(Bridge::defaultBackendFactories()));
    }
    replaceLogSinksForTesting({printer("trace"), printer("debug"), printer("info"),
                               printer("warning"), printer("error"), widePrinter("debug"),
                               widePrinter("info"), widePrinter("error")});
    ScriptedPrompter prompter;
    InstanceTiming timing;
    if (qEnvironmentVariableIsSet("NOLVA_PROBE_CLOSE_WAIT_MS"))
        timing.closeWaitMs = qEnvironmentVariableIntValue("NOLVA_PROBE_CLOSE_WAIT_MS");
    const auto watch = [&upload](QtSingleApplication &app, QObject *root) {
        if (auto *window = qobject_cast<QWindow *>(root)) {
            QObject::connect(window, &QWindow::visibleChanged, [](bool visible) {
                say(std::string("window visible ") + (visible ? "true" : "false"));
            });
            if (qgetenv("NOLVA_PROBE_HIDE") == "1")
                window->hide();
        }
        QObject::connect(&app, &QCoreApplication::aboutToQuit, [] {
            say("about to quit");
            if (qgetenv("NOLVA_PROBE_HOLD_QUIT") == "1") {
                std::string line;
                std::getline(std::cin, line);
            }
        });
        if (qgetenv("NOLVA_PROBE_QUIT") == "1")
            QTimer::singleShot(0, &app, &QCoreApplication::quit);
        if (!upload.isEmpty())
            new Upload(root, upload);
        say("running");
    };
    const int exitCode = upload.isEmpty() ? programMain(argc, argv, prompter, timing, watch)
                                          : runProgram(argc, argv, prompter, watch, timing);
    say("exit " + std::to_string(exitCode));
    return exitCode;
}
