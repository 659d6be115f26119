// empty_qml_window: the baseline of bench_ui_startup, a Qt Quick window of the same Qt, size and
// title as the program's, with nothing in it. Not a bench_* program: scripts/bench starts only
// those.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(import QtQuick 2.15
import QtQuick.Window 2.15
Window { width: 1024; height: 700; visible: true; title: "Nolva RAID Manager"; color: "#1f2a36" }
)");
    if (engine.rootObjects().isEmpty())
        return 1;
    return application.exec();
}
