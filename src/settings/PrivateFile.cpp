#include "settings/PrivateFile.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PrivateFile {

namespace {
constexpr QFileDevice::Permissions ownerReadWrite = QFileDevice::ReadOwner | QFileDevice::WriteOwner
    | QFileDevice::ReadUser | QFileDevice::WriteUser;

// The kind is checked on the very thing that is narrowed: a path looked at first and changed
// after could have been replaced in between. O_PATH opens no device and waits for no FIFO.
bool narrow(const QString &path, mode_t kind, mode_t mode)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_PATH | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status
    {
    };
    // fchmod does not take an O_PATH descriptor; its /proc name reaches the same inode.
    const bool narrowed = ::fstat(fd, &status) == 0 && (status.st_mode & S_IFMT) == kind
        && ::chmod(QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(), mode) == 0;
    ::close(fd);
    return narrowed;
}
} // namespace

bool restrict(QFileDevice &file)
{
    return file.setPermissions(ownerReadWrite);
}

bool restrict(const QString &filePath)
{
    return narrow(filePath, S_IFREG, 0600);
}

bool restrictFolder(const QString &folderPath)
{
    return narrow(folderPath, S_IFDIR, 0700);
}

} // namespace PrivateFile
