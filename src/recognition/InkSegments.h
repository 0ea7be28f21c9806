#pragma once

#include <QImage>

#include <vector>

// The runs of inked columns of a line image (dark ink on a light ground, 8-bit grey): each a
// glyph, part of one, or touching glyphs.
namespace InkSegments {
// Darker than this is ink. Stricter than half way, so that the soft edges between touching
// glyphs do not join them.
inline constexpr int kInk = 96;

struct Segment
{
    int left = 0, width = 0, top = 0, bottom = 0;
    int right() const { return left + width - 1; }
};

// From left to right.
std::vector<Segment> of(const QImage &grey);
} // namespace InkSegments
