/*
 * Starts the built program as a child process, with the display variables chosen by each data row,
 * then checks how it exits and what it prints. The test needs no GUI, so it can run without a
 * display of its own.
 */
#include "support/TestEnvironment.h"

#include <QProcess>
#include <QTest>

// Launched where no X11 display answers, the program says so in one line and exits 1 instead
// of letting Qt abort with a message that blames the installation.
class TestNoDisplay : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestEnvironment::isolate(); }

    void withoutAnX11DisplayItSaysSoAndExits_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("wayland");
        QTest::newRow("DISPLAY unset") << QString() << QString();
        QTest::newRow("display that does not answer") << ":97" << QString();
        QTest::newRow("Wayland without Xwayland") << QString() << "wayland-0";
    }
    void withoutAnX11DisplayItSaysSoAndExits()
    {
        QFETCH(QString, display);
        QFETCH(QString, wayland);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The child would otherwise inherit the session's values. All three go first,
        // QT_QPA_PLATFORM too because it could select a platform that needs no X server.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        // An empty column leaves the variable unset, not set to an empty string.
        if (!display.isEmpty())
            environment.insert(QStringLiteral("DISPLAY"), display);
        if (!wayland.isEmpty())
            environment.insert(QStringLiteral("WAYLAND_DISPLAY"), wayland);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(LUMIVANE_BINARY), {});
        QVERIFY(program.waitForFinished(10000));
        // A Qt abort would show up here as CrashExit.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        // Skipping empty parts drops the piece after the final newline, so "text\n" counts as one
        // line.
        const QStringList lines = QString::fromUtf8(program.readAllStandardError())
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().startsWith(QLatin1String("Lumivane needs an X11 display")),
                 qPrintable(lines.first()));
        QCOMPARE(program.readAllStandardOutput(), QByteArray());
    }
};

QTEST_GUILESS_MAIN(TestNoDisplay)
#include "tst_NoDisplay.moc"
