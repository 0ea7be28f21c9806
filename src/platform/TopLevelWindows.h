#pragma once

#include <QRect>

#include <xcb/xcb.h>

#include <vector>

// A window just below the root: a window manager's frame, an unmanaged window (a menu, a
// tooltip) or a program's window nothing reparented.
struct TopLevelWindow
{
    xcb_window_t window = XCB_WINDOW_NONE;
    // In root-window pixels, the border included.
    QRect frame;
    uint8_t depth = 0;
};

// The viewable windows just below the root that can show something, bottom to top.
std::vector<TopLevelWindow> viewableTopLevels(xcb_connection_t *c, xcb_window_t root);
