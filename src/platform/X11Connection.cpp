/*
 * Reaches the X display through Qt's native interface and adds small blocking helpers on top of
 * it. The accessors look the application up on each call and fall back to null, an empty name or
 * screen 0 when there is no X11. atom() and roundTrip() need a valid connection from the caller.
 */
#include "platform/X11Connection.h"

#include <QGuiApplication>

#include <X11/Xlib.h>

#include <cstdlib>
#include <cstring>

namespace X11Connection {

namespace {
QNativeInterface::QX11Application *x11Application()
{
    // Null before the application object exists as well as on another platform.
    return qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
}
} // namespace

xcb_connection_t *connection()
{
    auto *x11 = x11Application();
    return x11 ? x11->connection() : nullptr;
}

QByteArray displayName()
{
    auto *x11 = x11Application();
    return x11 && x11->display() ? QByteArray(DisplayString(x11->display())) : QByteArray();
}

int defaultScreenNumber()
{
    auto *x11 = x11Application();
    return x11 && x11->display() ? DefaultScreen(x11->display()) : 0;
}

xcb_screen_t *defaultScreen()
{
    xcb_connection_t *c = connection();
    if (!c)
        return nullptr;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    // XCB has no lookup by number, so the iterator steps that many screens; running out of screens
    // gives null.
    for (int i = defaultScreenNumber(); it.rem && i > 0; --i)
        xcb_screen_next(&it);
    return it.rem ? it.data : nullptr;
}

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    // The 0 lets the server create a name it doesn't know yet, so XCB_ATOM_NONE means the request
    // failed. Each call waits for a reply.
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

void roundTrip(xcb_connection_t *connection)
{
    // The server handles a connection's requests in order, so any reply proves the earlier ones
    // were processed; its content is thrown away.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

} // namespace X11Connection
