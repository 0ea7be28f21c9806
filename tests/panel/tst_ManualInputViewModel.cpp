/*
 * Tests ManualInputViewModel without a view: the pause after typing, which answers are accepted,
 * what clearing resets and how long the copied badge lasts. A Fixture stands in for the translator
 * and records each request, so the test decides when, and on which thread, an answer comes.
 * Answers take effect only when the event loop runs, so a test has to wait after calling a
 * completion before it looks at the result.
 */
#include "panel/ManualInputViewModel.h"
#include "support/TestEnvironment.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <QThread>

namespace {
// A model whose requests are recorded; the test answers each one when it wants.
struct Fixture
{
    Fixture()
    {
        model.onTranslate
            = [this](const QString &text, ManualInputViewModel::TranslateCompletion completion) {
                  // Both lists grow together, so the completion at an index of pending answers the
                  // text at the same index of sent.
                  sent.append(text);
                  pending.append(std::move(completion));
              };
    }
    void type(const QString &text)
    {
        // Replaces the whole input, then starts the pause over; the text is not appended to what
        // was there.
        model.setInputText(text);
        model.scheduleAutoTranslate();
    }

    ManualInputViewModel model;
    QStringList sent;
    QList<ManualInputViewModel::TranslateCompletion> pending;
};
} // namespace

