/*
 * Finds the boxes of text lines in an image from colour steps alone, without reading any
 * character. The image becomes a map of edge pixels, touching edge pixels become clusters, and
 * clusters shaped like frames or rules are dropped. The remaining boxes are merged into lines by
 * height, position and distance, then ordered row by row from the top and left to right within a
 * row. Coordinates are pixels of the input image, and QRect's right and bottom edges are inclusive
 * throughout.
 */
#include "platform/TextLineFinder.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace TextLineFinder {
namespace {

// A colour step at least this large (on any channel, 0...255) belongs to a glyph's outline.
constexpr int kEdgeStep = 40;

struct Cluster
{
    QRect box;
    int pixels = 0;
};

std::vector<uchar> edgeMap(const QImage &image)
{
    const int w = image.width(), h = image.height();
    std::vector<uchar> edges(size_t(w) * h, 0);
    auto step = [](QRgb a, QRgb b) {
        return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                         std::abs(qBlue(a) - qBlue(b))});
    };
    for (int y = 0; y < h; ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        const QRgb *below
            = y + 1 < h ? reinterpret_cast<const QRgb *>(image.constScanLine(y + 1)) : nullptr;
        for (int x = 0; x < w; ++x) {
            int s = x + 1 < w ? step(row[x], row[x + 1]) : 0;
            if (below)
                s = std::max(s, step(row[x], below[x]));
            // The pixel before a step is marked, not the one after it. A glyph in columns 5 to 7
            // marks columns 4 and 7, so boxes begin one pixel left of and above the glyph.
            edges[size_t(y) * w + x] = s >= kEdgeStep;
        }
    }
    return edges;
}

// Flood fill over the eight neighbours, with an explicit stack instead of recursion. It consumes
// the edge map: a pixel is cleared when it is pushed, so none is pushed or counted twice, and the
// map is empty afterwards.
std::vector<Cluster> clusters(std::vector<uchar> &edges, int w, int h)
{
    std::vector<Cluster> found;
    std::vector<int> stack;
    for (int start = 0; start < w * h; ++start) {
        if (!edges[start])
            continue;
        Cluster cluster;
        int left = w, top = h, right = -1, bottom = -1;
        edges[start] = 0;
        stack.push_back(start);
        while (!stack.empty()) {
            const int p = stack.back();
            stack.pop_back();
            const int x = p % w, y = p / w;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
            ++cluster.pixels;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h)
                        continue;
                    const int q = ny * w + nx;
                    if (edges[q]) {
                        edges[q] = 0;
                        stack.push_back(q);
                    }
                }
            }
        }
        cluster.box = QRect(QPoint(left, top), QPoint(right, bottom));
        found.push_back(cluster);
    }
    return found;
}

// Outlines of buttons and cards are sparse, rules are long and thin, panel dividers tall:
// none of them is part of a glyph.
bool isFrameOrRule(const Cluster &cluster, int imageHeight)
{
    const QRect &box = cluster.box;
    const int area = box.width() * box.height();
    // The floor of 48 keeps small images from losing their text: a height of 90 gives 48, a height
    // of 300 gives 100.
    const int tallestText = std::max(48, imageHeight / 3);
    if (box.height() > tallestText)
        return true;
    // A one-pixel outline of 100 by 30 has 256 pixels in an area of 3000, below the quarter of
    // 750, and is dropped. Boxes under 600 are exempt, since small glyphs can be just as sparse.
    if (area >= 600 && cluster.pixels < area / 4)
        return true;
    if (box.height() <= 3 && box.width() > 40)
        return true;
    return box.width() <= 3 && box.height() > 40;
}

// The number of rows both boxes cover, zero or negative when they share none: rows 10 to 19 and 15
// to 24 give 5.
int verticalOverlap(const QRect &a, const QRect &b)
{
    return std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
}

// The number of free columns between the boxes, negative when they overlap.
int horizontalGap(const QRect &a, const QRect &b)
{
    return std::max(a.left(), b.left()) - std::min(a.right(), b.right()) - 1;
}

