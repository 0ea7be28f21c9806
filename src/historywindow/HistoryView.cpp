/*
 * Connects the history store, the list model and the widgets of the window. Edits go to the store,
 * and its historyChanged signal leads back to updateContent(), which picks the page to show.
 * Deletions also pass through registerUndo(), which collects the removed entries in
 * m_pendingUndoItems. That list is the banner's whole state: it is shown exactly while the list is
 * not empty. So the list has to be changed before placeBanner() runs, which reads it to choose
 * between sliding in and out. Undoing or the timer empties it.
 */
#include "historywindow/HistoryView.h"

#include "history/HistoryManager.h"
#include "historywindow/HistoryColors.h"
#include "historywindow/HistoryEmptyStateView.h"
#include "historywindow/HistoryListView.h"
#include "historywindow/HistorySearchBar.h"
#include "historywindow/HistoryUndoBanner.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizedString.h"

#include <QClipboard>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The banner's distance from the window's bottom edge.
constexpr int bannerBottomPadding = 18;
constexpr int bannerInMs = 200;
constexpr int bannerOutMs = 150;
// Shared by the shortcut and the event filter, which have to agree on the keys.
const QKeySequence undoKeys(Qt::CTRL | Qt::Key_Z);
} // namespace

// The initialisers depend on their order: the pages need m_content, the list needs m_model, and
// the animations need m_banner and its opacity effect.
HistoryView::HistoryView(HistoryManager &store, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_model(new HistoryListModel(store, this))
    , m_searchBar(new HistorySearchBar(this))
    , m_content(new QStackedWidget(this))
    , m_emptyView(new HistoryEmptyStateView(QStringLiteral("clock"),
                                            QStringLiteral("尚未有任何翻譯紀錄"), m_content))
    , m_noMatchView(new HistoryEmptyStateView(QStringLiteral("magnifyingglass"),
                                              QStringLiteral("找不到符合的紀錄"), m_content))
    , m_listView(new HistoryListView(m_model, m_content))
    , m_banner(new HistoryUndoBanner(this))
    , m_bannerTransition(new QParallelAnimationGroup(this))
    , m_bannerSlide(new QPropertyAnimation(m_banner, "pos", m_bannerTransition))
    , m_bannerFade(new QPropertyAnimation(m_banner->opacityEffect(), "opacity", m_bannerTransition))
    , m_undoShortcut(new QShortcut(undoKeys, this))
{
    setMinimumSize(minimumWidth, minimumHeight);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_searchBar);
    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    QPalette dividerColors = divider->palette();
    QColor line = HistoryColors::primary();
    line.setAlphaF(0.12f);
    dividerColors.setColor(QPalette::WindowText, line);
    divider->setPalette(dividerColors);
    column->addWidget(divider);
    m_content->addWidget(m_emptyView);
    m_content->addWidget(m_noMatchView);
    m_content->addWidget(m_listView);
    column->addWidget(m_content, 1);

    // The banner is in no layout; it floats over the column, and placeBanner() sets its position.
    m_banner->hide();
    m_bannerTransition->addAnimation(m_bannerSlide);
    m_bannerTransition->addAnimation(m_bannerFade);
    connect(m_banner, &HistoryUndoBanner::undoRequested, this, &HistoryView::undoDelete);
    // The signal comes after sliding in as well as after sliding out; only in the second case is
    // the pending list empty.
    connect(m_bannerTransition, &QAbstractAnimation::finished, this, [this] {
        if (!isUndoBannerShown())
            m_banner->hide();
    });
    // The undo keys belong to the banner's button, so they work only while it shows.
    m_undoShortcut->setContext(Qt::WidgetWithChildrenShortcut);
    m_undoShortcut->setEnabled(false);
    connect(m_undoShortcut, &QShortcut::activated, this, &HistoryView::undoDelete);
    // The search field keeps its own undo only while no banner offers one.
    m_searchBar->searchField()->installEventFilter(this);

    // One shot per deletion series; each start() begins the wait anew.
    m_undoDismissTimer.setSingleShot(true);
    m_undoDismissTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_undoDismissTimer, &QTimer::timeout, this, &HistoryView::dismissUndo);

    connect(m_searchBar->searchField(), &QLineEdit::textChanged, this, [this](const QString &text) {
        // The filter has to be applied first, as updateContent() reads the number of rows left.
        m_model->setSearchText(text);
        updateContent();
    });
    connect(m_searchBar->clearUnstarredButton(), &QPushButton::clicked, this,
            &HistoryView::clearUnstarred);
    connect(m_listView, &HistoryListView::buttonClicked, this, &HistoryView::rowButtonClicked);
    connect(&store, &HistoryManager::historyChanged, this, &HistoryView::updateContent);
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this,
            &HistoryView::retranslate);
    updateContent();
}

