/*
 * Starts the program, puts a larger text window around its panel and raises the panel again, then
 * reads the overlays or the screen. launch() must succeed before the other methods are used, since
 * they dereference both windows.
 */
#include "support/PanelOverTextWindow.h"

#include "app/AppDelegate.h"
#include "support/PanelText.h"
#include "support/TestEnvironment.h"

#include <QScreen>
#include <QTest>

// Defined here, where AppDelegate is complete, because unique_ptr needs the full type to delete
// it.
PanelOverTextWindow::PanelOverTextWindow() = default;
PanelOverTextWindow::~PanelOverTextWindow() = default;

void PanelOverTextWindow::launch(const QStringList &lines)
{
    m_delegate = std::make_unique<AppDelegate>();
    m_delegate->applicationDidFinishLaunching();
    // On failure QVERIFY returns from launch() only; the caller's test carries on.
    QVERIFY(QTest::qWaitForWindowExposed(m_delegate->window()));
    const QRect panel = m_delegate->window()->frameGeometry();
    m_beneath = std::make_unique<TextWindow>(panel.adjusted(-200, -150, 200, 150), lines);
    m_beneath->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_beneath.get()));
    m_delegate->window()->raise();
    QTest::qWait(300);
}

QStringList PanelOverTextWindow::overlayTexts() const
{
    return ::overlayTexts(m_delegate->glassView());
}

void PanelOverTextWindow::saveScreen(const QString &name) const
{
    const QRect area = m_beneath->geometry();
    m_delegate->window()
        ->screen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .save(TestEnvironment::artifactsDir() + QLatin1Char('/') + name);
}
