#include "app/AppDelegate.h"
#include "settings/SettingsKeys.h"
#include "settings/UserDefaults.h"
#include "support/TestEnvironment.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestAppDelegate : public QObject
{
    Q_OBJECT
private:
    AppDelegate *m_delegate = nullptr;

    // Starts the real program with its own settings and data folders.
    static bool launch(QProcess &program, const QString &configHome)
    {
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
        QProcess program;
        if (!launch(program, configHome))
            return {};
        QString line;
        for (int i = 0; i < 100 && !program.canReadLine(); ++i)
            program.waitForReadyRead(100);
        line = QString::fromUtf8(program.readLine()).trimmed();
        // Let it finish launching (and write what it writes at launch) before it is stopped.
        QTest::qWait(500);
        program.terminate();
        if (!program.waitForFinished(5000))
            program.kill();
        return line;
    }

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
    void initTestCase()
    {
        TestEnvironment::isolate();
        m_delegate = new AppDelegate;
        m_delegate->setDebounceDelayForTesting(150);
        m_delegate->applicationDidFinishLaunching();
        QVERIFY(QTest::qWaitForWindowExposed(m_delegate->window()));
    }
    void cleanupTestCase() { delete m_delegate; }
    void cleanup()
    {
        TestEnvironment::clearSettings();
        m_delegate->window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_delegate->window()));
    }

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
        settings.close();

        const QString line = firstLineOfLaunch(home.path());
        QVERIFY2(line.startsWith("Lumivane ") && line.contains(" (Build ")
                     && line.endsWith(QString::fromUtf8(" \u2014 Bundle ID: com.qorvel.lumivane")),
                 qPrintable(line));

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
        QTRY_VERIFY_WITH_TIMEOUT(program.canReadLine() || program.waitForReadyRead(100), 10000);
        QTest::qWait(300);
        program.terminate();
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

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
        emit m_delegate->glassView()->inputModeChanged(true);
        QVERIFY(!m_delegate->isAutoTranslatePending());
        QTest::qWait(400);
        QCOMPARE(captures.size(), 0);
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
        TransparentWindow *window = m_delegate->window();
        const QRect frame = window->geometry();
        QTest::qWait(400);
        QSignalSpy captures(m_delegate, &AppDelegate::captureStarted);
        m_delegate->captureAndTranslate();
        QCoreApplication::processEvents();
        QCOMPARE(captures.size(), 1);
        QTest::qWait(600);
        QCOMPARE(captures.size(), 1);

        m_delegate->captureAndTranslate();
        QCoreApplication::processEvents();
        QTest::qWait(50);
        window->move(window->pos() + QPoint(30, 0));
        QTRY_COMPARE(captures.size(), 3);

        QSignalSpy resizeEnds(window, &TransparentWindow::didEndLiveResize);
        const QSize larger = window->size() + QSize(40, 20);
        window->resize(larger);
        QTRY_COMPARE(window->size(), larger);
        m_delegate->captureAndTranslate();
        QCoreApplication::processEvents();
        QTRY_COMPARE(resizeEnds.size(), 1);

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
        QPointer<TransparentWindow> guard(window);
        if (how == "close") {
            window->close();
        } else if (how == "escape") {
            window->activateWindow();
            QTest::keyClick(window, Qt::Key_Escape);
        } else {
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
        for (int i = 0; i < 2; ++i) {
            window->hide();
            QTest::qWait(100);
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QTRY_COMPARE(windowState(window).contains("_NET_WM_STATE_SKIP_TASKBAR"), skipsTaskbar);
            QCOMPARE(windowState(window).contains("_NET_WM_STATE_SKIP_PAGER"), skipsTaskbar);
        }
    }

    void resigningWithoutAutoHideKeepsThePanel()
    {
        m_delegate->windowDidResignKey();
        QVERIFY(m_delegate->window()->isVisible());
    }
};

QTEST_MAIN(TestAppDelegate)
#include "tst_AppDelegate_x11.moc"
