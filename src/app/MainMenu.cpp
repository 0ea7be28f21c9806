/*
 * Builds the menu tree and keeps two kinds of shortcut apart. Items from addApplicationItem act on
 * the whole program and, if they have a key, carry a marker property; items from addEditItem act
 * on the focused widget and carry none. applicationShortcuts later walks the submenus and picks
 * out the marked actions. Titles are looked up while building, so a change of language needs a new
 * menu from make.
 */
#include "app/MainMenu.h"

#include "localization/LocalizedString.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

namespace MainMenu {

namespace {
constexpr auto applicationShortcutProperty = "lumivaneApplicationShortcut";

QAction *addItem(QMenu *menu, const QString &title, const std::function<void()> &command,
                 const QKeySequence &shortcut = {})
{
    QAction *action = menu->addAction(title);
    action->setShortcut(shortcut);
    // The command is copied into the lambda, so the MenuCommands passed to make need not outlive
    // the call. The menu as context ends the connection with it. Calling an empty std::function
    // would throw, hence the test.
    QObject::connect(action, &QAction::triggered, menu, [command] {
        if (command)
            command();
    });
    return action;
}

QAction *addApplicationItem(QMenu *menu, const QString &key, const std::function<void()> &command,
                            const QKeySequence &shortcut = {})
{
    QAction *action = addItem(menu, localizedString(key), command, shortcut);
    // An item without a key, such as the About item, stays unmarked and so never appears in
    // applicationShortcuts.
    if (!shortcut.isEmpty()) {
        action->setShortcutContext(Qt::ApplicationShortcut);
        action->setProperty(applicationShortcutProperty, true);
    }
    return action;
}

// The edit commands go to the text field that has the keyboard focus, as the field's own
// keys would.
void sendToFocusedField(const char *slot)
{
    // The slot is found by name at run time. If the focused widget has no such slot, invokeMethod
    // fails and nothing else happens, so buttons and the like are unaffected.
    if (QWidget *focus = QApplication::focusWidget())
        QMetaObject::invokeMethod(focus, slot);
}

void deleteInFocusedField()
{
    if (QWidget *focus = QApplication::focusWidget()) {
        // A made-up Delete press lets the field apply its own rule: it removes the selection or,
        // without one, the character after the cursor. sendEvent delivers at once and takes no
        // ownership, so the event can live on the stack.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QCoreApplication::sendEvent(focus, &press);
    }
}

QAction *addEditItem(QMenu *menu, const QString &key, std::function<void()> command,
                     const QKeySequence &shortcut)
{
    QAction *action = addItem(menu, localizedString(key), command, shortcut);
    // With this context the key fires only while a widget holding the action has the focus. The
    // menu can show Ctrl+C without taking it from the text field.
    action->setShortcutContext(Qt::WidgetShortcut);
    return action;
}
} // namespace

QMenu *make(const MenuCommands &commands)
{
    // Has no parent, so the caller must delete it. The submenus made by addMenu are its children
    // and go with it.
    auto *mainMenu = new QMenu;

    QMenu *app = mainMenu->addMenu(QStringLiteral("Lumivane"));
    addApplicationItem(app, QStringLiteral("關於 Lumivane｜澄影通言"),
                       commands.orderFrontAboutPanel);
    app->addSeparator();
    addApplicationItem(app, QStringLiteral("設定…"), commands.openSettingsMenu,
                       QKeySequence(Qt::CTRL | Qt::Key_Comma));
    app->addSeparator();
    addApplicationItem(app, QStringLiteral("隱藏 Lumivane"), commands.hide,
                       QKeySequence(Qt::CTRL | Qt::Key_H));
    app->addSeparator();
    addApplicationItem(app, QStringLiteral("結束 Lumivane｜澄影通言"), commands.terminate,
                       QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu *edit = mainMenu->addMenu(localizedString(QStringLiteral("編輯")));
    addEditItem(
        edit, QStringLiteral("還原"), [] { sendToFocusedField("undo"); },
        QKeySequence(Qt::CTRL | Qt::Key_Z));
    addEditItem(
        edit, QStringLiteral("重做"), [] { sendToFocusedField("redo"); },
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    edit->addSeparator();
    addEditItem(
        edit, QStringLiteral("剪下"), [] { sendToFocusedField("cut"); },
        QKeySequence(Qt::CTRL | Qt::Key_X));
    addEditItem(
        edit, QStringLiteral("複製"), [] { sendToFocusedField("copy"); },
        QKeySequence(Qt::CTRL | Qt::Key_C));
    addEditItem(
        edit, QStringLiteral("貼上"), [] { sendToFocusedField("paste"); },
        QKeySequence(Qt::CTRL | Qt::Key_V));
    // No key: a bare Backspace shortcut would stop Backspace from deleting in text fields.
    addEditItem(edit, QStringLiteral("刪除"), deleteInFocusedField, QKeySequence());
    addEditItem(
        edit, QStringLiteral("全選"), [] { sendToFocusedField("selectAll"); },
        QKeySequence(Qt::CTRL | Qt::Key_A));

    QMenu *translate = mainMenu->addMenu(localizedString(QStringLiteral("翻譯")));
    // The same key that HotkeyManager::registerTranslate grabs system-wide; as an application
    // shortcut it does not depend on that grab having succeeded.
    addApplicationItem(translate, QStringLiteral("翻譯目前區域"), commands.translateCurrentArea,
                       QKeySequence(Qt::ALT | Qt::Key_Return));

    QMenu *window = mainMenu->addMenu(localizedString(QStringLiteral("視窗")));
    addApplicationItem(window, QStringLiteral("縮小"), commands.miniaturize,
                       QKeySequence(Qt::CTRL | Qt::Key_M));
    addApplicationItem(window, QStringLiteral("關閉"), commands.performClose,
                       QKeySequence(Qt::CTRL | Qt::Key_W));
    return mainMenu;
}

QList<QAction *> applicationShortcuts(const QMenu *mainMenu)
{
    QList<QAction *> shortcuts;
    if (!mainMenu)
        return shortcuts;
    // Relies on addMenu(title) making each submenu a child of mainMenu; a menu added by pointer
    // with another parent would not be found.
    const QList<QMenu *> submenus = mainMenu->findChildren<QMenu *>();
    for (const QMenu *submenu : submenus) {
        const QList<QAction *> actions = submenu->actions();
        for (QAction *action : actions) {
            // An action without the marker returns an invalid QVariant, which reads as false. For
            // a menu from make() six actions remain: Ctrl+comma, Ctrl+H, Ctrl+Q, Alt+Return,
            // Ctrl+M and Ctrl+W.
            if (action->property(applicationShortcutProperty).toBool())
                shortcuts.append(action);
        }
    }
    return shortcuts;
}

} // namespace MainMenu
