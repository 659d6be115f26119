#include "FrameWait.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <atomic>
#include <memory>

bool FrameWait::waitFor(QQuickItem *item, int timeout)
{
    QQuickWindow *window = item ? item->window() : nullptr;
    if (!window)
        return false;
    // Set on the render thread; the slot keeps the flag alive for a swap that comes as the wait
    // ends, and the receiver's end cuts the connection.
    const auto swapped = std::make_shared<std::atomic<bool>>(false);
    QObject receiver;
    connect(window, &QQuickWindow::frameSwapped, &receiver, [swapped] { *swapped = true; },
            Qt::DirectConnection);
    window->update();
    return QTest::qWaitFor([&swapped] { return swapped->load(); }, timeout);
}
