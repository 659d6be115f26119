#pragma once

#include <QColor>
#include <QQuickPaintedItem>

namespace QQuickItemsCollection {

// A painted item filled with one colour that rounds only some of its corners, so that a vertical
// run of them reads as one rounded box: the first rounds its top corners, the last its bottom
// corners, one that is both rounds all four. It also reports whether the mouse is over it.
// `selected` is held for bindings and never changes the painting; `radius` is never clamped.
// GUI thread.
class RoundedRectangle : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(bool isFirst READ isFirst WRITE setIsFirst NOTIFY isFirstChanged)
    Q_PROPERTY(bool isLast READ isLast WRITE setIsLast NOTIFY isLastChanged)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(bool hovered READ hovered NOTIFY hoveredChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    explicit RoundedRectangle(QQuickItem *parent = nullptr);

    bool isFirst() const { return m_isFirst; }
    bool isLast() const { return m_isLast; }
    bool selected() const { return m_selected; }
    QColor color() const { return m_color; }
    bool hovered() const { return m_hovered; }
    double radius() const { return m_radius; }

    void setIsFirst(bool isFirst);
    void setIsLast(bool isLast);
    void setSelected(bool selected);
    void setColor(const QColor &color);
    // Values equal under qFuzzyCompare count as unchanged.
    void setRadius(double radius);

    void paint(QPainter *painter) override;

signals:
    void isFirstChanged();
    void isLastChanged();
    void selectedChanged();
    void colorChanged();
    void hoveredChanged();
    void radiusChanged();

protected:
    // Both request a repaint even when `hovered` keeps its value.
    void hoverEnterEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;

private:
    bool m_isFirst = false;
    bool m_isLast = false;
    bool m_selected = false;
    QColor m_color = QColor(QStringLiteral("#CCCCCC"));
    bool m_hovered = false;
    double m_radius = 3.0;
};

} // namespace QQuickItemsCollection
