/*
 * Turns the stored toggle key into a system-wide grab, holds a fixed Alt+Return grab beside it,
 * and passes presses on to the callbacks. Registration settles the key in m_toggle, releases both
 * grabs, grabs again, reports the key to the menus and then watches Escape. Grab presses arrive
 * from m_grab and are told apart by id, while Escape comes through an application event filter and
 * needs no grab. A candidate key is tried on the same grab object under a third id, so the two ids
 * in force stay untouched.
 */
#include "app/HotkeyManager.h"

#include "panel/TransparentWindow.h"
#include "platform/VirtualKeyTable.h"
#include "settings/SettingsKeys.h"
#include "settings/UserDefaults.h"

#include <QApplication>
#include <QKeyEvent>

#include <cstdio>

namespace {
void printLine(const QString &line)
{
    std::printf("%s\n", line.toUtf8().constData());
    // Stdout is fully buffered when it goes to a file or pipe; without the flush a line could stay
    // unseen until exit.
    std::fflush(stdout);
}
} // namespace

HotkeyManager &HotkeyManager::shared()
{
    // The application object owns the instance, so the first call must come after QApplication is
    // constructed and none after it is destroyed.
    static HotkeyManager *instance = new HotkeyManager(qApp);
    return *instance;
}

HotkeyManager::HotkeyManager(QObject *parent)
    : QObject(parent)
{
    // Queued, so a callback runs from the event loop and not inside the grab's own signal, even
    // when it registers the keys again.
    connect(&m_grab, &GlobalKeyGrab::pressed, this, &HotkeyManager::handlePressed,
            Qt::QueuedConnection);
}

bool HotkeyManager::takesTypingKey(const Hotkey &hotkey)
{
    using namespace VirtualKeyTable;
    // Shift is left out on purpose: Shift+A still types a letter, so it counts as a typing key.
    if (hotkey.modifierFlags & (controlFlag | optionFlag | commandFlag))
        return false;
    const std::optional<int> key = qtKeyForMacCode(hotkey.code);
    if (!key)
        return false;
    return (*key >= Qt::Key_A && *key <= Qt::Key_Z) || (*key >= Qt::Key_0 && *key <= Qt::Key_9)
        || *key == Qt::Key_Space || *key == Qt::Key_Return || *key == Qt::Key_Tab
        || *key == Qt::Key_Backspace;
}

QString HotkeyManager::refusal(const Hotkey &hotkey)
{
    using namespace VirtualKeyTable;
    const QString noSuchKey = QStringLiteral("這個按鍵無法設為全域快捷鍵，請換一個。");
    if (takesTypingKey(hotkey))
        return QStringLiteral("這個組合鍵沒有 Ctrl、Alt 或 Super，會佔用所有程式的這個按鍵，"
                              "請加上其中一個。");
    // The whole modifier value is compared, so Alt+Shift+Return passes here and goes on to the
    // trial grab.
    if (hotkey == Hotkey {returnKeyCode, optionFlag})
        return QStringLiteral("這個組合鍵已用於「翻譯目前區域」，請換一組。");
    const std::optional<quint32> keysym = keysymForMacCode(hotkey.code);
    if (!keysym)
        return noSuchKey;
    // The key in force is ours already; trying it again would release it.
    if (!GlobalKeyGrab::isAvailable() || (m_toggle == hotkey && isToggleHotkeyRegistered()))
        return {};
    // The key is held just long enough to learn its status.
    const GlobalKeyGrab::Status status
        = m_grab.grab(probeId, *keysym, qtModifiersForMacFlags(hotkey.modifierFlags));
    m_grab.release(probeId);
    switch (status) {
    case GlobalKeyGrab::Status::alreadyTaken:
        return QStringLiteral("這個組合鍵已被其他程式使用，請換一組。");
    case GlobalKeyGrab::Status::noSuchKey:
        return noSuchKey;
    case GlobalKeyGrab::Status::grabbed:
    // With no display the key cannot be tried, which is not a reason to refuse it.
    case GlobalKeyGrab::Status::noDisplay:
        break;
    }
    return {};
}

// Option with Shift gives 0x0800 | 0x0200 = 0x0a00, which the registration line prints in decimal
// as 2560. The grab itself takes Qt modifiers instead.
int HotkeyManager::carbonModifiers(qint64 modifierFlags)
{
    using namespace VirtualKeyTable;
    int modifiers = 0;
    if (modifierFlags & commandFlag)
        modifiers |= 0x0100;
    if (modifierFlags & shiftFlag)
        modifiers |= 0x0200;
    if (modifierFlags & optionFlag)
        modifiers |= 0x0800;
    if (modifierFlags & controlFlag)
        modifiers |= 0x1000;
    return modifiers;
}

int HotkeyManager::statusCode(GlobalKeyGrab::Status status)
{
    return status == GlobalKeyGrab::Status::alreadyTaken ? hotKeyExistsStatus : hotKeyInvalidStatus;
}

