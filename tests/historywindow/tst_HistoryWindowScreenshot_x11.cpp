/*
 * Renders the history window on a real screen, saves pictures of it as artefacts and checks a few
 * properties that hold in any language. The shots test runs once per data row, bringing the list
 * into a busy state through direct calls and a synthetic mouse event before it grabs the screen.
 * The emptyStates test covers the messages shown in place of the list. Both wait a fixed time
 * before grabbing, so that pending painting can finish.
 */
#include "history/HistoryManager.h"
#include "historywindow/HistoryListView.h"
#include "historywindow/HistorySearchBar.h"
#include "historywindow/HistoryView.h"
#include "historywindow/HistoryWindowController.h"
#include "localization/LocalizationManager.h"
#include "support/HistoryStoreFixture.h"
#include "support/TestEnvironment.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>

namespace {
// The window as the user sees it, title bar included, saved among the artefacts.
QImage grab(QWidget *window, const QString &fileName)
{
    const QRect frame = window->frameGeometry();
    // Window id 0 means the whole screen, which is how the title bar gets into the picture.
    // Anything lying over the window is captured too, so it has to be exposed and painted first.
    // Callers check for a null image, the sign of a failed grab.
    const QImage shot = QGuiApplication::primaryScreen()
                            ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                            .toImage();
    shot.save(TestEnvironment::artifactsDir() + QLatin1Char('/') + fileName);
    return shot;
}
} // namespace

// There is no cleanup between tests here, so each test sets the interface language it needs before
// building its window.
class TestHistoryWindowScreenshot : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestEnvironment::isolate(); }

    void shots_data()
    {
        // The names and types must match the QFETCH calls in shots, and the rows below must give
        // their values in this order.
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("Traditional Chinese") << "zh-Hant" << 450 << "history-window-zh-Hant.png";
        QTest::newRow("English") << "en" << 450 << "history-window-en.png";
        // Made narrower after it opened: the long cards grow taller and still stand apart.
        QTest::newRow("Traditional Chinese, narrow")
            << "zh-Hant" << 410 << "history-window-zh-Hant-narrow.png";
        QTest::newRow("English, wide") << "en" << 640 << "history-window-en-wide.png";
    }

    void shots()
    {
        QFETCH(QString, language);
        QFETCH(int, width);
        QFETCH(QString, fileName);
        LocalizationManager::shared().setLanguage(language);
        HistoryItems entries = HistoryStoreFixture::mixedLanguages(36);
        // Long entries at the top, of several lines at every width.
        entries.prepend(HistoryStoreFixture::entry(
            "Tomorrow we go to the beach with the children. Remember the sun cream, the hats and "
            "enough water for everyone.",
            "明天我們要帶孩子們去海邊。記得帶防曬乳、帽子，還有足夠每個人喝的水。", 780000600.0));
        // Prepended last, so this entry comes first and is the one deleted below. The longer entry
        // then moves up to the top row.
        entries.prepend(HistoryStoreFixture::entry("Tomorrow we go to the beach with the children.",
                                                   "明天我們帶孩子們去海邊。", 780000900.0, true));
        HistoryStoreFixture fixture(entries);
        HistoryWindowController controller(fixture.store());
        controller.showWindow();
        QWidget *window = controller.window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Resized after the window is exposed, so the cards already laid out must be measured
        // again for the new width.
        window->resize(width, window->height());
        HistoryView *view = controller.historyView();
        QCOMPARE(view->content(), HistoryView::Content::list);

        // The pointer over the second card, whose source was just copied, and the first card
        // deleted a moment ago, so the undo banner shows; the keyboard on the third card's
        // copy-translation button.
        view->deleteItem(fixture.store().history().first());
        HistoryListView *list = view->listView();
        // Row numbers and card positions are used from here on, so the removal has to be finished.
        // Rows 0 and 1 are now what were the second and third cards.
        QTRY_VERIFY(!list->isAnimatingRemoval());
        view->copyText(0, HistoryListModel::CopiedText::original);
        list->focusButton(1, HistoryRowLayout::Button::copyTranslated);
        const QPoint over = list->rowLayout(0).card.center().toPoint();
        // Coordinates are relative to the viewport, with the global position alongside. No button
        // is held, so the event reads as hovering, not dragging. The real pointer stays where it
        // is, and sendEvent delivers synchronously, which lets the event live on the stack.
        QMouseEvent move(QEvent::MouseMove, over, list->viewport()->mapToGlobal(over), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list->viewport(), &move);
        QTest::qWait(500);
        QVERIFY(view->isUndoBannerShown());
        // Confirms that neither the window's minimum size nor the window manager changed the
        // requested width, which matters most for the 410 row.
        QCOMPARE(window->width(), width);
        // Compares rows 0 to 2 with the row below each, so four rows must exist. The strict
        // comparison also rejects cards that merely touch.
        for (int row = 0; row < 3; ++row)
            QVERIFY(list->rowLayout(row).card.bottom() < list->rowLayout(row + 1).card.top());

        const QImage shot = grab(window, fileName);
        QVERIFY(!shot.isNull());
        const QRect frame = window->frameGeometry();
        // The cards stand out from the list's background.
        const QPoint inCard = list->viewport()->mapTo(
            window, list->rowLayout(1).card.topLeft().toPoint() + QPoint(4, 20));
        // Six pixels above the top of row 1, which falls in the gap below row 0 as long as that
        // gap is taller than that. The x position is the same as for the point inside the card.
        const QPoint between = list->viewport()->mapTo(
            window, list->rowLayout(1).card.topLeft().toPoint() + QPoint(4, -6));
        // Widget coordinates start below the title bar, but the picture starts at the frame's
        // corner. With a border of 1 and a title bar of 30, the offset is (1, 30), and widget
        // point (10, 100) is found at (11, 130).
        const QPoint offset = window->geometry().topLeft() - frame.topLeft();
        QVERIFY(shot.pixel(inCard + offset) != shot.pixel(between + offset));
    }

    // The two messages that take the list's place, in Simplified Chinese this time.
    void emptyStates()
    {
        LocalizationManager::shared().setLanguage(QStringLiteral("zh-Hans"));
        HistoryStoreFixture fixture;
        HistoryWindowController controller(fixture.store());
        controller.showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(controller.window()));
        QTest::qWait(300);
        QVERIFY(!grab(controller.window(), QStringLiteral("history-window-empty.png")).isNull());
        // The noMatch message needs a history that isn't empty, so one entry is added first. The
        // search word "zebra" occurs in neither of its texts.
        fixture.store().add(QStringLiteral("Keyboard shortcuts"), QStringLiteral("键盘快捷键"));
        fixture.settle();
        controller.historyView()->searchBar()->searchField()->setText(QStringLiteral("zebra"));
        QCOMPARE(controller.historyView()->content(), HistoryView::Content::noMatch);
        QTest::qWait(300);
        QVERIFY(!grab(controller.window(), QStringLiteral("history-window-no-match.png")).isNull());
    }
};

// The class is declared in a .cpp file, so its generated meta-object code has to be included
// below, after the class definition.
QTEST_MAIN(TestHistoryWindowScreenshot)
#include "tst_HistoryWindowScreenshot_x11.moc"
