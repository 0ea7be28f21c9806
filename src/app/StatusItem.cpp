#include "app/StatusItem.h"

#include "widgets/SymbolImage.h"

#include <QCursor>
#include <QMenu>
#include <QSystemTrayIcon>

namespace {
// A mid grey reads on light and dark panels alike.
const QColor iconColor(0x80, 0x80, 0x80);
} // namespace

StatusItem::StatusItem(QObject *parent)
    : QObject(parent)
    , m_trayIcon(new QSystemTrayIcon(this))
{
    // Set once: a new menu never reloads the image.
    QIcon icon = SymbolImage::icon(QStringLiteral("GlassIconTemplate"), iconColor);
    icon.setIsMask(true);
    m_trayIcon->setIcon(icon);
    m_trayIcon->setToolTip(QStringLiteral("Lumivane｜澄影通言"));
    // A click opens the menu too, as a status item's does.
    connect(m_trayIcon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger && m_menu)
                    m_menu->popup(QCursor::pos());
            });
    m_trayIcon->show();
}

StatusItem::~StatusItem()
{
    m_trayIcon->setContextMenu(nullptr);
}

bool StatusItem::isTrayAvailable()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void StatusItem::setMenu(QMenu *menu)
{
    m_trayIcon->setContextMenu(menu);
    m_menu.reset(menu);
}
