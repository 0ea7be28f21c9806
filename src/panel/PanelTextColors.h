#pragma once

#include <QColor>
#include <QString>

// The text colours of the panel's cards and panes over the dark glass, and their style-sheet
// form.
namespace PanelTextColors {
inline const QColor primary = QColor::fromRgbF(1, 1, 1, 0.92f);
inline const QColor secondary = QColor::fromRgbF(1, 1, 1, 0.62f);
inline const QColor tertiary = QColor::fromRgbF(1, 1, 1, 0.4f);

inline QString css(const QColor &color)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alphaF());
}
} // namespace PanelTextColors
