#include "historywindow/HistoryListView.h"

#include "historywindow/HistoryColors.h"
#include "historywindow/HistoryListAccessible.h"
#include "historywindow/HistoryListModel.h"
#include "historywindow/HistoryRowDelegate.h"

#include <QAccessible>
#include <QCursor>
#include <QEasingCurve>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {
using Button = HistoryRowLayout::Button;
// The order Tab goes through a card's buttons: as they are read, top to bottom.
constexpr std::array<Button, 4> tabOrder {Button::star, Button::copyOriginal,
                                          Button::copyTranslated, Button::remove};
constexpr int animationFrameMs = 16;

// Qt asks for an accessible interface while it builds the widget, so ours must be known first.
QWidget *withAccessibility(QWidget *parent)
{
    HistoryListAccessible::install();
    return parent;
}
} // namespace

HistoryListView::HistoryListView(HistoryListModel *model, QWidget *parent)
    : QListView(withAccessibility(parent))
    , m_model(model)
    , m_delegate(new HistoryRowDelegate(this))
{
    setItemDelegate(m_delegate);
    setModel(model);
    setSelectionMode(QAbstractItemView::NoSelection);
    // Tab brings the keyboard in; a click on a card's button leaves it where it was (in the
    // search field, say), as plain buttons do.
    setFocusPolicy(Qt::TabFocus);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalScrollBar()->setSingleStep(24);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(false);
    setResizeMode(QListView::Adjust);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    QPalette colors = palette();
    colors.setColor(QPalette::Base, HistoryColors::underPageBackground());
    setPalette(colors);
    m_delegate->actionBarOpacity = [this](const QUuid &id) { return actionBarOpacity(id); };
    m_delegate->focusedButton = [this] { return m_focusedButton; };
    for (auto rowsMoved : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(model, rowsMoved, this, &HistoryListView::hoverUnderPointer, Qt::QueuedConnection);
    connect(model, &QAbstractItemModel::modelReset, this, &HistoryListView::hoverUnderPointer,
            Qt::QueuedConnection);
    m_fadeTimer.setInterval(animationFrameMs);
    connect(&m_fadeTimer, &QTimer::timeout, this, &HistoryListView::stepHoverFade);

    m_clock.start();
    m_now = [this] { return m_clock.elapsed(); };
    connect(model, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex &, int first, int last) { animateRemoval(first, last); });
    connect(model, &HistoryListModel::entriesWillChange, this, &HistoryListView::keepShownCards);
    connect(model, &HistoryListModel::entriesChanged, this, [this] { m_shownCards.clear(); });
    // A card coming back ends the animations: the gaps would no longer be where cards went.
    connect(model, &QAbstractItemModel::rowsInserted, this, [this] {
        m_removals.clear();
        viewport()->update();
    });
    connect(model, &QAbstractItemModel::modelReset, this, &HistoryListView::animateRemovedCards);
    m_removalTimer.setInterval(animationFrameMs);
    connect(&m_removalTimer, &QTimer::timeout, this, &HistoryListView::stepRemoval);
}

void HistoryListView::setAnimationClockForTesting(std::function<qint64()> clock)
{
    m_now = std::move(clock);
}

QRect HistoryListView::shownRect(int row) const
{
    const QRect rect = visualRect(m_model->index(row));
    if (!m_removals.isRunning())
        return rect;
    return rect.translated(0, qRound(m_removals.rowOffset(row, m_now())));
}

int HistoryListView::firstRowFrom(int y) const
{
    const int count = m_model->rowCount();
    if (count == 0)
        return 0;
    const double reach = m_removals.isRunning() ? m_removals.maxOffset(m_now()) : 0;
    const int from = static_cast<int>(std::floor(y - reach));
    if (from <= 0)
        return 0;
    const QModelIndex index = indexAt(QPoint(0, from));
    return index.isValid() ? index.row() : count - 1;
}

int HistoryListView::rowAt(const QPoint &viewportPoint) const
{
    const int count = m_model->rowCount();
    for (int row = firstRowFrom(viewportPoint.y()); row < count; ++row) {
        const QRect rect = shownRect(row);
        if (rect.top() > viewportPoint.y())
            break;
        if (rect.contains(viewportPoint))
            return row;
    }
    return -1;
}

HistoryRowLayout HistoryListView::rowLayout(int row) const
{
    return m_delegate->layout(m_model->index(row), shownRect(row));
}

