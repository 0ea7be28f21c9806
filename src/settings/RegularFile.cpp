#include "settings/RegularFile.h"

#include <QFile>
#include <QFileInfo>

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
    switch (kindOf(path)) {
    case Kind::missing:
        result.status = Read::Status::missing;
        return result;
    case Kind::other:
        result.status = Read::Status::notRegular;
        result.error = QStringLiteral("%1 is not a regular file.").arg(path);
        return result;
    case Kind::regular:
        break;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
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
