/*
 * Drives the program's global hotkeys with real key presses on an X display and checks what the
 * panel, the menus and the printed log lines do in answer. One delegate, launched in
 * initTestCase(), serves all the tests, so each test starts from the state that cleanup()
 * restores: locks off, settings cleared, hotkeys registered anew and the panel active. A test
 * changes the toggle key by storing it and posting a notification, then reads the result from the
 * lines printed meanwhile and from HotkeyManager. Helpers play a rival X client and catch the
 * moment at which a capture hides the panel.
 */
#include "app/AppDelegate.h"
#include "app/HotkeyManager.h"
#include "app/MainMenu.h"
#include "app/StatusMenu.h"
#include "localization/LocalizationManager.h"
#include "panel/ManualInputViewModel.h"
#include "platform/VirtualKeyTable.h"
#include "settings/NotificationCenter.h"
#include "settings/SettingsKeys.h"
#include "settings/UserDefaults.h"
#include "support/KeyboardInput.h"
#include "support/StdoutCapture.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>

#include <X11/keysym.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <cstdlib>
#include <functional>
#include <utility>

using KeyboardInput::xdotool;
using namespace VirtualKeyTable;

namespace {
// The press goes through the X server and not straight to a widget, so it can set off a global key
// grab whichever window has the focus.
void key(const QString &keys)
{
    xdotool({QStringLiteral("key"), keys});
}

// Another program on the same display that holds one key with Alt, as a rival tool would.
class RivalClient
{
public:
    // Opens a connection of its own, because the server refuses a key grab only when a different
    // client already holds the same key and modifiers.
    explicit RivalClient(quint32 keysym)
        : m_connection(xcb_connect(nullptr, nullptr))
    {
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        xcb_key_symbols_t *symbols = xcb_key_symbols_alloc(m_connection);
        xcb_keycode_t *codes = xcb_key_symbols_get_keycode(symbols, keysym);
        // A keysym can sit on several keycodes, and the first one is taken. In a grab request code
        // 0 means any key, so a keysym without a keycode is never reported as held.
        const xcb_keycode_t code = codes ? codes[0] : 0;
        std::free(codes);
        xcb_key_symbols_free(symbols);
        // Waits for the server's verdict, so the grab is either in force or known to have failed
        // when the constructor returns. It covers Alt alone, with no lock on.
        xcb_generic_error_t *error
            = xcb_request_check(m_connection,
                                xcb_grab_key_checked(m_connection, 0, m_root, XCB_MOD_MASK_1, code,
                                                     XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        m_holds = code != 0 && !error;
        std::free(error);
    }
    // Closing the connection makes the server drop the grab, so the key is free once the object
    // leaves its scope.
    ~RivalClient() { xcb_disconnect(m_connection); }
    bool holdsKey() const { return m_holds; }

private:
    xcb_connection_t *m_connection;
    xcb_window_t m_root = 0;
    bool m_holds = false;
};
} // namespace

// Runs an action once, when the object first receives an event of the given type.
class EventWatch : public QObject
{
public:
    EventWatch(QObject *target, QEvent::Type type, std::function<void()> action)
        : m_type(type)
        , m_action(std::move(action))
    {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter is removed and the action emptied before the action runs, so an event of the
        // same type that the action itself causes cannot start it a second time. Returning false
        // lets the watched object handle the event as usual.
        if (event->type() == m_type && m_action) {
            watched->removeEventFilter(this);
            std::exchange(m_action, nullptr)();
        }
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_action;
};

class TestGlobalHotkeys : public QObject
{
    Q_OBJECT
private:
    // Owned here: created in initTestCase() and deleted in cleanupTestCase(), with the tests in
    // between sharing it.
    AppDelegate *m_delegate = nullptr;
    // What the program printed at launch. Launch happens once, so tests that check those lines
    // read them from here.
    QStringList m_launchLines;

    TransparentWindow *panel() const { return m_delegate->window(); }
    // Looked up at each call, so a test sees the item that is in the menu now and not one kept
    // from before a change.
    QAction *toggleItem() const { return StatusMenu::toggleItem(m_delegate->statusItem()->menu()); }

