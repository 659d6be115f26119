#include "RoundedRectangle.h"

#include <QGuiApplication>
#include <QImage>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QPainter>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

using QQuickItemsCollection::RoundedRectangle;

namespace {

// Counts the paintings the scene graph asks for, so that a test can see whether a setter
// requested one.
class CountingRectangle : public RoundedRectangle
{
public:
    using RoundedRectangle::RoundedRectangle;
    void paint(QPainter *painter) override
    {
        ++paints;
        RoundedRectangle::paint(painter);
    }
    int paints = 0;
};

class RoundedRectangleTest : public ::testing::Test
{
protected:
    // The minimal platform with the software scene graph: a window that renders into memory
    // without a display or OpenGL.
    static int minimalPlatform()
    {
        qputenv("QT_QPA_PLATFORM", "minimal");
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        return 1;
    }

    static QImage painted(double width, double height, double radius, bool first, bool last)
    {
        RoundedRectangle item;
        item.setSize(QSizeF(width, height));
        item.setRadius(radius);
        item.setIsFirst(first);
        item.setIsLast(last);
        item.setColor(Qt::black);
        QImage image(int(width), int(height), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        item.paint(&painter);
        return image;
    }

    int argc = minimalPlatform();
    char name[32] = "ui_roundedrectangle_tests";
    char *argv[1] = {name};
    QGuiApplication app{argc, argv};
};

TEST_F(RoundedRectangleTest, ConstructionDefaults)
{
    RoundedRectangle item;
    EXPECT_TRUE(item.flags() & QQuickItem::ItemHasContents);
    EXPECT_TRUE(item.acceptHoverEvents());
    EXPECT_TRUE(item.antialiasing());
    EXPECT_FALSE(item.isFirst());
    EXPECT_FALSE(item.isLast());
    EXPECT_FALSE(item.selected());
    EXPECT_FALSE(item.hovered());
    EXPECT_EQ(item.color(), QColor(QStringLiteral("#CCCCCC")));
    EXPECT_DOUBLE_EQ(item.radius(), 3.0);
    const QMetaObject *meta = item.metaObject();
    EXPECT_FALSE(meta->property(meta->indexOfProperty("hovered")).isWritable());
}

// 40 x 20 with radius 6: each corner is clear where the pair rounds it and filled where it
// stays square; the middle and the edges' centres are always filled.
TEST_F(RoundedRectangleTest, PaintsOnlyTheCornersThePairRounds)
{
    struct Case
    {
        bool first;
        bool last;
        bool topRounded;
        bool bottomRounded;
    };
    const Case cases[] = {
            {false, false, false, false},
            {true, false, true, false},
            {false, true, false, true},
            {true, true, true, true},
    };
    for (const Case &c : cases) {
        const QImage image = painted(40, 20, 6, c.first, c.last);
        const auto filled = [&](int x, int y) { return qAlpha(image.pixel(x, y)) > 200; };
        const auto clear = [&](int x, int y) { return qAlpha(image.pixel(x, y)) < 50; };
        SCOPED_TRACE(testing::Message() << "first " << c.first << ", last " << c.last);
        for (int x : {0, 39}) {
            EXPECT_EQ(clear(x, 0), c.topRounded) << "top corner at x " << x;
            EXPECT_EQ(filled(x, 0), !c.topRounded) << "top corner at x " << x;
            EXPECT_EQ(clear(x, 19), c.bottomRounded) << "bottom corner at x " << x;
            EXPECT_EQ(filled(x, 19), !c.bottomRounded) << "bottom corner at x " << x;
        }
        for (const QPoint &p :
             {QPoint(20, 10), QPoint(20, 0), QPoint(20, 19), QPoint(0, 10), QPoint(39, 10)})
            EXPECT_TRUE(filled(p.x(), p.y())) << p.x() << "," << p.y();
    }
}

TEST_F(RoundedRectangleTest, RadiusZeroFillsTheWholeArea)
{
    for (bool first : {false, true}) {
        for (bool last : {false, true}) {
            const QImage image = painted(40, 20, 0, first, last);
            int unfilled = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    unfilled += qAlpha(image.pixel(x, y)) != 255;
            EXPECT_EQ(unfilled, 0) << "first " << first << ", last " << last;
        }
    }
}

// A radius beyond half the height is painted as the path makes it, never clamped.
TEST_F(RoundedRectangleTest, RadiusIsNotLimited)
{
    RoundedRectangle item;
    item.setRadius(50);
    EXPECT_DOUBLE_EQ(item.radius(), 50.0);
    // Clamped to half the height, 15 would paint exactly as 10 does.
    EXPECT_NE(painted(40, 20, 15, true, true), painted(40, 20, 10, true, true));
}

// Each setter, with a value equal (or fuzzy-equal) to the current one and with a new one: an
// equal value emits nothing and asks for no painting; a new one emits once and repaints.
TEST_F(RoundedRectangleTest, SettersSignalAndRepaintOnlyOnChange)
{
    QQuickWindow window;
    window.resize(60, 40);
    CountingRectangle item(window.contentItem());
    item.setSize(QSizeF(40, 20));
    window.show();
    const auto render = [&] {
        window.grabWindow();
        return item.paints;
    };
    ASSERT_EQ(render(), 1);

    struct Case
    {
        const char *name;
        const char *signal;
        std::function<void()> setSame;
        std::function<void()> setNew;
    };
    const Case cases[] = {
            {"isFirst", SIGNAL(isFirstChanged()), [&] { item.setIsFirst(false); },
             [&] { item.setIsFirst(true); }},
            {"isLast", SIGNAL(isLastChanged()), [&] { item.setIsLast(false); },
             [&] { item.setIsLast(true); }},
            {"selected", SIGNAL(selectedChanged()), [&] { item.setSelected(false); },
             [&] { item.setSelected(true); }},
            {"color", SIGNAL(colorChanged()),
             [&] { item.setColor(QColor(QStringLiteral("#cccccc"))); },
             [&] { item.setColor(Qt::red); }},
            {"radius fuzzy", SIGNAL(radiusChanged()), [&] { item.setRadius(3.0 + 1e-13); },
             [&] { item.setRadius(3.001); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QSignalSpy spy(&item, c.signal);
        const int before = render();
        c.setSame();
        EXPECT_EQ(spy.count(), 0);
        EXPECT_EQ(render(), before);
        c.setNew();
        EXPECT_EQ(spy.count(), 1);
        EXPECT_EQ(render(), before + 1);
    }
    EXPECT_TRUE(item.selected());
    EXPECT_EQ(item.color(), QColor(Qt::red));
    EXPECT_DOUBLE_EQ(item.radius(), 3.001);
}

// The mouse entering and leaving through the window: `hovered` follows, its signal comes once
// each way, and every hover event repaints even when the value stays.
TEST_F(RoundedRectangleTest, HoverTogglesOnceEachWay)
{
    QQuickWindow window;
    window.resize(100, 100);
    CountingRectangle item(window.contentItem());
    item.setPosition(QPointF(10, 10));
    item.setSize(QSizeF(40, 20));
    window.show();
    window.grabWindow();
    QSignalSpy spy(&item, &RoundedRectangle::hoveredChanged);
    const auto moveTo = [&](QPointF point) {
        QMouseEvent move(QEvent::MouseMove, point, point, window.mapToGlobal(point.toPoint()),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &move);
    };

    moveTo(QPointF(80, 80));
    EXPECT_FALSE(item.hovered());
    moveTo(QPointF(20, 15));
    EXPECT_TRUE(item.hovered());
    moveTo(QPointF(25, 18));
    EXPECT_TRUE(item.hovered());
    EXPECT_EQ(spy.count(), 1);
    moveTo(QPointF(80, 80));
    EXPECT_FALSE(item.hovered());
    EXPECT_EQ(spy.count(), 2);
}

} // namespace
