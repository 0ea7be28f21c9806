#include "platform/ScreenRedrawWatch.h"

#include "platform/X11Connection.h"

#include <QElapsedTimer>
#include <QRegion>

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <cstdlib>

namespace {
// The connection stays null unless every step of the setup succeeded. The server assigns extension
// event numbers at run time, so firstEvent is the base to which XCB_DAMAGE_NOTIFY is added.
struct WatchConnection
{
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = 0;
    uint8_t firstEvent = 0;
};

// Opened at the first grab and kept: a second connection to the display the program shows on.
const WatchConnection *watchConnection()
{
    // The result is kept whether it is good or bad: after one failed attempt later calls return
    // null without trying again.
    static const WatchConnection opened = [] {
        WatchConnection result;
        const QByteArray name = X11Connection::displayName();
        if (name.isEmpty())
            return result;
        int screenNumber = 0;
        xcb_connection_t *c = xcb_connect(name.constData(), &screenNumber);
        // xcb_connect reports failure through an error state, not a null pointer, and even a
        // failed connection has to be released with xcb_disconnect.
        if (xcb_connection_has_error(c)) {
            xcb_disconnect(c);
            return result;
        }
        const xcb_query_extension_reply_t *extension = xcb_get_extension_data(c, &xcb_damage_id);
        xcb_damage_query_version_reply_t *version = extension && extension->present
            ? xcb_damage_query_version_reply(
                c, xcb_damage_query_version(c, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
                nullptr)
            : nullptr;
        if (!version) {
            xcb_disconnect(c);
            return result;
        }
        std::free(version);
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
        // Steps to the screen named by the display string: ":0.1" gives screenNumber 1, so the
        // loop advances once. If the list runs out first, rem is 0 and the setup fails.
        for (int i = screenNumber; it.rem && i > 0; --i)
            xcb_screen_next(&it);
        if (!it.rem) {
            xcb_disconnect(c);
            return result;
        }
        result.connection = c;
        result.root = it.data->root;
        result.firstEvent = extension->first_event;
        return result;
    }();
    return opened.connection ? &opened : nullptr;
}

struct Child
{
    xcb_window_t window;
    QRect frame; // in the parent's coordinates, border included
};

// The parent's mapped children that can be drawn into, from the bottom of the stack up.
QList<Child> viewableChildren(xcb_connection_t *c, xcb_window_t parent)
{
    QList<Child> result;
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, parent), nullptr);
    if (!tree)
        return result;
    const xcb_window_t *children = xcb_query_tree_children(tree);
    const int count = xcb_query_tree_children_length(tree);
    QList<xcb_get_window_attributes_cookie_t> attributes;
    QList<xcb_get_geometry_cookie_t> geometries;
    // All requests go out before the first reply is read, so a long list costs about one round
    // trip instead of two per child.
    for (int i = 0; i < count; ++i) {
        attributes.append(xcb_get_window_attributes(c, children[i]));
        geometries.append(xcb_get_geometry(c, children[i]));
    }
    for (int i = 0; i < count; ++i) {
        xcb_get_window_attributes_reply_t *a
            = xcb_get_window_attributes_reply(c, attributes.at(i), nullptr);
        xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(c, geometries.at(i), nullptr);
        // A window closed in the meantime gives a null reply and is skipped. The reported size
        // leaves out the border while x and y are its outer corner, so a width of 100 with a
        // border of 2 becomes 104.
        if (a && g && a->map_state == XCB_MAP_STATE_VIEWABLE
            && a->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT)
            result.append({children[i],
                           QRect(g->x, g->y, g->width + 2 * g->border_width,
                                 g->height + 2 * g->border_width)});
        std::free(a);
        std::free(g);
    }
    std::free(tree);
    return result;
}

// Deep enough for a window manager's frame, the program's window and a child or two of its own.
constexpr int exposureDepth = 4;
} // namespace

ScreenRedrawWatch::ScreenRedrawWatch(const QRect &area, uint32_t ignoredWindow, bool composited)
    : m_area(area)
    , m_composited(composited)
{
    const WatchConnection *connection = watchConnection();
    if (!connection || area.isEmpty())
        return;
    // The root's watch hears of drawing in every window.
    watch(connection->root, area);
    if (!composited)
        watchExposedWindows(ignoredWindow);
    // The watches are in force before the caller changes anything on the screen.
    X11Connection::roundTrip(connection->connection);
    takeEvents();
}

ScreenRedrawWatch::~ScreenRedrawWatch()
{
    const WatchConnection *connection = watchConnection();
    if (!connection || m_watched.isEmpty())
        return;
    xcb_connection_t *c = connection->connection;
    const uint32_t none = XCB_EVENT_MASK_NO_EVENT;
    for (const Watched &watched : std::as_const(m_watched)) {
        xcb_damage_destroy(c, watched.damage);
        for (const uint32_t window : watched.listened)
            xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &none);
    }
    X11Connection::roundTrip(c);
    takeEvents();
}

