#include "historywindow/HistoryListView.h"

#include "historywindow/HistoryColors.h"
#include "historywindow/HistoryListModel.h"
#include "historywindow/HistoryRowDelegate.h"

#include <QCursor>
#include <QEasingCurve>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>

HistoryListView::HistoryListView(HistoryListModel *model, QWidget *parent)
    : QListView(parent)
    , m_model(model)
    , m_delegate(new HistoryRowDelegate(this))
{
    setItemDelegate(m_delegate);
    setModel(model);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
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
    for (auto rowsMoved : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(model, rowsMoved, this, &HistoryListView::hoverUnderPointer, Qt::QueuedConnection);
    connect(model, &QAbstractItemModel::modelReset, this, &HistoryListView::hoverUnderPointer,
            Qt::QueuedConnection);
    m_fadeTimer.setInterval(16);
    connect(&m_fadeTimer, &QTimer::timeout, this, &HistoryListView::stepHoverFade);
}

HistoryRowLayout HistoryListView::rowLayout(int row) const
{
    const QModelIndex index = m_model->index(row);
    return m_delegate->layout(index, visualRect(index));
}

HistoryListView::Hit HistoryListView::hitAt(const QPoint &viewportPoint) const
{
    const QModelIndex index = indexAt(viewportPoint);
    if (!index.isValid())
        return {};
    const HistoryRowLayout card = m_delegate->layout(index, visualRect(index));
    if (!card.card.contains(viewportPoint))
        return {};
    return {index.row(), card.buttonAt(viewportPoint)};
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
        emit buttonClicked(pressed.row, *pressed.button);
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
