#pragma once

#include <QString>

// Launch at login through the desktop's XDG autostart folder: the entry
// $XDG_CONFIG_HOME/autostart/com.qorvel.lumivane.desktop starts the program when the user logs
// in. An entry the desktop turned off (Hidden, X-GNOME-Autostart-enabled=false) or one that
// starts another program does not start this one.
namespace AutostartEntry {
struct Result
{
    bool succeeded = true;
    QString errorDescription;
};

QString filePath();
// Whether the entry starts the program at programPath when the user logs in.
bool isEnabled(const QString &programPath);
// Writes the entry that starts the program at programPath (an absolute path).
Result enable(const QString &programPath);
// Removes the entry; succeeds also when there is none.
Result disable();

// The entry's text, and its Exec command: the program path as one quoted argument, with the
// characters that the desktop-entry format reserves escaped, so any path runs as written.
QString desktopEntryText(const QString &programPath);
QString execCommand(const QString &programPath);
} // namespace AutostartEntry
