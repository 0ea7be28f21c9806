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
struct WatchConnection
{
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = 0;
    uint8_t firstEvent = 0;
};

// Opened at the first grab and kept: a second connection to the display the program shows on.
const WatchConnection *watchConnection()
{
    static const WatchConnection opened = [] {
        WatchConnection result;
        const QByteArray name = X11Connection::displayName();
        if (name.isEmpty())
            return result;
        int screenNumber = 0;
        xcb_connection_t *c = xcb_connect(name.constData(), &screenNumber);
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

void roundTrip(xcb_connection_t *c)
{
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}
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
    roundTrip(connection->connection);
    takeEvents();
}

ScreenRedrawWatch::~ScreenRedrawWatch()
{
    const WatchConnection *connection = watchConnection();
    if (!connection || m_watched.isEmpty())
        return;
    for (const Watched &watched : std::as_const(m_watched))
        xcb_damage_destroy(connection->connection, watched.damage);
    roundTrip(connection->connection);
    takeEvents();
}

void ScreenRedrawWatch::watch(uint32_t window, const QRect &area)
{
    xcb_connection_t *c = watchConnection()->connection;
    Watched watched {xcb_generate_id(c), window, area, false};
    // Every drawing operation is reported with its rectangle, so drawing elsewhere in the window
    // can be told apart.
    xcb_damage_create(c, watched.damage, window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    m_watched.append(watched);
}

void ScreenRedrawWatch::watchExposedWindows(uint32_t ignoredWindow)
{
    const WatchConnection *connection = watchConnection();
    xcb_connection_t *c = connection->connection;
    xcb_query_tree_reply_t *tree
        = xcb_query_tree_reply(c, xcb_query_tree(c, connection->root), nullptr);
    if (!tree)
        return;
    const xcb_window_t *children = xcb_query_tree_children(tree);
    const int count = xcb_query_tree_children_length(tree);
    QList<xcb_get_window_attributes_cookie_t> attributes;
    QList<xcb_get_geometry_cookie_t> geometries;
    for (int i = 0; i < count; ++i) {
        attributes.append(xcb_get_window_attributes(c, children[i]));
        geometries.append(xcb_get_geometry(c, children[i]));
    }
    struct TopLevel
    {
        xcb_window_t window;
        QRect frame;
    };
    QList<TopLevel> drawing; // bottom to top
    for (int i = 0; i < count; ++i) {
        xcb_get_window_attributes_reply_t *a
            = xcb_get_window_attributes_reply(c, attributes.at(i), nullptr);
        xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(c, geometries.at(i), nullptr);
        if (a && g && a->map_state == XCB_MAP_STATE_VIEWABLE
            && a->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT && children[i] != ignoredWindow)
            drawing.append({children[i],
                            QRect(g->x, g->y, g->width + 2 * g->border_width,
                                  g->height + 2 * g->border_width)});
        std::free(a);
        std::free(g);
    }
    std::free(tree);
    // From the top down, each window shows what the windows above it leave of the area.
    QRegion uncovered(m_area);
    for (qsizetype i = drawing.size() - 1; i >= 0 && !uncovered.isEmpty(); --i) {
        const QRegion shown = uncovered.intersected(drawing.at(i).frame);
        if (!shown.isEmpty())
            watch(drawing.at(i).window,
                  shown.boundingRect().translated(-drawing.at(i).frame.topLeft()));
        uncovered -= drawing.at(i).frame;
    }
}

void ScreenRedrawWatch::windowHidden()
{
    const WatchConnection *connection = watchConnection();
    m_clock.start();
    if (!connection || m_watched.isEmpty())
        return;
    roundTrip(connection->connection);
    // With a compositor all drawing is the compositor's, and it may already have repainted.
    if (takeEvents() && m_composited)
        m_lastDrawnMs = 0;
    for (Watched &watched : m_watched)
        watched.drawn = false;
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
        // The root's entry stands for the compositor; without one it only marks when.
        const bool waitsForDrawing = m_composited || m_watched.size() > 1;
        const bool redrawn = m_composited ? m_lastDrawnMs >= 0
                                          : std::all_of(m_watched.begin() + 1, m_watched.end(),
                                                        [](const Watched &w) { return w.drawn; });
        const bool quiet = m_lastDrawnMs < 0 || now - m_lastDrawnMs >= quietMs;
        if (now >= limitMs || !waitsForDrawing || (redrawn && quiet))
            return int(now);
        const qint64 until = redrawn ? std::min<qint64>(m_lastDrawnMs + quietMs, limitMs) : limitMs;
        pollfd descriptor {xcb_get_file_descriptor(connection->connection), POLLIN, 0};
        poll(&descriptor, 1, int(std::max<qint64>(1, until - now)));
    }
}

bool ScreenRedrawWatch::takeEvents()
{
    const WatchConnection *connection = watchConnection();
    bool drawn = false;
    while (xcb_generic_event_t *event = xcb_poll_for_event(connection->connection)) {
        if ((event->response_type & 0x7f) == connection->firstEvent + XCB_DAMAGE_NOTIFY) {
            const auto *notify = reinterpret_cast<const xcb_damage_notify_event_t *>(event);
            const QRect rect(notify->area.x, notify->area.y, notify->area.width,
                             notify->area.height);
            for (Watched &watched : m_watched) {
                if (watched.damage == notify->damage && rect.intersects(watched.area)) {
                    watched.drawn = true;
                    drawn = true;
                }
            }
        }
        std::free(event);
    }
    return drawn;
}
