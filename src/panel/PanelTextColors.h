#pragma once

#include <QColor>
#include <QString>

// The text colours of the panel's cards and panes over the dark glass, and their style-sheet
// form.
namespace PanelTextColors {
inline const QColor primary = QColor::fromRgbF(1, 1, 1, 0.92f);
inline const QColor secondary = QColor::fromRgbF(1, 1, 1, 0.62f);
inline const QColor tertiary = QColor::fromRgbF(1, 1, 1, 0.4f);
// Without a blur behind the glass the screen's own text shows through the panel's; this
// darker layer under the typed text and under each translation keeps them readable.
inline const QColor backing = QColor::fromRgbF(0.07f, 0.07f, 0.09f, 0.72f);

inline QString css(const QColor &color)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alphaF());
}
} // namespace PanelTextColors
