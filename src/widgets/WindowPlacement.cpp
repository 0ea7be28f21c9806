#include "widgets/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace WindowPlacement {

namespace {
constexpr auto shownBeforeProperty = "lumivaneShownBefore";

// The position along one axis that keeps a span of the given length within [low, high]; a span
// longer than the range starts at low.
int keptWithin(int position, int length, int low, int high)
{
    return std::max(low, std::min(position, high - length + 1));
}
} // namespace

QRect frameClearOf(const QSize &size, const QRect &panel, const QRect &area)
{
    QRect frame(QPoint(), size);
    frame.moveCenter(area.center());
    if (!frame.intersects(panel))
        return frame;
    const int left = panel.left() - area.left();
    const int right = area.right() - panel.right();
    const int above = panel.top() - area.top();
    const int below = area.bottom() - panel.bottom();
    const int most = std::max({left, right, above, below});
    if (most == left)
        frame.moveRight(panel.left() - gapToPanel);
    else if (most == right)
        frame.moveLeft(panel.right() + gapToPanel);
    else if (most == above)
        frame.moveBottom(panel.top() - gapToPanel);
    else
        frame.moveTop(panel.bottom() + gapToPanel);
    frame.moveTo(keptWithin(frame.x(), frame.width(), area.left(), area.right()),
                 keptWithin(frame.y(), frame.height(), area.top(), area.bottom()));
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
    window->move(frameClearOf(size, panelFrame, screen->availableGeometry()).topLeft());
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
