/*
 * Rounds the size to whole pixels, at least 1: 12.5 gives 13, NaN gives 1.
 */
#include "widgets/PointFont.h"

#include <QGuiApplication>

#include <algorithm>
#include <cmath>

QFont pointFont(double size, QFont::Weight weight)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(std::isfinite(size) ? size : 1))));
    font.setWeight(weight);
    return font;
}
