/*
 * Scans a line image column by column into segments of adjoining inked columns, then measures the
 * blanks between those segments and their joint height, counting on the left-to-right order of the
 * scan.
 */
#include "recognition/InkSegments.h"

#include <algorithm>

namespace InkSegments {

std::vector<Segment> of(const QImage &grey)
{
    std::vector<Segment> segments;
    Segment current;
    bool open = false;
    for (int x = 0; x < grey.width(); ++x) {
        int top = -1, bottom = -1;
        for (int y = 0; y < grey.height(); ++y) {
            if (grey.constScanLine(y)[x] < kInk) {
                if (top < 0)
                    top = y;
                bottom = y;
            }
        }
        if (top >= 0 && !open) {
            current = {x, 0, top, bottom};
            open = true;
        }
        if (top >= 0) {
            ++current.width;
            current.top = std::min(current.top, top);
            current.bottom = std::max(current.bottom, bottom);
        } else if (open) {
            segments.push_back(current);
            open = false;
        }
    }
    // A run that reaches the image's right edge meets no blank column to close it, so it is closed
    // here.
    if (open)
        segments.push_back(current);
    return segments;
}

Spacing spacingOf(const std::vector<Segment> &segments)
{
    Spacing spacing;
    int top = 0, bottom = -1;
    for (size_t i = 0; i < segments.size(); ++i) {
        top = i == 0 ? segments[i].top : std::min(top, segments[i].top);
        bottom = std::max(bottom, segments[i].bottom);
        if (i > 0)
            spacing.blanks.push_back(segments[i].left - segments[i - 1].right() - 1);
    }
    // Without segments top is 0 and bottom -1, which gives a height of 0.
    spacing.inkHeight = bottom - top + 1;
    return spacing;
}

int Spacing::typicalBlank() const
{
    if (blanks.empty())
        return 0;
    std::vector<int> sorted = blanks;
    std::sort(sorted.begin(), sorted.end());
    // Of the sorted blanks 1, 2, 9, 9 this takes index 1, so wide word gaps do not raise the
    // result.
    return sorted[(sorted.size() - 1) / 2];
}

} // namespace InkSegments
