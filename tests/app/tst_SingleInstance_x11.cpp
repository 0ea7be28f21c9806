/*
 * Runs the built program as separate processes on an X11 display and checks that a second launch
 * hands over to the copy already running, and that a killed copy does not stand in the way of the
 * next. UserFolders gives each test its own settings, data and runtime folders, so processes
 * started from one object share them. The tests work from outside the program: xdotool finds
 * windows and clicks, xwininfo tells whether a window is shown, and the history file on disk tells
 * when a translation has finished. The clicks use fixed screen points, so the page, the panel and
 * the screen have to keep their places and sizes.
 */
#include "history/HistoryFileFormat.h"
#include "support/LoopbackHttpServer.h"
#include "support/ProcessOutput.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// xwininfo prints IsViewable for a window that is mapped along with its ancestors. A hidden or
// minimized window is reported with another state, and output without the word gives false.
bool isViewable(const QString &windowId)
{
    return processOutput(QStringLiteral("xwininfo"), {QStringLiteral("-id"), windowId})
        .contains(QLatin1String("IsViewable"));
}

// Compared with the program's whole standard output, so a change to the program's wording has to
// be made here as well.
const QString handOverLine = QStringLiteral("Lumivane is already running; its panel is shown.");

// The folders of one user's desktop session as the program finds them: settings, data and the
// runtime folder that holds the running copy's lock and socket.
struct UserFolders
{
    // Deletes the folder when the object goes. The tests declare their processes after it, so
    // these are destroyed first and the folder is not removed from under a running copy.
    QTemporaryDir home;
    QString runtime() const { return home.filePath(QStringLiteral("runtime")); }
    // Has to match XDG_DATA_HOME as start() sets it, which is the data folder beneath home.
    QString historyPath() const
    {
        return home.filePath(QStringLiteral("data/Lumivane/history.json"));
    }

