// The program as bench_ui_startup measures it: the program's own start-up (runProgram, as its
// main calls it) that also tells, on stdout, when the window has shown what the user waits for.
// Prints "content" once a frame with the main screen loaded has been swapped on screen, then
// "enclosures" once a frame has been swapped while the adapter list has a row; each line is
// flushed at once. It then runs on until it is killed. A second copy is refused without asking.

#include "probe_main.h"

#include "AdapterListModel.h"

#include <QQuickItem>

int main(int argc, char **argv)
{
    return bench::probeMain(argc, argv, [](QtSingleApplication &app, QQuickWindow *window) {
        using bench::say;
        auto *slot = window->findChild<QQuickItem *>(QStringLiteral("screenLoader"));
        // Frames may be swapped on the render thread: the checks run on the GUI thread, after
        // the swap.
        auto *seen = new QObject(&app);
        seen->setProperty("content", false);
        QObject::connect(
                window, &QQuickWindow::frameSwapped, seen,
                [seen, slot] {
                    if (!seen->property("content").toBool() && slot &&
                        slot->property("item").value<QObject *>()) {
                        seen->setProperty("content", true);
                        say("content");
                    }
                    auto *adapters = Models::AdapterListModel::instance(nullptr, nullptr);
                    if (seen->property("content").toBool() &&
                        !seen->property("enclosures").toBool() && adapters->rowCount() > 0) {
                        seen->setProperty("enclosures", true);
                        say("enclosures");
                    }
                },
                Qt::QueuedConnection);
    });
}
