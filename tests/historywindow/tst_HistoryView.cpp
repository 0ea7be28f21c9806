/*
 * Drives a shown history view on a store of its own and checks that list, store, file and banner
 * agree after what a user does. Entries go in through the fixture; clicks, keys, accessibility
 * actions or direct store calls change them; the results are read back from the model, the painted
 * layout, the clipboard and the accessibility tree. Store writes reach the file later, so the
 * tests call settle() before they read it. Undo, copy and scroll bar effects run on timers or the
 * event loop, hence the waits and QTRY macros. The interface language is global and is put back
 * after each test.
 */
#include "history/HistoryManager.h"
#include "historywindow/HistoryEmptyStateView.h"
#include "historywindow/HistoryListAccessible.h"
#include "historywindow/HistoryListModel.h"
#include "historywindow/HistoryListView.h"
#include "historywindow/HistoryRemovalAnimation.h"
#include "historywindow/HistoryRowDelegate.h"
#include "historywindow/HistorySearchBar.h"
#include "historywindow/HistoryUndoBanner.h"
#include "historywindow/HistoryView.h"
#include "historywindow/HistoryWindowController.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizedString.h"
#include "support/HistoryStoreFixture.h"
#include "support/TestEnvironment.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

using Button = HistoryRowLayout::Button;
using CopiedText = HistoryListModel::CopiedText;

// The waits in the tests are fractions or multiples of these, so a changed value changes how much
// slack they leave: two thirds of 300 is 200 ms, and two such waits make 400, past one banner's
// time but not past a restarted one's.
constexpr int shortDismissMs = 300;
constexpr int shortCopyFeedbackMs = 300;

QStringList shownSources(const HistoryView &view)
{
    QStringList sources;
    for (int row = 0; row < view.model()->rowCount(); ++row)
        sources.append(view.model()->item(row).originalText);
    return sources;
}

QStringList sourcesOf(const HistoryItems &items)
{
    QStringList sources;
    for (const HistoryItem &item : items)
        sources.append(item.originalText);
    return sources;
}

// count entries whose texts wrap to several lines at the window's widths.
HistoryItems longEntries(int count)
{
    HistoryItems entries;
    // The translation is repeated once, twice or three times in turn (i % 3 + 1), so neighbouring
    // cards differ in height. The times fall by one per entry, 1000, 999, 998, which puts the list
    // in newest-first order.
    for (int i = 0; i < count; ++i)
        entries.append(HistoryStoreFixture::entry(
            QStringLiteral("Tomorrow we go to the beach with the children. %1").arg(i),
            QStringLiteral("明天我們要帶孩子們去海邊，記得帶上防曬乳、帽子和足夠的水。%1")
                .arg(i)
                .repeated(i % 3 + 1),
            1000.0 - i));
    return entries;
}

QAccessibleInterface *listInterface(const HistoryView &view)
{
    // Qt's accessibility cache owns the interface, so no caller deletes it.
    return QAccessible::queryAccessibleInterface(view.listView());
}

QStringList buttonNames(QAccessibleInterface *card)
{
    QStringList names;
    for (int i = 0; i < card->childCount(); ++i) {
        QAccessibleInterface *button = card->child(i);
        // A child of another role ends the walk with a text that matches no expected list, so the
        // failing comparison prints the child's index.
        if (button->role() != QAccessible::Button)
            return {QStringLiteral("not a button: %1").arg(i)};
        names.append(button->text(QAccessible::Name));
    }
    return names;
}

// The same picture, but for the rounding of a blend (a card drawn on its own, then on the list).
bool looksAlike(const QImage &shown, const QImage &expected)
{
    if (shown.size() != expected.size())
        return false;
    // Both sides are brought to one format first; the sizes were compared before, as pixel() needs
    // coordinates inside the image. Each colour channel may differ by 2: 200 against 202 passes,
    // 203 does not. Alpha is not compared.
    const QImage a = shown.convertToFormat(QImage::Format_ARGB32);
    const QImage b = expected.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > 2 || std::abs(qGreen(p) - qGreen(q)) > 2
                || std::abs(qBlue(p) - qBlue(q)) > 2)
                return false;
        }
    }
    return true;
}

// Every card spans the list's width and ends above the next one.
bool cardsStandApart(const HistoryListView *list)
{
    // The width follows from the viewport, which shrinks when the scroll bar takes its room; a row
    // still laid out for the former width fails the exact comparison below.
    const double cardWidth = list->viewport()->width() - 2 * HistoryRowLayout::sidePadding;
    const int rows = list->historyModel()->rowCount();
    for (int row = 0; row < rows; ++row) {
        const HistoryRowLayout card = list->rowLayout(row);
        if (card.card.width() != cardWidth)
            return false;
        // Cards that merely touch count as crossing too. The last row has no next one, and the row
        // + 1 < rows test keeps it from asking for a layout outside the model.
        if (row + 1 < rows && card.card.bottom() >= list->rowLayout(row + 1).card.top())
            return false;
    }
    return true;
}

// A shown history window's content on its own store, with short timers.
struct Window
{
    explicit Window(const HistoryItems &entries = {})
        : fixture(entries)
        , view(fixture.store())
    {
        view.setUndoDismissMsForTesting(shortDismissMs);
        view.model()->setCopyFeedbackMsForTesting(shortCopyFeedbackMs);
        view.resize(450, 600);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }

    HistoryManager &store() { return fixture.store(); }
    QLineEdit *searchField() const { return view.searchBar()->searchField(); }
    QPushButton *clearUnstarredButton() const { return view.searchBar()->clearUnstarredButton(); }

