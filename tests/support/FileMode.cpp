/*
 * Masks the mode from stat, which follows symbolic links, so 0100600 for a regular file becomes
 * 0600.
 */
#include "support/FileMode.h"

#include <QFile>

#include <sys/stat.h>

int fileMode(const QString &path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return -1;
    return int(status.st_mode & 07777);
}
