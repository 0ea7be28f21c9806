/*
 * Drives HistoryManager through its public calls and compares the list in memory with the JSON
 * file on disk. An add is queued and its write happens later, so a test calls settle before it
 * looks at either. Most tests work on a temporary folder of their own. Quits, kills and
 * termination signals cannot be tried inside the test process, so main also offers three helper
 * modes, and the tests start this same executable again with the matching argument and then read
 * the file it left.
 */
#include "history/HistoryFileFormat.h"
#include "history/HistoryManager.h"
#include "platform/TerminationSignals.h"
#include "support/FileMode.h"
#include "support/NonRegularFile.h"
#include "support/StdoutCapture.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Pairs = QList<QPair<QString, QString>>;

// What the writer process adds, oldest first.
Pairs writerPairs()
{
    // The texts hold line breaks, quotes, a backslash, a tab and characters beyond ASCII, all of
    // which must survive the JSON round trip. The pair first/premier occurs twice but not in a
    // row, so both copies count as entries.
    return {
        {"first", "premier"},
        {QString::fromUtf8("多行\n原文 \"引號\""), QString::fromUtf8("multi-line\n\"quoted\" 🌏")},
        {"a\\b/c\t", QString::fromUtf8("日本語のテキスト")},
        {"first", "premier"},
        {QString::fromUtf8("마지막"), "last"}};
}

// count entries, newest first, one second apart; the `starredOldest` last ones are starred.
HistoryItems entries(int count, int starredOldest = 0, int textSize = 0)
{
    HistoryItems items;
    const QString padding(textSize, QLatin1Char('.'));
    for (int i = 0; i < count; ++i) {
        HistoryItem item;
        item.originalText = QStringLiteral("source %1").arg(i) + padding;
        item.translatedText = QStringLiteral("translation %1").arg(i);
        // Index 0 is the newest: entries(3) gives 700000000.5, 699999999.5 and 699999998.5. A half
        // is exact in binary, so the values can be compared for equality after a round trip.
        item.timestamp = 700000000.5 - i;
        // With count 1000 and starredOldest 10, the indices 990 to 999 are starred.
        item.isStarred = i >= count - starredOldest;
        items.append(item);
    }
    return items;
}

// Gives empty bytes for a file that cannot be opened, the same as for an empty one; tests that
// care about the difference ask QFile::exists.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates the parent folder first, because StoreFolder only names its folder. A failed check
// returns from this helper alone, and the calling test runs on, already marked as failed.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Encodes with HistoryFileFormat, the counterpart of the decoder in readFile, so the tests need
// not spell out JSON for valid histories.
void writeFile(const QString &path, const HistoryItems &items)
{
    QString error;
    writeFile(path, *HistoryFileFormat::encode(items, &error));
}

// A missing file reaches the decoder as empty bytes.
std::optional<HistoryItems> readFile(const QString &path)
{
    QString error;
    return HistoryFileFormat::decode(readBytes(path), &error);
}

// Runs the store's queued insertions and waits for the writes they scheduled.
void settle(HistoryManager &store)
{
    // The order matters: delivering the queued insertions is what schedules the writes, so waiting
    // first would miss them.
    QCoreApplication::sendPostedEvents(&store);
    QVERIFY(store.waitForPendingWrites(60000));
}

// Settles the store, then checks the list both in memory and in its file.
void verifyStored(HistoryManager &store, const HistoryItems &expected)
{
    settle(store);
    QCOMPARE(store.history(), expected);
    // An optional without a value equals no list, so a file that does not decode fails here as
    // well.
    QCOMPARE(readFile(store.fileURL().toLocalFile()), expected);
}

// Leaves out ids and timestamps, which add creates itself and a test cannot predict.
Pairs pairsOf(const HistoryItems &items)
{
    Pairs pairs;
    for (const HistoryItem &item : items)
        pairs.append({item.originalText, item.translatedText});
    return pairs;
}

// A history file in a folder of its own that does not exist yet.
struct StoreFolder
{
    // Removes the folder and everything in it when the struct goes out of scope.
    QTemporaryDir dir;
    QString path() const { return dir.path() + QStringLiteral("/Lumivane/history.json"); }
    QUrl url() const { return QUrl::fromLocalFile(path()); }
    QStringList files() const
    {
        // Sorted by name, so history.json comes before history.json.damaged-... and the tests can
        // rely on first() and last().
        return QDir(dir.path() + QStringLiteral("/Lumivane")).entryList(QDir::Files, QDir::Name);
    }
};

// A store loaded from a file that holds the given entries.
struct LoadedStore
{
    // The comma expression writes the file before the store's constructor runs, so the store finds
    // it when it loads.
    explicit LoadedStore(const HistoryItems &items)
        : store((writeFile(folder.path(), items), folder.url()))
    {
        // The loaded list arrives through the event queue; after this the test sees the entries at
        // once.
        settle(store);
    }
    // Must stay declared before store: members are built in this order and destroyed in reverse,
    // so the folder exists before the store and outlives it.
    StoreFolder folder;
    HistoryManager store;
};

