#include "platform/ScreenGrabber.h"

#include "platform/CompositedGrab.h"
#include "platform/Compositor.h"
#include "platform/ScreenRedrawWatch.h"
#include "platform/X11Connection.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <cstdlib>

namespace {
// The display space starts at the primary display's top-left corner, which need not be the
// origin of Qt's virtual desktop.
QRectF primaryFrame()
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    return primary ? QRectF(primary->geometry()) : QRectF();
}

bool isViewable(xcb_connection_t *c, xcb_window_t window)
{
    xcb_get_window_attributes_reply_t *reply
        = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
    const bool viewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(reply);
    return viewable;
}

// The window manager's frame around a window: its ancestor just below the root (the window
// itself when nothing reparented it).
xcb_window_t frameOf(xcb_connection_t *c, xcb_window_t window)
{
    for (;;) {
        xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
        if (!tree)
            return window;
        const bool belowRoot = tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE;
        const xcb_window_t parent = tree->parent;
        std::free(tree);
        if (belowRoot)
            return window;
        window = parent;
    }
}

// The window manager maps and unmaps its frame in its own time; the grab waits for it, up to
// a limit, so the frame never shows in the image and the panel is back before the next one.
constexpr int windowManagerWaitMs = 200;
// How long a capture waits for its own panel, shown but not mapped yet, before it fails.
constexpr int remapWaitMs = 1000;

void waitUntilViewable(xcb_connection_t *c, xcb_window_t window, bool viewable,
                       int limitMs = windowManagerWaitMs)
{
    QElapsedTimer clock;
    clock.start();
    while (isViewable(c, window) != viewable && clock.elapsed() < limitMs)
        QThread::usleep(250);
}

void processPendingEvents()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Under Wayland an X11 grab shows only the X11 clients, so it would look like an empty screen.
bool isWaylandSession()
{
    return qEnvironmentVariable("XDG_SESSION_TYPE")
               .compare(QLatin1String("wayland"), Qt::CaseInsensitive)
        == 0;
}

// Without a compositor the windows beneath the panel must repaint what it covered, each in its
// own time (a terminal in a millisecond, a browser in tens). The grab waits until drawing in the
// area has been quiet for a moment, but never longer than the limit. The moment is longer than a
// display refresh: a browser repaints in one frame and fills in the text in the next, and a
// grab between the two holds an empty page.
constexpr int redrawQuietMs = 20;
constexpr int redrawLimitMs = 250;

// This program's own windows beneath the panel repaint at once rather than whenever their
// expose events come round.
void repaintOwnWindowsUnder(const QRect &globalArea, const QWidget *panel)
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        if (widget != panel && widget->isVisible()
            && widget->frameGeometry().intersects(globalArea))
            widget->repaint();
    }
}

// The screen's pixels of source, with the panel (when given) unmapped until what lies beneath
// it has redrawn and mapped again right after.
QImage grabScreenWithout(QWidget *panel, const GrabDisplay &display, const QRect &source)
{
    QScreen *screen = display.screen;
    xcb_connection_t *c = X11Connection::connection();
    const bool wasActive = panel && panel->isActiveWindow();
    // The panel's own listeners never hear of this hide and show.
    const QSignalBlocker blocker(panel);
    const auto panelWindow = panel ? static_cast<xcb_window_t>(panel->winId()) : 0;
    const QRect globalArea = source.translated(screen->geometry().topLeft());
    if (panel) {
        const xcb_window_t frame = frameOf(c, panelWindow);
        // A little larger, so drawing at the area's edges counts too.
        ScreenRedrawWatch redraw(ScreenGrabber::rootArea(display, source).adjusted(-2, -2, 2, 2),
                                 frame, Compositor::shared().isActive());
        panel->hide();
        processPendingEvents();
        X11Connection::roundTrip(c);
        waitUntilViewable(c, frame, false);
        redraw.windowHidden();
        processPendingEvents();
        repaintOwnWindowsUnder(globalArea, panel);
        redraw.waitUntilRedrawn(redrawQuietMs, redrawLimitMs);
    }
    const QPixmap pixmap
        = screen->grabWindow(0, source.x(), source.y(), source.width(), source.height());
    if (panel) {
        panel->show();
        if (wasActive)
            panel->activateWindow();
        waitUntilViewable(c, panelWindow, true);
    }
    if (pixmap.isNull())
        return {};
    QImage image = pixmap.toImage();
    image.setDevicePixelRatio(1);
    return image;
}
} // namespace

