#pragma once

#include <QByteArray>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

// The application's own X11 connection, shared by the helpers that talk to the window manager.
namespace X11Connection {
// Null when the program does not run on an X11 display.
xcb_connection_t *connection();
// The name of the display the application shows on, for a second connection to it; empty off X11.
QByteArray displayName();
// The screen the application's windows live on.
xcb_screen_t *defaultScreen();
int defaultScreenNumber();
xcb_atom_t atom(xcb_connection_t *connection, const char *name);
// Waits until the server has carried out every request sent so far on the connection.
void roundTrip(xcb_connection_t *connection);
} // namespace X11Connection

// An xcb reply freed when it goes out of scope.
template<typename Reply> std::unique_ptr<Reply, decltype(&std::free)> ownReply(Reply *reply)
{
    return {reply, &std::free};
}
