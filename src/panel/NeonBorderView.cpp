/*
 * Draws a rounded outline with a ring-built glow inside it and animates the strength of that glow.
 * The settings decide colour and sizes through updateColor(), which also re-evaluates the pulse.
 * While the pulse runs, its animation writes the current opacity and asks for a repaint of the
 * edge band; painting then picks the pulsing or the steady value through presentedGlowOpacity().
 * Geometry is taken from the widget's size on each resize.
 */
#include "panel/NeonBorderView.h"

#include "platform/AccessibilityOptions.h"
#include "settings/NotificationCenter.h"
#include "settings/SettingsKeys.h"
#include "settings/UserDefaults.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace {
constexpr double pulseLow = 0.35;
constexpr double pulseHigh = 0.9;
constexpr int pulseHalfPeriodMs = 800;

QVariantAnimation *pulseLeg(double from, double to, QObject *parent)
{
    auto *leg = new QVariantAnimation(parent);
    leg->setStartValue(from);
    leg->setEndValue(to);
    leg->setDuration(pulseHalfPeriodMs);
    leg->setEasingCurve(QEasingCurve::InOutSine);
    return leg;
}

QPainterPath roundedRect(const QRectF &rect, double radius)
{
    QPainterPath path;
    // The glow's inner rings use up the corner radius: with a line radius of 14.5, ring 15 would
    // get -0.5. Clamping gives it square corners instead.
    path.addRoundedRect(rect, std::max(0.0, radius), std::max(0.0, radius));
    return path;
}

bool drawsNoBorder()
{
    return Settings::neonBorderColor(UserDefaults::standard()) == NeonBorderColor::none;
}
} // namespace

NeonBorderView::NeonBorderView(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The group plays the two legs one after the other, up and then down, so a full cycle takes 2
    // * 800 = 1600 ms and joins without a jump.
    for (auto [from, to] : {std::pair {pulseLow, pulseHigh}, std::pair {pulseHigh, pulseLow}}) {
        QVariantAnimation *leg = pulseLeg(from, to, &m_neonPulse);
        connect(leg, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
            m_pulseGlowOpacity = value.toDouble();
            updateGlowBand();
        });
        m_neonPulse.addAnimation(leg);
    }
    // Minus one repeats without end; the pulse runs until updatePulseAnimation() stops it.
    m_neonPulse.setLoopCount(-1);
    updateColor();
    NotificationCenter::shared().addObserver(Notifications::updateNeonBorder, this,
                                             [this](const QVariant &) { updateColor(); });
    connect(&AccessibilityOptions::shared(), &AccessibilityOptions::displayOptionsChanged, this,
            &NeonBorderView::accessibilityDisplayOptionsChanged);
}

void NeonBorderView::updateColor()
{
    switch (Settings::neonBorderColor(UserDefaults::standard())) {
    case NeonBorderColor::blue:
        m_neonShape.color = QColor::fromRgbF(0.6f, 0.8f, 1.0f, 0.8f);
        break;
    case NeonBorderColor::pink:
        m_neonShape.color = QColor::fromRgbF(1.0f, 0.7f, 0.8f, 0.8f);
        break;
    case NeonBorderColor::none:
        m_neonShape.color = Qt::transparent;
        break;
    case NeonBorderColor::white:
        m_neonShape.color = QColor::fromRgbF(1.0f, 1.0f, 1.0f, 0.6f);
        break;
    }
    const bool none = drawsNoBorder();
    // Zero width and opacity make paintEvent() return before it draws anything.
    m_neonShape.lineWidth = none ? 0 : 2;
    m_neonShape.glowRadius = none ? 0 : 10;
    m_neonShape.opacity = none ? 0 : 1;
    m_neonShape.glowOpacity = none ? 0 : 0.42;
    // A full repaint is needed when the border is switched off: the band is then computed from
    // zero sizes and is 2 pixels wide, too narrow to erase the old glow.
    update();
    updatePulseAnimation();
}

void NeonBorderView::accessibilityDisplayOptionsChanged()
{
    updatePulseAnimation();
}

void NeonBorderView::updatePulseAnimation()
{
    // Stopping first returns the glow to its steady value and lets a new pulse begin from its low
    // end. The band is repainted even when no pulse follows, or the last pulsed strength would
    // stay on screen.
    m_neonPulse.stop();
    updateGlowBand();
    if (!m_isProcessing || drawsNoBorder() || AccessibilityOptions::shared().reduceMotion())
        return;
    // Set before the start, because presentedGlowOpacity() reads this value as soon as the
    // animation runs, and it may still hold the point where the last pulse stopped.
    m_pulseGlowOpacity = pulseLow;
    m_neonPulse.start();
}

bool NeonBorderView::isPulsing() const
{
    return m_neonPulse.state() == QAbstractAnimation::Running;
}

double NeonBorderView::presentedGlowOpacity() const
{
    return isPulsing() ? m_pulseGlowOpacity : m_neonShape.glowOpacity;
}

void NeonBorderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Half a point inside the panel's edge, so the outline is never cut by it.
    m_neonShape.frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // The frame is inset by 0.5, so a radius of 16 shrinks by the same amount to keep the corners
    // concentric.
    m_neonShape.cornerRadius = 15.5;
}

void NeonBorderView::updateGlowBand()
{
    // Only the band along the edge changes; the panel's middle is not repainted for a pulse.
    const int band
        = static_cast<int>(std::ceil(2 * m_neonShape.glowRadius + m_neonShape.lineWidth)) + 2;
    // With radius 10 and width 2 the band is 22 + 2 = 24 pixels, enough for the innermost ring. In
    // a widget 48 pixels or less across, the inner rectangle is empty and everything is repainted.
    update(QRegion(rect()) - QRegion(rect().adjusted(band, band, -band, -band)));
}

void NeonBorderView::paintEvent(QPaintEvent *)
{
    if (m_neonShape.opacity <= 0 || m_neonShape.lineWidth <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_neonShape.opacity);
    painter.setBrush(Qt::NoBrush);
    // The outline lies inside the shape's frame, as a layer border does.
    const double halfLine = m_neonShape.lineWidth / 2;
    // A pen is centred on its path, so the path moves in by half the width: at width 2 it runs 1.5
    // from the widget's edge and covers 0.5 to 2.5.
    const QRectF lineRect = m_neonShape.frame.adjusted(halfLine, halfLine, -halfLine, -halfLine);
    const double lineRadius = m_neonShape.cornerRadius - halfLine;

    // The glow: the outline blurred inwards (outwards the panel's edge ends it), drawn as
    // concentric rings whose strength falls off like a Gaussian.
    const double sigma = m_neonShape.glowRadius / 2.5;
    const double glowAlpha = m_neonShape.color.alphaF() * presentedGlowOpacity() * 0.55;
    // Rings one pixel apart with a one-pixel pen close up into a continuous glow. At radius 10
    // sigma is 4, so ring 4 has about 61% of the full strength and ring 20, the last, practically
    // none.
    for (int d = 1; d <= static_cast<int>(2 * m_neonShape.glowRadius); ++d) {
        QColor ring = m_neonShape.color;
        ring.setAlphaF(static_cast<float>(glowAlpha * std::exp(-(d * d) / (2 * sigma * sigma))));
        painter.setPen(QPen(ring, 1.0));
        painter.drawPath(roundedRect(lineRect.adjusted(d, d, -d, -d), lineRadius - d));
    }
    // The outline comes last so that the glow does not tint it.
    painter.setPen(QPen(m_neonShape.color, m_neonShape.lineWidth));
    painter.drawPath(roundedRect(lineRect, lineRadius));
}