HistoryListView::Hit HistoryListView::hitAt(const QPoint &viewportPoint) const
{
    const int row = rowAt(viewportPoint);
    if (row < 0)
        return {};
    const HistoryRowLayout card = rowLayout(row);
    if (!card.card.contains(viewportPoint))
        return {};
    return {row, card.buttonAt(viewportPoint)};
}

double HistoryListView::actionBarOpacity(const QUuid &id) const
{
    static const QEasingCurve easing(QEasingCurve::InOutQuad);
    const double progress = m_hoverProgress.value(id, 0);
    const double rest = HistoryRowDelegate::restingActionBarOpacity;
    return rest + (1 - rest) * easing.valueForProgress(progress);
}

void HistoryListView::mousePressEvent(QMouseEvent *event)
{
    // Cards are not selectable; a press only arms the button under it.
    m_pressed = event->button() == Qt::LeftButton ? hitAt(event->position().toPoint()) : Hit {};
    if (m_keyboardInUse) {
        m_keyboardInUse = false;
        viewport()->update();
    }
    event->accept();
}

void HistoryListView::mouseReleaseEvent(QMouseEvent *event)
{
    const Hit pressed = m_pressed;
    m_pressed = {};
    event->accept();
    if (event->button() != Qt::LeftButton || !pressed.button)
        return;
    const Hit released = hitAt(event->position().toPoint());
    if (released.row == pressed.row && released.button == pressed.button)
        pressButton(pressed.row, *pressed.button);
}

void HistoryListView::pressButton(int row, HistoryRowLayout::Button button)
{
    emit buttonClicked(row, button);
}

void HistoryListView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A quick second press is one more press of the button, as on any push button.
    mousePressEvent(event);
}

void HistoryListView::mouseMoveEvent(QMouseEvent *event)
{
    const Hit hit = hitAt(event->position().toPoint());
    setHovered(hit.row >= 0 ? std::optional<QUuid>(m_model->item(hit.row).id) : std::nullopt);
    viewport()->setCursor(hit.button ? Qt::PointingHandCursor : Qt::ArrowCursor);
    event->accept();
}

void HistoryListView::hoverUnderPointer()
{
    if (!viewport()->underMouse())
        return;
    const Hit hit = hitAt(viewport()->mapFromGlobal(QCursor::pos()));
    setHovered(hit.row >= 0 ? std::optional<QUuid>(m_model->item(hit.row).id) : std::nullopt);
}

void HistoryListView::leaveEvent(QEvent *event)
{
    setHovered(std::nullopt);
    QListView::leaveEvent(event);
}

bool HistoryListView::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const Hit hit = hitAt(help->pos());
        if (hit.button)
            QToolTip::showText(help->globalPos(),
                               HistoryRowDelegate::toolTip(m_model->index(hit.row), *hit.button),
                               viewport(), rowLayout(hit.row).buttonRect(*hit.button).toRect());
        else
            QToolTip::hideText();
        return true;
    }
    if (event->type() == QEvent::Resize && viewport()->width() != m_delegate->rowWidth()) {
        // A card's height follows its width, and the list lays its rows out again only when
        // its height changes: the first sizing, a scroll bar taking its room or a resize of
        // the width alone would leave long cards running into the next ones.
        m_delegate->setRowWidth(viewport()->width());
        scheduleDelayedItemsLayout();
    }
    return QListView::viewportEvent(event);
}

void HistoryListView::setHovered(std::optional<QUuid> id)
{
    if (id == m_hoveredId)
        return;
    m_hoveredId = id;
    if (id && !m_hoverProgress.contains(*id))
        m_hoverProgress.insert(*id, 0);
    if (!m_fadeTimer.isActive()) {
        m_fadeClock.start();
        m_fadeTimer.start();
    }
}

void HistoryListView::stepHoverFade()
{
    const double step = m_fadeClock.restart() / double(hoverFadeMs);
    for (auto entry = m_hoverProgress.begin(); entry != m_hoverProgress.end();) {
        const bool hovered = m_hoveredId == entry.key();
        entry.value() = std::clamp(entry.value() + (hovered ? step : -step), 0.0, 1.0);
        updateRowOf(entry.key());
        if (!hovered && entry.value() <= 0)
            entry = m_hoverProgress.erase(entry);
        else
            ++entry;
    }
    const bool settled = std::all_of(m_hoverProgress.cbegin(), m_hoverProgress.cend(),
                                     [](double progress) { return progress >= 1; });
    if (settled)
        m_fadeTimer.stop();
}

