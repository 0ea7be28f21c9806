/*
 * Checks what the glass view says and does when its modes change: the hints, the trigger mode, the
 * target language and typed input. Most tests build a Glass, whose callbacks stand in for the
 * program: typed text is answered at once with a marked copy, and capture requests are counted.
 * Actions enter through the capsule's callbacks, the view's own methods or a posted notification,
 * and results are read from the hint, the settings and the input model. The expected texts are
 * Traditional Chinese unless a test switches the language, and the hint checks run in real time.
 */
#include "localization/LocalizationManager.h"
#include "panel/ControlCapsuleView.h"
#include "panel/GlassView.h"
#include "panel/HintView.h"
#include "panel/ManualInputView.h"
#include "panel/ManualInputViewModel.h"
#include "settings/NotificationCenter.h"
#include "settings/SettingsKeys.h"
#include "settings/UserDefaults.h"
#include "support/TestEnvironment.h"
#include "widgets/ViewFade.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

namespace {
UserDefaults &store()
{
    return UserDefaults::standard();
}

// Reads the hint the view currently points at and gives an empty string if there is none. A hint
// that is fading out may already be missing here while it is still on screen, which is why
// visibleHints exists.
QString hintText(const GlassView &glass)
{
    auto *hint = qobject_cast<HintView *>(glass.activeHintLabel());
    return hint ? hint->text() : QString();
}

// The hints on the panel, whether or not the view still points at them.
QStringList visibleHints(const GlassView &glass)
{
    QStringList texts;
    // Looks through the child widgets instead of asking the view, so a leftover hint is found too.
    // One that is still fading in or out is not counted, so tests often have to wait before
    // comparing the list.
    for (HintView *hint : glass.findChildren<HintView *>()) {
        if (hint->isVisible() && ViewFade::opacity(hint) > 0.99)
            texts.append(hint->text());
    }
    return texts;
}

// A glass view with a manual-text callback that records what it is asked.
struct Glass
{
    Glass()
    {
        glass.resize(480, 280);
        // The completion is called before the callback returns, so the answer is there without any
        // delay of its own. The prefix makes a result distinguishable from the typed text.
        glass.onManualTextSubmit
            = [this](const QString &text, std::function<void(const QString &)> completion) {
                  submitted.append(text);
                  completion(QStringLiteral("譯:") + text);
              };
        glass.onTranslateTapped = [this] { ++captures; };
        // The view has to be shown, since isVisible() is false for the children of a hidden window
        // and visibleHints would stay empty.
        glass.show();
    }
    GlassView glass;
    QStringList submitted;
    // Counts requests to translate what is under the panel. Typed input must leave it unchanged.
    int captures = 0;
};
} // namespace

