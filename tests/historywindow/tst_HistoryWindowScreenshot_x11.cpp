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
    const QImage shot = QGuiApplication::primaryScreen()
                            ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                            .toImage();
    shot.save(TestEnvironment::artifactsDir() + QLatin1Char('/') + fileName);
    return shot;
}
} // namespace

class TestHistoryWindowScreenshot : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestEnvironment::isolate(); }

    void shots_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("Traditional Chinese") << "zh-Hant"
                                             << "history-window-zh-Hant.png";
        QTest::newRow("English") << "en"
                                 << "history-window-en.png";
    }

    void shots()
    {
        QFETCH(QString, language);
        QFETCH(QString, fileName);
        LocalizationManager::shared().setLanguage(language);
        HistoryStoreFixture fixture(HistoryStoreFixture::mixedLanguages(36));
        HistoryWindowController controller(fixture.store());
        controller.showWindow();
        QWidget *window = controller.window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        HistoryView *view = controller.historyView();
        QCOMPARE(view->content(), HistoryView::Content::list);

        // The pointer over the second card, whose source was just copied, and the first card
        // deleted a moment ago, so the undo banner shows.
        view->deleteItem(fixture.store().history().first());
        view->copyText(0, HistoryListModel::CopiedText::original);
        HistoryListView *list = view->listView();
        const QPoint over = list->rowLayout(0).card.center().toPoint();
        QMouseEvent move(QEvent::MouseMove, over, list->viewport()->mapToGlobal(over), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list->viewport(), &move);
        QTest::qWait(500);
        QVERIFY(view->isUndoBannerShown());

        const QImage shot = grab(window, fileName);
        QVERIFY(!shot.isNull());
        const QRect frame = window->frameGeometry();
        // The cards stand out from the list's background.
        const QPoint inCard = list->viewport()->mapTo(
            window, list->rowLayout(1).card.topLeft().toPoint() + QPoint(4, 20));
        const QPoint between = list->viewport()->mapTo(
            window, list->rowLayout(1).card.topLeft().toPoint() + QPoint(4, -6));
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
        fixture.store().add(QStringLiteral("Keyboard shortcuts"), QStringLiteral("键盘快捷键"));
        fixture.settle();
        controller.historyView()->searchBar()->searchField()->setText(QStringLiteral("zebra"));
        QCOMPARE(controller.historyView()->content(), HistoryView::Content::noMatch);
        QTest::qWait(300);
        QVERIFY(!grab(controller.window(), QStringLiteral("history-window-no-match.png")).isNull());
    }
};

QTEST_MAIN(TestHistoryWindowScreenshot)
#include "tst_HistoryWindowScreenshot_x11.moc"
