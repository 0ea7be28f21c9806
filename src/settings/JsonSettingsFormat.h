#pragma once

#include <QSettings>

#include <optional>

// QSettings' INI format loses value types; the settings rules depend on them, so the store is a
// flat JSON object whose booleans, numbers and strings keep their types. A file that is not a
// JSON object is renamed to "<name>.damaged-<time>" when the store reads it, with a line on
// standard output, and the store starts empty.
// Only a plain file is read or written: anything else at its place (a device, a FIFO, a folder,
// a dangling link) is left alone with one line saying so, and the store goes on in memory. A
// file larger than maxFileBytes is kept aside unread, like a damaged one.
namespace JsonSettingsFormat {
// Far above what any settings file holds.
inline constexpr qint64 maxFileBytes = 4 * 1024 * 1024;

QSettings::Format format();
// The path the store's QSettings should use for filePath: filePath itself, or none (an empty
// path, which QSettings keeps in memory only) when something other than a plain file is there.
QString storePath(const QString &filePath);
bool read(QIODevice &device, QSettings::SettingsMap &map);
// What a plain file at filePath holds; none when it is missing, no plain file, larger than
// maxFileBytes or no JSON object.
std::optional<QSettings::SettingsMap> readFile(const QString &filePath);
// The one line that says something other than a plain file is at filePath, and what follows.
void sayLeftAlone(const QString &filePath, const char *outcome);
bool write(QIODevice &device, const QSettings::SettingsMap &map);
} // namespace JsonSettingsFormat
