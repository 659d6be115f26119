/*
 * Fills a rectangle whose rounded corners depend on its place in a run of items. Each setter
 * ignores an unchanged value, then stores the new one, notifies and requests a repaint, so
 * handlers already read the new value. paint() builds one closed path clockwise from the top edge,
 * choosing among four shapes by the first and last flags.
 */
#include "RoundedRectangle.h"

#include <QPainter>
#include <QPainterPath>

namespace QQuickItemsCollection {

RoundedRectangle::RoundedRectangle(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setFlag(ItemHasContents, true);
    // Without this the item receives no hover events and `hovered` never changes.
    setAcceptHoverEvents(true);
    setAntialiasing(true);
}

void RoundedRectangle::setIsFirst(bool isFirst)
{
    if (m_isFirst == isFirst)
        return;
    m_isFirst = isFirst;
    emit isFirstChanged();
    update();
}

void RoundedRectangle::setIsLast(bool isLast)
{
    if (m_isLast == isLast)
        return;
    m_isLast = isLast;
    emit isLastChanged();
    update();
}

void RoundedRectangle::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    emit selectedChanged();
    update();
}

void RoundedRectangle::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    emit colorChanged();
    update();
}

void RoundedRectangle::setRadius(double radius)
{
    // The comparison is relative to the smaller value, so a radius of 0 equals only 0 and any
    // other value replaces it.
    if (qFuzzyCompare(m_radius, radius))
        return;
    m_radius = radius;
    emit radiusChanged();
    update();
}

void RoundedRectangle::hoverEnterEvent(QHoverEvent *event)
{
    QQuickPaintedItem::hoverEnterEvent(event);
    if (!m_hovered) {
        m_hovered = true;
        emit hoveredChanged();
    }
    update();
}

void RoundedRectangle::hoverLeaveEvent(QHoverEvent *event)
{
    QQuickPaintedItem::hoverLeaveEvent(event);
    if (m_hovered) {
        m_hovered = false;
        emit hoveredChanged();
    }
    update();
}

void RoundedRectangle::paint(QPainter *painter)
{
    // The high-quality hint is obsolete in Qt 5.15: Antialiasing alone gives the same result.
    painter->setRenderHint(QPainter::Antialiasing, true);

    const qreal w = width();
    const qreal h = height();
    const qreal r = m_radius;
    // arcTo() takes the box of the whole circle, hence squares of side 2r. With w = 100, h = 40
    // and r = 3, topRight is (94, 0, 6, 6), centred on (97, 3).
    const qreal d = 2 * r;
    const QRectF topRight(w - d, 0, d, d);
    const QRectF bottomRight(w - d, h - d, d, d);
    const QRectF bottomLeft(0, h - d, d, d);
    const QRectF topLeft(0, 0, d, d);

    // arcTo() starts each arc with a straight line from the current point.
    QPainterPath path;
    if (m_isFirst && m_isLast) {
        path.moveTo(r, 0);
        path.lineTo(w - r, 0);
        // Angles count counter-clockwise from three o'clock, so a sweep of -90 turns clockwise:
        // from 90 to 0 runs from (97, 0) to (100, 3) in the example above.
        path.arcTo(topRight, 90, -90);
        path.lineTo(w, h - r);
        path.arcTo(bottomRight, 0, -90);
        path.lineTo(r, h);
        path.arcTo(bottomLeft, -90, -90);
        path.lineTo(0, h - r);
        // From 180 to 90 leads from (0, r) back to the starting point (r, 0).
        path.arcTo(topLeft, 180, -90);
        path.closeSubpath();
    } else if (m_isFirst) {
        path.moveTo(r, 0);
        path.lineTo(w - r, 0);
        path.arcTo(topRight, 90, -90);
        // The lower corners stay square, to meet the next item without a gap in the outline.
        path.lineTo(w, h);
        path.lineTo(0, h);
        path.lineTo(0, h - r);
        path.arcTo(topLeft, 180, -90);
        path.closeSubpath();
    } else if (m_isLast) {
        // The mirror case: square at the top, arcs only at the bottom.
        path.moveTo(0, 0);
        path.lineTo(w, 0);
        path.lineTo(w, h - r);
        path.arcTo(bottomRight, 0, -90);
        path.lineTo(r, h);
        path.arcTo(bottomLeft, -90, -90);
        path.closeSubpath();
    } else {
        // An item in the middle of the run ignores the radius.
        path.addRect(0, 0, w, h);
    }
    painter->fillPath(path, QBrush(m_color));
}

} // namespace QQuickItemsCollection