    // Stores the toggle key and announces it, as the settings' recorder does.
    static QStringList storeHotkey(int code, qint64 flags)
    {
        // Both values are stored before the post, so observers never read a new key code with old
        // modifiers. Only lines printed while the post runs are returned, so callers rely on the
        // registration happening within it.
        UserDefaults::standard().set(SettingsKeys::hotkeyCode, code);
        UserDefaults::standard().set(SettingsKeys::hotkeyModifiers, flags);
        return capturedStdout(
            [] { NotificationCenter::shared().post(Notifications::updateGlobalHotkey); });
    }

    // Through the program's own way of showing the panel, which also mends the activation a
    // quick hide and show (the capture's, for one) can leave behind.
    void showActivePanel()
    {
        // toggleWindow() would hide a visible panel, so it is hidden first and the toggle then
        // always shows it.
        if (panel()->isVisible())
            panel()->hide();
        m_delegate->toggleWindow();
        // Shown is not yet mapped: a click meant for the panel would reach the desktop, where
        // the window manager opens its own menu and takes the keyboard.
        QVERIFY(QTest::qWaitForWindowExposed(panel()));
    }

private slots:
    void initTestCase()
    {
        // Comes before the delegate is created, so that the program starts within the isolated
        // environment.
        TestEnvironment::isolate();
        m_delegate = new AppDelegate;
        m_delegate->setRecognizerForTesting(
            [](const QImage &, double) { return QList<RecognizedLine>(); });
        m_launchLines = capturedStdout([this] { m_delegate->applicationDidFinishLaunching(); });
        QVERIFY(QTest::qWaitForWindowExposed(panel()));
    }
    void cleanupTestCase() { delete m_delegate; }
    void init()
    {
        // Automatic captures after the window manager's moves would hide the panel under the
        // keys of these tests.
        UserDefaults::standard().set(SettingsKeys::triggerMode, 1);
    }
    void cleanup()
    {
        // Lock states live in the X server and would outlast the test that set them.
        KeyboardInput::setLock(QStringLiteral("Caps_Lock"), QStringLiteral("Caps Lock"), false);
        KeyboardInput::setLock(QStringLiteral("Num_Lock"), QStringLiteral("Num Lock"), false);
        // The settings are cleared first, so that the post makes the program register the default
        // Alt+T again. This also removes the trigger mode, which init() sets before each test.
        TestEnvironment::clearSettings();
        capturedStdout(
            [] { NotificationCenter::shared().post(Notifications::updateGlobalHotkey); });
        showActivePanel();
        // Right after a grab's hide and show the keyboard focus may come back before Qt
        // counts the panel active again; showing it once more is the program's own mend.
        if (!QTest::qWaitFor([this] { return panel()->isActiveWindow(); }, 2000))
            m_delegate->showPanel();
        QTRY_VERIFY(panel()->isActiveWindow());
    }

    void launchRegistersBothKeys()
    {
        QVERIFY2(m_launchLines.contains(
                     QStringLiteral("  ✅ Carbon 熱鍵已註冊 keyCode=17 carbonMods=2048")),
                 qPrintable(m_launchLines.join('\n')));
        // Success with the translate key prints no line of its own, so a line naming ⌥Return would
        // mean a failure.
        QVERIFY(m_launchLines.filter(QStringLiteral("⌥Return")).isEmpty());
        QVERIFY(HotkeyManager::shared().isToggleHotkeyRegistered());
        QVERIFY(HotkeyManager::shared().isTranslateHotkeyRegistered());
        QCOMPARE(toggleItem()->shortcut(), QKeySequence(Qt::ALT | Qt::Key_T));
    }

