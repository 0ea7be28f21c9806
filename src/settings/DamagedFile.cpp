#include "settings/DamagedFile.h"

#include "settings/PrivateFile.h"

#include <QDateTime>
#include <QFile>

namespace DamagedFile {

QString asidePath(const QString &filePath, const QString &tag)
{
    const QString stem = filePath + QLatin1Char('.') + tag + QLatin1Char('-')
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // A second file kept within the same second must not replace the first one.
    QString aside = stem;
    for (int n = 2; QFile::exists(aside); ++n)
        aside = stem + QLatin1Char('-') + QString::number(n);
    return aside;
}

QString setAside(const QString &filePath)
{
    const QString aside = asidePath(filePath, QStringLiteral("damaged"));
    if (!QFile::rename(filePath, aside))
        return QString();
    // It holds what the file held, for the user alone, wherever the file was kept.
    PrivateFile::restrict(aside);
    return aside;
}

} // namespace DamagedFile
