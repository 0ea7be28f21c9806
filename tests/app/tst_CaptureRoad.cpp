/*
 * Launches an AppDelegate where every real capture fails, then checks the alert, the cards and the
 * panel's state. Each test gets a newly launched delegate from init(), and cleanup() destroys it,
 * so no request or alert carries over to the next test. The outcome of a capture arrives through
 * the event loop: tests look at the state straight after a request and then wait for the end with
 * QTRY_VERIFY. Two temporary directories serve as PATH values, one holding a script that leaves a
 * marker file and one left empty.
 */
#include "app/AppDelegate.h"
#include "capture/ScreenCaptureError.h"
#include "localization/LocalizationManager.h"
#include "support/PanelText.h"
#include "support/TestEnvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
QMessageBox *visibleAlert()
{
    // Hidden boxes are skipped, so an alert that was closed but not yet deleted counts as gone.
    // Returns nullptr when none is showing.
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
            return box;
    }
    return nullptr;
}

} // namespace

// The capture road where the screen cannot be read (no X11 display): every capture ends in the
// card that asks for an X11 session, and the launch shows the alert.
class TestCaptureRoad : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestEnvironment::isolate();
        QVERIFY(m_settingsProgramDir.isValid());
        m_marker = m_settingsProgramDir.filePath(QStringLiteral("started"));
        // A stand-in for the desktop's settings program, found on the PATH like the real one.
        QFile program(m_settingsProgramDir.filePath(QStringLiteral("gnome-control-center")));
        QVERIFY(program.open(QIODevice::WriteOnly));
        // The script proves that it ran by creating the marker. It finds touch through PATH, so
        // the directories of the old PATH must stay reachable when it is started.
        program.write("#!/bin/sh\ntouch \"" + QFile::encodeName(m_marker) + "\"\n");
        program.close();
        // Without the execute permission a search of the PATH would pass over the script.
        program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Saved before any test changes it; cleanup() puts it back after each one.
        m_path = qgetenv("PATH");
    }

    void init()
    {
        LocalizationManager::shared().setLanguage(QStringLiteral("zh-Hant"));
        // An earlier row may have started the script, and its marker would make a row that expects
        // no start fail.
        QFile::remove(m_marker);
        m_delegate = std::make_unique<AppDelegate>();
        m_delegate->applicationDidFinishLaunching();
    }

    void cleanup()
    {
        qputenv("PATH", m_path);
        if (QMessageBox *alert = visibleAlert())
            alert->close();
        m_delegate.reset();
        // deleteLater() only takes effect when its event is delivered. Forcing that here keeps one
        // test's widgets out of the next test's visibleAlert().
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void launchShowsTheAlertHalfASecondLater()
    {
        // The alert must be absent straight after launch and may only come once QTRY_VERIFY runs
        // the event loop.
        QVERIFY(!visibleAlert());
        QTRY_VERIFY(visibleAlert());
        QMessageBox *alert = visibleAlert();
        QCOMPARE(alert->icon(), QMessageBox::Warning);
        QCOMPARE(alert->text(), QStringLiteral("需要「X11」工作階段"));
        QVERIFY(alert->informativeText().contains(QStringLiteral("X11（Xorg）")));
        QCOMPARE(alert->windowModality(), Qt::ApplicationModal);
        const QList<QAbstractButton *> buttons = alert->buttons();
        QCOMPARE(buttons.size(), 2);
        // alertButtons() clicks by index, so this order matters there: 0 opens the settings, 1 is
        // the later button.
        QCOMPARE(buttons.at(0)->text(), QStringLiteral("開啟系統設定"));
        QCOMPARE(buttons.at(1)->text(), QStringLiteral("稍後"));
    }

    void alertButtons_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("settingsInstalled");
        QTest::addColumn<bool>("settingsStarted");
        QTest::newRow("open settings starts the settings program") << 0 << true << true;
        QTest::newRow("open settings without a settings program") << 0 << false << false;
        QTest::newRow("later does nothing") << 1 << true << false;
    }
    void alertButtons()
    {
        QFETCH(int, button);
        QFETCH(bool, settingsInstalled);
        QFETCH(bool, settingsStarted);
        const QByteArray emptyDir = QFile::encodeName(m_emptyDir.path());
        // The script's directory goes in front of the old PATH, so it wins over an installed
        // program of the same name. The other case replaces PATH entirely, so no such program can
        // be found there.
        qputenv("PATH",
                settingsInstalled ? QFile::encodeName(m_settingsProgramDir.path()) + ":" + m_path
                                  : emptyDir);
        QTRY_VERIFY(visibleAlert());
        QTest::mouseClick(visibleAlert()->buttons().at(button), Qt::LeftButton);
        QTRY_VERIFY(!visibleAlert());
        if (settingsStarted)
            QTRY_VERIFY(QFile::exists(m_marker));
        else {
            // An absence cannot be polled for, so a script started by mistake gets 200 ms to leave
            // its marker.
            QTest::qWait(200);
            QVERIFY(!QFile::exists(m_marker));
        }
    }

    void failedCaptureAsksForAnX11Session()
    {
        GlassView *view = m_delegate->glassView();
        const int before = m_delegate->captureGeneration();
        m_delegate->captureAndTranslate();
        // The counter rises and processing begins inside the call itself; the failure only follows
        // in the event loop.
        QCOMPARE(m_delegate->captureGeneration(), before + 1);
        QVERIFY(view->isProcessing());
        QTRY_VERIFY(!view->isProcessing());
        QVERIFY(panelShows(view, QStringLiteral("需要 X11 工作階段")));
        QVERIFY(panelShows(view, QStringLiteral("請在登入畫面的工作階段清單中選擇 X11")));
        QCOMPARE(view->translationActionState(), TranslationActionState::retry);
    }

    void cardsFollowTheInterfaceLanguage()
    {
        LocalizationManager::shared().setLanguage(QStringLiteral("en"));
        m_delegate->captureAndTranslate();
        QTRY_VERIFY(!m_delegate->glassView()->isProcessing());
        QVERIFY(panelShows(m_delegate->glassView(), QStringLiteral("X11 Session Required")));
    }

    // Cards of an older request never reach the panel once a newer one started.
    void staleOutcomesLeaveThePanelAlone()
    {
        GlassView *view = m_delegate->glassView();
        m_delegate->captureAndTranslate();
        // The number just before the current request's: if the request raised the counter from 4
        // to 5, this is 4.
        const int stale = m_delegate->captureGeneration() - 1;
        m_delegate->handleCaptureFailure(stale, ScreenCaptureError::make(-3));
        m_delegate->showNoTextDetected(stale);
        // The event loop has not run since the request, so the newer request is still processing
        // and its own failure card cannot blur the result.
        QVERIFY(view->isProcessing());
        QVERIFY(view->overlayViews().isEmpty());
        QCOMPARE(view->translationActionState(), TranslationActionState::translate);
    }

    void noTextCardForTheCurrentRequest()
    {
        GlassView *view = m_delegate->glassView();
        m_delegate->captureAndTranslate();
        m_delegate->showNoTextDetected(m_delegate->captureGeneration());
        QVERIFY(!view->isProcessing());
        QVERIFY(panelShows(view, QStringLiteral("沒有偵測到文字")));
        QVERIFY(panelShows(view, QStringLiteral("請調整玻璃板位置或大小")));
    }

    void hiddenOrOffScreenPanelNeverCaptures_data()
    {
        QTest::addColumn<bool>("hidden");
        QTest::newRow("hidden") << true;
        QTest::newRow("moved off every screen") << false;
    }
    void hiddenOrOffScreenPanelNeverCaptures()
    {
        QFETCH(bool, hidden);
        TransparentWindow *window = m_delegate->window();
        if (hidden)
            window->hide();
        else
            window->move(-5000, -5000);
        const int before = m_delegate->captureGeneration();
        m_delegate->captureAndTranslate();
        // The request is refused before it takes a number, so the counter stays put and processing
        // never starts.
        QCOMPARE(m_delegate->captureGeneration(), before);
        QVERIFY(!m_delegate->glassView()->isProcessing());
        QTest::qWait(50);
        QVERIFY(m_delegate->glassView()->overlayViews().isEmpty());
    }

private:
    std::unique_ptr<AppDelegate> m_delegate;
    QTemporaryDir m_settingsProgramDir;
    QTemporaryDir m_emptyDir;
    QString m_marker;
    QByteArray m_path;
};

QTEST_MAIN(TestCaptureRoad)
#include "tst_CaptureRoad.moc"
