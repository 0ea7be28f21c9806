#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {
const QString script = QStringLiteral(LUMIVANE_SOURCE_DIR "/scripts/with-test-session");

// Alive, not ended and waiting to be reaped.
bool isRunning(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype afterName = line.lastIndexOf(')');
    return afterName > 0 && line.mid(afterName + 2, 1) != "Z";
}

} // namespace

// The private session the suite runs in: it must never reach into the user's own session.
class TestTestSession : public QObject
{
    Q_OBJECT
private slots:
    // Another keyring daemon of the same user that started just after the session's own (a
    // second session, or the user's desktop) is left running when the session ends; only the
    // one serving the session's bus is ended, and it has no display to prompt on.
    void endsOnlyItsOwnKeyringDaemon()
    {
        QTemporaryDir dir;
        const QString decoyPidFile = dir.filePath(QStringLiteral("decoy.pid"));
        // A gnome-keyring-daemon in front of the real one that, once the real one is up,
        // starts a newer process of the same name.
        const QString shim = dir.filePath(QStringLiteral("gnome-keyring-daemon"));
        QFile shimFile(shim);
        QVERIFY(shimFile.open(QIODevice::WriteOnly));
        shimFile.write("#!/bin/bash\n"
                       "/usr/bin/gnome-keyring-daemon \"$@\"\n"
                       "status=$?\n"
                       "(exec -a gnome-keyring-daemon sleep 60) </dev/null >/dev/null 2>&1 &\n"
                       "echo $! >\"$DECOY_PID_FILE\"\n"
                       "exit $status\n");
        shimFile.close();
        QVERIFY(shimFile.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        QProcess session;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PATH"),
                           dir.path() + QLatin1Char(':')
                               + environment.value(QStringLiteral("PATH")));
        environment.insert(QStringLiteral("DECOY_PID_FILE"), decoyPidFile);
        session.setProcessEnvironment(environment);
        session.start(script,
                      {QStringLiteral("sh"), QStringLiteral("-c"),
                       QStringLiteral("gdbus call --session --dest org.freedesktop.DBus "
                                      "--object-path /org/freedesktop/DBus --method "
                                      "org.freedesktop.DBus.GetConnectionUnixProcessID "
                                      "org.freedesktop.secrets")});
        QVERIFY(session.waitForFinished(60000));
        QCOMPARE(session.exitCode(), 0);
        const QString reply = QString::fromUtf8(session.readAllStandardOutput()).trimmed();
        const qint64 keyring
            = reply.section(QLatin1Char(' '), 1).section(QLatin1Char(','), 0, 0).toLongLong();
        QFile decoyFile(decoyPidFile);
        QVERIFY(decoyFile.open(QIODevice::ReadOnly));
        const qint64 decoy = decoyFile.readAll().trimmed().toLongLong();
        QVERIFY2(keyring > 0, qPrintable(reply));
        QVERIFY(decoy > 0 && decoy != keyring);

        QVERIFY2(isRunning(decoy), "the newer daemon of another session was ended");
        ::kill(pid_t(decoy), SIGTERM);
        QTRY_VERIFY(!isRunning(keyring));
    }

    void keyringHasNoDisplay()
    {
        QProcess session;
        session.start(
            script,
            {QStringLiteral("sh"), QStringLiteral("-c"),
             QStringLiteral("pid=$(gdbus call --session --dest org.freedesktop.DBus "
                            "--object-path /org/freedesktop/DBus --method "
                            "org.freedesktop.DBus.GetConnectionUnixProcessID "
                            "org.freedesktop.secrets | sed 's/^(uint32 \\([0-9]*\\),)$/\\1/'); "
                            "echo \"$DISPLAY\"; tr '\\0' '\\n' </proc/$pid/environ")});
        QVERIFY(session.waitForFinished(60000));
        QCOMPARE(session.exitCode(), 0);
        const QStringList lines
            = QString::fromUtf8(session.readAllStandardOutput()).split(QLatin1Char('\n'));
        QVERIFY2(lines.first().startsWith(QLatin1Char(':')), "the command has the display");
        QVERIFY(lines.size() > 2);
        for (const QString &line : lines.mid(1))
            QVERIFY2(!line.startsWith(QLatin1String("DISPLAY=")), qPrintable(line));
    }
};

QTEST_GUILESS_MAIN(TestTestSession)
#include "tst_TestSession.moc"
