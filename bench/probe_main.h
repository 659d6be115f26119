#pragma once

// The shared frame of the benchmarks' probes: the program's own start-up (runProgram) with a
// report on stdout. A second copy is refused without asking.

#include "InstancePrompter.h"
#include "ProgramStart.h"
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
    void tellCloseRefused(CloseProtocol::Refusal) override {}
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
    RefusingPrompter prompter;
    return runProgram(argc, argv, prompter, [&watch](QtSingleApplication &app, QObject *root) {
        if (auto *window = qobject_cast<QQuickWindow *>(root))
            watch(app, window);
        else
            say("no window");
    });
}

} // namespace bench
