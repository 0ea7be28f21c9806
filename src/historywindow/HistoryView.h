#pragma once

#include "history/HistoryItem.h"
#include "historywindow/HistoryListModel.h"
#include "historywindow/HistoryRowLayout.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

class HistoryEmptyStateView;
class HistoryListView;
class HistoryManager;
class HistorySearchBar;
class HistoryUndoBanner;
class QParallelAnimationGroup;
class QPropertyAnimation;
class QShortcut;
class QStackedWidget;

// The history window's content: the search bar, then the list of cards or a message when
// there is nothing to list, and the undo banner that shows for a while after a deletion.
class HistoryView : public QWidget
{
    Q_OBJECT
public:
    // How long the undo banner stays after the last deletion.
    static constexpr int undoDismissMs = 5000;
    static constexpr int minimumWidth = 400;
    static constexpr int minimumHeight = 500;

    enum class Content { empty, noMatch, list };

    explicit HistoryView(HistoryManager &store, QWidget *parent = nullptr);

    Content content() const;
    QString searchText() const;
    const HistoryItems &pendingUndoItems() const { return m_pendingUndoItems; }
    QString undoMessage() const { return m_undoMessage; }
    bool isUndoBannerShown() const { return !m_pendingUndoItems.isEmpty(); }

    // Deletes the entry and offers to undo it.
    void deleteItem(const HistoryItem &item);
    // Deletes every unstarred entry and offers to undo it.
    void clearUnstarred();
    // Puts every entry deleted since the banner appeared back and hides the banner.
    void undoDelete();
    void copyText(int row, HistoryListModel::CopiedText which);

    HistorySearchBar *searchBar() const { return m_searchBar; }
    HistoryListView *listView() const { return m_listView; }
    HistoryListModel *model() const { return m_model; }
    HistoryUndoBanner *undoBanner() const { return m_banner; }
    HistoryEmptyStateView *emptyView() const { return m_emptyView; }
    HistoryEmptyStateView *noMatchView() const { return m_noMatchView; }
    // Tests shorten the banner's five seconds.
    void setUndoDismissMsForTesting(int milliseconds) { m_undoDismissMs = milliseconds; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void registerUndo(const HistoryItems &items, const QString &message);
    void dismissUndo();
    void rowButtonClicked(int row, HistoryRowLayout::Button button);
    void updateContent();
    void retranslate();
    void placeBanner(bool animated);

    HistoryManager &m_store;
    HistoryListModel *m_model;
    HistorySearchBar *m_searchBar;
    QStackedWidget *m_content;
    HistoryEmptyStateView *m_emptyView;
    HistoryEmptyStateView *m_noMatchView;
    HistoryListView *m_listView;
    HistoryUndoBanner *m_banner;
    QParallelAnimationGroup *m_bannerTransition;
    QPropertyAnimation *m_bannerSlide;
    QPropertyAnimation *m_bannerFade;
    QShortcut *m_undoShortcut;

    HistoryItems m_pendingUndoItems;
    QString m_undoMessage;
    QTimer m_undoDismissTimer;
    int m_undoDismissMs = undoDismissMs;
};
