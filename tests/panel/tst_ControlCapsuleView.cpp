/*
 * Drives a real capsule widget through its setters and through simulated pointer input, then
 * checks which items show, what they say and which callbacks run. CapsuleFixture builds and shows
 * a capsule whose callbacks record into counters, and finds its items by object name. State goes
 * in through the setters, and choices come out only through the callbacks, so a test that wants a
 * click to change the capsule must wire that itself. The interface language is shared by the whole
 * process, and most expected texts are Traditional Chinese, so a test that switches it switches
 * back at its end.
 */
#include "localization/LocalizationManager.h"
#include "panel/ControlCapsuleButton.h"
#include "panel/ControlCapsuleView.h"
#include "panel/VisualEffectView.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QCursor>
#include <QEnterEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QToolTip>

#include <algorithm>

namespace {
// These are the object names findChild() looks up. Their order is also the order in which
// visibleItems() reports, so the expected lists in the data rows must keep to it.
const QStringList itemNames
    = {QStringLiteral("spinner"), QStringLiteral("translate"),   QStringLiteral("triggerMode"),
       QStringLiteral("copy"),    QStringLiteral("manualInput"), QStringLiteral("targetLanguage"),
       QStringLiteral("history"), QStringLiteral("settings")};

// A capsule wired to counters, one per callback.
struct CapsuleFixture
{
    // Has no parent and so is a window of its own: its coordinates are the window's, which the
    // click and hover helpers rely on.
    ControlCapsuleView capsule;
    QMap<QString, int> calls;
    // Language choices carry a code, so they are kept here and never appear in calls.
    QStringList chosenCodes;

    CapsuleFixture()
    {
        // The inner lambda copies name, because it outlives this call. It also keeps the fixture's
        // address, which stays valid since a fixture holding a QWidget can't be copied.
        const auto count = [this](const QString &name) { return [this, name] { ++calls[name]; }; };
        capsule.onTranslateTapped = count(QStringLiteral("translate"));
        capsule.onTriggerModeTapped = count(QStringLiteral("triggerMode"));
        capsule.onKeyboardTapped = count(QStringLiteral("manualInput"));
        capsule.onHistoryTapped = count(QStringLiteral("history"));
        capsule.onCopyTapped = count(QStringLiteral("copy"));
        capsule.onSettingsTapped = count(QStringLiteral("settings"));
        capsule.onTargetLanguageSelected = [this](const QString &code) { chosenCodes << code; };
        capsule.setTargetLanguageCode(QStringLiteral("zh-Hant"));
        // Showing the widget creates the native window, without which windowHandle() would be null
        // in the helpers below.
        capsule.show();
    }
    // Gives null for a name the capsule doesn't have; the callers use the result unchecked, so a
    // renamed item has to be renamed in the tests too.
    QWidget *item(const QString &name) const { return capsule.findChild<QWidget *>(name); }
    ControlCapsuleButton *button(const QString &name) const
    {
        return capsule.findChild<ControlCapsuleButton *>(name);
    }
    QStringList visibleItems() const
    {
        QStringList names;
        for (const QString &name : itemNames) {
            // isHidden() asks whether the item itself was hidden, while isVisible() would also
            // depend on its parents being shown.
            if (!item(name)->isHidden())
                names << name;
        }
        return names;
    }
    // A click where the item lies, found by the window's own hit test as a user's click is.
    void clickThroughWindow(const QString &name)
    {
        // Sending the click to the window rather than to the widget means that an item that is
        // covered, or lets the mouse through, doesn't receive it.
        QWidget *target = item(name);
        QTest::mouseClick(capsule.windowHandle(), Qt::LeftButton, {},
                          target->mapTo(&capsule, target->rect().center()));
    }
    // Entering moves the pointer and then sends the enter event directly; leaving only sends the
    // event and leaves the pointer where it is. Tests can therefore deliver enter and leave in an
    // order of their own choosing, and can hover an item that is hidden.
    void hover(const QString &name, bool inside)
    {
        QWidget *target = item(name);
        if (inside) {
            // The pointer is where the item is, as the bubble looks again after a change.
            QCursor::setPos(target->mapToGlobal(target->rect().center()));
            QTest::mouseMove(capsule.windowHandle(),
                             target->mapTo(&capsule, target->rect().center()));
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QCoreApplication::sendEvent(target, &enter);
        } else {
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(target, &leave);
        }
    }
};
} // namespace

