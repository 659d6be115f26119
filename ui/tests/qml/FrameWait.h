#pragma once

#include <QObject>

class QQuickItem;

// The "Frames" singleton (module "NolvaTest" 1.0): waits for a drawn frame without touching the
// render thread's side. Qt Quick Test's waitForRendering counts frames in a signal spy that the
// render thread appends to while the test's thread reads it and then destroys it; a frame swapped
// as the wait ends writes into the freed list. Here the swap sets a flag that the connection owns.
// (A queued call leaked under load: a swap posted as its receiver went was neither delivered
// nor freed.)
class FrameWait : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Asks item's window for a frame and waits until a frame synchronised after this call has been
    // swapped, or until `timeout` milliseconds have passed. False when none came in time, or when
    // the item is in no window.
    Q_INVOKABLE bool waitFor(QQuickItem *item, int timeout = 5000);
};
