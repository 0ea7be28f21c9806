#include "recognition/SolidShape.h"

#include "recognition/InkSegments.h"

#include <QRect>

#include <algorithm>
#include <vector>

namespace SolidShape {
namespace {
// The thickest stroke is at least this share of the shape's shorter side. A glyph's strokes
// stay under a third of it, even in bold; the blurred strokes of a dense bold one enlarged for
// reading, under a half.
constexpr int kLeastStrokePercent = 50;
// Longer than this for its width is a bar ("I", "一", a divider), which is as thick as it is
// narrow.
constexpr int kMostAspect = 2;
constexpr int kLeastSide = 4;
} // namespace

bool isSolid(const QImage &grey)
{
    QRect ink;
    for (int y = 0; y < grey.height(); ++y) {
        for (int x = 0; x < grey.width(); ++x) {
            if (grey.constScanLine(y)[x] < InkSegments::kInk)
                ink |= QRect(x, y, 1, 1);
        }
    }
    const int shorter = std::min(ink.width(), ink.height());
    const int longer = std::max(ink.width(), ink.height());
    // Ink that reaches the image's edge is the ground beyond the line (a table's dark cell that
    // ends within the margin), not a shape on it.
    if (shorter < kLeastSide || longer > kMostAspect * shorter
        || !grey.rect().adjusted(1, 1, -1, -1).contains(ink))
        return false;
    // Each ink pixel's distance to the nearest blank one (chessboard metric, in two passes over
    // the ink's box grown by a blank pixel on every side).
    const QRect area = ink.adjusted(-1, -1, 1, 1);
    const int w = area.width(), h = area.height();
    std::vector<int> depth(size_t(w) * size_t(h), 0);
    // Only the ink's own box is looked at: the grown border stays blank.
    const auto inked = [&](int x, int y) {
        return grey.constScanLine(area.top() + y)[area.left() + x] < InkSegments::kInk;
    };
    const auto at = [&](int x, int y) -> int & { return depth[size_t(y) * size_t(w) + size_t(x)]; };
    for (int y = 1; y < h - 1; ++y) {
        for (int x = 1; x < w - 1; ++x) {
            if (inked(x, y))
                at(x, y) = 1
                    + std::min({at(x - 1, y), at(x - 1, y - 1), at(x, y - 1), at(x + 1, y - 1)});
        }
    }
    int deepest = 0;
    for (int y = h - 2; y >= 1; --y) {
        for (int x = w - 2; x >= 1; --x) {
            if (inked(x, y))
                at(x, y) = std::min(
                    at(x, y),
                    1 + std::min({at(x + 1, y), at(x + 1, y + 1), at(x, y + 1), at(x - 1, y + 1)}));
            deepest = std::max(deepest, at(x, y));
        }
    }
    // A stroke `deepest` pixels from its edge is about twice that thick.
    return (2 * deepest - 1) * 100 >= shorter * kLeastStrokePercent;
}

} // namespace SolidShape
