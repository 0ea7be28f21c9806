#include "panel/ManualInputViewModel.h"
#include "support/TestEnvironment.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QThread>

namespace {
// Records what the model sends; the test answers each request when it wants.
struct Translator
{
    QStringList sent;
    QList<ManualInputViewModel::TranslateCompletion> pending;

    void attach(ManualInputViewModel &model)
    {
        model.onTranslate
            = [this](const QString &text, ManualInputViewModel::TranslateCompletion completion) {
                  sent.append(text);
                  pending.append(std::move(completion));
              };
    }
};

void type(ManualInputViewModel &model, const QString &text)
{
    model.setInputText(text);
    model.scheduleAutoTranslate();
}
} // namespace

class TestManualInputViewModel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestEnvironment::isolate(); }

    void aBurstOfTypingSendsTheLastTextOnceAfterThePause()
    {
        ManualInputViewModel model;
        Translator translator;
        translator.attach(model);
        for (const char *text : {"h", "he", "hel", "hell", "  hello \n"})
            type(model, QString::fromUtf8(text));
        QVERIFY(translator.sent.isEmpty());
        QVERIFY(!model.isTranslating());
        QTRY_COMPARE(translator.sent, QStringList {"hello"});
        QVERIFY(model.isTranslating());
        QTest::qWait(ManualInputViewModel::debounceMs + 200);
        QCOMPARE(translator.sent, QStringList {"hello"});
    }

    void typingAgainRestartsTheWait()
    {
        ManualInputViewModel model;
        Translator translator;
        translator.attach(model);
        type(model, QStringLiteral("first"));
        QTest::qWait(ManualInputViewModel::debounceMs / 2);
        type(model, QStringLiteral("second"));
        QTest::qWait(ManualInputViewModel::debounceMs / 2 + 50);
        // 0.65 seconds after the first keystroke, but only 0.35 after the last.
        QVERIFY(translator.sent.isEmpty());
        QTRY_COMPARE(translator.sent, QStringList {"second"});
    }

    // The hot key while a debounce is pending sends the text once, not twice.
    void translateNowTakesThePlaceOfThePendingDebounce()
    {
        ManualInputViewModel model;
        Translator translator;
        translator.attach(model);
        type(model, QStringLiteral("hello"));
        QVERIFY(model.isAutoTranslatePending());
        model.translateNow();
        QCOMPARE(translator.sent, QStringList {"hello"});
        QVERIFY(!model.isAutoTranslatePending());
        QTest::qWait(ManualInputViewModel::debounceMs + 200);
        QCOMPARE(translator.sent, QStringList {"hello"});
    }

    void blankInputSendsNothingAndEmptiesTheResult()
    {
        ManualInputViewModel model;
        Translator translator;
        translator.attach(model);
        model.setInputText(QStringLiteral("hello"));
        model.translateNow();
        translator.pending.first()(QStringLiteral("你好"));
        QTRY_COMPARE(model.translatedText(), QStringLiteral("你好"));

        model.setInputText(QStringLiteral("x"));
        model.translateNow();
        QVERIFY(model.isTranslating());
        const qint64 generation = model.requestGeneration();
        type(model, QStringLiteral(" \n\t "));
        QCOMPARE(model.requestGeneration(), generation + 1);
        QTRY_VERIFY(model.translatedText().isEmpty());
        QVERIFY(!model.isTranslating());
        // The answer of the request before the input went blank is dropped.
        translator.pending.last()(QStringLiteral("叉"));
        QTest::qWait(ManualInputViewModel::debounceMs + 200);
        QVERIFY(model.translatedText().isEmpty());
        QCOMPARE(translator.sent, (QStringList {"hello", "x"}));

        // The hot key on blank input changes nothing.
        model.translateNow();
        QCOMPARE(model.requestGeneration(), generation + 1);
        QVERIFY(!model.isTranslating());
    }

    // What happens between a request and its answer decides whether the answer is shown.
    void lateAnswers_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<bool>("shown");
        QTest::newRow("nothing") << "" << true;
        QTest::newRow("a trailing blank added") << "trailing blank" << true;
        QTest::newRow("the text changed") << "text changed" << false;
        QTest::newRow("the pane was cleared and opened again") << "cleared" << false;
        QTest::newRow("a newer request") << "newer request" << false;
    }
    void lateAnswers()
    {
        QFETCH(QString, meanwhile);
        QFETCH(bool, shown);
        ManualInputViewModel model;
        Translator translator;
        translator.attach(model);
        model.setInputText(QStringLiteral(" apple "));
        model.translateNow();
        QCOMPARE(translator.sent, QStringList {"apple"});

        if (meanwhile == "trailing blank") {
            model.setInputText(QStringLiteral(" apple  "));
        } else if (meanwhile == "text changed") {
            model.setInputText(QStringLiteral("apples"));
        } else if (meanwhile == "cleared") {
            model.clear();
            model.setInputText(QStringLiteral(" apple "));
        } else if (meanwhile == "newer request") {
            model.translateNow();
        }
        const bool wasTranslating = model.isTranslating();
        translator.pending.first()(QStringLiteral("蘋果"));
        // The answer is taken on a later turn of the event loop, never inside the callback.
        QVERIFY(model.translatedText().isEmpty());
        QTest::qWait(20);
        QCOMPARE(model.translatedText(), shown ? QStringLiteral("蘋果") : QString());
        // A dropped answer changes nothing, the progress indicator included.
        QCOMPARE(model.isTranslating(), shown ? false : wasTranslating);
    }

    void theAnswerMayComeFromAnyThread()
    {
        ManualInputViewModel model;
        Translator translator;
        translator.attach(model);
        model.setInputText(QStringLiteral("apple"));
        model.translateNow();
        std::unique_ptr<QThread> worker(
            QThread::create([&] { translator.pending.first()(QStringLiteral("蘋果")); }));
        worker->start();
        worker->wait();
        QTRY_COMPARE(model.translatedText(), QStringLiteral("蘋果"));
        QVERIFY(!model.isTranslating());
    }

    void anAnswerAfterTheModelIsGoneIsDropped()
    {
        Translator translator;
        {
            ManualInputViewModel model;
            translator.attach(model);
            model.setInputText(QStringLiteral("apple"));
            model.translateNow();
        }
        translator.pending.first()(QStringLiteral("蘋果"));
        QTest::qWait(20);
    }

    void clearEmptiesEverything()
    {
        ManualInputViewModel model;
        Translator translator;
        translator.attach(model);
        model.setInputText(QStringLiteral("apple"));
        model.translateNow();
        translator.pending.first()(QStringLiteral("蘋果"));
        QTRY_COMPARE(model.translatedText(), QStringLiteral("蘋果"));
        model.copyTranslation();
        type(model, QStringLiteral("apple pie"));
        const qint64 generation = model.requestGeneration();
        model.clear();
        QCOMPARE(model.requestGeneration(), generation + 1);
        QVERIFY(model.inputText().isEmpty());
        QVERIFY(model.translatedText().isEmpty());
        QVERIFY(!model.isTranslating());
        QVERIFY(!model.isCopied());
        QVERIFY(!model.isAutoTranslatePending());
        QTest::qWait(ManualInputViewModel::debounceMs + 200);
        QCOMPARE(translator.sent, QStringList {"apple"});
    }

    void copyShowsTheBadgeUntilAMomentAfterTheLastCopy()
    {
        ManualInputViewModel model;
        Translator translator;
        translator.attach(model);
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        model.copyTranslation();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        QVERIFY(!model.isCopied());

        model.setInputText(QStringLiteral("apple"));
        model.translateNow();
        translator.pending.first()(QStringLiteral("蘋果"));
        QTRY_COMPARE(model.translatedText(), QStringLiteral("蘋果"));
        model.copyTranslation();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("蘋果"));
        QVERIFY(model.isCopied());
        QTest::qWait(ManualInputViewModel::copiedBadgeMs * 2 / 3);
        model.copyTranslation();
        QTest::qWait(ManualInputViewModel::copiedBadgeMs * 2 / 3);
        // Past the first copy's time, within the second's.
        QVERIFY(model.isCopied());
        QTRY_VERIFY(!model.isCopied());
    }
};

QTEST_MAIN(TestManualInputViewModel)
#include "tst_ManualInputViewModel.moc"