// Read from the page on display, so there is no second state to keep in step.
HistoryView::Content HistoryView::content() const
{
    if (m_content->currentWidget() == m_emptyView)
        return Content::empty;
    return m_content->currentWidget() == m_noMatchView ? Content::noMatch : Content::list;
}

QString HistoryView::searchText() const
{
    return m_searchBar->searchField()->text();
}

void HistoryView::updateContent()
{
    const HistoryItems &history = m_store.history();
    // An empty history wins over a search without matches: with text in the field but no entries
    // at all, the empty page shows.
    if (history.isEmpty())
        m_content->setCurrentWidget(m_emptyView);
    else if (m_model->rowCount() == 0)
        m_content->setCurrentWidget(m_noMatchView);
    else
        m_content->setCurrentWidget(m_listView);
    // Looks at the whole history, not at the matches, because clearing also reaches entries the
    // search hides.
    m_searchBar->clearUnstarredButton()->setEnabled(std::any_of(
        history.cbegin(), history.cend(), [](const HistoryItem &item) { return !item.isStarred; }));
}

void HistoryView::retranslate()
{
    m_searchBar->retranslate();
    m_emptyView->retranslate();
    m_noMatchView->retranslate();
    m_banner->retranslate();
    // The new caption can change the banner's width, so it is centred again, at once. A slide in
    // progress jumps to its end.
    placeBanner(false);
    m_listView->viewport()->update();
}

// The row counts the model's rows, which a search can reduce, so entries are looked up in the
// model and not by position in the store.
void HistoryView::rowButtonClicked(int row, HistoryRowLayout::Button button)
{
    using Button = HistoryRowLayout::Button;
    switch (button) {
    case Button::star:
        m_store.toggleStar(m_model->item(row).id);
        break;
    case Button::copyOriginal:
        copyText(row, HistoryListModel::CopiedText::original);
        break;
    case Button::copyTranslated:
        copyText(row, HistoryListModel::CopiedText::translated);
        break;
    case Button::remove:
        deleteItem(m_model->item(row));
        break;
    }
}

void HistoryView::copyText(int row, HistoryListModel::CopiedText which)
{
    const HistoryItem &item = m_model->item(row);
    QGuiApplication::clipboard()->setText(
        which == HistoryListModel::CopiedText::original ? item.originalText : item.translatedText);
    // Switches the caption of the button to its confirmation.
    m_model->showCopied(row, which);
}

void HistoryView::deleteItem(const HistoryItem &item)
{
    // If the store no longer has the entry, nothing was removed and no banner appears.
    if (const std::optional<HistoryItem> removed = m_store.remove(item.id))
        registerUndo({*removed}, localizedString(QStringLiteral("已刪除 1 筆紀錄")));
}

void HistoryView::clearUnstarred()
{
    // With nothing to clear, the list is empty and registerUndo() returns at once.
    registerUndo(m_store.clearUnstarred(), localizedString(QStringLiteral("已清除未收藏的紀錄")));
}

void HistoryView::registerUndo(const HistoryItems &items, const QString &message)
{
    if (items.isEmpty())
        return;
    // Has to be read before the append, which itself turns the answer to true.
    const bool wasShown = isUndoBannerShown();
    // Deleting one entry and then clearing three leaves four pending, and the message counts 4.
    // With a single entry the caller's own message is used.
    m_pendingUndoItems.append(items);
    // Deletions made while the banner shows add up; the count covers all of them.
    m_undoMessage = m_pendingUndoItems.size() == 1
        ? message
        : localizedFormat(QStringLiteral("已刪除 %d 筆紀錄"),
                          {QVariant::fromValue(m_pendingUndoItems.size())});
    m_banner->setMessage(m_undoMessage);
    m_undoShortcut->setEnabled(true);
    // Restarts a running wait, so the full time counts from the latest deletion.
    m_undoDismissTimer.start(m_undoDismissMs);
    if (!wasShown) {
        m_banner->show();
        // Puts the banner above the page it overlaps.
        m_banner->raise();
    }
    // A banner already shown is only centred again for its new text; sliding it in a second time
    // would make it jump.
    placeBanner(!wasShown);
}

