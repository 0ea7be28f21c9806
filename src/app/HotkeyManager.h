#pragma once

#include "platform/GlobalKeyGrab.h"

#include <QObject>

#include <functional>
#include <optional>

class UserDefaults;

// The program's two system-wide hot keys (the user's toggle key, Alt+T unless changed, and the
// fixed Alt+Return that translates the area under the panel) and its Escape key, which hides
// the panel while the panel is the active window. It only reports, through the callbacks.
class HotkeyManager : public QObject
{
    Q_OBJECT
public:
    static HotkeyManager &shared();

    std::function<void()> onToggleWindow;
    std::function<void()> onHideWindow;
    std::function<void()> onTranslateCurrentArea;

    // The toggle key as the menus show it: the settings' modifier flags and a Qt key (0 when
    // no key is registered or the stored key code is unknown).
    using MenuShortcutCallback = std::function<void(qint64 modifierFlags, int qtKey)>;

    // (Re)registers both hot keys and the Escape watch, then hands the toggle key to callback.
    // A toggle key that would take a plain typing key from every program is refused, and the
    // previous one is kept.
    void registerHotkeys(const UserDefaults &store, const MenuShortcutCallback &callback);
    void unregisterHotkeys();

    bool isToggleHotkeyRegistered() const { return m_grab.isGrabbed(toggleId); }
    bool isTranslateHotkeyRegistered() const { return m_grab.isGrabbed(translateId); }

    // The toggle key the settings ask for.
    struct Hotkey
    {
        int code = 0;
        qint64 modifierFlags = 0;
        friend bool operator==(const Hotkey &, const Hotkey &) = default;
    };
    // Without Ctrl, Alt or Super, a letter, digit, space, Return, Tab or Backspace would stop
    // working in every other program.
    static bool takesTypingKey(const Hotkey &hotkey);
    // Why hotkey could not be the toggle key, as a text key to look up; empty when it can. A key
    // another program holds is tried on the X server, without giving up the key in force.
    QString refusal(const Hotkey &hotkey);
    // The modifier value of the registration line.
    static int carbonModifiers(qint64 modifierFlags);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit HotkeyManager(QObject *parent = nullptr);

    static constexpr int toggleId = 1;
    static constexpr int translateId = 2;
    // A grab held only while refusal() tries a key.
    static constexpr int probeId = 3;
    // The registration status codes the registration lines report.
    static constexpr int hotKeyExistsStatus = -9878;
    static constexpr int hotKeyInvalidStatus = -9879;

    static int statusCode(GlobalKeyGrab::Status status);
    void registerToggle(const Hotkey &hotkey);
    void registerTranslate();
    void handlePressed(int id);

    GlobalKeyGrab m_grab;
    // The toggle key last accepted, registered or not.
    std::optional<Hotkey> m_toggle;
    bool m_watchesEscape = false;
    bool m_toldNoDisplay = false;
};
