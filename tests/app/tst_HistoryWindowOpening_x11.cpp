#include "app/AppDelegate.h"
#include "historywindow/HistoryWindowController.h"
#include "localization/LocalizationManager.h"
#include "panel/ControlCapsuleButton.h"
#include "panel/GlassView.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QTest>

// How the running program reaches its history window: a change of the interface language
// makes it ready in the new language, and the capsule's history button brings it to the front.
class TestHistoryWindowOpening : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestEnvironment::isolate();
        LocalizationManager::shared().setLanguage(QStringLiteral("zh-Hant"));
        m_delegate.applicationDidFinishLaunching();
        QVERIFY(QTest::qWaitForWindowExposed(m_delegate.window()));
    }

    void languageChangeMakesTheWindowInTheNewLanguage()
    {
        QVERIFY(!HistoryWindowController::exists());
        LocalizationManager::shared().setLanguage(QStringLiteral("en"));
        QVERIFY(HistoryWindowController::exists());
        QWidget *window = HistoryWindowController::shared().window();
        QCOMPARE(window->windowTitle(), QStringLiteral("Translation History"));
        QVERIFY(!window->isVisible());
        LocalizationManager::shared().setLanguage(QStringLiteral("ko"));
        QCOMPARE(window->windowTitle(), QStringLiteral("번역 기록"));
    }

    void capsuleHistoryButtonBringsTheWindowForward()
    {
        auto *button = m_delegate.glassView()->controlCapsule()->findChild<ControlCapsuleButton *>(
            QStringLiteral("history"));
        QVERIFY(button);
        button->click();
        QWidget *window = HistoryWindowController::shared().window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_COMPARE(QApplication::activeWindow(), window);
        // Closing only hides it; the button shows the same window again.
        window->close();
        QVERIFY(!window->isVisible());
        button->click();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(HistoryWindowController::shared().window(), window);
    }

private:
    AppDelegate m_delegate;
};

QTEST_MAIN(TestHistoryWindowOpening)
#include "tst_HistoryWindowOpening_x11.moc"