    // An X key grab matches the modifier state exactly, and a lock counts as a modifier. Alt+T
    // with Caps Lock on is therefore a different combination from plain Alt+T, and the rows go
    // through the four lock states.
    void altTTogglesWhateverTheLocks_data()
    {
        QTest::addColumn<bool>("capsLock");
        QTest::addColumn<bool>("numLock");
        QTest::newRow("no locks") << false << false;
        QTest::newRow("Caps Lock") << true << false;
        QTest::newRow("Num Lock") << false << true;
        QTest::newRow("both") << true << true;
    }
    void altTTogglesWhateverTheLocks()
    {
        QFETCH(bool, capsLock);
        QFETCH(bool, numLock);
        KeyboardInput::setLock(QStringLiteral("Caps_Lock"), QStringLiteral("Caps Lock"), capsLock);
        KeyboardInput::setLock(QStringLiteral("Num_Lock"), QStringLiteral("Num Lock"), numLock);
        // Makes sure the locks really took the wanted state, as the row would otherwise prove
        // nothing about them.
        QCOMPARE(KeyboardInput::isLockOn(QStringLiteral("Caps Lock")), capsLock);
        QCOMPARE(KeyboardInput::isLockOn(QStringLiteral("Num Lock")), numLock);

        key(QStringLiteral("alt+t"));
        QTRY_VERIFY(!panel()->isVisible());
        key(QStringLiteral("alt+t"));
        QTRY_VERIFY(panel()->isVisible());
        QTRY_VERIFY(panel()->isActiveWindow());
    }

    void altReturnTranslatesTheArea()
    {
        QSignalSpy captures(m_delegate, &AppDelegate::captureStarted);
        key(QStringLiteral("alt+Return"));
        QTRY_COMPARE(captures.size(), 1);
    }

    // Asked for while a capture hides the panel for its grab: the capture under way already
    // reads that area, and the panel is not shown into the grab.
    void altReturnDuringTheGrabLeavesTheGrabAlone()
    {
        QSignalSpy captures(m_delegate, &AppDelegate::captureStarted);
        bool ranDuringTheGrab = false;
        bool shownIntoTheGrab = false;
        // The moment the grab hides the panel.
        EventWatch hidden(panel(), QEvent::Hide, [&] {
            ranDuringTheGrab = true;
            m_delegate->translateCurrentArea();
            shownIntoTheGrab = panel()->isVisible();
        });
        // The Hide event may come only after this call returns, so the watch and the flags it
        // writes stay alive until the end of the test.
        m_delegate->captureAndTranslate();
        QTRY_VERIFY(ranDuringTheGrab);
        QVERIFY(!shownIntoTheGrab);
        // The panel is back only when the grab is over, so a second capture started during the
        // grab would be in the count by now.
        QTRY_VERIFY(panel()->isVisible());
        QCOMPARE(captures.size(), 1);
    }

    void altReturnOnlyShowsAHiddenPanel()
    {
        QSignalSpy captures(m_delegate, &AppDelegate::captureStarted);
        panel()->hide();
        key(QStringLiteral("alt+Return"));
        QTRY_VERIFY(panel()->isVisible());
        // An unwanted capture could start a little after the panel shows, so the zero is checked
        // only after a pause.
        QTest::qWait(300);
        QCOMPARE(captures.size(), 0);
    }

    void altReturnTranslatesTheTypedTextInTypedInputMode()
    {
        GlassView *glass = m_delegate->glassView();
        glass->toggleInputMode();
        QVERIFY(glass->isManualInputMode());
        ManualInputViewModel *model = glass->manualInputModel();
        const ManualInputViewModel::TranslateCallback translate = model->onTranslate;
        QStringList sent;
        model->onTranslate
            = [&sent](const QString &text, ManualInputViewModel::TranslateCompletion) {
                  sent.append(text);
              };
        model->setInputText(QStringLiteral("  hello  "));
        QSignalSpy captures(m_delegate, &AppDelegate::captureStarted);
        key(QStringLiteral("alt+Return"));
        // The typed "  hello  " has to arrive without its surrounding spaces.
        QTRY_COMPARE(sent, QStringList {QStringLiteral("hello")});
        QCOMPARE(captures.size(), 0);
        model->onTranslate = translate;
        glass->toggleInputMode();
        QVERIFY(!glass->isManualInputMode());
    }