void HotkeyManager::registerHotkeys(const UserDefaults &store, const MenuShortcutCallback &callback)
{
    const Hotkey wanted {Settings::hotkeyCode(store), Settings::hotkeyModifiers(store)};
    if (takesTypingKey(wanted)) {
        printLine(QStringLiteral("  ⚠ 熱鍵 keyCode=%1 沒有 Ctrl、Alt 或 Super，會佔用所有程式的"
                                 "這個按鍵，不註冊；保留先前的熱鍵")
                      .arg(wanted.code));
        // A file written before such keys were refused must not leave the panel without one.
        if (!m_toggle)
            m_toggle = Hotkey {SettingsKeys::defaultHotkeyCode, SettingsKeys::optionModifierFlag};
    } else {
        m_toggle = wanted;
    }

    // Both ids are used again below, so the old grabs go first.
    unregisterHotkeys();
    if (m_watchesEscape) {
        qApp->removeEventFilter(this);
        m_watchesEscape = false;
    }

    if (GlobalKeyGrab::isAvailable()) {
        if (m_toggle)
            registerToggle(*m_toggle);
        registerTranslate();
    } else if (!m_toldNoDisplay) {
        m_toldNoDisplay = true;
        printLine(QStringLiteral("  ⚠ 全域熱鍵需要 X11（Xorg）工作階段；這個工作階段不註冊熱鍵，"
                                 "選單仍可使用"));
    }

    // The menus show the key the code names, whatever the stored display string says.
    if (callback) {
        // The accepted key is reported even if its grab failed. A code without a Qt key gives 0,
        // with the modifiers still passed.
        const std::optional<int> key
            = m_toggle ? VirtualKeyTable::qtKeyForMacCode(m_toggle->code) : std::nullopt;
        callback(m_toggle ? m_toggle->modifierFlags : 0, key.value_or(0));
    }

    // Qt runs the filter installed last first, so each registration puts this one ahead of earlier
    // application filters.
    qApp->installEventFilter(this);
    m_watchesEscape = true;
}

// A failed grab leaves m_toggle set; only isToggleHotkeyRegistered() tells the difference.
void HotkeyManager::registerToggle(const Hotkey &hotkey)
{
    const std::optional<quint32> keysym = VirtualKeyTable::keysymForMacCode(hotkey.code);
    const GlobalKeyGrab::Status status = keysym
        ? m_grab.grab(toggleId, *keysym,
                      VirtualKeyTable::qtModifiersForMacFlags(hotkey.modifierFlags))
        : GlobalKeyGrab::Status::noSuchKey;
    if (status == GlobalKeyGrab::Status::grabbed) {
        printLine(QStringLiteral("  ✅ Carbon 熱鍵已註冊 keyCode=%1 carbonMods=%2")
                      .arg(hotkey.code)
                      .arg(carbonModifiers(hotkey.modifierFlags)));
    } else {
        printLine(QStringLiteral("  ⚠ Carbon RegisterEventHotKey 失敗，OSStatus=%1")
                      .arg(statusCode(status)));
    }
}

void HotkeyManager::registerTranslate()
{
    // The keysym is used unchecked, so the key table must keep an entry for returnKeyCode.
    const GlobalKeyGrab::Status status = m_grab.grab(
        translateId, *VirtualKeyTable::keysymForMacCode(VirtualKeyTable::returnKeyCode),
        Qt::AltModifier);
    if (status != GlobalKeyGrab::Status::grabbed) {
        printLine(QStringLiteral("  ⚠ ⌥Return 全域翻譯快捷鍵註冊失敗，OSStatus=%1")
                      .arg(statusCode(status)));
    }
}

void HotkeyManager::unregisterHotkeys()
{
    m_grab.release(toggleId);
    m_grab.release(translateId);
}

// A press with an empty callback is dropped, as is one that arrives under probeId.
void HotkeyManager::handlePressed(int id)
{
    // Each callback is read when the press is handled, so a later change of it counts.
    if (id == toggleId && onToggleWindow)
        onToggleWindow();
    else if (id == translateId && onTranslateCurrentArea)
        onTranslateCurrentArea();
}

bool HotkeyManager::eventFilter(QObject *watched, QEvent *event)
{
    // Qt also delivers a key to the native window object; skipping non-widgets avoids acting on it
    // there and keeps the cast below valid.
    if (event->type() != QEvent::KeyPress
        || static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape || !watched->isWidgetType())
        return false;
    // Only a key meant for the panel itself: an open menu or another window keeps its Escape.
    QWidget *window = static_cast<QWidget *>(watched)->window();
    if (window != QApplication::activeWindow() || !qobject_cast<TransparentWindow *>(window))
        return false;
    if (onHideWindow)
        onHideWindow();
    // The key is consumed even without a callback, so no widget in the panel sees this Escape.
    return true;
}
