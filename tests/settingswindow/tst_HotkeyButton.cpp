/*
 * Drives the hot-key recorder with synthetic clicks and keys, then compares the button's text, the
 * stored hot-key settings and the number of updateGlobalHotkey posts. Each test puts a
 * RecorderFixture over settings that init() has just cleared. A test that needs an earlier hot key
 * stores it before making the fixture, so the button starts with it and the fixture's counter, not
 * yet connected, stays at zero.
 */
#include "localization/LocalizedString.h"
#include "settings/NotificationCenter.h"
#include "settings/SettingsKeys.h"
#include "settings/UserDefaults.h"
#include "settingswindow/HotkeyButton.h"
#include "settingswindow/HotkeysTab.h"
#include "support/TestEnvironment.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {
const QString promptKey = QStringLiteral("請按下組合鍵... (按 ESC 取消)");

// The recorder in a window of its own, wired to the settings as the hot-key tab wires it, with
// a field that can take the focus away.
struct RecorderFixture
{
    // Owns both widgets below: its layout makes them its children, so they are deleted with it.
    QWidget window;
    HotkeyButton *recorder = new HotkeyButton;
    QLineEdit *other = new QLineEdit;
    QObject context;
    int posts = 0;
    RecorderFixture()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(recorder);
        layout->addWidget(other);
        HotkeysTab::connectToSettings(recorder);
        // Counts posts from here on; anything posted before the fixture existed is not in the
        // total.
        NotificationCenter::shared().addObserver(Notifications::updateGlobalHotkey, &context,
                                                 [this](const QVariant &) { ++posts; });
        window.show();
        window.activateWindow();
        // Keyboard focus works only in an active window, and the focus and Space tests depend on
        // it.
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    // Starts with a real click, not a call, so the button's own mouse handling is tested too.
    void startRecording()
    {
        QTest::mouseClick(recorder, Qt::LeftButton);
        QVERIFY(recorder->isRecording());
        QCOMPARE(recorder->text(), localizedString(promptKey));
    }
};
} // namespace

