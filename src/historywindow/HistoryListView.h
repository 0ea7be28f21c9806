#pragma once

#include "historywindow/HistoryRemovalAnimation.h"
#include "historywindow/HistoryRowLayout.h"

#include <QElapsedTimer>
#include <QHash>
#include <QListView>
#include <QTimer>
#include <QUuid>

#include <functional>
#include <optional>

class HistoryListModel;
class HistoryRowDelegate;

// The scrolling list of history cards. Cards are painted, not built of widgets, so a list of
// a thousand entries opens and filters within a frame; this view gives the painted buttons
// their clicks, keys and tooltips, fades a card's action bar in while the pointer is over it
// and lets a deleted card go with an animation.
//
// The keyboard: the arrows move between the cards, Tab goes through the current card's
// buttons (and on out of the list after the last), Space or Return presses the button, Delete
// deletes the card.
class HistoryListView : public QListView
{
    Q_OBJECT
public:
    // The fade of the action bar as the pointer enters or leaves a card.
    static constexpr int hoverFadeMs = 200;

    explicit HistoryListView(HistoryListModel *model, QWidget *parent = nullptr);

    HistoryRowDelegate *rowDelegate() const { return m_delegate; }
    HistoryListModel *historyModel() const { return m_model; }
    // The card layout of a row as it is on screen, in viewport coordinates.
    HistoryRowLayout rowLayout(int row) const;
    // The row drawn at that viewport point, or -1.
    int rowAt(const QPoint &viewportPoint) const;

    // The button of the current card the keyboard is on; none while it is on the card itself.
    std::optional<HistoryRowLayout::Button> focusedButton() const { return m_focusedButton; }
    void focusButton(int row, HistoryRowLayout::Button button);
    // Presses a button of a card, as a click or a key does.
    void pressButton(int row, HistoryRowLayout::Button button);

    // Deleted cards still fading out.
    bool isAnimatingRemoval() const { return m_removals.isRunning(); }
    // Tests drive the animations with a clock of their own (milliseconds).
    void setAnimationClockForTesting(std::function<qint64()> clock);
    // The card the pointer is over, if any.
    std::optional<QUuid> hoveredId() const { return m_hoveredId; }
    double actionBarOpacity(const QUuid &id) const;

signals:
    void buttonClicked(int row, HistoryRowLayout::Button button);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void rowsAboutToBeRemoved(const QModelIndex &parent, int first, int last) override;
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles) override;

private:
    struct Hit
    {
        int row = -1;
        std::optional<HistoryRowLayout::Button> button;
    };
    Hit hitAt(const QPoint &viewportPoint) const;
    // The row's rect as drawn now: below a deleted card's closing gap it lies lower.
    QRect shownRect(int row) const;
    // The first row whose shown rect may reach below that y.
    int firstRowFrom(int y) const;
    void setFocusedButton(std::optional<HistoryRowLayout::Button> button);
    void announceFocus();
    // The cards on the screen, kept before each change of the store for the ones it removes.
    void keepShownCards();
    void animateRemoval(int first, int last);
    void animateRemovedCards();
    void stepRemoval();
    void setHovered(std::optional<QUuid> id);
    // The rows moved under a resting pointer: the card now under it is the hovered one.
    void hoverUnderPointer();
    void stepHoverFade();
    void updateRowOf(const QUuid &id);

    HistoryListModel *m_model;
    HistoryRowDelegate *m_delegate;
    Hit m_pressed;
    std::optional<QUuid> m_hoveredId;
    // How far each card's action bar has faded in, 0 to 1; cards at rest are not listed.
    QHash<QUuid, double> m_hoverProgress;
    QTimer m_fadeTimer;
    QElapsedTimer m_fadeClock;

    std::optional<HistoryRowLayout::Button> m_focusedButton;
    // The focus ring shows while the keyboard is in use, not after a click.
    bool m_keyboardInUse = false;

    HistoryRemovalAnimation m_removals;
    struct ShownCard
    {
        int row = 0;
        QUuid id;
        QRect rect;
        QPixmap image;
    };
    // How far the cards below a removed one move up.
    static double gapOf(const ShownCard &card);
    QList<ShownCard> m_shownCards;
    // The cards of the rows about to leave, until they have left.
    QList<ShownCard> m_leaving;
    // The current card is among the rows leaving.
    bool m_currentLeaves = false;
    QTimer m_removalTimer;
    QElapsedTimer m_clock;
    std::function<qint64()> m_now;
};