void ScreenRedrawWatch::watch(uint32_t window, const QRect &area)
{
    xcb_connection_t *c = watchConnection()->connection;
    Watched watched;
    watched.damage = xcb_generate_id(c);
    watched.area = area;
    // Every drawing operation is reported with its rectangle, so drawing elsewhere in the window
    // can be told apart.
    xcb_damage_create(c, watched.damage, window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    // listenForExposures adds its windows to the last entry, so it has to follow the watch call
    // for the same top-level window.
    m_watched.append(watched);
}

void ScreenRedrawWatch::listenForExposures(uint32_t window, const QRect &area, int depth)
{
    xcb_connection_t *c = watchConnection()->connection;
    // Exposure events go to every program that asks for them, this watch included.
    const uint32_t exposure = XCB_EVENT_MASK_EXPOSURE;
    xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &exposure);
    m_watched.last().listened.append(window);
    if (depth >= exposureDepth)
        return;
    // Goes down only into children that overlap the area, moving it into their coordinates: an
    // area at (50, 40) and a child at (30, 30) give (20, 10). Depth starts at 1, so the top-level
    // window and three levels below it are covered.
    for (const Child &child : viewableChildren(c, window)) {
        const QRect shown = area.intersected(child.frame);
        if (!shown.isEmpty())
            listenForExposures(child.window, shown.translated(-child.frame.topLeft()), depth + 1);
    }
}

void ScreenRedrawWatch::watchExposedWindows(uint32_t ignoredWindow)
{
    const WatchConnection *connection = watchConnection();
    QList<Child> topLevels = viewableChildren(connection->connection, connection->root);
    // Left in, the window about to go would count as covering those beneath it. Only children of
    // the root are compared, so the caller must pass the window manager's frame if there is one.
    topLevels.removeIf([&](const Child &child) { return child.window == ignoredWindow; });
    // From the top down, each window shows what the windows above it leave of the area.
    QRegion uncovered(m_area);
    for (qsizetype i = topLevels.size() - 1; i >= 0 && !uncovered.isEmpty(); --i) {
        const Child &topLevel = topLevels.at(i);
        // What remains may be L-shaped, and its bounding rectangle can then include parts still
        // covered. If a higher window covers the left 60 columns of a 100-column area, the next
        // one is watched for the other 40.
        const QRect shown = uncovered.intersected(topLevel.frame).boundingRect();
        if (!shown.isEmpty()) {
            const QRect local = shown.translated(-topLevel.frame.topLeft());
            watch(topLevel.window, local);
            listenForExposures(topLevel.window, local, 1);
        }
        uncovered -= topLevel.frame;
    }
}

void ScreenRedrawWatch::windowHidden()
{
    const WatchConnection *connection = watchConnection();
    m_clock.start();
    if (!connection || m_watched.isEmpty())
        return;
    // Every exposure of the hide has arrived after this round trip.
    X11Connection::roundTrip(connection->connection);
    if (takeEvents())
        m_lastDrawnMs = 0;
}

bool ScreenRedrawWatch::isRedrawn() const
{
    // With a compositor the root's watch stands for the compositor's repaint.
    if (m_composited)
        return m_lastDrawnMs >= 0;
    // Skips the root and passes windows that were never exposed, so a hide that exposed nothing
    // counts as redrawn at once. The list must not be empty here, which waitUntilRedrawn checks
    // first.
    return std::all_of(m_watched.begin() + 1, m_watched.end(),
                       [](const Watched &w) { return !w.exposed || w.drawn; });
}

int ScreenRedrawWatch::waitUntilRedrawn(int quietMs, int limitMs)
{
    const WatchConnection *connection = watchConnection();
    if (!m_clock.isValid())
        m_clock.start();
    if (!connection || m_watched.isEmpty())
        return int(m_clock.elapsed());
    for (;;) {
        if (takeEvents())
            m_lastDrawnMs = m_clock.elapsed();
        const qint64 now = m_clock.elapsed();
        const bool redrawn = isRedrawn();
        const bool quiet = m_lastDrawnMs < 0 || now - m_lastDrawnMs >= quietMs;
        if (now >= limitMs || (redrawn && quiet))
            return int(now);
        // Once redrawn, only the rest of the quiet time is left: last drawing at 20, quietMs 12
        // and now 25 give a sleep of 7 ms. Before that only an event can change the answer, so it
        // sleeps up to the limit.
        const qint64 until = redrawn ? std::min<qint64>(m_lastDrawnMs + quietMs, limitMs) : limitMs;
        pollfd descriptor {xcb_get_file_descriptor(connection->connection), POLLIN, 0};
        poll(&descriptor, 1, int(std::max<qint64>(1, until - now)));
    }
}

bool ScreenRedrawWatch::takeEvents()
{
    const WatchConnection *connection = watchConnection();
    bool drawnInArea = false;
    while (xcb_generic_event_t *event = xcb_poll_for_event(connection->connection)) {
        // The top bit marks events sent by another client and is masked off. Errors, such as those
        // for a window that has closed, arrive here as type 0 and match neither branch.
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_EXPOSE) {
            // The server fills an exposed window's ground before it tells of the exposure:
            // only what is drawn after this is the program's own repaint.
            const xcb_window_t window = reinterpret_cast<xcb_expose_event_t *>(event)->window;
            for (Watched &watched : m_watched) {
                if (watched.listened.contains(window)) {
                    watched.exposed = true;
                    watched.drawn = false;
                }
            }
        } else if (type == connection->firstEvent + XCB_DAMAGE_NOTIFY) {
            const auto *notify = reinterpret_cast<const xcb_damage_notify_event_t *>(event);
            const QRect rect(notify->area.x, notify->area.y, notify->area.width,
                             notify->area.height);
            for (qsizetype i = 0; i < m_watched.size(); ++i) {
                Watched &watched = m_watched[i];
                if (watched.damage != notify->damage || !rect.intersects(watched.area))
                    continue;
                // Only the root's entry decides the return value, and so the quiet time. The
                // others just note a repaint, and only after an exposure, so earlier drawing does
                // not pass for one.
                if (i == 0)
                    drawnInArea = true;
                else if (watched.exposed)
                    watched.drawn = true;
            }
        }
        std::free(event);
    }
    return drawnInArea;
}
