#include "recognition/LetterSpacing.h"

#include "recognition/InkSegments.h"

#include <algorithm>
#include <vector>

namespace LetterSpacing {

QImage squeezed(const QImage &grey)
{
    const std::vector<InkSegments::Segment> segments = InkSegments::of(grey);
    if (segments.size() < 3)
        return grey;
    const InkSegments::Spacing spacing = InkSegments::spacingOf(segments);
    const std::vector<int> &blanks = spacing.blanks;
    const int typical = spacing.typicalBlank();
    if (!isLetterSpaced(typical, spacing.inkHeight))
        return grey;
    // A fifth of the ink's height is left between letters, about what ordinary text has
    // between CJK characters (tighter, and the models take Latin letters for ideographs); the
    // blank beyond the line's own gap stays.
    const int tight = std::max(2, spacing.inkHeight / 5);
    std::vector<int> columns; // the columns of grey kept, in order
    for (int x = 0; x <= segments.front().right(); ++x)
        columns.push_back(x);
    for (size_t i = 1; i < segments.size(); ++i) {
        const int blank = blanks[i - 1];
        const int kept = blank - std::max(0, std::min(blank, typical) - tight);
        for (int x = segments[i - 1].right() + 1; x <= segments[i - 1].right() + kept; ++x)
            columns.push_back(x);
        for (int x = segments[i].left; x <= segments[i].right(); ++x)
            columns.push_back(x);
    }
    for (int x = segments.back().right() + 1; x < grey.width(); ++x)
        columns.push_back(x);
    QImage out(int(columns.size()), grey.height(), QImage::Format_Grayscale8);
    for (int y = 0; y < grey.height(); ++y) {
        const uchar *from = grey.constScanLine(y);
        uchar *to = out.scanLine(y);
        for (size_t x = 0; x < columns.size(); ++x)
            to[x] = from[columns[x]];
    }
    return out;
}

} // namespace LetterSpacing
