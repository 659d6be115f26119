/*
 * Registers the compiled-in Lato faces from memory and sets how Qt Quick draws text; a face that
 * is missing, empty or rejected by the font database is skipped, so the caller sees a shorter list
 * instead of an error.
 */
#include "InterfaceFonts.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QQuickWindow>
#include <QResource>

const QStringList &interfaceFontFaces()
{
    static const QStringList faces = {
            QStringLiteral("Black"),          QStringLiteral("BlackItalic"),
            QStringLiteral("Bold"),           QStringLiteral("BoldItalic"),
            QStringLiteral("Hairline"),       QStringLiteral("HairlineItalic"),
            QStringLiteral("Italic"),         QStringLiteral("Light"),
            QStringLiteral("LightItalic"),    QStringLiteral("Regular")};
    return faces;
}

QStringList registerInterfaceFonts()
{
    QStringList registered;
    for (const QString &face : interfaceFontFaces()) {
        // An uncompressed face is wrapped by fromRawData without a copy, so the array points into
        // resource data that has to outlive the font; a compressed face has no such bytes and is
        // unpacked into an array of its own.
        const QResource resource(QStringLiteral(":/resources/fonts/Lato-%1.ttf").arg(face));
        if (!resource.isValid() || resource.size() <= 0)
            continue;
        // Registered from a file name, Qt reads the whole face into memory at registration and
        // again when it is first drawn; registered from bytes it only refers to them.
        const QByteArray bytes =
                resource.compressionAlgorithm() == QResource::NoCompression
                        ? QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()),
                                                  int(resource.size()))
                        : resource.uncompressedData();
        // The result is a font id from 0 up, or -1 when the data cannot be loaded.
        if (QFontDatabase::addApplicationFontFromData(bytes) >= 0)
            registered.append(face);
    }
    return registered;
}

void useInterfaceTextRendering()
{
    QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);
}
