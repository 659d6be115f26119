#include "FrameWait.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

bool FrameWait::waitFor(QQuickItem *item, int timeout)
{
    QQuickWindow *window = item ? item->window() : nullptr;
    if (!window)
        return false;
    QObject receiver;
    bool swapped = false;
    connect(window, &QQuickWindow::frameSwapped, &receiver, [&swapped] { swapped = true; },
            Qt::QueuedConnection);
    window->update();
    return QTest::qWaitFor([&swapped] { return swapped; }, timeout);
}
