// The main document in process on the real road: the program's start-up routines run in the
// application object's constructor, then the device layer is built, as the program's entry
// builds it before its main document: the simulated controller behind libzrbridge.so (beside
// this test) and the simulated HID bus, both over the default scenario.
// Qt's minimal platform and the software Quick back end: no pixel is read.

#include "AdapterListModel.h"
#include "Application.h"
#include "Bridge.h"
#include "ScenarioEnclosures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

namespace {

// The serials of the default scenario's enclosures: the controller's adapters and the "hid"
// section's devices.
int enclosuresOfDefaultScenario()
{
    const std::optional<int> count =
            Nolva::Test::scenarioEnclosures(QStringLiteral(NOLVA_DEFAULT_SCENARIO));
    EXPECT_TRUE(count);
    return count.value_or(0);
}

// Runs the event loop until done() holds or 10 s have passed; the HID families enumerate on
// their own threads.
template <typename Done>
bool processEventsUntil(Done done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return done();
}

// The entry of the device menu's list at row, or null.
QQuickItem *deviceMenuEntry(QObject *entries, int row)
{
    QQuickItem *entry = nullptr;
    QMetaObject::invokeMethod(entries, "itemAt", Q_RETURN_ARG(QQuickItem *, entry), Q_ARG(int, row));
    return entry;
}

TEST(MainWindowTest, ListsTheDefaultScenarioEnclosuresWithTheFirstCurrent)
{
    qputenv("QT_QPA_PLATFORM", "minimal");
    qputenv("QT_QUICK_BACKEND", "software");
    int argc = 1;
    char name[] = "nolva-raid-manager";
    char *argv[] = {name, nullptr};
    QApplication application(argc, argv);
    Bridge::createAdapterWrapper();
    const int expected = enclosuresOfDefaultScenario();
    ASSERT_GT(expected, 0);

    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/qml/main.qml")));
    ASSERT_EQ(engine.rootObjects().size(), 1);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->title(), QStringLiteral("Nolva RAID Manager"));
    EXPECT_TRUE(window->isVisible());
    QObject *screens = window->findChild<QObject *>(QStringLiteral("screenLoader"));
    ASSERT_NE(screens, nullptr);
    EXPECT_EQ(screens->property("source").toUrl(), QUrl(QStringLiteral("qrc:///qml/ScreenIndex.qml")));
    QObject *entries = window->findChild<QObject *>(QStringLiteral("deviceMenuEntries"));
    ASSERT_NE(entries, nullptr) << "the main screen's device menu";

    // "App" was read, so the singletons exist; init() made the first fetch.
    ASSERT_NE(Application::instance(nullptr, nullptr), nullptr);
    Models::AdapterListModel *adapters = Models::AdapterListModel::instance(nullptr, nullptr);
    EXPECT_TRUE(processEventsUntil([&] {
        return adapters->count() == expected && entries->property("count").toInt() == expected;
    })) << adapters->count()
        << " adapters, " << entries->property("count").toInt() << " menu entries";

    ASSERT_GT(adapters->count(), 0);
    const QString first = adapters->get(0, QStringLiteral("serial")).toString();
    ASSERT_NE(adapters->currentItem(), nullptr);
    EXPECT_EQ(adapters->currentItem()->serial(), first);
    EXPECT_EQ(Bridge::currentAdapterSerial(), first);
    for (int row = 0; row < expected; ++row) {
        QQuickItem *entry = deviceMenuEntry(entries, row);
        ASSERT_NE(entry, nullptr) << row;
        EXPECT_EQ(entry->property("serial").toString(), adapters->get(row, QStringLiteral("serial")).toString());
        EXPECT_EQ(entry->property("selected").toBool(), row == 0) << row;
    }
}

} // namespace
