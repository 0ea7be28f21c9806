#include "app/AppDelegate.h"
#include "historywindow/HistoryWindowController.h"
#include "panel/GlassView.h"
#include "panel/ManualInputView.h"
#include "panel/TransparentWindow.h"
#include "support/KeyboardInput.h"
#include "support/SplitScreen.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <cstdio>
#include <memory>

using KeyboardInput::xdotool;

namespace {
QWidget *settingsWindow()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->objectName() == QLatin1String("settings"))
            return window;
    }
    return nullptr;
}

QWidget *aboutBox()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (qobject_cast<QMessageBox *>(window) && window->isVisible())
            return window;
    }
    return nullptr;
}

QAction *mainMenuItem(QMenu *mainMenu, const QString &title)
{
    for (QMenu *submenu : mainMenu->findChildren<QMenu *>()) {
        for (QAction *action : submenu->actions()) {
            if (action->text().startsWith(title))
                return action;
        }
    }
    return nullptr;
}

// The user's own click or key, so the window manager hands the window it opens the keyboard
// as it does for a user.
void clickAt(const QPoint &position)
{
    xdotool({QStringLiteral("mousemove"), QString::number(position.x()),
             QString::number(position.y()), QStringLiteral("click"), QStringLiteral("1")});
}

// The capsule's clock and gear, the last two of its buttons at the panel's top right.
QPoint capsuleButton(const QWidget *panel, bool gear)
{
    return panel->mapToGlobal(QPoint(panel->width() - (gear ? 38 : 71), 21));
}

// Gives the panel the keyboard through the window manager, as a click on it would.
void activatePanel(QWidget *panel)
{
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"),
             QString::number(panel->winId())});
    QTRY_VERIFY(panel->isActiveWindow());
}

// Minimizes through the window manager, as the user's click on the title bar does.
void minimizeAsTheUserDoes(QWidget *window)
{
    xdotool({QStringLiteral("windowminimize"), QStringLiteral("--sync"),
             QString::number(window->winId())});
}
} // namespace

