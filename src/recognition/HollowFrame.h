#pragma once

#include <QImage>

// A check box, a radio button's ring, a drop-down's button: ink along the four sides of a
// squarish box, and inside it nothing, or a dot or an arrow. Read alone, the models take it for
// "口" or "圖" as surely as for a real character.
namespace HollowFrame {
// Whether the ink of a line image (dark on a light ground, 8-bit grey) is such a frame.
bool isFrame(const QImage &grey);
} // namespace HollowFrame
