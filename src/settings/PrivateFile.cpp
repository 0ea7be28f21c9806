/*
 * Sets fixed owner-only permissions on files and folders and returns whether that worked.
 */
#include "settings/PrivateFile.h"

#include <QFile>

namespace PrivateFile {

namespace {
// Group and other bits are absent, so setting this also takes away access they had.
constexpr QFileDevice::Permissions ownerReadWrite = QFileDevice::ReadOwner | QFileDevice::WriteOwner
    | QFileDevice::ReadUser | QFileDevice::WriteUser;
} // namespace

bool restrict(QFileDevice &file)
{
    return file.setPermissions(ownerReadWrite);
}

bool restrict(const QString &filePath)
{
    return QFile::setPermissions(filePath, ownerReadWrite);
}

bool restrictFolder(const QString &folderPath)
{
    // Without the execute bits the owner could not reach the files inside.
    return QFile::setPermissions(folderPath,
                                 ownerReadWrite | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

} // namespace PrivateFile
