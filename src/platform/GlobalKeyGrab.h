#pragma once

#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QObject>
#include <QSet>
#include <Qt>

// System-wide keys: a passive grab of the key on the root window, in every combination of the
// lock modifiers (Caps Lock, Num Lock) so the key works whatever their state. Presses reach
// pressed() from the application's own X connection; a held key's auto-repeat does not.
class GlobalKeyGrab : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    enum class Status {
        grabbed,
        // Another client holds the same key and modifiers.
        alreadyTaken,
        // The keyboard has no key for the keysym.
        noSuchKey,
        // The program does not run on an X11 display.
        noDisplay,
    };

    explicit GlobalKeyGrab(QObject *parent = nullptr);
    ~GlobalKeyGrab() override;

    static bool isAvailable();
    // Replaces a grab already held under id. Modifiers other than Shift, Control, Alt and Meta
    // (Super) are ignored.
    Status grab(int id, quint32 keysym, Qt::KeyboardModifiers modifiers);
    void release(int id);
    bool isGrabbed(int id) const { return m_grabs.contains(id); }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

signals:
    void pressed(int id);

private:
    struct Grab
    {
        quint8 keycode = 0;
        quint16 modifiers = 0;
    };
    // The X masks of the modifiers on this keyboard's modifier map.
    struct ModifierMasks
    {
        quint16 alt = 0;
        quint16 super = 0;
        quint16 numLock = 0;
    };

    static ModifierMasks modifierMasks();
    static QList<quint16> lockVariants(const ModifierMasks &masks);
    int grabAt(quint8 keycode, quint16 state) const;

    QHash<int, Grab> m_grabs;
    ModifierMasks m_masks;
    // Grabs whose key is down: a press while down is the key's auto-repeat.
    QSet<int> m_held;
    // A release and a press with one time stamp are auto-repeat too (on servers that report
    // repeat as release-press pairs).
    quint32 m_lastReleaseTime = 0;
    quint8 m_lastReleaseKeycode = 0;
};
