/*
 * Sends real key presses with xdotool to the settings window's recorder and checks what is shown,
 * stored and announced. An accepted press is stored and posts updateGlobalHotkey; the observer
 * from initTestCase counts the post and registers the stored key again. When the view's
 * hotkeyRefusal callback returns a text, the store and the key in force stay as they were and the
 * text appears on the refusal line. Before each test row, init puts Ctrl+K in force and builds a
 * new window, so the rows do not depend on each other.
 */
#include "app/HotkeyManager.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizedString.h"
#include "platform/VirtualKeyTable.h"
#include "settings/NotificationCenter.h"
#include "settings/SettingsKeys.h"
#include "settings/UserDefaults.h"
#include "settingswindow/HotkeyButton.h"
#include "settingswindow/HotkeysTab.h"
#include "settingswindow/SettingsView.h"
#include "settingswindow/SettingsWindowController.h"
#include "support/KeyboardInput.h"
#include "support/TestEnvironment.h"

#include <QLabel>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace {
// Serves as the lookup key as well as the Chinese text: realKeyPresses passes it through
// localizedString, so the English row is compared with the English wording.
const QString typingKeyRefusal = QStringLiteral(
    "這個組合鍵沒有 Ctrl、Alt 或 Super，會佔用所有程式的這個按鍵，請加上其中一個。");
} // namespace

// The hot-key tab's recorder fed real key presses through the X server, with the real hot-key
// manager deciding which combinations it takes, as the program wires them.
class TestHotkeyRecorder : public QObject
{
    Q_OBJECT
    std::unique_ptr<SettingsWindowController> m_controller;
    QObject m_context;
    int m_posts = 0;

    // Looked up on each call because m_controller is replaced for every row; a stored pointer
    // would dangle once cleanup has run.
    HotkeyButton *recorder() const
    {
        return m_controller->window()->findChild<HotkeyButton *>(QStringLiteral("hotkeyRecorder"));
    }
    QLabel *refusalLine() const
    {
        return m_controller->window()->findChild<QLabel *>(QStringLiteral("hotkeyRefusal"));
    }
    static void registerStored()
    {
        // The callback is empty since no menu listens here; only the registration itself matters.
        HotkeyManager::shared().registerHotkeys(UserDefaults::standard(), {});
    }

private slots:
    void initTestCase()
    {
        TestEnvironment::isolate();
        // Has to be in place before init stores the first key, since this observer is what turns a
        // stored key into a registered one.
        NotificationCenter::shared().addObserver(Notifications::updateGlobalHotkey, &m_context,
                                                 [this](const QVariant &) {
                                                     ++m_posts;
                                                     registerStored();
                                                 });
    }
    void init()
    {
        TestEnvironment::clearSettings();
        LocalizationManager::shared().setLanguage(QStringLiteral("zh-Hant"));
        // Ctrl+K is in force before each press.
        HotkeysTab::storeHotkey(quint32(VirtualKeyTable::controlFlag), 40,
                                QStringLiteral("Ctrl+K"));
        // Storing Ctrl+K above posts the notification too, so the count starts again here and
        // afterwards covers the key press alone.
        m_posts = 0;
        m_controller = std::make_unique<SettingsWindowController>();
        m_controller->view()->hotkeyRefusal = [](quint32 modifiers, quint16 keyCode) {
            // The order turns round here: the view passes the modifiers first, while the manager's
            // value begins with the key code.
            return HotkeyManager::shared().refusal({keyCode, modifiers});
        };
        // The recorder's page must be the current one. On a page behind another tab the refusal
        // line would not count as visible to the window, whatever its own state, and the check in
        // realKeyPresses would fail.
        m_controller->view()->tabs()->setCurrentIndex(3);
        m_controller->showWindow();
        // Being exposed is not enough: xdotool sends its keys to whichever window has the focus.
        QVERIFY(QTest::qWaitForWindowActive(m_controller->window()));
    }
    void cleanup() { m_controller.reset(); }
    void cleanupTestCase() { HotkeyManager::shared().unregisterHotkeys(); }

