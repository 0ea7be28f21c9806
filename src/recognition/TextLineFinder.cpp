#include "recognition/TextLineFinder.h"

#include "recognition/LetterSpacing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace TextLineFinder {
namespace {

// A colour step at least this large (on any channel, 0...255) belongs to a glyph's outline.
constexpr int kEdgeStep = 40;

// The screen's pixels per point: the sizes below are in points, the image in pixels.
struct Pixels
{
    double scale = 1;
    int operator()(double points) const { return int(std::lround(points * scale)); }
    // The most blank that stands between the parts of one glyph (or two glyphs that touch) at
    // this scale, where at one pixel per point their edges touch.
    int touchingBlank() const { return (*this)(1) - 1; }
};

// An edge pixel steps at once (sharp) or over the pixels after it (soft, at a higher scale).
enum Edge : uchar { none, soft, sharp };

struct Cluster
{
    QRect box;
    int pixels = 0; // its sharp edge pixels
};

int step(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

std::vector<uchar> edgeMap(const QImage &image, const Pixels &px)
{
    const int w = image.width(), h = image.height();
    const int reach = px(1);
    // How the colour steps from here to next by a glyph's outline: at once, or, at a scale
    // above 1, spread over the pixels on to far, as a bitmap the toolkit scaled up (an icon)
    // shows its one-pixel steps.
    const auto edge = [reach](QRgb here, QRgb next, QRgb far) {
        const int s = step(here, next);
        if (s >= kEdgeStep)
            return sharp;
        return reach > 1 && s * reach >= kEdgeStep && step(here, far) >= kEdgeStep ? soft : none;
    };
    const auto row
        = [&image](int y) { return reinterpret_cast<const QRgb *>(image.constScanLine(y)); };
    std::vector<uchar> edges(size_t(w) * h, 0);
    for (int y = 0; y < h; ++y) {
        const QRgb *here = row(y);
        const QRgb *below = y + 1 < h ? row(y + 1) : nullptr;
        const QRgb *farBelow = row(std::min(h - 1, y + reach));
        for (int x = 0; x < w; ++x) {
            const Edge across
                = x + 1 < w ? edge(here[x], here[x + 1], here[std::min(w - 1, x + reach)]) : none;
            const Edge down = below ? edge(here[x], below[x], farBelow[x]) : none;
            edges[size_t(y) * w + x] = std::max(across, down);
        }
    }
    return edges;
}

// The clusters of the edges at least as steep as least.
std::vector<Cluster> clusters(const std::vector<uchar> &edges, Edge least, int w, int h)
{
    std::vector<uchar> visited(size_t(w) * h, 0);
    std::vector<Cluster> found;
    std::vector<int> stack;
    for (int start = 0; start < w * h; ++start) {
        if (edges[start] < least || visited[size_t(start)])
            continue;
        Cluster cluster;
        int left = w, top = h, right = -1, bottom = -1;
        visited[size_t(start)] = 1;
        stack.push_back(start);
        while (!stack.empty()) {
            const int p = stack.back();
            stack.pop_back();
            const int x = p % w, y = p / w;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
            cluster.pixels += edges[size_t(p)] == sharp;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h)
                        continue;
                    const int q = ny * w + nx;
                    if (edges[q] >= least && !visited[size_t(q)]) {
                        visited[size_t(q)] = 1;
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

bool isHorizontalRule(const QRect &box, const Pixels &px)
{
    return box.height() <= px(3) && box.width() > px(40);
}

// Rules are long and thin, panel dividers tall: neither is part of a glyph.
bool isRule(const Cluster &cluster, int imageHeight, const Pixels &px)
{
    const QRect &box = cluster.box;
    if (box.height() > std::max(px(48), imageHeight / 3))
        return true;
    if (isHorizontalRule(box, px))
        return true;
    return box.width() <= px(3) && box.height() > px(40);
}

// A frame with rounded corners breaks at its corners, where the anti-aliased curve steps too
// little from the ground: its top and bottom come out as rules, its sides as short bars as tall
// as the frame. Two buttons side by side put two such sides a few pixels apart between their
// labels, which would read as one more line, as tall as a button, and draw the labels together.
// A bar with a rule just above it and just below it, each reaching round the corner to it, is
// such a side.
bool isFrameSide(const Cluster &cluster, const std::vector<Cluster> &all, const Pixels &px)
{
    const QRect &bar = cluster.box;
    if (bar.width() > px(3) || bar.height() < 4 * bar.width())
        return false;
    // The corner's curve: as far across as it runs down.
    const int corner = std::max(px(4), bar.height() / 3);
    auto capped = [&](bool above) {
        return std::any_of(all.begin(), all.end(), [&](const Cluster &other) {
            const QRect &rule = other.box;
            const int gap = above ? bar.top() - rule.bottom() : rule.top() - bar.bottom();
            return isHorizontalRule(rule, px) && gap >= 1 && gap <= corner
                && rule.left() <= bar.right() + corner && rule.right() >= bar.left() - corner;
        });
    };
    return capped(true) && capped(false);
}

// Outlines are sparse rings: a glyph's strokes leave edges all over its box, a shape's edge
// runs only round it. Sharp edges are counted: a soft edge beside a sharp one would thicken an
// anti-aliased outline.
bool isSparse(const Cluster &cluster, const Pixels &px)
{
    const int area = cluster.box.width() * cluster.box.height();
    return area >= px(200 * px.scale) && cluster.pixels * 4 < area;
}

// The outline of an unfilled button, a text field or a card: a wide ring around other
// clusters. (A sparse glyph such as て at a large size encloses nothing; 回 is not wide.)
bool isFrame(const Cluster &cluster, const std::vector<Cluster> &all, const Pixels &px)
{
    const QRect &box = cluster.box;
    if (!isSparse(cluster, px) || box.width() * 2 < box.height() * 3)
        return false;
    const QRect inside = box.adjusted(1, 1, -1, -1);
    return std::any_of(all.begin(), all.end(), [&](const Cluster &other) {
        return &other != &cluster && inside.contains(other.box);
    });
}

// The edge of a filled shape (an icon, a toggle, a filled button): the middle of its box is
// mostly of another colour than the ground around the box, where a glyph's middle (口, 田)
// is mostly ground.
bool isFilledShape(const Cluster &cluster, const QImage &rgb, const Pixels &px)
{
    if (!isSparse(cluster, px))
        return false;
    // The ground: the corners just outside the box, by the median of each channel (a corner
    // may lie on a neighbour).
    const QRect around = cluster.box.adjusted(-1, -1, 1, 1).intersected(rgb.rect());
    const QRgb corners[] = {rgb.pixel(around.topLeft()), rgb.pixel(around.topRight()),
                            rgb.pixel(around.bottomLeft()), rgb.pixel(around.bottomRight())};
    auto median = [&corners](int (*channel)(QRgb)) {
        int values[]
            = {channel(corners[0]), channel(corners[1]), channel(corners[2]), channel(corners[3])};
        std::sort(std::begin(values), std::end(values));
        return (values[1] + values[2]) / 2;
    };
    const QRgb ground = qRgb(median(qRed), median(qGreen), median(qBlue));
    const QRect &box = cluster.box;
    const QRect middle(box.x() + box.width() / 3, box.y() + box.height() / 3,
                       std::max(1, box.width() / 3), std::max(1, box.height() / 3));
    int differing = 0;
    for (int y = middle.top(); y <= middle.bottom(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = middle.left(); x <= middle.right(); ++x)
            differing += step(row[x], ground) >= kEdgeStep;
    }
    return differing * 10 >= middle.width() * middle.height() * 6;
}

int verticalOverlap(const QRect &a, const QRect &b)
{
    return std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
}

int horizontalGap(const QRect &a, const QRect &b)
{
    return std::max(a.left(), b.left()) - std::min(a.right(), b.right()) - 1;
}

// A piece of a line, or a line: its box, and how far the blank that belongs to its ink reaches
// beyond the box on either side.
struct Run
{
    QRect box;
    int leftReach = 0;
    int rightReach = 0;
    int pieces = 1;
    // Of a line: its rightmost glyph's box, the pieces stacked in it (the dots of ":") together;
    // none for a piece, which is its own.
    QRect last {};
};

const QRect &lastPiece(const Run &run)
{
    return run.last.isNull() ? run.box : run.last;
}

// A comma, a full stop, a semicolon, a colon: a small or a narrow short mark low on its line.
// In a terminal's cells the blank after it is the rest of its cell and then a space's: more
// than between words elsewhere, yet the sentence goes on.
bool endsInMark(const Run &line)
{
    const QRect &mark = lastPiece(line);
    const int h = mark.height(), lineHeight = line.box.height();
    const bool small = h * 10 <= lineHeight * 4 && mark.width() * 2 <= h * 3;
    const bool narrow = h * 10 <= lineHeight * 7 && mark.width() * 2 <= h;
    return mark != line.box && (small || narrow) && mark.center().y() > line.box.center().y();
}

// A bracket is a thin curve that stands in the middle of its cell, its ends bent towards the
// text it encloses: the blank on its open side is its own side bearing and not yet the space
// between words. (In a terminal the space before "(" is then a whole cell and that bearing.)
// Straight strokes (l, 1, |) and hooks bent one way only (j, f) are not brackets.
Run runOf(const QRect &box, const std::vector<uchar> &edges, int w, const Pixels &px)
{
    const int h = box.height();
    if (h < px(8) || box.width() * 5 > std::max(px(15), h * 2))
        return {box};
    // The mean column of the edges in a band of rows, in quarter pixels.
    auto column = [&](int top, int bottom) {
        int sum = 0, count = 0;
        for (int y = top; y <= bottom; ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                if (edges[size_t(y) * w + x])
                    sum += x, ++count;
            }
        }
        return count == 0 ? -1 : sum * 4 / count;
    };
    const int band = h / 4;
    const int upper = column(box.top(), box.top() + band - 1);
    const int middle = column(box.top() + h * 3 / 8, box.bottom() - h * 3 / 8);
    const int lower = column(box.bottom() - band + 1, box.bottom());
    if (upper < 0 || middle < 0 || lower < 0)
        return {box};
    // At least half a point of bend at both ends, the same way.
    const int reach = h / 4, bend = px(2);
    if (upper >= middle + bend && lower >= middle + bend)
        return {box, reach, 0}; // (
    if (upper + bend <= middle && lower + bend <= middle)
        return {box, 0, reach}; // )
    return {box};
}

// An icon: a filled shape about as wide as it is tall (a filled button is wider, a window's
// edge a rule).
bool isIcon(const Cluster &cluster, const QImage &rgb, const Pixels &px)
{
    const QRect &box = cluster.box;
    return isFilledShape(cluster, rgb, px) && !isRule(cluster, rgb.height(), px)
        && box.width() * 2 <= box.height() * 3 && box.height() * 2 <= box.width() * 3;
}

// At a higher scale an icon the toolkit scaled up has soft edges, and its sharp ones fall apart
// into pieces that read as glyphs. The icon is found on its soft edges too; the clusters of
// sharp edges inside it (its rim, its question mark) are its own. None at scale 1.
std::vector<bool> iconParts(const std::vector<uchar> &edges, const std::vector<Cluster> &found,
                            const QImage &rgb, const Pixels &px)
{
    std::vector<bool> parts(found.size(), false);
    if (px(1) <= 1)
        return parts;
    std::vector<QRect> icons;
    for (const Cluster &whole : clusters(edges, soft, rgb.width(), rgb.height())) {
        if (isIcon(whole, rgb, px))
            icons.push_back(whole.box);
    }
    for (size_t i = 0; i < found.size(); ++i)
        parts[i] = std::any_of(icons.begin(), icons.end(),
                               [&](const QRect &icon) { return icon.contains(found[i].box); });
    return parts;
}

// At a higher scale the dot of an i or ¿ and an accent may stand apart from their glyph by the
// touching blank. Such a mark, no more than half its glyph's height, joins the glyph it lies
// over or under. Rules and frames are left out by then, so a window's border, which the
// desktop draws a pixel thin at any scale, never joins the text beside it.
void joinMarks(std::vector<Run> &pieces, const Pixels &px)
{
    const int blank = px.touchingBlank();
    if (blank <= 0)
        return;
    for (size_t i = 0; i < pieces.size();) {
        const QRect mark = pieces[i].box;
        const auto glyph = std::find_if(pieces.begin(), pieces.end(), [&](const Run &other) {
            const QRect &box = other.box;
            const int apart
                = std::max(mark.top(), box.top()) - std::min(mark.bottom(), box.bottom()) - 1;
            return &other != &pieces[i] && mark.height() * 2 <= box.height()
                && horizontalGap(mark, box) < 0 && apart <= blank;
        });
        if (glyph == pieces.end()) {
            ++i;
            continue;
        }
        glyph->box |= mark;
        pieces.erase(pieces.begin() + long(i));
    }
}

// Two pieces lie on one row when they share most of their height (a stroke of 三, a comma or
// the dot of an i lie inside the line's band).
bool sameRow(const QRect &a, const QRect &b, const Pixels &px)
{
    const int lower = std::min(a.height(), b.height());
    const int higher = std::max(a.height(), b.height());
    if (verticalOverlap(a, b) < std::max(1, lower * 6 / 10))
        return false;
    const QRect &small = a.height() <= b.height() ? a : b;
    const QRect &large = a.height() <= b.height() ? b : a;
    const bool inside
        = small.top() >= large.top() - px(1) && small.bottom() <= large.bottom() + px(1);
    const int centreOffset = std::abs(a.center().y() - b.center().y());
    return inside || centreOffset * 100 <= higher * 35;
}

// The blank between two pieces on one row, less what belongs to their brackets' own ink.
int blankBetween(const Run &first, const Run &second)
{
    const QRect &a = first.box, &b = second.box;
    const int reach = a.left() <= b.left() ? first.rightReach + second.leftReach
                                           : second.rightReach + first.leftReach;
    return horizontalGap(a, b) - reach;
}

// Two pieces on one row belong to one line when they stand no further apart than about one
// character of ordinary text.
bool sameLine(const Run &first, const Run &second, const Pixels &px)
{
    const int higher = std::max(first.box.height(), second.box.height());
    const Run &before = first.box.left() <= second.box.left() ? first : second;
    const int markCell = endsInMark(before) ? higher / 4 : 0;
    return sameRow(first.box, second.box, px)
        && (blankBetween(first, second) - markCell) * 10 <= higher * 6 + px(20);
}

void extend(Run &line, const Run &piece)
{
    if (piece.box.left() < line.box.left())
        line.leftReach = piece.leftReach;
    const QRect &last = lastPiece(line);
    const bool stacked = horizontalGap(last, piece.box) < 0;
    if (piece.box.right() > line.box.right()) {
        line.rightReach = piece.rightReach;
        line.last = stacked ? last | lastPiece(piece) : lastPiece(piece);
    } else if (stacked) {
        line.last = last | piece.box;
    }
    // What lies inside the line's box (the inner strokes of 回, a radio button's dot) is part
    // of a piece already counted.
    if (!line.box.contains(piece.box))
        line.pieces += piece.pieces;
    line.box |= piece.box;
}

std::vector<Run> mergeIntoLines(std::vector<Run> pieces, const Pixels &px)
{
    std::sort(pieces.begin(), pieces.end(),
              [](const Run &a, const Run &b) { return a.box.left() < b.box.left(); });
    std::vector<Run> lines;
    for (const Run &piece : pieces) {
        auto line = std::find_if(lines.begin(), lines.end(),
                                 [&](const Run &l) { return sameLine(l, piece, px); });
        if (line == lines.end())
            lines.push_back(piece);
        else
            extend(*line, piece);
    }
    // Growing lines can reach each other (a line that began with a short stroke of 三).
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < lines.size() && !merged; ++i) {
            for (size_t j = i + 1; j < lines.size(); ++j) {
                if (sameLine(lines[i], lines[j], px)) {
                    extend(lines[i], lines[j]);
                    lines.erase(lines.begin() + long(j));
                    merged = true;
                    break;
                }
            }
        }
    }
    return lines;
}

// On a letter-spaced row a space between words, or between CJK and Latin, is a cell or two more
// than the row's own gap; columns and cells stand further apart still.
constexpr int kLetterSpacedJoinFactor = 4;

// The most blank a letter-spaced row leaves within one of its lines, or 0 when the row is not
// letter-spaced. The row's own gap is the lower median of the blanks between its pieces, which
// needs at least two of them; and its pieces are single glyphs, no wider than the row is tall
// (touching glyphs of ordinary text, such as a bold table header's, make wider pieces whose few
// blanks are the cells' own).
int letterSpacedReach(const QRect &band, const std::vector<Run> &pieces, const Pixels &px)
{
    std::vector<const Run *> onRow;
    for (const Run &piece : pieces) {
        const QRect &box = piece.box;
        if (box.center().y() >= band.top() && box.center().y() <= band.bottom()
            && box.height() <= band.height() + px(2))
            onRow.push_back(&piece);
    }
    std::sort(onRow.begin(), onRow.end(),
              [](const Run *a, const Run *b) { return a->box.left() < b->box.left(); });
    // Pieces that overlap or touch make one glyph (the strokes of 三, the parts of 相) or, in
    // ordinary text, touching glyphs.
    std::vector<int> widths, blanks;
    int left = 0, right = -1;
    for (const Run *piece : onRow) {
        if (right >= left) {
            const int blank = piece->box.left() - right - 1;
            if (blank <= px.touchingBlank()) {
                right = std::max(right, piece->box.right());
                continue;
            }
            widths.push_back(right - left + 1);
            blanks.push_back(blank);
        }
        left = piece->box.left();
        right = piece->box.right();
    }
    widths.push_back(right - left + 1);
    std::nth_element(widths.begin(), widths.begin() + long(widths.size() / 2), widths.end());
    if (blanks.size() < 2 || widths[widths.size() / 2] > band.height())
        return 0;
    std::sort(blanks.begin(), blanks.end());
    const int typical = blanks[(blanks.size() - 1) / 2];
    if (!LetterSpacing::isLetterSpaced(typical, band.height()))
        return 0;
    return typical * kLetterSpacedJoinFactor;
}

// Lines side by side on a letter-spaced row join by the row's own spacing, however wide it is.
void joinLetterSpacedRows(std::vector<Run> &lines, const std::vector<Run> &pieces, const Pixels &px)
{
    std::sort(lines.begin(), lines.end(),
              [](const Run &a, const Run &b) { return a.box.left() < b.box.left(); });
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < lines.size() && !merged; ++i) {
            for (size_t j = i + 1; j < lines.size(); ++j) {
                const QRect band = lines[i].box | lines[j].box;
                if (!sameRow(lines[i].box, lines[j].box, px)
                    || blankBetween(lines[i], lines[j]) > letterSpacedReach(band, pieces, px))
                    continue;
                extend(lines[i], lines[j]);
                lines.erase(lines.begin() + long(j));
                merged = true;
                break;
            }
        }
    }
}

