/*
 * Builds a tree of list, cards and buttons for assistive technology over a view that has no child
 * widgets for them. Cards are created on first request and cached by entry id, and each card
 * registers its buttons with itself. Positions, texts and states are not stored but asked of the
 * view and its model at each call, so they follow scrolling and row changes. Qt's accessibility
 * registry owns the card and button objects, and the classes here keep only their ids, which they
 * must delete themselves.
 */
#include "historywindow/HistoryListAccessible.h"

#include "historywindow/HistoryListModel.h"
#include "historywindow/HistoryListView.h"
#include "historywindow/HistoryRowDelegate.h"

#include <QPointer>
#include <QWindow>

#include <array>

namespace {

using Button = HistoryRowLayout::Button;
// A button's place here is its child index within the card. child, focusChild and
// HistoryListAccessible::button all count on this one order.
constexpr std::array<Button, 4> buttonOrder {Button::star, Button::copyOriginal,
                                             Button::copyTranslated, Button::remove};

// What a card and a button of it share: the list they lie in and the entry they stand for,
// which may leave the list while a screen reader still holds them.
class CardPart : public QAccessibleInterface
{
public:
    CardPart(HistoryListView *list, const QUuid &id)
        : m_list(list)
        , m_id(id)
    { }

    // Turns false once the entry is deleted or filtered out, or the list is destroyed. The
    // overrides that need a row check this first and otherwise return an empty result.
    bool isValid() const override { return m_list && row() >= 0; }
    // No QObject stands behind a painted card or button, so these interfaces are reached through
    // their registered ids.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_list ? m_list->window()->windowHandle() : nullptr; }
    void setText(QAccessible::Text, const QString &) override { }

protected:
    // Searched by id at each call, because insertions and removals shift rows while the interface
    // lives on.
    int row() const { return m_list ? m_list->historyModel()->rowOf(m_id) : -1; }
    // Needs a living list, unlike row(), so callers check isValid() beforehand.
    QModelIndex index() const { return m_list->historyModel()->index(row()); }
    QRect toScreen(const QRectF &viewportRect) const
    {
        return QRect(m_list->viewport()->mapToGlobal(viewportRect.topLeft().toPoint()),
                     viewportRect.size().toSize());
    }
    // Takes the rectangle in viewport coordinates. The focused argument says only that the part is
    // the current one; it is reported as focused only if the list also has the keyboard.
    QAccessible::State stateShownIn(const QRectF &viewportRect, bool focused) const
    {
        QAccessible::State state;
        state.focusable = true;
        state.focused = focused && m_list->hasFocus();
        state.offscreen = !m_list->viewport()->rect().intersects(viewportRect.toRect());
        state.invisible = !m_list->isVisible();
        return state;
    }

    QPointer<HistoryListView> m_list;
    QUuid m_id;
};

// One button of a card. Pressing or focusing it goes through the view's own pressButton and
// focusButton, so a screen reader takes the same path as the mouse and keyboard.
class ButtonAccessible : public CardPart, public QAccessibleActionInterface
{
public:
    ButtonAccessible(HistoryListView *list, const QUuid &id, Button button)
        : CardPart(list, id)
        , m_button(button)
    { }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Qt finds the actions only through this cast; the static_cast is needed because the
        // action interface is a second base with its own address.
        return type == QAccessible::ActionInterface
            ? static_cast<QAccessibleActionInterface *>(this)
            : nullptr;
    }
    QAccessibleInterface *parent() const override
    {
        return isValid() ? HistoryListAccessible::of(m_list)->card(row()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text type) const override
    {
        if (!isValid() || type != QAccessible::Name)
            return {};
        return HistoryRowDelegate::accessibleLabel(index(), m_button);
    }
    QRect rect() const override
    {
        return isValid() ? toScreen(m_list->rowLayout(row()).buttonRect(m_button)) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override
    {
        if (!isValid())
            return {};
        return stateShownIn(m_list->rowLayout(row()).buttonRect(m_button),
                            m_list->currentIndex().row() == row()
                                && m_list->focusedButton() == m_button);
    }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString &name) override
    {
        if (!isValid())
            return;
        if (name == pressAction())
            m_list->pressButton(row(), m_button);
        else if (name == setFocusAction())
            m_list->focusButton(row(), m_button);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    Button m_button;
};

// One card as a list item. Its buttons are registered in the constructor and live exactly as long
// as the card.
class CardAccessible : public CardPart
{
public:
    CardAccessible(HistoryListView *list, const QUuid &id)
        : CardPart(list, id)
    {
        for (std::size_t i = 0; i < buttonOrder.size(); ++i)
            m_buttons[i] = QAccessible::registerAccessibleInterface(
                new ButtonAccessible(list, id, buttonOrder[i]));
    }
    ~CardAccessible() override
    {
        // Deleting a card does not delete its buttons by itself: the registry holds them
        // separately, under their own ids.
        for (QAccessible::Id button : m_buttons)
            QAccessible::deleteAccessibleInterface(button);
    }

    QAccessibleInterface *parent() const override
    {
        return m_list ? HistoryListAccessible::of(m_list) : nullptr;
    }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        return QAccessible::accessibleInterface(m_buttons[std::size_t(index)]);
    }
    int childCount() const override { return int(m_buttons.size()); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (std::size_t i = 0; i < m_buttons.size(); ++i) {
            if (QAccessible::accessibleInterface(m_buttons[i]) == child)
                return int(i);
        }
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i) {
            if (child(i)->rect().contains(x, y))
                return child(i);
        }
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        // Null means that the focus is on the card itself or on another row;
        // HistoryListAccessible::focusChild then falls back to the card. Whether the list has the
        // keyboard is checked there, not here.
        if (!isValid() || m_list->currentIndex().row() != row() || !m_list->focusedButton())
            return nullptr;
        return child(
            int(std::find(buttonOrder.cbegin(), buttonOrder.cend(), *m_list->focusedButton())
                - buttonOrder.cbegin()));
    }
    QString text(QAccessible::Text type) const override
    {
        if (!isValid() || type != QAccessible::Name)
            return {};
        // Both texts, as the card shows them: the source above its translation.
        const HistoryItem &item = m_list->historyModel()->item(row());
        return item.originalText + QLatin1Char('\n') + item.translatedText;
    }
    QRect rect() const override
    {
        return isValid() ? toScreen(m_list->rowLayout(row()).card) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        if (!isValid())
            return {};
        // The card counts as focused only while none of its buttons is, so focus is reported at
        // one place at a time.
        return stateShownIn(m_list->rowLayout(row()).card,
                            m_list->currentIndex().row() == row() && !m_list->focusedButton());
    }

private:
    std::array<QAccessible::Id, buttonOrder.size()> m_buttons {};
};

