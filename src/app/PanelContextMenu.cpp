#include "app/PanelContextMenu.h"

#include "app/StatusItem.h"

#include <QMenu>

namespace PanelContextMenu {

QMenu *popup(const QMenu *statusMenu, const QMenu *mainMenu, const QPoint &globalPosition)
{
    auto *menu = new QMenu;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Looked at each time: a tray started after the program takes the items over.
    if (statusMenu && !StatusItem::isTrayAvailable()) {
        menu->addActions(statusMenu->actions());
        menu->addSeparator();
    }
    if (mainMenu)
        menu->addActions(mainMenu->actions());
    menu->popup(globalPosition);
    return menu;
}

} // namespace PanelContextMenu