    // Each row lets the rival take one of the two keys and expects only that one to fail: with K
    // taken, the toggle key is lost while Alt+Return still registers, and the other way round.
    void keyTakenByAnotherProgramIsReported_data()
    {
        QTest::addColumn<quint32>("rivalKey");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("toggleRegistered");
        QTest::addColumn<bool>("translateRegistered");
        QTest::newRow("toggle key")
            << quint32(XK_k)
            << QStringLiteral("  ⚠ Carbon RegisterEventHotKey 失敗，OSStatus=-9878") << false
            << true;
        QTest::newRow("translate key")
            << quint32(XK_Return)
            << QStringLiteral("  ⚠ ⌥Return 全域翻譯快捷鍵註冊失敗，OSStatus=-9878") << true
            << false;
    }
    void keyTakenByAnotherProgramIsReported()
    {
        QFETCH(quint32, rivalKey);
        QFETCH(QString, line);
        QFETCH(bool, toggleRegistered);
        QFETCH(bool, translateRegistered);
        // The program has held Alt+Return since launch, so without this step the rival could not
        // grab it and holdsKey() would fail.
        HotkeyManager::shared().unregisterHotkeys();
        {
            RivalClient rival(rivalKey);
            QVERIFY(rival.holdsKey());
            const QStringList lines = storeHotkey(40, optionFlag);
            QVERIFY2(lines.contains(line), qPrintable(lines.join('\n')));
            QCOMPARE(HotkeyManager::shared().isToggleHotkeyRegistered(), toggleRegistered);
            QCOMPARE(HotkeyManager::shared().isTranslateHotkeyRegistered(), translateRegistered);
            // The menu shows the key the user chose even when another program holds it.
            QCOMPARE(toggleItem()->shortcut(), QKeySequence(Qt::ALT | Qt::Key_K));
        }
        // The rival went with the block above, so storing the very same key again now has to
        // succeed for both hotkeys.
        const QStringList lines = storeHotkey(40, optionFlag);
        QVERIFY2(lines.contains(QStringLiteral("  ✅ Carbon 熱鍵已註冊 keyCode=40 carbonMods=2048")),
                 qPrintable(lines.join('\n')));
        QVERIFY(HotkeyManager::shared().isToggleHotkeyRegistered());
        QVERIFY(HotkeyManager::shared().isTranslateHotkeyRegistered());
    }

    void changedKeyReplacesTheOldOne()
    {
        const QStringList lines = storeHotkey(40, controlFlag | optionFlag);
        // The Alt key alone is printed as 2048; Ctrl adds 4096, which makes 6144.
        QVERIFY2(lines.contains(QStringLiteral("  ✅ Carbon 熱鍵已註冊 keyCode=40 carbonMods=6144")),
                 qPrintable(lines.join('\n')));
        QCOMPARE(toggleItem()->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_K));

        key(QStringLiteral("ctrl+alt+k"));
        QTRY_VERIFY(!panel()->isVisible());
        // The old key is free again: it no longer reaches the program.
        key(QStringLiteral("alt+t"));
        // A key that does nothing gives no event to wait for, so the test allows time for a wrong
        // reaction before it looks.
        QTest::qWait(500);
        QVERIFY(!panel()->isVisible());
        key(QStringLiteral("ctrl+alt+k"));
        QTRY_VERIFY(panel()->isVisible());
    }

    void plainTypingKeyIsRefused()
    {
        // Key code 17 is the T of the default Alt+T, here without modifiers. The refusal has to be
        // one line that names both the key code and Ctrl.
        const QStringList lines = storeHotkey(17, 0);
        QCOMPARE(lines.filter(QStringLiteral("keyCode=17")).filter(QStringLiteral("Ctrl")).size(),
                 1);
        QCOMPARE(toggleItem()->shortcut(), QKeySequence(Qt::ALT | Qt::Key_T));
        // T still types T everywhere, and the previous key still works.
        key(QStringLiteral("t"));
        QTest::qWait(400);
        QVERIFY(panel()->isVisible());
        key(QStringLiteral("alt+t"));
        QTRY_VERIFY(!panel()->isVisible());
    }

    void escapeHidesOnlyTheActivePanel()
    {
        QLineEdit field;
        field.show();
        field.activateWindow();
        QTRY_VERIFY(field.isActiveWindow());
        field.setText(QStringLiteral("text"));
        // setText() does not emit textEdited, so the single edit counted below can only come from
        // the typed x. As x is sent after Escape, its arrival also shows that Escape has already
        // been dealt with.
        QSignalSpy edits(&field, &QLineEdit::textEdited);
        key(QStringLiteral("Escape"));
        key(QStringLiteral("x"));
        QTRY_COMPARE(edits.size(), 1);
        QVERIFY(panel()->isVisible());

        field.close();
        showActivePanel();
        QTRY_VERIFY(panel()->isActiveWindow());
        key(QStringLiteral("Escape"));
        QTRY_VERIFY(!panel()->isVisible());
    }

