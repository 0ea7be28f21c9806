#pragma once

// The X server's one screen split into two displays side by side, 960 x 1080 root pixels each,
// with RandR monitors: Qt sees two screens. The right-hand one is the primary display. A test
// program splits before it makes its QApplication; each runs on a desktop of its own, so the
// split ends with it.
namespace SplitScreen {
bool split();
void join();
} // namespace SplitScreen
