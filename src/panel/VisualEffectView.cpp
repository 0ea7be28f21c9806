/*
 * Paints a rounded surface from five stored properties and the compositor's state. The setters
 * only store a value and schedule a repaint, so several changes in a row cost one paint;
 * paintEvent then reads everything afresh. A change of the compositor also schedules a repaint,
 * because the choice between translucent and solid fill depends on it.
 */
#include "panel/VisualEffectView.h"

#include "platform/Compositor.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {
struct MaterialLook
{
    QColor tint; // the fill where the surface is translucent
    QColor solid; // the fill where it is opaque
};

MaterialLook lookOf(VisualEffectView::Material material)
{
    switch (material) {
    case VisualEffectView::Material::hudWindow:
        return {QColor(16, 18, 26, 204), QColor(30, 32, 40)};
    case VisualEffectView::Material::popover:
        return {QColor(40, 42, 52, 190), QColor(48, 50, 60)};
    case VisualEffectView::Material::windowBackground:
        break;
    }
    return {QColor(40, 42, 48), QColor(40, 42, 48)};
}
} // namespace

VisualEffectView::VisualEffectView(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(&Compositor::shared(), &Compositor::activeChanged, this,
            qOverload<>(&VisualEffectView::update));
}

void VisualEffectView::setMaterial(Material material)
{
    m_material = material;
    update();
}

void VisualEffectView::setBlendingMode(BlendingMode mode)
{
    m_blendingMode = mode;
    update();
}

void VisualEffectView::setState(State state)
{
    m_state = state;
    update();
}

void VisualEffectView::setAlphaValue(double alpha)
{
    // Values outside the range are pulled in, so 1.4 is stored and read back as 1.0.
    m_alphaValue = std::clamp(alpha, 0.0, 1.0);
    update();
}

void VisualEffectView::setCornerRadius(double radius)
{
    m_cornerRadius = radius;
    update();
}

// Decides the fill colour only. A windowBackground surface still fades with m_alphaValue unless
// paintEvent overrides it for want of a compositor.
bool VisualEffectView::isDrawnOpaque() const
{
    return m_material == Material::windowBackground
        || (m_blendingMode == BlendingMode::behindWindow && !Compositor::shared().isActive());
}

void VisualEffectView::paintEvent(QPaintEvent *)
{
    const bool noCompositor
        = m_blendingMode == BlendingMode::behindWindow && !Compositor::shared().isActive();
    const MaterialLook look = lookOf(m_material);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Without a compositor there is nothing behind the window to blend with.
    painter.setOpacity(noCompositor ? 1.0 : m_alphaValue);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), m_cornerRadius, m_cornerRadius);
    painter.fillPath(shape, isDrawnOpaque() ? look.solid : look.tint);
    // Inactive and window-background surfaces stay flat, without the sheen.
    if (m_state == State::inactive || m_material == Material::windowBackground)
        return;
    // The light that a frosted pane catches along its upper part.
    QLinearGradient sheen(0, 0, 0, height());
    // White fades from alpha 30 at the top to 6 at 45 percent of the height and to nothing at the
    // bottom; in a view 200 pixels high the bend lies at y = 90.
    sheen.setColorAt(0, QColor(255, 255, 255, 30));
    sheen.setColorAt(0.45, QColor(255, 255, 255, 6));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillPath(shape, sheen);
}
