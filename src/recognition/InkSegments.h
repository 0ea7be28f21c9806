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

// How segments stand: the height of their ink together, and the blank between each and the next.
struct Spacing
{
    int inkHeight = 0;
    std::vector<int> blanks;
    // The lower median of the blanks, 0 without any: the line's own gap between glyphs.
    int typicalBlank() const;
};
Spacing spacingOf(const std::vector<Segment> &segments);
} // namespace InkSegments
