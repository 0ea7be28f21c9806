#include "settings/DamagedFile.h"

#include <QDateTime>
#include <QFile>

namespace DamagedFile {

QString setAside(const QString &filePath)
{
    const QString stem = filePath + QStringLiteral(".damaged-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // A second damaged file within the same second must not replace the first one kept.
    QString aside = stem;
    for (int n = 2; QFile::exists(aside); ++n)
        aside = stem + QLatin1Char('-') + QString::number(n);
    return QFile::rename(filePath, aside) ? aside : QString();
}

} // namespace DamagedFile