// Lowers this process's file size limit, so the next write stops with an error part-way.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // A write beyond the limit raises SIGXFSZ, which ends the process by default. With the
        // signal ignored, the write returns an error instead.
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_saved;
        // Only the soft limit is lowered. An unprivileged process may raise that again up to the
        // hard limit, which the destructor needs.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        // The limit goes back first, so no write can meet the lowered limit once the signal has
        // its old handler again.
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }

private:
    rlimit m_saved {};
    void (*m_savedHandler)(int) = nullptr;
};

// The writer process: adds writerPairs() to the program's own store, then quits at once;
// std::_Exit skips every destructor, so only the wait at quit can bring the writes to disk.
int runHistoryWriter(int argc, char **argv)
{
    // Must exist before the first call of shared(), whose store has the application as its parent.
    QCoreApplication app(argc, argv);
    for (const auto &[source, translation] : writerPairs())
        HistoryManager::shared().add(source, translation);
    // The timer fires only once exec is running, so the quit comes right at the start of the event
    // loop.
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    const int status = app.exec();
    // _Exit does not flush stdio buffers. Without this the parent, which expects empty output,
    // could miss a printed error.
    std::fflush(stdout);
    std::_Exit(status);
}

// Adds large entries to the history at the given path, one write after the other, until it
// is killed.
int runHistoryChurn(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    HistoryManager store(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[2])));
    const QString padding(2000, QLatin1Char('#'));
    QElapsedTimer running;
    running.start();
    // The 60 seconds are a backstop that ends the process when no parent kills it.
    for (int i = 0; running.elapsed() < 60000; ++i) {
        // The counter makes each source text different; an entry equal to the newest one would be
        // dropped as a repeat and nothing would be written.
        store.add(QStringLiteral("churn %1 ").arg(i) + padding, QStringLiteral("x"));
        QCoreApplication::sendPostedEvents(&store);
        store.waitForPendingWrites(-1);
        // Printed after the first pass has waited for its write. The parent waits for this line,
        // so its kill falls among the writes and not into the start of the process.
        if (i == 0) {
            std::printf("ready\n");
            std::fflush(stdout);
        }
    }
    return 0;
}

// The program's quit on a termination signal, with an answer arriving on a pipe in the same turn
// of the event loop as the signal, then delivered through the main thread's queue as the engines
// deliver theirs. The answer goes to a store made before, or to the program's own store, which
// the answer makes.
int runAddAsTheQuitBegins(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TerminationSignals::quitApplicationOnTermination();
    std::unique_ptr<HistoryManager> madeBefore;
    // Any other argument leaves the pointer null, and the queued answer then calls shared() and so
    // creates the store while the program is already quitting.
    if (qstrcmp(argv[2], "made before") == 0)
        madeBefore = std::make_unique<HistoryManager>(HistoryManager::defaultFileURL());
    HistoryManager *store = madeBefore.get();
    int answer[2];
    if (::pipe(answer) != 0)
        return 2;
    QSocketNotifier arrival(answer[0], QSocketNotifier::Read);
    QObject::connect(&arrival, &QSocketNotifier::activated, &app, [&] {
        // The byte is never read from the pipe, so the descriptor stays readable; an enabled
        // notifier would fire again on each turn and deliver the entry repeatedly.
        arrival.setEnabled(false);
        // Queued, not called directly, so the add runs from the main thread's event queue in a
        // later step than the pipe's arrival.
        QMetaObject::invokeMethod(
            &app,
            [store] {
                (store ? *store : HistoryManager::shared()).add("delivered", "before the quit");
            },
            Qt::QueuedConnection);
    });
    // One callback writes the byte and raises the signal, so both are pending when the event loop
    // next looks for events.
    QTimer::singleShot(0, &app, [&] {
        [[maybe_unused]] const ssize_t written = ::write(answer[1], "a", 1);
        ::kill(::getpid(), SIGTERM);
    });
    const int status = app.exec();
    // Flushed by hand because _Exit skips it, and skips the destructors too: the entry has to
    // reach the disk before exec returns.
    std::fflush(stdout);
    std::_Exit(status);
}

} // namespace

