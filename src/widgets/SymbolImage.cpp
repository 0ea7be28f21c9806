/*
 * Renders the named SVG resources as single-colour pixmaps and icons for a given screen scale.
 * pixmap() returns a null pixmap when the resource is absent or invalid or the size is not a
 * positive finite number.
 */
#include "widgets/SymbolImage.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace SymbolImage {

QString resourcePath(const QString &name)
{
    return QStringLiteral(":/icons/%1.svg").arg(name);
}

QPixmap pixmap(const QString &name, double size, const QColor &color, qreal devicePixelRatio)
{
    const QString path = resourcePath(name);
    if (!QFile::exists(path) || !(size > 0) || !std::isfinite(size))
        return {};
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // Rounded up so that a fraction does not shrink the image: 14 at a ratio of 1.25 is 17.5 and
    // gives 18 pixels.
    const int pixels = std::max(1, static_cast<int>(std::ceil(size * ratio)));
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, pixels, pixels));
    // The icons are drawn in black; keep their coverage and paint it in the wanted colour.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    painter.end();
    QPixmap result = QPixmap::fromImage(image);
    // Makes a 32 pixel image at ratio 2 lay out as 16.
    result.setDevicePixelRatio(ratio);
    return result;
}

QIcon icon(const QString &name, const QColor &color)
{
    QIcon result;
    for (const qreal ratio : {1.0, 2.0})
        result.addPixmap(pixmap(name, 16, color, ratio));
    return result;
}

} // namespace SymbolImage
