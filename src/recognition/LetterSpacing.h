#pragma once

#include <QImage>

// Letter-spaced text: a terminal that gives every character a full-width cell, a heading with
// wide tracking. Its glyphs stand far apart as a rule, where ordinary text leaves a pixel or two
// between them.
namespace LetterSpacing {
// A row whose typical blank between glyphs is at least this share of its height.
inline constexpr int kLeastGapPercent = 40;

inline bool isLetterSpaced(int typicalGap, int height)
{
    return typicalGap * 100 >= height * kLeastGapPercent;
}

// A line image (dark ink on a light ground, 8-bit grey) with every blank between its glyphs
// narrowed by the line's own gap when the line is letter-spaced, so that it reads as ordinary
// text: read a cell apart, glyphs come out doubled ("allt") and the blank costs reading time.
// The space between words stays wider than the space between letters. Otherwise the image as
// it is.
QImage squeezed(const QImage &grey);
} // namespace LetterSpacing