class TestGlassViewModes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestEnvironment::isolate();
        LocalizationManager::shared().setLanguage(QStringLiteral("zh-Hant"));
    }
    // Runs after every row, so a test may switch the language without putting it back, even if it
    // fails halfway.
    void cleanup()
    {
        TestEnvironment::clearSettings();
        LocalizationManager::shared().setLanguage(QStringLiteral("zh-Hant"));
    }

    // The hint joins a part for the trigger mode and a part for the click gesture. Only trigger
    // mode 1 is manual; absent, 0 and 2 read as automatic. An absent gesture reads as the double
    // click.
    void initialHint_data()
    {
        QTest::addColumn<QVariant>("triggerMode");
        QTest::addColumn<QVariant>("gesture");
        QTest::addColumn<QString>("hint");
        QTest::newRow("defaults") << QVariant() << QVariant() << "移動或縮放後自動翻譯・雙擊翻譯";
        QTest::newRow("automatic, single click")
            << QVariant(0) << QVariant(0) << "移動或縮放後自動翻譯・單擊翻譯";
        QTest::newRow("manual, double click") << QVariant(1) << QVariant(1) << "雙擊翻譯・拖曳移動";
        QTest::newRow("manual, single click") << QVariant(1) << QVariant(0) << "單擊翻譯・拖曳移動";
        QTest::newRow("trigger mode 2 is automatic")
            << QVariant(2) << QVariant() << "移動或縮放後自動翻譯・雙擊翻譯";
    }
    void initialHint()
    {
        QFETCH(QVariant, triggerMode);
        QFETCH(QVariant, gesture);
        QFETCH(QString, hint);
        if (triggerMode.isValid())
            store().set(SettingsKeys::triggerMode, triggerMode);
        if (gesture.isValid())
            store().set(SettingsKeys::translationClickGesture, gesture);
        Glass g;
        QVERIFY(g.glass.isPristine());
        QCOMPARE(hintText(g.glass), hint);
        // It stays while the panel is pristine.
        QTest::qWait(1800);
        // The wait is longer than the 1.5 seconds a confirmation stays, so an initial hint with
        // the same time limit would be fading by now and missing from the list.
        QCOMPARE(visibleHints(g.glass), QStringList {hint});
    }

    void theInitialHintFollowsTheInterfaceLanguageUntilThePanelIsUsed()
    {
        Glass g;
        LocalizationManager::shared().setLanguage(QStringLiteral("en"));
        QCOMPARE(hintText(g.glass),
                 QStringLiteral("Translates after you move or resize · Double-click to translate"));
        // The Chinese hint is gone, not under the English one.
        QCOMPARE(visibleHints(g.glass), QStringList {hintText(g.glass)});
        // Translating counts as using the panel. It ends the pristine state and dismisses the
        // hint, and the change to Japanese below must not bring a hint back.
        g.glass.translateTapped();
        QCOMPARE(g.captures, 1);
        QVERIFY(!g.glass.isPristine());
        QTRY_VERIFY(!g.glass.activeHintLabel());
        LocalizationManager::shared().setLanguage(QStringLiteral("ja"));
        QVERIFY(!g.glass.activeHintLabel());
        QTRY_VERIFY(visibleHints(g.glass).isEmpty());
    }

    void aGestureHintReplacesTheInitialHint()
    {
        Glass g;
        store().set(SettingsKeys::translationClickGesture, 0);
        // The notification carries no value, so the view reads the gesture from the store. The
        // setting therefore has to be written before this line.
        NotificationCenter::shared().post(Notifications::translationClickGestureChanged);
        QVERIFY(!g.glass.isPristine());
        QCOMPARE(hintText(g.glass), QStringLiteral("單擊玻璃板即可翻譯"));
        QTRY_COMPARE(visibleHints(g.glass), QStringList {"單擊玻璃板即可翻譯"});
        // 1.5 seconds, then a half-second fade.
        QTRY_VERIFY_WITH_TIMEOUT(visibleHints(g.glass).isEmpty(), 3000);
    }

    // A hint shown while an older one waits for its fade keeps its own full time.
    void eachHintStaysItsFullTime_data()
    {
        QTest::addColumn<QString>("first");
        QTest::newRow("after the initial hint's dismissal") << "initial";
        QTest::newRow("after another confirmation") << "confirmation";
    }
    void eachHintStaysItsFullTime()
    {
        QFETCH(QString, first);
        Glass g;
        // In this row the older hint appears at 0 ms, the new one at 1000, and the check comes at
        // about 2000. That is after the older hint's 1500 but before the new one's 2500, so a
        // timer left over from the older hint would show up as a hint that vanished too early.
        if (first == "confirmation") {
            g.glass.triggerModeTapped();
            QTest::qWait(1000);
        }
        // Switching to typed input dismisses the initial hint and shows "手動輸入" at once.
        g.glass.toggleInputMode();
        QCOMPARE(hintText(g.glass), QStringLiteral("手動輸入"));
        QTest::qWait(1000);
        // Past the initial hint's fade and the older confirmation's time.
        QCOMPARE(visibleHints(g.glass), QStringList {"手動輸入"});
        QCOMPARE(hintText(g.glass), QStringLiteral("手動輸入"));
        QTRY_VERIFY_WITH_TIMEOUT(visibleHints(g.glass).isEmpty(), 3000);
    }

    // Only a stored 1 switches to 0. Everything else counts as automatic and switches to 1, so 2
    // does not become 3 or 0. The hint names the mode just chosen.
    void triggerModeTapped_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("next");
        QTest::addColumn<QString>("hint");
        QTest::newRow("absent") << QVariant() << 1 << "框選翻譯";
        QTest::newRow("automatic") << QVariant(0) << 1 << "框選翻譯";
        QTest::newRow("manual") << QVariant(1) << 0 << "自動辨識";
        QTest::newRow("2") << QVariant(2) << 1 << "框選翻譯";
    }
    void triggerModeTapped()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, next);
        QFETCH(QString, hint);
        if (stored.isValid())
            store().set(SettingsKeys::triggerMode, stored);
        Glass g;
        // Calls the callback the glass view has set on its capsule, so the connection between the
        // two is tested as well.
        g.glass.controlCapsule()->onTriggerModeTapped();
        QCOMPARE(store().integer(SettingsKeys::triggerMode), next);
        QCOMPARE(hintText(g.glass), hint);
        QVERIFY(!g.glass.isPristine());
    }

    void pickingATargetLanguageOnThePanel()
    {
        store().set(SettingsKeys::targetLanguageCode, QStringLiteral("zh-Hant"));
        Glass g;
        QList<QVariant> posted;
        QObject observer;
        NotificationCenter::shared().addObserver(Notifications::targetLanguageChanged, &observer,
                                                 [&](const QVariant &o) { posted.append(o); });
        // A choice made on the panel turns off following the interface language, is stored, and is
        // announced with the code as the object.
        g.glass.controlCapsule()->onTargetLanguageSelected(QStringLiteral("ja"));
        QCOMPARE(store().object(SettingsKeys::targetLanguageFollowsInterface), QVariant(false));
        QCOMPARE(store().object(SettingsKeys::targetLanguageCode), QVariant("ja"));
        // Exactly one entry is expected. The glass view listens for this notification as well and
        // must not answer it by posting again.
        QCOMPARE(posted, QList<QVariant> {QVariant("ja")});
        QCOMPARE(g.glass.targetLanguageCode(), QStringLiteral("ja"));
        QCOMPARE(g.glass.controlCapsule()->currentLanguageOption().code, QStringLiteral("ja"));
        QCOMPARE(hintText(g.glass), QStringLiteral("目標語言：日文"));
        LocalizationManager::shared().setLanguage(QStringLiteral("en"));
        g.glass.selectTargetLanguage(QStringLiteral("ko"));
        QCOMPARE(hintText(g.glass), QStringLiteral("Target language: Korean"));
    }

    // A string sent with the notification wins over the setting, so "ko" beats the stored "en".
    // Without a usable string the setting decides, and without a setting the code is zh-Hant.
    void targetLanguageChangedFromElsewhere_data()
    {
        QTest::addColumn<QVariant>("object");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("code");
        QTest::newRow("the code sent") << QVariant("ko") << QVariant("en") << "ko";
        QTest::newRow("no code: the setting") << QVariant() << QVariant("en") << "en";
        QTest::newRow("not a string: the setting") << QVariant(4) << QVariant("ja") << "ja";
        QTest::newRow("nothing stored") << QVariant() << QVariant() << "zh-Hant";
    }
    void targetLanguageChangedFromElsewhere()
    {
        QFETCH(QVariant, object);
        QFETCH(QVariant, stored);
        QFETCH(QString, code);
        // The view starts with zh-Hans, which no row expects, so the checks pass only if the
        // notification changed it.
        store().set(SettingsKeys::targetLanguageCode, QStringLiteral("zh-Hans"));
        Glass g;
        if (stored.isValid())
            store().set(SettingsKeys::targetLanguageCode, stored);
        else
            store().remove(SettingsKeys::targetLanguageCode);
        NotificationCenter::shared().post(Notifications::targetLanguageChanged, object);
        QCOMPARE(g.glass.targetLanguageCode(), code);
        QCOMPARE(g.glass.controlCapsule()->currentLanguageOption().code, code);
        // No hint: the initial one is still up.
        QVERIFY(g.glass.isPristine());
    }

    void typedInputModeShowsThePaneBelowTheCapsuleRow()
    {
        Glass g;
        // The overlay is there beforehand so that the check for an empty list further down shows
        // that switching to typed input removes it.
        g.glass.addTranslationOverlay(QStringLiteral("overlay"), QRectF(10, 50, 100, 30), {});
        QSignalSpy modes(&g.glass, &GlassView::inputModeChanged);
        g.glass.controlCapsule()->onKeyboardTapped();
        QVERIFY(g.glass.isManualInputMode());
        QCOMPARE(modes.size(), 1);
        QCOMPARE(modes.first().first(), QVariant(true));
        QVERIFY(g.glass.overlayViews().isEmpty());
        QVERIFY(!g.glass.isPristine());
        ManualInputView *pane = g.glass.inputModeHosting();
        QVERIFY(pane);
        // The pane leaves the top 40 units to the capsule and takes the rest: 280 - 40 = 240, and
        // 160 after the resize to a height of 200.
        QCOMPARE(pane->geometry(), QRect(0, 40, 480, 240));
        // Under the capsule, above the hint that was shown before it.
        const QObjectList children = g.glass.children();
        QVERIFY(children.indexOf(pane) < children.indexOf(g.glass.controlCapsule()));
        // It follows the panel's size.
        g.glass.resize(300, 200);
        QCOMPARE(pane->geometry(), QRect(0, 40, 300, 160));
        g.glass.resize(480, 280);

        // The glass's translate action, the hot key's way in, sends the typed text at once.
        g.glass.manualInputModel()->setInputText(QStringLiteral(" apple "));
        // In typed input mode this action goes to the manual callback and not to a capture, so
        // captures stays 0. The spaces around the word are trimmed before it is sent.
        g.glass.translateTapped();
        QCOMPARE(g.captures, 0);
        QCOMPARE(g.submitted, QStringList {"apple"});
        QTRY_COMPARE(g.glass.manualInputModel()->translatedText(), QStringLiteral("譯:apple"));
        // The capsule's copy button copies the result.
        g.glass.controlCapsule()->onCopyTapped();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("譯:apple"));

        // Leaving the mode empties the model and drops the view's pointer to the pane at once,
        // while the pane widget itself may live a little longer.
        g.glass.toggleInputMode();
        QVERIFY(!g.glass.isManualInputMode());
        QCOMPARE(modes.last().first(), QVariant(false));
        QVERIFY(!g.glass.inputModeHosting());
        QVERIFY(g.glass.manualInputModel()->inputText().isEmpty());
        QVERIFY(g.glass.manualInputModel()->translatedText().isEmpty());
        QCOMPARE(hintText(g.glass), QStringLiteral("框選翻譯"));
        // The pane must still exist on this line, so its deletion has to be deferred. The QPointer
        // turns null when the widget is destroyed, and the waiting check runs the event loop until
        // then.
        QPointer<ManualInputView> gone(pane);
        QTRY_VERIFY(!gone);

        // Opened again, the pane starts empty.
        g.glass.toggleInputMode();
        QVERIFY(g.glass.inputModeHosting());
        QVERIFY(g.glass.inputModeHosting()->sourceEditor()->toPlainText().isEmpty());
    }

    void typingInThePaneTranslatesAfterThePause()
    {
        Glass g;
        g.glass.toggleInputMode();
        QPlainTextEdit *editor = g.glass.inputModeHosting()->sourceEditor();
        editor->setFocus();
        QTest::keyClicks(editor, QStringLiteral("pear"));
        // Nothing may be sent while the keys are still coming. After the pause the whole word goes
        // out once, so the list holds "pear" and not "p", "pe" and "pea" before it.
        QVERIFY(g.submitted.isEmpty());
        QTRY_COMPARE(g.submitted, QStringList {"pear"});
        QTRY_COMPARE(g.glass.manualInputModel()->translatedText(), QStringLiteral("譯:pear"));
    }

    // The pane needs a callback to send its text to. Without one the mode flag and the hint still
    // change, but inputModeHosting() stays null, so callers have to check it even in typed input
    // mode.
    void withoutAManualTextCallbackTheModeSwitchesWithoutAPane()
    {
        GlassView glass;
        glass.resize(480, 280);
        glass.toggleInputMode();
        QVERIFY(glass.isManualInputMode());
        QVERIFY(!glass.inputModeHosting());
        QCOMPARE(hintText(glass), QStringLiteral("手動輸入"));
        glass.toggleInputMode();
        QVERIFY(!glass.isManualInputMode());
    }
};

QTEST_MAIN(TestGlassViewModes)
#include "tst_GlassViewModes.moc"
