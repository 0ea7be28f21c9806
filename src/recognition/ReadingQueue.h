#pragma once

#include "recognition/LineImage.h"
#include "recognition/RecognitionLanguage.h"
#include "recognition/ScriptClassifier.h"

#include <QFuture>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QPromise>

#include <atomic>
#include <deque>
#include <map>
#include <vector>

class QThreadPool;
class TesseractEnginePool;

// Readings wait in one queue per model and are read in the order they were asked for, each by
// the next engine of its model that comes free. A reader holds an engine for as long as its
// model's queue has work, so no thread sits waiting for one model's engine while another
// model's engines are idle.
class ReadingQueue
{
public:
    // readers must allow at least as many threads as the pool has engines.
    ReadingQueue(TesseractEnginePool &engines, QThreadPool &readers);

    // settled, when given, is the line's flag that one of its readings decided it: a reading that
    // has not started by then is left out (it comes back empty, with confidence -1). It must
    // outlive the reading.
    QFuture<ScriptClassifier::Reading> read(const LineImage &line, RecognitionLanguage language,
                                            std::atomic<bool> *settled = nullptr);
    // The line read with each language in turn, each reading joining its model's queue only
    // when the one before has not settled the line.
    QList<QFuture<ScriptClassifier::Reading>>
    readInTurn(const LineImage &line, const QList<RecognitionLanguage> &languages,
               std::atomic<bool> *settled);

private:
    struct Turn
    {
        RecognitionLanguage language;
        QPromise<ScriptClassifier::Reading> promise;
    };
    struct Job
    {
        LineImage line;
        std::atomic<bool> *settled = nullptr;
        QPromise<ScriptClassifier::Reading> promise;
        std::vector<Turn> later;
    };
    struct Queue
    {
        std::deque<Job> jobs;
        int readers = 0;
    };

    void enqueue(RecognitionLanguage language, Job job);
    void drain(RecognitionLanguage language);

    TesseractEnginePool &engines;
    QThreadPool &readers;
    QMutex mutex;
    std::map<RecognitionLanguage, Queue> queues;
};
