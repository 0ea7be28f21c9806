#pragma once

#include "historywindow/HistoryRowLayout.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QUuid>

class HistoryListView;

// What screen readers see of the history list: the cards are painted, so each card and its
// four buttons are accessible objects of their own, named in the interface language, and the
// buttons can be pressed.
class HistoryListAccessible : public QAccessibleWidget
{
public:
    explicit HistoryListAccessible(HistoryListView *list);
    ~HistoryListAccessible() override;

    // Makes Qt ask for this interface for every history list.
    static void install();
    // The interface of the list, as the accessibility framework knows it (none before install).
    static HistoryListAccessible *of(HistoryListView *list);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

    // The card of the row, and a button of it.
    QAccessibleInterface *card(int row) const;
    QAccessibleInterface *button(int row, HistoryRowLayout::Button button) const;

private:
    HistoryListView *list() const;
    // Forgets the cards of entries that left the list.
    void forgetCardsThatLeft() const;

    mutable QHash<QUuid, QAccessible::Id> m_cards;
};
