#pragma once

#include "platform/WindowDecorations.h"
#include "recognition/TextRecognizer.h"

#include <QList>
#include <QRect>

// The buttons and icons a window manager draws on its frames read like text (a row of framed
// squares comes out as "回回園"); of what is written on a frame only the window's title is, and
// the title's text is known.
namespace FrameDecorationFilter {
// The lines, read from an image of area (root-window pixels), as a person reads the frames among
// them. A line that lies mostly on a decoration stays only when it is the window's title: the
// title holds at least half of its characters. It then reads as the title itself when it is
// about as long (a quarter of the title's length either way), so a misread character on a
// shadowed title bar is mended; a shorter piece of a title cut by the area keeps its reading.
QList<RecognizedLine> filter(const QList<RecognizedLine> &lines,
                             const QList<WindowDecoration> &decorations, const QRect &area);
} // namespace FrameDecorationFilter