// Qt asks with the names of the object's class and its base classes in turn. Returning null for
// other names lets other factories answer.
QAccessibleInterface *listFactory(const QString &className, QObject *object)
{
    if (className != QLatin1String(HistoryListView::staticMetaObject.className()))
        return nullptr;
    auto *list = qobject_cast<HistoryListView *>(object);
    return list ? new HistoryListAccessible(list) : nullptr;
}

} // namespace

HistoryListAccessible::HistoryListAccessible(HistoryListView *list)
    : QAccessibleWidget(list, QAccessible::List)
{ }

HistoryListAccessible::~HistoryListAccessible()
{
    // Each card deletes its own buttons in turn, so the ids of the cards are enough here.
    for (QAccessible::Id card : std::as_const(m_cards))
        QAccessible::deleteAccessibleInterface(card);
}

void HistoryListAccessible::install()
{
    // The static's initializer runs once, however many lists call this.
    static const bool installed = [] {
        QAccessible::installFactory(listFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

HistoryListAccessible *HistoryListAccessible::of(HistoryListView *list)
{
    // The cast yields null when Qt has no interface for the list or has one of another type.
    return dynamic_cast<HistoryListAccessible *>(QAccessible::queryAccessibleInterface(list));
}

HistoryListView *HistoryListAccessible::list() const
{
    return static_cast<HistoryListView *>(widget());
}

int HistoryListAccessible::childCount() const
{
    return list()->historyModel()->rowCount();
}

QAccessibleInterface *HistoryListAccessible::child(int index) const
{
    return index >= 0 && index < childCount() ? card(index) : nullptr;
}

// The row must exist; child() checks the range for outside callers. The cache is mutable because
// this const lookup fills it.
QAccessibleInterface *HistoryListAccessible::card(int row) const
{
    // Departed cards are dropped only once the cache outnumbers the rows, which spares a search on
    // each call. With three rows and three cached cards, one of them stale, caching the missing
    // card makes four, and the next call removes the stale one.
    if (m_cards.size() > childCount())
        forgetCardsThatLeft();
    const QUuid id = list()->historyModel()->item(row).id;
    auto found = m_cards.constFind(id);
    if (found == m_cards.cend())
        found = m_cards.insert(
            id, QAccessible::registerAccessibleInterface(new CardAccessible(list(), id)));
    return QAccessible::accessibleInterface(*found);
}

QAccessibleInterface *HistoryListAccessible::button(int row, HistoryRowLayout::Button button) const
{
    const auto at = std::find(buttonOrder.cbegin(), buttonOrder.cend(), button);
    // A button missing from buttonOrder would give the index 4, which child() answers with null.
    return card(row)->child(int(at - buttonOrder.cbegin()));
}

void HistoryListAccessible::forgetCardsThatLeft() const
{
    for (auto card = m_cards.begin(); card != m_cards.end();) {
        if (list()->historyModel()->rowOf(card.key()) < 0) {
            QAccessible::deleteAccessibleInterface(card.value());
            card = m_cards.erase(card);
        } else {
            ++card;
        }
    }
}

int HistoryListAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // Looks only through cards already handed out, so asking creates none. A cached card whose
    // entry has left yields -1 from rowOf, the same as an unknown child.
    for (auto card = m_cards.cbegin(); card != m_cards.cend(); ++card) {
        if (QAccessible::accessibleInterface(card.value()) == child)
            return list()->historyModel()->rowOf(card.key());
    }
    return -1;
}

QAccessibleInterface *HistoryListAccessible::childAt(int x, int y) const
{
    // The point arrives in screen coordinates. A row is larger than its card, so the card's own
    // rectangle is tested below and a point in the padding finds nothing.
    const int row = list()->rowAt(list()->viewport()->mapFromGlobal(QPoint(x, y)));
    if (row < 0)
        return nullptr;
    QAccessibleInterface *shown = card(row);
    return shown->rect().contains(x, y) ? shown : nullptr;
}

QAccessibleInterface *HistoryListAccessible::focusChild() const
{
    const int row = list()->currentIndex().row();
    if (!list()->hasFocus() || row < 0)
        return nullptr;
    QAccessibleInterface *current = card(row);
    if (QAccessibleInterface *button = current->focusChild())
        return button;
    return current;
}
