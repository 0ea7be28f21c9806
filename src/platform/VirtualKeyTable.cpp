/*
 * Translates keys and modifiers by linear search over two constant tables, one row per key and one
 * per modifier. The key lookups give nullopt for a key without a row, while the modifier
 * conversions drop what they don't know. displayText() builds on the key lookup and leaves the
 * key's name to QKeySequence. Nothing here changes at run time, so the functions can be called in
 * any order.
 */
#include "platform/VirtualKeyTable.h"

#include <QKeySequence>

#include <X11/keysym.h>

#include <array>

namespace VirtualKeyTable {

namespace {
// One physical key under its three names. A new row must repeat none of the three values, since
// every lookup stops at the first match.
struct Row
{
    // Codes follow key positions, not characters: 22 is the 6 key and 23 the 5 key. They are
    // stored in settings, so changing one would change the meaning of saved shortcuts.
    int macCode;
    int qtKey;
    // The keysym without Shift, so letters are the lowercase ones: XK_a has a row, XK_A has none.
    quint32 keysym;
};

// Each Qt key appears once, so both directions are functions. Keypad digits and operators are
// left out: Qt reports them as the main row's keys.
constexpr std::array rows = {
    Row {0, Qt::Key_A, XK_a},
    Row {1, Qt::Key_S, XK_s},
    Row {2, Qt::Key_D, XK_d},
    Row {3, Qt::Key_F, XK_f},
    Row {4, Qt::Key_H, XK_h},
    Row {5, Qt::Key_G, XK_g},
    Row {6, Qt::Key_Z, XK_z},
    Row {7, Qt::Key_X, XK_x},
    Row {8, Qt::Key_C, XK_c},
    Row {9, Qt::Key_V, XK_v},
    Row {11, Qt::Key_B, XK_b},
    Row {12, Qt::Key_Q, XK_q},
    Row {13, Qt::Key_W, XK_w},
    Row {14, Qt::Key_E, XK_e},
    Row {15, Qt::Key_R, XK_r},
    Row {16, Qt::Key_Y, XK_y},
    Row {17, Qt::Key_T, XK_t},
    Row {18, Qt::Key_1, XK_1},
    Row {19, Qt::Key_2, XK_2},
    Row {20, Qt::Key_3, XK_3},
    Row {21, Qt::Key_4, XK_4},
    Row {22, Qt::Key_6, XK_6},
    Row {23, Qt::Key_5, XK_5},
    Row {24, Qt::Key_Equal, XK_equal},
    Row {25, Qt::Key_9, XK_9},
    Row {26, Qt::Key_7, XK_7},
    Row {27, Qt::Key_Minus, XK_minus},
    Row {28, Qt::Key_8, XK_8},
    Row {29, Qt::Key_0, XK_0},
    Row {30, Qt::Key_BracketRight, XK_bracketright},
    Row {31, Qt::Key_O, XK_o},
    Row {32, Qt::Key_U, XK_u},
    Row {33, Qt::Key_BracketLeft, XK_bracketleft},
    Row {34, Qt::Key_I, XK_i},
    Row {35, Qt::Key_P, XK_p},
    Row {36, Qt::Key_Return, XK_Return},
    Row {37, Qt::Key_L, XK_l},
    Row {38, Qt::Key_J, XK_j},
    Row {39, Qt::Key_Apostrophe, XK_apostrophe},
    Row {40, Qt::Key_K, XK_k},
    Row {41, Qt::Key_Semicolon, XK_semicolon},
    Row {42, Qt::Key_Backslash, XK_backslash},
    Row {43, Qt::Key_Comma, XK_comma},
    Row {44, Qt::Key_Slash, XK_slash},
    Row {45, Qt::Key_N, XK_n},
    Row {46, Qt::Key_M, XK_m},
    Row {47, Qt::Key_Period, XK_period},
    Row {48, Qt::Key_Tab, XK_Tab},
    Row {49, Qt::Key_Space, XK_space},
    Row {50, Qt::Key_QuoteLeft, XK_grave},
    Row {51, Qt::Key_Backspace, XK_BackSpace},
    Row {53, Qt::Key_Escape, XK_Escape},
    Row {64, Qt::Key_F17, XK_F17},
    Row {76, Qt::Key_Enter, XK_KP_Enter},
    Row {79, Qt::Key_F18, XK_F18},
    Row {80, Qt::Key_F19, XK_F19},
    Row {90, Qt::Key_F20, XK_F20},
    Row {96, Qt::Key_F5, XK_F5},
    Row {97, Qt::Key_F6, XK_F6},
    Row {98, Qt::Key_F7, XK_F7},
    Row {99, Qt::Key_F3, XK_F3},
    Row {100, Qt::Key_F8, XK_F8},
    Row {101, Qt::Key_F9, XK_F9},
    Row {103, Qt::Key_F11, XK_F11},
    Row {105, Qt::Key_F13, XK_F13},
    Row {106, Qt::Key_F16, XK_F16},
    Row {107, Qt::Key_F14, XK_F14},
    Row {109, Qt::Key_F10, XK_F10},
    Row {111, Qt::Key_F12, XK_F12},
    Row {113, Qt::Key_F15, XK_F15},
    // The Help key sits where PC keyboards have Insert.
    Row {114, Qt::Key_Insert, XK_Insert},
    Row {115, Qt::Key_Home, XK_Home},
    Row {116, Qt::Key_PageUp, XK_Page_Up},
    Row {117, Qt::Key_Delete, XK_Delete},
    Row {118, Qt::Key_F4, XK_F4},
    Row {119, Qt::Key_End, XK_End},
    Row {120, Qt::Key_F2, XK_F2},
    Row {121, Qt::Key_PageDown, XK_Page_Down},
    Row {122, Qt::Key_F1, XK_F1},
    Row {123, Qt::Key_Left, XK_Left},
    Row {124, Qt::Key_Right, XK_Right},
    Row {125, Qt::Key_Down, XK_Down},
    Row {126, Qt::Key_Up, XK_Up},
};

// The pointer leads into the constant table and stays valid for the whole run; null means no row
// has the code.
const Row *rowForMacCode(int macCode)
{
    for (const Row &row : rows) {
        if (row.macCode == macCode)
            return &row;
    }
    return nullptr;
}

// Ties one settings flag to one Qt modifier; both conversions walk the same pairs, so they can't
// disagree.
struct ModifierPair
{
    // A single bit, as the conversions test it with a plain AND.
    qint64 flag;
    Qt::KeyboardModifier modifier;
};

// Qt calls the Super key Meta on X11.
constexpr std::array modifierPairs = {
    ModifierPair {commandFlag, Qt::MetaModifier},
    ModifierPair {shiftFlag, Qt::ShiftModifier},
    ModifierPair {optionFlag, Qt::AltModifier},
    ModifierPair {controlFlag, Qt::ControlModifier},
};
} // namespace

// Expects the key without Shift's effect on the symbol: Qt::Key_1 gives 18, but Qt::Key_Exclam has
// no row.
std::optional<int> macCodeForQtKey(int qtKey)
{
    for (const Row &row : rows) {
        if (row.qtKey == qtKey)
            return row.macCode;
    }
    // Zero can't stand for "not found", because 0 is the code of the A key.
    return std::nullopt;
}

// Main Return and keypad Enter stay apart: 36 gives Qt::Key_Return, 76 gives Qt::Key_Enter.
std::optional<int> qtKeyForMacCode(int macCode)
{
    if (const Row *row = rowForMacCode(macCode))
        return row->qtKey;
    return std::nullopt;
}

// The inverse of keysymForMacCode(): XK_slash gives 44, and 44 gives XK_slash again.
std::optional<int> macCodeForKeysym(quint32 keysym)
{
    for (const Row &row : rows) {
        if (row.keysym == keysym)
            return row.macCode;
    }
    return std::nullopt;
}

std::optional<quint32> keysymForMacCode(int macCode)
{
    if (const Row *row = rowForMacCode(macCode))
        return row->keysym;
    return std::nullopt;
}

// For example, commandFlag | shiftFlag (1048576 + 131072 = 1179648) becomes MetaModifier |
// ShiftModifier; flags of 0 give no modifiers.
Qt::KeyboardModifiers qtModifiersForMacFlags(qint64 flags)
{
    Qt::KeyboardModifiers modifiers;
    for (const ModifierPair &pair : modifierPairs) {
        if (flags & pair.flag)
            modifiers |= pair.modifier;
    }
    return modifiers;
}

// Going to flags and back loses any modifier without a pair: Meta with KeypadModifier becomes
// commandFlag alone.
qint64 macFlagsForQtModifiers(Qt::KeyboardModifiers modifiers)
{
    qint64 flags = 0;
    for (const ModifierPair &pair : modifierPairs) {
        if (modifiers & pair.modifier)
            flags |= pair.flag;
    }
    return flags;
}

// For example, controlFlag | optionFlag with code 17 gives "Ctrl+Alt+T".
QString displayText(qint64 flags, int macCode)
{
    // Looked up first, so an unknown key gives an empty string and not a dangling "Ctrl+".
    const std::optional<int> key = qtKeyForMacCode(macCode);
    if (!key)
        return {};
    // The order Qt writes them in the menus, so the tab and the menus say the same.
    QString text;
    // The modifiers are spelled out by hand because QKeySequence would write Meta where this
    // desktop says Super.
    if (flags & commandFlag)
        text += QStringLiteral("Super+");
    if (flags & controlFlag)
        text += QStringLiteral("Ctrl+");
    if (flags & optionFlag)
        text += QStringLiteral("Alt+");
    if (flags & shiftFlag)
        text += QStringLiteral("Shift+");
    // The key's English name, as the desktop's own keyboard settings write it.
    return text + QKeySequence(*key).toString(QKeySequence::PortableText);
}

} // namespace VirtualKeyTable