class TestControlCapsuleView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestEnvironment::isolate();
        // Set once for the whole class, not before each test.
        LocalizationManager::shared().setLanguage(QStringLiteral("zh-Hant"));
    }

    void itemsByState_data()
    {
        QTest::addColumn<bool>("processing");
        QTest::addColumn<bool>("inputMode");
        QTest::addColumn<bool>("manual");
        QTest::addColumn<TranslationActionState>("state");
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<QString>("translateSymbol");
        QTest::addColumn<QString>("translateText");
        QTest::addColumn<QString>("triggerSymbol");
        QTest::addColumn<QString>("triggerText");
        QTest::addColumn<QString>("triggerBubble");
        QTest::addColumn<QString>("inputSymbol");
        QTest::addColumn<QString>("inputText");

        const QStringList overlayMode
            = {"translate", "triggerMode", "manualInput", "targetLanguage", "history", "settings"};
        const QStringList inputMode
            = {"copy", "manualInput", "targetLanguage", "history", "settings"};
        const QString toManual = QStringLiteral("切換為框選翻譯");
        // The bubble says more than the tooltip: it adds the current mode in brackets. The action
        // names the mode a click leads to, so the automatic state offers manual selection and the
        // other way round.
        const QString toManualBubble = QStringLiteral("切換為框選翻譯 (當前:自動辨識)");
        const QString toAuto = QStringLiteral("切換為自動辨識");
        const QString toAutoBubble = QStringLiteral("切換為自動辨識 (當前:框選翻譯)");
        const QString hand = QStringLiteral("hand.point.up.left.fill");
        const QString toInput = QStringLiteral("切換到手動輸入");

        QTest::newRow("translate, automatic")
            << false << false << false << TranslationActionState::translate << overlayMode
            << "viewfinder"
            << "翻譯目前區域" << hand << toManual << toManualBubble << "keyboard" << toInput;
        QTest::newRow("retranslate")
            << false << false << false << TranslationActionState::retranslate << overlayMode
            << "arrow.clockwise"
            << "重新翻譯" << hand << toManual << toManualBubble << "keyboard" << toInput;
        QTest::newRow("retry") << false << false << false << TranslationActionState::retry
                               << overlayMode << "arrow.clockwise.circle"
                               << "重試翻譯" << hand << toManual << toManualBubble << "keyboard"
                               << toInput;
        QTest::newRow("manual trigger mode")
            << false << false << true << TranslationActionState::translate << overlayMode
            << "viewfinder"
            << "翻譯目前區域"
            << "bolt.fill" << toAuto << toAutoBubble << "keyboard" << toInput;
        // Processing adds the spinner and disables the translate button, but the button keeps the
        // symbol and text of its action state.
        QTest::newRow("processing")
            << true << false << false << TranslationActionState::retry
            << (QStringList {"spinner"} + overlayMode) << "arrow.clockwise.circle"
            << "重試翻譯" << hand << toManual << toManualBubble << "keyboard" << toInput;
        // Input mode swaps the translate and trigger items for copy. The hidden buttons still
        // carry their symbols and texts, so this row expects values for them too.
        QTest::newRow("manual input")
            << false << true << false << TranslationActionState::translate << inputMode
            << "viewfinder"
            << "翻譯目前區域" << hand << toManual << toManualBubble << "camera.viewfinder"
            << "切換回框選翻譯";
        QTest::newRow("manual input while processing")
            << true << true << true << TranslationActionState::retranslate
            << (QStringList {"spinner"} + inputMode) << "arrow.clockwise"
            << "重新翻譯"
            << "bolt.fill" << toAuto << toAutoBubble << "camera.viewfinder"
            << "切換回框選翻譯";
    }
    void itemsByState()
    {
        QFETCH(bool, processing);
        QFETCH(bool, inputMode);
        QFETCH(bool, manual);
        QFETCH(TranslationActionState, state);
        CapsuleFixture f;
        // In the rows that are not processing, only hovering keeps the capsule shown; otherwise
        // presses would pass through it and the clicks below would count nothing.
        f.capsule.setHovering(true);
        f.capsule.setManual(manual);
        f.capsule.setInputMode(inputMode);
        f.capsule.setProcessing(processing);
        f.capsule.setTranslationActionState(state);

        QTEST(f.visibleItems(), "visible");
        QTEST(f.button("translate")->symbolName(), "translateSymbol");
        QTEST(f.button("translate")->toolTip(), "translateText");
        // A button with only a symbol has no text to read out, so its accessible name has to
        // follow each change of the tooltip.
        QTEST(f.button("translate")->accessibleName(), "translateText");
        QCOMPARE(f.button("translate")->isEnabled(), !processing);
        QTEST(f.button("triggerMode")->symbolName(), "triggerSymbol");
        QTEST(f.button("triggerMode")->toolTip(), "triggerText");
        QTEST(f.button("manualInput")->symbolName(), "inputSymbol");
        QTEST(f.button("manualInput")->toolTip(), "inputText");
        QCOMPARE(f.item("spinner")->toolTip(), QStringLiteral("正在辨識與翻譯"));
        QCOMPARE(f.button("copy")->toolTip(), QStringLiteral("複製翻譯結果"));
        QCOMPARE(f.button("history")->toolTip(), QStringLiteral("翻譯歷史紀錄"));
        QCOMPARE(f.button("settings")->toolTip(), QStringLiteral("設定"));
        // The tooltip names the action and stays the same for every language; the accessible name
        // and the bubble carry the current choice.
        QCOMPARE(f.button("targetLanguage")->toolTip(), QStringLiteral("切換目標語言"));
        QCOMPARE(f.button("targetLanguage")->accessibleName(),
                 QStringLiteral("目標語言：繁體中文"));

        // The event goes straight to the item, so the bubble text is also checked in the input
        // mode rows, where this item is hidden.
        f.hover("triggerMode", true);
        QTEST(f.capsule.hoveredTooltip(), "triggerBubble");
        f.hover("triggerMode", false);
        f.hover("manualInput", true);
        QTEST(f.capsule.hoveredTooltip(), "inputText");
        f.hover("manualInput", false);
        f.hover("targetLanguage", true);
        QCOMPARE(f.capsule.hoveredTooltip(), QStringLiteral("目標語言：繁體中文"));
        f.hover("targetLanguage", false);

        // Each shown button calls its own callback once and nothing else; the disabled
        // translate button calls nothing.
        QMap<QString, int> expected;
        // The list is taken once before the first click, and the fixture's callbacks only count,
        // so clicking doesn't change which items are shown.
        for (const QString &name : f.visibleItems()) {
            // The spinner has no callback, and the language item reports through chosenCodes
            // instead of a counter.
            if (name == QLatin1String("spinner") || name == QLatin1String("targetLanguage"))
                continue;
            f.clickThroughWindow(name);
            // A disabled translate button must leave no entry at all: the maps are compared whole,
            // so an unexpected key fails as surely as a wrong count.
            if (name != QLatin1String("translate") || !processing)
                expected[name] = 1;
        }
        QCOMPARE(f.calls, expected);
    }

    void visibleWhileHoveringOrProcessing_data()
    {
        QTest::addColumn<bool>("hovering");
        QTest::addColumn<bool>("processing");
        QTest::addColumn<bool>("shown");
        // The rows are the full truth table of "hovering or processing"; this is the only one in
        // which the capsule is hidden.
        QTest::newRow("idle, pointer outside") << false << false << false;
        QTest::newRow("pointer inside") << true << false << true;
        QTest::newRow("processing, pointer outside") << false << true << true;
        QTest::newRow("processing, pointer inside") << true << true << true;
    }
    void visibleWhileHoveringOrProcessing()
    {
        QFETCH(bool, hovering);
        QFETCH(bool, processing);
        CapsuleFixture f;
        f.capsule.setReduceMotion(true);
        f.capsule.setHovering(hovering);
        f.capsule.setProcessing(processing);
        QTEST(f.capsule.isShown(), "shown");
        // Hidden, the capsule lets presses through to the glass beneath.
        QCOMPARE(f.capsule.testAttribute(Qt::WA_TransparentForMouseEvents), !f.capsule.isShown());
        // The size hint is the same in every row, so showing or hiding the capsule doesn't ask the
        // layout around it for a new size.
        QCOMPARE(f.capsule.sizeHint(), QSize(280, 62));
    }

    void barIsThePopoverMaterial()
    {
        CapsuleFixture f;
        const QList<VisualEffectView *> surfaces = f.capsule.findChildren<VisualEffectView *>();
        // Exactly one surface: a second one nested in the capsule would draw the material twice.
        QCOMPARE(surfaces.size(), 1);
        VisualEffectView *bar = surfaces.first();
        QCOMPARE(bar->material(), VisualEffectView::Material::popover);
        QCOMPARE(bar->blendingMode(), VisualEffectView::BlendingMode::withinWindow);
        QCOMPARE(bar->state(), VisualEffectView::State::active);
        // Half the height makes the ends full half circles. Dividing by 2.0 keeps the fraction, so
        // a height of 41 would need 20.5 and not 20.
        QCOMPARE(bar->cornerRadius(), bar->height() / 2.0);
        QVERIFY(!bar->isDrawnOpaque());
        // The buttons are children of the bar itself, so they move with it and are drawn on top of
        // its material.
        QCOMPARE(f.button("settings")->parentWidget(), bar);
    }

    void targetLanguageMenu_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("checkedCode"); // empty: no row checked
        QTest::addColumn<QString>("text");
        QTest::newRow("Japanese") << "ja"
                                  << "日"
                                  << "ja"
                                  << "目標語言：日文";
        QTest::newRow("Korean") << "ko"
                                << "한"
                                << "ko"
                                << "目標語言：韓文";
        QTest::newRow("Simplified Chinese") << "zh-Hans"
                                            << "简"
                                            << "zh-Hans"
                                            << "目標語言：簡體中文";
        QTest::newRow("English") << "en"
                                 << "EN"
                                 << "en"
                                 << "目標語言：英文";
        // An unknown code falls back to Traditional Chinese for the label and the text, but no row
        // is marked, as none of them matches the stored code. The empty code below behaves the
        // same way.
        QTest::newRow("a code outside the list") << "fr"
                                                 << "繁"
                                                 << ""
                                                 << "目標語言：繁體中文";
        QTest::newRow("empty code") << ""
                                    << "繁"
                                    << ""
                                    << "目標語言：繁體中文";
    }
    void targetLanguageMenu()
    {
        QFETCH(QString, code);
        QFETCH(QString, checkedCode);
        CapsuleFixture f;
        f.capsule.setHovering(true);
        f.capsule.setTargetLanguageCode(code);
        // The label is a short sign in the target language's own script, not a translated name.
        QTEST(f.button("targetLanguage")->text(), "label");
        QTEST(f.capsule.targetLanguageText(), "text");
        QTEST(f.button("targetLanguage")->accessibleName(), "text");

        const QList<QAction *> rows = f.capsule.targetLanguageMenu()->actions();
        QStringList codes, names, checked;
        for (QAction *row : rows) {
            codes << row->data().toString();
            names << row->text();
            // The current language is marked by an icon on its row, so a row without an icon
            // counts as unchecked.
            if (!row->icon().isNull())
                checked << row->data().toString();
        }
        // The menu order is fixed, and the tests below pick rows by index: 3 is Japanese and 4 is
        // Korean.
        QCOMPARE(codes, QStringList({"zh-Hant", "zh-Hans", "en", "ja", "ko"}));
        QCOMPARE(names, QStringList({"繁體中文", "簡體中文", "英文", "日文", "韓文"}));
        QCOMPARE(checked, checkedCode.isEmpty() ? QStringList() : QStringList {checkedCode});

        // Choosing reports the code; the label waits for the host to push the new code.
        rows[4]->trigger();
        // Exactly one report is expected, even in the Korean data row, where the chosen code is
        // already the current one.
        QCOMPARE(f.chosenCodes, QStringList {"ko"});
        // Still the label from before the choice: the capsule reports the wish and doesn't apply
        // it itself.
        QTEST(f.button("targetLanguage")->text(), "label");
    }

    // An open menu keeps its rows while a capture changes the capsule's state; only a change of
    // language builds new ones.
    void languageMenuIsRebuiltOnlyForALanguageChange()
    {
        CapsuleFixture f;
        f.capsule.setHovering(true);
        // QPointer turns null when its action is deleted. A raw pointer would dangle, and could
        // even equal a new action created at the same address.
        QList<QPointer<QAction>> rows;
        for (QAction *row : f.capsule.targetLanguageMenu()->actions())
            rows << row;
        // True only if every remembered row is still in the menu; a deleted row is null and is not
        // found. The lambda refers to rows, so it also works after the list is refilled below.
        const auto rowsKept = [&] {
            const QList<QAction *> now = f.capsule.targetLanguageMenu()->actions();
            return std::all_of(rows.cbegin(), rows.cend(),
                               [&](const QPointer<QAction> &row) { return now.contains(row); });
        };
        // Goes through the state setters one after another, including the return from processing
        // and the pointer leaving, since a rebuild in any of them would delete rows under an open
        // menu.
        f.capsule.setProcessing(true);
        f.capsule.setTranslationActionState(TranslationActionState::retry);
        f.capsule.setManual(true);
        f.capsule.setInputMode(true);
        f.capsule.setProcessing(false);
        f.capsule.setHovering(false);
        QVERIFY(rowsKept());

        f.capsule.setTargetLanguageCode(QStringLiteral("ko"));
        QVERIFY(!rowsKept());
        // The new Korean row has to carry the mark, so the rebuild used the new code and not the
        // previous one.
        QVERIFY(!f.capsule.targetLanguageMenu()->actions().at(4)->icon().isNull());

        // The old pointers belong to deleted rows, so the current rows are remembered afresh
        // before the second kind of change is tried.
        rows.clear();
        for (QAction *row : f.capsule.targetLanguageMenu()->actions())
            rows << row;
        LocalizationManager::shared().setLanguage(QStringLiteral("en"));
        QVERIFY(!rowsKept());
        QCOMPARE(f.capsule.targetLanguageMenu()->actions().at(4)->text(), QStringLiteral("Korean"));
        // Restores the language the other tests expect, since initTestCase() doesn't run again.
        LocalizationManager::shared().setLanguage(QStringLiteral("zh-Hant"));
    }

    void bubbleKeepsTheTextOfTheItemEnteredLast()
    {
        CapsuleFixture f;
        f.capsule.setHovering(true);
        // Entering without a leave afterwards sets up the overlap: the next item is entered while
        // this one still counts as hovered.
        f.hover("history", true);
        QCOMPARE(f.capsule.hoveredTooltip(), QStringLiteral("翻譯歷史紀錄"));
        // Onto the next item before the first one's leave arrives.
        f.hover("settings", true);
        // The late leave comes from an item that no longer owns the bubble, so it must not clear
        // it. Clearing on any leave would make the bubble vanish while the pointer rests on
        // settings.
        f.hover("history", false);
        QCOMPARE(f.capsule.hoveredTooltip(), QStringLiteral("設定"));
        // A refresh of the inputs keeps the bubble.
        f.capsule.setProcessing(true);
        QCOMPARE(f.capsule.hoveredTooltip(), QStringLiteral("設定"));
        // This time the leave comes from the item that owns the bubble, so the text becomes empty.
        f.hover("settings", false);
        QCOMPARE(f.capsule.hoveredTooltip(), QString());
    }

    // A click that changes the item's state changes the text of the bubble over it at once.
    void clickShowsTheNewTextOfTheItemUnderThePointer_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("keyboard") << "manualInput"
                                  << "切換到手動輸入"
                                  << "切換回框選翻譯";
        QTest::newRow("trigger mode") << "triggerMode"
                                      << "切換為框選翻譯 (當前:自動辨識)"
                                      << "切換為自動辨識 (當前:框選翻譯)";
    }
    void clickShowsTheNewTextOfTheItemUnderThePointer()
    {
        QFETCH(QString, item);
        QFETCH(QString, before);
        QFETCH(QString, after);
        CapsuleFixture f;
        // As the panel does: the capsule follows the state the click changed.
        f.capsule.onKeyboardTapped = [&f] { f.capsule.setInputMode(true); };
        // Replaces the fixture's counter, so this click feeds back into the capsule. Only the
        // callback of the item named in the data row is used in a given run.
        f.capsule.onTriggerModeTapped = [&f] { f.capsule.setManual(true); };
        f.capsule.setHovering(true);
        f.hover(item, true);
        QCOMPARE(f.capsule.hoveredTooltip(), before);
        // No new enter event is sent after the click, so the changed text has to come from the
        // state change itself.
        f.clickThroughWindow(item);
        QCOMPARE(f.capsule.hoveredTooltip(), after);
    }

    // The bubble is the items' one label: Qt's own tooltip never shows it a second time.
    void qtsOwnTooltipStaysAway()
    {
        CapsuleFixture f;
        QWidget *settings = f.item("settings");
        // Sent by hand, so the test needn't wait for the hover delay. The settings button has a
        // tooltip text, which a plain QWidget would show in answer to this event.
        QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), settings->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(settings, &help);
        QVERIFY(!QToolTip::isVisible());
    }

    // Clicking the keyboard or trigger-mode item changes its text under the pointer; leaving it
    // still takes its bubble away.
    void leavingAnItemWhoseStateChangedClearsTheBubble()
    {
        CapsuleFixture f;
        f.capsule.setHovering(true);
        f.hover("manualInput", true);
        QCOMPARE(f.capsule.hoveredTooltip(), QStringLiteral("切換到手動輸入"));
        // The item's text now differs from the one shown when it was entered. A leave that looked
        // for its item by comparing texts would find no match and the bubble would stay.
        f.capsule.setInputMode(true);
        f.hover("manualInput", false);
        QCOMPARE(f.capsule.hoveredTooltip(), QString());
        // Entering again shows the text of the new state, so the old one was not kept with the
        // item.
        f.hover("manualInput", true);
        QCOMPARE(f.capsule.hoveredTooltip(), QStringLiteral("切換回框選翻譯"));
    }

    void textsFollowTheInterfaceLanguage()
    {
        // Built while the language is still Chinese, so the English texts below prove that an
        // existing capsule is refreshed and not just a new one.
        CapsuleFixture f;
        f.capsule.setHovering(true);
        f.capsule.setTargetLanguageCode(QStringLiteral("ja"));
        LocalizationManager::shared().setLanguage(QStringLiteral("en"));
        QCOMPARE(f.button("translate")->toolTip(), QStringLiteral("Translate This Area"));
        QCOMPARE(f.button("settings")->toolTip(), QStringLiteral("Settings"));
        // Both parts have to change: the sentence around the name and the language name within it.
        QCOMPARE(f.button("targetLanguage")->accessibleName(),
                 QStringLiteral("Target language: Japanese"));
        QCOMPARE(f.capsule.targetLanguageMenu()->actions().at(3)->text(),
                 QStringLiteral("Japanese"));
        // The label stays as it is, because it belongs to the target language and not to the
        // interface language.
        QCOMPARE(f.button("targetLanguage")->text(), QStringLiteral("日"));
        // Switching back restores the language for other tests, and also shows that the capsule
        // follows a second change.
        LocalizationManager::shared().setLanguage(QStringLiteral("zh-Hant"));
        QCOMPARE(f.button("translate")->toolTip(), QStringLiteral("翻譯目前區域"));
    }
};

// The tests use widgets, menus and the cursor, so they need the full QApplication this macro
// creates.
QTEST_MAIN(TestControlCapsuleView)
#include "tst_ControlCapsuleView.moc"
