#include "history/HistoryManager.h"

#include "history/HistoryFileFormat.h"
#include "settings/DamagedFile.h"
#include "settings/PrivateFile.h"
#include "settings/RegularFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <QTimeZone>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

void printLine(const QString &line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// Runs on the writer thread with a snapshot of its own; the store's list is never touched here.
void writeSnapshot(const HistoryItems &snapshot, const QString &path)
{
    // Saving through a link to a device or a folder would replace what it points at.
    if (RegularFile::kindOf(path) == RegularFile::Kind::other)
        return printLine(QStringLiteral("Failed to save history: %1 is not a regular file; it is "
                                        "left as it is.")
                             .arg(path));
    QString error;
    std::optional<QByteArray> data = HistoryFileFormat::encode(snapshot, &error);
    // Starred entries are never dropped for size; a file they alone make too large would be
    // set aside unread at the next launch, so the one before stays.
    if (data && data->size() > HistoryManager::maxFileBytes) {
        data.reset();
        error = QStringLiteral("the history would be larger than %1 MB, more than a launch reads "
                               "back; %2 is left as it is.")
                    .arg(HistoryManager::maxFileBytes / (1024 * 1024))
                    .arg(path);
    }
    if (data) {
        // QSaveFile writes beside the file and renames over it, so an interrupted write leaves
        // the previous list whole.
        QSaveFile file(path);
        // Set at every write: the replacement keeps the permissions of the file it replaces,
        // and a folder or file made wider before is narrowed here. A file system without
        // permissions still gets the history.
        PrivateFile::restrictFolder(QFileInfo(path).absolutePath());
        if (file.open(QIODevice::WriteOnly)) {
            PrivateFile::restrict(file);
            if (file.write(*data) == data->size() && file.commit())
                return;
        }
        error = file.errorString();
    }
    printLine(QStringLiteral("Failed to save history: ") + error);
}

} // namespace

namespace {
// Made at the first translation; an answer still queued when the quit begins may make it then.
QPointer<HistoryManager> sharedStore;

void connectQuitFlush()
{
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                     QCoreApplication::instance(), [] {
                         QCoreApplication::sendPostedEvents();
                         if (sharedStore)
                             sharedStore->flushForQuit();
                     });
}
} // namespace

// From the application's start, so an answer still queued at the quit reaches the shared
// store even when it is the one that makes it.
Q_COREAPP_STARTUP_FUNCTION(connectQuitFlush)

HistoryManager &HistoryManager::shared()
{
    static HistoryManager *instance = [] {
        auto *store = new HistoryManager(defaultFileURL(), QCoreApplication::instance());
        sharedStore = store;
        return store;
    }();
    return *instance;
}

QUrl HistoryManager::defaultFileURL()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return QUrl::fromLocalFile(base + QStringLiteral("/Lumivane/history.json"));
}

HistoryManager::HistoryManager(const QUrl &fileURL, QObject *parent)
    : QObject(parent)
    , m_fileURL(fileURL)
    , m_persistenceQueue(std::make_unique<QThreadPool>())
{
    m_persistenceQueue->setObjectName(QStringLiteral("com.qorvel.lumivane.historyPersistence"));
    m_persistenceQueue->setMaxThreadCount(1);
    // A failure here shows later, as the writes fail and say so.
    const QString folder = QFileInfo(m_fileURL.toLocalFile()).absolutePath();
    QDir().mkpath(folder);
    PrivateFile::restrictFolder(folder);
    if (auto *app = QCoreApplication::instance()) {
        connect(app, &QCoreApplication::aboutToQuit, this, [this] {
            QCoreApplication::sendPostedEvents();
            flushForQuit();
        });
    }
    load();
}

HistoryManager::~HistoryManager()
{
    // A write stuck on a dead file system must not hold the quit forever: its pool is left to
    // the end of the process (the writes hold no reference to the store).
    if (!waitForPendingWrites(quitWriteTimeoutMs))
        m_persistenceQueue.release();
}

void HistoryManager::add(const QString &source, const QString &translation)
{
    // An entry without a text to show is no translation to keep.
    if (source.trimmed().isEmpty() || translation.trimmed().isEmpty())
        return;
    if (!m_history.isEmpty() && m_history.first().originalText == source
        && m_history.first().translatedText == translation)
        return;
    HistoryItem item;
    item.originalText = source;
    item.translatedText = translation;
    item.timestamp = HistoryItem::currentTimestamp();
    m_pendingAdds.append(item);
    QMetaObject::invokeMethod(this, &HistoryManager::insertPendingAdds, Qt::QueuedConnection);
}

