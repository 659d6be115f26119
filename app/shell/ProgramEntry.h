#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class InstancePrompter;
class QObject;
class QtSingleApplication;

// The program's command line: the long options "minimized" (default "false") and
// "show-debug-info" (default "true"), each taking a value compared with "true". The list is
// the whole command line, program path first; each call parses afresh.

// True only when the line parses, names "minimized" and gives it "true".
bool isMinimizedRequested(const QStringList &arguments);
// True when the line parses or names "show-debug-info", and that option's value is "true".
bool isDebugInfoRequested(const QStringList &arguments);

// The log level given to the log back end: 1 when debug information is requested, else 2.
int logLevelFor(const QStringList &arguments);
// "%1/Pellore/Log/WQT.log" with %1 = $AppData when set, else the user's data folder
// ($XDG_DATA_HOME, ~/.local/share); the bare "WQT.log" when neither is known.
QString logFilePath();

// The waits of a later copy of the program toward the running one.
struct InstanceTiming
{
    // Each step of a message: connecting, writing and the "ack", the running copy's answer.
    int sendTimeoutMs = 5000;
    // How long a copy whose close request the running one took waits for it to end (its lock),
    // in event-loop turns; past that it warns and leaves.
    int closeWaitMs = 15000;
    int eventTurnMs = 100;
};

// Called once the main QML document has loaded, before the event loop runs, with its root
// object.
using BeforeEventLoop = std::function<void(QtSingleApplication &, QObject *root)>;

// The program: log set-up, the application object (whose construction runs the start-up
// routines and takes the instance lock), the dialogue of a later copy with the running one,
// the device layer (Bridge::createAdapterWrapper, built here: the start-up routines open no
// device), the Qt message handler, "qrc:/qml/main.qml" and the event loop. A later copy
// whose user answers Yes asks the running copy to close as its user's close would and opens
// the devices only once that copy has ended; when it refuses, or does not end in time, the later
// copy says so and leaves. Returns the exit code: 0 for a copy that leaves without running
// (after "No", a refused close or one that did not end in time), 1 when the main document
// yields no root object.
int programMain(int &argc, char **argv, InstancePrompter &prompter,
                const InstanceTiming &timing = InstanceTiming(),
                const BeforeEventLoop &beforeEventLoop = BeforeEventLoop());
