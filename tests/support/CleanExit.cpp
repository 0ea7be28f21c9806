/*
 * Starts a second copy of the running test binary with one extra environment variable, then turns
 * its exit status and standard error into a text that is empty on success.
 */
#include "support/CleanExit.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

QString uncleanExitOfThisProgramWith(const char *variable)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(variable), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    // After a timeout the child still runs; QProcess's destructor kills it on return.
    if (!child.waitForFinished(60000))
        return QStringLiteral("did not end within a minute");
    const QString errors = QString::fromLocal8Bit(child.readAllStandardError());
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return QStringLiteral("ended with status %1: %2").arg(child.exitCode()).arg(errors);
    if (errors.contains(QLatin1String("LEAK")))
        return errors;
    return {};
}