// Small text at tight line spacing touches: a descender's edge meets the glyph below it, and
// two lines come out as one box about twice as tall as the others. Such a box is cut at its
// emptiest row away from its top and bottom, where only the touching strokes cross.
void splitStackedLines(std::vector<Run> &lines, const std::vector<uchar> &edges, int w,
                       const Pixels &px)
{
    std::vector<int> heights;
    for (const Run &line : lines)
        heights.push_back(line.box.height());
    if (heights.size() < 3)
        return;
    std::nth_element(heights.begin(), heights.begin() + long(heights.size() / 2), heights.end());
    const int typical = heights[heights.size() / 2];
    auto edgesIn = [&](const QRect &box, int y) {
        int count = 0;
        for (int x = box.left(); x <= box.right(); ++x)
            count += edges[size_t(y) * w + x];
        return count;
    };
    // The box shrunk to the rows and columns that hold edges.
    auto tightened = [&](const QRect &box) {
        int left = box.right() + 1, right = box.left() - 1, top = box.bottom() + 1,
            bottom = box.top() - 1;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                if (edges[size_t(y) * w + x]) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
            }
        }
        return QRect(QPoint(left, top), QPoint(right, bottom));
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        const QRect line = lines[i].box;
        if (typical < px(6) || line.height() * 10 < typical * 17)
            continue;
        int cut = -1, fewest = line.width();
        for (int y = line.top() + typical * 6 / 10; y <= line.bottom() - typical * 6 / 10; ++y) {
            const int count = edgesIn(line, y);
            if (count < fewest)
                cut = y, fewest = count;
        }
        // Only a few touching strokes cross the cut; a tall glyph's middle is full of edges.
        if (cut < 0 || fewest * 12 > line.width())
            continue;
        const QRect upper
            = tightened(QRect(QPoint(line.left(), line.top()), QPoint(line.right(), cut - 1)));
        const QRect lower
            = tightened(QRect(QPoint(line.left(), cut + 1), QPoint(line.right(), line.bottom())));
        if (upper.isEmpty() || lower.isEmpty())
            continue;
        const int pieces = lines[i].pieces;
        lines[i] = {upper, 0, 0, pieces};
        lines.push_back({lower, 0, 0, pieces});
        --i; // the upper part may hold two lines still
    }
}

