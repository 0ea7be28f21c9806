#pragma once

#include <QFont>

// The interface's font of a given size in points. A point is one device-independent pixel
// here, so the size is set in pixels: the text keeps its size against the layout on every
// screen, whatever DPI the desktop reports.
QFont pointFont(double size, QFont::Weight weight = QFont::Normal);
