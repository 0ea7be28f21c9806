/*
 * Paints a round button from two independent animations, one for the change of symbol and one for
 * the press. setSymbol keeps the outgoing pixmap beside the new one for the length of the
 * cross-fade, and the base class's pressed and released signals drive the other animation. Both
 * only request repaints; paintEvent reads their current values and calls drawContent once, or
 * twice while symbols are changing. Hovering is passed on as a signal and alters nothing in the
 * button itself.
 */
#include "panel/ControlCapsuleButton.h"

#include "widgets/PointFont.h"
#include "widgets/SymbolImage.h"

#include <QEnterEvent>
#include <QPainter>

namespace {
constexpr double symbolSize = 16;
constexpr double labelTextSize = 11;
constexpr double pressedScale = 0.94;
constexpr double pressedFill = 0.18;
constexpr double restingFill = 0.001;
constexpr int pressMs = 80;
const QColor foreground = QColor::fromRgbF(1, 1, 1, 0.85f);
} // namespace

ControlCapsuleButton::ControlCapsuleButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setFixedSize(30, 30);
    // A click on the button leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    m_transition.setStartValue(0.0);
    m_transition.setEndValue(1.0);
    m_transition.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&m_transition, &QVariantAnimation::valueChanged, this, [this] { update(); });
    // The outgoing pixmap is needed only during the cross-fade and is released when it ends.
    connect(&m_transition, &QVariantAnimation::finished, this, [this] {
        m_previousSymbol = {};
        update();
    });
    m_press.setStartValue(0.0);
    m_press.setEndValue(1.0);
    m_press.setDuration(pressMs);
    m_press.setEasingCurve(QEasingCurve::OutQuad);
    connect(&m_press, &QVariantAnimation::valueChanged, this, [this] { update(); });
    connect(this, &QAbstractButton::pressed, this, [this] {
        m_press.setDirection(QAbstractAnimation::Forward);
        m_press.start();
    });
    // If the press animation is still running, start() has no effect and the changed direction
    // alone turns it round where it is: a release after 40 ms takes 40 ms to go back. If it had
    // finished, it runs back from the end.
    connect(this, &QAbstractButton::released, this, [this] {
        m_press.setDirection(QAbstractAnimation::Backward);
        m_press.start();
    });
}

QPixmap ControlCapsuleButton::symbolPixmap(const QString &name) const
{
    return SymbolImage::pixmap(name, symbolSize, foreground, devicePixelRatioF());
}

void ControlCapsuleButton::setSymbol(const QString &name, int transitionMs, double scaleFrom)
{
    if (name == m_symbolName)
        return;
    const bool hadSymbol = !m_symbolName.isEmpty();
    m_symbolName = name;
    // The old pixmap must be kept before the next line replaces it. If a cross-fade is
    // interrupted, the symbol that was fading in becomes the one fading out.
    m_previousSymbol = m_symbol;
    m_symbol = symbolPixmap(name);
    m_scaleFrom = scaleFrom;
    m_transition.stop();
    // The first symbol appears at once, since there is nothing to fade from.
    if (hadSymbol && transitionMs > 0) {
        m_transition.setDuration(transitionMs);
        m_transition.start();
    } else {
        m_previousSymbol = {};
    }
    update();
}

void ControlCapsuleButton::setLabelText(const QString &label)
{
    if (label == text())
        return;
    setText(label);
    update();
}

void ControlCapsuleButton::drawContent(QPainter &painter, const QPixmap &symbol, double opacity,
                                       double scale)
{
    painter.save();
    // Multiplying keeps the dimming set by paintEvent: on a disabled button, halfway through a
    // cross-fade, each symbol is drawn at 0.4 × 0.5 = 0.2.
    painter.setOpacity(painter.opacity() * opacity);
    const QPointF centre = QRectF(rect()).center();
    painter.translate(centre);
    painter.scale(scale, scale);
    painter.translate(-centre);
    if (!symbol.isNull()) {
        // Centring uses logical units. A pixmap of 32 pixels at a ratio of 2 counts as 16, whereas
        // its raw size would shift it off centre.
        const QSizeF size = symbol.deviceIndependentSize();
        painter.drawPixmap(QPointF(centre.x() - size.width() / 2, centre.y() - size.height() / 2),
                           symbol);
    } else {
        // With no pixmap the button's text is drawn, which is how a label set by setLabelText
        // appears.
        painter.setPen(foreground);
        painter.setFont(pointFont(labelTextSize, QFont::Bold));
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
    painter.restore();
}

void ControlCapsuleButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The symbols are drawn for the pixel ratio of the screen the button is on.
    if (!m_symbolName.isEmpty() && m_symbol.devicePixelRatio() != devicePixelRatioF())
        m_symbol = symbolPixmap(m_symbolName);
    const double pressed = m_press.currentValue().toDouble();
    // Fully pressed, the scale is 0.94, which shrinks the circle's radius from 15 to 14.1 and the
    // symbol with it.
    const double scale = 1.0 - (1.0 - pressedScale) * pressed;
    if (!isEnabled())
        painter.setOpacity(0.4);

    // A faint circle even at rest, so the whole round face reads as the button.
    const QPointF centre = QRectF(rect()).center();
    painter.setPen(Qt::NoPen);
    painter.setBrush(
        QColor::fromRgbF(1, 1, 1, restingFill + (pressedFill - restingFill) * pressed));
    painter.drawEllipse(centre, 15 * scale, 15 * scale);

    // The old symbol shrinks towards m_scaleFrom while the new one grows from it. With 0.85,
    // halfway through, both are drawn at 0.925 and half opacity.
    if (m_transition.state() == QAbstractAnimation::Running) {
        const double progress = m_transition.currentValue().toDouble();
        drawContent(painter, m_previousSymbol, 1.0 - progress,
                    scale * (1.0 - (1.0 - m_scaleFrom) * progress));
        drawContent(painter, m_symbol, progress,
                    scale * (m_scaleFrom + (1.0 - m_scaleFrom) * progress));
    } else {
        drawContent(painter, m_symbol, 1.0, scale);
    }
}

bool ControlCapsuleButton::event(QEvent *event)
{
    // Accepting the event also stops it from going on to the parent widget. The tooltip text
    // itself stays set and can still be read from the button.
    if (event->type() == QEvent::ToolTip) {
        event->accept();
        return true;
    }
    return QAbstractButton::event(event);
}

void ControlCapsuleButton::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    emit hoverChanged(true);
}

void ControlCapsuleButton::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    emit hoverChanged(false);
}
