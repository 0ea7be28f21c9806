/*
 * Counts an AppDelegate's captures, and checks its windows, on a live X server with a window
 * manager; two tests run the built program as a separate process instead. Most tests share the
 * delegate built at the start, call its window handlers or send real pointer input, and read a spy
 * on captureStarted to learn whether a capture began. Pauses are sized against the 150 ms wait set
 * at the start, so 400 ms without a signal means none is coming. Settings are cleared and the
 * panel is shown again after each test, but the wait, the window's geometry, the language and the
 * input mode must be put back by the test that changes them.
 */
#include "app/AppDelegate.h"
#include "engines/TranslationManager.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizedString.h"
#include "panel/GlassView.h"
#include "panel/ManualInputViewModel.h"
#include "settings/SettingsKeys.h"
#include "settings/UserDefaults.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

// Qt Test runs the private slots as tests in the order declared; a slot ending in _data supplies
// the rows for the slot of the same name, which then runs once per row, with cleanup() after each
// row.
class TestAppDelegate : public QObject
{
    Q_OBJECT
private:
    // Owned by this class: made in initTestCase and deleted in cleanupTestCase, so panel state
    // carries over from one test to the next.
    AppDelegate *m_delegate = nullptr;

    // Starts the real program with its own settings and data folders.
    static bool launch(QProcess &program, const QString &configHome)
    {
        // The child starts from this process's environment because it needs values such as DISPLAY
        // to reach the X server; only the two folders are replaced.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", configHome);
        environment.insert("XDG_DATA_HOME", configHome + "/data");
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(LUMIVANE_BINARY), {});
        return program.waitForStarted(10000);
    }

    // Launches the real program and returns its first output line.
    static QString firstLineOfLaunch(const QString &configHome)
    {
        // A failed start gives an empty string, which the caller's comparison with the expected
        // line then rejects.
        QProcess program;
        if (!launch(program, configHome))
            return {};
        QString line;
        // Output may arrive in pieces, so canReadLine() asks for a whole line with its newline.
        // The loop makes at most 100 waits of 100 ms, about 10 seconds, and runs out quickly if
        // the program ends early, since each wait then returns at once.
        for (int i = 0; i < 100 && !program.canReadLine(); ++i)
            program.waitForReadyRead(100);
        line = QString::fromUtf8(program.readLine()).trimmed();
        // Let it finish launching (and write what it writes at launch) before it is stopped.
        QTest::qWait(500);
        program.terminate();
        // A program that ignores the request for 5 seconds is killed, so none outlives the test.
        if (!program.waitForFinished(5000))
            program.kill();
        return line;
    }

    // Real input through the X server's test extension, as a user's mouse gives it.
    static void xdotool(const QStringList &arguments)
    {
        // This blocks without running the event loop. The window reacts to the input only once
        // events are handled again, so callers follow it with a QTRY_ check or a QTest::qWait.
        QProcess process;
        process.start(QStringLiteral("xdotool"), arguments);
        process.waitForFinished(10000);
    }
    static void movePointer(const QPoint &global)
    {
        xdotool({"mousemove", QString::number(global.x()), QString::number(global.y())});
    }

    // Asks the X server rather than Qt, so tests see the state that is really set on the window.
    // The result is xprop's raw text, meant to be searched for a state's name with contains().
    static QString windowState(const QWidget *window)
    {
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"),
                    {QStringLiteral("-id"), QString::number(window->winId()),
                     QStringLiteral("_NET_WM_STATE")});
        xprop.waitForFinished(10000);
        return QString::fromUtf8(xprop.readAllStandardOutput());
    }

