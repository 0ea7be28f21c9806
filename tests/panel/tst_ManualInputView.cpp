/*
 * Runs a ManualInputView on a real ManualInputViewModel and checks what the pane shows as the
 * model changes, and what typing in the pane does to the model. The translator is a lambda in
 * onTranslate that either keeps the completion for later or answers at once. The expected texts
 * are in zh-Hant and the LocalizationManager is shared by all tests, so the language is set before
 * the first test and again after each one.
 */
#include "localization/LocalizationManager.h"
#include "panel/ManualInputView.h"
#include "panel/ManualInputViewModel.h"
#include "support/TestEnvironment.h"
#include "widgets/ActivitySpinner.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTest>

namespace {
// The texts of the pane's labels that a person can see, in layout order.
QStringList shownTexts(const ManualInputView &pane)
{
    QStringList texts;
    for (const QLabel *label : pane.findChildren<QLabel *>()) {
        // The pane is never shown in these tests, so isVisible() would be false for every label;
        // isVisibleTo() tells whether the label would appear if the pane did.
        if (label->isVisibleTo(&pane) && !label->text().isEmpty())
            texts.append(label->text());
    }
    return texts;
}
} // namespace

class TestManualInputView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestEnvironment::isolate();
        LocalizationManager::shared().setLanguage(QStringLiteral("zh-Hant"));
    }
    // Runs after each test and each data row, failed ones too, so the switch to English in one
    // test cannot reach the next.
    void cleanup() { LocalizationManager::shared().setLanguage(QStringLiteral("zh-Hant")); }

    // What the lower half shows for each state of the model.
    void states_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("spinner");
        QTest::addColumn<bool>("scrollArea");
        QTest::addColumn<QStringList>("texts");
        const QStringList headers {"原文", "停止輸入後自動翻譯"};
        QTest::newRow("empty") << "empty" << false << false
                               << headers
                + QStringList {"輸入或貼上要翻譯的文字", "翻譯", "翻譯結果會顯示在這裡"};
        QTest::newRow("translating, no result yet")
            << "translating" << true << true << headers + QStringList {"翻譯", "翻譯中"};
        QTest::newRow("result") << "result" << false << true
                                << headers + QStringList {"翻譯", "⚠️ 蘋果"};
        QTest::newRow("copied") << "copied" << false << true
                                << headers + QStringList {"翻譯", "已複製", "⚠️ 蘋果"};
        // While a new request runs, the progress text takes the place of the copied badge, but the
        // earlier result stays readable below it.
        QTest::newRow("copied and translating again")
            << "copied, translating" << true << true
            << headers + QStringList {"翻譯", "翻譯中", "⚠️ 蘋果"};
    }
    void states()
    {
        QFETCH(QString, state);
        QFETCH(bool, spinner);
        QFETCH(bool, scrollArea);
        QFETCH(QStringList, texts);
        ManualInputViewModel model;
        // Kept outside the lambda so that the test can answer after translateNow() has returned; a
        // second request overwrites it.
        ManualInputViewModel::TranslateCompletion answer;
        model.onTranslate = [&](const QString &, ManualInputViewModel::TranslateCompletion c) {
            answer = std::move(c);
        };
        ManualInputView pane(&model, [] {});
        pane.resize(480, 240);
        if (state != "empty") {
            model.setInputText(QStringLiteral("apple"));
            model.translateNow();
        }
        if (state != "empty" && state != "translating") {
            answer(QStringLiteral("⚠️ 蘋果"));
            // The answer reaches the model through the event loop. Without this wait,
            // copyTranslation() would run while there is still no translation to copy.
            QTRY_VERIFY(!model.isTranslating());
        }
        if (state.startsWith("copied"))
            model.copyTranslation();
        // The same text is requested again and this completion is never called, so the model stays
        // in its translating state for the checks below.
        if (state == "copied, translating")
            model.translateNow();

        QCOMPARE(pane.findChild<ActivitySpinner *>()->isVisibleTo(&pane), spinner);
        QCOMPARE(pane.resultArea()->isVisibleTo(&pane), scrollArea);
        QCOMPARE(shownTexts(pane), texts);
    }

    void aLanguageSwitchChangesEveryFixedTextButNotTheTexts()
    {
        ManualInputViewModel model;
        model.onTranslate = [](const QString &, ManualInputViewModel::TranslateCompletion c) {
            c(QStringLiteral("蘋果"));
        };
        ManualInputView pane(&model, [] {});
        // Real key events in the editor, not setInputText(), so the text has to travel from the
        // editor to the model before translateNow() can send it.
        QTest::keyClicks(pane.sourceEditor(), QStringLiteral("apple"));
        model.translateNow();
        QTRY_COMPARE(model.translatedText(), QStringLiteral("蘋果"));
        LocalizationManager::shared().setLanguage(QStringLiteral("en"));
        // The parentheses around the list are needed: the preprocessor does not treat braces as
        // grouping and would split the macro's arguments at the commas.
        QCOMPARE(
            shownTexts(pane),
            (QStringList {"Original", "Translates when you stop typing", "Translation", "蘋果"}));
        QCOMPARE(pane.sourceEditor()->toPlainText(), QStringLiteral("apple"));
        QCOMPARE(pane.sourceEditor()->accessibleName(), QStringLiteral("Text to translate"));
    }

    void typingRestartsTheDebounceAndClearingEmptiesTheEditor()
    {
        ManualInputViewModel model;
        ManualInputView pane(&model, [] {});
        QTest::keyClicks(pane.sourceEditor(), QStringLiteral("pear"));
        QCOMPARE(model.inputText(), QStringLiteral("pear"));
        QVERIFY(model.isAutoTranslatePending());
        model.clear();
        QVERIFY(pane.sourceEditor()->toPlainText().isEmpty());
        // Emptying the editor from the model is no edit: nothing is scheduled.
        QVERIFY(!model.isAutoTranslatePending());
        // The placeholder is a label of the pane, so its return shows that the view has followed
        // the model back to the empty state.
        QVERIFY(shownTexts(pane).contains(QStringLiteral("輸入或貼上要翻譯的文字")));
    }
};

QTEST_MAIN(TestManualInputView)
#include "tst_ManualInputView.moc"
