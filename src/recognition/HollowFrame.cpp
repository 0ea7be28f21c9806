#include "recognition/HollowFrame.h"

#include "recognition/InkSegments.h"
#include "recognition/SolidShape.h"

#include <QRect>

#include <algorithm>
#include <vector>

namespace HollowFrame {
namespace {
// The ink's sides run unbroken along at least this share of their length (corners aside, which
// a toolkit rounds).
constexpr int kClosedPercent = 80;
// Wider or taller than this ratio is a bar or a field, never a box.
constexpr double kMostAspect = 1.3;

// The shape's ink as pieces that touch (diagonals too), each numbered from 1.
struct Pieces
{
    int width = 0;
    std::vector<int> pieceOf; // per pixel: 0 for blank, else the piece's number
    std::vector<QRect> bounds; // of piece n at n - 1

    bool inPiece(int x, int y, int piece) const
    {
        return pieceOf[size_t(y) * size_t(width) + size_t(x)] == piece;
    }
};

Pieces piecesOf(const QImage &grey)
{
    Pieces pieces;
    pieces.width = grey.width();
    pieces.pieceOf.assign(size_t(grey.width()) * size_t(grey.height()), -1);
    const auto index = [&](int x, int y) { return size_t(y) * size_t(grey.width()) + size_t(x); };
    for (int y = 0; y < grey.height(); ++y) {
        for (int x = 0; x < grey.width(); ++x) {
            if (grey.constScanLine(y)[x] >= InkSegments::kInk)
                pieces.pieceOf[index(x, y)] = 0;
        }
    }
    std::vector<QPoint> stack;
    for (int y = 0; y < grey.height(); ++y) {
        for (int x = 0; x < grey.width(); ++x) {
            if (pieces.pieceOf[index(x, y)] != -1)
                continue;
            const int piece = int(pieces.bounds.size()) + 1;
            QRect bounds;
            stack.push_back({x, y});
            pieces.pieceOf[index(x, y)] = piece;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                bounds |= QRect(p, QSize(1, 1));
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint q = p + QPoint(dx, dy);
                        if (q.x() >= 0 && q.y() >= 0 && q.x() < grey.width()
                            && q.y() < grey.height() && pieces.pieceOf[index(q.x(), q.y())] == -1) {
                            pieces.pieceOf[index(q.x(), q.y())] = piece;
                            stack.push_back(q);
                        }
                    }
                }
            }
            pieces.bounds.push_back(bounds);
        }
    }
    return pieces;
}

// Whether the piece is a closed outline of thin sides around its bounds, nothing of it inside.
bool isOutline(const Pieces &pieces, int piece)
{
    const QRect ink = pieces.bounds[size_t(piece - 1)];
    if (ink.width() < 8 || ink.height() < 8
        || std::max(ink.width(), ink.height()) > kMostAspect * std::min(ink.width(), ink.height()))
        return false;
    // The sides are thin: nothing of the outline this far inside them, where a glyph has its
    // strokes.
    const int depth = std::max(2, std::min(ink.width(), ink.height()) / 4);
    const QRect inside = ink.adjusted(depth, depth, -depth, -depth);
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (pieces.inPiece(x, y, piece))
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
                if (pieces.inPiece(x, y, piece)) {
                    ++inked;
                    break;
                }
            }
        }
        return inked * 100 >= (to - from + 1) * kClosedPercent;
    };
    return closed(true, false) && closed(true, true) && closed(false, false) && closed(false, true);
}
} // namespace

bool isFrame(const QImage &grey)
{
    const Pieces pieces = piecesOf(grey);
    if (pieces.bounds.empty())
        return false;
    // The outline is the piece that spans the most; whatever else there is lies inside it.
    const auto outer = std::max_element(pieces.bounds.begin(), pieces.bounds.end(),
                                        [](const QRect &a, const QRect &b) {
                                            return a.width() * a.height() < b.width() * b.height();
                                        });
    const int outline = int(outer - pieces.bounds.begin()) + 1;
    // An outline that reaches the image's edge is the ground beyond the line, not a shape on it.
    if (!grey.rect().adjusted(1, 1, -1, -1).contains(*outer) || !isOutline(pieces, outline))
        return false;
    if (pieces.bounds.size() == 1)
        return true;
    // A radio button's dot, a drop-down's arrow: one solid shape inside. A glyph's inner
    // strokes (回, 國) are no such shape.
    QImage inside(grey.size(), QImage::Format_Grayscale8);
    inside.fill(255);
    for (int y = 0; y < grey.height(); ++y) {
        for (int x = 0; x < grey.width(); ++x) {
            if (!pieces.inPiece(x, y, 0) && !pieces.inPiece(x, y, outline)) {
                if (!outer->adjusted(1, 1, -1, -1).contains(x, y))
                    return false;
                inside.scanLine(y)[x] = 0;
            }
        }
    }
    return SolidShape::isSolid(inside);
}

} // namespace HollowFrame
