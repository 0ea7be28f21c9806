#pragma once

#include <QFileInfo>
#include <QString>

// What a test puts at a file's place that is not a plain file, and the check that the program
// left it as it was.
namespace NonRegularFile {
// The kinds, one row each under the given boolean column of a data table: "device" (a link to
// /dev/zero, false: only read, since a faulty write would replace the device), "fifo",
// "folder" and "dangling" (a link to a file that does not exist).
void addRows(const char *writesColumn);
// Places the kind at path; a dangling link points at missingTarget.
bool place(const QString &kind, const QString &path, const QString &missingTarget);
// Whether path is still what `before` saw and nothing appeared at missingTarget.
bool isLeftAlone(const QFileInfo &before, const QString &path, const QString &missingTarget);
} // namespace NonRegularFile
