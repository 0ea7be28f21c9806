#pragma once

#include "platform/VirtualKeyTable.h"

#include <QPushButton>
#include <QString>

#include <functional>

class QKeyEvent;

// The recorder of the show / hide hot key: a click starts recording, the next key combination
// becomes the hot key (unless it is refused), Escape clears it back to the default, and Return
// (or leaving the button) ends recording unchanged.
class HotkeyButton : public QPushButton
{
    Q_OBJECT
public:
    // The settings' modifier flags.
    static constexpr quint32 controlFlag = VirtualKeyTable::controlFlag;
    static constexpr quint32 optionFlag = VirtualKeyTable::optionFlag;
    static constexpr quint32 shiftFlag = VirtualKeyTable::shiftFlag;
    static constexpr quint32 commandFlag = VirtualKeyTable::commandFlag;
    static constexpr quint32 numericPadFlag = 0x200000;
    static constexpr quint32 functionFlag = 0x800000;

    explicit HotkeyButton(QWidget *parent = nullptr);

    // Told about each recorded combination: modifier flags, virtual key code, display text.
    // Answers whether the combination was taken; one that was not leaves the resting title.
    std::function<bool(quint32 modifiers, quint16 keyCode, const QString &displayText)>
        onHotkeyChanged;
    // Told when Escape clears the hot key back to the default; returns the new resting title.
    std::function<QString()> onHotkeyCleared;

    bool isRecording() const { return m_isRecording; }
    QString defaultTitle() const { return m_defaultTitle; }
    void startRecording();
    void stopRecording(const QString &newTitle = {});
    bool handleRecordingKey(QKeyEvent *event);

    // The combination's flags (Control, Alt, Shift, Super; the keypad and the function keys
    // keep their own flags), as the settings keep them, and its text as the desktop writes it.
    static quint32 modifierFlags(Qt::KeyboardModifiers modifiers, int key);
    static QString displayText(quint32 flags, int keyCode);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void endRecording();

    bool m_isRecording = false;
    QString m_defaultTitle;
};
