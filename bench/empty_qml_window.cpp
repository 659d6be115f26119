// empty_qml_window: the baseline of bench_ui_startup, a Qt Quick window of the same Qt, default
// size and title as the program's, with nothing in it, loaded from the resources as the
// program's main document is. Not a bench_* program: scripts/bench starts only those.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QUrl>

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/empty_qml_window.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    return application.exec();
}