void HistoryView::undoDelete()
{
    m_undoDismissTimer.stop();
    // The button can still be clicked while the banner slides out; by then there is nothing left
    // to restore.
    if (m_pendingUndoItems.isEmpty())
        return;
    // Takes a copy and empties the list before restoring, so whatever runs during restore()
    // already finds the banner's state as hidden.
    const HistoryItems items = m_pendingUndoItems;
    m_pendingUndoItems.clear();
    m_store.restore(items);
    m_undoShortcut->setEnabled(false);
    placeBanner(true);
}

void HistoryView::dismissUndo()
{
    // The deleted entries stay deleted.
    m_pendingUndoItems.clear();
    m_undoShortcut->setEnabled(false);
    placeBanner(true);
}

// Moves the banner to where the pending list says it belongs, sliding or at once. In a 500 high
// view a 60 high banner goes to 500 - 18 - 60 + 17 = 439; its capsule then ends at 439 + 60 - 17 =
// 482, which is 18 above the edge.
void HistoryView::placeBanner(bool animated)
{
    m_banner->adjustSize();
    const int x = (width() - m_banner->width()) / 2;
    // The capsule, inside the room its shadow takes, sits bannerBottomPadding above the edge.
    const QPoint shown(x,
                       height() - bannerBottomPadding - m_banner->height()
                           + HistoryUndoBanner::shadowMargins().bottom());
    // Just below the bottom edge, where the view clips it.
    const QPoint hidden(x, height());
    const bool show = isUndoBannerShown();
    // A running slide would overwrite the position set below. Stopped part way it emits no
    // finished signal, so the direct path hides the banner itself.
    m_bannerTransition->stop();
    // A banner that is not visible has nothing to slide, so it is put in place directly.
    if (!animated || !m_banner->isVisible()) {
        m_banner->move(show ? shown : hidden);
        m_banner->opacityEffect()->setOpacity(show ? 1 : 0);
        if (!show)
            m_banner->hide();
        return;
    }
    // Sliding in starts from below the edge, fully transparent. Sliding out has no such reset and
    // goes on from wherever the banner is.
    if (show) {
        m_banner->move(hidden);
        m_banner->opacityEffect()->setOpacity(0);
    }
    for (QPropertyAnimation *animation : {m_bannerSlide, m_bannerFade}) {
        animation->setDuration(show ? bannerInMs : bannerOutMs);
        animation->setEasingCurve(show ? QEasingCurve::OutCubic : QEasingCurve::OutQuad);
    }
    // Read after the reset above, so these are the true starting points in both directions.
    m_bannerSlide->setStartValue(m_banner->pos());
    m_bannerSlide->setEndValue(show ? shown : hidden);
    m_bannerFade->setStartValue(m_banner->opacityEffect()->opacity());
    m_bannerFade->setEndValue(show ? 1.0 : 0.0);
    m_bannerTransition->start();
}

void HistoryView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Both positions depend on the view's size, so a resize ends any slide and places the banner
    // afresh.
    placeBanner(false);
}

bool HistoryView::eventFilter(QObject *watched, QEvent *event)
{
    // Qt sends ShortcutOverride to the focused widget before it tries shortcuts. A line edit would
    // claim the undo keys here and then receive them as a normal key press.
    if (watched == m_searchBar->searchField() && event->type() == QEvent::ShortcutOverride
        && isUndoBannerShown()) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Compares the full combination, so the same key with a further modifier still reaches the
        // field.
        if (QKeySequence(key->keyCombination()) == undoKeys) {
            // Left unclaimed, the keys go to the banner's shortcut instead of the field.
            event->ignore();
            // Ends the handling here, so the field never sees the event and cannot accept it.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
