#pragma once

#include "platform/WindowDecorations.h"
#include "recognition/TextRecognizer.h"

#include <QList>
#include <QRect>

// The buttons and icons a window manager draws on its frames read like text (a row of framed
// squares comes out as "回回園"); of what is written on a frame only the window's title is.
namespace FrameDecorationFilter {
// The lines, read from an image of area (root-window pixels), less those that lie mostly on a
// decoration and are not its window's title: a line stays when the title holds at least half of
// its characters.
QList<RecognizedLine> withoutFrameMarks(const QList<RecognizedLine> &lines,
                                        const QList<WindowDecoration> &decorations,
                                        const QRect &area);
} // namespace FrameDecorationFilter
