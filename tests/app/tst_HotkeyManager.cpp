/*
 * Feeds stored hot-key settings to the shared HotkeyManager and checks the flags and Qt key its
 * callback reports for the menus. The registration tests go through registerFrom, which empties
 * the store, writes the given values, registers and returns what the callback received. The
 * manager is one object for the whole run, so a registration made in one test is still there for
 * the next; Qt Test runs the slots in the order they are declared, and the first slot depends on
 * that. takesTypingKey and carbonModifiers are checked directly, without the store.
 */
#include "app/HotkeyManager.h"
#include "platform/VirtualKeyTable.h"
#include "settings/SettingsKeys.h"
#include "settings/UserDefaults.h"
#include "support/StdoutCapture.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace VirtualKeyTable;

namespace {
struct Shown
{
    // Neither -1 is a value a test expects, so a callback that never ran fails the comparison.
    // Zero would not do: flags 0 means no modifier and key 0 means no key, and both are expected
    // in some rows.
    qint64 flags = -1;
    int key = -1;
};

// Registers from a store holding the given values and returns what the menu is told.
Shown registerFrom(UserDefaults &store, const QVariantMap &values)
{
    // The store is shared by the whole class, so a value left by an earlier row, such as a
    // hotkeyString, would otherwise mix with this one's.
    for (const QString &key : store.storedKeys())
        store.remove(key);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        store.set(it.key(), it.value());
    Shown shown;
    // The lambda writes to a local by reference and the result is read right after the call, so
    // this relies on the callback running before registerHotkeys returns.
    HotkeyManager::shared().registerHotkeys(store, [&shown](qint64 flags, int key) {
        shown = {flags, key};
    });
    return shown;
}
} // namespace

class TestHotkeyManager : public QObject
{
    Q_OBJECT
private:
    // Declared before m_store so that it is destroyed after it: the store's folder still exists
    // while the store goes away.
    QTemporaryDir m_folder;
    std::unique_ptr<UserDefaults> m_store;

private slots:
    void initTestCase()
    {
        m_store = std::make_unique<UserDefaults>(m_folder.filePath("settings.json"));
    }

    // Runs first: the shared manager says it once per run. The first registration is the
    // launch's: a refused key stored by an older version gives the default, never no key.
    void withoutX11TheMenusStillGetTheKey()
    {
        Shown first;
        Shown second;
        const QStringList lines = capturedStdout([&] {
            // Nothing is registered yet, so there is no previous key to keep and the refused pair
            // gives way to Alt+T. refusedKeyKeepsThePreviousOne covers the other case.
            first = registerFrom(
                *m_store, {{SettingsKeys::hotkeyCode, 0}, {SettingsKeys::hotkeyModifiers, 0}});
            second = registerFrom(*m_store, {});
        });
        // Only the first registration is refused, hence one keyCode=0 line. Both registrations run
        // inside one capture so that a repeated X11 line would be counted.
        QCOMPARE(lines.filter(QStringLiteral("keyCode=0")).size(), 1);
        QCOMPARE(lines.filter(QStringLiteral("X11")).size(), 1);
        QVERIFY(lines.filter(QStringLiteral("Carbon")).isEmpty());
        QVERIFY(!HotkeyManager::shared().isToggleHotkeyRegistered());
        QCOMPARE(first.flags, optionFlag);
        QCOMPARE(first.key, int(Qt::Key_T));
        QCOMPARE(second.key, int(Qt::Key_T));
    }

