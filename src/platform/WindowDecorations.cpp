/*
 * Finds the visible parts of window frames by region arithmetic over the top-level windows.
 * within() walks them from the top down, looks up the program's window inside each frame,
 * subtracts its rectangle and whatever is already covered, and pairs the rest with the window's
 * title. The helpers ask the X server afresh on each call and treat a missing reply as a window
 * that has gone, so one vanishing midway loses only its own entry.
 */
#include "platform/WindowDecorations.h"

#include "platform/TopLevelWindows.h"
#include "platform/X11Connection.h"

#include <optional>
#include <vector>

namespace {
// The program's window inside a frame: the descendant the window manager marked with WM_STATE,
// a level or two down.
xcb_window_t clientOf(xcb_connection_t *c, xcb_window_t frame, xcb_atom_t wmState)
{
    // The search starts with the frame itself, so a window that was never reparented is returned
    // as its own client.
    std::vector<xcb_window_t> level {frame};
    // Goes level by level through the frame, its children and its grandchildren; the limit keeps
    // it out of deep widget trees.
    for (int depth = 0; depth < 3 && !level.empty(); ++depth) {
        // Zero bytes of the property are requested, since the reply's type alone tells whether it
        // is set.
        std::vector<xcb_get_property_cookie_t> marks;
        for (const xcb_window_t window : level)
            marks.push_back(
                xcb_get_property(c, 0, window, wmState, XCB_GET_PROPERTY_TYPE_ANY, 0, 0));
        xcb_window_t client = XCB_WINDOW_NONE;
        // No early exit after a match, so the reply to every request sent is collected and freed.
        for (size_t i = 0; i < level.size(); ++i) {
            const auto mark = ownReply(xcb_get_property_reply(c, marks[i], nullptr));
            if (mark && mark->type != XCB_ATOM_NONE && client == XCB_WINDOW_NONE)
                client = level[i];
        }
        if (client != XCB_WINDOW_NONE)
            return client;
        std::vector<xcb_query_tree_cookie_t> trees;
        for (const xcb_window_t window : level)
            trees.push_back(xcb_query_tree(c, window));
        std::vector<xcb_window_t> below;
        for (const xcb_query_tree_cookie_t cookie : trees) {
            const auto tree = ownReply(xcb_query_tree_reply(c, cookie, nullptr));
            if (!tree)
                continue;
            const xcb_window_t *children = xcb_query_tree_children(tree.get());
            below.insert(below.end(), children,
                         children + xcb_query_tree_children_length(tree.get()));
        }
        level = std::move(below);
    }
    return XCB_WINDOW_NONE;
}

// The window's inner rectangle in root coordinates. Its geometry reply gives a position relative
// to the parent, so the origin comes from translating the window's own (0, 0).
std::optional<QRect> rootGeometry(xcb_connection_t *c, xcb_window_t window, xcb_window_t root)
{
    const auto geometry = ownReply(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    const auto origin = ownReply(xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, window, root, 0, 0), nullptr));
    if (!geometry || !origin)
        return std::nullopt;
    return QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
}

QString title(xcb_connection_t *c, xcb_window_t window)
{
    // The UTF-8 name is preferred; the older WM_NAME serves programs that set only that. The
    // length of 1024 counts 32-bit units, so up to 4096 bytes are read.
    for (const xcb_atom_t property :
         {X11Connection::atom(c, "_NET_WM_NAME"), xcb_atom_t(XCB_ATOM_WM_NAME)}) {
        const auto reply = ownReply(xcb_get_property_reply(
            c, xcb_get_property(c, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
            nullptr));
        // Only 8-bit data is text; anything else falls through to the next property.
        if (!reply || reply->type == XCB_ATOM_NONE || reply->format != 8)
            continue;
        const auto *bytes = static_cast<const char *>(xcb_get_property_value(reply.get()));
        const int length = xcb_get_property_value_length(reply.get());
        return reply->type == XCB_ATOM_STRING ? QString::fromLatin1(bytes, length)
                                              : QString::fromUtf8(bytes, length);
    }
    return {};
}
} // namespace

namespace WindowDecorations {

QList<WindowDecoration> within(const QRect &area, quint32 panelWindow)
{
    QList<WindowDecoration> result;
    xcb_connection_t *c = X11Connection::connection();
    const xcb_screen_t *screen = X11Connection::defaultScreen();
    if (!c || !screen || area.isEmpty())
        return result;
    const xcb_atom_t wmState = X11Connection::atom(c, "WM_STATE");
    const std::vector<TopLevelWindow> windows = viewableTopLevels(c, screen->root);
    // From the top down, so each frame loses what the ones above it cover.
    QRegion covered;
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        // Once the windows above cover the whole area, nothing lower can show, and the queries for
        // the rest are saved.
        if ((QRegion(area) - covered).isEmpty())
            break;
        if (!it->frame.intersects(area))
            continue;
        const xcb_window_t client = clientOf(c, it->window, wmState);
        // Skips the covering step at the loop's end too, so windows beneath the panel still count
        // as visible.
        if (client != XCB_WINDOW_NONE && client == panelWindow)
            continue;
        // Menus and unframed windows have no decoration but still cover what lies below them.
        if (client != XCB_WINDOW_NONE && client != it->window) {
            if (const std::optional<QRect> inside = rootGeometry(c, client, screen->root)) {
                // A frame at (100, 100) of 400x330 around a client at (104, 126) of 392x300 leaves
                // a 26-pixel title bar and 4-pixel borders.
                const QRegion decoration
                    = (QRegion(it->frame) - QRegion(*inside)).intersected(area) - covered;
                if (!decoration.isEmpty())
                    result.append({decoration, title(c, client)});
            }
        }
        // Added only after this window's own decoration is computed, or the frame would hide
        // itself.
        covered += it->frame;
    }
    return result;
}

} // namespace WindowDecorations
