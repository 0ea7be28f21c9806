#pragma once

#include "historywindow/HistoryRowLayout.h"

#include <QElapsedTimer>
#include <QHash>
#include <QListView>
#include <QTimer>
#include <QUuid>

#include <optional>

class HistoryListModel;
class HistoryRowDelegate;

// The scrolling list of history cards. Cards are painted, not built of widgets, so a list of
// a thousand entries opens and filters within a frame; this view gives the painted buttons
// their clicks and tooltips and fades a card's action bar in while the pointer is over it.
class HistoryListView : public QListView
{
    Q_OBJECT
public:
    // The fade of the action bar as the pointer enters or leaves a card.
    static constexpr int hoverFadeMs = 200;

    explicit HistoryListView(HistoryListModel *model, QWidget *parent = nullptr);

    HistoryRowDelegate *rowDelegate() const { return m_delegate; }
    // The card layout of a row as it is on screen, in viewport coordinates.
    HistoryRowLayout rowLayout(int row) const;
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

private:
    struct Hit
    {
        int row = -1;
        std::optional<HistoryRowLayout::Button> button;
    };
    Hit hitAt(const QPoint &viewportPoint) const;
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
};
