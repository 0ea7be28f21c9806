/*
 * Reads rendered lines with real Tesseract engines through a ReadingQueue, and checks which
 * model's reading comes back and whether a later model was left out. The engines, the reader
 * threads and the queue are shared by the test slots: they are set up once before the first and
 * shut down after the last. Lines pass through LinePolarity before they are queued. Both tests
 * wait for the futures they are given, as the flags handed to the queue live in the test slot.
 */
#include "platform/TesseractEngine.h"
#include "recognition/LinePolarity.h"
#include "recognition/ReadingQueue.h"
#include "recognition/TesseractEnginePool.h"
#include "support/RenderedScene.h"

#include <QTest>
#include <QThreadPool>

using ScriptClassifier::Reading;
using L = RecognitionLanguage;

Q_DECLARE_METATYPE(RecognitionLanguage)

namespace {
QImage renderedLine(const QString &text, const QString &family)
{
    RenderedScene scene(QSize(520, 60), Qt::white);
    const QRect box = scene.addLine(text, QPoint(10, 15), 16, Qt::black, family);
    const QImage rgb = scene.image().convertToFormat(QImage::Format_RGB32);
    // The box grows by one pixel on each side so that the cut-out has some background around the
    // text.
    return LinePolarity(rgb, box.adjusted(-1, -1, 1, 1)).darkOnLight(box.height(), 2.0);
}
} // namespace

// Real engines, one of each model, so that a line read in turn and lines waiting for the same
// model queue behind each other.
class TestReadingQueue : public QObject
{
    Q_OBJECT
    TesseractEnginePool engines {{1, 1, 1}};
    QThreadPool readers;
    // The queue is given the engines and the threads, so it is declared after them: members are
    // built in this order and destroyed in reverse.
    ReadingQueue queue {engines, readers};

private slots:
    void initTestCase()
    {
        // As many threads as engines, so each engine can be busy at once and no thread is left
        // without one to use.
        readers.setMaxThreadCount(engines.engineCount());
        engines.load();
    }
    void cleanupTestCase()
    {
        // Readings still running use the engines, so they must end before the engines are
        // unloaded.
        readers.waitForDone();
        engines.unload();
    }

    // A later model reads the line only when the earlier reading did not decide it.
    void readingInTurn_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QList<RecognitionLanguage>>("inTurn");
        // True where the first reading leaves the line open and the second model has to read it
        // too.
        QTest::addColumn<bool>("secondRead");
        const QString jp = QStringLiteral("Noto Sans CJK JP"),
                      tc = QStringLiteral("Noto Sans CJK TC");
        // The kana settle this line, so the Chinese model is left out.
        QTest::newRow("Japanese decided by its first reading")
            << "翻訳エンジンを選択してください" << jp
            << QList<L> {L::japanese, L::traditionalChinese} << false;
        QTest::newRow("a Chinese sentence decided by its first reading")
            << "請選擇要使用的翻譯引擎" << tc << QList<L> {L::traditionalChinese, L::japanese}
            << false;
        // Japanese writes short labels in kanji alone: the Japanese reading is still wanted.
        QTest::newRow("a short Chinese label read by both")
            << "翻譯引擎" << tc << QList<L> {L::traditionalChinese, L::japanese} << true;
        // The sentence from the row above in the opposite order: read by the Japanese model first,
        // it stays undecided, and the Chinese model must follow.
        QTest::newRow("Chinese first read as Japanese, then in Chinese")
            << "請選擇要使用的翻譯引擎" << tc << QList<L> {L::japanese, L::traditionalChinese}
            << true;
    }
    void readingInTurn()
    {
        QFETCH(QString, text);
        QFETCH(QString, family);
        QFETCH(QList<RecognitionLanguage>, inTurn);
        QFETCH(bool, secondRead);
        // One flag for one line; it has to outlive the line's readings, and the two results
        // fetched below wait for them.
        std::atomic<bool> settled = false;
        QList<QFuture<Reading>> futures
            = queue.readInTurn(renderedLine(text, family), inTurn, &settled);
        QCOMPARE(futures.size(), 2);
        // A reading that was left out still delivers a result, with its language set and a
        // confidence below 0. Without that, waiting for the second result would hang.
        const Reading first = futures[0].result(), second = futures[1].result();
        QCOMPARE(first.language, inTurn[0]);
        QCOMPARE(second.language, inTurn[1]);
        QVERIFY(first.confidence >= 0);
        QCOMPARE(second.confidence >= 0, secondRead);
        // The reading in the line's own script has it right.
        const L own = family.endsWith("JP") ? L::japanese : L::traditionalChinese;
        // Where the second model was left out, the first is the line's own, so a reading that was
        // not made is not compared with the text.
        const Reading &right = first.language == own ? first : second;
        // The engine may put spaces between CJK characters, which the text does not have.
        QCOMPARE(QString(right.text).remove(' '), text);
    }

    // More lines than engines, across models and in turn: every reading comes back, in the
    // model it was asked of.
    void manyLinesAcrossModels()
    {
        const QStringList texts {"Translate the selected area",  "翻訳エンジンを選択してください",
                                 "請選擇要使用的翻譯引擎",       "Show the history window",
                                 "外観モードとフォントの大きさ", "顯示最近的翻譯紀錄"};
        const QList<L> models {L::latin, L::japanese, L::traditionalChinese};
        // Twelve flags, one for each of six texts in two rounds. The vector gets its full size at
        // once because atomics cannot be moved, and the queue holds pointers to its elements.
        std::vector<std::atomic<bool>> settled(size_t(texts.size() * 2));
        QList<QList<QFuture<Reading>>> futures;
        for (int round = 0; round < 2; ++round) {
            for (qsizetype i = 0; i < texts.size(); ++i) {
                // The texts repeat in the order Latin, Japanese, Chinese, so the index modulo 3
                // gives the model.
                const L model = models[i % 3];
                const QImage line = renderedLine(
                    texts[i], model == L::japanese ? "Noto Sans CJK JP" : "Noto Sans CJK TC");
                // A Latin line is read by one model and has one future. The others have two, with
                // their own model first, and a flag of their own: round 1, text 4 uses flag 1 * 6
                // + 4 = 10.
                futures.append(
                    model == L::latin
                        ? QList<QFuture<Reading>> {queue.read(line, model)}
                        : queue.readInTurn(
                            line,
                            {model, model == L::japanese ? L::traditionalChinese : L::japanese},
                            &settled[size_t(round * texts.size() + i)]));
            }
        }
        for (qsizetype i = 0; i < futures.size(); ++i) {
            const Reading reading = futures[i].first().result();
            // The index runs over both rounds: future 7 is text 7 % 6 = 1, whose model is 1 % 3 =
            // 1, Japanese.
            QCOMPARE(reading.language, models[(i % texts.size()) % 3]);
            QCOMPARE(QString(reading.text).remove(' '),
                     QString(texts[i % texts.size()]).remove(' '));
            // The later readings' content does not matter here, but they must end before the slot
            // returns and the flags go out of scope.
            for (QFuture<Reading> &later : futures[i])
                later.waitForFinished();
        }
    }
};

QTEST_MAIN(TestReadingQueue)
#include "tst_ReadingQueue.moc"
