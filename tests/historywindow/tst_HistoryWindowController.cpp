/*
 * Checks how a HistoryWindowController's window opens, closes, takes its title and gets its frame
 * back from the settings. The tests build a store fixture first and a controller on it second, so
 * the store outlives the controller. Settings and interface language are shared by the whole
 * process, so cleanup resets both after each test function. The frame tests reach the stored
 * string directly, under the controller's own key, with WindowFrameAutosave translating between
 * text and a pair of rectangles.
 */
#include "historywindow/HistorySearchBar.h"
#include "historywindow/HistoryView.h"
#include "historywindow/HistoryWindowController.h"
#include "historywindow/WindowFrameAutosave.h"
#include "localization/LocalizationManager.h"
#include "settings/UserDefaults.h"
#include "support/HistoryStoreFixture.h"
#include "support/TestEnvironment.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

namespace {
QRect primaryArea()
{
    // Read on demand, because the screen list exists only once the application object has been
    // created. The available area leaves out space reserved by panels.
    return QGuiApplication::primaryScreen()->availableGeometry();
}

QString storedFrame()
{
    return UserDefaults::standard().string(HistoryWindowController::frameAutosaveKey());
}
} // namespace

class TestHistoryWindowController : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestEnvironment::isolate();
        LocalizationManager::shared().setLanguage(QStringLiteral("zh-Hant"));
    }

    void cleanup()
    {
        TestEnvironment::clearSettings();
        // One test switches to Japanese, and without this reset the title check would depend on
        // the order of the tests.
        LocalizationManager::shared().setLanguage(QStringLiteral("zh-Hant"));
    }

    void opensCentredAtItsOwnSize()
    {
        HistoryStoreFixture fixture;
        HistoryWindowController controller(fixture.store());
        QWidget *window = controller.window();
        QCOMPARE(
            window->size(),
            QSize(HistoryWindowController::contentWidth, HistoryWindowController::contentHeight));
        QCOMPARE(window->geometry().center(), primaryArea().center());
        // Takes the larger value in each direction, so the limit may come from the layout's hint
        // or from an explicit minimum.
        QCOMPARE(window->minimumSizeHint().expandedTo(window->minimumSize()),
                 QSize(HistoryView::minimumWidth, HistoryView::minimumHeight));
        QCOMPARE(window->windowTitle(), QStringLiteral("翻譯歷史紀錄"));
        QVERIFY(!window->isVisible());
    }

    void closingHidesAndKeepsTheState()
    {
        HistoryStoreFixture fixture(HistoryStoreFixture::numbered(3));
        HistoryWindowController controller(fixture.store());
        controller.showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(controller.window()));
        QLineEdit *search = controller.historyView()->searchBar()->searchField();
        search->setText(QStringLiteral("source 2"));
        // The controller must keep the window object alive after closing, since the same window is
        // queried and shown again below.
        QVERIFY(controller.window()->close());
        QVERIFY(!controller.window()->isVisible());
        controller.showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(controller.window()));
        QCOMPARE(controller.historyView()->searchText(), QStringLiteral("source 2"));
    }

    void titleFollowsTheInterfaceLanguage()
    {
        HistoryStoreFixture fixture;
        HistoryWindowController controller(fixture.store());
        LocalizationManager::shared().setLanguage(QStringLiteral("ja"));
        // The title is refreshed by this explicit call, so the test doesn't show that a language
        // change alone updates it.
        controller.updateTitle();
        QCOMPARE(controller.window()->windowTitle(), QStringLiteral("翻訳履歴"));
    }

    void frameIsKeptAcrossRuns()
    {
        HistoryStoreFixture fixture;
        // The size has to respect the window's minimum, because Qt would enlarge a smaller one and
        // the comparisons would fail.
        const QRect moved(primaryArea().topLeft() + QPoint(30, 20), QSize(420, 540));
        {
            HistoryWindowController controller(fixture.store());
            controller.showWindow();
            QVERIFY(QTest::qWaitForWindowExposed(controller.window()));
            controller.window()->setGeometry(moved);
            // Written once the moves are over, and at the latest when the window closes.
            controller.window()->close();
            const auto stored = WindowFrameAutosave::decode(storedFrame());
            // Ends the test here if nothing could be decoded, before the value is dereferenced.
            QVERIFY(stored);
            QCOMPARE(stored->first, moved);
            QCOMPARE(stored->second, primaryArea());
        }
        // The first controller is already destroyed, so the frame can reach this one only through
        // the settings.
        HistoryWindowController next(fixture.store());
        QCOMPARE(next.window()->geometry(), moved);
    }

    void frameOffEveryScreenOpensOnThePrimary()
    {
        const QRect away(primaryArea().right() + 4000, 100, 430, 520);
        // Stored before the controller exists, because the frame is checked straight after
        // construction. The second rectangle is the screen area saved with the frame, here 430 +
        // 900 = 1330 by 520 + 900 = 1420.
        UserDefaults::standard().set(
            HistoryWindowController::frameAutosaveKey(),
            WindowFrameAutosave::encode(away, away.adjusted(0, 0, 900, 900)));
        HistoryStoreFixture fixture;
        HistoryWindowController controller(fixture.store());
        const QRect frame = controller.window()->geometry();
        // The size survives although the position does not: the window is moved, not reset to its
        // default size.
        QCOMPARE(frame.size(), away.size());
        QVERIFY(primaryArea().contains(frame));
    }

    void unreadableFrameIsIgnored()
    {
        UserDefaults::standard().set(HistoryWindowController::frameAutosaveKey(),
                                     QStringLiteral("not a frame"));
        HistoryStoreFixture fixture;
        HistoryWindowController controller(fixture.store());
        // Text that can't be decoded leads to the same centred placement as having no stored
        // frame.
        QCOMPARE(controller.window()->geometry().center(), primaryArea().center());
        // Left as it is until the user moves the window.
        QCOMPARE(storedFrame(), QStringLiteral("not a frame"));
    }
};

QTEST_MAIN(TestHistoryWindowController)
#include "tst_HistoryWindowController.moc"
