#pragma once

#include <QStringList>

// The interface's ten Lato faces, compiled into the program under ":/resources/fonts/"
// (Lato-<face>.ttf), registered with the application's font database under the family "Lato".
// A face stored uncompressed is registered over the program's own resource bytes: Qt then keeps
// no copy of it, neither at registration nor when a face is first drawn, and only the pages of
// the face that are read become resident. Needs the QGuiApplication; GUI thread. Returns the
// faces registered, in the order of interfaceFontFaces(); a face missing from the resources is
// left out.
QStringList registerInterfaceFonts();

// "Black", "BlackItalic", "Bold", "BoldItalic", "Hairline", "HairlineItalic", "Italic", "Light",
// "LightItalic", "Regular".
const QStringList &interfaceFontFaces();

// Draws the interface's text as the desktop draws it: glyphs rasterised and hinted by the font
// engine, kept in a texture for each font and size. Qt Quick's default, distance-field text,
// keeps one texture for each face and copies it whole into a larger one whenever a frame needs
// glyphs it has not drawn yet, which with software rendering holds that frame, and the window,
// for tens of milliseconds; its textures also take more memory. Call before any window exists.
void useInterfaceTextRendering();
