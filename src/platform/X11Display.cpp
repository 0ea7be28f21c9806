/*
 * Tests whether an X server answers by opening and closing a connection of its own, so no
 * application object is needed.
 */
#include "platform/X11Display.h"

#include <QByteArray>
#include <QtGlobal>

#include <xcb/xcb.h>

namespace X11Display {

bool isReachable()
{
    // Another Qt platform chosen explicitly, such as offscreen, needs no X server.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb"))
        return true;
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    // xcb_connect() never returns null; failure shows only here, and even a failed connection must
    // be disconnected.
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reachable;
}

} // namespace X11Display
