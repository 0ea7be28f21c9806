/*
 * Draws a title-bar dot from three inputs: whether its window is active, whether it is pressed,
 * and the symbol flag. The flag comes from outside through setShowsSymbol, as the button does not
 * follow the pointer itself; that lets a whole group light up together. Clicks are left to
 * QAbstractButton.
 */
#include "panel/WindowControlButton.h"

#include <QPainter>

namespace {
QColor fillColor(WindowControlButton::Kind kind)
{
    switch (kind) {
    case WindowControlButton::Kind::close:
        return QColor(255, 95, 87);
    case WindowControlButton::Kind::minimize:
        return QColor(254, 188, 46);
    case WindowControlButton::Kind::zoom:
        break;
    }
    return QColor(40, 200, 64);
}
} // namespace

WindowControlButton::WindowControlButton(Kind kind, QWidget *parent)
    : QAbstractButton(parent)
    , m_kind(kind)
{
    // A click must not take the keyboard focus away from the panel's content.
    setFocusPolicy(Qt::NoFocus);
    // A widget without its own cursor shows its parent's, which may be a resize arrow near the
    // window's edge.
    setCursor(Qt::ArrowCursor);
    setFixedSize(sizeHint());
}

void WindowControlButton::setShowsSymbol(bool shows)
{
    m_showsSymbol = shows;
    update();
}

QSize WindowControlButton::sizeHint() const
{
    // One pixel of margin on each side of the dot: 12 + 2 = 14, matching the offset of 1 in
    // paintEvent.
    return QSize(diameter + 2, diameter + 2);
}

void WindowControlButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF dot(1, 1, diameter, diameter);
    // An inactive window's buttons turn grey, as the desktop's own title bars do; hovering the
    // group brings the colours back so the user sees what a click does.
    const bool coloured = isActiveWindow() || m_showsSymbol;
    QColor fill = coloured ? fillColor(m_kind) : QColor(255, 255, 255, 56);
    if (coloured && isDown())
        fill = fill.darker(125);
    // The outline derives from the fill after the press has darkened it, so both darken together.
    painter.setPen(QPen(coloured ? fill.darker(135) : QColor(0, 0, 0, 40), 0.5));
    painter.setBrush(fill);
    // Insetting by half the 0.5 pen width keeps the outline within the 12-pixel dot.
    painter.drawEllipse(dot.adjusted(0.25, 0.25, -0.25, -0.25));
    if (!m_showsSymbol)
        return;
    painter.setPen(QPen(QColor(0, 0, 0, 150), 1.2, Qt::SolidLine, Qt::RoundCap));
    const QPointF c = dot.center();
    // Half the symbol's extent: 12 * 0.22 = 2.64, so the cross runs from 4.36 to 9.64 around the
    // centre at 7.
    const double s = diameter * 0.22;
    switch (m_kind) {
    case Kind::close:
        painter.drawLine(c + QPointF(-s, -s), c + QPointF(s, s));
        painter.drawLine(c + QPointF(-s, s), c + QPointF(s, -s));
        break;
    case Kind::minimize:
        painter.drawLine(c + QPointF(-s * 1.2, 0), c + QPointF(s * 1.2, 0));
        break;
    case Kind::zoom: {
        // Two opposed corner triangles, the desktop's "full size" symbol.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 150));
        // With t = 3.3 each triangle's short sides are 1.45 * t, about 4.8 pixels, which leaves a
        // diagonal band of the dot visible between the two.
        const double t = s * 1.25;
        painter.drawPolygon(
            QPolygonF({c + QPointF(-t, -t), c + QPointF(t * 0.45, -t), c + QPointF(-t, t * 0.45)}));
        painter.drawPolygon(
            QPolygonF({c + QPointF(t, t), c + QPointF(-t * 0.45, t), c + QPointF(t, -t * 0.45)}));
        break;
    }
    }
}
