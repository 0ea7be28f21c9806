#include "settings/DamagedFile.h"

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
    return QFile::rename(filePath, aside) ? aside : QString();
}

} // namespace DamagedFile
