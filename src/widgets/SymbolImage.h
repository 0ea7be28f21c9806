#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

// The program's own symbol icons (resources/icons, named after the system symbol each one
// replaces), drawn in one colour like a font glyph.
namespace SymbolImage {
QString resourcePath(const QString &name);
// A square image of the symbol, size × size device-independent pixels, at the given pixel
// ratio; a null pixmap when no icon of that name exists.
QPixmap pixmap(const QString &name, double size, const QColor &color, qreal devicePixelRatio);
// The symbol as an icon for menus and buttons, in the given colour.
QIcon icon(const QString &name, const QColor &color);
} // namespace SymbolImage
