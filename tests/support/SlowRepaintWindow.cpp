/*
 * Runs a plain X11 window from a private thread that lives no longer than the object. That thread
 * alone uses the connection; the stop flag and the paint count are atomics shared with the owner.
 * An exposure arms a deadline, and the loop fills the window once it has passed.
 */
#include "support/SlowRepaintWindow.h"

#include <xcb/xcb.h>

#include <poll.h>

#include <chrono>
#include <cstdlib>

// The thread starts here, and m_thread is the last member declared, so serve() finds the other
// members already initialised.
SlowRepaintWindow::SlowRepaintWindow(const QRect &geometry, QRgb colour, int delayMs)
    : m_geometry(geometry)
    , m_colour(colour)
    , m_delayMs(delayMs)
    , m_thread([this] { serve(); })
{ }

SlowRepaintWindow::~SlowRepaintWindow()
{
    m_stop = true;
    m_thread.join();
}

void SlowRepaintWindow::serve()
{
    using Clock = std::chrono::steady_clock;
    int screenNumber = 0;
    xcb_connection_t *c = xcb_connect(nullptr, &screenNumber);
    // Without a display the thread ends at once and paints() stays 0; XCB wants even a failed
    // connection disconnected.
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = screenNumber; it.rem && i > 0; --i)
        xcb_screen_next(&it);
    const xcb_screen_t *screen = it.data;
    const xcb_window_t window = xcb_generate_id(c);
    // Placed exactly where asked, without the window manager's frame.
    const uint32_t values[] = {screen->white_pixel, 1, XCB_EVENT_MASK_EXPOSURE};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, int16_t(m_geometry.x()),
                      int16_t(m_geometry.y()), uint16_t(m_geometry.width()),
                      uint16_t(m_geometry.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    const xcb_gcontext_t gc = xcb_generate_id(c);
    // Drops the alpha byte: 0xff336699 becomes 0x336699.
    const uint32_t foreground = m_colour & 0xffffff;
    xcb_create_gc(c, gc, window, XCB_GC_FOREGROUND, &foreground);
    xcb_map_window(c, window);
    // Beneath every other window, as a window the panel floats over.
    const uint32_t below = XCB_STACK_MODE_BELOW;
    xcb_configure_window(c, window, XCB_CONFIG_WINDOW_STACK_MODE, &below);
    xcb_flush(c);

    bool exposed = false;
    Clock::time_point paintAt;
    while (!m_stop) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
            // The mask removes the sent-event bit, and a count of 0 marks the last Expose of a
            // series. Exposures arriving while a paint is pending don't postpone it.
            if ((event->response_type & 0x7f) == XCB_EXPOSE
                && reinterpret_cast<xcb_expose_event_t *>(event)->count == 0 && !exposed) {
                exposed = true;
                paintAt = Clock::now() + std::chrono::milliseconds(m_delayMs);
            }
            std::free(event);
        }
        if (exposed && Clock::now() >= paintAt) {
            const xcb_rectangle_t all {0, 0, uint16_t(m_geometry.width()),
                                       uint16_t(m_geometry.height())};
            xcb_poly_fill_rectangle(c, window, gc, 1, &all);
            xcb_flush(c);
            exposed = false;
            ++m_paints;
        }
        // Waits at most 2 ms, so the deadline and m_stop are rechecked even when the server sends
        // nothing.
        pollfd descriptor {xcb_get_file_descriptor(c), POLLIN, 0};
        poll(&descriptor, 1, 2);
    }
    xcb_destroy_window(c, window);
    xcb_disconnect(c);
}
