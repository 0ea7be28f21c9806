/*
 * Grabs keys on the X root window and turns their press events into pressed(id). grab() translates
 * keysym and Qt modifiers into a keycode and an X state, asks for that state with each lock
 * variant, and records it in m_grabs. The native event filter then looks up incoming presses with
 * grabAt() and uses m_held and the last release to tell auto-repeat from a new press. grab(),
 * release() and grabAt() share m_masks, which must be read from the keyboard before a state is
 * built or compared.
 */
#include "platform/GlobalKeyGrab.h"

#include "platform/X11Connection.h"

#include <QCoreApplication>

#include <X11/keysym.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <cstdlib>
#include <memory>

namespace {
constexpr quint8 badAccess = 10;

// Owns the connection's table of key symbols; copying is ruled out because two owners would free
// it twice.
struct KeySymbols
{
    explicit KeySymbols(xcb_connection_t *connection)
        : symbols(xcb_key_symbols_alloc(connection))
    { }
    ~KeySymbols() { xcb_key_symbols_free(symbols); }
    KeySymbols(const KeySymbols &) = delete;
    KeySymbols &operator=(const KeySymbols &) = delete;

    // The first keycode that produces keysym, or 0.
    quint8 keycode(quint32 keysym) const
    {
        if (!symbols)
            return 0;
        // The list is allocated for the caller and ends with XCB_NO_SYMBOL, so an empty list has
        // that mark as its first entry.
        xcb_keycode_t *codes = xcb_key_symbols_get_keycode(symbols, keysym);
        const quint8 first = codes ? codes[0] : 0;
        std::free(codes);
        return first == XCB_NO_SYMBOL ? 0 : first;
    }

    xcb_key_symbols_t *symbols;
};

// The mask of the modifier that holds one of the keysyms' keys, or fallback.
quint16 maskOf(const xcb_get_modifier_mapping_reply_t *map, const KeySymbols &symbols,
               std::initializer_list<quint32> keysyms, quint16 fallback)
{
    if (!map)
        return fallback;
    // The map is eight rows of perModifier keycodes, in the order of the mask bits. With four per
    // row, a key found at index 12 is in row 3, so the mask is 1 << 3, which is 8 or Mod1.
    const xcb_keycode_t *keycodes = xcb_get_modifier_mapping_keycodes(map);
    const int perModifier = map->keycodes_per_modifier;
    for (quint32 keysym : keysyms) {
        const quint8 wanted = symbols.keycode(keysym);
        // Unused places in the map hold 0, so searching for 0 would match one of them.
        if (wanted == 0)
            continue;
        for (int modifier = 0; modifier < 8; ++modifier) {
            for (int i = 0; i < perModifier; ++i) {
                if (keycodes[modifier * perModifier + i] == wanted)
                    return static_cast<quint16>(1 << modifier);
            }
        }
    }
    return fallback;
}
} // namespace

GlobalKeyGrab::GlobalKeyGrab(QObject *parent)
    : QObject(parent)
{
    if (isAvailable())
        QCoreApplication::instance()->installNativeEventFilter(this);
}

GlobalKeyGrab::~GlobalKeyGrab()
{
    // A copy of the keys, since release() removes entries from m_grabs during the loop.
    const QList<int> ids = m_grabs.keys();
    for (int id : ids)
        release(id);
    // The application object may already be gone when this is destroyed.
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeNativeEventFilter(this);
}

bool GlobalKeyGrab::isAvailable()
{
    return X11Connection::connection() != nullptr && X11Connection::defaultScreen() != nullptr;
}

GlobalKeyGrab::ModifierMasks GlobalKeyGrab::modifierMasks()
{
    xcb_connection_t *connection = X11Connection::connection();
    const KeySymbols symbols(connection);
    std::unique_ptr<xcb_get_modifier_mapping_reply_t, decltype(&std::free)> map(
        xcb_get_modifier_mapping_reply(connection, xcb_get_modifier_mapping(connection), nullptr),
        &std::free);
    ModifierMasks masks;
    masks.alt = maskOf(map.get(), symbols, {XK_Alt_L, XK_Alt_R, XK_Meta_L}, XCB_MOD_MASK_1);
    masks.super = maskOf(map.get(), symbols, {XK_Super_L, XK_Super_R}, XCB_MOD_MASK_4);
    // 0 means that no modifier carries Num Lock, and lockVariants() then leaves it out.
    masks.numLock = maskOf(map.get(), symbols, {XK_Num_Lock}, 0);
    return masks;
}

QList<quint16> GlobalKeyGrab::lockVariants(const ModifierMasks &masks)
{
    // X matches a grab's modifiers exactly, so each lock state needs a grab of its own. With Num
    // Lock on Mod2 (16) and Caps Lock at 2, the variants are 0, 2, 16 and 18.
    QList<quint16> variants = {0, XCB_MOD_MASK_LOCK};
    if (masks.numLock) {
        variants.append(masks.numLock);
        variants.append(static_cast<quint16>(masks.numLock | XCB_MOD_MASK_LOCK));
    }
    return variants;
}

