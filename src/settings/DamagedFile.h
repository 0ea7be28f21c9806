#pragma once

#include <QString>

// A file the program cannot read is never replaced by the next write: it is renamed to
// "<name>.damaged-<local time>" first, so the user can still recover what it held. Such copies
// are readable by the user alone (0600), as the file was meant to be.
namespace DamagedFile {
// Returns the new path, or an empty string when the rename failed.
QString setAside(const QString &filePath);
// A free name beside the file, "<name>.<tag>-<local time>", for a copy kept for the user.
QString asidePath(const QString &filePath, const QString &tag);
} // namespace DamagedFile