// Two pieces belong to one line when they share most of their height (a stroke of 三, a
// comma or the dot of an i lie inside the line's band) and stand no further apart than about
// one character.
bool sameLine(const QRect &a, const QRect &b)
{
    const int lower = std::min(a.height(), b.height());
    const int higher = std::max(a.height(), b.height());
    // Heights of 10 and 20 need 6 shared rows. The minimum of 1 matters for pieces one pixel high,
    // where the division gives 0.
    if (verticalOverlap(a, b) < std::max(1, lower * 6 / 10))
        return false;
    const QRect &small = a.height() <= b.height() ? a : b;
    const QRect &large = a.height() <= b.height() ? b : a;
    const bool inside = small.top() >= large.top() - 1 && small.bottom() <= large.bottom() + 1;
    const int centreOffset = std::abs(a.center().y() - b.center().y());
    // A piece that sticks out of the other's band may have its centre off by at most 35 percent of
    // the greater height: for 20 pixels an offset of 7 passes and 8 does not.
    if (!inside && centreOffset * 100 > higher * 35)
        return false;
    return horizontalGap(a, b) <= higher + 2;
}

std::vector<QRect> mergeIntoLines(std::vector<QRect> pieces)
{
    // Going from left to right, a line has already grown up to its neighbour when the next piece
    // is tested against its right end.
    std::sort(pieces.begin(), pieces.end(),
              [](const QRect &a, const QRect &b) { return a.left() < b.left(); });
    std::vector<QRect> lines;
    for (const QRect &piece : pieces) {
        auto line = std::find_if(lines.begin(), lines.end(),
                                 [&](const QRect &l) { return sameLine(l, piece); });
        if (line == lines.end())
            lines.push_back(piece);
        else
            *line |= piece;
    }
    // Growing lines can reach each other (a line that began with a short stroke of 三).
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < lines.size() && !merged; ++i) {
            for (size_t j = i + 1; j < lines.size(); ++j) {
                // After a merge the search starts again, because the larger box may now reach
                // lines that were already passed over. Each merge removes one line, so the loop
                // ends.
                if (sameLine(lines[i], lines[j])) {
                    lines[i] |= lines[j];
                    lines.erase(lines.begin() + long(j));
                    merged = true;
                    break;
                }
            }
        }
    }
    return lines;
}

void sortInReadingOrder(std::vector<QRect> &lines)
{
    std::sort(lines.begin(), lines.end(),
              [](const QRect &a, const QRect &b) { return a.top() < b.top(); });
    for (size_t rowStart = 0; rowStart < lines.size();) {
        const QRect first = lines[rowStart];
        size_t rowEnd = rowStart + 1;
        while (rowEnd < lines.size()
               && verticalOverlap(first, lines[rowEnd])
                   >= std::min(first.height(), lines[rowEnd].height()) / 2)
            ++rowEnd;
        std::sort(lines.begin() + long(rowStart), lines.begin() + long(rowEnd),
                  [](const QRect &a, const QRect &b) { return a.left() < b.left(); });
        rowStart = rowEnd;
    }
}

} // namespace

QList<QRect> find(const QImage &image)
{
    if (image.isNull())
        return {};
    // edgeMap reads the scan lines as 32-bit QRgb values, so the format must be converted first.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    std::vector<uchar> edges = edgeMap(rgb);
    std::vector<QRect> pieces;
    for (const Cluster &cluster : clusters(edges, rgb.width(), rgb.height())) {
        if (!isFrameOrRule(cluster, rgb.height()))
            pieces.push_back(cluster.box);
    }
    std::vector<QRect> lines = mergeIntoLines(std::move(pieces));
    sortInReadingOrder(lines);
    QList<QRect> result;
    // Size is tested only after merging, so the small dot of an i that has joined its line is not
    // lost.
    for (const QRect &line : lines) {
        // A lone speck is noise, not a glyph.
        if (line.width() >= 3 && line.height() >= 3)
            result.append(line);
    }
    return result;
}

} // namespace TextLineFinder