    // Presses a painted button of a card as the user does, through the list's viewport.
    void click(int row, Button button)
    {
        // The button is not a widget: its place comes from the row's layout in viewport
        // coordinates. The row is scrolled into view before the layout is read, as scrolling moves
        // it; the check that the centre is inside the viewport stops a click from going nowhere.
        HistoryListView *list = view.listView();
        list->scrollTo(view.model()->index(row));
        const QPoint centre = list->rowLayout(row).buttonRect(button).center().toPoint();
        QVERIFY(list->viewport()->rect().contains(centre));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    }

    // The fixture has to stay declared before the view: members are built in this order and
    // destroyed in reverse, and the view is built on the fixture's store and must go first.
    HistoryStoreFixture fixture;
    HistoryView view;
};

} // namespace

class TestHistoryView : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once before the first test. The isolation comes before
    // LocalizationManager::shared() is first used here. Expected texts are mostly looked up by
    // their Traditional Chinese wording, and with the language set they do not depend on the
    // machine's.
    void initTestCase()
    {
        TestEnvironment::isolate();
        LocalizationManager::shared().setLanguage(QStringLiteral("zh-Hant"));
    }

    // Runs after each test and each data row, also after a failed one, so a language set by one of
    // them does not reach the next.
    void cleanup() { LocalizationManager::shared().setLanguage(QStringLiteral("zh-Hant")); }

    void searchFilters_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<HistoryView::Content>("content");
        const QStringList all {"Open File", "保存檔案", "close", "Hello world", "ファイル"};
        QTest::newRow("empty search shows all") << QString() << all << HistoryView::Content::list;
        // Both the source and the translation are searched: the first two cards match through
        // "ouvrir le fichier" and "save the fichier", neither through its source.
        QTest::newRow("capitals find a lower-case translation")
            << "FICHIER" << QStringList {"Open File", "保存檔案"} << HistoryView::Content::list;
        QTest::newRow("source matched ignoring case")
            << "open file" << QStringList {"Open File"} << HistoryView::Content::list;
        // The third entry, "close" / "fermer", and the last, "ファイル" / "file", have no blank in
        // either text. Trimming the search would turn it into an empty one and show all five.
        QTest::newRow("a blank is searched for as typed")
            << " " << QStringList {"Open File", "保存檔案", "Hello world"}
            << HistoryView::Content::list;
        QTest::newRow("Chinese in the source")
            << "檔案" << QStringList {"保存檔案"} << HistoryView::Content::list;
        QTest::newRow("Japanese in the translation")
            << "ファイル" << QStringList {"Open File", "ファイル"} << HistoryView::Content::list;
        QTest::newRow("nothing matches")
            << "zebra" << QStringList() << HistoryView::Content::noMatch;
    }

    void searchFilters()
    {
        QFETCH(QString, search);
        QFETCH(QStringList, shown);
        QFETCH(HistoryView::Content, content);
        Window window({HistoryStoreFixture::entry("Open File", "ouvrir le fichier ファイル", 50),
                       HistoryStoreFixture::entry("保存檔案", "save the fichier", 40),
                       HistoryStoreFixture::entry("close", "fermer", 30),
                       HistoryStoreFixture::entry("Hello world", "bonjour", 20),
                       HistoryStoreFixture::entry("ファイル", "file", 10)});
        // Inserted as typed text; the key-click helper cannot type CJK.
        window.searchField()->insert(search);
        QCOMPARE(window.view.searchText(), search);
        QCOMPARE(shownSources(window.view), shown);
        QCOMPARE(window.view.content(), content);
        QCOMPARE(window.view.noMatchView()->text(), localizedString("找不到符合的紀錄"));

        // The cross empties the field and the whole list returns, newest first.
        QToolButton *clear = window.view.searchBar()->clearSearchButton();
        QCOMPARE(clear->isVisibleTo(&window.view), !search.isEmpty());
        if (!search.isEmpty())
            QTest::mouseClick(clear, Qt::LeftButton);
        QVERIFY(window.searchField()->text().isEmpty());
        QCOMPARE(shownSources(window.view), sourcesOf(window.store().history()));
        QCOMPARE(window.view.content(), HistoryView::Content::list);
    }

    void emptyHistoryShowsItsMessageWhateverTheSearch()
    {
        Window window;
        QCOMPARE(window.view.content(), HistoryView::Content::empty);
        QCOMPARE(window.view.emptyView()->text(), localizedString("尚未有任何翻譯紀錄"));
        QVERIFY(!window.clearUnstarredButton()->isEnabled());
        // An empty store wins over a search without matches. The same "abc" stays in the field and
        // matches the entry added next, so the content then goes to the list and not to the
        // no-match message.
        QTest::keyClicks(window.searchField(), "abc");
        QCOMPARE(window.view.content(), HistoryView::Content::empty);

        // The first entry arrives while the window is open.
        window.store().add("abc def", "translation");
        window.fixture.settle();
        QCOMPARE(window.view.content(), HistoryView::Content::list);
        QVERIFY(window.clearUnstarredButton()->isEnabled());
    }

    void cardsNeverCrossTheNextCard_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("arriving"); // entries added once the window is open
        QTest::addColumn<int>("openWidth");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("scrollBar");
        // The window is 600 high: thirty of the long entries overflow it and two do not. Where the
        // two widths are equal, only the opening and the scroll bar change the list's width.
        QTest::newRow("first open, scroll bar") << 30 << 0 << 450 << 450 << true;
        QTest::newRow("first open, no scroll bar") << 2 << 0 << 450 << 450 << false;
        QTest::newRow("narrower, scroll bar") << 30 << 0 << 520 << 430 << true;
        QTest::newRow("narrower, no scroll bar") << 2 << 0 << 520 << 430 << false;
        QTest::newRow("wider, scroll bar") << 30 << 0 << 430 << 700 << true;
        QTest::newRow("wider, no scroll bar") << 2 << 0 << 450 << 700 << false;
        QTest::newRow("narrowest, scroll bar")
            << 30 << 0 << 450 << HistoryView::minimumWidth << true;
        QTest::newRow("the scroll bar comes with new entries") << 2 << 12 << 450 << 450 << true;
    }

    // A card's height depends on its width, so every change of the list's width (the first
    // open, the scroll bar taking its room, a resize) lays the cards out again.
    void cardsNeverCrossTheNextCard()
    {
        QFETCH(int, entries);
        QFETCH(int, arriving);
        QFETCH(int, openWidth);
        QFETCH(int, width);
        QFETCH(bool, scrollBar);
        Window window(longEntries(entries));
        window.view.resize(openWidth, 600);
        // Lets the list lay its cards out at the opening width; without it the two resizes could
        // be handled as one and the test would see the final width only.
        QCoreApplication::processEvents();
        window.view.resize(width, 600);
        // With arriving at 0 the list of new entries is empty and the loop adds nothing. Otherwise
        // they come after the resize, and the scroll bar they bring narrows the viewport once
        // more.
        for (const HistoryItem &item : longEntries(arriving))
            window.store().add(item.originalText, item.translatedText);
        window.fixture.settle();
        HistoryListView *list = window.view.listView();
        // The bar's state is awaited before the cards are measured, because it decides the width
        // they must have. Both checks retry, as the layout may only happen in the event loop.
        QTRY_COMPARE(list->verticalScrollBar()->isVisible(), scrollBar);
        QTRY_VERIFY(cardsStandApart(list));
    }

    // The window as it first opens, at its own size with no frame kept from before.
    void cardsStandApartInTheFirstOpenedWindow()
    {
        HistoryStoreFixture fixture(longEntries(30));
        HistoryWindowController controller(fixture.store());
        controller.showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(controller.window()));
        HistoryListView *list = controller.historyView()->listView();
        QTRY_VERIFY(list->verticalScrollBar()->isVisible());
        QTRY_VERIFY(cardsStandApart(list));
    }

    void cardsAndButtonsReachScreenReaders_data()
    {
        QTest::addColumn<QString>("language");
        // Names in the order of the card's buttons: star, copy source, copy translation, delete.
        // The star button is named after what pressing it does, so a starred card says unstar.
        QTest::addColumn<QStringList>("starredCard");
        QTest::addColumn<QStringList>("afterCopy"); // an unstarred card whose source was copied
        QTest::newRow("Traditional Chinese")
            << "zh-Hant" << QStringList {"取消收藏", "複製原文", "複製翻譯", "刪除此筆翻譯"}
            << QStringList {"收藏", "已複製原文", "複製翻譯", "刪除此筆翻譯"};
        QTest::newRow("English") << "en"
                                 << QStringList {"Unstar", "Copy Original", "Copy Translation",
                                                 "Delete this translation"}
                                 << QStringList {"Star", "Original Copied", "Copy Translation",
                                                 "Delete this translation"};
        QTest::newRow("Japanese") << "ja"
                                  << QStringList {"お気に入りから外す", "原文をコピー",
                                                  "翻訳をコピー", "この翻訳を削除"}
                                  << QStringList {"お気に入り", "原文をコピーしました",
                                                  "翻訳をコピー", "この翻訳を削除"};
    }

    void cardsAndButtonsReachScreenReaders()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, starredCard);
        QFETCH(QStringList, afterCopy);
        // The language is set before the window is built, so the names are read in it from the
        // start. Only entry 0 is starred; entry 1 serves for the copied source and later for the
        // star press.
        LocalizationManager::shared().setLanguage(language);
        HistoryItems entries = HistoryStoreFixture::numbered(3);
        entries[0].isStarred = true;
        Window window(entries);
        QAccessibleInterface *list = listInterface(window.view);
        QVERIFY(list && list->isValid());
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->childCount(), 3);
        QAccessibleInterface *first = list->child(0);
        QCOMPARE(first->role(), QAccessible::ListItem);
        QCOMPARE(first->text(QAccessible::Name), QStringLiteral("source 0\ntranslation 0"));
        QCOMPARE(first->parent(), list);
        QCOMPARE(list->indexOfChild(list->child(2)), 2);
        QCOMPARE(buttonNames(first), starredCard);
        // Copying through the view instead of a click leads to the same confirmation, and only the
        // name of the button for the copied text changes; the names are read within its 300 ms.
        window.view.copyText(1, CopiedText::original);
        QCOMPARE(buttonNames(list->child(1)), afterCopy);

        // Each button lies where it is drawn, and is found there.
        HistoryListView *view = window.view.listView();
        // Button 3 is the delete button. Its interface answers in screen coordinates and the
        // layout in viewport ones, hence the mapToGlobal(). Finding it goes level by level: the
        // list's childAt() gives the card, and the card's childAt() gives the button.
        QAccessibleInterface *remove = first->child(3);
        const QRectF drawn = view->rowLayout(0).buttonRect(Button::remove);
        QCOMPARE(remove->rect().topLeft(),
                 view->viewport()->mapToGlobal(drawn.topLeft().toPoint()));
        QCOMPARE(list->childAt(remove->rect().center().x(), remove->rect().center().y()), first);
        QCOMPARE(first->childAt(remove->rect().center().x(), remove->rect().center().y()), remove);
        QVERIFY(!remove->state().offscreen);

        // Pressed through the framework as a screen reader does.
        QAccessibleActionInterface *star = list->child(1)->child(0)->actionInterface();
        QVERIFY(star);
        star->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(window.store().history().at(1).isStarred);
        QCOMPARE(list->child(1)->child(0)->text(QAccessible::Name), starredCard.first());
        // The remove pointer was taken before the deletion and is used again after it, so the
        // interface has to outlive its card and notice that the entry has left the model.
        remove->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(shownSources(window.view), (QStringList {"source 1", "source 2"}));
        QVERIFY(window.view.isUndoBannerShown());
        // The deleted card's interface says it is gone; the list has one card fewer.
        QVERIFY(!remove->isValid());
        QCOMPARE(list->childCount(), 2);
        QCOMPARE(list->child(0)->text(QAccessible::Name),
                 QStringLiteral("source 1\ntranslation 1"));
    }

    // The keyboard: Tab into the list, arrows between cards, Tab through a card's buttons.
    void keyboardWalksTheCardsAndTheirButtons()
    {
        Window window(HistoryStoreFixture::numbered(4));
        HistoryListView *list = window.view.listView();
        QAccessibleInterface *listAccess = listInterface(window.view);
        window.view.activateWindow();
        window.searchField()->setFocus();
        QTest::keyClick(window.searchField(), Qt::Key_Tab);
        QVERIFY(list->hasFocus());
        // Entering by Tab makes the first card current but no button focused: focusedButton() is
        // empty while the card itself has the focus, and the accessible focus child is then the
        // card.
        QCOMPARE(list->currentIndex().row(), 0);
        QCOMPARE(list->focusedButton(), std::nullopt);
        QCOMPARE(listAccess->focusChild(), listAccess->child(0));
        QVERIFY(listAccess->child(0)->state().focused);

        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(list->currentIndex().row(), 1);
        QCOMPARE(listAccess->focusChild(), listAccess->child(1));

        const QList<Button> order {Button::star, Button::copyOriginal, Button::copyTranslated,
                                   Button::remove};
        // The widget focus stays on the list while Tab walks the buttons, since they are painted;
        // what moves is focusedButton() and, in step with it, the accessible focus, from the card
        // down to its child i.
        for (int i = 0; i < order.size(); ++i) {
            QTest::keyClick(list, Qt::Key_Tab);
            QVERIFY(list->hasFocus());
            QCOMPARE(list->focusedButton(), std::optional<Button>(order.at(i)));
            QCOMPARE(listAccess->focusChild(), listAccess->child(1)->child(i));
            QVERIFY(listAccess->child(1)->child(i)->state().focused);
        }
        QTest::keyClick(list, Qt::Key_Backtab);
        QCOMPARE(list->focusedButton(), std::optional<Button>(Button::copyTranslated));
        // An arrow leaves the buttons for the next card itself.
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentIndex().row(), 2);
        QCOMPARE(list->focusedButton(), std::nullopt);
        // Back from the first button is the card, and back from the card leaves the list.
        QTest::keyClick(list, Qt::Key_Tab);
        QTest::keyClick(list, Qt::Key_Backtab);
        QCOMPARE(list->focusedButton(), std::nullopt);
        QVERIFY(list->hasFocus());
        QTest::keyClick(list, Qt::Key_Backtab);
        QVERIFY(!list->hasFocus());
        // After the last button Tab goes on out of the list.
        list->setFocus(Qt::TabFocusReason);
        // One press more than there are buttons: four for the buttons of the card and a fifth that
        // leaves.
        for (int i = 0; i <= order.size(); ++i)
            QTest::keyClick(list, Qt::Key_Tab);
        QVERIFY(!list->hasFocus());
    }

    void keysPressTheFocusedButton_data()
    {
        // Tabs pressed once the card is current: 0 stays on the card, 1 is the star, 2 and 3 the
        // copy buttons, 4 the delete button. An empty clipboard text means that nothing was
        // copied, as the test empties the clipboard first.
        QTest::addColumn<int>("tabs");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<bool>("starred");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("Space on the star") << 1 << Qt::Key_Space << "" << true << false;
        QTest::newRow("Return on copy source")
            << 2 << Qt::Key_Return << "source 1" << false << false;
        QTest::newRow("Space on copy translation")
            << 3 << Qt::Key_Space << "translation 1" << false << false;
        QTest::newRow("Return on delete") << 4 << Qt::Key_Return << "" << false << true;
        QTest::newRow("Delete on the card") << 0 << Qt::Key_Delete << "" << false << true;
        QTest::newRow("Delete on a button") << 2 << Qt::Key_Delete << "" << false << true;
        QTest::newRow("Space on the card presses nothing")
            << 0 << Qt::Key_Space << "" << false << false;
    }

    void keysPressTheFocusedButton()
    {
        QFETCH(int, tabs);
        QFETCH(Qt::Key, key);
        QFETCH(QString, clipboard);
        QFETCH(bool, starred);
        QFETCH(bool, deleted);
        const HistoryItems entries = HistoryStoreFixture::numbered(3);
        Window window(entries);
        QGuiApplication::clipboard()->setText(QString());
        HistoryListView *list = window.view.listView();
        window.view.activateWindow();
        list->setFocus(Qt::TabFocusReason);
        // The focus starts on row 0, so this makes "source 1" the current card, and a key that
        // acts on a wrong row shows up.
        QTest::keyClick(list, Qt::Key_Down);
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(list, Qt::Key_Tab);
        window.view.resize(520, 600); // the cards are to be laid out again
        QTest::keyClick(list, key);
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
        // After a deletion index 1 holds another entry, "source 2", whose star says nothing about
        // the key; the && takes it out of the check.
        QCOMPARE(window.store().history().at(1).isStarred && !deleted, starred);
        QCOMPARE(window.store().history().size(), deleted ? 2 : 3);
        QCOMPARE(window.view.isUndoBannerShown(), deleted);
        if (!deleted)
            return;
        // The next card takes the deleted one's place under the keyboard, and the same undo
        // brings the deleted one back.
        QVERIFY(list->hasFocus());
        QCOMPARE(window.view.model()->item(list->currentIndex().row()).originalText,
                 QStringLiteral("source 2"));
        QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window.store().history(), entries);
        QVERIFY(!window.view.isUndoBannerShown());
    }

    void deletedCardsGoWithAnAnimation_data()
    {
        QTest::addColumn<QList<bool>>("starred"); // per entry, newest first
        QTest::addColumn<int>("deleted"); // the row, or -1 for a clear of the unstarred
        QTest::newRow("the first card") << QList<bool>(4, true) << 0;
        QTest::newRow("a card in the middle") << QList<bool>(4, true) << 2;
        QTest::newRow("the last card") << QList<bool>(4, true) << 3;
        // The unstarred entries are rows 0 and 2, so two gaps close in one animation, with a kept
        // card between them.
        QTest::newRow("two cards cleared at once") << QList<bool> {false, true, false, true} << -1;
    }

    // A deleted card fades out while the cards below close its gap; the list itself holds the
    // store's entries only, from the start.
    void deletedCardsGoWithAnAnimation()
    {
        QFETCH(QList<bool>, starred);
        QFETCH(int, deleted);
        HistoryItems entries = HistoryStoreFixture::numbered(starred.size());
        for (int i = 0; i < starred.size(); ++i)
            entries[i].isStarred = starred.at(i);
        Window window(entries);
        HistoryListView *list = window.view.listView();
        qint64 now = 1000;
        // The clock stands still unless the test moves it: now is captured by reference and the
        // list reads it through the function. With real time the cards could already have moved a
        // little when the picture is taken.
        list->setAnimationClockForTesting([&now] { return now; });
        QList<QRectF> cardsBefore;
        for (int row = 0; row < entries.size(); ++row)
            cardsBefore.append(list->rowLayout(row).card);
        const QImage before = list->viewport()->grab().toImage();

        if (deleted >= 0)
            window.view.deleteItem(entries.at(deleted));
        else
            window.view.clearUnstarred();
        // Data rows with a card to delete star all four entries, so four less the one deleted is
        // 3. A clear leaves the starred ones, 2 in the last data row.
        const int left = starred.count(true) - (deleted >= 0 ? 1 : 0);
        QCOMPARE(shownSources(window.view), sourcesOf(window.store().history()));
        QCOMPARE(window.view.model()->rowCount(), left);
        QVERIFY(list->isAnimatingRemoval());
        // At first the window looks as it did: the deleted cards still show, the others have
        // not moved yet.
        QVERIFY(looksAlike(list->viewport()->grab().toImage(), before));
        // Gives the row an entry had before the deletion. With row 2 deleted, the card now in row
        // 2 is the old row 3 and must still be drawn there, which rowLayout() reports with the
        // animation's offset in it.
        const auto oldRowOf
            = [&](int row) { return entries.indexOf(window.view.model()->item(row)); };
        for (int row = 0; row < left; ++row)
            QCOMPARE(list->rowLayout(row).card, cardsBefore.at(oldRowOf(row)));
        // A click lands on what is drawn: where a deleted card fades, on nothing.
        if (deleted >= 0) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              cardsBefore.at(deleted).center().toPoint());
            QCOMPARE(window.view.model()->rowCount(), left);
        }

        now += HistoryRemovalAnimation::durationMs / 2;
        QCOMPARE(shownSources(window.view), sourcesOf(window.store().history()));
        // One and a half durations have now passed, beyond the end. QTRY_VERIFY runs the event
        // loop, which gives the list the chance to notice the new time.
        now += HistoryRemovalAnimation::durationMs;
        QTRY_VERIFY(!list->isAnimatingRemoval());
        // Then every card is at its place in the shorter list.
        for (int row = 0; row + 1 < left; ++row)
            QCOMPARE(list->rowLayout(row + 1).card.top() - list->rowLayout(row).card.bottom(),
                     HistoryRowLayout::rowSpacing);
        QCOMPARE(list->rowLayout(0).card.top(), cardsBefore.at(0).top());
    }

    void clearUnstarredFollowsTheStars()
    {
        HistoryItems entries = HistoryStoreFixture::numbered(2);
        entries[1].isStarred = true;
        Window window(entries);
        QVERIFY(window.clearUnstarredButton()->isEnabled());
        // A search that hides the unstarred entry does not matter.
        QTest::keyClicks(window.searchField(), "source 1");
        QVERIFY(window.clearUnstarredButton()->isEnabled());
        // The field is emptied so that row 0 is "source 0" again; under the search it was "source
        // 1".
        window.searchField()->clear();
        window.click(0, Button::star);
        QVERIFY(window.store().history().at(0).isStarred);
        QVERIFY(!window.clearUnstarredButton()->isEnabled());
        window.click(1, Button::star);
        QVERIFY(!window.store().history().at(1).isStarred);
        QVERIFY(window.clearUnstarredButton()->isEnabled());
    }

    void starTooltipFollowsTheEntry()
    {
        HistoryItems entries = HistoryStoreFixture::numbered(1);
        entries[0].isStarred = true;
        Window window(entries);
        // The tooltip is worked out from the index when it is asked for, so the same index gives
        // the new text after the click; no row is inserted or removed in between.
        const QModelIndex first = window.view.model()->index(0);
        QCOMPARE(HistoryRowDelegate::toolTip(first, Button::star), localizedString("取消收藏"));
        window.click(0, Button::star);
        // Shown at once, before the file is written.
        QVERIFY(!window.store().history().at(0).isStarred);
        QCOMPARE(HistoryRowDelegate::toolTip(first, Button::star), localizedString("收藏"));
        window.fixture.settle();
        QVERIFY(!window.fixture.fileEntries()->at(0).isStarred);
    }

    void deletionsAddUpAndUndoPutsThemBack()
    {
        const HistoryItems entries = HistoryStoreFixture::numbered(5);
        Window window(entries);
        window.click(1, Button::remove);
        QVERIFY(window.view.isUndoBannerShown());
        QVERIFY(window.view.undoBanner()->isVisible());
        QCOMPARE(window.view.undoMessage(), localizedString("已刪除 1 筆紀錄"));
        QCOMPARE(window.view.undoBanner()->message(), window.view.undoMessage());

        // A second deletion within the banner's time counts both and restarts the time.
        QTest::qWait(shortDismissMs * 2 / 3);
        // Row 2 is "source 3" by now, since "source 1" has gone.
        window.click(2, Button::remove);
        QCOMPARE(window.view.undoMessage(), localizedFormat("已刪除 %d 筆紀錄", {2}));
        // Some 400 ms have passed since the first deletion, more than the banner's 300, but only
        // 200 since the second; the banner is still up only if the second one restarted the time.
        QTest::qWait(shortDismissMs * 2 / 3);
        QVERIFY(window.view.isUndoBannerShown());

        QTest::mouseClick(window.view.undoBanner()->undoButton(), Qt::LeftButton);
        QVERIFY(!window.view.isUndoBannerShown());
        QCOMPARE(window.store().history(), entries);
        QCOMPARE(shownSources(window.view), sourcesOf(entries));
        window.fixture.settle();
        QCOMPARE(*window.fixture.fileEntries(), entries);
        // isUndoBannerShown() turns false at once, while the banner widget may stay visible a
        // little longer, so its hiding is awaited.
        QTRY_VERIFY(!window.view.undoBanner()->isVisible());
    }

    void clearMessage_data()
    {
        QTest::addColumn<QList<bool>>("starred"); // per entry, newest first
        QTest::addColumn<QString>("message");
        // A clear of several entries names their number, three here; a clear of exactly one has a
        // text of its own, not the one for a single deleted card.
        QTest::newRow("three unstarred")
            << QList<bool> {false, true, false, false} << localizedFormat("已刪除 %d 筆紀錄", {3});
        QTest::newRow("a single unstarred")
            << QList<bool> {true, false, true} << localizedString("已清除未收藏的紀錄");
    }

    void clearMessage()
    {
        QFETCH(QList<bool>, starred);
        QFETCH(QString, message);
        HistoryItems entries = HistoryStoreFixture::numbered(starred.size());
        for (int i = 0; i < starred.size(); ++i)
            entries[i].isStarred = starred.at(i);
        Window window(entries);
        QTest::mouseClick(window.clearUnstarredButton(), Qt::LeftButton);
        QCOMPARE(window.view.undoMessage(), message);
        QCOMPARE(window.view.model()->rowCount(), starred.count(true));
        QVERIFY(!window.clearUnstarredButton()->isEnabled());
        window.view.undoDelete();
        QCOMPARE(window.store().history(), entries);
    }

    void bannerLeavesAndTheEntriesStayDeleted()
    {
        const HistoryItems entries = HistoryStoreFixture::numbered(3);
        Window window(entries);
        window.click(0, Button::remove);
        QVERIFY(window.view.isUndoBannerShown());
        QTRY_VERIFY(!window.view.isUndoBannerShown());
        QTRY_VERIFY(!window.view.undoBanner()->isVisible());
        // The message stays until the next deletion replaces it.
        QCOMPARE(window.view.undoMessage(), localizedString("已刪除 1 筆紀錄"));
        window.fixture.settle();
        QCOMPARE(*window.fixture.fileEntries(), entries.mid(1));
        // Nothing is pending any more: the undo keys restore nothing.
        window.view.setFocus();
        QTest::keyClick(&window.view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window.store().history(), entries.mid(1));
    }

    void bannerTimeRunsWhileTheWindowIsClosed()
    {
        Window window(HistoryStoreFixture::numbered(2));
        window.click(0, Button::remove);
        window.view.hide();
        // Twice the banner's time, 600 ms, passes while the view is hidden. A timer that paused
        // with the window would still have the banner up after show().
        QTest::qWait(shortDismissMs * 2);
        window.view.show();
        QVERIFY(!window.view.isUndoBannerShown());
        QVERIFY(!window.view.undoBanner()->isVisible());
    }

    void undoKeysWinOverTheSearchField()
    {
        const HistoryItems entries = HistoryStoreFixture::numbered(3);
        Window window(entries);
        window.view.activateWindow();
        window.searchField()->setFocus();
        QTest::keyClicks(window.searchField(), "source");
        // All three entries match "source", so row 1 is entry 1. The click is on the list's
        // viewport and must leave the focus in the field, where the undo keys are then sent.
        window.click(1, Button::remove);
        QVERIFY(window.searchField()->hasFocus());
        QTest::keyClick(window.searchField(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!window.view.isUndoBannerShown());
        QCOMPARE(window.store().history(), entries);
        // The typed search was not undone by the same keys.
        QCOMPARE(window.searchField()->text(), QStringLiteral("source"));

        // With no banner the keys are the field's own undo again.
        QTest::keyClick(window.searchField(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(window.searchField()->text() != QStringLiteral("source"));
        QCOMPARE(window.store().history(), entries);
    }

    void copyShowsItsConfirmationForAWhile_data()
    {
        QTest::addColumn<Button>("button");
        QTest::addColumn<CopiedText>("copied");
        QTest::addColumn<CopiedText>("other");
        QTest::addColumn<QString>("text");
        QTest::newRow("source") << Button::copyOriginal << CopiedText::original
                                << CopiedText::translated << "source 0";
        QTest::newRow("translation") << Button::copyTranslated << CopiedText::translated
                                     << CopiedText::original << "translation 0";
    }

    void copyShowsItsConfirmationForAWhile()
    {
        QFETCH(Button, button);
        QFETCH(CopiedText, copied);
        QFETCH(CopiedText, other);
        QFETCH(QString, text);
        Window window(HistoryStoreFixture::numbered(2));
        QGuiApplication::clipboard()->setText("something else");
        HistoryListModel *model = window.view.model();
        window.click(0, button);
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
        QVERIFY(model->isShowingCopied(0, copied));
        QVERIFY(!model->isShowingCopied(0, other));
        QVERIFY(!model->isShowingCopied(1, copied));
        QCOMPARE(model->data(model->index(0),
                             copied == CopiedText::original
                                 ? HistoryListModel::copiedOriginalRole
                                 : HistoryListModel::copiedTranslatedRole),
                 QVariant(true));

        // A second press while it shows does not make it last longer than the first one's time.
        QTest::qWait(shortCopyFeedbackMs / 2);
        // Pressed 150 ms into the 300, this one must not start the time anew: about 150 ms are
        // left, well within the timeout given to the wait.
        window.click(0, button);
        QTRY_VERIFY_WITH_TIMEOUT(!model->isShowingCopied(0, copied), shortCopyFeedbackMs);
    }

    void copyCaptionsFollowTheConfirmation()
    {
        Window window(HistoryStoreFixture::numbered(1));
        // Reads the layout anew at each call, as the button's width follows its caption and a
        // layout kept from before the click would be out of date.
        const auto captionWidth = [&](Button button) {
            return window.view.listView()->rowLayout(0).buttonRect(button).width();
        };
        const double idle = captionWidth(Button::copyOriginal);
        QCOMPARE(idle, HistoryRowLayout::actionButtonWidth(localizedString("複製原文")));
        window.click(0, Button::copyOriginal);
        QCOMPARE(captionWidth(Button::copyOriginal),
                 HistoryRowLayout::actionButtonWidth(localizedString("已複製原文")));
        QCOMPARE(captionWidth(Button::copyTranslated),
                 HistoryRowLayout::actionButtonWidth(localizedString("複製翻譯")));
    }

    void rowDeletedDuringItsConfirmation()
    {
        const HistoryItems entries = HistoryStoreFixture::numbered(2);
        Window window(entries);
        HistoryListModel *model = window.view.model();
        window.click(0, Button::copyOriginal);
        // Row 0 goes while its confirmation shows and "source 1" takes that row. The confirmation
        // belongs to the entry, not to the row number, so the new card in row 0 must not show it.
        window.click(0, Button::remove);
        QCOMPARE(shownSources(window.view), QStringList {"source 1"});
        QVERIFY(!model->isShowingCopied(0, CopiedText::original));
        // Brought back by undo it is a new card, without the confirmation, and the earlier
        // press's end finds nothing to change.
        window.view.undoDelete();
        QCOMPARE(model->rowOf(entries.at(0).id), 0);
        QVERIFY(!model->isShowingCopied(0, CopiedText::original));
        window.click(0, Button::copyTranslated);
        // 400 ms, longer than the confirmation's 300, so both the earlier press's time and this
        // one's have run out.
        QTest::qWait(shortCopyFeedbackMs + 100);
        QVERIFY(!model->isShowingCopied(0, CopiedText::translated));
        QCOMPARE(shownSources(window.view), sourcesOf(entries));
    }

    // The list follows the store entry by entry: adding, starring, deleting and undoing never
    // rebuilds it, and every row always shows the entry it stands for.
    void listFollowsTheStoreRowByRow()
    {
        Window window(HistoryStoreFixture::numbered(6));
        HistoryListModel *model = window.view.model();
        QTest::keyClicks(window.searchField(), "1");
        // The spies are attached after the search is typed, so they count only what the store's
        // changes do and not how the filter was applied. With "1" in the field only "source 1" of
        // the six shows.
        QSignalSpy resets(model, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);

        window.store().add("new 1", "translation");
        window.store().add("hidden", "by the search");
        window.fixture.settle();
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(shownSources(window.view), (QStringList {"new 1", "source 1"}));
        window.click(1, Button::star);
        window.click(1, Button::remove);
        window.store().remove(window.store().history().last().id); // not shown
        QCOMPARE(removed.size(), 1);
        // The banner's undo restores "source 1" alone: the other removal went straight to the
        // store. It comes back as the second insertion, with the star it had when deleted.
        window.view.undoDelete();
        QCOMPARE(inserted.size(), 2);
        QCOMPARE(shownSources(window.view), (QStringList {"new 1", "source 1"}));
        QVERIFY(window.view.model()->item(1).isStarred);
        QCOMPARE(resets.size(), 0);
    }

    void listStaysTheFilteredStore_data()
    {
        QTest::addColumn<bool>("fileInTimeOrder");
        QTest::newRow("file newest first") << true;
        // A file in another order is kept as it is, so an undo reorders the whole list.
        QTest::newRow("file out of time order") << false;
    }

    // Random changes with a search in place: after each, the list is exactly the filtered store.
    void listStaysTheFilteredStore()
    {
        QFETCH(bool, fileInTimeOrder);
        HistoryItems entries = HistoryStoreFixture::numbered(40);
        for (int i = 0; i < entries.size(); i += 3)
            entries[i].isStarred = true;
        if (!fileInTimeOrder)
            std::swap(entries[5], entries[30]);
        Window window(entries);
        // Of the sources 0 to 39, thirteen contain a 3: 3, 13, 23 and 30 to 39. The random changes
        // can thus fall on shown and on hidden entries.
        QTest::keyClicks(window.searchField(), "3");
        // A fixed seed repeats the same 300 steps in each run, so a failure can be reproduced.
        QRandomGenerator random(17);
        // Entries taken out since the last restore. Restoring hands them all back in one call and
        // empties the list, so none is given back twice.
        HistoryItems removed;
        for (int step = 0; step < 300; ++step) {
            HistoryManager &store = window.store();
            const int size = static_cast<int>(store.history().size());
            switch (random.bounded(5)) {
            case 0:
                store.add(QStringLiteral("added %1").arg(step), QStringLiteral("t %1").arg(step));
                window.fixture.settle();
                break;
            case 1:
                // bounded(size) needs a size above 0: it gives 0 to size - 1, and an empty store
                // has no entry to pick.
                if (size > 0)
                    store.toggleStar(store.history().at(random.bounded(size)).id);
                break;
            case 2:
                if (size > 0) {
                    if (auto item = store.remove(store.history().at(random.bounded(size)).id))
                        removed.append(*item);
                }
                break;
            case 3:
                store.restore(removed);
                removed.clear();
                break;
            case 4:
                // A clear happens in one of eight of these cases, about one step in forty or some
                // seven or eight in 300; more of them would leave the other steps few unstarred
                // entries to work on.
                if (random.bounded(8) == 0)
                    removed.append(store.clearUnstarred());
                break;
            }
            // Worked out anew from the store at each step, without the view's own filter, and
            // compared entry by entry in order, so a row in the wrong place fails as well as a
            // missing one.
            HistoryItems expected;
            for (const HistoryItem &item : store.history()) {
                if (item.originalText.contains("3") || item.translatedText.contains("3"))
                    expected.append(item);
            }
            HistoryItems shown;
            for (int row = 0; row < window.view.model()->rowCount(); ++row)
                shown.append(window.view.model()->item(row));
            QCOMPARE(shown, expected);
        }
    }

    void actionBarFadesInUnderThePointer()
    {
        const HistoryItems entries = HistoryStoreFixture::numbered(3);
        Window window(entries);
        HistoryListView *list = window.view.listView();
        const double rest = HistoryRowDelegate::restingActionBarOpacity;
        QCOMPARE(list->actionBarOpacity(entries.at(0).id), rest);
        QTest::mouseMove(list->viewport(), list->rowLayout(0).card.center().toPoint());
        // The hovered card is known as soon as the pointer moves, while the opacity takes time to
        // rise, so only the second is awaited.
        QCOMPARE(list->hoveredId(), std::optional<QUuid>(entries.at(0).id));
        QTRY_COMPARE(list->actionBarOpacity(entries.at(0).id), 1.0);
        QCOMPARE(list->actionBarOpacity(entries.at(1).id), rest);

        // Between the cards no card is hovered, and the bar fades back.
        const QRectF card = list->rowLayout(0).card;
        // x = 2 lies in the side padding, left of the card at the height of its centre.
        QTest::mouseMove(list->viewport(), QPoint(2, int(card.center().y())));
        QCOMPARE(list->hoveredId(), std::nullopt);
        QTRY_COMPARE(list->actionBarOpacity(entries.at(0).id), rest);
    }

    void textsFollowTheInterfaceLanguage()
    {
        Window window(HistoryStoreFixture::numbered(2));
        window.click(0, Button::remove);
        // Kept from before the switch: the banner's text is made at the deletion, unlike the other
        // texts, which follow the language at once.
        const QString shownMessage = window.view.undoMessage();
        LocalizationManager::shared().setLanguage(QStringLiteral("en"));
        QCOMPARE(window.searchField()->placeholderText(), QStringLiteral("Search history..."));
        QCOMPARE(window.clearUnstarredButton()->text(), QStringLiteral("Clear Unstarred"));
        QCOMPARE(window.view.undoBanner()->undoButton()->text(), QStringLiteral("Undo"));
        QCOMPARE(window.view.emptyView()->text(), QStringLiteral("No translation history yet"));
        QCOMPARE(HistoryRowDelegate::toolTip(window.view.model()->index(0), Button::remove),
                 QStringLiteral("Delete this translation"));
        // A banner already shown keeps its text.
        QCOMPARE(window.view.undoBanner()->message(), shownMessage);
        // The banner is still up, so this deletion adds to the first one, and the message made now
        // is in English and counts both.
        window.click(0, Button::remove);
        QCOMPARE(window.view.undoMessage(), QStringLiteral("Deleted 2 records"));
    }
};

QTEST_MAIN(TestHistoryView)
#include "tst_HistoryView.moc"
