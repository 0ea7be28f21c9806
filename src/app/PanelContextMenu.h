#pragma once

#include <QPoint>

class QMenu;

// The panel's context menu: the status menu's items when the desktop has no tray to hold them,
// then the main menu's submenus.
namespace PanelContextMenu {
// Opens at globalPosition and deletes itself when closed; either menu may be null.
QMenu *popup(const QMenu *statusMenu, const QMenu *mainMenu, const QPoint &globalPosition);
} // namespace PanelContextMenu
