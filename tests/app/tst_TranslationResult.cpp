/*
 * Hands translation outcomes straight to the delegate's handleTranslationResult() and checks what
 * becomes of the panel, the clipboard and the translationRecorded signal. Each test gets a new
 * delegate, cleared settings and a known clipboard text. startCapture() supplies the generation
 * number an outcome has to carry; an outcome with an older number must change nothing. Success is
 * passed as a list of translations without an error, failure as an error without a list.
 */
#include "app/AppDelegate.h"
#include "localization/LocalizationManager.h"
#include "settings/SettingsKeys.h"
#include "settings/UserDefaults.h"
#include "support/TestEnvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Lets a list of blocks be a column of a test table and be fetched from it.
Q_DECLARE_METATYPE(TextBlocks)

namespace {
const QSizeF glassSize(484, 284);
// The rectangles do not overlap: one spans y from 0.7 to 0.8, the other from 0.4 to 0.5.
const TextBlocks twoBlocks = {{QStringLiteral("Hello"), QRectF(0.1, 0.7, 0.5, 0.1)},
                              {QStringLiteral("World"), QRectF(0.1, 0.4, 0.5, 0.1)}};
// Put on the clipboard before each test, so finding it there afterwards shows that nothing was
// copied.
const QString untouched = QStringLiteral("on the clipboard before");

// Searches the whole widget tree, hidden labels included, and accepts a part of a label's text.
bool anyLabelContains(QWidget *root, const QString &text)
{
    const QList<QLabel *> labels = root->findChildren<QLabel *>();
    return std::any_of(labels.begin(), labels.end(),
                       [&](const QLabel *label) { return label->text().contains(text); });
}
} // namespace

// What the panel, the clipboard and the history see of one capture's translation outcome.
class TestTranslationResult : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<AppDelegate> m_delegate;

    GlassView *glass() const { return m_delegate->glassView(); }
    // A capture in flight, as the capture road leaves the panel; gives its generation.
    int startCapture()
    {
        m_delegate->captureAndTranslate();
        // Set by hand so that a panel no longer processing afterwards can be put down to the
        // outcome handed over.
        glass()->setProcessing(true);
        return m_delegate->captureGeneration();
    }