    UserFolders()
    {
        QDir().mkpath(runtime());
        // The XDG base directory specification wants the runtime folder to be accessible to its
        // owner alone, which is mode 0700.
        QFile::setPermissions(runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void writeSettings(const QJsonObject &settings) const
    {
        // Lies directly in home, because start() passes that folder as XDG_CONFIG_HOME.
        QFile file(home.filePath(QStringLiteral("com.qorvel.lumivane.json")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(settings).toJson());
    }

    void start(QProcess &program) const
    {
        // Begins with the test's own environment, so that the program still gets DISPLAY and the
        // rest of the session. Only the three folders are replaced.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime());
        program.setProcessEnvironment(environment);
        // LUMIVANE_BINARY has to be a macro holding a string literal, since QStringLiteral builds
        // its data at compile time.
        program.start(QStringLiteral(LUMIVANE_BINARY), {});
    }

    // Starts a copy and returns its first line.
    QString launch(QProcess &program) const
    {
        start(program);
        if (!program.waitForStarted(10000))
            return {};
        // Waits about ten seconds at most, in steps of up to 100 ms. New output may be only part
        // of a line, so canReadLine() decides when to stop. If no line comes, the result is
        // whatever was read, possibly empty, and the callers' check of its beginning fails.
        for (int i = 0; i < 100 && !program.canReadLine(); ++i)
            program.waitForReadyRead(100);
        return QString::fromUtf8(program.readLine()).trimmed();
    }

    // Gives nothing both for a file that can't be opened and for one the decoder rejects. Callers
    // that poll turn this into an empty list, since the file need not exist before the first
    // translation.
    std::optional<HistoryItems> history() const
    {
        QFile file(historyPath());
        QString error;
        return file.open(QIODevice::ReadOnly) ? HistoryFileFormat::decode(file.readAll(), &error)
                                              : std::nullopt;
    }
};

void stop(QProcess &program)
{
    // SIGTERM gives the program the chance to end by itself, and the tests then expect exit code
    // 0. Killing is left for a copy that is still there after ten seconds.
    program.terminate();
    if (!program.waitForFinished(10000))
        program.kill();
}

// The panel's window of a copy: the one viewable window of its process.
QString panelWindowOf(const QProcess &program)
{
    QString id;
    // The window may appear later than the program's first line, so the search is repeated up to
    // 100 times with 100 ms between tries. The id stays empty if nothing turns up, which the
    // caller checks.
    for (int i = 0; i < 100 && id.isEmpty(); ++i) {
        id = processOutput(QStringLiteral("xdotool"),
                           {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                            QStringLiteral("--pid"), QString::number(program.processId())})
                 .section(QLatin1Char('\n'), 0, 0)
                 .trimmed();
        if (id.isEmpty())
            QTest::qWait(100);
    }
    return id;
}

// The caller owns the window and has to keep it until the last capture, as it is the text the
// panel lies over. With the geometry below its centre is at 560 + 400 = 960 and 340 + 200 = 540,
// the middle of a 1920 by 1080 screen.
std::unique_ptr<QLabel> pageOfText(const QString &text)
{
    auto page = std::make_unique<QLabel>(text);
    // Without a frame there is no title bar or border around the text.
    page->setWindowFlag(Qt::FramelessWindowHint);
    page->setAlignment(Qt::AlignCenter);
    page->setStyleSheet(
        QStringLiteral("QLabel { color: black; background: white; font-size: 40px; }"));
    // Beneath the panel, which a copy places at the middle of the screen.
    page->setGeometry(560, 340, 800, 400);
    page->show();
    return page;
}

// Double-clicks the glass of the panel in the middle of the screen, as a user does.
void doubleClickThePanel()
{
    // The point is 60 to the left of and 60 below the middle of a 1920 by 1080 screen. Both clicks
    // come from one xdotool call, 80 ms apart, so that they count as a double-click.
    processOutput(QStringLiteral("xdotool"),
                  {QStringLiteral("mousemove"), QStringLiteral("900"), QStringLiteral("600"),
                   QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                   QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
}
} // namespace

// One running copy per user and display: two copies would each write their own history over
// the other's.
class TestSingleInstance : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestEnvironment::isolate(); }
    // The keyring belongs to the session and outlives the temporary folders. The clear command
    // removes what matches both attributes, schema and account.
    void cleanupTestCase()
    {
        // The key the copies moved into the session's keyring.
        processOutput(QStringLiteral("secret-tool"),
                      {QStringLiteral("clear"), QStringLiteral("xdg:schema"),
                       QStringLiteral("com.qorvel.lumivane.apiKeys"), QStringLiteral("account"),
                       QStringLiteral("compatibleApiKey")});
    }

    // Each row repeats the whole scenario with new folders, a new service and new processes; only
    // the state of the panel before the second launch differs.
    void aSecondLaunchShowsTheRunningCopysPanel_data()
    {
        QTest::addColumn<QString>("panelBefore");
        QTest::newRow("panel hidden") << "hidden";
        QTest::newRow("panel minimized") << "minimized";
        QTest::newRow("panel shown") << "shown";
    }
    // Translates once, brings the panel into the row's state, launches again and then translates a
    // second time. The same window id is checked throughout, so a window opened by the second
    // process would not satisfy the test.
    void aSecondLaunchShowsTheRunningCopysPanel()
    {
        QFETCH(QString, panelBefore);
        LoopbackHttpServer service;
        int answered = 0;
        // The counter numbers the answers, which lets the history checks at the end tell the first
        // translation from the second. Every request gets a single block with id 0, whatever it
        // asked for.
        service.setScript([&answered](const LoopbackHttpServer::Request &) {
            const QString translation = QStringLiteral("translation %1").arg(++answered);
            const QJsonObject blocks {
                {"translations", QJsonArray {QJsonObject {{"id", 0}, {"text", translation}}}}};
            // The blocks travel as JSON text inside the content string, so the program has to
            // parse twice: first the reply, then the content.
            const QJsonObject message {
                {"role", "assistant"},
                {"content",
                 QString::fromUtf8(QJsonDocument(blocks).toJson(QJsonDocument::Compact))}};
            return LoopbackHttpServer::Response::json(QJsonDocument(
                QJsonObject {{"choices", QJsonArray {QJsonObject {{"message", message}}}}}));
        });
        UserFolders user;
        user.writeSettings({{"translationEngine", 7},
                            {"privacy.remoteTranslation.v1.engine.7", true},
                            {"compatibleBaseURL", service.baseUrl() + "/v1"},
                            {"compatibleApiKey", "sk-loopback"},
                            {"triggerMode", 1}});

        auto page = pageOfText(QStringLiteral("Quarterly Field Notes"));
        QProcess first;
        QVERIFY(user.launch(first).startsWith(QLatin1String("Lumivane ")));
        // Has to be fetched while the panel is visible, because the search skips hidden windows.
        // The id is kept for the checks made after the panel is gone.
        const QString panel = panelWindowOf(first);
        QVERIFY(!panel.isEmpty());
        QTest::qWait(500);
        doubleClickThePanel();
        // An entry in the file shows that the first translation is complete, so closing or
        // minimizing the panel below does not interrupt it.
        QTRY_COMPARE_WITH_TIMEOUT(user.history().value_or(HistoryItems()).size(), 1, 30000);

        if (panelBefore == QLatin1String("hidden")) {
            // Its close button, the first dot at the top left.
            processOutput(QStringLiteral("xdotool"),
                          {QStringLiteral("mousemove"), QStringLiteral("732"),
                           QStringLiteral("412"), QStringLiteral("click"), QStringLiteral("1")});
        } else if (panelBefore == QLatin1String("minimized")) {
            processOutput(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), panel});
        }
        // Waits until the panel is really gone. Otherwise the check after the second launch could
        // pass on a window that had not yet been hidden.
        if (panelBefore != QLatin1String("shown"))
            QTRY_VERIFY(!isViewable(panel));

        QProcess second;
        // Uses start() because launch() would take the first line out of the output, and the full
        // output is compared below.
        user.start(second);
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        // Dropping empty parts removes the one after the final newline. Comparing lists also
        // proves that no further line was printed.
        QCOMPARE(QString::fromUtf8(second.readAllStandardOutput())
                     .split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                 QStringList {handOverLine});
        QTRY_VERIFY(isViewable(panel));
        // The hand-over must not end the first copy or replace it with the second.
        QCOMPARE(first.state(), QProcess::Running);

        // The running copy goes on translating and keeps every entry.
        page->setText(QStringLiteral("Reservoir Levels"));
        // Runs the event loop so that the page repaints with its new text before the panel
        // captures it.
        QTest::qWait(300);
        doubleClickThePanel();
        QTRY_COMPARE_WITH_TIMEOUT(user.history().value_or(HistoryItems()).size(), 2, 30000);
        // Ends the copy before the file is read for the last time, so the entries checked are
        // those it leaves behind.
        stop(first);
        QCOMPARE(first.exitCode(), 0);
        // Relies on the wait above, which has already read two entries from this file.
        const HistoryItems history = *user.history();
        // Each entry leads with the service's answer for the first block.
        QVERIFY2(history.at(0).translatedText.startsWith(QLatin1String("translation 2")),
                 qPrintable(history.at(0).translatedText));
        // The newest entry comes first, so the answer numbered 1 is at index 1.
        QVERIFY2(history.at(1).translatedText.startsWith(QLatin1String("translation 1")),
                 qPrintable(history.at(1).translatedText));
    }

