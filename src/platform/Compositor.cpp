/*
 * Watches for a compositing manager by asking the X server at intervals who owns its selection.
 * The constructor takes the first reading and starts the timer; poll() compares later readings
 * with m_active and emits activeChanged() only when they differ. Without an X connection no timer
 * starts and m_active keeps its initial true.
 */
#include "platform/Compositor.h"

#include "platform/X11Connection.h"

#include <QCoreApplication>

#include <cstdlib>
#include <string>

namespace {
// X11 has no change notification for a selection owner without the XFixes extension; a look
// once a second costs one round trip.
constexpr int pollIntervalMs = 1000;

bool compositingManagerRuns(xcb_connection_t *c)
{
    // Screen 0 gives _NET_WM_CM_S0.
    const std::string name = "_NET_WM_CM_S" + std::to_string(X11Connection::defaultScreenNumber());
    const xcb_atom_t selection = X11Connection::atom(c, name.c_str());
    if (selection == XCB_ATOM_NONE)
        return false;
    xcb_get_selection_owner_reply_t *reply
        = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
    // A failed request leaves no reply and counts as no manager.
    const bool owned = reply && reply->owner != XCB_WINDOW_NONE;
    std::free(reply);
    return owned;
}
} // namespace

Compositor &Compositor::shared()
{
    static Compositor *instance = [] {
        auto *compositor = new Compositor;
        compositor->setParent(QCoreApplication::instance());
        return compositor;
    }();
    return *instance;
}

Compositor::Compositor()
{
    if (!X11Connection::connection())
        return;
    m_active = compositingManagerRuns(X11Connection::connection());
    m_pollTimer.setInterval(pollIntervalMs);
    connect(&m_pollTimer, &QTimer::timeout, this, &Compositor::poll);
    m_pollTimer.start();
}

void Compositor::poll()
{
    const bool active = compositingManagerRuns(X11Connection::connection());
    if (active == m_active)
        return;
    // Stored before the signal, so a slot that calls isActive() gets the new state.
    m_active = active;
    emit activeChanged(active);
}