class TestManualInputViewModel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestEnvironment::isolate(); }

    void aBurstOfTypingSendsTheLastTextOnceAfterThePause()
    {
        Fixture f;
        // Five edits with no event loop turn between them. The last one, with blanks and a line
        // feed around it, is sent trimmed as "hello".
        for (const char *text : {"h", "he", "hel", "hell", "  hello \n"})
            f.type(QString::fromUtf8(text));
        QVERIFY(f.sent.isEmpty());
        QVERIFY(!f.model.isTranslating());
        QTRY_COMPARE(f.sent, QStringList {"hello"});
        QVERIFY(f.model.isTranslating());
        // Another full pause, with 200 ms to spare, gives a wrongly repeated request time to
        // appear.
        QTest::qWait(ManualInputViewModel::debounceMs + 200);
        QCOMPARE(f.sent, QStringList {"hello"});
    }

    void typingAgainRestartsTheWait()
    {
        Fixture f;
        f.type(QStringLiteral("first"));
        QTest::qWait(ManualInputViewModel::debounceMs / 2);
        f.type(QStringLiteral("second"));
        // Two halves and 50 ms are longer than one full pause, so a wait that had not restarted
        // would have sent "first" by now.
        QTest::qWait(ManualInputViewModel::debounceMs / 2 + 50);
        // 0.65 seconds after the first keystroke, but only 0.35 after the last.
        QVERIFY(f.sent.isEmpty());
        QTRY_COMPARE(f.sent, QStringList {"second"});
    }

    // The hot key while a debounce is pending sends the text once, not twice.
    void translateNowTakesThePlaceOfThePendingDebounce()
    {
        Fixture f;
        f.type(QStringLiteral("hello"));
        QVERIFY(f.model.isAutoTranslatePending());
        f.model.translateNow();
        // No waiting here: the request goes out inside translateNow() itself.
        QCOMPARE(f.sent, QStringList {"hello"});
        QVERIFY(!f.model.isAutoTranslatePending());
        QTest::qWait(ManualInputViewModel::debounceMs + 200);
        QCOMPARE(f.sent, QStringList {"hello"});
    }

    void blankInputSendsNothingAndEmptiesTheResult()
    {
        Fixture f;
        f.model.setInputText(QStringLiteral("hello"));
        f.model.translateNow();
        // A result has to be on show first, or the check that blank input empties it would prove
        // nothing.
        f.pending.first()(QStringLiteral("你好"));
        QTRY_COMPARE(f.model.translatedText(), QStringLiteral("你好"));

        f.model.setInputText(QStringLiteral("x"));
        f.model.translateNow();
        // The request for "x" stays unanswered, so one is under way when the input goes blank.
        QVERIFY(f.model.isTranslating());
        const qint64 generation = f.model.requestGeneration();
        f.type(QStringLiteral(" \n\t "));
        // The generation has moved on before the event loop runs again, so the request for "x" is
        // already out of date.
        QCOMPARE(f.model.requestGeneration(), generation + 1);
        QTRY_VERIFY(f.model.translatedText().isEmpty());
        QVERIFY(!f.model.isTranslating());
        // The answer of the request before the input went blank is dropped.
        f.pending.last()(QStringLiteral("叉"));
        QTest::qWait(ManualInputViewModel::debounceMs + 200);
        QVERIFY(f.model.translatedText().isEmpty());
        QCOMPARE(f.sent, (QStringList {"hello", "x"}));

        // The hot key on blank input changes nothing.
        f.model.translateNow();
        QCOMPARE(f.model.requestGeneration(), generation + 1);
        QVERIFY(!f.model.isTranslating());
    }

    // What happens between a request and its answer decides whether the answer is shown.
    void lateAnswers_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<bool>("shown");
        QTest::newRow("nothing") << "" << true;
        // " apple " and " apple  " both trim to "apple", so the answer still fits the input.
        QTest::newRow("a trailing blank added") << "trailing blank" << true;
        QTest::newRow("the text changed") << "text changed" << false;
        // The same text is back in the input, yet the answer is dropped: comparing texts is not
        // enough, the request must also be from after the last clear.
        QTest::newRow("the pane was cleared and opened again") << "cleared" << false;
        // Both requests are for "apple", but only the newer one may be answered. It stays pending,
        // so the progress indicator must stay on.
        QTest::newRow("a newer request") << "newer request" << false;
    }
    void lateAnswers()
    {
        QFETCH(QString, meanwhile);
        QFETCH(bool, shown);
        Fixture f;
        f.model.setInputText(QStringLiteral(" apple "));
        f.model.translateNow();
        QCOMPARE(f.sent, QStringList {"apple"});

        if (meanwhile == "trailing blank") {
            f.model.setInputText(QStringLiteral(" apple  "));
        } else if (meanwhile == "text changed") {
            f.model.setInputText(QStringLiteral("apples"));
        } else if (meanwhile == "cleared") {
            f.model.clear();
            f.model.setInputText(QStringLiteral(" apple "));
        } else if (meanwhile == "newer request") {
            f.model.translateNow();
        }
        // Read before the answer arrives, since the state differs by row; a dropped answer must
        // leave it as it was.
        const bool wasTranslating = f.model.isTranslating();
        f.pending.first()(QStringLiteral("蘋果"));
        // The answer is taken on a later turn of the event loop, never inside the callback.
        QVERIFY(f.model.translatedText().isEmpty());
        // A fixed wait, because QTRY_COMPARE would pass at once in the rows that expect an empty
        // result, before a wrongly accepted answer could show.
        QTest::qWait(20);
        QCOMPARE(f.model.translatedText(), shown ? QStringLiteral("蘋果") : QString());
        // A dropped answer changes nothing, the progress indicator included.
        QCOMPARE(f.model.isTranslating(), shown ? false : wasTranslating);
    }

    void theAnswerMayComeFromAnyThread()
    {
        Fixture f;
        f.model.setInputText(QStringLiteral("apple"));
        f.model.translateNow();
        std::unique_ptr<QThread> worker(
            QThread::create([&] { f.pending.first()(QStringLiteral("蘋果")); }));
        worker->start();
        // Joining the worker here means the completion has returned before the test goes on. This
        // thread's event loop does not run meanwhile, so the answer has to wait for the
        // QTRY_COMPARE below.
        worker->wait();
        QTRY_COMPARE(f.model.translatedText(), QStringLiteral("蘋果"));
        QVERIFY(!f.model.isTranslating());
    }

    void anAnswerAfterTheModelIsGoneIsDropped()
    {
        ManualInputViewModel::TranslateCompletion completion;
        {
            Fixture f;
            f.model.setInputText(QStringLiteral("apple"));
            f.model.translateNow();
            // A copy that outlives the Fixture, as a slow translator's would; the model is
            // destroyed at the end of this block.
            completion = f.pending.first();
        }
        completion(QStringLiteral("蘋果"));
        // There is nothing left to compare: the test passes if neither the call nor an event it
        // queued touches the destroyed model.
        QTest::qWait(20);
    }

    void clearEmptiesEverything()
    {
        Fixture f;
        f.model.setInputText(QStringLiteral("apple"));
        f.model.translateNow();
        f.pending.first()(QStringLiteral("蘋果"));
        QTRY_COMPARE(f.model.translatedText(), QStringLiteral("蘋果"));
        f.model.copyTranslation();
        // With a result shown, the badge on and a new pause running, each check after clear() has
        // something to find emptied.
        f.type(QStringLiteral("apple pie"));
        const qint64 generation = f.model.requestGeneration();
        f.model.clear();
        QCOMPARE(f.model.requestGeneration(), generation + 1);
        QVERIFY(f.model.inputText().isEmpty());
        QVERIFY(f.model.translatedText().isEmpty());
        QVERIFY(!f.model.isTranslating());
        QVERIFY(!f.model.isCopied());
        QVERIFY(!f.model.isAutoTranslatePending());
        QTest::qWait(ManualInputViewModel::debounceMs + 200);
        // "apple pie" was never sent, so clear() stopped the pending pause rather than just hiding
        // it.
        QCOMPARE(f.sent, QStringList {"apple"});
    }

    // A coarse timer may end a wait up to 5 % early; these never end before the stated time.
    // The clock is read after the wait has started and in whole milliseconds, so it may read
    // up to one millisecond short.
    void waitsAreNeverShorterThanStated_data()
    {
        QTest::addColumn<bool>("badge");
        QTest::addColumn<int>("statedMs");
        QTest::newRow("typing pause") << false << ManualInputViewModel::debounceMs;
        QTest::newRow("copied badge") << true << ManualInputViewModel::copiedBadgeMs;
    }
    void waitsAreNeverShorterThanStated()
    {
        QFETCH(bool, badge);
        QFETCH(int, statedMs);
        // Several runs, because a timer that sometimes ends early may well be on time in a single
        // one.
        for (int run = 0; run < 4; ++run) {
            Fixture f;
            QElapsedTimer clock;
            qint64 endedMs = -1;
            if (badge) {
                f.model.setInputText(QStringLiteral("apple"));
                f.model.translateNow();
                f.pending.first()(QStringLiteral("蘋果"));
                QTRY_VERIFY(!f.model.translatedText().isEmpty());
                f.model.copyTranslation();
                // The signal also comes for other changes, so only the first one that finds the
                // badge gone sets the time.
                QObject::connect(&f.model, &ManualInputViewModel::changed, &f.model, [&] {
                    if (!f.model.isCopied() && endedMs < 0)
                        endedMs = clock.elapsed();
                });
            } else {
                // Takes the place of the Fixture's recorder: the moment of the request is itself
                // the end of the typing pause.
                f.model.onTranslate = [&](const QString &, auto) { endedMs = clock.elapsed(); };
                f.type(QStringLiteral("hello"));
            }
            clock.start();
            QTRY_VERIFY_WITH_TIMEOUT(endedMs >= 0, 10000);
            // For a stated 1000 ms, 999 would pass, while 950, which a coarse timer may give,
            // would fail.
            QVERIFY2(endedMs >= statedMs - 1,
                     qPrintable(QStringLiteral("ended after %1 ms").arg(endedMs)));
        }
    }

    void copyShowsTheBadgeUntilAMomentAfterTheLastCopy()
    {
        Fixture f;
        // A known text on the clipboard shows that copying without a translation leaves it alone.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        f.model.copyTranslation();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        QVERIFY(!f.model.isCopied());

        f.model.setInputText(QStringLiteral("apple"));
        f.model.translateNow();
        f.pending.first()(QStringLiteral("蘋果"));
        QTRY_COMPARE(f.model.translatedText(), QStringLiteral("蘋果"));
        f.model.copyTranslation();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("蘋果"));
        QVERIFY(f.model.isCopied());
        // Two waits of two thirds put the check at 4/3 of the badge's time after the first copy
        // but at 2/3 after the second, so it holds only if copying again restarts the time.
        QTest::qWait(ManualInputViewModel::copiedBadgeMs * 2 / 3);
        f.model.copyTranslation();
        QTest::qWait(ManualInputViewModel::copiedBadgeMs * 2 / 3);
        // Past the first copy's time, within the second's.
        QVERIFY(f.model.isCopied());
        QTRY_VERIFY(!f.model.isCopied());
    }
};

QTEST_MAIN(TestManualInputViewModel)
#include "tst_ManualInputViewModel.moc"