class TestHotkeyButton : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestEnvironment::isolate(); }
    // Runs before every data row, so each row begins with the default hot key, Alt+T.
    void init() { TestEnvironment::clearSettings(); }

    void recordsACombination_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("flags");
        QTest::addColumn<qint64>("code");
        // The flags are a sum, one bit for each modifier: 0x100000 for Super and 0x20000 for Shift
        // give 0x120000.
        QTest::newRow("command-shift-K")
            << int(Qt::Key_K) << int(Qt::MetaModifier | Qt::ShiftModifier) << "Super+Shift+K"
            << qint64(0x120000) << qint64(40);
        QTest::newRow("option-t is upper-cased")
            << int(Qt::Key_T) << int(Qt::AltModifier) << "Alt+T" << qint64(0x80000) << qint64(17);
        QTest::newRow("a letter alone") << int(Qt::Key_K) << 0 << "K" << qint64(0) << qint64(40);
        // 0x100000 + 0x80000 + 0x40000 + 0x20000 = 0x1E0000. The text has a fixed order, Super,
        // Ctrl, Alt, Shift, whatever the order of the modifiers in the event.
        QTest::newRow("all four in their order")
            << int(Qt::Key_1)
            << int(Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier)
            << "Super+Ctrl+Alt+Shift+1" << qint64(0x1E0000) << qint64(18);
        QTest::newRow("function key keeps its flag")
            << int(Qt::Key_F5) << 0 << "F5" << qint64(0x800000) << qint64(96);
        // 0xA40000 is Ctrl's 0x40000 with 0x200000 and 0x800000 added by the key itself; the last
        // of these is also all that F5 has.
        QTest::newRow("arrow keeps keypad and function flags")
            << int(Qt::Key_Left) << int(Qt::ControlModifier) << "Ctrl+Left" << qint64(0xA40000)
            << qint64(123);
        // Home adds no flag of its own, unlike the arrow: only Ctrl's 0x40000 is stored.
        QTest::newRow("a key without a character") << int(Qt::Key_Home) << int(Qt::ControlModifier)
                                                   << "Ctrl+Home" << qint64(0x40000) << qint64(115);
        QTest::newRow("space") << int(Qt::Key_Space) << int(Qt::ControlModifier) << "Ctrl+Space"
                               << qint64(0x40000) << qint64(49);
    }
    void recordsACombination()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        RecorderFixture f;
        QCOMPARE(f.recorder->text(), QStringLiteral("Alt+T"));
        f.startRecording();
        QTest::keyClick(f.recorder, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(!f.recorder->isRecording());
        QCOMPARE(f.recorder->text(), text);
        UserDefaults &store = UserDefaults::standard();
        QCOMPARE(store.string(SettingsKeys::hotkeyString), text);
        // QTEST compares with the named column of the current row, so these two need no QFETCH.
        QTEST(store.integer(SettingsKeys::hotkeyModifiers), "flags");
        QTEST(store.integer(SettingsKeys::hotkeyCode), "code");
        // Three settings are written, but observers must hear of the new hot key once.
        QCOMPARE(f.posts, 1);
    }

    void endingWithoutACombination_data()
    {
        QTest::addColumn<QString>("how");
        // True where the stored hot key is removed, false where it must survive untouched.
        QTest::addColumn<bool>("clears");
        QTest::newRow("return") << "return" << false;
        QTest::newRow("keypad enter") << "enter" << false;
        QTest::newRow("focus moves away") << "focus" << false;
        QTest::newRow("escape clears to the default") << "escape" << true;
    }
    void endingWithoutACombination()
    {
        QFETCH(QString, how);
        QFETCH(bool, clears);
        UserDefaults &store = UserDefaults::standard();
        // Differs from the default, so a kept hot key (Ctrl+K) and a cleared one (Alt+T) can be
        // told apart by the text.
        HotkeysTab::storeHotkey(0x40000, 40, QStringLiteral("Ctrl+K"));
        RecorderFixture f;
        QCOMPARE(f.recorder->text(), QStringLiteral("Ctrl+K"));
        f.startRecording();
        // A modifier alone, a second press and a key the settings have no code for change
        // nothing: recording goes on.
        QTest::keyClick(f.recorder, Qt::Key_Shift, Qt::ShiftModifier);
        QTest::mouseClick(f.recorder, Qt::LeftButton);
        QTest::keyClick(f.recorder, Qt::Key_Print);
        QVERIFY(f.recorder->isRecording());
        QCOMPARE(f.recorder->text(), localizedString(promptKey));

        if (how == QLatin1String("return"))
            QTest::keyClick(f.recorder, Qt::Key_Return);
        else if (how == QLatin1String("enter"))
            QTest::keyClick(f.recorder, Qt::Key_Enter, Qt::KeypadModifier);
        else if (how == QLatin1String("escape"))
            QTest::keyClick(f.recorder, Qt::Key_Escape);
        else
            f.other->setFocus(Qt::TabFocusReason);
        QVERIFY(!f.recorder->isRecording());
        QCOMPARE(f.recorder->text(), clears ? QStringLiteral("Alt+T") : QStringLiteral("Ctrl+K"));
        // Escape removes the three settings; it does not store the default in them. The button
        // then shows Alt+T with nothing stored.
        QCOMPARE(store.contains(SettingsKeys::hotkeyString), !clears);
        QCOMPARE(store.contains(SettingsKeys::hotkeyCode), !clears);
        QCOMPARE(store.contains(SettingsKeys::hotkeyModifiers), !clears);
        // Only clearing changes the hot key in force, so only clearing posts.
        QCOMPARE(f.posts, clears ? 1 : 0);
    }

    // A combination the acceptance refuses is neither stored nor posted, and the button shows
    // the hot key still in force.
    void aRefusedCombinationLeavesTheKeyInForce()
    {
        HotkeysTab::storeHotkey(0x40000, 40, QStringLiteral("Ctrl+K"));
        RecorderFixture f;
        QList<QPair<quint32, quint16>> asked;
        // The fixture has already wired this button without an acceptance. The checks below hold
        // only if this wiring takes the place of that one; otherwise the combination would still
        // be stored and posted.
        HotkeysTab::connectToSettings(f.recorder, [&asked](quint32 modifiers, quint16 keyCode) {
            asked.append({modifiers, keyCode});
            return false;
        });
        f.startRecording();
        QTest::keyClick(f.recorder, Qt::Key_A, Qt::ShiftModifier);
        QVERIFY(!f.recorder->isRecording());
        // Asked exactly once, with Shift's flag and key code 0. That code is the A key here, so 0
        // must not be read as "no key".
        QCOMPARE(asked, (QList<QPair<quint32, quint16>> {{0x20000, 0}}));
        QCOMPARE(f.recorder->text(), QStringLiteral("Ctrl+K"));
        QCOMPARE(UserDefaults::standard().integer(SettingsKeys::hotkeyCode), 40);
        QCOMPARE(UserDefaults::standard().string(SettingsKeys::hotkeyString),
                 QStringLiteral("Ctrl+K"));
        QCOMPARE(f.posts, 0);
    }

    void spaceOnTheFocusedButtonStartsRecording()
    {
        RecorderFixture f;
        f.recorder->setFocus(Qt::TabFocusReason);
        // keyClick sends a press and a release, and the recorder must still be recording after
        // both.
        QTest::keyClick(f.recorder, Qt::Key_Space);
        QVERIFY(f.recorder->isRecording());
        // While recording, Space is a key like any other: with Ctrl it becomes the combination and
        // does not press the button again.
        QTest::keyClick(f.recorder, Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(UserDefaults::standard().string(SettingsKeys::hotkeyString),
                 QStringLiteral("Ctrl+Space"));
    }

    void combinationsNeverReachTheWindowsShortcuts()
    {
        RecorderFixture f;
        int triggered = 0;
        auto *action = new QAction(&f.window);
        // The same combination as the one recorded below, so the window's action and the recorder
        // compete for one key press.
        action->setShortcut(QKeySequence(Qt::ALT | Qt::Key_T));
        f.window.addAction(action);
        connect(action, &QAction::triggered, [&] { ++triggered; });
        f.startRecording();
        QTest::keyClick(f.recorder, Qt::Key_T, Qt::AltModifier);
        QCOMPARE(triggered, 0);
        // Shows that the key did reach the recorder and was not merely lost. Recording the default
        // combination posts as well.
        QCOMPARE(f.posts, 1);
    }
};

QTEST_MAIN(TestHotkeyButton)
#include "tst_HotkeyButton.moc"
