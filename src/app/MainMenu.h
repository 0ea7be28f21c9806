#pragma once

#include "app/MenuCommands.h"

#include <QList>

class QAction;
class QMenu;

// The program's main menu: "Lumivane", Edit, Translate and Window. With no menu bar on this
// desktop it is a section of the panel's context menu, and its keys are application shortcuts.
namespace MainMenu {
// A new menu whose items are the four submenus, with the texts of the current interface
// language; the caller owns it.
QMenu *make(const MenuCommands &commands);
// The items whose keys work in every window of the program. The Edit items are left to the
// text fields, which answer the same keys themselves.
QList<QAction *> applicationShortcuts(const QMenu *mainMenu);
} // namespace MainMenu