GlobalKeyGrab::Status GlobalKeyGrab::grab(int id, quint32 keysym, Qt::KeyboardModifiers modifiers)
{
    // Comes before the checks, so the old grab is gone even when the new one fails, and before
    // m_masks is read anew, because release() builds its variants from the masks in place.
    release(id);
    if (!isAvailable())
        return Status::noDisplay;
    xcb_connection_t *connection = X11Connection::connection();
    const xcb_window_t root = X11Connection::defaultScreen()->root;
    const quint8 keycode = KeySymbols(connection).keycode(keysym);
    if (keycode == 0)
        return Status::noSuchKey;

    m_masks = modifierMasks();
    // Control with Alt on Mod1 gives 4 | 8 = 12.
    quint16 state = 0;
    if (modifiers & Qt::ShiftModifier)
        state |= XCB_MOD_MASK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        state |= XCB_MOD_MASK_CONTROL;
    if (modifiers & Qt::AltModifier)
        state |= m_masks.alt;
    if (modifiers & Qt::MetaModifier)
        state |= m_masks.super;

    const QList<quint16> variants = lockVariants(m_masks);
    // The requests are all sent before the first check waits for the server, which saves a round
    // trip per variant.
    QList<xcb_void_cookie_t> cookies;
    for (quint16 variant : variants) {
        // Not owner-events: every press comes to the root window, also while one of the
        // program's own windows has the focus.
        cookies.append(xcb_grab_key_checked(connection, 0, root,
                                            static_cast<quint16>(state | variant), keycode,
                                            XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    }
    bool taken = false;
    for (const xcb_void_cookie_t &cookie : cookies) {
        if (xcb_generic_error_t *error = xcb_request_check(connection, cookie)) {
            taken = taken || error->error_code == badAccess;
            std::free(error);
        }
    }
    if (taken) {
        // Drop the variants that were granted: a half-held key would work only with some locks.
        for (quint16 variant : variants)
            xcb_ungrab_key(connection, keycode, root, static_cast<quint16>(state | variant));
        // No reply is awaited, so without the flush the requests could stay in the output buffer.
        xcb_flush(connection);
        return Status::alreadyTaken;
    }
    // The state is kept without lock bits, the form that grabAt() compares with.
    m_grabs.insert(id, Grab {keycode, state});
    return Status::grabbed;
}

void GlobalKeyGrab::release(int id)
{
    // Otherwise a later grab under the same id could take its first press for a repeat.
    m_held.remove(id);
    const auto it = m_grabs.constFind(id);
    if (it == m_grabs.cend())
        return;
    // Copied because erasing ends the iterator's validity.
    const Grab grab = *it;
    m_grabs.erase(it);
    xcb_connection_t *connection = X11Connection::connection();
    xcb_screen_t *screen = X11Connection::defaultScreen();
    if (!connection || !screen)
        return;
    for (quint16 variant : lockVariants(m_masks))
        xcb_ungrab_key(connection, grab.keycode, screen->root,
                       static_cast<quint16>(grab.modifiers | variant));
    xcb_flush(connection);
}

int GlobalKeyGrab::grabAt(quint8 keycode, quint16 state) const
{
    // Locks and mouse buttons are masked out of the event's state. Control with Num Lock on Mod2
    // arrives as 4 | 16 = 20 and compares as 4.
    const quint16 relevant
        = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | m_masks.alt | m_masks.super;
    for (auto it = m_grabs.cbegin(); it != m_grabs.cend(); ++it) {
        if (it->keycode == keycode && it->modifiers == (state & relevant))
            return it.key();
    }
    return -1;
}

bool GlobalKeyGrab::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    // The message is an XCB event only under this type name; the cast below depends on it.
    if (m_grabs.isEmpty() || eventType != "xcb_generic_event_t")
        return false;
    auto *event = static_cast<xcb_generic_event_t *>(message);
    // The top bit only marks events sent by another client, so it is dropped before comparing
    // types.
    const quint8 type = event->response_type & 0x7f;
    if (type == XCB_KEY_RELEASE) {
        auto *release = reinterpret_cast<xcb_key_release_event_t *>(event);
        bool ours = false;
        for (auto it = m_held.begin(); it != m_held.end();) {
            // Compared by keycode alone, since the user may let go of the modifiers before the
            // key.
            if (m_grabs.value(*it).keycode == release->detail) {
                it = m_held.erase(it);
                ours = true;
            } else {
                ++it;
            }
        }
        if (ours) {
            m_lastReleaseTime = release->time;
            m_lastReleaseKeycode = release->detail;
        }
        return false;
    }
    if (type != XCB_KEY_PRESS)
        return false;
    auto *press = reinterpret_cast<xcb_key_press_event_t *>(event);
    const int id = grabAt(press->detail, press->state);
    if (id < 0)
        return false;
    // Covers both forms of repeat: a further press with no release between, and a release and
    // press of the same key both stamped, say, 5000.
    const bool repeat = m_held.contains(id)
        || (press->detail == m_lastReleaseKeycode && press->time == m_lastReleaseTime);
    // Repeats are inserted too, because the release half of a repeat pair has just taken the id
    // out.
    m_held.insert(id);
    if (!repeat)
        emit pressed(id);
    // Qt goes on with the event: it takes the user's time from it, so the window the key
    // shows may take the focus, and finds no window of its own for the root window.
    return false;
}