    // A copy that crashed leaves its lock and socket behind: the next launch runs all the same,
    // and the one after it hands over to that one.
    void aCrashedCopyDoesNotBlockTheNextLaunch()
    {
        UserFolders user;
        QProcess crashed;
        QVERIFY(user.launch(crashed).startsWith(QLatin1String("Lumivane ")));
        // SIGKILL can't be caught, so the copy gets no chance to remove its lock or socket.
        crashed.kill();
        QVERIFY(crashed.waitForFinished(10000));
        // Makes sure something was left behind, or the next launch would prove nothing.
        // QDir::System is needed because sockets are not listed as plain files.
        QVERIFY(!QDir(user.runtime()).entryList(QDir::Files | QDir::System).isEmpty());

        QProcess next;
        QVERIFY(user.launch(next).startsWith(QLatin1String("Lumivane ")));
        QProcess later;
        user.start(later);
        QVERIFY(later.waitForFinished(10000));
        QCOMPARE(later.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(later.readAllStandardOutput()).trimmed(), handOverLine);
        // The copy started after the kill has to be the one that stays, with the later launch
        // ending by itself.
        QCOMPARE(next.state(), QProcess::Running);
        stop(next);
        QCOMPARE(next.exitCode(), 0);
    }
};

QTEST_MAIN(TestSingleInstance)
#include "tst_SingleInstance_x11.moc"
