/*
 * Paints a computed picture once, shows it in a window and offers helpers to compare a screenshot
 * with it. expectedContent() cuts out the part a capture should hold, withPanelControlsMasked()
 * paints over the buttons, and differingShare() gives the mismatch as a share from 0 to 1.
 */
#include "support/PatternWindow.h"

#include <QFont>
#include <QPainter>

#include <cstdlib>

PatternWindow::PatternWindow(const QRect &geometry)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , m_pattern(geometry.size(), QImage::Format_RGB32)
{
    for (int y = 0; y < m_pattern.height(); ++y) {
        // One step right changes blue by 7 and one step down by 3 (modulo 256), both more than the
        // 2 that differingShare() lets pass, so a shift by one pixel shows. Pixel (10, 20) is red
        // 10, green 20, blue 130.
        for (int x = 0; x < m_pattern.width(); ++x)
            m_pattern.setPixel(x, y, qRgb(x % 251, y % 241, (x * 7 + y * 3) % 256));
    }
    QPainter painter(&m_pattern);
    QFont font(QStringLiteral("Noto Sans CJK TC"));
    font.setPixelSize(32);
    painter.setFont(font);
    // The text band sits in the middle, where the panel lies in every test.
    const QRect band(20, geometry.height() / 2 - 30, geometry.width() - 40, 60);
    painter.fillRect(band, Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(band.adjusted(10, 0, -10, 0), Qt::AlignVCenter,
                     QStringLiteral("澄影通言 Lumivane 2026"));
    painter.end();
    // paintEvent() covers the whole window, so Qt needn't clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(geometry);
}

QImage PatternWindow::expectedContent(const QRect &globalRect) const
{
    return m_pattern.copy(globalRect.translated(-geometry().topLeft()));
}

void PatternWindow::paintEvent(QPaintEvent *)
{
    QPainter(this).drawImage(0, 0, m_pattern);
}

double differingShare(const QImage &actual, const QImage &expected)
{
    // Returning here for null images also keeps the division at the end away from zero.
    if (actual.size() != expected.size() || actual.isNull())
        return 1;
    const QImage a = actual.convertToFormat(QImage::Format_RGB32);
    const QImage e = expected.convertToFormat(QImage::Format_RGB32);
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = e.pixel(x, y);
            // A pixel counts once, however many channels differ.
            if (std::abs(qRed(p) - qRed(q)) > 2 || std::abs(qGreen(p) - qGreen(q)) > 2
                || std::abs(qBlue(p) - qBlue(q)) > 2)
                ++differing;
        }
    }
    return double(differing) / (double(a.width()) * a.height());
}

QImage withPanelControlsMasked(const QImage &expected, const QList<QRectF> &rects)
{
    QImage masked = expected;
    QPainter painter(&masked);
    // Moves from view to image coordinates, then rounds outwards: a span from 10.5 to 30.5 becomes
    // 8 to 29.
    for (const QRectF &rect : rects)
        painter.fillRect(rect.translated(-2, -2).toAlignedRect(),
                         QColor::fromRgbF(0.18, 0.18, 0.18));
    return masked;
}
