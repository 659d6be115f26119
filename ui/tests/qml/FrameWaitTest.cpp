#include "FrameWait.h"

#include <QGuiApplication>
#include <QMetaMethod>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

#ifdef NOLVA_MESA_DRIVER
#include <dlfcn.h>
#endif

namespace {

// Counts the connections cut on the signals through which the render thread reports frames:
// frameSwapped and beforeSynchronizing are emitted on the render thread and reach a direct
// connection there, so a connection cut on the GUI thread (or its receiver destroyed there) as
// the next frame is emitted has the render thread call into a receiver that is gone.
class CountingWindow : public QQuickWindow
{
public:
    int cuts = 0;

protected:
    void disconnectNotify(const QMetaMethod &signal) override
    {
        if (signal == QMetaMethod::fromSignal(&QQuickWindow::frameSwapped)
            || signal == QMetaMethod::fromSignal(&QQuickWindow::beforeSynchronizing))
            ++cuts;
        QQuickWindow::disconnectNotify(signal);
    }
};

class FrameWaitTest : public ::testing::Test
{
protected:
    static void show(QQuickWindow &window)
    {
        window.resize(100, 100);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
};

// Each wait is answered by a frame, and none cuts a connection of the window's frame signals:
// the render thread may be emitting the next swap at the moment a wait ends.
TEST_F(FrameWaitTest, WaitsLeaveTheFrameSignalsConnected)
{
    CountingWindow window;
    show(window);
    FrameWait frames;
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(frames.waitFor(window.contentItem())) << "wait " << i;
    EXPECT_EQ(window.cuts, 0);
}

// A window that goes takes what the waits kept for it along: a new window in its place is
// waited for afresh.
TEST_F(FrameWaitTest, AWindowInThePlaceOfOneGoneIsWaitedFor)
{
    FrameWait frames;
    std::optional<CountingWindow> window;
    for (int round = 0; round < 2; ++round) {
        window.emplace();
        show(*window);
        EXPECT_TRUE(frames.waitFor(window->contentItem())) << "window " << round;
        window.reset();
    }
}

} // namespace

// The windows need the application for their whole life, which ends before the program's statics.
int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Mesa unloads its software driver with the last window's context; pinned, it keeps the name
    // the leak suppressions know it by (as in the QML test runner's set-up).
#ifdef NOLVA_MESA_DRIVER
    dlopen(NOLVA_MESA_DRIVER, RTLD_LAZY | RTLD_NODELETE);
#endif
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
