#pragma once

#include <QColor>

// The desktop colours the history window is drawn in, named after their roles; the neutral
// ones follow the application's palette, so a dark theme gives a dark window.
namespace HistoryColors {
QColor primary();
QColor secondary();
// Behind controls and cards.
QColor controlBackground();
// Behind the search bar.
QColor windowBackground();
// Behind the list and the empty states, a shade under the cards.
QColor underPageBackground();
QColor yellow();
QColor gray();
QColor green();
QColor red();
// The keyboard focus ring: the desktop's highlight.
QColor accent();
} // namespace HistoryColors
