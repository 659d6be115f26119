#pragma once

#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QVariantList>

#include <vector>

class QQuickItem;
class QQuickWindow;

// The "FrameRecorder" singleton (module "NolvaTest" 1.0): records where an item and the item it
// points at lie in every frame the window synchronises, as the frame shows them, so that a test
// can check a placement frame by frame instead of at the moments its script looks. The geometry
// is read on the thread that synchronises (the render thread, or the GUI thread without one)
// while the GUI thread waits for the synchronisation, so no item moves during the read.
class FrameRecorder : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~FrameRecorder() override;

    // Starts recording `item` (shown when visible with an opacity above 0 along its ancestors),
    // its `target` and the window's size; an earlier recording ends. `properties` are read from
    // `item` too, as the frame has them. False when the item is in no window.
    Q_INVOKABLE bool start(QQuickItem *item, QQuickItem *target,
                           const QStringList &properties = {});

    // Ends the recording and returns one map per frame: {shown, item, target (scene rectangles),
    // windowWidth, windowHeight, properties (name to value)}.
    Q_INVOKABLE QVariantList stop();

private:
    struct Frame
    {
        bool shown = false;
        QRectF item;
        QRectF target;
        QSizeF window;
        QVariantMap properties;
    };

    void record();

    QMutex m_lock;
    std::vector<Frame> m_frames;
    QPointer<QQuickItem> m_item;
    QPointer<QQuickItem> m_target;
    QStringList m_properties;
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_connection;
};
