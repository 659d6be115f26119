#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QQuickItem;

// The "LayoutProbe" singleton (module "NolvaTest" 1.0): reads how the texts of a drawn item tree
// fit their boxes, the window and one another.
class LayoutProbe : public QObject
{
    Q_OBJECT
    // The text of the tooltip shown now, empty when none is shown (read on demand: no signal).
    Q_PROPERTY(QString toolTipText READ toolTipText)

public:
    using QObject::QObject;

    // One line per fault in the visible part of the tree under `root` (empty when all fits):
    // - a text drawn wider or taller than its own box without eliding or wrapping into it;
    // - an elided text without a tooltip item (objectName "textToolTip") holding its whole text;
    // - a text cut at the side by a clipping ancestor, or reaching outside the window;
    // - a text overlapping another visible text, image or control that is neither its ancestor
    //   nor its descendant;
    // - a view that scrolls sideways (content wider than the view).
    // Items hidden, fully transparent or scrolled out of their clipping ancestors are passed over.
    // Items whose objectName begins with one of `drawnOver` (a badge on an icon, a bay number on
    // a device picture) lie over their neighbours on purpose: their overlaps are not faults.
    Q_INVOKABLE QStringList faults(QQuickItem *root, const QStringList &drawnOver = {}) const;
    QString toolTipText() const;
};
