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
// so that copies running at once share no device.

#include "Bridge.h"
#include "FakeBridgeWrapperPrivate.h"
#include "InstancePrompter.h"
#include "LogSinks.h"
#include "MessageBoxPrompter.h"
#include "ProgramEntry.h"
#include "QtSingleApplication.h"
#include "WideText.h"

#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <string>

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
};

} // namespace

int main(int argc, char **argv)
{
    // Before the application object: its first start-up routine builds the device layer.
    FakeBackends fakes({"P"});
    if (qgetenv("NOLVA_PROBE_FAKE_BACKENDS") == "1")
        Bridge::setBackendFactories(fakes.factories());
    replaceLogSinksForTesting({printer("trace"), printer("debug"), printer("info"),
                               printer("warning"), printer("error"), widePrinter("debug"),
                               widePrinter("info"), widePrinter("error")});
    ScriptedPrompter prompter;
    const int exitCode = programMain(
            argc, argv, prompter, InstanceTiming(), [](QtSingleApplication &app, QObject *root) {
                if (auto *window = qobject_cast<QWindow *>(root)) {
                    QObject::connect(window, &QWindow::visibleChanged, [](bool visible) {
                        say(std::string("window visible ") + (visible ? "true" : "false"));
                    });
                    if (qgetenv("NOLVA_PROBE_HIDE") == "1")
                        window->hide();
                }
                QObject::connect(&app, &QCoreApplication::aboutToQuit,
                                 [] { say("about to quit"); });
                if (qgetenv("NOLVA_PROBE_QUIT") == "1")
                    QTimer::singleShot(0, &app, &QCoreApplication::quit);
                say("running");
            });
    say("exit " + std::to_string(exitCode));
    return exitCode;
}