    void languageChangeKeepsTheRegisteredShortcut()
    {
        storeHotkey(40, controlFlag | optionFlag);
        // The cache key identifies the icon's contents, so an equal key after the language change
        // shows that the icon was not built again.
        const qint64 iconKey = m_delegate->statusItem()->trayIcon()->icon().cacheKey();
        LocalizationManager::shared().setLanguage(QStringLiteral("en"));
        QCOMPARE(toggleItem()->text(), QStringLiteral("Show/Hide Translation Panel"));
        QCOMPARE(toggleItem()->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_K));
        QStringList titles;
        for (QAction *action : m_delegate->mainMenu()->actions())
            titles.append(action->text());
        QCOMPARE(titles, QStringList({"Lumivane", "Edit", "Translation", "Window"}));
        QCOMPARE(m_delegate->statusItem()->trayIcon()->icon().cacheKey(), iconKey);

        LocalizationManager::shared().setLanguage(QStringLiteral("zh-Hant"));
        QCOMPARE(toggleItem()->text(), QStringLiteral("顯示/隱藏 翻譯板"));
        QCOMPARE(toggleItem()->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_K));
        // The manager is shared by the whole process, so the language is set back for the tests
        // that follow.
        LocalizationManager::shared().setLanguage(QStringLiteral("system"));
    }

    void withoutATrayTheContextMenuHoldsTheStatusItems()
    {
        // Needs a display without a system tray: the program has to have said so once at launch.
        QCOMPARE(m_launchLines.filter(QStringLiteral("系統匣")).size(), 1);
        QVERIFY(QTest::qWaitForWindowExposed(panel()));
        const QPoint centre = panel()->mapToGlobal(panel()->rect().center());
        // Button 3 is the right mouse button, which opens the context menu; button 1 below picks
        // the item.
        xdotool({QStringLiteral("mousemove"), QString::number(centre.x()),
                 QString::number(centre.y()), QStringLiteral("click"), QStringLiteral("3")});
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QAction *toggle = StatusMenu::toggleItem(menu);
        QVERIFY(toggle);
        QVERIFY(menu->actions().contains(m_delegate->mainMenu()->actions().constLast()));
        // The item's rectangle is relative to the menu, while xdotool moves the pointer in screen
        // coordinates.
        const QPoint item = menu->mapToGlobal(menu->actionGeometry(toggle).center());
        xdotool({QStringLiteral("mousemove"), QString::number(item.x()), QString::number(item.y()),
                 QStringLiteral("click"), QStringLiteral("1")});
        QTRY_VERIFY(!panel()->isVisible());
    }

    void applicationShortcutsWork()
    {
        // Close: the panel only hides.
        key(QStringLiteral("ctrl+w"));
        QTRY_VERIFY(!panel()->isVisible());
        for (QAction *action : MainMenu::applicationShortcuts(m_delegate->mainMenu()))
            QVERIFY(action->shortcut() != QKeySequence(Qt::Key_Backspace));
    }

    // In a session without X11 (Wayland) the program says so once and runs on.
    void withoutX11ItSaysSoOnce()
    {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Only the child process gets the offscreen platform; this test itself stays on X11.
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(LUMIVANE_BINARY), {});
        QVERIFY(program.waitForStarted(10000));
        // Gives the program time to start and print before it is told to end.
        QTest::qWait(1500);
        program.terminate();
        QVERIFY(program.waitForFinished(10000));
        const QString output = QString::fromUtf8(program.readAllStandardOutput());
        QCOMPARE(output.count(QStringLiteral("X11（Xorg）")), 1);
        // The toggle key's success and failure lines both contain this word, so its absence shows
        // that no registration was reported either way.
        QVERIFY(!output.contains(QStringLiteral("Carbon")));
        // terminate() sends SIGTERM here, and the program is expected to answer it with an orderly
        // exit.
        QCOMPARE(program.exitCode(), 0);
    }
};

QTEST_MAIN(TestGlobalHotkeys)
#include "tst_GlobalHotkeys_x11.moc"
