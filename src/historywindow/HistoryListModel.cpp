/*
 * Maps list rows to store indexes through m_rows, which holds the index of each matching entry in
 * ascending order. Insert and remove signals shift those indexes and add or drop a single row,
 * while a new search or a store reset refills them all. Copy confirmations are kept apart by entry
 * id, so they survive row shifts and end by timer or when the row leaves.
 */
#include "historywindow/HistoryListModel.h"

#include "history/HistoryManager.h"
#include "history/HistorySearch.h"

#include <QTimer>

#include <algorithm>

HistoryListModel::HistoryListModel(HistoryManager &store, QObject *parent)
    : QAbstractListModel(parent)
    , m_store(store)
{
    connect(&store, &HistoryManager::itemInserted, this, &HistoryListModel::insertEntry);
    connect(&store, &HistoryManager::itemRemoved, this, &HistoryListModel::removeEntry);
    connect(&store, &HistoryManager::itemChanged, this, &HistoryListModel::changeEntry);
    connect(&store, &HistoryManager::historyReset, this, &HistoryListModel::resetRows);
    connect(&store, &HistoryManager::historyWillChange, this, &HistoryListModel::entriesWillChange);
    rebuild();
}

int HistoryListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant HistoryListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    switch (role) {
    case itemRole:
        return QVariant::fromValue(item(index.row()));
    case Qt::DisplayRole:
        return item(index.row()).translatedText;
    case copiedOriginalRole:
        return isShowingCopied(index.row(), CopiedText::original);
    case copiedTranslatedRole:
        return isShowingCopied(index.row(), CopiedText::translated);
    default:
        return {};
    }
}

// Returns a reference into the store, for a valid row. The row is translated through m_rows, so
// the result is right only while m_rows agrees with the store.
const HistoryItem &HistoryListModel::item(int row) const
{
    return m_store.history().at(m_rows.at(row));
}

int HistoryListModel::rowOf(const QUuid &id) const
{
    for (int row = 0; row < m_rows.size(); ++row) {
        if (item(row).id == id)
            return row;
    }
    return -1;
}

void HistoryListModel::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    resetRows();
}

void HistoryListModel::rebuild()
{
    m_rows.clear();
    const HistoryItems &history = m_store.history();
    for (qsizetype index = 0; index < history.size(); ++index) {
        if (HistorySearch::matches(history.at(index), m_searchText))
            m_rows.append(index);
    }
}

void HistoryListModel::insertEntry(qsizetype index)
{
    // The store already holds the new entry, so later indexes move up even if the entry is not
    // shown. Inserting at 2 turns {0, 2, 3} into {0, 3, 4}; a matching entry then goes in at row
    // 1, giving {0, 2, 3, 4}.
    for (qsizetype &source : m_rows) {
        if (source >= index)
            ++source;
    }
    if (!HistorySearch::matches(m_store.history().at(index), m_searchText))
        return;
    const int row = static_cast<int>(std::lower_bound(m_rows.cbegin(), m_rows.cend(), index)
                                     - m_rows.cbegin());
    beginInsertRows({}, row, row);
    m_rows.insert(row, index);
    endInsertRows();
}

void HistoryListModel::removeEntry(qsizetype index)
{
    const auto found = std::lower_bound(m_rows.cbegin(), m_rows.cend(), index);
    const bool shown = found != m_rows.cend() && *found == index;
    const int row = static_cast<int>(found - m_rows.cbegin());
    if (shown) {
        // The store has already dropped the entry, but m_rows still has the old indexes, so code
        // reacting to this call must not read items: a last row could point past the store's end.
        beginRemoveRows({}, row, row);
        m_rows.removeAt(row);
    }
    // Runs for hidden entries too. Removing 2 from {0, 2, 5} leaves {0, 4}; removing the unlisted
    // 3 gives {0, 2, 4}.
    for (qsizetype &source : m_rows) {
        if (source > index)
            --source;
    }
    if (shown) {
        endRemoveRows();
        // Must follow the shift, since rowOf reads entries through m_rows.
        forgetRowsThatLeft();
    }
}

void HistoryListModel::changeEntry(qsizetype index)
{
    // The ascending order permits a binary search; a hidden entry has no row to repaint.
    const auto found = std::lower_bound(m_rows.cbegin(), m_rows.cend(), index);
    if (found == m_rows.cend() || *found != index)
        return;
    const QModelIndex changed = this->index(static_cast<int>(found - m_rows.cbegin()));
    emit dataChanged(changed, changed, {itemRole});
}

void HistoryListModel::resetRows()
{
    beginResetModel();
    rebuild();
    endResetModel();
    forgetRowsThatLeft();
}

void HistoryListModel::forgetRowsThatLeft()
{
    for (auto state = m_rowStates.begin(); state != m_rowStates.end();) {
        if (rowOf(state.key()) < 0)
            state = m_rowStates.erase(state);
        else
            ++state;
    }
}

bool &HistoryListModel::copiedFlag(RowState &state, CopiedText which)
{
    return which == CopiedText::original ? state.copiedOriginal : state.copiedTranslated;
}

void HistoryListModel::showCopied(int row, CopiedText which)
{
    const QUuid id = item(row).id;
    auto state = m_rowStates.find(id);
    // A second press while a confirmation shows reuses the state and its serial; a new serial is
    // given only after the old state is gone.
    if (state == m_rowStates.end())
        state = m_rowStates.insert(id, RowState {false, false, m_nextSerial++});
    copiedFlag(*state, which) = true;
    const quint64 serial = state->serial;
    emit dataChanged(index(row), index(row), {copiedOriginalRole, copiedTranslatedRole});
    // With this as context, the timer does nothing once the model is destroyed. The id is captured
    // and not the row, which may shift meanwhile.
    QTimer::singleShot(m_copyFeedbackMs, this,
                       [this, id, serial, which] { endCopied(id, serial, which); });
}

bool HistoryListModel::isShowingCopied(int row, CopiedText which) const
{
    const auto state = m_rowStates.constFind(item(row).id);
    if (state == m_rowStates.cend())
        return false;
    return which == CopiedText::original ? state->copiedOriginal : state->copiedTranslated;
}

void HistoryListModel::endCopied(const QUuid &id, quint64 serial, CopiedText which)
{
    const auto state = m_rowStates.find(id);
    // The row left the list meanwhile (deleted, filtered out): nothing shows the confirmation.
    if (state == m_rowStates.end() || state->serial != serial)
        return;
    copiedFlag(*state, which) = false;
    const int row = rowOf(id);
    // The state goes only when both buttons are done, as they share it; the iterator must not be
    // used after this.
    if (!state->copiedOriginal && !state->copiedTranslated)
        m_rowStates.erase(state);
    if (row >= 0)
        emit dataChanged(index(row), index(row), {copiedOriginalRole, copiedTranslatedRole});
}