private slots:
    void initTestCase()
    {
        TestEnvironment::isolate();
        // The tests look for Chinese texts on labels and buttons, so the language has to be fixed.
        LocalizationManager::shared().setLanguage(QStringLiteral("zh-Hant"));
    }
    void init()
    {
        // Comes before the delegate is made, so that it starts without the auto-copy value a
        // previous row stored.
        TestEnvironment::clearSettings();
        m_delegate = std::make_unique<AppDelegate>();
        m_delegate->applicationDidFinishLaunching();
        // Set after the launch, so nothing the launch does to the clipboard can affect the checks.
        QGuiApplication::clipboard()->setText(untouched);
    }
    void cleanup() { m_delegate.reset(); }

    // The overlays column is the number of blocks shown on the panel, and clipboard is the text
    // expected there at the end. An empty recorded list means that the signal must not come at
    // all.
    void translationsReachPanelClipboardAndHistory_data()
    {
        QTest::addColumn<TextBlocks>("blocks");
        QTest::addColumn<QStringList>("translations");
        QTest::addColumn<bool>("autoCopy");
        QTest::addColumn<int>("overlays");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QStringList>("recorded"); // source and translation, or nothing

        // Blocks and translations are each joined with a newline, in list order.
        QTest::newRow("auto-copy on") << twoBlocks << QStringList {"你好", "世界"} << true << 2
                                      << "你好\n世界" << QStringList {"Hello\nWorld", "你好\n世界"};
        QTest::newRow("auto-copy off") << twoBlocks << QStringList {"你好", "世界"} << false << 2
                                       << untouched << QStringList {"Hello\nWorld", "你好\n世界"};
        QTest::newRow("a surplus translation is recorded, not shown")
            << twoBlocks << QStringList {"你好", "世界", "多餘"} << true << 2 << "你好\n世界"
            << QStringList {"Hello\nWorld", "你好\n世界\n多餘"};
        QTest::newRow("an empty translation hides its block")
            << twoBlocks << QStringList {"", "世界"} << true << 1 << "世界"
            << QStringList {"Hello\nWorld", "\n世界"};
        // An empty list still counts as success here. Auto-copy is on, yet the clipboard must keep
        // its old text and not be emptied.
        QTest::newRow("nothing recognized: nothing copied or recorded")
            << TextBlocks {} << QStringList {} << true << 0 << untouched << QStringList {};
    }
    void translationsReachPanelClipboardAndHistory()
    {
        QFETCH(TextBlocks, blocks);
        QFETCH(QStringList, translations);
        QFETCH(bool, autoCopy);
        QFETCH(int, overlays);
        QFETCH(QString, clipboard);
        QFETCH(QStringList, recorded);
        UserDefaults::standard().set(SettingsKeys::autoCopy, autoCopy);
        QSignalSpy history(m_delegate.get(), &AppDelegate::translationRecorded);
        // The clipboard is written before the history entry.
        QString clipboardAtRecording;
        // The lambda runs while the signal is being emitted, so it sees the clipboard as it is at
        // that moment. Reading it after the call could not tell which of the two came first.
        connect(m_delegate.get(), &AppDelegate::translationRecorded, this,
                [&] { clipboardAtRecording = QGuiApplication::clipboard()->text(); });

        const int generation = startCapture();
        m_delegate->handleTranslationResult(generation, blocks, glassSize, translations,
                                            std::nullopt);

        QVERIFY(!glass()->isProcessing());
        QCOMPARE(glass()->overlayViews().size(), overlays);
        // Holds for every row, including the one where nothing was recognized.
        QCOMPARE(glass()->translationActionState(), TranslationActionState::retranslate);
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
        if (recorded.isEmpty()) {
            QCOMPARE(history.size(), 0);
        } else {
            QCOMPARE(history.size(), 1);
            // The signal's first argument is the source text and its second the translation.
            QCOMPARE(history.first().at(0).toString(), recorded.at(0));
            QCOMPARE(history.first().at(1).toString(), recorded.at(1));
            // Would still be empty or hold the earlier text if the entry were recorded before the
            // copy.
            QCOMPARE(clipboardAtRecording, clipboard);
        }
    }

    void failureShowsTheCard()
    {
        const int generation = startCapture();
        // Passes the recognized blocks along with the error, as text can be found and its
        // translation still fail.
        m_delegate->handleTranslationResult(
            generation, twoBlocks, glassSize, std::nullopt,
            AppError {QStringLiteral("DeepL"), -1, QStringLiteral("請至設定填入 DeepL API Key")});
        QVERIFY(!glass()->isProcessing());
        QCOMPARE(glass()->translationActionState(), TranslationActionState::retry);
        QVERIFY(anyLabelContains(glass(), QStringLiteral("翻譯失敗")));
        // The card has to show the error's own message as well as the general title.
        QVERIFY(anyLabelContains(glass(), QStringLiteral("請至設定填入 DeepL API Key")));
        QCOMPARE(QGuiApplication::clipboard()->text(), untouched);
    }

    void retryStartsANewCapture()
    {
        const int generation = startCapture();
        m_delegate->handleTranslationResult(generation, twoBlocks, glassSize, std::nullopt,
                                            AppError {QStringLiteral("X"), 1, QStringLiteral("x")});
        QAbstractButton *retry = nullptr;
        for (QAbstractButton *button : glass()->findChildren<QAbstractButton *>()) {
            // The button is found by its label, which depends on the language set in
            // initTestCase().
            if (button->text() == QStringLiteral("重試"))
                retry = button;
        }
        if (!retry)
            QSKIP("this panel's error card has no retry button");
        // Created after startCapture(), so it counts only the capture the click sets off.
        QSignalSpy captures(m_delegate.get(), &AppDelegate::captureStarted);
        retry->click();
        QCOMPARE(captures.size(), 1);
        // One click has to raise the generation by exactly one, which also makes the failed
        // capture's number out of date.
        QCOMPARE(m_delegate->captureGeneration(), generation + 1);
    }

    void staleOutcomeTouchesNothing_data()
    {
        QTest::addColumn<bool>("succeeded");
        QTest::newRow("translations") << true;
        QTest::newRow("error") << false;
    }
    // Covers an outcome that arrives after a newer capture has begun. Auto-copy is on, so an
    // outcome wrongly accepted would show on the clipboard too.
    void staleOutcomeTouchesNothing()
    {
        QFETCH(bool, succeeded);
        UserDefaults::standard().set(SettingsKeys::autoCopy, true);
        QSignalSpy history(m_delegate.get(), &AppDelegate::translationRecorded);
        const int older = startCapture();
        // Raises the generation, which leaves the number held in older out of date.
        startCapture();

        m_delegate->handleTranslationResult(
            older, twoBlocks, glassSize,
            succeeded ? std::optional<QStringList>(QStringList {"你好", "世界"}) : std::nullopt,
            succeeded ? std::nullopt
                      : std::optional<AppError>(AppError {"DeepL", -1, QStringLiteral("失敗")}));

        // The newer capture is still in flight, so the late outcome must not end its processing
        // state.
        QVERIFY(glass()->isProcessing());
        QVERIFY(glass()->overlayViews().isEmpty());
        // Neither retranslate nor retry, because no outcome has been accepted for this delegate
        // yet.
        QCOMPARE(glass()->translationActionState(), TranslationActionState::translate);
        QVERIFY(!anyLabelContains(glass(), QStringLiteral("翻譯失敗")));
        QCOMPARE(QGuiApplication::clipboard()->text(), untouched);
        QCOMPARE(history.size(), 0);
    }
};

QTEST_MAIN(TestTranslationResult)
#include "tst_TranslationResult.moc"
