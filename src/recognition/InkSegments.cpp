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
    if (open)
        segments.push_back(current);
    return segments;
}

} // namespace InkSegments
