/*
 * Shows, moves and fades a small label that is painted by hand. setText sizes the widget, places
 * it by its top-right corner and runs one animation forwards to appear or backwards to vanish;
 * paintEvent turns the animation's value into opacity, offset and scale. The requested text and
 * the drawn text are kept apart, because the widget must go on drawing the old words after the
 * request has become empty.
 */
#include "panel/CapsuleTooltipBubble.h"

#include "widgets/PointFont.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {
constexpr double textSize = 12;
constexpr double horizontalPadding = 8;
constexpr double verticalPadding = 4;
constexpr double cornerRadius = 6;
constexpr double shadowOffset = 2;
constexpr double shadowRadius = 2;
constexpr double scaleFrom = 0.9;
constexpr int fadeMs = 120;

QFont bubbleFont()
{
    return pointFont(textSize, QFont::Medium);
}
} // namespace

CapsuleTooltipBubble::CapsuleTooltipBubble(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_appearance.setStartValue(0.0);
    m_appearance.setEndValue(1.0);
    m_appearance.setDuration(fadeMs);
    m_appearance.setEasingCurve(QEasingCurve::OutQuad);
    connect(&m_appearance, &QVariantAnimation::valueChanged, this, [this] { update(); });
    connect(&m_appearance, &QVariantAnimation::finished, this, [this] {
        // The same animation serves both directions, so the text tells them apart: only a finished
        // fade-out finds it empty and hides the widget.
        if (m_text.isEmpty())
            hide();
    });
    hide();
}

void CapsuleTooltipBubble::setText(const QString &text, const QPoint &topRight, bool animated)
{
    if (text == m_text)
        return;
    const bool wasShowing = !m_text.isEmpty();
    m_text = text;
    if (!text.isEmpty()) {
        m_drawnText = text;
        const QFontMetricsF metrics(bubbleFont());
        // The widget is larger than the bubble to leave room for the shadow. Text 40 wide and 15
        // high gives 60 × 29, and paintEvent trims that back to a bubble of 56 × 23, which is the
        // text plus its padding.
        const int width = int(
            std::ceil(metrics.horizontalAdvance(text) + 2 * horizontalPadding + 2 * shadowRadius));
        const int height = int(
            std::ceil(metrics.height() + 2 * verticalPadding + shadowOffset + 2 * shadowRadius));
        setGeometry(topRight.x() - width, topRight.y(), width, height);
        show();
        raise();
    }
    // Only appearing and vanishing animate. Going from one text to another resizes the bubble in
    // place and leaves the animation as it is.
    if (wasShowing != !text.isEmpty()) {
        m_appearance.stop();
        m_appearance.setDirection(text.isEmpty() ? QAbstractAnimation::Backward
                                                 : QAbstractAnimation::Forward);
        if (animated) {
            m_appearance.start();
        } else {
            // Without animation the value jumps to its end. Visibility is set by hand, as the
            // finished handler does not run for an animation that was never started.
            m_appearance.setCurrentTime(text.isEmpty() ? 0 : fadeMs);
            setVisible(!text.isEmpty());
        }
    }
    update();
}

void CapsuleTooltipBubble::paintEvent(QPaintEvent *)
{
    const double progress = m_appearance.currentValue().toDouble();
    if (progress <= 0 || m_drawnText.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(progress);
    const QRectF bubble
        = QRectF(rect()).adjusted(shadowRadius, 0, -shadowRadius, -shadowOffset - 2 * shadowRadius);
    // Slides in from the strip's top edge, growing about its centre.
    const double scale = scaleFrom + (1 - scaleFrom) * progress;
    // Halfway through, the bubble sits a quarter of its height above its final place at a scale of
    // 0.95. Translating to the centre and back around the scaling keeps the growth centred.
    painter.translate(0, -(1 - progress) * bubble.height() * 0.5);
    painter.translate(bubble.center());
    painter.scale(scale, scale);
    painter.translate(-bubble.center());

    // The fills overlap, the widest first, so the shadow is darker near the bubble, where both
    // layers lie, and fainter at its rim.
    for (int i = int(shadowRadius); i >= 1; --i) {
        QPainterPath shadow;
        shadow.addRoundedRect(bubble.adjusted(-i, -i + shadowOffset, i, i + shadowOffset),
                              cornerRadius + i, cornerRadius + i);
        painter.fillPath(shadow, QColor::fromRgbF(0, 0, 0, 0.2f / (shadowRadius + 1)));
    }
    QPainterPath shape;
    shape.addRoundedRect(bubble, cornerRadius, cornerRadius);
    painter.fillPath(shape, QColor::fromRgbF(0, 0, 0, 0.75f));
    painter.setPen(Qt::white);
    painter.setFont(bubbleFont());
    painter.drawText(bubble, Qt::AlignCenter, m_drawnText);
}