    void menuShortcutComesFromTheKeyCode_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<qint64>("flags");
        QTest::addColumn<int>("key");
        QTest::newRow("empty store: Alt+T") << QVariantMap() << optionFlag << int(Qt::Key_T);
        QTest::newRow("Control Option K")
            << QVariantMap {{SettingsKeys::hotkeyCode, 40},
                            {SettingsKeys::hotkeyModifiers, controlFlag | optionFlag},
                            {SettingsKeys::hotkeyString, QStringLiteral("⌃⌥K")}}
            << (controlFlag | optionFlag) << int(Qt::Key_K);
        // The display string's last character would be "5".
        QTest::newRow("function key")
            << QVariantMap {{SettingsKeys::hotkeyCode, 96},
                            {SettingsKeys::hotkeyModifiers, optionFlag},
                            {SettingsKeys::hotkeyString, QStringLiteral("⌥F5")}}
            << optionFlag << int(Qt::Key_F5);
        QTest::newRow("a plain function key is allowed")
            << QVariantMap {{SettingsKeys::hotkeyCode, 96}, {SettingsKeys::hotkeyModifiers, 0}}
            << qint64(0) << int(Qt::Key_F5);
        // The modifiers are still reported for a code that maps to no key; the key alone becomes
        // 0.
        QTest::newRow("unknown code shows no key")
            << QVariantMap {{SettingsKeys::hotkeyCode, 200},
                            {SettingsKeys::hotkeyModifiers, commandFlag}}
            << commandFlag << 0;
    }
    void menuShortcutComesFromTheKeyCode()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(qint64, flags);
        QFETCH(int, key);
        const Shown shown = registerFrom(*m_store, stored);
        QCOMPARE(shown.flags, flags);
        QCOMPARE(shown.key, key);
    }

    void typingKeysNeedAModifier_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<qint64>("flags");
        QTest::addColumn<bool>("refused");
        QTest::newRow("T") << 17 << qint64(0) << true;
        // Shift alone does not count as a modifier here, because Shift+T is still ordinary typing.
        // Control, Option or Command each lift the refusal, and function keys need none of them.
        QTest::newRow("Shift T") << 17 << shiftFlag << true;
        QTest::newRow("digit 1") << 18 << qint64(0) << true;
        QTest::newRow("Space") << 49 << qint64(0) << true;
        QTest::newRow("Return") << 36 << shiftFlag << true;
        QTest::newRow("Tab") << 48 << qint64(0) << true;
        QTest::newRow("Backspace") << 51 << qint64(0) << true;
        QTest::newRow("Alt T") << 17 << optionFlag << false;
        QTest::newRow("Control Space") << 49 << controlFlag << false;
        QTest::newRow("Super 1") << 18 << commandFlag << false;
        QTest::newRow("F5") << 96 << qint64(0) << false;
        QTest::newRow("Shift F5") << 96 << shiftFlag << false;
        QTest::newRow("comma") << 43 << qint64(0) << false;
        QTest::newRow("unknown code") << 200 << qint64(0) << false;
    }
    void typingKeysNeedAModifier()
    {
        QFETCH(int, code);
        QFETCH(qint64, flags);
        QFETCH(bool, refused);
        QCOMPARE(HotkeyManager::takesTypingKey({code, flags}), refused);
    }

    void refusedKeyKeepsThePreviousOne()
    {
        // Sets the state the test needs whatever ran before: code 40 with Control becomes the key
        // in force. The next registration, code 17 without a modifier, is refused, so the callback
        // must report Control and K again instead of the default Alt+T.
        registerFrom(
            *m_store,
            {{SettingsKeys::hotkeyCode, 40}, {SettingsKeys::hotkeyModifiers, controlFlag}});
        Shown shown;
        const QStringList lines = capturedStdout([&] {
            shown = registerFrom(
                *m_store, {{SettingsKeys::hotkeyCode, 17}, {SettingsKeys::hotkeyModifiers, 0}});
        });
        QCOMPARE(lines.filter(QStringLiteral("keyCode=17")).size(), 1);
        QCOMPARE(shown.flags, controlFlag);
        QCOMPARE(shown.key, int(Qt::Key_K));
    }

    void carbonModifiers_data()
    {
        QTest::addColumn<qint64>("flags");
        QTest::addColumn<int>("carbon");
        QTest::newRow("none") << qint64(0) << 0;
        QTest::newRow("Option") << optionFlag << 2048;
        // The Carbon masks add up: Command 256 plus Shift 512 gives 768.
        QTest::newRow("Command Shift") << (commandFlag | shiftFlag) << 768;
        QTest::newRow("Control") << controlFlag << 0x1000;
        // Only the four modifiers are translated. Bits 16 and 23 have no counterpart in the
        // result, so flags holding just these give 0.
        QTest::newRow("other bits only") << ((qint64(1) << 16) | (qint64(1) << 23)) << 0;
    }
    void carbonModifiers()
    {
        QFETCH(qint64, flags);
        QFETCH(int, carbon);
        QCOMPARE(HotkeyManager::carbonModifiers(flags), carbon);
    }
};

QTEST_MAIN(TestHotkeyManager)
#include "tst_HotkeyManager.moc"
