#include "support/LoopbackHttpServer.h"
#include "support/ProcessOutput.h"
#include "support/TestEnvironment.h"
#include "support/UserSession.h"

#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QTest>

namespace {

// Compared with the program's whole standard output, so a change to the program's wording has to
// be made here as well.
const QString handOverLine = QStringLiteral("Lumivane is already running; its panel is shown.");

// The panel's window of a copy: the one viewable window of its process.
QString panelWindowOf(const QProcess &program)
{
    return viewableWindowsOf(program).value(0);
}

} // namespace

// One running copy per user and display: two copies would each write their own history over
// the other's.
class TestSingleInstance : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestEnvironment::isolate(); }
    void cleanupTestCase() { UserSession::forgetServiceKey(); }

    void aSecondLaunchShowsTheRunningCopysPanel_data()
    {
        QTest::addColumn<QString>("panelBefore");
        QTest::newRow("panel hidden") << "hidden";
        QTest::newRow("panel minimized") << "minimized";
        QTest::newRow("panel shown") << "shown";
    }
    void aSecondLaunchShowsTheRunningCopysPanel()
    {
        QFETCH(QString, panelBefore);
        LoopbackHttpServer service;
        UserSession user;
        user.translateWith(service);

        auto page = pageBeneathThePanel(QStringLiteral("Quarterly Field Notes"));
        QVERIFY(page);
        QProcess first;
        QVERIFY(user.launch(first).startsWith(QLatin1String("Lumivane ")));
        const QString panel = panelWindowOf(first);
        QVERIFY(!panel.isEmpty());
        QTest::qWait(500);
        doubleClickThePanel();
        QTRY_COMPARE_WITH_TIMEOUT(user.history().value_or(HistoryItems()).size(), 1, 30000);

        if (panelBefore == QLatin1String("hidden")) {
            // Its close button, the first dot at the top left.
            processOutput(QStringLiteral("xdotool"),
                          {QStringLiteral("mousemove"), QStringLiteral("732"),
                           QStringLiteral("412"), QStringLiteral("click"), QStringLiteral("1")});
        } else if (panelBefore == QLatin1String("minimized")) {
            processOutput(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), panel});
        }
        if (panelBefore != QLatin1String("shown"))
            QTRY_VERIFY(!isViewable(panel));

        QProcess second;
        user.start(second);
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(second.readAllStandardOutput())
                     .split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                 QStringList {handOverLine});
        QTRY_VERIFY(isViewable(panel));
        QCOMPARE(first.state(), QProcess::Running);

        // The running copy goes on translating and keeps every entry.
        page->setText(QStringLiteral("Reservoir Levels"));
        QTest::qWait(300);
        doubleClickThePanel();
        QTRY_COMPARE_WITH_TIMEOUT(user.history().value_or(HistoryItems()).size(), 2, 30000);
        stopProgram(first);
        QCOMPARE(first.exitCode(), 0);
        const HistoryItems history = *user.history();
        // Each entry leads with the service's answer for the first block.
        QVERIFY2(history.at(0).translatedText.startsWith(QLatin1String("translation 2")),
                 qPrintable(history.at(0).translatedText));
        QVERIFY2(history.at(1).translatedText.startsWith(QLatin1String("translation 1")),
                 qPrintable(history.at(1).translatedText));
    }

    // A copy that crashed leaves its lock and socket behind: the next launch runs all the same,
    // and the one after it hands over to that one.
    void aCrashedCopyDoesNotBlockTheNextLaunch()
    {
        UserSession user;
        QProcess crashed;
        QVERIFY(user.launch(crashed).startsWith(QLatin1String("Lumivane ")));
        crashed.kill();
        QVERIFY(crashed.waitForFinished(10000));
        QVERIFY(!QDir(user.runtime()).entryList(QDir::Files | QDir::System).isEmpty());

        QProcess next;
        QVERIFY(user.launch(next).startsWith(QLatin1String("Lumivane ")));
        QProcess later;
        user.start(later);
        QVERIFY(later.waitForFinished(10000));
        QCOMPARE(later.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(later.readAllStandardOutput()).trimmed(), handOverLine);
        QCOMPARE(next.state(), QProcess::Running);
        stopProgram(next);
        QCOMPARE(next.exitCode(), 0);
    }
};

QTEST_MAIN(TestSingleInstance)
#include "tst_SingleInstance_x11.moc"
