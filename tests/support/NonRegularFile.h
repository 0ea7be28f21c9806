#pragma once

#include <QFileInfo>
#include <QString>

// What a test puts at a file's place that is not a plain file, and the check that the program
// left it as it was.
namespace NonRegularFile {
// The kinds, one row each under the given boolean column of a data table: "device" (a link to
// /dev/zero, false: only read, since a faulty write would replace the device), "fifo",
// "folder", "fifo link" and "folder link" (links to a FIFO and a folder of the test's own) and
// "dangling" (a link to a file that does not exist).
void addRows(const char *writesColumn);
// Places the kind at path; a dangling link points at missingTarget.
bool place(const QString &kind, const QString &path, const QString &missingTarget);
// What is at path now, read at once, for isLeftAlone.
QFileInfo snapshot(const QString &path);
// Whether path is still what `before` saw, its permissions (a link's target's) included, and
// nothing appeared at missingTarget.
bool isLeftAlone(const QFileInfo &before, const QString &path, const QString &missingTarget);
} // namespace NonRegularFile
