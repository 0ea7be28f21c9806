#pragma once

class QWidget;

// Extended window-manager hints of a top-level window. Without an X11 display they do nothing.
namespace WindowManagerHints {
// On every virtual desktop (_NET_WM_STATE_STICKY and _NET_WM_DESKTOP "all"). Window managers
// drop both when a window is unmapped, so they are set again after each show.
void setSticky(QWidget *window, bool sticky);
// Out of the taskbar and pager, like an accessory window.
void setSkipTaskbar(QWidget *window, bool skip);
bool isX11();
} // namespace WindowManagerHints
