#pragma once

#include <QPoint>

class AppDelegate;

namespace CaptureRoadDriver {
// Moves the panel to topLeft, starts a capture and waits until the request has ended; true
// when the panel then shows the capture card that asks to keep the panel on one display.
bool showsOneDisplayCardAfterCaptureAt(AppDelegate &delegate, const QPoint &topLeft);
} // namespace CaptureRoadDriver
