/*
 * Asks the X server for the root's children and keeps those that are mapped and drawable, in the
 * server's stacking order. A failed tree query gives an empty list.
 */
#include "platform/TopLevelWindows.h"

#include "platform/X11Connection.h"

std::vector<TopLevelWindow> viewableTopLevels(xcb_connection_t *c, xcb_window_t root)
{
    std::vector<TopLevelWindow> result;
    const auto tree = ownReply(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr));
    if (!tree)
        return result;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    std::vector<xcb_get_window_attributes_cookie_t> attributes;
    std::vector<xcb_get_geometry_cookie_t> geometries;
    // All requests go out before the first reply is awaited, so many windows cost about one round
    // trip instead of two each.
    for (int i = 0; i < count; ++i) {
        attributes.push_back(xcb_get_window_attributes(c, children[i]));
        geometries.push_back(xcb_get_geometry(c, children[i]));
    }
    for (int i = 0; i < count; ++i) {
        const auto attribute
            = ownReply(xcb_get_window_attributes_reply(c, attributes[size_t(i)], nullptr));
        const auto geometry = ownReply(xcb_get_geometry_reply(c, geometries[size_t(i)], nullptr));
        // A window may be destroyed between the tree query and these requests, which leaves a null
        // reply. Input-only windows are never visible.
        if (!attribute || !geometry || attribute->map_state != XCB_MAP_STATE_VIEWABLE
            || attribute->_class != XCB_WINDOW_CLASS_INPUT_OUTPUT)
            continue;
        // X gives the position of the border's outer corner but a size without the border: width
        // 100 with border 2 spans 104 pixels.
        const int border = geometry->border_width;
        result.push_back({children[i],
                          QRect(geometry->x, geometry->y, geometry->width + 2 * border,
                                geometry->height + 2 * border),
                          geometry->depth});
    }
    return result;
}
