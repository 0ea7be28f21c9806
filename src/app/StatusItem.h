#pragma once

#include <QObject>

#include <memory>

class QMenu;
class QSystemTrayIcon;

// The program's icon in the desktop's system tray, with the status menu. Where the desktop has
// no tray, the panel's context menu holds the same items.
class StatusItem : public QObject
{
    Q_OBJECT
public:
    explicit StatusItem(QObject *parent = nullptr);
    ~StatusItem() override;

    static bool isTrayAvailable();

    // Replaces the previous menu, which is deleted; the item owns menu.
    void setMenu(QMenu *menu);
    QMenu *menu() const { return m_menu.get(); }
    QSystemTrayIcon *trayIcon() const { return m_trayIcon; }

private:
    QSystemTrayIcon *m_trayIcon = nullptr;
    std::unique_ptr<QMenu> m_menu;
};
