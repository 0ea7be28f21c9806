#pragma once

#include <QSettings>

// QSettings' INI format loses value types; the settings rules depend on them, so the store is a
// flat JSON object whose booleans, numbers and strings keep their types.
namespace JsonSettingsFormat {
QSettings::Format format();
bool read(QIODevice &device, QSettings::SettingsMap &map);
bool write(QIODevice &device, const QSettings::SettingsMap &map);
// Renames a file that exists but is not a JSON object to "<name>.damaged-<time>" and says so
// on standard output. Returns whether it did.
bool setAsideIfDamaged(const QString &filePath);
} // namespace JsonSettingsFormat
