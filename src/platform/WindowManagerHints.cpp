#include "platform/WindowManagerHints.h"

#include "platform/X11Connection.h"

#include <QWidget>

#include <cstdlib>
#include <initializer_list>

namespace {
using X11Connection::atom;
using X11Connection::connection;

// EWMH's "all desktops" value of _NET_WM_DESKTOP.
constexpr uint32_t allDesktops = 0xFFFFFFFF;

// A request about a mapped window goes to the window manager as a client message to the root.
void sendToWindowManager(xcb_connection_t *c, xcb_window_t id, xcb_atom_t type,
                         std::initializer_list<uint32_t> data)
{
    xcb_screen_t *screen = X11Connection::defaultScreen();
    if (!screen)
        return;
    xcb_client_message_event_t event {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id;
    event.type = type;
    int i = 0;
    for (uint32_t value : data)
        event.data.data32[i++] = value;
    xcb_send_event(c, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
}

constexpr uint32_t sourceApplication = 1;

// _NET_WM_STATE is changed through a client message to the root window while mapped, and
// through the property itself before the window is mapped.
void setState(QWidget *window, const char *stateName, bool on)
{
    xcb_connection_t *c = connection();
    if (!c || !window)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t wmState = atom(c, "_NET_WM_STATE");
    const xcb_atom_t state = atom(c, stateName);
    if (window->isVisible()) {
        // data: _NET_WM_STATE_ADD (1) or _REMOVE (0), the state, no second state, the source.
        sendToWindowManager(c, id, wmState, {on ? 1u : 0u, state, 0, sourceApplication});
    } else if (on) {
        xcb_change_property(c, XCB_PROP_MODE_APPEND, id, wmState, XCB_ATOM_ATOM, 32, 1, &state);
    }
    xcb_flush(c);
}

uint32_t currentDesktop(xcb_connection_t *c)
{
    xcb_screen_t *screen = X11Connection::defaultScreen();
    if (!screen)
        return 0;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        c,
        xcb_get_property(c, 0, screen->root, atom(c, "_NET_CURRENT_DESKTOP"), XCB_ATOM_CARDINAL, 0,
                         1),
        nullptr);
    uint32_t desktop = 0;
    if (reply && xcb_get_property_value_length(reply) >= 4)
        desktop = *static_cast<uint32_t *>(xcb_get_property_value(reply));
    std::free(reply);
    return desktop;
}

// The window's virtual desktop, or all of them: the same request rules as the state.
void setDesktop(QWidget *window, uint32_t desktop)
{
    xcb_connection_t *c = connection();
    if (!c || !window)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t wmDesktop = atom(c, "_NET_WM_DESKTOP");
    if (window->isVisible())
        sendToWindowManager(c, id, wmDesktop, {desktop, sourceApplication});
    else
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, wmDesktop, XCB_ATOM_CARDINAL, 32, 1,
                            &desktop);
    xcb_flush(c);
}
} // namespace

namespace WindowManagerHints {

bool isX11()
{
    return connection() != nullptr;
}

void setSticky(QWidget *window, bool sticky)
{
    // Window managers differ: some keep a window on every desktop through the sticky state,
    // others (Openbox) only through the desktop number "all".
    setState(window, "_NET_WM_STATE_STICKY", sticky);
    if (xcb_connection_t *c = connection())
        setDesktop(window, sticky ? allDesktops : currentDesktop(c));
}

void setSkipTaskbar(QWidget *window, bool skip)
{
    setState(window, "_NET_WM_STATE_SKIP_TASKBAR", skip);
    setState(window, "_NET_WM_STATE_SKIP_PAGER", skip);
}

} // namespace WindowManagerHints
