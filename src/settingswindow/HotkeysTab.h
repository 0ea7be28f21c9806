#pragma once

#include <QWidget>

class HotkeyButton;
class SettingsView;

// The hot-key tab: the recorder of the show / hide hot key and the fixed translate hot key.
class HotkeysTab : public QWidget
{
    Q_OBJECT
public:
    explicit HotkeysTab(SettingsView &view);

    // Makes the recorder store what it records (and clear on Escape) in the settings.
    static void connectToSettings(HotkeyButton *recorder);
    // Stores a recorded hot key and asks for it to be registered again.
    static void storeHotkey(quint32 modifiers, quint16 keyCode, const QString &displayText);
    // Removes the stored hot key, so the default ⌥T is in force again, and asks for it to be
    // registered again.
    static void clearHotkey();
    // The stored hot key's text; "⌥T" while none is stored.
    static QString storedHotkeyText();

private:
    HotkeyButton *m_recorder = nullptr;
};
