#pragma once

#include "history/HistoryItem.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QUuid>

class HistoryManager;

// The history window's list: the store's entries that match the search text, newest first.
// It follows the store's entry signals row by row, so a change never rebuilds the list; only a
// new search text or a store replaced as a whole does. It also keeps the rows' own short-lived
// state, the copy confirmations, which a row loses when it leaves the list.
class HistoryListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        itemRole = Qt::UserRole + 1, // the HistoryItem
        copiedOriginalRole, // bool: the copy-source button shows its confirmation
        copiedTranslatedRole, // bool: the copy-translation button shows its confirmation
    };
    enum class CopiedText { original, translated };

    // How long a copy button shows its confirmation.
    static constexpr int copyFeedbackMs = 1500;

    explicit HistoryListModel(HistoryManager &store, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    const HistoryItem &item(int row) const;
    // The row of the entry with that id, or -1.
    int rowOf(const QUuid &id) const;

    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);

    // Shows the copy confirmation on the row's button; each call ends its own confirmation
    // copyFeedbackMs later, so two presses end 1.5 seconds after the first.
    void showCopied(int row, CopiedText which);
    bool isShowingCopied(int row, CopiedText which) const;
    // Tests shorten the confirmation.
    void setCopyFeedbackMsForTesting(int milliseconds) { m_copyFeedbackMs = milliseconds; }

signals:
    // The store is about to change: the rows still show the entries they showed. Once the
    // store has changed, the rows on their way out no longer can.
    void entriesWillChange();
    void entriesChanged();

private:
    struct RowState
    {
        bool copiedOriginal = false;
        bool copiedTranslated = false;
        // Tells a confirmation's end apart from one of an earlier row of the same entry.
        quint64 serial = 0;
    };

    void rebuild();
    void insertEntry(qsizetype index);
    void removeEntry(qsizetype index);
    void changeEntry(qsizetype index);
    // Lists the matching entries anew: a new search, or a store replaced as a whole.
    void resetRows();
    void forgetRowsThatLeft();
    void endCopied(const QUuid &id, quint64 serial, CopiedText which);
    static bool &copiedFlag(RowState &state, CopiedText which);

    HistoryManager &m_store;
    QString m_searchText;
    // The store's index of each shown entry, ascending.
    QList<qsizetype> m_rows;
    QHash<QUuid, RowState> m_rowStates;
    quint64 m_nextSerial = 1;
    int m_copyFeedbackMs = copyFeedbackMs;
};
