// nolva-svg-render: renders the interface's drawn pictures into raster files at build time.
//
//   nolva-svg-render <in.svg> <out.png|out.jpg> <width> <height>
//       renders the drawing stretched to width x height; a JPEG gets a white background.
//   nolva-svg-render --frames <count> <in.svg> <out-prefix> <size>
//       renders <count> square frames <out-prefix>00.png, 01.png ... with the drawing turned
//       about its centre by 360/count degrees per frame (an animation's frames).
//
// Exits non-zero with a message on an unreadable drawing, a bad size or an unwritable file.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "nolva-svg-render: %s\n", qPrintable(message));
    return 1;
}

bool parseSize(const QString &text, int &value)
{
    bool ok = false;
    value = text.toInt(&ok);
    return ok && value > 0 && value <= 4096;
}

QImage render(QSvgRenderer &svg, int width, int height, qreal angle, bool opaque)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(opaque ? Qt::white : Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (angle != 0) {
        painter.translate(width / 2.0, height / 2.0);
        painter.rotate(angle);
        painter.translate(-width / 2.0, -height / 2.0);
    }
    svg.render(&painter, QRectF(0, 0, width, height));
    painter.end();
    return image;
}

int renderOne(const QStringList &args)
{
    int width = 0;
    int height = 0;
    if (!parseSize(args.at(2), width) || !parseSize(args.at(3), height))
        return fail(QStringLiteral("bad size %1 x %2").arg(args.at(2), args.at(3)));
    QSvgRenderer svg(args.at(0));
    if (!svg.isValid())
        return fail(QStringLiteral("cannot read the drawing %1").arg(args.at(0)));
    const QString out = args.at(1);
    const bool jpeg = out.endsWith(QLatin1String(".jpg")) || out.endsWith(QLatin1String(".jpeg"));
    const QImage image = render(svg, width, height, 0, jpeg);
    if (!image.save(out, nullptr, jpeg ? 92 : -1))
        return fail(QStringLiteral("cannot write %1").arg(out));
    return 0;
}

int renderFrames(const QStringList &args)
{
    int count = 0;
    int size = 0;
    if (!parseSize(args.at(0), count) || count > 100 || !parseSize(args.at(3), size))
        return fail(QStringLiteral("bad frame count %1 or size %2").arg(args.at(0), args.at(3)));
    QSvgRenderer svg(args.at(1));
    if (!svg.isValid())
        return fail(QStringLiteral("cannot read the drawing %1").arg(args.at(1)));
    for (int i = 0; i < count; ++i) {
        const QString out =
                QStringLiteral("%1%2.png").arg(args.at(2)).arg(i, 2, 10, QLatin1Char('0'));
        if (!render(svg, size, size, 360.0 * i / count, false).save(out))
            return fail(QStringLiteral("cannot write %1").arg(out));
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // No window and no display: the minimal platform is enough for painting into images.
    qputenv("QT_QPA_PLATFORM", "minimal");
    QGuiApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() == 5 && args.first() == QLatin1String("--frames"))
        return renderFrames(args.mid(1));
    if (args.size() == 4)
        return renderOne(args);
    return fail(QStringLiteral("usage: nolva-svg-render <in.svg> <out> <width> <height> | "
                               "--frames <count> <in.svg> <out-prefix> <size>"));
}
