/*
 * Supplies the data rows, puts the named kind of object at a path, and compares the path before
 * and after the program has run. The strings in the rows are the ones place() tests for, so both
 * must change together. A test takes its snapshot after placing the object and before the program
 * touches it.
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
    QTest::newRow("link to a FIFO") << "fifo link" << true;
    QTest::newRow("link to a folder") << "folder link" << true;
    QTest::newRow("dangling link") << "dangling" << true;
}

namespace {
// Modes a faulty narrowing to 0600 would change.
bool makeFifo(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    // mkfifo's mode is narrowed by the process's umask, so chmod sets the exact bits.
    return ::mkfifo(name.constData(), 0600) == 0 && ::chmod(name.constData(), 0644) == 0;
}

bool makeFolder(const QString &path)
{
    return QDir().mkpath(path) && ::chmod(QFile::encodeName(path).constData(), 0755) == 0;
}
} // namespace

bool place(const QString &kind, const QString &path, const QString &missingTarget)
{
    if (kind == QLatin1String("device"))
        return QFile::link(QStringLiteral("/dev/zero"), path);
    if (kind == QLatin1String("fifo"))
        return makeFifo(path);
    // A missingTarget of /a/x gives /a/x-target, so missingTarget itself stays absent, as
    // isLeftAlone() demands.
    if (kind == QLatin1String("folder"))
        return makeFolder(path);
    // A link's target lives beside the missing one, away from the file's own folder.
    const QString target = missingTarget + QStringLiteral("-target");
    // mkfifo creates no parent folders, so the target's folder comes first; makeFolder() needs no
    // such step because mkpath creates the parents.
    if (kind == QLatin1String("fifo link"))
        return QDir().mkpath(QFileInfo(target).absolutePath()) && makeFifo(target)
            && QFile::link(target, path);
    if (kind == QLatin1String("folder link"))
        return makeFolder(target) && QFile::link(target, path);
    // Reached by "dangling" and by any kind not matched above; a symbolic link can be made without
    // its target existing.
    return QFile::link(missingTarget, path);
}

QFileInfo snapshot(const QString &path)
{
    QFileInfo info(path);
    // QFileInfo reads each attribute when first asked: read them all now.
    info.stat();
    (void)info.symLinkTarget();
    (void)info.permissions();
    return info;
}

bool isLeftAlone(const QFileInfo &before, const QString &path, const QString &missingTarget)
{
    const QFileInfo after(path);
    // permissions() are those of a link's target.
    return after.isSymLink() == before.isSymLink() && after.isDir() == before.isDir()
        && after.symLinkTarget() == before.symLinkTarget()
        && after.permissions() == before.permissions() && !QFileInfo::exists(missingTarget);
}

} // namespace NonRegularFile
