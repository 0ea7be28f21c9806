#include "settingswindow/HotkeyButton.h"

#include "localization/LocalizedString.h"
#include "platform/UnshiftedKey.h"
#include "platform/VirtualKeyTable.h"

#include <QKeyEvent>

namespace {
using VirtualKeyTable::returnKeyCode;
constexpr int escapeKeyCode = 53;

bool isFunctionKey(int key)
{
    return (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        || (key >= Qt::Key_Left && key <= Qt::Key_Down);
}

bool isArrowKey(int key)
{
    return key >= Qt::Key_Left && key <= Qt::Key_Down;
}

// The settings' code of the key pressed, by the key itself rather than what Shift made it type,
// so Ctrl+Shift+1 is the 1 key (Qt reports "!"). Events without a native key (synthesised
// ones) fall back to Qt's key.
std::optional<int> pressedKeyCode(const QKeyEvent *event)
{
    if (const auto keysym = UnshiftedKey::keysym(event->nativeScanCode())) {
        if (const auto code = VirtualKeyTable::macCodeForKeysym(*keysym))
            return code;
    }
    return VirtualKeyTable::macCodeForQtKey(event->key());
}
} // namespace

HotkeyButton::HotkeyButton(QWidget *parent)
    : QPushButton(parent)
    , m_defaultTitle(localizedString(QStringLiteral("未設定")))
{
    setFocusPolicy(Qt::StrongFocus);
}

quint32 HotkeyButton::modifierFlags(Qt::KeyboardModifiers modifiers, int key)
{
    auto flags = quint32(VirtualKeyTable::macFlagsForQtModifiers(modifiers));
    if ((modifiers & Qt::KeypadModifier) || isArrowKey(key))
        flags |= numericPadFlag;
    if (isFunctionKey(key))
        flags |= functionFlag;
    return flags;
}

QString HotkeyButton::displayText(quint32 flags, int keyCode)
{
    return VirtualKeyTable::displayText(flags, keyCode);
}

void HotkeyButton::startRecording()
{
    if (m_isRecording)
        return;
    m_isRecording = true;
    setFocus(Qt::OtherFocusReason);
    setText(localizedString(QStringLiteral("請按下組合鍵... (按 ESC 取消)")));
    update();
}

void HotkeyButton::stopRecording(const QString &newTitle)
{
    if (!newTitle.isEmpty())
        m_defaultTitle = newTitle;
    endRecording();
}

void HotkeyButton::endRecording()
{
    // Cleared first, so the focus change below does not stop a second time.
    m_isRecording = false;
    setText(m_defaultTitle);
    clearFocus();
    update();
}

bool HotkeyButton::handleRecordingKey(QKeyEvent *event)
{
    if (!m_isRecording)
        return false;
    const int key = event->key();
    // Modifier keys alone are no combination yet.
    if (key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Shift || key == Qt::Key_Meta
        || key == Qt::Key_Super_L || key == Qt::Key_Super_R || key == Qt::Key_AltGr)
        return true;
    const std::optional<int> code = pressedKeyCode(event);
    if (code == escapeKeyCode && onHotkeyCleared) {
        stopRecording(onHotkeyCleared());
        return true;
    }
    // The keypad's Enter ends recording as Return does; it has no code of its own to record.
    if (code == returnKeyCode || key == Qt::Key_Enter || code == escapeKeyCode) {
        endRecording();
        return true;
    }
    // Keys the settings have no code for cannot be grabbed later: recording goes on.
    if (!code)
        return true;
    const quint32 flags
        = modifierFlags(event->modifiers(), *VirtualKeyTable::qtKeyForMacCode(*code));
    const QString text = displayText(flags, *code);
    if (text.isEmpty())
        return true;
    // A combination that is not taken leaves the hot key in force on the button.
    if (onHotkeyChanged && !onHotkeyChanged(flags & 0xFFFF0000u, quint16(*code), text)) {
        endRecording();
        return true;
    }
    stopRecording(text);
    return true;
}

void HotkeyButton::mousePressEvent(QMouseEvent *event)
{
    // No click tracking: pressing starts recording and the button has no action.
    event->accept();
    startRecording();
}

void HotkeyButton::keyPressEvent(QKeyEvent *event)
{
    if (handleRecordingKey(event))
        return;
    // Keyboard users start recording the way a click does.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        startRecording();
        return;
    }
    QPushButton::keyPressEvent(event);
}

bool HotkeyButton::event(QEvent *event)
{
    // While recording, every combination is the recorder's, never a shortcut of the window.
    if (event->type() == QEvent::ShortcutOverride && m_isRecording) {
        event->accept();
        return true;
    }
    return QPushButton::event(event);
}

void HotkeyButton::focusOutEvent(QFocusEvent *event)
{
    if (m_isRecording)
        endRecording();
    QPushButton::focusOutEvent(event);
}
