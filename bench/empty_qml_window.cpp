// empty_qml_window: the baseline of bench_ui_startup, a Qt Quick window of the same Qt, default
// size and title as the program's, with nothing in it, loaded from the resources as the
// program's main document is. Not a bench_* program: scripts/bench starts only those.
// With --say-first-frame it prints "first frame" on stdout, flushed, once its first frame has
// been swapped, seen on the GUI thread after the swap as ui_startup_probe sees its own frames.

#include <QByteArray>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QUrl>

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    bool sayFirstFrame = false;
    for (int i = 1; i < argc; ++i)
        sayFirstFrame = sayFirstFrame || std::strcmp(argv[i], "--say-first-frame") == 0;
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/empty_qml_window.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (sayFirstFrame && window) {
        // Swaps may be told on the render thread: the line is written on the GUI thread.
        QObject::connect(
                window, &QQuickWindow::frameSwapped, &application,
                [said = false]() mutable {
                    if (said)
                        return;
                    said = true;
                    std::printf("first frame\n");
                    std::fflush(stdout);
                },
                Qt::QueuedConnection);
    }
    return application.exec();
}
