/*
 * Writes the desktop entry that starts a program at login, then checks it with the desktop's own
 * tools and by reading it back. Qt's test mode moves the configuration folder away from the user's
 * own, and any entry file is deleted before each test. One test launches a script through the
 * entry from awkward paths; others place foreign, disabled or blocked entries at the same path and
 * check what counts as on.
 */
#include "platform/AutostartEntry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Nothing here creates or runs a program at this path; it is only written into entries and
// compared with them.
QString program()
{
    return QStringLiteral("/opt/lumivane/lumivane");
}

// Waits up to 30 seconds and returns the normal and the error output together. A crash is reported
// as -1, because exitCode() means something only after a normal exit.
QString run(const QString &program, const QStringList &arguments, int *exitCode = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    process.waitForFinished(30000);
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAll());
}
} // namespace

class TestAutostartEntry : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Qt Test calls this before every row of a data-driven test as well. It removes a file but not
    // a folder, so a test that creates a folder there has to remove it itself.
    void init() { QFile::remove(AutostartEntry::filePath()); }

    void theEntryLivesInTheAutostartFolder()
    {
        QCOMPARE(AutostartEntry::filePath(),
                 QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                     + QStringLiteral("/autostart/com.qorvel.lumivane.desktop"));
    }

    // The desktop's own launcher runs the entry: the program at each of these paths starts.
    void theEntryStartsTheProgramAtAnyPath_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "lumivane";
        QTest::newRow("spaces") << "My Programs/lumivane app";
        QTest::newRow("quote and backtick") << "say \"hi\" `now`";
        // In an Exec line a launcher replaces field codes such as %f, and "$" is special inside
        // quotes, so both have to be escaped to survive as plain characters.
        QTest::newRow("dollar and percent") << "$HOME %f 100%";
        QTest::newRow("backslash") << "back\\slash";
        QTest::newRow("semicolon and hash") << "a;b #c";
        QTest::newRow("non-ASCII") << "澄影 通言";
    }
    void theEntryStartsTheProgramAtAnyPath()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString program = dir.filePath(name);
        // A name such as "My Programs/lumivane app" needs its folder first.
        QVERIFY(QDir().mkpath(QFileInfo(program).absolutePath()));
        const QString marker = dir.filePath(QStringLiteral("started"));
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // Writes the number of its arguments to the marker file. A path split at a blank would
        // start another program or add arguments, so "0" is the only good result.
        script.write(QStringLiteral("#!/bin/sh\necho \"$#\" > '%1'\n").arg(marker).toUtf8());
        // Closing writes the text out, and Linux refuses to execute a file that is still open for
        // writing.
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);

        const AutostartEntry::Result result = AutostartEntry::enable(program);
        QVERIFY2(result.succeeded, qPrintable(result.errorDescription));
        QVERIFY(AutostartEntry::isEnabled(program));
        int exitCode = 0;
        const QString problems
            = run(QStringLiteral("desktop-file-validate"), {AutostartEntry::filePath()}, &exitCode);
        QVERIFY2(exitCode == 0 && problems.trimmed().isEmpty(), qPrintable(problems));

        run(QStringLiteral("gio"), {QStringLiteral("launch"), AutostartEntry::filePath()},
            &exitCode);
        QCOMPARE(exitCode, 0);
        // Started with no arguments: the path stayed one word and no field code expanded.
        const auto argumentCount = [&marker] {
            QFile started(marker);
            return started.open(QIODevice::ReadOnly) ? started.readAll().trimmed() : QByteArray();
        };
        // The launcher can return before the script has written its marker. Until then the lambda
        // gives an empty array, and the comparison is tried again.
        QTRY_COMPARE(argumentCount(), QByteArray("0"));
    }

    // Only an entry that starts this program at login counts as on; writing ours turns any
    // other into one that does.
    void onlyAnEntryThatStartsThisProgramIsOn_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<bool>("on");
        const QByteArray ours = AutostartEntry::desktopEntryText(program()).toUtf8();
        QTest::newRow("ours") << ours << true;
        // Relies on the path being quoted at the end of its line: the closing quote stays and the
        // argument goes between it and the line break.
        QTest::newRow("ours, with an argument a user added")
            << QByteArray(ours).replace("lumivane\"\n", "lumivane\" --quiet\n") << true;
        // Appended at the end, the key falls into the entry's last group, here the main one. The
        // row with a second group below shows that the same key does not count there.
        QTest::newRow("hidden by the desktop") << ours + "Hidden=true\n" << false;
        QTest::newRow("turned off in the session settings")
            << AutostartEntry::desktopEntryText(program())
                   .replace(QStringLiteral("X-GNOME-Autostart-enabled=true"),
                            QStringLiteral("X-GNOME-Autostart-enabled=false"))
                   .toUtf8()
            << false;
        QTest::newRow("another program's")
            << QByteArray("[Desktop Entry]\nType=Application\nName=Other\nExec=/usr/bin/other\n")
            << false;
        // The file name is the same and only the folder differs, so the whole path has to be
        // compared.
        QTest::newRow("another copy of this program")
            << AutostartEntry::desktopEntryText(QStringLiteral("/home/u/old/lumivane")).toUtf8()
            << false;
        QTest::newRow("Hidden in another group")
            << ours + "\n[Desktop Action Quit]\nName=Quit\nHidden=true\n"
            << true;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void onlyAnEntryThatStartsThisProgramIsOn()
    {
        QFETCH(QByteArray, entry);
        QVERIFY(QDir().mkpath(QFileInfo(AutostartEntry::filePath()).absolutePath()));
        QFile file(AutostartEntry::filePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(entry);
        file.close();
        QTEST(AutostartEntry::isEnabled(program()), "on");
        // Runs for each row, so enabling has to replace whatever content was there, the empty file
        // included.
        QVERIFY(AutostartEntry::enable(program()).succeeded);
        QVERIFY(AutostartEntry::isEnabled(program()));
    }

    void aFolderAtThePathIsOff()
    {
        QVERIFY(QDir().mkpath(AutostartEntry::filePath()));
        QVERIFY(!AutostartEntry::isEnabled(program()));
        // init() cannot delete a folder with QFile::remove(), and one left here would block the
        // entry in the tests that follow.
        QVERIFY(QDir().rmdir(AutostartEntry::filePath()));
    }

    void disablingRemovesTheEntryAndNeedsNone()
    {
        QVERIFY(AutostartEntry::enable(QStringLiteral("/usr/bin/lumivane")).succeeded);
        QVERIFY(AutostartEntry::disable().succeeded);
        QVERIFY(!AutostartEntry::isEnabled(QStringLiteral("/usr/bin/lumivane")));
        QVERIFY(!QFileInfo::exists(AutostartEntry::filePath()));
        // Turning off what is already off counts as success, so callers need not ask first.
        QVERIFY(AutostartEntry::disable().succeeded);
    }

    void aFolderThatCannotBeMadeFailsWithAReason()
    {
        const QString folder = QFileInfo(AutostartEntry::filePath()).absolutePath();
        QDir(folder).removeRecursively();
        // A plain file takes the place of the autostart folder, so the folder cannot be created
        // whatever rights the user has.
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const AutostartEntry::Result result = AutostartEntry::enable(QStringLiteral("/usr/bin/x"));
        // Removed before the checks: a failing one returns at once, and the blocker would then
        // stay behind, as init() deletes only the entry itself.
        QFile::remove(folder);
        QVERIFY(!result.succeeded);
        QVERIFY(!result.errorDescription.isEmpty());
        QVERIFY(!AutostartEntry::isEnabled(QStringLiteral("/usr/bin/x")));
    }
};

QTEST_MAIN(TestAutostartEntry)
#include "tst_AutostartEntry.moc"