void sortInReadingOrder(std::vector<Run> &lines)
{
    std::sort(lines.begin(), lines.end(),
              [](const Run &a, const Run &b) { return a.box.top() < b.box.top(); });
    for (size_t rowStart = 0; rowStart < lines.size();) {
        const QRect first = lines[rowStart].box;
        size_t rowEnd = rowStart + 1;
        while (rowEnd < lines.size()
               && verticalOverlap(first, lines[rowEnd].box)
                   >= std::min(first.height(), lines[rowEnd].box.height()) / 2)
            ++rowEnd;
        std::sort(lines.begin() + long(rowStart), lines.begin() + long(rowEnd),
                  [](const Run &a, const Run &b) { return a.box.left() < b.box.left(); });
        rowStart = rowEnd;
    }
}

} // namespace

QList<QRect> find(const QImage &image, QList<bool> *lone)
{
    if (image.isNull())
        return {};
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // The image's device pixel ratio is the screen's: its pixels per point.
    const Pixels px {std::max(1.0, image.devicePixelRatio())};
    const std::vector<uchar> steps = edgeMap(rgb, px);
    // Glyphs are found on their sharp edges.
    std::vector<uchar> edges(steps.size());
    std::transform(steps.begin(), steps.end(), edges.begin(),
                   [](uchar edge) { return edge == sharp; });
    const std::vector<Cluster> found = clusters(steps, sharp, rgb.width(), rgb.height());
    const std::vector<bool> ofIcons = iconParts(steps, found, rgb, px);
    std::vector<Run> pieces;
    for (size_t i = 0; i < found.size(); ++i) {
        const Cluster &cluster = found[i];
        if (!isRule(cluster, rgb.height(), px) && !isFrame(cluster, found, px)
            && !isFrameSide(cluster, found, px) && !isFilledShape(cluster, rgb, px) && !ofIcons[i])
            pieces.push_back(runOf(cluster.box, edges, rgb.width(), px));
    }
    joinMarks(pieces, px);
    std::vector<Run> runs = mergeIntoLines(pieces, px);
    splitStackedLines(runs, edges, rgb.width(), px);
    // The glyphs the touching pair had drawn away from the upper line join it again.
    runs = mergeIntoLines(std::move(runs), px);
    joinLetterSpacedRows(runs, pieces, px);
    sortInReadingOrder(runs);
    QList<QRect> result;
    for (const Run &run : runs) {
        // A lone speck (the curve of a rounded corner, a dot) is noise, not a glyph: the
        // smallest text on screens is still several points taller than it.
        if (run.box.width() < px(3) || run.box.height() < px(4))
            continue;
        result.append(run.box);
        if (lone)
            lone->append(run.pieces == 1);
    }
    return result;
}

} // namespace TextLineFinder