void HistoryListView::updateRowOf(const QUuid &id)
{
    const int row = m_model->rowOf(id);
    if (row >= 0)
        viewport()->update(visualRect(m_model->index(row)));
}

void HistoryListView::paintEvent(QPaintEvent *event)
{
    // The list's own painting, with the rows below a deleted card drawn where its gap is
    // closing, and the deleted card fading out under the cards that slide over it.
    QPainter painter(viewport());
    const int count = m_model->rowCount();
    if (m_removals.isRunning() && count > 0) {
        const auto placeOf = [this, count](int row) {
            if (row < count)
                return double(visualRect(m_model->index(row)).top());
            // Below the last card: where its row ended before it took the list's bottom padding.
            return visualRect(m_model->index(count - 1)).bottom() + 1
                - HistoryRowLayout::listPadding;
        };
        for (const HistoryRemovalAnimation::Ghost &ghost : m_removals.ghosts(m_now(), placeOf)) {
            painter.setOpacity(ghost.opacity);
            painter.drawPixmap(QPointF(0, ghost.top), ghost.image);
        }
        painter.setOpacity(1);
    }
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QRect area = event->rect();
    const bool ringShown = m_keyboardInUse && hasFocus();
    for (int row = firstRowFrom(area.top()); row < count; ++row) {
        option.rect = shownRect(row);
        if (option.rect.top() > area.bottom())
            break;
        if (!option.rect.intersects(area))
            continue;
        const QModelIndex index = m_model->index(row);
        option.state = QStyle::State_Enabled;
        if (ringShown && index == currentIndex())
            option.state |= QStyle::State_HasFocus;
        m_delegate->paint(&painter, option, index);
    }
}

void HistoryListView::keepShownCards()
{
    m_shownCards.clear();
    if (!isVisible())
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const qreal ratio = devicePixelRatioF();
    const QRect area = viewport()->rect();
    const int count = m_model->rowCount();
    for (int row = firstRowFrom(area.top()); row < count; ++row) {
        const QRect rect = shownRect(row);
        if (rect.top() > area.bottom())
            break;
        if (!rect.intersects(area))
            continue;
        QPixmap image(rect.size() * ratio);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        option.rect = QRect(QPoint(), rect.size());
        option.state = QStyle::State_Enabled;
        m_delegate->paint(&painter, option, m_model->index(row));
        m_shownCards.append({row, m_model->item(row).id, rect, image});
    }
}

void HistoryListView::rowsAboutToBeRemoved(const QModelIndex &parent, int first, int last)
{
    // The store has dropped the entries already: the leaving rows' cards come from before.
    // This runs before the selection model moves the current card away from them.
    const int current = currentIndex().row();
    m_currentLeaves = current >= first && current <= last;
    m_leaving.clear();
    for (auto card = m_shownCards.begin(); card != m_shownCards.end();) {
        if (card->row >= first && card->row <= last) {
            m_leaving.append(*card);
            card = m_shownCards.erase(card);
            continue;
        }
        if (card->row > last)
            card->row -= last - first + 1;
        ++card;
    }
    QListView::rowsAboutToBeRemoved(parent, first, last);
}

void HistoryListView::animateRemoval(int first, int last)
{
    // The keyboard stays where it was: on the card that takes the deleted one's place.
    if (std::exchange(m_currentLeaves, false) && m_model->rowCount() > 0)
        setCurrentIndex(m_model->index(std::min(first, m_model->rowCount() - 1)));
    m_removals.rowsRemoved(first, last);
    if (m_model->rowCount() > 0) {
        for (const ShownCard &card : std::as_const(m_leaving))
            m_removals.add(first, gapOf(card), card.image, m_now());
    }
    m_leaving.clear();
    if (m_removals.isRunning() && !m_removalTimer.isActive())
        m_removalTimer.start();
    viewport()->update();
}

void HistoryListView::animateRemovedCards()
{
    // The store replaced its list (a clear of the unstarred entries, say); a new search comes
    // without shown cards and is not animated.
    m_removals.clear();
    viewport()->update();
    const QList<ShownCard> shown = std::exchange(m_shownCards, {});
    // Where the cards that stayed are now; only a change that removed cards and kept the
    // others in their order closes gaps.
    QList<int> rowsNow;
    int lastStayed = -1;
    for (const ShownCard &card : shown) {
        rowsNow.append(m_model->rowOf(card.id));
        if (rowsNow.last() < 0)
            continue;
        if (rowsNow.last() <= lastStayed)
            return;
        lastStayed = rowsNow.last();
    }
    if (lastStayed < 0)
        return;
    // A card that left opens its gap above the next card that stayed, or below the last one.
    int below = lastStayed + 1;
    QList<std::pair<int, const ShownCard *>> gaps;
    for (qsizetype k = shown.size() - 1; k >= 0; --k) {
        if (rowsNow.at(k) >= 0)
            below = rowsNow.at(k);
        else
            gaps.prepend({below, &shown.at(k)});
    }
    for (const auto &[row, card] : std::as_const(gaps))
        m_removals.add(row, gapOf(*card), card->image, m_now());
    if (m_removals.isRunning() && !m_removalTimer.isActive())
        m_removalTimer.start();
}

