/*
 * Lists the unusual file kinds as test data rows, creates one on disk and later compares the path
 * with its earlier state. The strings in the rows are the ones place() compares with, so both must
 * change together.
 */
#include "support/NonRegularFile.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

namespace NonRegularFile {

void addRows(const char *writesColumn)
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>(writesColumn);
    QTest::newRow("link to an endless device") << "device" << false;
    QTest::newRow("FIFO") << "fifo" << true;
    QTest::newRow("folder") << "folder" << true;
    QTest::newRow("dangling link") << "dangling" << true;
}

bool place(const QString &kind, const QString &path, const QString &missingTarget)
{
    if (kind == QLatin1String("device"))
        return QFile::link(QStringLiteral("/dev/zero"), path);
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (kind == QLatin1String("folder"))
        return QDir().mkpath(path);
    // Every string not matched above ends here, so "dangling" needs no test of its own.
    return QFile::link(missingTarget, path);
}

bool isLeftAlone(const QFileInfo &before, const QString &path, const QString &missingTarget)
{
    const QFileInfo after(path);
    // A write through a dangling link creates missingTarget and leaves the link itself unchanged,
    // hence the last test.
    return after.isSymLink() == before.isSymLink() && after.isDir() == before.isDir()
        && after.symLinkTarget() == before.symLinkTarget() && !QFileInfo::exists(missingTarget);
}

} // namespace NonRegularFile
