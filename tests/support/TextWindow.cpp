/*
 * Paints its lines of text over a plain fill, and again when they are replaced.
 */
#include "support/TextWindow.h"

#include <QPainter>

TextWindow::TextWindow(const QRect &geometry, const QStringList &lines)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , m_lines(lines)
{
    setGeometry(geometry);
}

void TextWindow::setLines(const QStringList &lines)
{
    m_lines = lines;
    update();
}

void TextWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0xf4, 0xf6, 0xfa));
    QFont font(QStringLiteral("Noto Sans CJK TC"));
    font.setPixelSize(22);
    painter.setFont(font);
    painter.setPen(QColor(0x1d, 0x23, 0x30));
    // y is the baseline, not the top: in a window 400 high the lines sit at 140, 196, 252 and so
    // on.
    int y = height() / 2 - 60;
    for (const QString &line : m_lines) {
        painter.drawText(QPoint(width() / 2 - 180, y), line);
        y += 56;
    }
}
