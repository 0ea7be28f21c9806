#include "widgets/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace WindowPlacement {

namespace {
constexpr auto shownBeforeProperty = "lumivaneShownBefore";
constexpr int titleBarAllowance = 32;

// The position along one axis that keeps a span of the given length within [low, end); a span
// longer than the range starts at low.
int keptWithin(int position, int length, int low, int end)
{
    return std::max(low, std::min(position, end - length));
}
} // namespace

QRect frameClearOf(const QSize &size, const QRect &panel, const QRect &area)
{
    QRect frame(QPoint(), size);
    frame.moveCenter(area.center());
    if (!frame.intersects(panel))
        return frame;
    const int panelEnd = panel.x() + panel.width();
    const int panelFoot = panel.y() + panel.height();
    const int areaEnd = area.x() + area.width();
    const int areaFoot = area.y() + area.height();
    const int right = areaEnd - panelEnd;
    const int left = panel.x() - area.x();
    const int below = areaFoot - panelFoot;
    const int above = panel.y() - area.y();
    // On a tie the right comes first, then the left, below and above.
    const int most = std::max({right, left, below, above});
    if (most == right)
        frame.moveLeft(panelEnd + gapToPanel);
    else if (most == left)
        frame.moveLeft(panel.x() - gapToPanel - size.width());
    else if (most == below)
        frame.moveTop(panelFoot + gapToPanel);
    else
        frame.moveTop(panel.y() - gapToPanel - size.height());
    frame.moveTo(keptWithin(frame.x(), frame.width(), area.x(), areaEnd),
                 keptWithin(frame.y(), frame.height(), area.y(), areaFoot));
    return frame;
}

void placeClearOf(QWidget *window, const QWidget *panel)
{
    if (!window || window->property(shownBeforeProperty).toBool())
        return;
    window->setProperty(shownBeforeProperty, true);
    if (!panel || !panel->isVisible())
        return;
    const QRect panelFrame = panel->frameGeometry();
    QScreen *screen = QGuiApplication::screenAt(panelFrame.center());
    if (!screen)
        screen = panel->screen();
    if (!screen)
        return;
    window->ensurePolished();
    const QSize size = window->isWindow() && window->testAttribute(Qt::WA_Resized)
        ? window->size()
        : window->sizeHint();
    // The window manager's title bar is not known before the window is mapped, and is added
    // above the position asked for: room is kept for it.
    const QRect frame
        = frameClearOf(size + QSize(0, titleBarAllowance), panelFrame, screen->availableGeometry());
    window->move(frame.topLeft() + QPoint(0, titleBarAllowance));
}

void bringToFront(QWidget *window)
{
    if (!window)
        return;
    // Shown again, a minimized window would stay minimized and unmapped.
    if (window->isMinimized())
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace WindowPlacement
