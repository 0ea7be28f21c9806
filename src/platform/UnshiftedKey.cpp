#include "platform/UnshiftedKey.h"

#include "platform/X11Connection.h"

#include <xcb/xcb_keysyms.h>

namespace UnshiftedKey {

std::optional<quint32> keysym(quint32 nativeKeycode)
{
    xcb_connection_t *connection = X11Connection::connection();
    if (!connection || nativeKeycode == 0 || nativeKeycode > 255)
        return std::nullopt;
    // Read anew each time, so a keyboard layout changed since is followed.
    xcb_key_symbols_t *symbols = xcb_key_symbols_alloc(connection);
    if (!symbols)
        return std::nullopt;
    const xcb_keysym_t found = xcb_key_symbols_get_keysym(symbols, xcb_keycode_t(nativeKeycode), 0);
    xcb_key_symbols_free(symbols);
    if (found == XCB_NO_SYMBOL)
        return std::nullopt;
    return found;
}

} // namespace UnshiftedKey
