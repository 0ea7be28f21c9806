#include "recognition/TextRecognizer.h"

#include "platform/TesseractEngine.h"
#include "recognition/HollowFrame.h"
#include "recognition/LatinRunJoiner.h"
#include "recognition/LetterSpacing.h"
#include "recognition/LinePolarity.h"
#include "recognition/ReadingQueue.h"
#include "recognition/ScriptClassifier.h"
#include "recognition/SolidShape.h"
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

// A line about this many characters wide can hold a sentence, which one sure reading decides.
constexpr int kSentenceCells = 8;

struct Recognition
{
    TesseractEnginePool engines {TesseractEnginePool::sizeFor(QThread::idealThreadCount())};
    // Before the readers, so that their threads are done before the queue goes.
    ReadingQueue queue {engines, readers};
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
LineImage lineImage(const QImage &rgb, const QRect &box, int margins)
{
    const double scale = box.height() < kReadableLineHeight ? 2.0 : 1.0;
    const QImage shown
        = LinePolarity(rgb, box).darkOnLight(std::max(4, box.height() * margins), scale);
    return {LetterSpacing::squeezed(shown), shown};
}

// A line cut out for reading, with the models its shapes suggest.
struct ClassifiedLine
{
    LineImage image;
    QList<RecognitionLanguage> languages;
};

QList<ClassifiedLine> classify(const QImage &rgb, const QList<QRect> &boxes)
{
    return QtConcurrent::blockingMapped(boxes, [&rgb](const QRect &box) {
        LineImage line = lineImage(rgb, box, 1);
        QList<RecognitionLanguage> languages = ScriptClassifier::candidatesFor(line.read);
        return ClassifiedLine {std::move(line), std::move(languages)};
    });
}

// A lone shape that no model reads with good confidence (a dialog's question icon as "玫", a
// radio button's circle as "@") is not text, nor is a lone hollow frame (a check box) or solid
// shape (a drop-down's arrow) read as one character, however sure its reading. A glyph alone reads
// surely; a bold word whose glyphs touch is one shape too, and is left out only when its reading is
// far from sure.
constexpr int kLeastWordConfidence = 30;

bool isIcon(const QRect &box, bool lone, const QImage &line, const Reading &reading)
{
    if (!lone)
        return false;
    if (reading.text.trimmed().toUcs4().size() == 1
        && (HollowFrame::isFrame(line) || SolidShape::isSolid(line)))
        return true;
    // No wider than one and a half times its height: a glyph, or an icon.
    const bool glyphSized = box.width() * 2 <= box.height() * 3;
    return reading.confidence
        < (glyphSized ? ScriptClassifier::kLeastConfidence : kLeastWordConfidence);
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
    QList<bool> lone;
    QList<bool> foundLone;
    const QList<QRect> found = TextLineFinder::find(rgb, &foundLone);
    for (qsizetype f = 0; f < found.size(); ++f) {
        const QRect &box = found[f];
        // A line the capture's top or bottom edge cuts through shows only part of its glyphs,
        // which read as something else.
        const bool cut = box.top() <= 0 || box.bottom() >= rgb.height() - 1;
        if (!cut && box.height() >= minimumTextHeight * rgb.height()) {
            boxes.append(box);
            lone.append(foundLone[f]);
        }
    }

    QList<ClassifiedLine> classified = classify(rgb, boxes);
    QList<bool> latin;
    for (const ClassifiedLine &line : classified)
        latin.append(line.languages.contains(RecognitionLanguage::latin));
    // Only a joined line is cut out and classified again.
    if (const QList<QRect> joined = LatinRunJoiner::join(boxes, latin);
        joined.size() != boxes.size()) {
        QList<QRect> fresh;
        for (const QRect &box : joined) {
            if (!boxes.contains(box))
                fresh.append(box);
        }
        const QList<ClassifiedLine> freshLines = classify(rgb, fresh);
        QList<ClassifiedLine> joinedLines;
        for (const QRect &box : joined) {
            const qsizetype kept = boxes.indexOf(box);
            joinedLines.append(kept >= 0 ? classified[kept] : freshLines[fresh.indexOf(box)]);
        }
        QList<bool> joinedLone;
        for (const QRect &box : joined) {
            const qsizetype kept = boxes.indexOf(box);
            joinedLone.append(kept >= 0 && lone[kept]);
        }
        boxes = joined;
        lone = joinedLone;
        classified = joinedLines;
    }
    // Every line with every model its shapes suggest, all at once; the widest lines first, so
    // that no long line starts last and holds everyone up. A line one reading has decided
    // leaves its other readings out. Where the shapes point to one model, the line is read with
    // it first, and with the other CJK model only when that reading did not decide it: a line
    // of kana, and a line of ideographs long enough for a sure Chinese reading to decide it.
    // The Japanese reading of a shorter line of ideographs comes after every first reading, when
    // a busy screen's engines come free; so do the CJK readings of a line whose shapes do not
    // say.
    struct Task
    {
        qsizetype line;
        QList<RecognitionLanguage> inTurn;
        bool second;
    };
    QList<Task> tasks;
    using L = RecognitionLanguage;
    for (qsizetype i = 0; i < classified.size(); ++i) {
        const QList<L> &candidates = classified[i].languages;
        const bool sentence = boxes[i].width() >= kSentenceCells * boxes[i].height();
        if (candidates == QList<L> {L::japanese}) {
            tasks.append({i, {L::japanese, L::traditionalChinese}, false});
            continue;
        }
        const bool chinese = candidates.first() == L::traditionalChinese;
        if (chinese && sentence) {
            tasks.append({i, candidates, false});
            continue;
        }
        // Where the shapes do not say, English reads first: a Latin word or a number it reads
        // surely decides the line before the costlier CJK models come to it.
        const bool unsure = candidates.size() > 2;
        for (L language : candidates)
            tasks.append(
                {i,
                 {language},
                 (chinese && language == L::japanese) || (unsure && language != L::latin)});
    }
    std::stable_sort(tasks.begin(), tasks.end(), [&classified](const Task &a, const Task &b) {
        if (a.second != b.second)
            return b.second;
        return classified[a.line].image.read.width() > classified[b.line].image.read.width();
    });
    std::vector<std::atomic<bool>> settled(size_t(boxes.size()));
    QList<QList<QFuture<Reading>>> pending(boxes.size());
    for (const Task &task : tasks)
        pending[task.line].append(recognition().queue.readInTurn(
            classified[task.line].image, task.inTurn, &settled[size_t(task.line)]));
    QList<QList<Reading>> readings(boxes.size());
    QList<QList<QFuture<Reading>>> retries(boxes.size());
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        for (QFuture<Reading> &future : pending[i])
            readings[i].append(future.result());
        if (ScriptClassifier::choose(readings[i]))
            continue;
        const bool readNothing = std::all_of(readings[i].begin(), readings[i].end(),
                                             [](const Reading &r) { return r.text.isEmpty(); });
        if (readNothing) {
            retries[i].append(recognition().queue.read(lineImage(rgb, boxes[i], 2),
                                                       classified[i].languages.first()));
            readings[i].clear();
        } else {
            for (const RecognitionLanguage model : ScriptClassifier::fallbackFor(readings[i]))
                retries[i].append(recognition().queue.read(classified[i].image, model));
        }
    }

    QList<Reading> chosen(boxes.size());
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        for (QFuture<Reading> &future : retries[i])
            readings[i].append(future.result());
        chosen[i] = ScriptClassifier::choose(readings[i]).value_or(mostConfident(readings[i]));
    }
    const bool japaneseScreen = ScriptClassifier::isJapaneseScreen(chosen);

    QList<QRect> readBoxes;
    QStringList texts;
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        const Reading line = ScriptClassifier::onScreen(chosen[i], readings[i], japaneseScreen);
        if (line.text.trimmed().isEmpty()
            || isIcon(boxes[i], lone[i], classified[i].image.read, line))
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
