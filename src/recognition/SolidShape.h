#pragma once

#include <QImage>

// A drop-down's arrow, a radio button's dot, a status light: a shape of solid ink, its stroke
// far thicker for its size than any glyph's. Read alone, the models take an arrow for "マ".
namespace SolidShape {
// Whether the ink of a line image (dark on a light ground, 8-bit grey) is such a shape.
bool isSolid(const QImage &grey);
} // namespace SolidShape