double HistoryListView::gapOf(const ShownCard &card)
{
    // The first card has the list's padding above it; the card after it takes it over.
    return card.rect.height() - (card.row == 0 ? HistoryRowLayout::listPadding : 0);
}

void HistoryListView::stepRemoval()
{
    if (!m_removals.update(m_now()))
        m_removalTimer.stop();
    viewport()->update();
}

void HistoryListView::keyPressEvent(QKeyEvent *event)
{
    m_keyboardInUse = true;
    viewport()->update();
    const QModelIndex current = currentIndex();
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (current.isValid() && m_focusedButton)
            pressButton(current.row(), *m_focusedButton);
        event->accept();
        return;
    case Qt::Key_Delete:
        if (current.isValid())
            pressButton(current.row(), Button::remove);
        event->accept();
        return;
    default:
        QListView::keyPressEvent(event);
    }
}

void HistoryListView::focusInEvent(QFocusEvent *event)
{
    if (event->reason() != Qt::MouseFocusReason)
        m_keyboardInUse = true;
    QListView::focusInEvent(event);
    announceFocus();
    viewport()->update();
}

void HistoryListView::focusOutEvent(QFocusEvent *event)
{
    QListView::focusOutEvent(event);
    viewport()->update();
}

bool HistoryListView::focusNextPrevChild(bool next)
{
    if (hasFocus() && currentIndex().isValid()) {
        // The card itself is place -1, before its first button.
        const int count = int(tabOrder.size());
        const int at = m_focusedButton
            ? int(std::find(tabOrder.cbegin(), tabOrder.cend(), *m_focusedButton)
                  - tabOrder.cbegin())
            : -1;
        const int to = next ? at + 1 : at - 1;
        if (to >= -1 && to < count) {
            m_keyboardInUse = true;
            setFocusedButton(to < 0 ? std::nullopt
                                    : std::optional<Button>(tabOrder.at(std::size_t(to))));
            return true;
        }
    }
    m_focusedButton.reset();
    return QListView::focusNextPrevChild(next);
}

void HistoryListView::focusButton(int row, HistoryRowLayout::Button button)
{
    setFocus(Qt::OtherFocusReason);
    setCurrentIndex(m_model->index(row));
    setFocusedButton(button);
}

void HistoryListView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    m_focusedButton.reset();
    // While rows leave, the store has dropped their entries already and a card cannot be
    // measured or scrolled to; the current card is set again once they have left.
    if (m_currentLeaves)
        return;
    QListView::currentChanged(current, previous);
    announceFocus();
    viewport()->update();
}

void HistoryListView::setFocusedButton(std::optional<HistoryRowLayout::Button> button)
{
    m_focusedButton = button;
    if (currentIndex().isValid())
        scrollTo(currentIndex());
    announceFocus();
    viewport()->update();
}

void HistoryListView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                  const QList<int> &roles)
{
    QListView::dataChanged(topLeft, bottomRight, roles);
    HistoryListAccessible *list
        = QAccessible::isActive() ? HistoryListAccessible::of(this) : nullptr;
    if (!list)
        return;
    // A star or a copy confirmation renames its button.
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        for (Button button : {Button::star, Button::copyOriginal, Button::copyTranslated}) {
            QAccessibleEvent renamed(list->button(row, button), QAccessible::NameChanged);
            QAccessible::updateAccessibility(&renamed);
        }
    }
}

void HistoryListView::announceFocus()
{
    const int row = currentIndex().row();
    if (!QAccessible::isActive() || !hasFocus() || row < 0)
        return;
    HistoryListAccessible *list = HistoryListAccessible::of(this);
    if (!list)
        return;
    QAccessibleEvent focused(m_focusedButton ? list->button(row, *m_focusedButton)
                                             : list->card(row),
                             QAccessible::Focus);
    QAccessible::updateAccessibility(&focused);
}