void HistoryManager::insertPendingAdds()
{
    const HistoryItems pending = std::exchange(m_pendingAdds, {});
    for (const HistoryItem &item : pending) {
        change([&] { m_history.prepend(item); }, [&] { emit itemInserted(0); });
        trimToMaxItems();
        trimToFileLimit();
        save();
    }
}

void HistoryManager::toggleStar(const QUuid &id)
{
    const auto found = std::find_if(m_history.begin(), m_history.end(),
                                    [&](const HistoryItem &item) { return item.id == id; });
    if (found == m_history.end())
        return;
    const qsizetype index = found - m_history.begin();
    change([&] { m_history[index].isStarred = !m_history[index].isStarred; },
           [&] { emit itemChanged(index); });
    save();
}

std::optional<HistoryItem> HistoryManager::remove(const QUuid &id)
{
    const auto found = std::find_if(m_history.cbegin(), m_history.cend(),
                                    [&](const HistoryItem &item) { return item.id == id; });
    if (found == m_history.cend())
        return std::nullopt;
    const qsizetype index = found - m_history.cbegin();
    HistoryItem removed;
    change([&] { removed = m_history.takeAt(index); }, [&] { emit itemRemoved(index); });
    save();
    return removed;
}

HistoryItems HistoryManager::clearUnstarred()
{
    HistoryItems removed;
    std::copy_if(m_history.cbegin(), m_history.cend(), std::back_inserter(removed),
                 [](const HistoryItem &item) { return !item.isStarred; });
    if (removed.isEmpty())
        return removed;
    change([&] { m_history.removeIf([](const HistoryItem &item) { return !item.isStarred; }); },
           [&] { emit historyReset(); });
    save();
    return removed;
}

void HistoryManager::restore(const HistoryItems &items)
{
    if (items.isEmpty())
        return;
    QSet<QUuid> present;
    for (const HistoryItem &item : std::as_const(m_history))
        present.insert(item.id);
    // Each entry travels with whether it is a restored one, so the sort tells where they land.
    QList<std::pair<HistoryItem, bool>> merged;
    merged.reserve(m_history.size() + items.size());
    for (const HistoryItem &item : std::as_const(m_history))
        merged.append({item, false});
    for (const HistoryItem &item : items) {
        if (!present.contains(item.id))
            merged.append({item, true});
    }
    const auto newerFirst
        = [](const HistoryItem &a, const HistoryItem &b) { return a.timestamp > b.timestamp; };
    // A list already newest first keeps its entries' order, so the restored ones are plain
    // insertions; any other list is reordered as a whole.
    const bool wasSorted = std::is_sorted(m_history.cbegin(), m_history.cend(), newerFirst);
    std::stable_sort(merged.begin(), merged.end(),
                     [&](const auto &a, const auto &b) { return newerFirst(a.first, b.first); });
    change(
        [&] {
            m_history.clear();
            for (const auto &entry : std::as_const(merged))
                m_history.append(entry.first);
        },
        [&] {
            if (!wasSorted) {
                emit historyReset();
                return;
            }
            for (qsizetype index = 0; index < merged.size(); ++index) {
                if (merged.at(index).second)
                    emit itemInserted(index);
            }
        });
    trimToMaxItems();
    trimToFileLimit();
    save();
}

qint64 HistoryManager::entryBytes(const HistoryItem &item)
{
    auto found = m_entryBytes.constFind(item.id);
    if (found != m_entryBytes.cend())
        return *found;
    // Measured unstarred: "false" is the longer of the two, so a star never outgrows it.
    HistoryItem unstarred = item;
    unstarred.isStarred = false;
    QString error;
    const std::optional<QByteArray> encoded = HistoryFileFormat::encode({unstarred}, &error);
    return *m_entryBytes.insert(item.id, encoded ? encoded->size() - 2 : 0);
}

void HistoryManager::trimToFileLimit()
{
    // The brackets, and a comma between entries.
    qint64 bytes = 1;
    for (const HistoryItem &item : std::as_const(m_history))
        bytes += entryBytes(item) + 1;
    for (qsizetype index = m_history.size() - 1; index >= 0 && bytes > maxFileBytes; --index) {
        const HistoryItem &item = m_history.at(index);
        if (item.isStarred)
            continue;
        bytes -= entryBytes(item) + 1;
        m_entryBytes.remove(item.id);
        printLine(QStringLiteral("The history file would be larger than %1 MB, more than a launch "
                                 "reads back; dropped its oldest unstarred entry, of %2.")
                      .arg(maxFileBytes / (1024 * 1024))
                      .arg(QDateTime(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc())
                               .addMSecs(qint64(item.timestamp * 1000))
                               .toString(Qt::ISODate)));
        change([&] { m_history.removeAt(index); }, [&] { emit itemRemoved(index); });
    }
}

