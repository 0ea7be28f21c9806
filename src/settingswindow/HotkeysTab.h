#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class HotkeyButton;
class QLabel;
class SettingsView;

// The hot-key tab: the recorder of the show / hide hot key and the fixed translate hot key.
class HotkeysTab : public QWidget
{
    Q_OBJECT
public:
    explicit HotkeysTab(SettingsView &view);

    // Whether a recorded combination (modifier flags, key code) may become the hot key.
    using HotkeyAcceptance = std::function<bool(quint32 modifiers, quint16 keyCode)>;
    // Makes the recorder store what it records (and clear on Escape) in the settings; a
    // combination that accepts refuses is not stored.
    static void connectToSettings(HotkeyButton *recorder, HotkeyAcceptance accepts = {});
    // Stores a recorded hot key and asks for it to be registered again.
    static void storeHotkey(quint32 modifiers, quint16 keyCode, const QString &displayText);
    // Removes the stored hot key, so the default Alt+T is in force again, and asks for it to be
    // registered again.
    static void clearHotkey();
    // The stored hot key as the desktop writes it; "Alt+T" while none is stored.
    static QString storedHotkeyText();

private:
    // The line under the recorder that says why a combination was refused; empty hides it.
    void showRefusal(const QString &reasonKey);

    HotkeyButton *m_recorder = nullptr;
    QLabel *m_refusal = nullptr;
    QString m_refusalKey;
};
