/*
 * Builds the tray menu and finds its toggle entry again later. Each entry made by make goes
 * through addItem, which looks up its text at that moment, so a change of interface language needs
 * a newly made menu. The toggle entry carries a number in its data, and toggleItem searches for
 * that number because the visible text differs between languages.
 */
#include "app/StatusMenu.h"

#include "localization/LocalizedString.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace StatusMenu {

namespace {
QAction *addItem(QMenu *menu, const QString &key, const std::function<void()> &command,
                 const QKeySequence &shortcut)
{
    QAction *action = menu->addAction(localizedString(key));
    action->setShortcut(shortcut);
    // Shown beside the item only: the keys themselves are global hot keys or the panel's
    // application shortcuts.
    action->setShortcutContext(Qt::WidgetShortcut);
    // The lambda keeps its own copy of the command, so it does not depend on the MenuCommands
    // given to make. With menu as the context object, the connection ends when the menu is
    // destroyed.
    QObject::connect(action, &QAction::triggered, menu, [command] {
        // Calling an empty std::function would throw, so an entry without a command does nothing.
        if (command)
            command();
    });
    return action;
}
} // namespace

QMenu *make(const MenuCommands &commands)
{
    auto *menu = new QMenu;
    QAction *toggle = addItem(menu, QStringLiteral("顯示/隱藏 翻譯板"), commands.toggleWindow,
                              QKeySequence(Qt::ALT | Qt::Key_T));
    toggle->setData(toggleItemTag);
    addItem(menu, QStringLiteral("翻譯目前區域"), commands.translateCurrentArea,
            QKeySequence(Qt::ALT | Qt::Key_Return));
    menu->addSeparator();
    addItem(menu, QStringLiteral("設定…"), commands.openSettingsMenu,
            QKeySequence(Qt::CTRL | Qt::Key_Comma));
    menu->addSeparator();
    addItem(menu, QStringLiteral("結束 Lumivane｜澄影通言"), commands.terminate,
            QKeySequence(Qt::CTRL | Qt::Key_Q));
    return menu;
}

QAction *toggleItem(const QMenu *menu)
{
    if (!menu)
        return nullptr;
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        // Separators and entries without data give 0 here, which cannot equal the tag of 100.
        if (action->data().toInt() == toggleItemTag)
            return action;
    }
    return nullptr;
}

} // namespace StatusMenu
