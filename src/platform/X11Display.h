#pragma once

// Whether the X11 display the program would show on can be opened. Qt aborts when it cannot,
// with a message that blames the installation; the program asks first and says what is missing.
namespace X11Display {
// True unless the program is to run on X11 (no other Qt platform was chosen) and no X11
// display answers: DISPLAY unset, or a Wayland session without Xwayland.
bool isReachable();
} // namespace X11Display