    void realKeyPresses_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<qint64>("flags");
        QTest::addColumn<qint64>("code");
        QTest::addColumn<QString>("refusal");
        const QString zh = QStringLiteral("zh-Hant");
        // Qt reports the symbol Shift makes; the key itself is recorded.
        QTest::newRow("Ctrl+Shift+1")
            << zh << "ctrl+shift+1"
            << "Ctrl+Shift+1" << qint64(0x60000) << qint64(18) << QString();
        QTest::newRow("Ctrl+Shift+/")
            << zh << "ctrl+shift+slash"
            << "Ctrl+Shift+/" << qint64(0x60000) << qint64(44) << QString();
        // 0x900000 is Command 0x100000 plus the function flag 0x800000, which the recorder stores
        // along with the modifier. The Home row below expects no such flag: 0xC0000 is just
        // Control 0x40000 and Option 0x80000.
        QTest::newRow("Super+F5 keeps the function flag")
            << zh << "super+F5"
            << "Super+F5" << qint64(0x900000) << qint64(96) << QString();
        QTest::newRow("Ctrl+Alt+Home")
            << zh << "ctrl+alt+Home"
            << "Ctrl+Alt+Home" << qint64(0xC0000) << qint64(115) << QString();
        // Refused: the key in force stays stored and shown, and the tab says why.
        QTest::newRow("a plain letter")
            << zh << "a"
            << "Ctrl+K" << qint64(0x40000) << qint64(40) << typingKeyRefusal;
        QTest::newRow("Shift+A") << zh << "shift+a"
                                 << "Ctrl+K" << qint64(0x40000) << qint64(40) << typingKeyRefusal;
        QTest::newRow("Shift+A, in English")
            << QStringLiteral("en") << "shift+a"
            << "Ctrl+K" << qint64(0x40000) << qint64(40) << typingKeyRefusal;
    }
    void realKeyPresses()
    {
        QFETCH(QString, language);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(QString, refusal);
        LocalizationManager::shared().setLanguage(language);
        QTest::mouseClick(recorder(), Qt::LeftButton);
        QVERIFY(recorder()->isRecording());
        KeyboardInput::xdotool({QStringLiteral("key"), keys});
        // The press arrives through the X server some time after xdotool sends it, so the test
        // waits. Accepted and refused presses both end the recording, which makes this the right
        // moment to check either outcome.
        QTRY_VERIFY(!recorder()->isRecording());

        QCOMPARE(recorder()->text(), shown);
        UserDefaults &store = UserDefaults::standard();
        QTEST(store.integer(SettingsKeys::hotkeyModifiers), "flags");
        QTEST(store.integer(SettingsKeys::hotkeyCode), "code");
        QCOMPARE(store.string(SettingsKeys::hotkeyString), shown);
        // A refused press must post nothing; a post would make the observer register again
        // although no setting has changed.
        QCOMPARE(m_posts, refusal.isEmpty() ? 1 : 0);
        QCOMPARE(refusalLine()->isVisibleTo(m_controller->window()), !refusal.isEmpty());
        QCOMPARE(refusalLine()->text(), localizedString(refusal));
        // Holds for both outcomes: either the new key is registered or Ctrl+K still is.
        QVERIFY(HotkeyManager::shared().isToggleHotkeyRegistered());

        // Escape puts the default back and leaves nothing to tell.
        QTest::mouseClick(recorder(), Qt::LeftButton);
        KeyboardInput::xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        QTRY_VERIFY(!recorder()->isRecording());
        QCOMPARE(recorder()->text(), QStringLiteral("Alt+T"));
        QVERIFY(refusalLine()->isHidden());
    }

    // Keys that never reach the recorder as a press: the program's own translate key, and one
    // the window manager holds (openbox cycles windows with Alt+Tab). Trying a key keeps the
    // one in force.
    void keysHeldElsewhereAreRefused_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<qint64>("flags");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("Alt+Return")
            << 36 << VirtualKeyTable::optionFlag
            << QStringLiteral("這個組合鍵已用於「翻譯目前區域」，請換一組。");
        QTest::newRow("Alt+Tab, the window manager's")
            << 48 << VirtualKeyTable::optionFlag
            << QStringLiteral("這個組合鍵已被其他程式使用，請換一組。");
        // The program itself already holds this combination, and that must not be reported as a
        // conflict.
        QTest::newRow("Ctrl+K, the key in force")
            << 40 << VirtualKeyTable::controlFlag << QString();
        QTest::newRow("Ctrl+Alt+K, free")
            << 40 << (VirtualKeyTable::controlFlag | VirtualKeyTable::optionFlag) << QString();
        // Control is included, so the typing-key rule is not what refuses this row; the code
        // simply has no key.
        QTest::newRow("a code without a key")
            << 200 << VirtualKeyTable::controlFlag
            << QStringLiteral("這個按鍵無法設為全域快捷鍵，請換一個。");
    }
    void keysHeldElsewhereAreRefused()
    {
        QFETCH(int, code);
        QFETCH(qint64, flags);
        // Asks the manager directly, because a combination grabbed elsewhere would not reach the
        // recorder as a press from xdotool.
        QTEST(HotkeyManager::shared().refusal({code, flags}), "refusal");
        // Finding out whether a combination is free must not release the Ctrl+K that init
        // registered.
        QVERIFY(HotkeyManager::shared().isToggleHotkeyRegistered());
    }
};

QTEST_MAIN(TestHotkeyRecorder)
#include "tst_HotkeyRecorder_x11.moc"
