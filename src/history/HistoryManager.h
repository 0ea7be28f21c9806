#pragma once

#include "history/HistoryItem.h"

#include <QHash>
#include <QObject>
#include <QThreadPool>
#include <QUrl>
#include <QUuid>

#include <memory>
#include <optional>

// The translation history: entries newest first, owned by the main thread, written to
// history.json after every change. Each write encodes a snapshot taken at the change and runs
// on one writer thread, in the order of the changes, replacing the file atomically. Observers
// hear historyWillChange before and historyChanged after every single change; in between, one
// of the entry signals says what changed, so a list can follow the store row by row.
class HistoryManager : public QObject
{
    Q_OBJECT
public:
    // The size above which trimToMaxItems drops unstarred entries.
    static constexpr int maxItems = 1000;
    // Far above what maxItems entries of common length take; a larger file is kept aside
    // unread. The store never writes a larger one: an addition or a restore that would make
    // the file larger drops the oldest unstarred entries until it fits, one line for each.
    static constexpr qint64 maxFileBytes = 64 * 1024 * 1024;
    // How long the quit waits for writes still queued, so the last change reaches the disk.
    static constexpr int quitWriteTimeoutMs = 3000;

    // The program's store on defaultFileURL(), created (and loaded) at first use on the main
    // thread and parented to the application.
    static HistoryManager &shared();
    // $XDG_DATA_HOME/Lumivane/history.json (~/.local/share when unset).
    static QUrl defaultFileURL();

    // A store on the given file, loaded at once; its folder is created when missing.
    explicit HistoryManager(const QUrl &fileURL, QObject *parent = nullptr);
    // Waits for queued writes as the quit does, at most quitWriteTimeoutMs.
    ~HistoryManager() override;

    const HistoryItems &history() const { return m_history; }
    QUrl fileURL() const { return m_fileURL; }

    // Stores a new entry unless it repeats the newest one or a text of it is empty or white
    // space; the entry is inserted by a queued call, so an entry still queued is not yet seen
    // by the repeat check. An entry still queued when the quit begins is inserted and written
    // before the quit ends.
    void add(const QString &source, const QString &translation);
    void toggleStar(const QUuid &id);
    std::optional<HistoryItem> remove(const QUuid &id);
    // Removes every unstarred entry; returns them in list order.
    HistoryItems clearUnstarred();
    // Puts entries back (undo of remove and clearUnstarred) at the place their time gives.
    void restore(const HistoryItems &items);
    void trimToMaxItems();
    void save();
    // Blocks until every write scheduled so far has finished, or the time is up (false).
    bool waitForPendingWrites(int timeoutMs);
    // What the quit runs once the main thread's queue is delivered (an answer that arrived just
    // before it may still wait there, and so may the entry it added): the entries still queued
    // are inserted and every write waited for, at most quitWriteTimeoutMs.
    void flushForQuit();

signals:
    void historyWillChange();
    void historyChanged();
    // The index is the entry's place in history() after the change; a restore of several
    // entries announces them in the order of their places.
    void itemInserted(qsizetype index);
    // The index the entry had before it was removed.
    void itemRemoved(qsizetype index);
    void itemChanged(qsizetype index);
    // The list was replaced as a whole (the load, a clear, a reordering restore).
    void historyReset();

private:
    void load();
    void insertPendingAdds();
    void trimToFileLimit();
    // What the entry takes in the file, kept per entry so a trim does not encode them all again.
    qint64 entryBytes(const HistoryItem &item);
    template<typename Mutation, typename Announcement>
    void change(Mutation &&mutation, Announcement &&announcement)
    {
        emit historyWillChange();
        mutation();
        announcement();
        emit historyChanged();
    }

    HistoryItems m_history;
    HistoryItems m_pendingAdds;
    QHash<QUuid, qint64> m_entryBytes;
    const QUrl m_fileURL;
    // Set when an unreadable file could not be moved aside: writing would replace it.
    bool m_keepsUnreadableFile = false;
    // Set while the file read at launch held more than maxItems entries: before the first trim
    // drops any of them, a copy of that file is kept.
    bool m_fileHeldMoreThanKept = false;
    bool keepOverfullFile();
    // One thread, so the writes run one at a time in the order they were scheduled.
    std::unique_ptr<QThreadPool> m_persistenceQueue;
};