void HistoryManager::trimToMaxItems()
{
    if (m_history.size() <= maxItems || (m_fileHeldMoreThanKept && !keepOverfullFile()))
        return;
    qsizetype toRemove = m_history.size() - maxItems;
    // Oldest first; starred entries are passed over, so the list may stay above maxItems.
    for (qsizetype index = m_history.size() - 1; index >= 0 && toRemove > 0; --index) {
        if (!m_history.at(index).isStarred) {
            change([&] { m_history.removeAt(index); }, [&] { emit itemRemoved(index); });
            --toRemove;
        }
    }
}

bool HistoryManager::keepOverfullFile()
{
    // The copy must hold what the file held, not a write still on its way.
    waitForPendingWrites(quitWriteTimeoutMs);
    const QString path = m_fileURL.toLocalFile();
    const QString kept = DamagedFile::asidePath(path, QStringLiteral("untrimmed"));
    if (RegularFile::kindOf(path) != RegularFile::Kind::regular) {
        // Gone or replaced since: there is nothing left to keep.
        m_fileHeldMoreThanKept = false;
        return true;
    }
    if (!QFile::copy(path, kept)) {
        printLine(QStringLiteral("The history file %1 holds more than %2 entries and could not "
                                 "be copied aside; none of them is dropped.")
                      .arg(path)
                      .arg(maxItems));
        return false;
    }
    // A copy takes the permissions of the file it copies, which may have been wider.
    PrivateFile::restrict(kept);
    m_fileHeldMoreThanKept = false;
    printLine(QStringLiteral("The history file held more than %1 entries; kept it as %2 before "
                             "dropping the oldest.")
                  .arg(maxItems)
                  .arg(kept));
    return true;
}

void HistoryManager::save()
{
    if (m_keepsUnreadableFile) {
        printLine(QStringLiteral("Failed to save history: ") + m_fileURL.toLocalFile()
                  + QStringLiteral(" holds an unreadable history that could not be moved aside; "
                                   "it is left as it is."));
        return;
    }
    m_persistenceQueue->start(
        [snapshot = m_history, path = m_fileURL.toLocalFile()] { writeSnapshot(snapshot, path); });
}

void HistoryManager::flushForQuit()
{
    insertPendingAdds();
    waitForPendingWrites(quitWriteTimeoutMs);
}

bool HistoryManager::waitForPendingWrites(int timeoutMs)
{
    return m_persistenceQueue->waitForDone(timeoutMs);
}

void HistoryManager::load()
{
    const QString path = m_fileURL.toLocalFile();
    const RegularFile::Read read = RegularFile::read(path, maxFileBytes);
    if (read.status == RegularFile::Read::Status::missing)
        return;
    if (read.status == RegularFile::Read::Status::notRegular)
        return printLine(QStringLiteral("The history file %1 is not a regular file; it is left "
                                        "alone and the history is kept in memory only.")
                             .arg(path));
    QString error = read.error;
    std::optional<HistoryItems> items;
    if (read.status == RegularFile::Read::Status::read)
        items = HistoryFileFormat::decode(read.data, &error);
    if (!items) {
        printLine(QStringLiteral("Failed to load history: ") + error);
        // The next save would replace the file; what it holds may still be recoverable.
        const QString aside = DamagedFile::setAside(path);
        m_keepsUnreadableFile = aside.isEmpty();
        printLine(m_keepsUnreadableFile
                      ? QStringLiteral("The unreadable history file %1 could not be moved aside; "
                                       "history is kept in memory only.")
                            .arg(path)
                      : QStringLiteral("Kept the unreadable history file as %1; the history "
                                       "starts empty.")
                            .arg(aside));
        return;
    }
    m_fileHeldMoreThanKept = items->size() > maxItems;
    // Like every change, the loaded list arrives through the main thread's queue.
    QMetaObject::invokeMethod(
        this,
        [this, loaded = std::move(*items)] {
            change([&] { m_history = loaded; }, [&] { emit historyReset(); });
        },
        Qt::QueuedConnection);
}
