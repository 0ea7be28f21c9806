#pragma once

#include <QString>
#include <QStringList>

// Real keyboard input through the X server's test extension, as a user's keyboard gives it.
namespace KeyboardInput {
// Runs xdotool with the arguments and waits for it.
void xdotool(const QStringList &arguments);
// The X server's lock indicators, by their xset names ("Caps Lock", "Num Lock").
bool isLockOn(const QString &indicator);
// Presses the lock key ("Caps_Lock", "Num_Lock") when its indicator is not yet as wanted.
void setLock(const QString &key, const QString &indicator, bool on);
} // namespace KeyboardInput
