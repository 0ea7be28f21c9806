#include "recognition/HollowFrame.h"

#include "recognition/InkSegments.h"

#include <QRect>

#include <algorithm>

namespace HollowFrame {
namespace {
// The ink's sides run unbroken along at least this share of their length (corners aside, which
// a toolkit rounds).
constexpr int kClosedPercent = 80;
// Wider or taller than this ratio is a bar or a field, never a box.
constexpr double kMostAspect = 1.3;

bool isInk(const QImage &grey, int x, int y)
{
    return grey.constScanLine(y)[x] < InkSegments::kInk;
}

QRect inkBounds(const QImage &grey)
{
    QRect bounds;
    for (int y = 0; y < grey.height(); ++y) {
        for (int x = 0; x < grey.width(); ++x) {
            if (isInk(grey, x, y))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}
} // namespace

bool isFrame(const QImage &grey)
{
    const QRect ink = inkBounds(grey);
    if (ink.width() < 8 || ink.height() < 8
        || std::max(ink.width(), ink.height()) > kMostAspect * std::min(ink.width(), ink.height()))
        return false;
    // The sides are thin: nothing inked this far inside them, where a glyph has its strokes.
    const int depth = std::max(2, std::min(ink.width(), ink.height()) / 4);
    const QRect inside = ink.adjusted(depth, depth, -depth, -depth);
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (isInk(grey, x, y))
                return false;
        }
    }
    // Each side inked along its length, within `depth` of the edge.
    const auto closed = [&](bool vertical, bool far) {
        const int from = vertical ? inside.top() : inside.left();
        const int to = vertical ? inside.bottom() : inside.right();
        int inked = 0;
        for (int along = from; along <= to; ++along) {
            for (int across = 0; across < depth; ++across) {
                const int x = vertical ? (far ? ink.right() - across : ink.left() + across) : along;
                const int y = vertical ? along : (far ? ink.bottom() - across : ink.top() + across);
                if (isInk(grey, x, y)) {
                    ++inked;
                    break;
                }
            }
        }
        return inked * 100 >= (to - from + 1) * kClosedPercent;
    };
    return closed(true, false) && closed(true, true) && closed(false, false) && closed(false, true);
}

} // namespace HollowFrame
