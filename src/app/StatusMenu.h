#pragma once

#include "app/MenuCommands.h"

class QAction;
class QMenu;

// The tray icon's menu: show or hide the panel, translate the current area, settings, quit.
namespace StatusMenu {
// The toggle item's tag, held in its data, by which the registered shortcut finds it.
inline constexpr int toggleItemTag = 100;

// A new menu with the texts of the current interface language; the caller owns it.
QMenu *make(const MenuCommands &commands);
// Null when the menu or the item is missing.
QAction *toggleItem(const QMenu *menu);
} // namespace StatusMenu
