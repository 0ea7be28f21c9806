#pragma once

#include <QSettings>

// QSettings' INI format loses value types; the settings rules depend on them, so the store is a
// flat JSON object whose booleans, numbers and strings keep their types. A file that is not a
// JSON object is renamed to "<name>.damaged-<time>" when the store reads it, with a line on
// standard output, and the store starts empty.
namespace JsonSettingsFormat {
QSettings::Format format();
bool read(QIODevice &device, QSettings::SettingsMap &map);
bool write(QIODevice &device, const QSettings::SettingsMap &map);
} // namespace JsonSettingsFormat
