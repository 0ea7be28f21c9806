/*
 * Blocks the caller while a child process runs, then decodes its output as UTF-8.
 */
#include "support/ProcessOutput.h"

#include <QProcess>

QString processOutput(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput());
}
