#include "FrameWait.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

std::shared_ptr<const FrameWait::Counts> FrameWait::countsFor(QQuickWindow *window)
{
    const auto known = m_counts.constFind(window);
    if (known != m_counts.constEnd())
        return known.value();
    const auto counts = std::make_shared<Counts>();
    // The window is the connections' receiver: it goes only after the render thread has let it
    // go, so no emission is under way when its end cuts them.
    connect(window, &QQuickWindow::beforeSynchronizing, window,
            [counts] { counts->synced.fetch_add(1); }, Qt::DirectConnection);
    connect(window, &QQuickWindow::frameSwapped, window,
            [counts] { counts->swappedSync.store(counts->synced.load()); },
            Qt::DirectConnection);
    connect(window, &QObject::destroyed, this, [this, window] { m_counts.remove(window); });
    m_counts.insert(window, counts);
    return counts;
}

bool FrameWait::waitFor(QQuickItem *item, int timeout)
{
    QQuickWindow *window = item ? item->window() : nullptr;
    if (!window)
        return false;
    const std::shared_ptr<const Counts> counts = countsFor(window);
    // A frame is synchronised only while this thread waits for it (or, without a render thread,
    // on this thread), so every synchronisation counted now began before this call.
    const quint64 before = counts->synced.load();
    window->update();
    return QTest::qWaitFor([&counts, before] { return counts->swappedSync.load() > before; },
                           timeout);
}