private slots:
    // The isolation comes before the delegate is built, so whatever the delegate reads at
    // construction or launch is read under it.
    void initTestCase()
    {
        TestEnvironment::isolate();
        m_delegate = new AppDelegate;
        // Other pauses here depend on this value: moves 20 ms apart must fall within one wait, and
        // 400 ms must outlast it.
        m_delegate->setDebounceDelayForTesting(150);
        m_delegate->applicationDidFinishLaunching();
        QVERIFY(QTest::qWaitForWindowExposed(m_delegate->window()));
    }
    void cleanupTestCase() { delete m_delegate; }
    // Runs after a failed test too, so one that stopped with the panel hidden or a setting changed
    // does not upset the next.
    void cleanup()
    {
        TestEnvironment::clearSettings();
        m_delegate->window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_delegate->window()));
    }

    // Each row is the settings file as the program finds it at launch. With Korean as the
    // interface language the target becomes "ko"; with the toggle off the stored "ja" must
    // survive.
    void launchPrintsTheBuildLineFirstAndSyncsTheTarget_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("expectedTarget");
        QTest::newRow("follows the interface") << QByteArray(R"({"appLanguage": "ko"})") << "ko";
        QTest::newRow("toggle off keeps the target")
            << QByteArray(R"({"appLanguage": "ko", "targetLanguageFollowsInterface": false,
                             "targetLanguageCode": "ja"})")
            << "ja";
    }
    void launchPrintsTheBuildLineFirstAndSyncsTheTarget()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, expectedTarget);
        QTemporaryDir home;
        QFile settings(home.filePath("com.qorvel.lumivane.json"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write(stored);
        // Closing flushes the text to disk, which has to happen before the other process reads the
        // file.
        settings.close();

        // Only the fixed parts of the line are compared; the version and build number between them
        // may be anything.
        const QString line = firstLineOfLaunch(home.path());
        QVERIFY2(line.startsWith("Lumivane ") && line.contains(" (Build ")
                     && line.endsWith(QString::fromUtf8(" \u2014 Bundle ID: com.qorvel.lumivane")),
                 qPrintable(line));

        // A fresh UserDefaults on the same file reads what the launched program stored, not the
        // settings of this process.
        UserDefaults written(settings.fileName());
        QCOMPARE(Settings::targetLanguageCode(written), expectedTarget);
    }

    // Logging out sends the program SIGTERM: it quits through its event loop, so its steps at
    // quit run, and ends normally.
    void terminationQuitsNormally()
    {
        QTemporaryDir home;
        QProcess program;
        QVERIFY(launch(program, home.path()));
        // Each try blocks for up to 100 ms and is repeated for 10 seconds. Output shows that the
        // program is running, and the pause after it gives it time to reach its event loop before
        // the signal is sent.
        QTRY_VERIFY_WITH_TIMEOUT(program.canReadLine() || program.waitForReadyRead(100), 10000);
        QTest::qWait(300);
        program.terminate();
        QVERIFY(program.waitForFinished(10000));
        // A process killed by the signal itself would report CrashExit; NormalExit with code 0
        // shows that it ended by its own return.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

    // Ten moves 20 ms apart last about 200 ms, longer than the 150 ms wait. If a move did not
    // restart the wait, a capture would begin inside the loop, so the count of 0 after it proves
    // the restart and not just the merging.
    void burstOfMovesGivesOneCapture()
    {
        QSignalSpy captures(m_delegate, &AppDelegate::captureStarted);
        for (int i = 0; i < 10; ++i) {
            m_delegate->windowDidMove();
            QTest::qWait(20);
        }
        QCOMPARE(captures.size(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(captures.size(), 1, 3000);
        QTest::qWait(400);
        QCOMPARE(captures.size(), 1);
    }

    // A coarse timer may end the 0.8-second wait up to 5 % early; this one never ends early.
    // The clock is read after the wait started and in whole milliseconds.
    void automaticCaptureWaitsTheFullDelay()
    {
        m_delegate->setDebounceDelayForTesting(800);
        // The guard restores the short wait even when a check below returns early; later tests
        // rely on 150 ms.
        const auto restore = qScopeGuard([this] { m_delegate->setDebounceDelayForTesting(150); });
        for (int run = 0; run < 4; ++run) {
            QElapsedTimer clock;
            // -1 means no capture yet; only the first one of a run is timed.
            qint64 startedMs = -1;
            const QMetaObject::Connection connection
                = connect(m_delegate, &AppDelegate::captureStarted, this, [&] {
                      if (startedMs < 0)
                          startedMs = clock.elapsed();
                  });
            m_delegate->windowDidMove();
            // Started after the move, the clock can read slightly less than the true wait, and
            // elapsed() drops fractions: 799.6 ms reads as 799. That is why the limit below is 799
            // and not 800, while a timer ending 5 % early, at 760 ms, still fails.
            clock.start();
            QTRY_VERIFY_WITH_TIMEOUT(startedMs >= 0, 10000);
            // The connected lambda refers to this run's local variables, so it is disconnected
            // before they go out of scope.
            disconnect(connection);
            QVERIFY2(startedMs >= 799, qPrintable(QStringLiteral("after %1 ms").arg(startedMs)));
            // Work left on the global thread pool is finished, and its events handled, before the
            // next run is timed.
            QThreadPool::globalInstance()->waitForDone();
            QTest::qWait(200);
        }
    }

    // Both automatic triggers, a move and the end of a resize, are tried. Neither may even start a
    // wait, which is checked at once, before the pause confirms that no capture follows.
    void manualModeNeverCaptures()
    {
        UserDefaults::standard().set(SettingsKeys::triggerMode, 1);
        QSignalSpy captures(m_delegate, &AppDelegate::captureStarted);
        m_delegate->windowDidMove();
        m_delegate->windowDidEndLiveResize();
        QVERIFY(!m_delegate->isAutoTranslatePending());
        QTest::qWait(400);
        QCOMPARE(captures.size(), 0);
    }

    // The mode changes only after the wait has begun, so checking it at the move is not enough.
    // The wait may be cancelled or may run out without effect; the test accepts either.
    void switchToManualWhileWaitingGivesNone()
    {
        QSignalSpy captures(m_delegate, &AppDelegate::captureStarted);
        m_delegate->windowDidMove();
        QVERIFY(m_delegate->isAutoTranslatePending());
        UserDefaults::standard().set(SettingsKeys::triggerMode, 1);
        QTest::qWait(400);
        QCOMPARE(captures.size(), 0);
    }

    void hidingCancelsThePendingCapture()
    {
        QSignalSpy captures(m_delegate, &AppDelegate::captureStarted);
        m_delegate->windowDidMove();
        QVERIFY(m_delegate->isAutoTranslatePending());
        m_delegate->hideWindow();
        // The wait must be gone as soon as hideWindow() returns, not merely come to nothing later.
        QVERIFY(!m_delegate->isAutoTranslatePending());
        QTest::qWait(400);
        QCOMPARE(captures.size(), 0);
        // A hidden panel is never captured, whatever asks for it.
        m_delegate->captureAndTranslate();
        QCOMPARE(captures.size(), 0);
    }

    void typedInputModeCancelsThePendingCapture()
    {
        QSignalSpy captures(m_delegate, &AppDelegate::captureStarted);
        m_delegate->windowDidMove();
        QVERIFY(m_delegate->isAutoTranslatePending());
        // Emitting the view's signal directly tests the delegate's reaction on its own, without
        // going through toggleInputMode().
        emit m_delegate->glassView()->inputModeChanged(true);
        QVERIFY(!m_delegate->isAutoTranslatePending());
        QTest::qWait(400);
        QCOMPARE(captures.size(), 0);
    }

    // Whatever a capture still running brings back stays off the typed-input pane, and the
    // pane's text goes to the translation manager.
    void typedInputModeOwnsThePanel()
    {
        GlassView *glass = m_delegate->glassView();
        m_delegate->captureAndTranslate();
        // The number identifies the capture just started. Switching the mode must raise it, so
        // that results carrying the older number can be told apart as stale.
        const int generation = m_delegate->captureGeneration();
        QVERIFY(glass->isProcessing());
        glass->toggleInputMode();
        QVERIFY(m_delegate->captureGeneration() > generation);
        QVERIFY(!glass->isProcessing());
        // Plays the late answers of the abandoned capture by hand: one recognized line with its
        // translation, then the report that no text was found. Both carry the old generation, so
        // no overlay may appear.
        m_delegate->handleTranslationResult(
            generation, {{QStringLiteral("Hello"), QRectF(0.1, 0.5, 0.3, 0.1)}}, QSizeF(480, 280),
            QStringList {QStringLiteral("哈囉")}, std::nullopt);
        m_delegate->showNoTextDetected(generation);
        QVERIFY(glass->overlayViews().isEmpty());

        // No consent is stored for the remote engine, so the expected text is the manager's own
        // message about that. It shows that the typed text reached the manager without needing a
        // real translation.
        UserDefaults::standard().set(SettingsKeys::translationEngine, 4);
        glass->manualInputModel()->setInputText(QStringLiteral("hello"));
        glass->translateTapped();
        QTRY_COMPARE(glass->manualInputModel()->translatedText(),
                     TranslationManager::remoteConsentMissingMessage(TranslationEngine::deepl));
        // Cleanup does not reset the input mode, so the pane is closed here.
        glass->toggleInputMode();
        QVERIFY(!glass->isManualInputMode());
    }

    // The first show and the window manager's placement move the window: neither is a move
    // of the user's, so showing the panel never captures by itself.
    void showingThePanelNeverCaptures()
    {
        QSignalSpy captures(m_delegate, &AppDelegate::captureStarted);
        m_delegate->hideWindow();
        m_delegate->window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_delegate->window()));
        QTest::qWait(800);
        QCOMPARE(captures.size(), 0);
    }

    // The capture hides and shows the panel for its grab; neither is the user's. A grab alone
    // never leads to another capture, a real move just after one does, and a resize that ends
    // while a grab runs still ends.
    void theGrabLeavesMovesAndResizesAlone()
    {
        // The panel's geometry is kept to be restored at the end, and the pause lets any wait left
        // from earlier run out before the spy starts counting.
        TransparentWindow *window = m_delegate->window();
        const QRect frame = window->geometry();
        QTest::qWait(400);
        QSignalSpy captures(m_delegate, &AppDelegate::captureStarted);
        m_delegate->captureAndTranslate();
        QCoreApplication::processEvents();
        QCOMPARE(captures.size(), 1);
        QTest::qWait(600);
        QCOMPARE(captures.size(), 1);

        // The move comes about 50 ms after the second capture starts. The count must reach 3: the
        // first capture, this one, and the one that the move leads to.
        m_delegate->captureAndTranslate();
        QCoreApplication::processEvents();
        QTest::qWait(50);
        window->move(window->pos() + QPoint(30, 0));
        QTRY_COMPARE(captures.size(), 3);

        // The capture is started as soon as the new size is in place, before the resize has been
        // reported as ended, so the end must still arrive, exactly once, across the grab.
        QSignalSpy resizeEnds(window, &TransparentWindow::didEndLiveResize);
        const QSize larger = window->size() + QSize(40, 20);
        window->resize(larger);
        QTRY_COMPARE(window->size(), larger);
        m_delegate->captureAndTranslate();
        QCoreApplication::processEvents();
        QTRY_COMPARE(resizeEnds.size(), 1);

        // Restoring the frame is itself a move and a resize; the pause lets what they start run
        // out within this test.
        window->setGeometry(frame);
        QTest::qWait(400);
    }

    void hidingNeverQuitsAndTheSameWindowComesBack_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("close") << "close";
        QTest::newRow("escape") << "escape";
        QTest::newRow("auto-hide") << "autoHide";
    }
    void hidingNeverQuitsAndTheSameWindowComesBack()
    {
        QFETCH(QString, how);
        TransparentWindow *window = m_delegate->window();
        // Becomes null if the window is deleted. The 50 ms pause after hiding gives a deferred
        // deletion the chance to happen, so the check on this pointer means something.
        QPointer<TransparentWindow> guard(window);
        if (how == "close") {
            window->close();
        } else if (how == "escape") {
            window->activateWindow();
            QTest::keyClick(window, Qt::Key_Escape);
        } else {
            // The loss of focus is reported to the delegate directly, so the row does not depend
            // on another window taking the keyboard.
            UserDefaults::standard().set(SettingsKeys::autoHide, true);
            m_delegate->windowDidResignKey();
        }
        QTRY_VERIFY(!window->isVisible());
        QTest::qWait(50);
        QVERIFY(guard);
        QCOMPARE(m_delegate->window(), window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    // Without the taskbar entry ("showInDock" false) the panel stays out of the taskbar after
    // it has been hidden and shown again, though the window manager drops the state on hiding.
    void taskbarStateSurvivesHiding_data()
    {
        // An invalid QVariant stands for a key that was never stored, which must behave as if the
        // entry were wanted.
        QTest::addColumn<QVariant>("showInDock");
        QTest::addColumn<bool>("skipsTaskbar");
        QTest::newRow("absent") << QVariant() << false;
        QTest::newRow("false") << QVariant(false) << true;
    }
    void taskbarStateSurvivesHiding()
    {
        QFETCH(QVariant, showInDock);
        QFETCH(bool, skipsTaskbar);
        if (showInDock.isValid())
            UserDefaults::standard().set(SettingsKeys::showInDock, showInDock);
        TransparentWindow *window = m_delegate->window();
        // Two rounds, because a state set only once would pass the first and be lost at the next
        // hiding.
        for (int i = 0; i < 2; ++i) {
            window->hide();
            QTest::qWait(100);
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            // The state may reach the server a little after the window is exposed, so the first
            // check is retried; the pager state is then expected to be there already.
            QTRY_COMPARE(windowState(window).contains("_NET_WM_STATE_SKIP_TASKBAR"), skipsTaskbar);
            QCOMPARE(windowState(window).contains("_NET_WM_STATE_SKIP_PAGER"), skipsTaskbar);
        }
    }

    void settingsOpenOnceFollowTheLanguageAndSetThePanelsTaskbarEntry()
    {
        // Hidden windows are listed too, so a single match after closing and reopening proves that
        // the window was reused and no second one was made.
        const auto settingsWindows = [] {
            QList<QWidget *> found;
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (widget->objectName() == QLatin1String("settings"))
                    found.append(widget);
            return found;
        };
        LocalizationManager::shared().setLanguage(QStringLiteral("zh-Hant"));
        m_delegate->glassView()->onSettingsTapped();
        QCOMPARE(settingsWindows().size(), 1);
        QWidget *settings = settingsWindows().first();
        QVERIFY(QTest::qWaitForWindowExposed(settings));
        QCOMPARE(settings->windowTitle(), QStringLiteral("Lumivane｜澄影通言 設定"));
        settings->close();
        m_delegate->openSettings();
        QCOMPARE(settingsWindows(), QList<QWidget *> {settings});
        QVERIFY(settings->isVisible());

        LocalizationManager::shared().setLanguage(QStringLiteral("en"));
        QCOMPARE(settings->windowTitle(),
                 localizedString(QStringLiteral("Lumivane｜澄影通言 設定")));
        // If the translation were missing and the key itself came back, the comparison above would
        // still hold; this check makes sure that the title really changed.
        QVERIFY(settings->windowTitle() != QStringLiteral("Lumivane｜澄影通言 設定"));
        LocalizationManager::shared().setLanguage(QStringLiteral("zh-Hant"));

        // The check box is found by its object name, which has to equal the settings key. Toggling
        // it must change the panel's state on the X server, not only the stored value.
        auto *taskbar = settings->findChild<QCheckBox *>(SettingsKeys::showInDock);
        QVERIFY(taskbar->isChecked());
        taskbar->setChecked(false);
        QTRY_VERIFY(windowState(m_delegate->window()).contains("_NET_WM_STATE_SKIP_TASKBAR"));
        taskbar->setChecked(true);
        QTRY_VERIFY(!windowState(m_delegate->window()).contains("_NET_WM_STATE_SKIP_TASKBAR"));
        settings->close();
    }

    // The button held on the glass, moved or not, never lets the wait run out: the panel is
    // captured once it is released where the user wants it.
    void aPressHeldOnTheGlassWaitsForItsRelease_data()
    {
        // A null drag is a press without movement. The second column says whether a capture is
        // already waiting when the button goes down, which the press must then stop.
        QTest::addColumn<QPoint>("drag");
        QTest::addColumn<bool>("waitingBefore");
        QTest::newRow("drag held still") << QPoint(60, 30) << false;
        QTest::newRow("press held still while a capture waits") << QPoint() << true;
        QTest::newRow("drag held still while a capture waits") << QPoint(-40, 20) << true;
    }
    void aPressHeldOnTheGlassWaitsForItsRelease()
    {
        QFETCH(QPoint, drag);
        QFETCH(bool, waitingBefore);
        // A press on the glass that is no click.
        UserDefaults::standard().set(SettingsKeys::translationClickGesture, 1);
        TransparentWindow *window = m_delegate->window();
        window->raise();
        QTest::qWait(400);
        QSignalSpy captures(m_delegate, &AppDelegate::captureStarted);
        const QPoint start = m_delegate->glassView()->mapToGlobal(QPoint(240, 200));
        const QPoint windowStart = window->pos();
        movePointer(start);
        // The pointer is already in place, so only the press has to arrive before the 150 ms run
        // out.
        if (waitingBefore) {
            m_delegate->windowDidMove();
            QVERIFY(m_delegate->isAutoTranslatePending());
        }
        xdotool({"mousedown", "1"});
        QTRY_VERIFY(m_delegate->glassView()->isPressed());
        for (int step = 1; step <= 4; ++step) {
            // Moves in quarters so that the window sees a drag and not one jump. For (60, 30) the
            // offsets are (15, 8), (30, 15), (45, 23) and (60, 30): halves are rounded, and the
            // last step lands exactly on the full drag.
            movePointer(start + drag * step / 4);
            QTest::qWait(20);
        }
        QTRY_COMPARE(window->pos(), windowStart + drag);
        // Held still for far longer than the wait.
        QTest::qWait(600);
        QCOMPARE(captures.size(), 0);
        // No wait may be left running during the hold, not even one that is restarted again and
        // again.
        QVERIFY(!m_delegate->isAutoTranslatePending());
        xdotool({"mouseup", "1"});
        QTRY_VERIFY(!m_delegate->glassView()->isPressed());
        // Noticing the release can take longer than the 150 ms wait, so the capture may already
        // have begun by now; either state is right.
        QVERIFY(m_delegate->isAutoTranslatePending() || captures.size() == 1);
        QTRY_COMPARE_WITH_TIMEOUT(captures.size(), 1, 3000);
        QTest::qWait(400);
        QCOMPARE(captures.size(), 1);
        // Cleanup does not move the window back. This move may start a wait of its own, which the
        // pause at the start of the next test or row absorbs.
        window->move(windowStart);
    }

    // The counterpart of the test above: with the same gesture setting, a press released at once
    // without moving must not start a wait, where a held one does. The 600 ms pause is four times
    // the wait.
    void aPressThatIsAClickStartsNoWait()
    {
        UserDefaults::standard().set(SettingsKeys::translationClickGesture, 1);
        m_delegate->window()->raise();
        QTest::qWait(400);
        QSignalSpy captures(m_delegate, &AppDelegate::captureStarted);
        movePointer(m_delegate->glassView()->mapToGlobal(QPoint(240, 200)));
        xdotool({"click", "1"});
        QTest::qWait(600);
        QVERIFY(!m_delegate->isAutoTranslatePending());
        QCOMPARE(captures.size(), 0);
    }

    // A later launch shows the panel as the status menu's toggle does: from hidden or
    // minimized, in front.
    void showPanelBringsThePanelBack_data()
    {
        QTest::addColumn<bool>("minimized");
        QTest::newRow("hidden") << false;
        QTest::newRow("minimized") << true;
    }
    void showPanelBringsThePanelBack()
    {
        QFETCH(bool, minimized);
        TransparentWindow *window = m_delegate->window();
        if (minimized) {
            window->showMinimized();
            QTRY_VERIFY(window->isMinimized());
        } else {
            window->hide();
            QTRY_VERIFY(!window->isVisible());
        }
        m_delegate->showPanel();
        QTRY_VERIFY(window->isVisible() && !window->isMinimized());
        // Qt's own flags can change before the window manager has acted, so the minimized state is
        // also checked on the X server.
        QTRY_VERIFY(!windowState(window).contains("_NET_WM_STATE_HIDDEN"));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Active in the window manager's own terms.
        const auto activeWindow = [] {
            QProcess xprop;
            xprop.start("xprop", {"-root", "_NET_ACTIVE_WINDOW"});
            xprop.waitForFinished(10000);
            // Takes what follows the "#": from "window id # 0x1c00007" it keeps "0x1c00007", which
            // base 16 reads with its prefix as 29360135. Without a "#" the text is empty and
            // converts to 0, which matches no window.
            return QString::fromUtf8(xprop.readAllStandardOutput()).section('#', 1).trimmed();
        };
        QTRY_COMPARE(activeWindow().toULongLong(nullptr, 16), quint64(window->winId()));
    }

    // The counterpart of the "auto-hide" row: the settings are cleared after each test, so the
    // option is not stored here and losing the keyboard must leave the panel visible.
    void resigningWithoutAutoHideKeepsThePanel()
    {
        m_delegate->windowDidResignKey();
        QVERIFY(m_delegate->window()->isVisible());
    }
};

QTEST_MAIN(TestAppDelegate)
#include "tst_AppDelegate_x11.moc"