// The program's windows on a desktop of two displays: they open on the panel's display where
// the panel, above every window, does not cover them; every command that opens one brings it
// back from minimized; the main menu's keys work in each of them.
class TestAppWindowsX11 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestEnvironment::isolate();
        QCOMPARE(QGuiApplication::screens().size(), 2);
        m_delegate = std::make_unique<AppDelegate>();
        m_delegate->setRecognizerForTesting(
            [](const QImage &, double) { return QList<RecognizedLine>(); });
        m_delegate->applicationDidFinishLaunching();
        QVERIFY(QTest::qWaitForWindowExposed(m_delegate->window()));
    }
    void cleanupTestCase() { m_delegate.reset(); }

    void windowsOpenClearOfThePanelOnItsDisplay_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("settings") << "settings";
        QTest::newRow("history") << "history";
        QTest::newRow("about") << "about";
    }
    void windowsOpenClearOfThePanelOnItsDisplay()
    {
        QFETCH(QString, window);
        // Near the top of the left display, which is not the primary one.
        TransparentWindow *panel = m_delegate->window();
        panel->move(20, 100);
        QTRY_COMPARE(panel->geometry().topLeft(), QPoint(20, 100));
        activatePanel(panel);
        QWidget *opened = nullptr;
        if (window == QLatin1String("settings")) {
            clickAt(capsuleButton(panel, true));
            QTRY_VERIFY(settingsWindow());
            opened = settingsWindow();
        } else if (window == QLatin1String("history")) {
            clickAt(capsuleButton(panel, false));
            opened = HistoryWindowController::shared().window();
        } else {
            mainMenuItem(m_delegate->mainMenu(), QStringLiteral("About"))->trigger();
            QTRY_VERIFY(aboutBox());
            opened = aboutBox();
        }
        QVERIFY(opened);
        QTRY_VERIFY(opened->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(opened));
        QTest::qWait(200);
        const QRect left = QGuiApplication::screenAt(QPoint(0, 0))->geometry();
        QCOMPARE(left, QRect(0, 0, 960, 1080));
        QVERIFY2(left.contains(opened->frameGeometry()),
                 qPrintable(QStringLiteral("%1 opened at %2,%3")
                                .arg(window)
                                .arg(opened->frameGeometry().x())
                                .arg(opened->frameGeometry().y())));
        QVERIFY2(!opened->frameGeometry().intersects(panel->frameGeometry()),
                 qPrintable(QStringLiteral("%1 %2,%3 %4x%5 under the panel at %6,%7 %8x%9")
                                .arg(window)
                                .arg(opened->frameGeometry().x())
                                .arg(opened->frameGeometry().y())
                                .arg(opened->frameGeometry().width())
                                .arg(opened->frameGeometry().height())
                                .arg(panel->frameGeometry().x())
                                .arg(panel->frameGeometry().y())
                                .arg(panel->frameGeometry().width())
                                .arg(panel->frameGeometry().height())));
        opened->close();
        QTRY_VERIFY(!opened->isVisible());
    }

    void minimizedWindowsComeBack_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("settings menu item") << "settings";
        QTest::newRow("capsule gear") << "gear";
        QTest::newRow("capsule clock") << "clock";
    }
    void minimizedWindowsComeBack()
    {
        QFETCH(QString, command);
        TransparentWindow *panel = m_delegate->window();
        const auto open = [this, panel, command]() -> QWidget * {
            activatePanel(panel);
            if (command == QLatin1String("settings")) {
                xdotool({QStringLiteral("key"), QStringLiteral("ctrl+comma")});
                return settingsWindow();
            }
            clickAt(capsuleButton(panel, command == QLatin1String("gear")));
            return command == QLatin1String("gear") ? settingsWindow()
                                                    : HistoryWindowController::shared().window();
        };
        QWidget *window = open();
        QTRY_VERIFY(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        minimizeAsTheUserDoes(window);
        QTRY_VERIFY(window->isMinimized());
        QTRY_VERIFY(!window->windowHandle()->isExposed());

        QTRY_COMPARE(open(), window);
        QTRY_VERIFY(!window->isMinimized());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(QTest::qWaitForWindowActive(window));
        window->close();
        QTRY_VERIFY(!window->isVisible());
    }

    // The keys are the application's, so they work with the panel hidden too.
    void mainMenuKeysWorkInTheWindows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("panelShown");
        QTest::newRow("settings, panel shown") << "settings" << true;
        QTest::newRow("settings, panel hidden") << "settings" << false;
        QTest::newRow("history, panel hidden") << "history" << false;
    }
    void mainMenuKeysWorkInTheWindows()
    {
        QFETCH(QString, window);
        QFETCH(bool, panelShown);
        TransparentWindow *panel = m_delegate->window();
        activatePanel(panel);
        const bool settings = window == QLatin1String("settings");
        clickAt(capsuleButton(panel, settings));
        QWidget *opened = settings ? settingsWindow() : HistoryWindowController::shared().window();
        QTRY_VERIFY(opened && opened->isActiveWindow());
        if (!panelShown) {
            panel->hide();
            QTRY_VERIFY(!panel->windowHandle()->isExposed());
        }
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+m")});
        QTRY_VERIFY(opened->isMinimized());
        QTRY_VERIFY(!opened->windowHandle()->isExposed());
        // Back through the window manager, as a taskbar would bring it.
        xdotool({QStringLiteral("windowactivate"), QString::number(opened->winId())});
        QTRY_VERIFY(opened->isActiveWindow());
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+w")});
        QTRY_VERIFY(!opened->isVisible());
        QCOMPARE(panel->isVisible(), panelShown);
        activatePanel(panel);
    }

    // The pane's editor takes the keyboard when the pane opens and when the panel comes back
    // in that mode, so typing needs no click into it first.
    void typedInputTakesTheKeyboard()
    {
        TransparentWindow *panel = m_delegate->window();
        panel->move(300, 300);
        QTRY_COMPARE(panel->geometry().topLeft(), QPoint(300, 300));
        activatePanel(panel);
        GlassView *glass = m_delegate->glassView();
        // The keyboard button, fourth from the capsule's right end.
        clickAt(panel->mapToGlobal(QPoint(panel->width() - 140, 21)));
        QTRY_VERIFY(glass->inputModeHosting());
        QPlainTextEdit *editor = glass->inputModeHosting()->sourceEditor();
        xdotool({QStringLiteral("type"), QStringLiteral("hello")});
        QTRY_COMPARE(editor->toPlainText(), QStringLiteral("hello"));

        // Away and back with the hot key, as the user toggles the panel.
        xdotool({QStringLiteral("key"), QStringLiteral("alt+t")});
        QTRY_VERIFY(!panel->isVisible());
        xdotool({QStringLiteral("key"), QStringLiteral("alt+t")});
        QTRY_VERIFY(panel->isActiveWindow());
        xdotool({QStringLiteral("type"), QStringLiteral(" again")});
        QTRY_COMPARE(editor->toPlainText(), QStringLiteral("hello again"));
        glass->toggleInputMode();
    }

private:
    std::unique_ptr<AppDelegate> m_delegate;
};

int main(int argc, char *argv[])
{
    return SplitScreen::runTests<TestAppWindowsX11>(argc, argv);
}
#include "tst_AppWindows_x11.moc"
