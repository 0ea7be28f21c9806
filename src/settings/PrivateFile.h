#pragma once

#include <QString>

class QFileDevice;

// The settings and the history hold what the user translated and chose: only the user may read
// them. A file written by replacing it keeps the permissions it had, so they are set again at
// every write, which also narrows a file that was created wider.
namespace PrivateFile {
// Read and write for the owner only (0600); false when the permissions could not be set.
bool restrict(QFileDevice &file);
bool restrict(const QString &filePath);
// A folder of the program's own: the owner alone may list or enter it (0700).
bool restrictFolder(const QString &folderPath);
} // namespace PrivateFile
