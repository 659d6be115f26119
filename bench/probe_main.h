#pragma once

// The shared frame of the benchmarks' probes: the program's own main (background device layer,
// simulated task clock, the program's entry with "qrc:/qml/main.qml") with a report on stdout.
// A second copy is refused without asking.

#include "BackendSelection.h"
#include "Bridge.h"
#include "InstancePrompter.h"
#include "ProgramEntry.h"
#include "QtSingleApplication.h"

#include <QByteArray>
#include <QQuickWindow>

#include <cstdio>

namespace bench {

class RefusingPrompter : public InstancePrompter
{
public:
    bool askToCloseRunningInstance() override { return false; }
    void warnCloseFailed() override {}
};

// One line of the report, flushed at once.
inline void say(const QByteArray &line)
{
    std::printf("%s\n", line.constData());
    std::fflush(stdout);
}

// Runs the program; watch is handed its main window once the main document has loaded. Says
// "no window" when the document's root is not a window.
template <typename Watch>
int probeMain(int &argc, char **argv, Watch watch)
{
    Bridge::setBuildInBackground(true);
    Nolva::Platform::setSimulatedTaskClock(true);
    RefusingPrompter prompter;
    return programMain(argc, argv, prompter, InstanceTiming(),
                       [&watch](QtSingleApplication &app, QObject *root) {
                           if (auto *window = qobject_cast<QQuickWindow *>(root))
                               watch(app, window);
                           else
                               say("no window");
                       });
}

} // namespace bench
