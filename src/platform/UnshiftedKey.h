#pragma once

#include <QtGlobal>

#include <optional>

// The key a key press was made on, whatever Shift or another level made it type: the X keysym
// of the keycode's first level (the 1 of a 1/! key, the a of A).
namespace UnshiftedKey {
// None off X11, or when the keycode has no keysym on this keyboard.
std::optional<quint32> keysym(quint32 nativeKeycode);
} // namespace UnshiftedKey
