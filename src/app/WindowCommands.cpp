#include "app/WindowCommands.h"

#include "app/BuildInformation.h"
#include "localization/LocalizedString.h"
#include "widgets/WindowPlacement.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace WindowCommands {

void hideApplication()
{
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        // Popups such as an open menu are left alone.
        if (window->isVisible() && !(window->windowType() == Qt::Popup))
            window->hide();
    }
}

void miniaturizeActiveWindow()
{
    // The active window is null while another program has the focus; the command then does
    // nothing.
    if (QWidget *window = QApplication::activeWindow())
        window->showMinimized();
}

void closeActiveWindow()
{
    if (QWidget *window = QApplication::activeWindow())
        window->close();
}

void orderFrontAboutPanel(const QWidget *glassPanel)
{
    // One box at a time: asking again brings the open one forward.
    static QPointer<QMessageBox> panel;
    if (!panel) {
        const BuildInformation build = BuildInformation::current();
        panel = new QMessageBox(QMessageBox::NoIcon,
                                localizedString(QStringLiteral("關於 Lumivane｜澄影通言")),
                                QStringLiteral("<b>Lumivane｜澄影通言</b>"));
        panel->setInformativeText(QStringLiteral("%1 (%2)").arg(build.version, build.build));
        panel->setIconPixmap(QIcon(QStringLiteral(":/icons/lumivane.svg")).pixmap(64, 64));
        panel->setAttribute(Qt::WA_DeleteOnClose);
        WindowPlacement::placeClearOf(panel, glassPanel);
    }
    WindowPlacement::bringToFront(panel);
}

} // namespace WindowCommands
