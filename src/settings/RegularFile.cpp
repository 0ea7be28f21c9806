#include "settings/RegularFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace RegularFile {

Kind kindOf(const QString &path)
{
    const QFileInfo info(path);
    // A dangling link does not exist, yet a write would create whatever it points at.
    if (!info.exists())
        return info.isSymLink() ? Kind::other : Kind::missing;
    return info.isFile() ? Kind::regular : Kind::other;
}

Read read(const QString &path, qint64 maxBytes)
{
    Read result;
    const auto notRegular = [&] {
        result.status = Read::Status::notRegular;
        result.error = QStringLiteral("%1 is not a regular file.").arg(path);
        return result;
    };
    switch (kindOf(path)) {
    case Kind::missing:
        result.status = Read::Status::missing;
        return result;
    case Kind::other:
        return notRegular();
    case Kind::regular:
        break;
    }
    // Non-blocking, and checked again on what was opened: a FIFO put there since the look
    // above must not hold the reader until a writer comes.
    const int fd
        = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        result.error = QString::fromLocal8Bit(std::strerror(errno));
        return result;
    }
    struct stat status
    {
    };
    QFile file;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return notRegular();
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        result.error = file.errorString();
        return result;
    }
    // One byte more than allowed tells a file at the limit from one beyond it.
    result.data = file.read(maxBytes + 1);
    if (result.data.size() > maxBytes) {
        result.data.clear();
        result.status = Read::Status::tooLarge;
        result.error
            = QStringLiteral("The file is larger than %1 MB.").arg(maxBytes / (1024 * 1024));
        return result;
    }
    if (file.error() != QFile::NoError) {
        result.data.clear();
        result.error = file.errorString();
        return result;
    }
    result.status = Read::Status::read;
    return result;
}

} // namespace RegularFile
