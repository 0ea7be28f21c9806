#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include <optional>

// A window's frame as the settings store keeps it between runs: the window's rectangle and the
// available area of the screen that held it, eight whole numbers in one string
// ("x y width height screenX screenY screenWidth screenHeight").
namespace WindowFrameAutosave {
QString encode(const QRect &frame, const QRect &screen);
// The stored frame and screen; nothing for a value of any other shape or an empty size.
std::optional<std::pair<QRect, QRect>> decode(const QString &stored);

// Where a stored frame opens on the screens there are now (available areas, primary first):
// on the screen it was saved on when that screen is still there, else where it lies. A frame
// that no longer touches any screen moves onto the primary one, keeping its size where it
// fits. The size never drops below the minimum.
QRect restoredFrame(const QRect &frame, const QRect &savedScreen, const QList<QRect> &screens,
                    const QSize &minimum);
} // namespace WindowFrameAutosave