// Slots ending in _data fill the table for the slot of the same name, which then runs once per row
// with fresh local objects. Stores are local to a test, except in sharedStoreLivesInTheDataFolder,
// which looks at the one shared store.
class TestHistoryManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestEnvironment::isolate(); }

    void sharedStoreLivesInTheDataFolder()
    {
        HistoryManager &store = HistoryManager::shared();
        QCOMPARE(&HistoryManager::shared(), &store);
        // As a child of the application the shared store is deleted with it.
        QCOMPARE(store.parent(), QCoreApplication::instance());
        const QString expected
            = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
            + QStringLiteral("/Lumivane/history.json");
        QCOMPARE(store.fileURL(), QUrl::fromLocalFile(expected));
        QCOMPARE(HistoryManager::defaultFileURL(), store.fileURL());
        // The folder has to be there although no entry has been added to this store.
        QVERIFY(QFileInfo(expected).absoluteDir().exists());
    }

    void repeatOfTheNewest_data()
    {
        QTest::addColumn<Pairs>("added");
        QTest::addColumn<bool>("settleBetween");
        QTest::addColumn<Pairs>("expected");
        // Pairs in "added" are in the order of the calls, oldest first; "expected" is the stored
        // list, newest first.
        QTest::newRow("same pair twice")
            << Pairs {{"A", "B"}, {"A", "B"}} << true << Pairs {{"A", "B"}};
        // Only the newest entry counts for the repeat check: at the third add that is C/D, so A/B
        // is taken again.
        QTest::newRow("same pair with another between")
            << Pairs {{"A", "B"}, {"C", "D"}, {"A", "B"}} << true
            << Pairs {{"A", "B"}, {"C", "D"}, {"A", "B"}};
        QTest::newRow("same source, other translation")
            << Pairs {{"A", "B"}, {"A", "B2"}} << true << Pairs {{"A", "B2"}, {"A", "B"}};
        QTest::newRow("other source, same translation")
            << Pairs {{"A", "B"}, {"A2", "B"}} << true << Pairs {{"A2", "B"}, {"A", "B"}};
        QTest::newRow("case differs")
            << Pairs {{"a", "b"}, {"A", "b"}} << true << Pairs {{"A", "b"}, {"a", "b"}};
        // The repeat check reads the list as it is when add is called.
        QTest::newRow("repeat while the first is still queued")
            << Pairs {{"A", "B"}, {"A", "B"}} << false << Pairs {{"A", "B"}, {"A", "B"}};
    }
    void repeatOfTheNewest()
    {
        QFETCH(Pairs, added);
        QFETCH(bool, settleBetween);
        QFETCH(Pairs, expected);
        StoreFolder folder;
        HistoryManager store(folder.url());
        for (const auto &[source, translation] : added) {
            store.add(source, translation);
            // Without settling here, both adds run while the list is still empty, so the second
            // one finds no newest entry to match.
            if (settleBetween)
                settle(store);
        }
        settle(store);
        QCOMPARE(pairsOf(store.history()), expected);
        QCOMPARE(readFile(folder.path()), store.history());
    }

    void trimOnAdd_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("starredOldest");
        QTest::addColumn<int>("expectedSize");
        QTest::addColumn<int>("removedIndex"); // index in the old list, -1: none, -2: the new one
        QTest::newRow("999 entries grow to 1000") << 999 << 0 << 1000 << -1;
        // The new entry makes 1001, and the oldest, at old index 999, has to go.
        QTest::newRow("1000 unstarred drop the oldest") << 1000 << 0 << 1000 << 999;
        // The indices 990 to 999 are starred, which makes 989 the oldest unstarred entry.
        QTest::newRow("10 oldest starred: the eleventh from the end goes")
            << 1000 << 10 << 1000 << 989;
        // When everything older is starred, the entry just added is itself the oldest unstarred
        // one.
        QTest::newRow("1000 starred: the new entry goes again") << 1000 << 1000 << 1000 << -2;
        // The new entry makes 1006 and is removed again. Then nothing unstarred is left, so the
        // trim ends at 1005, above the limit.
        QTest::newRow("1005 starred stay above the limit") << 1005 << 1005 << 1005 << -2;
    }
    void trimOnAdd()
    {
        QFETCH(int, count);
        QFETCH(int, starredOldest);
        QFETCH(int, expectedSize);
        QFETCH(int, removedIndex);
        const HistoryItems before = entries(count, starredOldest);
        LoadedStore loaded(before);
        HistoryManager &store = loaded.store;
        store.add("new", "neu");
        settle(store);

        // Worked out from the old list without the new entry, which is checked on its own below.
        HistoryItems expected = before;
        if (removedIndex >= 0)
            expected.removeAt(removedIndex);
        const HistoryItems history = store.history();
        QCOMPARE(history.size(), expectedSize);
        // For -2 the new entry is already gone, so the whole history must equal the old list.
        if (removedIndex != -2) {
            QCOMPARE(pairsOf(history.first(1)), (Pairs {{"new", "neu"}}));
            QCOMPARE(history.mid(1), expected);
        } else {
            QCOMPARE(history, expected);
        }
        QCOMPARE(readFile(loaded.folder.path()), history);
    }

    void restorePutsEntriesBackByTime_data()
    {
        QTest::addColumn<QList<int>>("removed"); // indices into a list of five, removed in turn
        QTest::addColumn<bool>("restoreReversed");
        QTest::newRow("newest") << QList<int> {0} << false;
        QTest::newRow("middle") << QList<int> {2} << false;
        QTest::newRow("oldest") << QList<int> {4} << false;
        // Each index applies to what is left: 1 takes entry 1 from 0 1 2 3 4, the next 1 takes
        // entry 2 from 0 2 3 4, and 2 takes entry 4 from 0 3 4.
        QTest::newRow("three, restored in reverse") << QList<int> {1, 1, 2} << true;
    }
    void restorePutsEntriesBackByTime()
    {
        QFETCH(QList<int>, removed);
        QFETCH(bool, restoreReversed);
        // The oldest entry is starred, so the "oldest" row also shows that a star survives removal
        // and restore.
        const HistoryItems before = entries(5, 1);
        LoadedStore loaded(before);
        HistoryManager &store = loaded.store;
        HistoryItems taken;
        // A removal changes the list at once, unlike an add, so the next index can be looked up
        // without settling.
        for (int index : removed)
            taken.append(*store.remove(store.history().at(index).id));
        // Reversing hands the entries over oldest first; the result must be the same, as the place
        // comes from the timestamp and not from the order in the call.
        if (restoreReversed)
            std::reverse(taken.begin(), taken.end());
        store.restore(taken);
        verifyStored(store, before);
    }

    void restoreEdges()
    {
        const HistoryItems before = entries(3);
        LoadedStore loaded(before);
        HistoryManager &store = loaded.store;

        // With the file deleted, its return would prove a write.
        QFile::remove(loaded.folder.path());
        store.restore({});
        settle(store);
        QVERIFY2(!QFile::exists(loaded.folder.path()), "an empty restore writes nothing");

        // An entry already present is skipped, yet the list is sorted and written.
        HistoryItem changed = before.at(1);
        // The id is still that of the stored entry. The expected list is the old one, so the
        // stored text wins over the restored one.
        changed.originalText = "changed";
        store.restore({changed});
        verifyStored(store, before);

        // Two entries of one restore with the same id are both appended.
        const HistoryItem removed = *store.remove(before.at(0).id);
        store.restore({removed, removed});
        verifyStored(store, {removed, removed, before.at(1), before.at(2)});

        // Beyond 1000 entries a restore trims the oldest unstarred, announcing each removal.
        LoadedStore full(entries(1000));
        HistoryManager &fullStore = full.store;
        // These have the same timestamps as the three newest entries already stored, so they sort
        // to the front and are not the ones trimmed.
        HistoryItems extra = entries(3);
        for (HistoryItem &item : extra)
            item.id = QUuid::createUuid();
        // Set up after the store has loaded, so the change from loading is not counted.
        QSignalSpy changes(&fullStore, &HistoryManager::historyChanged);
        fullStore.restore(extra);
        settle(fullStore);
        QCOMPARE(fullStore.history().size(), 1000);
        // One announcement for the restored entries together, then one for each of the three
        // removals.
        QCOMPARE(changes.size(), 1 + 3);
        // 1003 entries lose source 999, 998 and 997.
        QCOMPARE(fullStore.history().last().originalText, QStringLiteral("source 996"));
    }

    void clearUnstarred_data()
    {
        QTest::addColumn<QList<bool>>("starred"); // per entry, newest first
        QTest::newRow("mixed") << QList<bool> {false, true, false, true, false};
        QTest::newRow("only starred") << QList<bool> {true, true};
        QTest::newRow("only unstarred") << QList<bool> {false, false, false};
        QTest::newRow("empty") << QList<bool> {};
    }
    void clearUnstarred()
    {
        QFETCH(QList<bool>, starred);
        HistoryItems before = entries(starred.size());
        for (qsizetype i = 0; i < starred.size(); ++i)
            before[i].isStarred = starred.at(i);
        LoadedStore loaded(before);
        HistoryManager &store = loaded.store;
        // The file from loading is removed, so whether one exists afterwards tells whether
        // clearUnstarred wrote.
        QFile::remove(loaded.folder.path());

        const HistoryItems removed = store.clearUnstarred();
        settle(store);
        HistoryItems kept;
        HistoryItems unstarred;
        // Splits in list order, so the returned entries are also checked to be newest first.
        for (const HistoryItem &item : before)
            (item.isStarred ? kept : unstarred).append(item);
        QCOMPARE(removed, unstarred);
        // Covers the rows "only starred" and "empty".
        if (unstarred.isEmpty()) {
            QCOMPARE(store.history(), kept);
            QVERIFY2(!QFile::exists(loaded.folder.path()), "nothing to clear writes nothing");
        } else {
            verifyStored(store, kept);
        }
    }

    void starAndRemoveWriteTheFile()
    {
        const HistoryItems before = entries(3);
        LoadedStore loaded(before);
        HistoryManager &store = loaded.store;
        const QUuid id = before.at(1).id;

        store.toggleStar(id);
        settle(store);
        QVERIFY(store.history().at(1).isStarred);
        QVERIFY(readFile(loaded.folder.path())->at(1).isStarred);
        // The second toggle brings the entry back to its first state, which the comparisons with
        // "before" further down depend on.
        store.toggleStar(id);
        settle(store);
        QVERIFY(!readFile(loaded.folder.path())->at(1).isStarred);

        // From here until the check below, a file can only come from a write made for an unknown
        // id.
        QFile::remove(loaded.folder.path());
        store.toggleStar(QUuid::createUuid());
        QVERIFY(!store.remove(QUuid::createUuid()));
        settle(store);
        QVERIFY2(!QFile::exists(loaded.folder.path()), "an unknown id changes and writes nothing");
        QCOMPARE(store.history(), before);

        // The removed entry is handed back whole, so that a caller can pass it to restore later.
        QCOMPARE(store.remove(id), before.at(1));
        verifyStored(store, {before.at(0), before.at(2)});
    }

    // The history holds every translated text: its folder and file are the user's alone, a
    // file or folder made wider before is narrowed by the next write.
    void historyIsPrivate_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::newRow("new folder and file") << false;
        QTest::newRow("existing wide folder and file") << true;
    }
    void historyIsPrivate()
    {
        QFETCH(bool, existing);
        StoreFolder folder;
        const HistoryItems before = entries(2);
        const QString folderPath = QFileInfo(folder.path()).absolutePath();
        if (existing) {
            writeFile(folder.path(), before);
            // Sets the modes explicitly, so the starting point does not depend on the umask of the
            // test run.
            QVERIFY(::chmod(QFile::encodeName(folderPath).constData(), 0755) == 0);
            QVERIFY(::chmod(QFile::encodeName(folder.path()).constData(), 0644) == 0);
        }
        HistoryManager store(folder.url());
        settle(store);
        store.add(QStringLiteral("source"), QStringLiteral("translation"));
        settle(store);
        // The bool counts as 0 or 1: two entries from the file plus the new one make 3, a new
        // folder gives 1.
        QCOMPARE(store.history().size(), before.size() * existing + 1);
        QCOMPARE(readFile(folder.path())->size(), store.history().size());
        QCOMPARE(fileMode(folderPath), 0700);
        QCOMPARE(fileMode(folder.path()), 0600);
        // No temporary or extra file may stay behind, since it would hold the same texts.
        QCOMPARE(folder.files(), QStringList {QStringLiteral("history.json")});
    }

    void observersHearEveryChange()
    {
        StoreFolder folder;
        HistoryManager store(folder.url());
        QList<qsizetype> sizesBefore;
        QList<qsizetype> sizesAfter;
        connect(&store, &HistoryManager::historyWillChange, this,
                [&] { sizesBefore.append(store.history().size()); });
        connect(&store, &HistoryManager::historyChanged, this,
                [&] { sizesAfter.append(store.history().size()); });
        store.add("A", "B");
        // The add is only queued so far, so nothing has been announced yet.
        QVERIFY(sizesBefore.isEmpty());
        settle(store);
        // The star keeps A/B alive through clearUnstarred, so the list ends with one entry and not
        // empty.
        store.toggleStar(store.history().first().id);
        store.add("C", "D");
        settle(store);
        store.clearUnstarred();
        // The four steps are add A, star, add C and clear. Before them the sizes are 0, 1, 1, 2
        // and after them 1, 1, 2, 1. Four signals in all also mean that loading from a folder
        // without a file announces nothing.
        QCOMPARE(sizesBefore, (QList<qsizetype> {0, 1, 1, 2}));
        QCOMPARE(sizesAfter, (QList<qsizetype> {1, 1, 2, 1}));
    }

    // The loaded list arrives through the event queue, ahead of an add made meanwhile.
    void loadedEntriesComeBeforeAnEarlyAdd()
    {
        StoreFolder folder;
        const HistoryItems before = entries(3);
        writeFile(folder.path(), before);
        HistoryManager store(folder.url());
        // The constructor has returned, but the entries from the file are not in the list before
        // the queue runs.
        QVERIFY(store.history().isEmpty());
        // The same texts as the newest entry in the file. The list is still empty at this moment,
        // so the repeat check finds nothing and the result is 3 + 1 = 4 entries.
        store.add(before.first().originalText, before.first().translatedText);
        settle(store);
        QCOMPARE(store.history().size(), 4);
        QCOMPARE(store.history().mid(1), before);
    }

    void damagedFileIsKeptAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("broken JSON") << QByteArray("[{\"id\":\"6F1C2A3B-4D5E-4F60");
        // A file of zero bytes counts as damaged, not as an empty history.
        QTest::newRow("empty file") << QByteArray();
        // Valid JSON with every member present, but isStarred is a number where a boolean belongs.
        QTest::newRow("wrong member type")
            << QByteArray("[{\"id\":\"6F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8\",\"originalText\":"
                          "\"a\",\"translatedText\":\"b\",\"timestamp\":1,\"isStarred\":1}]");
        QTest::newRow("object instead of array") << QByteArray("{\"history\":[]}");
    }
    void damagedFileIsKeptAside()
    {
        QFETCH(QByteArray, content);
        StoreFolder folder;
        writeFile(folder.path(), content);
        // Starts out readable by others, so the 0600 checked below shows that moving the file
        // aside narrows it.
        QVERIFY(::chmod(QFile::encodeName(folder.path()).constData(), 0644) == 0);
        // Has to begin before the store is built, as the messages are printed while it loads.
        StdoutCapture output;
        HistoryManager store(folder.url());
        settle(store);
        QVERIFY(store.history().isEmpty());
        const QStringList files = folder.files();
        // The damaged file was moved, not copied: history.json itself is gone until the next
        // write.
        QCOMPARE(files.size(), 1);
        QVERIFY2(files.first().startsWith("history.json.damaged-"), qPrintable(files.first()));
        const QString aside = QFileInfo(folder.path()).absolutePath() + '/' + files.first();
        // The copy holds the same texts and is the user's alone too.
        QCOMPARE(fileMode(aside), 0600);
        const QStringList lines = output.text().split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.at(0).startsWith("Failed to load history: "), qPrintable(lines.at(0)));
        QVERIFY2(lines.at(1).contains(aside), qPrintable(lines.at(1)));

        store.add("after", "damage");
        settle(store);
        QCOMPARE(pairsOf(*readFile(folder.path())), (Pairs {{"after", "damage"}}));
        // The write after the damage creates a new history.json and must not touch the kept file.
        QCOMPARE(readBytes(aside), content);

        // A second damaged file in the same second does not replace the first one kept.
        writeFile(folder.path(), content);
        HistoryManager again(folder.url());
        // A count of one would mean that the second file had replaced the first under the same
        // name.
        QCOMPARE(folder.files().size(), 2);
        QCOMPARE(readBytes(aside), content);
    }

    // What sits at the history's place may be no file at all. Reading a device could run
    // forever; writing through a link would replace what it points at. Each is left alone.
    void notARegularFileIsLeftAlone_data() { NonRegularFile::addRows("adds"); }
    // The rows come from NonRegularFile, which fills "kind" and the column named in the call, here
    // "adds". Each kind is placed at the history's path before the store is made.
    void notARegularFileIsLeftAlone()
    {
        QFETCH(QString, kind);
        QFETCH(bool, adds);
        StoreFolder folder;
        const QString path = folder.path();
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        // Its folder does not exist, so a write that followed a link there would have to create
        // something new.
        const QString missingTarget = folder.dir.path() + "/nowhere/history.json";
        QVERIFY(NonRegularFile::place(kind, path, missingTarget));
        // Taken before the store exists, as the state to compare with at the end.
        const QFileInfo before = NonRegularFile::snapshot(path);

        StdoutCapture output;
        HistoryManager store(folder.url());
        settle(store);
        QVERIFY(store.history().isEmpty());
        QVERIFY2(output.text().contains(path + " is not a regular file"),
                 qPrintable(output.text()));
        if (adds) {
            // The entry is accepted and kept in memory even though it cannot be saved.
            store.add("kept", "in memory");
            settle(store);
            QCOMPARE(pairsOf(store.history()), (Pairs {{"kept", "in memory"}}));
        }
        QVERIFY(NonRegularFile::isLeftAlone(before, path, missingTarget));
        // Nothing written beside it either.
        QCOMPARE(QDir(QFileInfo(path).absolutePath())
                     .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                 QStringList {"history.json"});
    }

    void aFileBeyondTheSizeLimitIsKeptAsideUnread()
    {
        StoreFolder folder;
        // One byte over the limit. The content is an opening bracket, spaces and a closing
        // bracket, which is valid JSON for an empty array, so the size alone is the reason to
        // refuse it.
        QByteArray content(HistoryManager::maxFileBytes + 1, ' ');
        content[0] = '[';
        content[content.size() - 1] = ']';
        writeFile(folder.path(), content);
        StdoutCapture output;
        HistoryManager store(folder.url());
        settle(store);
        QVERIFY(store.history().isEmpty());
        QVERIFY2(output.text().contains("larger than 64 MB"), qPrintable(output.text()));
        const QStringList files = folder.files();
        QCOMPARE(files.size(), 1);
        QVERIFY2(files.first().startsWith("history.json.damaged-"), qPrintable(files.first()));
    }

    // The store keeps the newest entries, but entries that were in the file are dropped only
    // once a copy of that file is kept.
    void anOverfullFileIsKeptBeforeTheFirstTrim()
    {
        const HistoryItems before = entries(HistoryManager::maxItems + 5);
        StdoutCapture output;
        LoadedStore loaded(before);
        QVERIFY(::chmod(QFile::encodeName(loaded.folder.path()).constData(), 0644) == 0);
        HistoryManager &store = loaded.store;
        // Loading keeps all the entries, five above the limit; the trim waits for the first
        // change.
        QCOMPARE(store.history(), before);
        QCOMPARE(loaded.folder.files(), QStringList {"history.json"});

        // Two adds, because only the first trim needs a copy of the file: one untrimmed file and
        // one printed line are expected for both.
        store.add("new", "neu");
        store.add("newer", "neuer");
        settle(store);
        QCOMPARE(store.history().size(), HistoryManager::maxItems);
        const QStringList files = loaded.folder.files();
        QCOMPARE(files.size(), 2);
        QVERIFY2(files.last().startsWith("history.json.untrimmed-"), qPrintable(files.last()));
        const QString kept = QFileInfo(loaded.folder.path()).absolutePath() + '/' + files.last();
        // The copy must hold all the entries, including those that the trim then dropped from the
        // store.
        QCOMPARE(readFile(kept), before);
        QCOMPARE(fileMode(kept), 0600);
        QCOMPARE(readFile(loaded.folder.path()), store.history());
        const QStringList lines = output.text().split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(kept), qPrintable(lines.first()));
    }

    // When the damaged file cannot be renamed (here its aside name would be too long for the
    // file system), the store keeps working in memory and never writes over it.
    void damagedFileThatCannotMoveIsNotReplaced()
    {
        QTemporaryDir dir;
        // Common Linux file systems allow 255 bytes in a name. 240 are taken here, and ".damaged-"
        // alone needs 9 of the remaining 15 before whatever makes the name unique.
        const QString path = dir.path() + '/' + QString(240, 'h');
        const QByteArray content = "[{\"broken\"";
        writeFile(path, content);
        StdoutCapture output;
        HistoryManager store(QUrl::fromLocalFile(path));
        // Added before the store has settled, so the entry is in the queue behind the result of
        // loading.
        store.add("A", "B");
        settle(store);
        QCOMPARE(pairsOf(store.history()), (Pairs {{"A", "B"}}));
        // Neither the failed rename nor the attempt to save the new entry may change the damaged
        // bytes.
        QCOMPARE(readBytes(path), content);
        QVERIFY2(output.text().contains("Failed to save history: "), qPrintable(output.text()));
    }

    void interruptedWriteLeavesTheOldFileWhole()
    {
        LoadedStore loaded(entries(3));
        HistoryManager &store = loaded.store;
        const QByteArray before = readBytes(loaded.folder.path());
        QString printed;
        {
            // The inner block ends the capture and lifts the limit before the checks below, so
            // QTest can report a failure normally; the text is copied out for that reason.
            StdoutCapture output;
            // Leaves room for the old content and 4 KiB more, while the new entry alone brings 256
            // KiB, so the write fails after it has begun.
            const FileSizeLimit limit(before.size() + 4096);
            store.add(QString(256 * 1024, 'x'), "big");
            settle(store);
            printed = output.text();
        }
        QVERIFY2(printed.startsWith("Failed to save history: "), qPrintable(printed));
        QCOMPARE(readBytes(loaded.folder.path()), before);
        // The partly written data must be cleaned up as well.
        QCOMPARE(loaded.folder.files(), QStringList {"history.json"});
        // The entry that could not be saved stays in the list.
        QCOMPARE(store.history().size(), 4);

        // The next change writes the whole list again.
        store.toggleStar(store.history().first().id);
        // The expected list is the store's own, so this checks that the file has caught up with
        // memory, big entry included.
        verifyStored(store, store.history());
    }

    void killedWriterLeavesAWholeFile()
    {
        StoreFolder folder;
        // 1000 entries of over 1000 characters make a file of more than 1 MB, so a write takes
        // long enough for a kill to land inside it.
        writeFile(folder.path(), entries(1000, 0, 1000));
        // A fixed seed gives the same sequence of delays on every run.
        QRandomGenerator random(7);
        for (int round = 0; round < 6; ++round) {
            QProcess writer;
            writer.start(QCoreApplication::applicationFilePath(),
                         {"--churn-history", folder.path()});
            QVERIFY(writer.waitForReadyRead(60000));
            // Between 1 and 59 ms, as the upper bound is exclusive; the varied delay hits
            // different moments of the write cycle.
            QThread::msleep(random.bounded(1, 60));
            writer.kill();
            QVERIFY(writer.waitForFinished(60000));
            // Either the old or the new list is acceptable, as long as the file decodes. The next
            // round goes on with this same file.
            const std::optional<HistoryItems> read = readFile(folder.path());
            QVERIFY2(read, qPrintable(QStringLiteral("round %1").arg(round)));
            // The full history stays at 1000 entries, as each add drops the oldest one.
            QCOMPARE(read->size(), 1000);
        }
    }

    // What was delivered before a termination signal is in the file after the quit, even when
    // the signal arrives before the main thread came back to its queue.
    void anEntryDeliveredBeforeTheSignalIsKept_data()
    {
        QTest::addColumn<QString>("store");
        QTest::newRow("store made before") << "made before";
        QTest::newRow("store made by the answer") << "shared";
    }
    void anEntryDeliveredBeforeTheSignalIsKept()
    {
        QFETCH(QString, store);
        // Repeated because the order in which the signal and the answer are handled can vary
        // between runs.
        for (int round = 0; round < 3; ++round) {
            StoreFolder folder;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            // The program stores under this folder in Lumivane/history.json, which is the path
            // StoreFolder gives.
            environment.insert("XDG_DATA_HOME", folder.dir.path());
            QProcess program;
            program.setProcessEnvironment(environment);
            program.start(QCoreApplication::applicationFilePath(),
                          {"--add-as-the-quit-begins", store});
            QVERIFY(program.waitForFinished(60000));
            // A process ended by the signal itself would report CrashExit, so this shows that the
            // signal led to an orderly quit.
            QCOMPARE(program.exitStatus(), QProcess::NormalExit);
            const std::optional<HistoryItems> read = readFile(folder.path());
            QVERIFY2(read, qPrintable(QStringLiteral("round %1").arg(round)));
            QCOMPARE(pairsOf(*read), (Pairs {{"delivered", "before the quit"}}));
        }
    }

    // Huge answers never make a file larger than a launch reads back: the oldest unstarred
    // entries go, each with its line, and a starred one stays whatever its size.
    void hugeAnswersKeepTheFileReadable()
    {
        StoreFolder folder;
        // 20 answers of 3.5 million characters make 70 million bytes, more than the 64 MB a file
        // may have, so some entries must go.
        const QString answer(3'500'000, QLatin1Char('t'));
        constexpr int answers = 20;
        StdoutCapture output;
        HistoryItems kept;
        {
            HistoryManager store(folder.url());
            for (int i = 0; i < answers; ++i) {
                store.add(QStringLiteral("source %1").arg(i), QString::number(i) + answer);
                settle(store);
                // Stars source 1, not source 0: the oldest entry is free to go, and the starred
                // one must end up last in the list.
                if (i == 1)
                    store.toggleStar(store.history().first().id);
            }
            // Taken before the block ends, as the store is destroyed there and a new one reads the
            // file further down.
            kept = store.history();
        }
        QVERIFY(QFileInfo(folder.path()).size() <= HistoryManager::maxFileBytes);
        QVERIFY(kept.size() > 1 && kept.size() < answers);
        QCOMPARE(kept.first().originalText, QStringLiteral("source %1").arg(answers - 1));
        QCOMPARE(kept.last().originalText, QStringLiteral("source 1"));
        QVERIFY(kept.last().isStarred);
        const QStringList lines = output.text().split('\n', Qt::SkipEmptyParts);
        // Each dropped entry accounts for exactly one line, so the lines and the remaining entries
        // add up to 20.
        QCOMPARE(lines.size(), answers - kept.size());
        for (const QString &line : lines)
            QVERIFY2(line.contains("dropped its oldest unstarred entry"), qPrintable(line));

        HistoryManager reread(folder.url());
        settle(reread);
        // The file left behind must load completely and not be set aside as too large.
        QCOMPARE(reread.history(), kept);
    }

    // Nothing empty reaches the history, whoever asks.
    void anEmptyTextIsNoEntry_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("translation");
        QTest::newRow("empty translation") << "source"
                                           << "";
        // Text made only of white space counts as empty too.
        QTest::newRow("white-space translation") << "source"
                                                 << " \n\t";
        QTest::newRow("empty source") << ""
                                      << "translation";
    }
    void anEmptyTextIsNoEntry()
    {
        QFETCH(QString, source);
        QFETCH(QString, translation);
        StoreFolder folder;
        HistoryManager store(folder.url());
        store.add(source, translation);
        settle(store);
        QVERIFY(store.history().isEmpty());
        // A rejected entry must not cause a write either, so the file is never created.
        QVERIFY(!QFileInfo::exists(folder.path()));
    }

    void readsTheFileAnotherProcessWrote_data()
    {
        QTest::addColumn<int>("seeded");
        QTest::addColumn<bool>("xdgDataHome");
        QTest::newRow("new data folder") << 0 << true;
        QTest::newRow("full history") << 1000 << true;
        QTest::newRow("XDG_DATA_HOME unset") << 0 << false;
    }
    void readsTheFileAnotherProcessWrote()
    {
        QFETCH(int, seeded);
        QFETCH(bool, xdgDataHome);
        QTemporaryDir home;
        // Without XDG_DATA_HOME the data folder is .local/share under HOME, as the XDG base
        // directory rules define it.
        const QString dataHome = xdgDataHome ? home.path() + QStringLiteral("/data")
                                             : home.path() + QStringLiteral("/.local/share");
        const QString path = dataHome + QStringLiteral("/Lumivane/history.json");
        const HistoryItems seed = entries(seeded, 0, 1000);
        if (seeded > 0)
            writeFile(path, seed);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Set in every row, so the helper process cannot reach the real home folder through it.
        environment.insert("HOME", home.path());
        if (xdgDataHome)
            environment.insert("XDG_DATA_HOME", dataHome);
        else
            environment.remove("XDG_DATA_HOME");
        QProcess writer;
        writer.setProcessEnvironment(environment);
        // Starts this same executable, whose main turns the argument into a call of
        // runHistoryWriter.
        writer.start(QCoreApplication::applicationFilePath(), {"--write-history"});
        QVERIFY(writer.waitForFinished(60000));
        QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
        QCOMPARE(writer.exitCode(), 0);
        // The store prints its failures to standard output, so silence means that loading and
        // saving reported none.
        QCOMPARE(writer.readAllStandardOutput(), QByteArray());

        HistoryManager store(QUrl::fromLocalFile(path));
        settle(store);
        Pairs expected = writerPairs();
        // writerPairs is oldest first, the history newest first.
        std::reverse(expected.begin(), expected.end());
        const HistoryItems history = store.history();
        const qsizetype added = expected.size();
        // A full history gives min(1000 + 5, 1000) = 1000, an empty one gives 5.
        QCOMPARE(history.size(), std::min<qsizetype>(seeded + added, 1000));
        QCOMPARE(pairsOf(history.first(added)), expected);
        // Of 1000 seeded entries the newest 995 remain, directly behind the added ones; without a
        // seed both sides are empty.
        QCOMPARE(history.mid(added), seed.first(history.size() - added));
        // Equal timestamps are allowed, as the entries are added in quick succession.
        for (qsizetype i = 1; i < added; ++i)
            QVERIFY(history.at(i - 1).timestamp >= history.at(i).timestamp);
        // Ten minutes leave room for a slow machine and still catch a wrong unit or epoch in the
        // stored time.
        QVERIFY(std::abs(history.first().timestamp - HistoryItem::currentTimestamp()) < 600);
    }
};

// Written out instead of using a QTest macro because the executable is also its own helper
// program. The helper arguments are checked first: each helper creates its own QCoreApplication,
// of which a process may have one at a time, and QTest would not know these arguments.
int main(int argc, char **argv)
{
    if (argc >= 2 && qstrcmp(argv[1], "--write-history") == 0)
        return runHistoryWriter(argc, argv);
    // Three arguments are required, as the helper reads the file path from argv[2].
    if (argc >= 3 && qstrcmp(argv[1], "--churn-history") == 0)
        return runHistoryChurn(argc, argv);
    if (argc >= 3 && qstrcmp(argv[1], "--add-as-the-quit-begins") == 0)
        return runAddAsTheQuitBegins(argc, argv);
    QCoreApplication app(argc, argv);
    TestHistoryManager test;
    // Part of what the QTest main macros do; it records the source folder for looking up test
    // data.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_HistoryManager.moc"
