/*
 * Runs the program as a separate process for each data row, brings its windows into the row's
 * states with xdotool, asks it to quit, then checks its exit and the history it saved. Windows are
 * told apart by the order in which they get the keyboard: a newly opened one is the active window
 * not yet among the known ones. The clicks use fixed screen positions, so the panel must still be
 * where it started when they are made.
 */
#include "support/KeyboardInput.h"
#include "support/LoopbackHttpServer.h"
#include "support/ProcessOutput.h"
#include "support/TestEnvironment.h"
#include "support/UserSession.h"

#include <QLabel>
#include <QProcess>
#include <QScopeGuard>
#include <QSystemTrayIcon>
#include <QTest>

#include <csignal>

using KeyboardInput::xdotool;

namespace {
// Where the panel a copy centres on the 1920 x 1080 screen has its close dot and its
// history button.
const QStringList closeDot {QStringLiteral("732"), QStringLiteral("412")};
const QStringList historyButton {QStringLiteral("1129"), QStringLiteral("421")};

// The position holds x and then y, as the text xdotool takes.
void clickAt(const QStringList &position)
{
    xdotool({QStringLiteral("mousemove"), position.at(0), position.at(1), QStringLiteral("click"),
             QStringLiteral("1")});
}

// The window that has the keyboard, when it is one of the copy's.
QString activeWindowOf(const QProcess &program)
{
    const QString active
        = processOutput(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}).trimmed();
    if (active.isEmpty())
        return {};
    const QString pid
        = processOutput(QStringLiteral("xdotool"), {QStringLiteral("getwindowpid"), active})
              .trimmed();
    // Text that is no number converts to 0, which is not the id of a running process, so a failed
    // lookup gives an empty string.
    return pid.toLongLong() == program.processId() ? active : QString();
}

// Waits until a window of the copy other than the ones given has the keyboard.
QString newActiveWindowOf(const QProcess &program, const QStringList &known)
{
    // A hundred tries with 100 ms between them give the window at least ten seconds. After that
    // the empty result tells the caller that no new window came.
    for (int i = 0; i < 100; ++i) {
        const QString active = activeWindowOf(program);
        if (!active.isEmpty() && !known.contains(active))
            return active;
        QTest::qWait(100);
    }
    return {};
}

// With --sync xdotool returns once the window is active, so keys sent next reach it.
void activate(const QString &window)
{
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
}

void minimize(const QString &window)
{
    xdotool({QStringLiteral("windowminimize"), QStringLiteral("--sync"), window});
}

// Opens the panel's context menu and picks Quit with the keyboard. Without a tray the menu
// starts with the four status items, Quit the last of them; with one it holds only the main
// menu, whose first submenu ends with Quit.
void quitFromTheContextMenu(const QProcess &program, bool tray)
{
    // Counted before the click, so the menu shows up as one window more: with the panel and the
    // settings on the screen this is 2, and the menu makes it 3.
    const qsizetype shown = viewableWindowsOf(program).size();
    xdotool({QStringLiteral("mousemove"), QStringLiteral("960"), QStringLiteral("600"),
             QStringLiteral("click"), QStringLiteral("3")});
    // The keys go to the menu only once it is on the screen.
    QCOMPARE(viewableWindowsOf(program, int(shown) + 1).size(), shown + 1);
    // Without a tray, four Downs mark the fourth item. With one, Down marks the first submenu,
    // Right opens it at its first item, and three more Downs reach the fourth.
    const QStringList keys = tray ? QStringList {"Down", "Right", "Down", "Down", "Down", "Return"}
                                  : QStringList {"Down", "Down", "Down", "Down", "Return"};
    for (const QString &key : keys) {
        xdotool({QStringLiteral("key"), key});
        QTest::qWait(100);
    }
}
} // namespace

