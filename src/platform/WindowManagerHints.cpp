#include "platform/WindowManagerHints.h"

#include "platform/X11Connection.h"

#include <QWidget>

namespace {
using X11Connection::atom;
using X11Connection::connection;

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
    xcb_screen_t *screen = X11Connection::defaultScreen();
    if (!screen)
        return;
    if (window->isVisible()) {
        xcb_client_message_event_t event {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = id;
        event.type = wmState;
        event.data.data32[0] = on ? 1 : 0; // _NET_WM_STATE_ADD / _REMOVE
        event.data.data32[1] = state;
        event.data.data32[3] = 1; // source: a normal application
        xcb_send_event(c, 0, screen->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&event));
    } else if (on) {
        xcb_change_property(c, XCB_PROP_MODE_APPEND, id, wmState, XCB_ATOM_ATOM, 32, 1, &state);
    }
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
    setState(window, "_NET_WM_STATE_STICKY", sticky);
}

void setSkipTaskbar(QWidget *window, bool skip)
{
    setState(window, "_NET_WM_STATE_SKIP_TASKBAR", skip);
    setState(window, "_NET_WM_STATE_SKIP_PAGER", skip);
}

} // namespace WindowManagerHints
