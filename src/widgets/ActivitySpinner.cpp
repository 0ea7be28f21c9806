/*
 * Draws a faint full ring with a brighter 100 degree arc on top and turns the arc by a timer. The
 * timer runs only between show and hide events, so a hidden spinner requests no repaints for its
 * animation.
 */
#include "widgets/ActivitySpinner.h"

#include <QPainter>

namespace {
constexpr int frameMs = 16;
// 60 steps of 6 degrees at 16 ms make one turn in about 0.96 seconds.
constexpr int degreesPerFrame = 6;
constexpr double diameter = 14;
} // namespace

ActivitySpinner::ActivitySpinner(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(30, 30);
    m_timer.setInterval(frameMs);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_angle = (m_angle + degreesPerFrame) % 360;
        update();
    });
}

void ActivitySpinner::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void ActivitySpinner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF circle(QRectF(rect()).center() - QPointF(diameter / 2, diameter / 2),
                        QSizeF(diameter, diameter));
    QColor track = m_color;
    track.setAlphaF(0.2f);
    painter.setPen(QPen(track, 2));
    painter.drawEllipse(circle);
    QColor arc = m_color;
    arc.setAlphaF(0.85f);
    // At m_angle 90 the arc starts at -1440, six o'clock; the minus sign makes it turn clockwise.
    painter.setPen(QPen(arc, 2, Qt::SolidLine, Qt::RoundCap));
    // Qt counts angles anticlockwise in sixteenths of a degree.
    painter.drawArc(circle, -m_angle * 16, 100 * 16);
}

void ActivitySpinner::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_timer.start();
}

void ActivitySpinner::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_timer.stop();
}
