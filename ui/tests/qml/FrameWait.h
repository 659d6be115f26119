#pragma once

#include <QHash>
#include <QObject>

#include <atomic>
#include <memory>

class QQuickItem;
class QQuickWindow;

// The "Frames" singleton (module "NolvaTest" 1.0): waits for a drawn frame without touching the
// render thread's side. Qt Quick Test's waitForRendering counts frames in a signal spy that the
// render thread appends to while the test's thread reads it and then destroys it; a frame swapped
// as the wait ends writes into the freed list. Here the render thread counts the window's
// synchronisations and swaps into counters that its connections own.
//
// The connections are made at a window's first wait and last as long as the window: the render
// thread calls them directly, and a connection cut on the test's thread (or its receiver
// destroyed there) while the render thread is emitting the next swap hands the render thread a
// receiver that is gone. (A queued call leaked under load: a swap posted as its receiver went was
// neither delivered nor freed.) GUI thread only.
class FrameWait : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Asks item's window for a frame and waits until a frame synchronised after this call has been
    // swapped, or until `timeout` milliseconds have passed. False when none came in time, or when
    // the item is in no window.
    Q_INVOKABLE bool waitFor(QQuickItem *item, int timeout = 5000);

private:
    // Written on the thread that synchronises and swaps the window's frames.
    struct Counts
    {
        // Synchronisations begun.
        std::atomic<quint64> synced{0};
        // The synchronisation of the frame swapped last.
        std::atomic<quint64> swappedSync{0};
    };

    std::shared_ptr<const Counts> countsFor(QQuickWindow *window);

    QHash<QQuickWindow *, std::shared_ptr<const Counts>> m_counts;
};
