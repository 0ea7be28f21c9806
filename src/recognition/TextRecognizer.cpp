#include "recognition/TextRecognizer.h"

#include "platform/OpenMpThreads.h"
#include "platform/TesseractEngine.h"
#include "recognition/LatinRunJoiner.h"
#include "recognition/LinePolarity.h"
#include "recognition/RecognizedTextCleaner.h"
#include "recognition/ScriptClassifier.h"
#include "recognition/TesseractEnginePool.h"
#include "recognition/TextLineFinder.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

#include <malloc.h>

namespace {
using ScriptClassifier::Reading;

// Tesseract reads small screen text better when its lines are this tall or taller.
constexpr int kReadableLineHeight = 24;

struct Recognition
{
    TesseractEnginePool engines {TesseractEnginePool::sizeFor(QThread::idealThreadCount())};
    QThreadPool readers;

    Recognition() { readers.setMaxThreadCount(engines.engineCount()); }
};

Recognition &recognition()
{
    static Recognition instance;
    return instance;
}

// The line on a white margin of `margins` line heights: Tesseract's single-line reading drops
// text that fills most of its image, and it is tried with wider margins when it read nothing.
QImage lineImage(const QImage &rgb, const QRect &box, int margins)
{
    const double scale = box.height() < kReadableLineHeight ? 2.0 : 1.0;
    return LinePolarity(rgb, box).darkOnLight(std::max(4, box.height() * margins), scale);
}

// settled, when given, is the line's flag that one of its readings decided it: a reading that
// has not started by then is left out (it comes back empty, with confidence -1).
QFuture<Reading> read(const QImage &line, RecognitionLanguage language,
                      std::atomic<bool> *settled = nullptr)
{
    return QtConcurrent::run(&recognition().readers, [line, language, settled] {
        OpenMpThreads::keepToCallingThread();
        Reading reading {language, {}, -1};
        if (settled && *settled)
            return reading;
        if (TesseractEnginePool::Lease engine = recognition().engines.acquire(language)) {
            const TesseractEngine::Reading raw = engine->readLine(line);
            reading.text = RecognizedTextCleaner::clean(raw.text);
            reading.confidence = raw.confidence;
        }
        if (settled && ScriptClassifier::settlesItsLine(reading))
            *settled = true;
        return reading;
    });
}

Reading mostConfident(const QList<Reading> &readings)
{
    return *std::max_element(
        readings.begin(), readings.end(),
        [](const Reading &a, const Reading &b) { return a.confidence < b.confidence; });
}
} // namespace

TextRecognizer &TextRecognizer::shared()
{
    static TextRecognizer instance;
    return instance;
}

void TextRecognizer::warmUp()
{
    static std::once_flag cleanUp;
    std::call_once(cleanUp, [] {
        if (QCoreApplication::instance())
            qAddPostRoutine([] { recognition().engines.unload(); });
    });
    recognition().engines.load();
}

QList<RecognizedLine> TextRecognizer::recognize(const QImage &image, double minimumTextHeight)
{
    warmUp();
    QList<RecognizedLine> lines;
    if (image.isNull())
        return lines;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QList<QRect> boxes;
    for (const QRect &box : TextLineFinder::find(rgb)) {
        if (box.height() >= minimumTextHeight * rgb.height())
            boxes.append(box);
    }

    QList<QImage> images = QtConcurrent::blockingMapped(
        boxes, [&rgb](const QRect &box) { return lineImage(rgb, box, 1); });
    QList<QList<RecognitionLanguage>> languages;
    QList<bool> latin;
    for (const QImage &line : images) {
        languages.append(ScriptClassifier::candidatesFor(line));
        latin.append(languages.last().contains(RecognitionLanguage::english));
    }
    // Only a joined line is cut out and classified again.
    if (const QList<QRect> joined = LatinRunJoiner::join(boxes, latin);
        joined.size() != boxes.size()) {
        QList<QImage> joinedImages;
        QList<QList<RecognitionLanguage>> joinedLanguages;
        for (const QRect &box : joined) {
            if (const qsizetype kept = boxes.indexOf(box); kept >= 0) {
                joinedImages.append(images[kept]);
                joinedLanguages.append(languages[kept]);
            } else {
                joinedImages.append(lineImage(rgb, box, 1));
                joinedLanguages.append(ScriptClassifier::candidatesFor(joinedImages.last()));
            }
        }
        boxes = joined;
        images = joinedImages;
        languages = joinedLanguages;
    }
    // Every line with every model its shapes suggest, all at once; the widest lines first, so
    // that no long line starts last and holds everyone up.
    struct Task
    {
        qsizetype line;
        RecognitionLanguage language;
    };
    QList<Task> tasks;
    for (qsizetype i = 0; i < images.size(); ++i) {
        for (RecognitionLanguage language : languages[i])
            tasks.append({i, language});
    }
    std::stable_sort(tasks.begin(), tasks.end(), [&images](const Task &a, const Task &b) {
        return images[a.line].width() > images[b.line].width();
    }); // On a busy screen the lines queue for the engines; a line one reading has decided
    // leaves its other readings out.
    std::vector<std::atomic<bool>> settled(size_t(boxes.size()));
    QList<QList<QFuture<Reading>>> pending(boxes.size());
    for (const Task &task : tasks)
        pending[task.line].append(
            read(images[task.line], task.language, &settled[size_t(task.line)]));
    QList<QList<Reading>> readings(boxes.size());
    QList<QFuture<Reading>> retries(boxes.size());
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        for (QFuture<Reading> &future : pending[i])
            readings[i].append(future.result());
        if (ScriptClassifier::choose(readings[i]))
            continue;
        const bool readNothing = std::all_of(readings[i].begin(), readings[i].end(),
                                             [](const Reading &r) { return r.text.isEmpty(); });
        retries[i] = read(readNothing ? lineImage(rgb, boxes[i], 2) : images[i],
                          ScriptClassifier::fallbackFor(readings[i]));
    }

    QList<Reading> chosen(boxes.size());
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        if (!retries[i].isValid())
            chosen[i] = *ScriptClassifier::choose(readings[i]);
        else if (retries[i].result().confidence >= 0)
            chosen[i] = retries[i].result();
        else // the fallback's engine could not be loaded
            chosen[i] = mostConfident(readings[i]);
    }
    const bool japaneseScreen = ScriptClassifier::isJapaneseScreen(chosen);

    QList<QRect> readBoxes;
    QStringList texts;
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        const Reading line = ScriptClassifier::onScreen(chosen[i], readings[i], japaneseScreen);
        if (line.text.trimmed().isEmpty())
            continue;
        readBoxes.append(boxes[i]);
        texts.append(line.text);
    }
    LatinRunJoiner::joinReadLines(readBoxes, texts);
    const double w = rgb.width(), h = rgb.height();
    for (qsizetype i = 0; i < readBoxes.size(); ++i) {
        const QRectF box = readBoxes[i];
        lines.append({texts[i],
                      QRectF(box.x() / w, 1.0 - (box.y() + box.height()) / h, box.width() / w,
                             box.height() / h)});
    }
    // The readers' heaps keep what a capture's lines needed; hand it back between captures.
    QThreadPool::globalInstance()->start([] { malloc_trim(0); });
    return lines;
}
