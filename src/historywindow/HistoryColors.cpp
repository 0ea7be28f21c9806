/*
 * Derives the window's neutral colours from the application palette, read anew on each call, and
 * picks the yellow, green and red to suit a dark or light window background.
 */
#include "historywindow/HistoryColors.h"

#include <QGuiApplication>
#include <QPalette>

namespace HistoryColors {

namespace {
QPalette palette()
{
    return QGuiApplication::palette();
}

bool isDark()
{
    return palette().color(QPalette::Window).lightnessF() < 0.5;
}
} // namespace

QColor primary()
{
    return palette().color(QPalette::WindowText);
}

QColor secondary()
{
    QColor color = primary();
    color.setAlphaF(0.55f);
    return color;
}

QColor controlBackground()
{
    return palette().color(QPalette::Base);
}

QColor windowBackground()
{
    return palette().color(QPalette::Window);
}

QColor underPageBackground()
{
    const QColor window = windowBackground();
    // The factor is a percentage that divides the brightness: 107 takes a white window from 255 to
    // about 238, while 125 takes 50 to 40.
    return isDark() ? window.darker(125) : window.darker(107);
}

QColor yellow()
{
    return isDark() ? QColor(255, 214, 10) : QColor(255, 204, 0);
}

QColor gray()
{
    return QColor(142, 142, 147);
}

QColor green()
{
    return isDark() ? QColor(48, 209, 88) : QColor(40, 167, 69);
}

QColor red()
{
    return isDark() ? QColor(255, 69, 58) : QColor(255, 59, 48);
}

QColor accent()
{
    return palette().color(QPalette::Highlight);
}

} // namespace HistoryColors
