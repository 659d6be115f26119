/*
 * Collects one Frame per window synchronisation between start() and stop(), then hands the list
 * over as QVariant maps. record() runs through a direct connection, possibly on the render thread,
 * so it shares the frames and the watched items with start() and stop() under m_lock.
 */
#include "FrameRecorder.h"

#include <QMutexLocker>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// isVisible() already accounts for hidden ancestors, but opacity() is the item's own value, hence
// the climb: an item at 1 under a parent at 0 is not drawn.
bool drawn(const QQuickItem *item)
{
    if (!item->isVisible())
        return false;
    for (const QQuickItem *up = item; up; up = up->parentItem()) {
        if (up->opacity() <= 0)
            return false;
    }
    return true;
}

} // namespace

FrameRecorder::~FrameRecorder()
{
    disconnect(m_connection);
}

bool FrameRecorder::start(QQuickItem *item, QQuickItem *target, const QStringList &properties)
{
    stop();
    QQuickWindow *window = item ? item->window() : nullptr;
    if (!window || !target)
        return false;
    {
        QMutexLocker locker(&m_lock);
        m_item = item;
        m_target = target;
        m_properties = properties;
        m_window = window;
        m_frames.clear();
    }
    // Direct, because a queued call would run only after the frame had moved on.
    m_connection = connect(
            window, &QQuickWindow::beforeSynchronizing, this, [this] { record(); },
            Qt::DirectConnection);
    // Without this request a still scene might record no frame.
    window->update();
    return true;
}

QVariantList FrameRecorder::stop()
{
    disconnect(m_connection);
    QMutexLocker locker(&m_lock);
    QVariantList frames;
    for (const Frame &frame : m_frames) {
        frames.append(QVariantMap{{QStringLiteral("shown"), frame.shown},
                                  {QStringLiteral("item"), frame.item},
                                  {QStringLiteral("target"), frame.target},
                                  {QStringLiteral("windowWidth"), frame.window.width()},
                                  {QStringLiteral("windowHeight"), frame.window.height()},
                                  {QStringLiteral("properties"), frame.properties}});
    }
    m_frames.clear();
    m_item = nullptr;
    m_target = nullptr;
    return frames;
}

void FrameRecorder::record()
{
    QMutexLocker locker(&m_lock);
    // The pointers are null after stop() or once an object is destroyed; no frame is added then.
    if (!m_item || !m_target || !m_window)
        return;
    Frame frame;
    frame.shown = drawn(m_item);
    frame.item = sceneRect(m_item);
    frame.target = sceneRect(m_target);
    frame.window = m_window->size();
    for (const QString &name : m_properties)
        frame.properties.insert(name, m_item->property(name.toUtf8().constData()));
    m_frames.push_back(std::move(frame));
}
