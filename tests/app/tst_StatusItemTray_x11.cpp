/*
 * Runs the program's delegate inside the test process beside a real tray, and works the icon and
 * the menus with xdotool clicks at screen positions. The tray must answer before the delegate
 * launches. One tray and one delegate serve all the tests, so each test has to leave the panel
 * visible for the next.
 */
#include "app/AppDelegate.h"
#include "app/StatusMenu.h"
#include "support/KeyboardInput.h"
#include "support/StdoutCapture.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QProcess>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTest>

using KeyboardInput::xdotool;

namespace {
// Buttons have their X11 numbers: 1 is left, 3 is right.
void clickAt(const QPoint &global, int button)
{
    xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()),
             QStringLiteral("click"), QString::number(button)});
}
} // namespace

// The program's icon in a real system tray (trayer, an XEmbed tray like those of most panels).
class TestStatusItemTray : public QObject
{
    Q_OBJECT
private:
    QProcess m_tray;
    AppDelegate *m_delegate = nullptr;
    // What the launch printed, kept because it happens once, in initTestCase, and a later test
    // checks it.
    QStringList m_launchLines;

    QSystemTrayIcon *trayIcon() const { return m_delegate->statusItem()->trayIcon(); }

private slots:
    void initTestCase()
    {
        TestEnvironment::isolate();
        m_tray.start(QStringLiteral("trayer"),
                     {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                      QStringLiteral("right"), QStringLiteral("--widthtype"),
                      QStringLiteral("request"), QStringLiteral("--height"), QStringLiteral("32")});
        QVERIFY(m_tray.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 10000);
        m_delegate = new AppDelegate;
        m_launchLines = capturedStdout([this] { m_delegate->applicationDidFinishLaunching(); });
        QVERIFY(QTest::qWaitForWindowExposed(m_delegate->window()));
    }
    void cleanupTestCase()
    {
        // The delegate goes while the tray still runs. If the setup stopped before creating it,
        // the pointer is null and delete does nothing.
        delete m_delegate;
        m_tray.terminate();
        m_tray.waitForFinished(5000);
    }

    void iconAppearsInTheTray()
    {
        // No launch line may mention the system tray, which is what the word means.
        QVERIFY(m_launchLines.filter(QStringLiteral("系統匣")).isEmpty());
        QVERIFY(trayIcon()->isVisible());
        // isVisible can be true before the tray has given the icon a place. The geometry stays
        // empty until then, and the clicks need it.
        QTRY_VERIFY_WITH_TIMEOUT(!trayIcon()->geometry().isEmpty(), 5000);
        const QRect icon = trayIcon()->geometry();
        QVERIFY(QGuiApplication::primaryScreen()->geometry().contains(icon));
        QTest::qWait(300);
        // Keeps 40 pixels of the tray on each side, enlarged four times: a 32 x 32 icon gives a
        // 112 x 32 grab, saved as 448 x 128.
        QGuiApplication::primaryScreen()
            ->grabWindow(0, icon.x() - 40, icon.y(), icon.width() + 80, icon.height())
            .scaled(icon.width() * 4 + 320, icon.height() * 4, Qt::KeepAspectRatio)
            .save(TestEnvironment::artifactsDir() + "/tray-icon.png");
    }

    void clickingTheIconOpensTheStatusMenu_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("left click") << 1;
        QTest::newRow("right click") << 3;
    }
    void clickingTheIconOpensTheStatusMenu()
    {
        QFETCH(int, button);
        TransparentWindow *panel = m_delegate->window();
        QVERIFY(panel->isVisible());
        clickAt(trayIcon()->geometry().center(), button);
        QTRY_VERIFY(QApplication::activePopupWidget());
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QCOMPARE(menu, m_delegate->statusItem()->menu());
        QTest::qWait(200);
        QGuiApplication::primaryScreen()->grabWindow(0).save(TestEnvironment::artifactsDir()
                                                             + "/tray-menu.png");
        QAction *toggle = StatusMenu::toggleItem(menu);
        // actionGeometry is relative to the menu, while the click needs a screen position.
        clickAt(menu->mapToGlobal(menu->actionGeometry(toggle).center()), 1);
        QTRY_VERIFY(!panel->isVisible());
        QTest::qWait(500);
        // Shows the panel again, since the next row and the next test begin with it visible.
        m_delegate->toggleWindow();
        QTRY_VERIFY(panel->isVisible());
        // Shown is not yet mapped: a click meant for the panel would reach the desktop, where
        // the window manager opens its own menu.
        QVERIFY(QTest::qWaitForWindowExposed(panel));
    }

    // The tray holds the status items, so the panel's own menu has only the main menu.
    void panelContextMenuLeavesTheStatusItemsToTheTray()
    {
        TransparentWindow *panel = m_delegate->window();
        QVERIFY(QTest::qWaitForWindowExposed(panel));
        clickAt(panel->mapToGlobal(panel->rect().center()), 3);
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(!StatusMenu::toggleItem(menu));
        // Compares the action objects themselves, so entries that merely have the same texts would
        // not pass.
        QCOMPARE(menu->actions(), m_delegate->mainMenu()->actions());
        menu->close();
    }
};

QTEST_MAIN(TestStatusItemTray)
#include "tst_StatusItemTray_x11.moc"
