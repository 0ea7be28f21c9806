/*
 * Reads lines on pool threads and hands the results back through futures, with one queue of jobs
 * per language. Adding a job starts another reader while the language has fewer readers than
 * engines; each reader leases one engine and works until its queue is empty. A job that has
 * further languages to try moves to the next one's queue after its reading, unless the line is
 * settled by then.
 */
#include "recognition/ReadingQueue.h"

#include "platform/OpenMpThreads.h"
#include "platform/TesseractEngine.h"
#include "recognition/FullWidthMarks.h"
#include "recognition/RecognizedTextCleaner.h"
#include "recognition/TesseractEnginePool.h"

#include <QThreadPool>

using ScriptClassifier::Reading;

ReadingQueue::ReadingQueue(TesseractEnginePool &engines, QThreadPool &readers)
    : engines(engines)
    , readers(readers)
{ }

QFuture<Reading> ReadingQueue::read(const LineImage &line, RecognitionLanguage language,
                                    std::atomic<bool> *settled)
{
    return readInTurn(line, {language}, settled).first();
}

// languages must not be empty. Every promise is started here, so the caller holds a future for
// each language, in the order given, before any reading begins.
QList<QFuture<Reading>> ReadingQueue::readInTurn(const LineImage &line,
                                                 const QList<RecognitionLanguage> &languages,
                                                 std::atomic<bool> *settled)
{
    QList<QFuture<Reading>> futures;
    Job job {line, settled, {}, {}};
    job.promise.start();
    futures.append(job.promise.future());
    for (qsizetype i = 1; i < languages.size(); ++i) {
        job.later.push_back({languages[i], {}});
        job.later.back().promise.start();
        futures.append(job.later.back().promise.future());
    }
    enqueue(languages.first(), std::move(job));
    return futures;
}

void ReadingQueue::enqueue(RecognitionLanguage language, Job job)
{
    QMutexLocker lock(&mutex);
    Queue &queue = queues[language];
    queue.jobs.push_back(std::move(job));
    if (queue.readers < engines.countOf(language)) {
        // Counted under the lock, before the thread runs, so that calls arriving meanwhile do not
        // start more readers than there are engines.
        ++queue.readers;
        readers.start([this, language] { drain(language); });
    }
}

void ReadingQueue::drain(RecognitionLanguage language)
{
    OpenMpThreads::keepToCallingThread();
    TesseractEnginePool::Lease engine = engines.acquire(language);
    for (;;) {
        Job job;
        {
            QMutexLocker lock(&mutex);
            Queue &queue = queues[language];
            if (queue.jobs.empty()) {
                // Leaving is counted under the same lock that found the queue empty: a job added
                // afterwards sees the lower count and starts a new reader instead of lying unread.
                --queue.readers;
                return;
            }
            job = std::move(queue.jobs.front());
            queue.jobs.pop_front();
        }
        // A quitting program frees its engines as soon as they are not reading: the lines
        // still queued are left unread.
        if (engine && engines.isUnloaded())
            engine = {};
        const auto isSettled = [&job] { return job.settled && *job.settled; };
        // This empty result stands when the line is skipped, and its promise is still finished, so
        // nobody waits forever.
        Reading reading {language, {}, -1};
        if (engine && !isSettled()) {
            const TesseractEngine::Reading raw = engine->readLine(job.line.read);
            reading.text = RecognizedTextCleaner::clean(
                FullWidthMarks::asShown(raw.text, raw.symbols, job.line));
            reading.confidence = raw.confidence;
            if (job.settled && ScriptClassifier::settlesItsLine(reading))
                *job.settled = true;
        }
        job.promise.addResult(reading);
        job.promise.finish();
        if (job.later.empty())
            continue;
        if (isSettled()) {
            for (Turn &turn : job.later) {
                turn.promise.addResult(Reading {turn.language, {}, -1});
                turn.promise.finish();
            }
            continue;
        }
        // With three languages, the job passed on after the first carries the second's promise and
        // keeps the third in later.
        Job next {job.line, job.settled, std::move(job.later.front().promise), {}};
        const RecognitionLanguage nextLanguage = job.later.front().language;
        std::move(job.later.begin() + 1, job.later.end(), std::back_inserter(next.later));
        // The mutex must be free here, since enqueue locks it again.
        enqueue(nextLanguage, std::move(next));
    }
}
