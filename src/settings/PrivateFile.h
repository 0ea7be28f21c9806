#pragma once

#include <QString>

class QFileDevice;

// The settings and the history hold what the user translated and chose: only the user may read
// them. A file written by replacing it keeps the permissions it had, so they are set again at
// every write, which also narrows a file that was created wider.
// Only what is a plain file (or folder) is narrowed: a link at the file's place may point at a
// device, a FIFO or a folder, whose permissions are not the program's to change.
namespace PrivateFile {
// Read and write for the owner only (0600); false when the permissions could not be set.
bool restrict(QFileDevice &file);
// The same for the plain file at filePath, or at the end of a link there; anything else is
// left as it is (false).
bool restrict(const QString &filePath);
// A folder of the program's own: the owner alone may list or enter it (0700). Anything at the
// path that is no folder is left as it is (false).
bool restrictFolder(const QString &folderPath);
} // namespace PrivateFile
