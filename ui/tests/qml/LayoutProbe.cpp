/*
 * Walks an item tree depth first, carrying down the scene rectangle that clipping ancestors leave
 * visible. Texts and sideways-scrolling views are checked during the walk, and the visible
 * rectangles of texts, images and controls are gathered on the way. Only after the walk are those
 * rectangles compared in pairs, so overlap lines follow the other faults in the result.
 */
#include "LayoutProbe.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QToolTip>

#include <vector>

namespace {

// Overlaps and overruns up to this many pixels are antialiasing and line spacing.
constexpr qreal tolerance = 2.0;

// The interface's own interactive controls, by their QML type names.
const QSet<QString> &controlNames()
{
    static const QSet<QString> names{QStringLiteral("Switch"),     QStringLiteral("CheckBox"),
                                     QStringLiteral("RadioButton"), QStringLiteral("PushButton"),
                                     QStringLiteral("ComboBox"),   QStringLiteral("SliderItem"),
                                     QStringLiteral("Input"),      QStringLiteral("TextField")};
    return names;
}

// The class of a type written in QML carries a marker after its name: "Switch_QMLTYPE_12" has it
// at index 6, and the 6 characters before it give "Switch". Climbing the superclasses makes a type
// derived from a listed one count as well. Qt's own text inputs lack the marker and are recognised
// by their C++ class.
bool isControl(const QQuickItem *item)
{
    for (const QMetaObject *meta = item->metaObject(); meta; meta = meta->superClass()) {
        QString name = QString::fromLatin1(meta->className());
        const int qmlType = name.indexOf(QLatin1String("_QMLTYPE_"));
        if (qmlType < 0)
            continue;
        if (controlNames().contains(name.left(qmlType)))
            return true;
    }
    return item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

struct Element
{
    QQuickItem *item;
    QRectF shown; // in the scene, clipped
    bool text;
    bool drawnOver;
};

QString describe(const QQuickItem *item)
{
    QString name = item->objectName();
    if (name.isEmpty()) {
        name = QString::fromLatin1(item->metaObject()->className());
        // Cuts at the first underscore, so "PushButton_QMLTYPE_7" reads "PushButton", while
        // "QQuickText" has none and stays whole.
        name = name.left(name.indexOf(QLatin1Char('_')) < 0 ? name.size() : name.indexOf(QLatin1Char('_')));
    }
    // The nearest named ancestor tells where the item stands.
    for (const QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (!up->objectName().isEmpty()) {
            name += QStringLiteral(" in ") + up->objectName();
            break;
        }
    }
    const QString text = item->property("text").toString();
    if (!text.isEmpty())
        name += QStringLiteral(" \"") + text + QLatin1Char('"');
    return name;
}

QString rectText(const QRectF &r)
{
    return QStringLiteral("(%1,%2 %3x%4)")
            .arg(qRound(r.x())).arg(qRound(r.y())).arg(qRound(r.width())).arg(qRound(r.height()));
}

bool isAncestor(const QQuickItem *ancestor, const QQuickItem *item)
{
    for (const QQuickItem *up = item->parentItem(); up; up = up->parentItem())
        if (up == ancestor)
            return true;
    return false;
}

// Only direct children are searched, and the tooltip must be active and carry exactly the same
// text; one with a shortened or outdated text does not count.
bool hasWholeTextTip(const QQuickItem *text)
{
    const QString whole = text->property("text").toString();
    for (const QQuickItem *child : text->childItems())
        if (child->objectName() == QLatin1String("textToolTip") && child->property("text").toString() == whole
            && child->property("active").toBool())
            return true;
    return false;
}

class Walk
{
public:
    Walk(const QRectF &window, const QStringList &drawnOver) : m_window(window), m_drawnOverNames(drawnOver) {}

    // `clip` is what the ancestors leave visible, in scene coordinates. Returning early for a
    // hidden or transparent item drops its whole subtree, so descendants need no check of their
    // ancestors' opacity.
    void visit(QQuickItem *item, const QRectF &clip, bool drawnOver = false)
    {
        if (!item->isVisible() || item->opacity() <= 0.01)
            return;
        // The flag is passed by value: once a name matches, the whole subtree has it, while
        // siblings are unaffected.
        for (const QString &name : m_drawnOverNames)
            drawnOver = drawnOver || item->objectName().startsWith(name);
        // element() and text() read this member, so it must be set before they are called. The
        // visits to the children overwrite it, but by then this item is already stored.
        m_drawnOver = drawnOver;
        // An item's own clipping narrows the area for its children only; the item itself is judged
        // against `clip`.
        QRectF inner = clip;
        if (item->clip())
            inner = inner.intersected(item->mapRectToScene(QRectF(0, 0, item->width(), item->height())));
        if (item->inherits("QQuickText"))
            text(item, clip);
        else if (item->inherits("QQuickImage") && !item->property("source").toString().isEmpty())
            element(item, item->mapRectToScene(QRectF(0, 0, item->width(), item->height())), clip, false);
        else if (isControl(item))
            element(item, item->mapRectToScene(QRectF(0, 0, item->width(), item->height())), clip, false);
        if (item->inherits("QQuickFlickable"))
            flickable(item);
        // Nothing below can show through an empty area, so the children are skipped.
        if (inner.isEmpty())
            return;
        for (QQuickItem *child : item->childItems())
            visit(child, inner, drawnOver);
    }

    QStringList overlaps() const
    {
        QStringList found;
        for (std::size_t i = 0; i < m_elements.size(); ++i) {
            for (std::size_t j = i + 1; j < m_elements.size(); ++j) {
                const Element &a = m_elements[i];
                const Element &b = m_elements[j];
                // At least one of the two must be a text; an image over a control is no fault.
                if ((!a.text && !b.text) || a.drawnOver || b.drawnOver)
                    continue;
                // A label inside its own button overlaps it by design.
                if (isAncestor(a.item, b.item) || isAncestor(b.item, a.item))
                    continue;
                // Both sides of the shared area must exceed the tolerance: 30 by 2 pixels passes,
                // 30 by 3 is reported.
                const QRectF both = a.shown.intersected(b.shown);
                if (both.width() <= tolerance || both.height() <= tolerance)
                    continue;
                found << QStringLiteral("overlap: %1 %2 and %3 %4")
                                 .arg(describe(a.item), rectText(a.shown), describe(b.item), rectText(b.shown));
            }
        }
        return found;
    }

    QStringList faults;

private:
    void element(QQuickItem *item, const QRectF &scene, const QRectF &clip, bool isText)
    {
        const QRectF shown = scene.intersected(clip);
        if (shown.width() <= 0 || shown.height() <= 0)
            return;
        m_elements.push_back({item, shown, isText, m_drawnOver});
    }

    // Blank texts and texts without width are passed over. The rest are measured by the painted
    // area, which can be larger than the item's width and height, and that difference is what
    // reveals an overrun.
    void text(QQuickItem *item, const QRectF &clip)
    {
        if (item->property("text").toString().trimmed().isEmpty() || item->width() <= 0)
            return;
        const QRectF painted = item->boundingRect();
        QRectF drawn = painted;
        // A text that clips itself shows no more than its box, but the size checks below still use
        // the unclipped painted area.
        if (item->clip())
            drawn = drawn.intersected(QRectF(0, 0, item->width(), item->height()));
        const QRectF scene = item->mapRectToScene(drawn);
        const QRectF shown = scene.intersected(clip);
        if (shown.width() <= 0 || shown.height() <= 0)
            return;
        // The three cases exclude one another, so an elided text is judged by its tooltip alone
        // and a text that is too wide is not also reported as too tall. With a width of 100, a
        // painted width of 101.5 passes and 103 is a fault. The left edge is tested too, since
        // centred or right-aligned text can spill out on that side.
        if (item->property("truncated").toBool()) {
            if (!hasWholeTextTip(item))
                faults << QStringLiteral("elided without its whole text in a tooltip: %1").arg(describe(item));
        } else if (painted.width() > item->width() + tolerance || painted.left() < -tolerance) {
            faults << QStringLiteral("wider than its box: %1 drawn %2 wide in %3")
                              .arg(describe(item)).arg(qRound(painted.width())).arg(qRound(item->width()));
        } else if (painted.height() > item->height() + tolerance) {
            faults << QStringLiteral("taller than its box: %1 drawn %2 high in %3")
                              .arg(describe(item)).arg(qRound(painted.height())).arg(qRound(item->height()));
        }
        // Compares the rectangle before clipping with the clip. Only left and right count: a text
        // cut at the top or bottom may just be partly scrolled out of view.
        if (scene.left() < clip.left() - tolerance || scene.right() > clip.right() + tolerance)
            faults << QStringLiteral("cut at the side: %1 %2 in %3").arg(describe(item), rectText(scene), rectText(clip));
        if (!m_window.adjusted(-tolerance, -tolerance, tolerance, tolerance).contains(shown))
            faults << QStringLiteral("outside the window: %1 %2").arg(describe(item), rectText(shown));
        m_elements.push_back({item, shown, true, m_drawnOver});
    }

    void flickable(QQuickItem *item)
    {
        const qreal contentWidth = item->property("contentWidth").toReal();
        const int direction = item->property("flickableDirection").toInt();
        // Bit 1 is set for horizontal (1) and for both directions (3), but not for vertical (2).
        // Automatic is 0 and needs its own test, since it allows sideways movement when the
        // content's width differs from the view's.
        const bool sideways = direction == 0 /* AutoFlickDirection */ || (direction & 1) /* horizontal */;
        if (sideways && contentWidth > item->width() + tolerance)
            faults << QStringLiteral("scrolls sideways: %1 content %2 wide in %3")
                              .arg(describe(item)).arg(qRound(contentWidth)).arg(qRound(item->width()));
    }

    QRectF m_window;
    QStringList m_drawnOverNames;
    bool m_drawnOver = false;
    std::vector<Element> m_elements;
};

} // namespace

QStringList LayoutProbe::faults(QQuickItem *root, const QStringList &drawnOver) const
{
    // Answers with a line rather than an empty list, so that a missing item is not mistaken for a
    // layout without faults.
    if (!root || !root->window())
        return {QStringLiteral("no item in a window")};
    const QQuickItem *content = root->window()->contentItem();
    // The window's area starts at 0,0 in scene coordinates, the system every rectangle in the walk
    // is mapped to, and serves as the first clip.
    const QRectF window(0, 0, content->width(), content->height());
    Walk walk(window, drawnOver);
    walk.visit(root, window);
    return walk.faults + walk.overlaps();
}

QString LayoutProbe::toolTipText() const
{
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}
