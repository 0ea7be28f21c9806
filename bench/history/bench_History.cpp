// Figures for the history store: loading a full history file, and one change on a full
// history, split into the time the main thread spends and the time the writer thread needs.
#include "history/HistoryFileFormat.h"
#include "history/HistoryManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// Collects the times of one measurement and prints a summary. print() sorts a copy, so the samples
// keep their order, and it needs at least one sample.
struct Figures
{
    QList<double> ms;
    void print(const char *what, double target) const
    {
        QList<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        // The index is cut down, not rounded: with 50 runs the 95th percentile is int(0.95 * 49) =
        // 46, the 47th smallest.
        const auto at = [&](double q) { return sorted.at(qsizetype(q * (sorted.size() - 1))); };
        std::printf("%-44s median %7.3f ms  p95 %7.3f ms  max %7.3f ms  (%lld runs)%s\n", what,
                    at(0.5), at(0.95), sorted.last(), qlonglong(sorted.size()),
                    target > 0 ? qPrintable(QStringLiteral("  target <= %1 ms").arg(target)) : "");
    }
};

double elapsedMs(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

// Texts of the size an overlay translation of a few lines gives.
HistoryItems fullHistory()
{
    // The loop numbers each entry, so no two texts are equal, and steps back 60.5 seconds per
    // entry, so the list runs from newest to oldest.
    HistoryItems items;
    for (int i = 0; i < HistoryManager::maxItems; ++i) {
        HistoryItem item;
        item.originalText = QStringLiteral("Line %1 of a recognized paragraph with some words\n"
                                           "and a second line below it, %1")
                                .arg(i)
                                .repeated(2);
        item.translatedText
            = QString::fromUtf8("辨識出的段落第 %1 行，含有一些文字\n以及下面的第二行")
                  .arg(i)
                  .repeated(2);
        item.timestamp = 787654321.123456 - i * 60.5;
        // Stars entries 0, 50, 100 and so on, so both states occur in the file.
        item.isStarred = i % 50 == 0;
        items.append(item);
    }
    return items;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/Lumivane/history.json");
    // QFile does not create missing folders, so the folder must exist before the file is opened
    // for writing.
    QDir().mkpath(dir.path() + QStringLiteral("/Lumivane"));
    QString error;
    const QByteArray bytes = *HistoryFileFormat::encode(fullHistory(), &error);
    {
        // The inner scope closes the file, which flushes its buffer, before a store reads it.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return 1;
    }
    std::printf("history file: %d entries, %.1f KiB\n", HistoryManager::maxItems,
                bytes.size() / 1024.0);

    Figures load;
    for (int run = 0; run < 50; ++run) {
        QElapsedTimer timer;
        timer.start();
        HistoryManager store(QUrl::fromLocalFile(path));
        // Delivers what the constructor queued for the store without running an event loop, so
        // that work falls inside the measured time.
        QCoreApplication::sendPostedEvents(&store);
        load.ms.append(elapsedMs(timer));
        // A load that did not bring back every entry ends the program, since its time would say
        // nothing about a full file.
        if (store.history().size() != HistoryManager::maxItems)
            return 1;
    }
    load.print("load of the file (read, decode, assign)", 20);

    HistoryManager store(QUrl::fromLocalFile(path));
    QCoreApplication::sendPostedEvents(&store);
    Figures mainThread;
    Figures write;
    for (int run = 0; run < 200; ++run) {
        QElapsedTimer timer;
        timer.start();
        // The run number makes each source text new.
        store.add(QStringLiteral("new source %1").arg(run), QStringLiteral("translation"));
        QCoreApplication::sendPostedEvents(&store); // insertion, trim, snapshot, schedule
        mainThread.ms.append(elapsedMs(timer));
        // Restarting here splits the run: the first figure ends with the main thread's work, the
        // second is the wait that remains until the write is done. Waiting in each run also means
        // the next one starts with no write queued.
        timer.restart();
        store.waitForPendingWrites(-1);
        write.ms.append(elapsedMs(timer));
    }
    mainThread.print("add on a full history, main thread", 2);
    write.print("add on a full history, writer thread", 0);

    // Changes in quick succession: each one detaches the list from the snapshot still queued.
    Figures burst;
    // Unlike the loop above, nothing waits between the changes, so writes can pile up behind the
    // main thread.
    for (int run = 0; run < 200; ++run) {
        QElapsedTimer timer;
        timer.start();
        store.add(QStringLiteral("burst source %1").arg(run), QStringLiteral("translation"));
        QCoreApplication::sendPostedEvents(&store);
        burst.ms.append(elapsedMs(timer));
    }
    QElapsedTimer drain;
    // Started after the last change, so it covers only the writes still left at that point.
    drain.start();
    store.waitForPendingWrites(-1);
    burst.print("add in a burst (writes still queued), main", 2);
    std::printf("%-44s %7.1f ms for the 200 queued writes\n", "burst drained by the writer",
                elapsedMs(drain));
    return 0;
}