namespace ScreenGrabber {

std::optional<QRectF> windowOnScreen(quint32 windowId)
{
    xcb_connection_t *c = X11Connection::connection();
    if (!c || windowId == 0)
        return std::nullopt;
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (const QWindow *window : windows) {
        if (!window->handle() || static_cast<quint32>(window->winId()) != windowId)
            continue;
        // Shown again by the previous grab a moment ago, the panel may still wait for a busy
        // window manager to map it.
        if (window->isVisible())
            waitUntilViewable(c, windowId, true, remapWaitMs);
        if (!isViewable(c, windowId))
            return std::nullopt;
        return toDisplaySpace(window->geometry());
    }
    return std::nullopt;
}

QList<GrabDisplay> displays()
{
    QList<GrabDisplay> result;
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (QScreen *screen : screens)
        result.append(
            GrabDisplay {toDisplaySpace(screen->geometry()), screen->devicePixelRatio(), screen});
    return result;
}

QRectF toDisplaySpace(const QRectF &globalRect)
{
    return globalRect.translated(-primaryFrame().topLeft());
}

QRectF toBottomLeftOrigin(const QRectF &globalRect)
{
    const QRectF primary = primaryFrame();
    return QRectF(globalRect.x() - primary.x(), primary.bottom() - globalRect.bottom(),
                  globalRect.width(), globalRect.height());
}

QImage grab(const GrabDisplay &display, const QRectF &sourceRect, const QSize &pixelSize,
            QWidget *panel)
{
    xcb_connection_t *c = X11Connection::connection();
    if (!display.screen || !c || isWaylandSession())
        return {};
    QWidget *shown = panel && panel->isVisible() ? panel : nullptr;
    QImage image;
    // With a compositor the windows beneath are read from their own pixmaps, and the panel
    // stays on the screen.
    if (shown && Compositor::shared().isActive())
        image = CompositedGrab::beneath(rootArea(display, sourceRect),
                                        frameOf(c, static_cast<xcb_window_t>(shown->winId())));
    if (image.isNull())
        image = grabScreenWithout(shown, display, sourceRect.toAlignedRect());
    if (!image.isNull() && image.size() != pixelSize)
        image = image.scaled(pixelSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

QRect rootArea(const GrabDisplay &display, const QRectF &sourceRect)
{
    if (!display.screen)
        return {};
    // Qt keeps a screen's origin in the root window's pixels and scales only what lies within
    // the screen, so the origin is added after the scale, never scaled with it.
    const QRect source = sourceRect.toAlignedRect();
    const double scale = display.scale;
    return QRectF(QPointF(display.screen->geometry().topLeft()) + QPointF(source.topLeft()) * scale,
                  QSizeF(source.size()) * scale)
        .toAlignedRect();
}

bool isCaptureAccessGranted()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb") || isWaylandSession())
        return false;
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen && !screen->grabWindow(0, 0, 0, 1, 1).isNull();
}

bool openDesktopSettings()
{
    // Fixed program names, run without a shell.
    static const char *const programs[]
        = {"gnome-control-center", "systemsettings",      "xfce4-settings-manager",
           "cinnamon-settings",    "mate-control-center", "lxqt-config"};
    for (const char *program : programs) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(program));
        if (!path.isEmpty())
            return QProcess::startDetached(path, {});
    }
    return false;
}

} // namespace ScreenGrabber