// Quit ends the process, after saving what it still has to write, whatever windows of the
// program are shown, hidden or minimized, and whichever way the user asks for it.
class TestQuit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestEnvironment::isolate(); }
    void cleanupTestCase() { UserSession::forgetServiceKey(); }

    void quitEndsTheProcess_data()
    {
        // The test compares these words literally. A way other than "menu", "ctrl+q" or "SIGTERM"
        // is sent as SIGINT, so a new word needs its own branch there.
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("settings");
        QTest::addColumn<bool>("history");
        QTest::addColumn<bool>("tray");
        QTest::addColumn<QString>("way");
        struct Row
        {
            const char *panel;
            const char *settings;
            bool history;
            bool tray;
            const char *way;
        };
        // Ctrl+Q goes to a window of the program that is on the screen: the settings window
        // when it is, else the history window, else the panel.
        const Row rows[] = {
            {"shown", "closed", false, false, "menu"},
            {"shown", "closed", false, false, "ctrl+q"},
            {"shown", "closed", false, false, "SIGTERM"},
            {"shown", "open", false, false, "menu"},
            {"shown", "open", false, false, "ctrl+q"},
            {"shown", "open", false, false, "SIGTERM"},
            {"shown", "open", false, false, "SIGINT"},
            {"shown", "minimized", false, false, "ctrl+q"},
            {"shown", "minimized", true, false, "SIGINT"},
            {"shown", "closed", true, false, "menu"},
            {"shown", "closed", true, false, "ctrl+q"},
            {"hidden", "open", false, false, "ctrl+q"},
            {"hidden", "open", true, false, "SIGTERM"},
            {"hidden", "minimized", true, false, "ctrl+q"},
            {"hidden", "minimized", false, false, "SIGINT"},
            {"minimized", "open", false, false, "ctrl+q"},
            {"minimized", "minimized", false, false, "SIGTERM"},
            {"minimized", "closed", true, false, "SIGINT"},
            {"shown", "closed", false, true, "menu"},
            {"shown", "open", false, true, "menu"},
            {"shown", "open", true, true, "ctrl+q"},
            {"shown", "closed", false, true, "SIGTERM"},
            {"hidden", "closed", false, true, "SIGINT"},
            {"hidden", "minimized", true, true, "SIGTERM"},
            {"minimized", "open", false, true, "SIGINT"},
        };
        for (const Row &row : rows) {
            // The first row is named "panel shown, settings closed, history closed, no tray,
            // menu".
            QTest::addRow("panel %s, settings %s, history %s, %s, %s", row.panel, row.settings,
                          row.history ? "open" : "closed", row.tray ? "tray" : "no tray", row.way)
                << QString::fromLatin1(row.panel) << QString::fromLatin1(row.settings)
                << row.history << row.tray << QString::fromLatin1(row.way);
        }
    }
    void quitEndsTheProcess()
    {
        QFETCH(QString, panel);
        QFETCH(QString, settings);
        QFETCH(bool, history);
        QFETCH(bool, tray);
        QFETCH(QString, way);

        QProcess trayProgram;
        // The guard also runs when a failed check returns early. Without a tray the process was
        // never started, and both calls return at once. Declared before the program's guard, this
        // one runs after it, so the tray outlives the copy.
        const auto endTray = qScopeGuard([&trayProgram] {
            trayProgram.terminate();
            trayProgram.waitForFinished(5000);
        });
        if (tray) {
            trayProgram.start(QStringLiteral("trayer"),
                              {QStringLiteral("--edge"), QStringLiteral("top"),
                               QStringLiteral("--align"), QStringLiteral("right"),
                               QStringLiteral("--widthtype"), QStringLiteral("request"),
                               QStringLiteral("--height"), QStringLiteral("32")});
            QVERIFY(trayProgram.waitForStarted(10000));
            // A started tray is not yet a ready one. The program is launched only once the tray
            // answers, because the keys for its context menu depend on it.
            QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 10000);
        }

        LoopbackHttpServer service;
        UserSession user;
        user.translateWith(service);
        auto page = pageBeneathThePanel(QStringLiteral("Quarterly Field Notes"));
        QVERIFY(page);
        QProcess program;
        const auto endProgram = qScopeGuard([&program] {
            if (program.state() != QProcess::NotRunning) {
                program.kill();
                program.waitForFinished(5000);
            }
        });
        QVERIFY(user.launch(program).startsWith(QLatin1String("Lumivane ")));
        // No window is known yet, so the first of the copy's windows to get the keyboard is taken
        // as the panel.
        const QString panelWindow = newActiveWindowOf(program, {});
        QVERIFY2(!panelWindow.isEmpty(), "the panel never had the keyboard");
        QTest::qWait(500);
        doubleClickThePanel();
        // A history that cannot be read yet counts as empty, so the wait goes on. This one entry
        // is what must still be there after quitting.
        QTRY_COMPARE_WITH_TIMEOUT(user.history().value_or(HistoryItems()).size(), 1, 30000);

        QStringList windows {panelWindow};
        QString historyWindow;
        if (history) {
            clickAt(historyButton);
            historyWindow = newActiveWindowOf(program, windows);
            QVERIFY2(!historyWindow.isEmpty(), "the history window never had the keyboard");
            windows.append(historyWindow);
        }
        QString settingsWindow;
        if (settings != QLatin1String("closed")) {
            // The history window may have the keyboard by now, and the shortcut is meant for the
            // panel.
            activate(panelWindow);
            xdotool({QStringLiteral("key"), QStringLiteral("ctrl+comma")});
            // The panel and the history window, if open, are already in the list, so neither can
            // be taken for the settings window.
            settingsWindow = newActiveWindowOf(program, windows);
            QVERIFY2(!settingsWindow.isEmpty(), "the settings window never had the keyboard");
            windows.append(settingsWindow);
            if (settings == QLatin1String("minimized")) {
                minimize(settingsWindow);
                QTRY_VERIFY(!isViewable(settingsWindow));
            }
        }
        // The panel changes last because the history and the settings are both opened through it.
        if (panel == QLatin1String("hidden")) {
            activate(panelWindow);
            clickAt(closeDot);
        } else if (panel == QLatin1String("minimized")) {
            minimize(panelWindow);
        }
        // Hiding and minimizing take a moment, and quitting must start from the state the row
        // names.
        if (panel != QLatin1String("shown"))
            QTRY_VERIFY(!isViewable(panelWindow));

        if (way == QLatin1String("menu")) {
            quitFromTheContextMenu(program, tray);
        } else if (way == QLatin1String("ctrl+q")) {
            // With the settings minimized and the history open, for example, the keys go to the
            // history window even when the panel is shown. A ctrl+q row must leave the chosen
            // window on the screen.
            const QString target = settings == QLatin1String("open") ? settingsWindow
                : history                                            ? historyWindow
                                                                     : panelWindow;
            activate(target);
            xdotool({QStringLiteral("key"), QStringLiteral("ctrl+q")});
        } else {
            ::kill(static_cast<pid_t>(program.processId()),
                   way == QLatin1String("SIGTERM") ? SIGTERM : SIGINT);
        }
        // Already ended, the process gives no more finish to wait for.
        if (program.state() != QProcess::NotRunning)
            program.waitForFinished(10000);
        QVERIFY2(program.state() == QProcess::NotRunning, "the program still runs after Quit");
        // A signal that the program did not handle would end it as CrashExit, so this also shows
        // that SIGTERM and SIGINT lead to an orderly end.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        // Read after the process has ended, so this counts what it left on disk.
        QCOMPARE(user.history().value_or(HistoryItems()).size(), 1);
    }
};

QTEST_MAIN(TestQuit)
#include "tst_Quit_x11.moc"
