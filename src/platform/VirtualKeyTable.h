#pragma once

#include <QString>
#include <Qt>
#include <QtGlobal>

#include <optional>

// The one table between the settings' virtual key codes (T = 17, Return = 36, the codes the
// settings file has always stored), Qt's keys and X keysyms, and the conversions between the
// settings' modifier flags and Qt's modifiers.
namespace VirtualKeyTable {
std::optional<int> macCodeForQtKey(int qtKey);
std::optional<int> qtKeyForMacCode(int macCode);
// The X keysym of the key, for the global key grab.
std::optional<quint32> keysymForMacCode(int macCode);
// The key of an unshifted X keysym (a, 1, slash; never A or exclam).
std::optional<int> macCodeForKeysym(quint32 keysym);

inline constexpr int returnKeyCode = 36;

// The settings' modifier flags: Command (Super here), Shift, Option (Alt here) and Control.
inline constexpr qint64 commandFlag = 1 << 20;
inline constexpr qint64 shiftFlag = 1 << 17;
inline constexpr qint64 optionFlag = 1 << 19;
inline constexpr qint64 controlFlag = 1 << 18;

// Bits other than the four flags are ignored.
Qt::KeyboardModifiers qtModifiersForMacFlags(qint64 flags);
// Modifiers other than Super, Shift, Alt and Control (the keypad flag, for one) are dropped.
qint64 macFlagsForQtModifiers(Qt::KeyboardModifiers modifiers);

// A combination as this desktop writes it: "Ctrl+Alt+T", "Super+F5", "Alt+Return", the
// modifiers in the order Super, Ctrl, Alt, Shift; empty for a key the table does not hold.
QString displayText(qint64 flags, int macCode);
} // namespace VirtualKeyTable
