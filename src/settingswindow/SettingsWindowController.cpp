/*
 * Builds the settings window around one SettingsView and keeps it for the controller's lifetime.
 * Closing the window flushes unsaved API keys through onClose and then hides it, leaving the view
 * and its state in place. The title is set once at construction and again on each language change.
 */
#include "settingswindow/SettingsWindowController.h"

#include "localization/LocalizationManager.h"
#include "localization/LocalizedString.h"
#include "settingswindow/APIKeyFields.h"
#include "settingswindow/SettingsView.h"
#include "settingswindow/TranslationTab.h"
#include "widgets/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

namespace {
// Saves the unsaved key fields when the window is closed (it is only hidden).
class SettingsWindow : public QWidget
{
public:
    std::function<void()> onClose;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        if (onClose)
            onClose();
        QWidget::closeEvent(event);
    }
};
} // namespace

SettingsWindowController::SettingsWindowController(QObject *parent)
    : QObject(parent)
{
    auto *window = new SettingsWindow;
    // Assigned before retitle(), which reaches the window through m_window.
    m_window = window;
    window->setObjectName(QStringLiteral("settings"));
    window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::WindowMinimizeButtonHint);
    retitle();
    window->setWindowIcon(QIcon(QStringLiteral(":/icons/lumivane.svg")));
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    m_view = new SettingsView(window);
    layout->addWidget(m_view);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    window->onClose = [this] { m_view->apiKeys().flush(); };
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this,
            &SettingsWindowController::retitle);

    QRect screen(0, 0, 1440, 900);
    if (QScreen *primary = QGuiApplication::primaryScreen())
        screen = primary->availableGeometry();
    const QSize size = window->sizeHint();
    // With the 1440 by 900 fallback the centre is (719, 449), so a 520 by 440 window goes to (459,
    // 229).
    window->move(screen.center() - QPoint(size.width() / 2, size.height() / 2));
}

SettingsWindowController::~SettingsWindowController()
{
    // The window has no parent, so it is deleted here, and the view goes with it as its child.
    delete m_window;
}

void SettingsWindowController::showWindow()
{
    WindowPlacement::bringToFront(m_window);
}

void SettingsWindowController::selectTranslationTab()
{
    // Each tab's page is a scroll area around the tab itself.
    QTabWidget *tabs = m_view->tabs();
    // Finding the tab by type keeps this independent of the order in which SettingsView adds its
    // tabs.
    const auto *translation = m_view->findChild<TranslationTab *>();
    for (int index = 0; index < tabs->count(); ++index) {
        if (tabs->widget(index)->isAncestorOf(translation))
            tabs->setCurrentIndex(index);
    }
}

void SettingsWindowController::retitle()
{
    m_window->setWindowTitle(localizedString(QStringLiteral("Lumivane｜澄影通言 設定")));
}
