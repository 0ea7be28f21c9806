/*
 * Drives a real TransparentWindow on a live X display and checks it from the outside, as the
 * window manager and a user would meet it. The tests build a Panel, which shows the window and
 * lets it settle, then send input through xdotool and read the result from the widgets or from
 * xprop and xwininfo. Input and window manager replies arrive later than the call that causes
 * them, so checks poll with the QTRY macros, and fixed waits stand where something must not
 * happen. Settings are cleared before each test, but the pointer stays where the previous test
 * left it.
 */
#include "panel/ControlCapsuleView.h"
#include "panel/GlassView.h"
#include "panel/NeonBorderView.h"
#include "panel/PassThroughHostingView.h"
#include "panel/TransparentWindow.h"
#include "panel/VisualEffectView.h"
#include "platform/Compositor.h"
#include "settings/NotificationCenter.h"
#include "settings/SettingsKeys.h"
#include "settings/UserDefaults.h"
#include "support/DesktopSettings.h"
#include "support/KeyboardInput.h"
#include "support/ProcessOutput.h"
#include "support/TestEnvironment.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>

#include <memory>

namespace {

// Real input through the X server's test extension, as a user's mouse and keyboard give it.
using KeyboardInput::xdotool;

// Takes screen coordinates, so a point inside a widget has to go through mapToGlobal first.
void movePointer(const QPoint &global)
{
    xdotool(
        {QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())});
}

// Gives the window id in the form the -id option of xprop and xwininfo accepts: 26214407 becomes
// 0x1900007. Calling winId() also creates the native window if there is none yet.
QString hexId(const QWidget *window)
{
    return QStringLiteral("0x%1").arg(window->winId(), 0, 16);
}

// Returns the raw xprop text, so callers search it for a state's name instead of comparing the
// whole. Once a window is mapped the window manager maintains this property, so it shows what was
// granted and not just what was requested.
QString windowState(const QWidget *window)
{
    return processOutput(QStringLiteral("xprop"),
                         {QStringLiteral("-id"), hexId(window), QStringLiteral("_NET_WM_STATE")});
}

// Asks the X server instead of Qt, because QWidget::isVisible() stays true for a window that the
// window manager has unmapped along with its desktop.
bool isViewable(const QWidget *window)
{
    return processOutput(QStringLiteral("xwininfo"), {QStringLiteral("-id"), hexId(window)})
        .contains(QLatin1String("IsViewable"));
}

// Sticky in the window manager's own terms: the state, or the desktop number "all".
bool isOnEveryDesktop(const QWidget *window)
{
    const QString desktop
        = processOutput(QStringLiteral("xprop"),
                        {QStringLiteral("-id"), hexId(window), QStringLiteral("_NET_WM_DESKTOP")});
    // Window managers differ in which of the two marks they set, so either one is enough.
    return windowState(window).contains(QLatin1String("_NET_WM_STATE_STICKY"))
        || desktop.contains(QLatin1String("= 4294967295"));
}

// The managed windows from bottom to top, as the window manager stacks them.
QList<quint64> stackingOrder()
{
    const QString line
        = processOutput(QStringLiteral("xprop"),
                        {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    QList<quint64> ids;
    // From "window id # 0x1a00007, 0x1c00003" the text after the hash splits into two parts, read
    // as 27262983 and 29360131. Without a hash, indexOf gives -1 and the whole line is split; a
    // part that is no hexadecimal number becomes 0.
    const qsizetype hash = line.indexOf(QLatin1Char('#'));
    for (const QString &part : line.mid(hash + 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
        ids.append(part.trimmed().toULongLong(nullptr, 16));
    return ids;
}

// The window under test with its glass as content, shown and settled when the constructor returns.
// The tap handler captures this, so a Panel has to stay where it was built.
struct Panel
{
    // resizesFromItsEdge depends on this default size, 480 wide and 280 high.
    explicit Panel(const QRect &frame = QRect(360, 260, 480, 280))
        : window(std::make_unique<TransparentWindow>(frame))
        , glass(new GlassView)
    {
        window->setContentView(glass);
        glass->onTranslateTapped = [this] { ++translations; };
        window->show();
        window->raise();
        window->activateWindow();
        // By default a failed QVERIFY here leaves just the constructor: the test is marked as
        // failed, yet its body still runs.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The window manager has placed the window once its position stops changing.
        QTest::qWait(400);
    }

    QPoint global(const QPoint &inGlass) const { return glass->mapToGlobal(inGlass); }

    // Owned here, so the window goes away at the end of each test and the next one starts with a
    // new one.
    std::unique_ptr<TransparentWindow> window;
    // A plain pointer that Panel never deletes; use it only while the window is alive.
    GlassView *glass;
    // Counts the calls of the glass's tap handler, which the tests take as the number of
    // translations asked for.
    int translations = 0;
};

// A page of text with some colour, to lie beneath the panel in the screenshots.
std::unique_ptr<QLabel> backdrop(const QRect &frame)
{
    // The caller owns the page and has to keep it until the last screenshot is taken, since
    // destroying it removes it from the screen.
    auto page = std::make_unique<QLabel>();
    // Without a frame the window manager adds no title bar, so the page fills just the rectangle
    // it is given.
    page->setWindowFlag(Qt::FramelessWindowHint);
    page->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    page->setMargin(36);
    page->setWordWrap(true);
    page->setStyleSheet(QStringLiteral(
        "QLabel { color: #1d1d1f; font-size: 19px; background: qlineargradient(x1:0, y1:0, "
        "x2:1, y2:1, stop:0 #fdfcfb, stop:0.55 #e2ebf0, stop:1 #f6d5c8); }"));
    page->setText(QStringLiteral(
        "<h1 style='color:#0b5cad'>Quarterly Field Notes</h1>"
        "<p>The northern ridge trail reopened after the spring thaw. Volunteers rebuilt "
        "three footbridges and cleared more than forty fallen trees along the lower "
        "switchbacks.</p><p style='color:#b3261e'><b>Reminder:</b> the visitor centre closes "
        "at 17:00 on weekdays from October onwards.</p><p>Water levels at the reservoir are "
        "back to their seasonal average; the boat ramp is open again.</p>"));
    page->setGeometry(frame);
    page->show();
    return page;
}
} // namespace

// Needs an X session with a window manager, at least two desktops, and the xdotool, xprop,
// xwininfo and xcompmgr programs. Qt Test runs the slots in the order they are declared, so
// screenshots, which starts a compositor, comes last.
class TestPanelWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestEnvironment::isolate();
        // The run has to begin without a compositor: the first screenshot shows the panel in that
        // state, and the test then starts its own.
        QVERIFY(!Compositor::shared().isActive());
    }
    void init()
    {
        TestEnvironment::clearSettings();
        // 0 is the single-click setting, so one click is enough to translate unless a test sets
        // something else.
        UserDefaults::standard().set(SettingsKeys::translationClickGesture, 0);
    }

    void escapeHidesAndNeverDestroys()
    {
        Panel panel;
        // The X server sends keys to the focused window, so Escape may go out only once the panel
        // is active.
        QTRY_VERIFY(panel.window->isActiveWindow());
        QSignalSpy hides(panel.window.get(), &TransparentWindow::didHide);
        xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        QTRY_VERIFY(!panel.window->isVisible());
        QCOMPARE(hides.size(), 1);
        // QPointer turns null when its object is deleted. The wait below runs the event loop,
        // which gives a deferred deletion the chance to happen before the check.
        QPointer<GlassView> glass(panel.glass);
        QTest::qWait(100);
        QVERIFY(glass);
        panel.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel.window.get()));
        QCOMPARE(panel.window->contentView(), glass.data());
    }

    void closeButtonHidesAndNeverDestroys()
    {
        Panel panel;
        WindowControlButton *close
            = panel.window->standardWindowButton(WindowControlButton::Kind::close);
        // The pointer has to be over the button first, because xdotool's click lands wherever the
        // pointer is.
        movePointer(close->mapToGlobal(close->rect().center()));
        xdotool({QStringLiteral("click"), QStringLiteral("1")});
        QTRY_VERIFY(!panel.window->isVisible());
        QTest::qWait(100);
        // Asks the window for the button again instead of using the earlier pointer, which would
        // dangle if closing had destroyed it.
        QVERIFY(panel.window->standardWindowButton(WindowControlButton::Kind::close));
        panel.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel.window.get()));
        QCOMPARE(panel.window->contentView(), panel.glass);
    }

    void staysAboveANewlyRaisedWindow()
    {
        Panel panel;
        QWidget other;
        // Sixty pixels larger on each side, 600 by 400 for the default panel, so the other window
        // would cover the panel completely if it came out on top.
        other.setGeometry(panel.window->geometry().adjusted(-60, -60, 60, 60));
        other.show();
        other.raise();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        QTRY_VERIFY(other.isActiveWindow());
        // The window manager updates the list in its own time. If the other window were still
        // missing, its index would be -1 and the comparison below would pass without proving
        // anything.
        QTRY_VERIFY(stackingOrder().contains(other.winId()));
        const QList<quint64> order = stackingOrder();
        // The list runs from bottom to top, so the higher index is the window nearer the user.
        QVERIFY2(order.indexOf(panel.window->winId()) > order.indexOf(other.winId()),
                 qPrintable(windowState(panel.window.get())));
        QVERIFY(windowState(panel.window.get()).contains(QLatin1String("_NET_WM_STATE_ABOVE")));
    }

    // Hiding withdraws the window, and a window manager may then drop its state and desktop
    // properties. The check is therefore repeated after a second show.
    void onEveryDesktopAfterEachShow()
    {
        Panel panel;
        QTRY_VERIFY(isOnEveryDesktop(panel.window.get()));
        panel.window->hide();
        // Waits until the X server has really unmapped the window, so that the next show is a new
        // mapping and not a continuation of the first.
        QTRY_VERIFY(!isViewable(panel.window.get()));
        panel.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel.window.get()));
        QTRY_VERIFY(isOnEveryDesktop(panel.window.get()));
        // Another desktop shows the panel too.
        QWidget local;
        // An ordinary window that belongs to the current desktop. Its disappearance proves that
        // the switch took place; without it, a switch that did nothing would look like success.
        local.setGeometry(100, 100, 200, 100);
        local.show();
        QVERIFY(QTest::qWaitForWindowExposed(&local));
        xdotool({QStringLiteral("set_desktop"), QStringLiteral("1")});
        QTRY_VERIFY(!isViewable(&local));
        QVERIFY(isViewable(panel.window.get()));
        // Goes back to the first desktop, so that later tests open their windows there, and waits
        // for the ordinary window to reappear.
        xdotool({QStringLiteral("set_desktop"), QStringLiteral("0")});
        QTRY_VERIFY(isViewable(&local));
    }

    void pressOnOverlayReachesTheGlass()
    {
        Panel panel;
        auto *label = new QLabel(QStringLiteral("Translated text"));
        label->setStyleSheet(QStringLiteral("background: rgba(0, 0, 0, 120); color: white;"));
        // The label sits on top of the glass, so the click reaches the tap handler only if the
        // hosting view lets it through.
        auto *overlay = new PassThroughHostingView(label);
        panel.glass->insertBelowCapsule(overlay);
        overlay->setGeometry(120, 110, 220, 50);
        movePointer(overlay->mapToGlobal(overlay->rect().center()));
        xdotool({QStringLiteral("click"), QStringLiteral("1")});
        QTRY_COMPARE(panel.translations, 1);

        // A translation overlay as the overlay road adds it.
        panel.glass->addTranslationOverlay(QStringLiteral("Translated text"),
                                           QRectF(120, 190, 220, 40), std::nullopt);
        // value(0) gives null for an empty list, so a missing overlay fails the next check instead
        // of crashing.
        QWidget *translation = panel.glass->overlayViews().value(0);
        QVERIFY(translation);
        // Lets the double-click interval run out, so that the next click starts a new sequence and
        // is not taken as the second half of a double click.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
        movePointer(translation->mapToGlobal(translation->rect().center()));
        xdotool({QStringLiteral("click"), QStringLiteral("1")});
        // The count carries on from the first click: 1 for the hosted label, 2 once the
        // translation overlay has been clicked too.
        QTRY_COMPARE(panel.translations, 2);
    }

    // Quick clicks of a real mouse, with the double-click events the platform adds to them:
    // only the count the setting asks for translates.
    void quickClicksOfARealMouse_data()
    {
        QTest::addColumn<int>("gesture");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("translations");
        // A gesture of 1 means double click and 0 means single click. The expected count is 1 in
        // each row: four quick clicks are one long sequence, not two double clicks.
        QTest::newRow("double-click setting, double click") << 1 << 2 << 1;
        QTest::newRow("double-click setting, triple click") << 1 << 3 << 1;
        QTest::newRow("double-click setting, four clicks") << 1 << 4 << 1;
        QTest::newRow("single-click setting, triple click") << 0 << 3 << 1;
    }
    void quickClicksOfARealMouse()
    {
        QFETCH(int, gesture);
        QFETCH(int, clicks);
        // Set after init() has written the single-click default and before the panel is built.
        UserDefaults::standard().set(SettingsKeys::translationClickGesture, gesture);
        Panel panel;
        movePointer(panel.global(QPoint(200, 180)));
        // A quarter of the interval keeps neighbouring clicks in one sequence: with an interval of
        // 400 ms they come 100 ms apart.
        const int delay = QGuiApplication::styleHints()->mouseDoubleClickInterval() / 4;
        xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(clicks),
                 QStringLiteral("--delay"), QString::number(delay), QStringLiteral("1")});
        // A fixed wait, because polling would stop at the first translation and miss a surplus one
        // that arrives later.
        QTest::qWait(300);
        QTEST(panel.translations, "translations");
    }

    void dragMovesTheWindowAndNeverTranslates()
    {
        Panel panel;
        QSignalSpy moves(panel.window.get(), &TransparentWindow::didMove);
        // Read after the panel has settled; if the window manager were still placing it, the
        // expected end position would be wrong.
        const QPoint windowStart = panel.window->pos();
        const QPoint start = panel.global(QPoint(200, 150));
        movePointer(start);
        xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
        // Six steps of (10, 5) end at (60, 30), the distance the window must have moved. Small
        // steps with pauses give a stream of motion events like a real drag, not a single jump.
        for (int step = 1; step <= 6; ++step) {
            movePointer(start + QPoint(10 * step, 5 * step));
            QTest::qWait(30);
        }
        xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
        QTRY_COMPARE(panel.window->pos(), windowStart + QPoint(60, 30));
        // The release ends a press that began on the glass, so a tap could still be reported late;
        // the wait gives it time to show up.
        QTest::qWait(200);
        QCOMPARE(panel.translations, 0);
        QVERIFY(!moves.isEmpty());
    }

    // A move during the short wait after a show counts as placement and is not reported through
    // didMove. This checks that a second show begins a wait of its own and is not cut short by the
    // end of the first one.
    void aShowSoonAfterAnotherWaitsForItsOwnPlacement()
    {
        Panel panel;
        QSignalSpy moves(panel.window.get(), &TransparentWindow::didMove);
        QElapsedTimer sinceFirstShow;
        panel.window->hide();
        panel.window->show();
        sinceFirstShow.start();
        QTest::qWait(100);
        panel.window->hide();
        panel.window->show();
        QElapsedTimer sinceSecondShow;
        sinceSecondShow.start();
        // The first show's wait is over, the second's is not: a move now is still placement.
        // Moved just after the first wait ends, so the move event has time to arrive before the
        // second one does, even on a busy machine.
        QTest::qWait(std::max<qint64>(0, 260 - sinceFirstShow.elapsed()));
        // The first show is at 0 ms and the second at about 100 ms, so the move at about 260 ms
        // comes roughly 160 ms into the second wait. On a slow machine that margin is gone and the
        // result would mean nothing, hence the skip.
        if (sinceSecondShow.elapsed() >= 180)
            QSKIP("the machine is too slow to place the move between the two waits");
        panel.window->move(panel.window->pos() + QPoint(30, 0));
        QTest::qWait(50);
        QCOMPARE(moves.size(), 0);

        // By now the second wait is over as well, so the same kind of move must be reported. The
        // spy was still empty, so the one signal belongs to this move.
        QTest::qWait(400);
        panel.window->move(panel.window->pos() + QPoint(30, 0));
        QTRY_COMPARE(moves.size(), 1);
    }

    void resizesFromItsEdge()
    {
        Panel panel;
        QSignalSpy resizeEnds(panel.window.get(), &TransparentWindow::didEndLiveResize);
        const QRect frame = panel.window->frameGeometry();
        // QRect::right() is the last pixel inside the frame: a frame at x 360 with width 480 has
        // right() 839, so the press lands at 838, just within the edge.
        const QPoint edge(frame.right() - 1, frame.center().y());
        movePointer(edge);
        xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
        // Eight steps of 10 pixels ask for 80 more, from 480 to 560. The check for more than 520
        // leaves room for movement lost at the start or the end.
        for (int step = 1; step <= 8; ++step) {
            movePointer(edge + QPoint(10 * step, 0));
            QTest::qWait(30);
        }
        xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
        QTRY_VERIFY(panel.window->width() > 520);
        // Pulling the right edge may change only the width.
        QCOMPARE(panel.window->height(), 280);
        // One signal for the whole drag, not one for each step.
        QTRY_COMPARE(resizeEnds.size(), 1);
        QCOMPARE(panel.glass->size(), panel.window->size());
        QCOMPARE(panel.translations, 0);
    }

    void hoverFollowsThePointer()
    {
        Panel panel;
        movePointer(panel.global(QPoint(240, 140)));
        QTRY_VERIFY(panel.glass->isHovering());
        // Far enough past the corner to be clear of the panel and its edges.
        movePointer(panel.window->geometry().bottomRight() + QPoint(150, 150));
        QTRY_VERIFY(!panel.glass->isHovering());

        // The capsule's language menu takes the pointer while it is open, but the pointer is
        // still over the panel: the capsule stays. Closed with the pointer away, it goes.
        QWidget *language
            = panel.glass->controlCapsule()->findChild<QWidget *>(QStringLiteral("targetLanguage"));
        // The control was looked up by its object name, so renaming "targetLanguage" breaks this
        // test.
        movePointer(language->mapToGlobal(language->rect().center()));
        QTRY_VERIFY(panel.glass->isHovering());
        QTest::qWait(200);
        xdotool({QStringLiteral("click"), QStringLiteral("1")});
        QMenu *menu = panel.glass->controlCapsule()->targetLanguageMenu();
        QTRY_VERIFY(menu->isVisible());
        // Opening a popup can send the panel a leave event; the wait lets that take effect before
        // the hover state is checked.
        QTest::qWait(300);
        QVERIFY(panel.glass->isHovering());
        QVERIFY(panel.glass->controlCapsule()->isShown());
        // The pointer leaves while the menu is open and does not move again. Closing the menu
        // therefore has to make the panel look at the pointer anew, as no further motion event
        // will come.
        movePointer(panel.window->geometry().bottomRight() + QPoint(150, 150));
        QTest::qWait(200);
        menu->close();
        QTRY_VERIFY(!panel.glass->isHovering());
    }

    void screenshots()
    {
        const QRect panelFrame(430, 300, 480, 280);
        // The panel's frame with a margin around it: 700 by 460 at (320, 210). The page lies 20
        // pixels further in, so it shows on all sides of the panel.
        const QRect shot = panelFrame.adjusted(-110, -90, 110, 90);
        const std::unique_ptr<QLabel> page = backdrop(shot.adjusted(20, 20, -20, -20));
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        Panel panel(panelFrame);
        // Grabs the screen and not the widget, so that the page underneath and the compositor's
        // blending are in the picture. Returns false if the file cannot be written.
        const auto save = [&](const QString &name) {
            // Gives repaints and animations time to finish before the grab.
            QTest::qWait(500);
            const QPixmap image = QGuiApplication::primaryScreen()->grabWindow(
                0, shot.x(), shot.y(), shot.width(), shot.height());
            return image.save(TestEnvironment::artifactsDir() + QLatin1Char('/') + name);
        };
        // Parks the pointer away from the panel, so that no hover state shows in the picture.
        movePointer(QPoint(5, 5));
        QVERIFY(save(QStringLiteral("panel-without-compositor.png")));

        QProcess compositor;
        compositor.start(QStringLiteral("xcompmgr"), {});
        QVERIFY(compositor.waitForStarted());
        // A started process is not yet a working compositor, so this waits until the application
        // itself has noticed it.
        QTRY_VERIFY_WITH_TIMEOUT(Compositor::shared().isActive(), 10000);
        // The window has a shape mask only while no compositor runs: it is empty here and must be
        // back once the compositor has stopped.
        QVERIFY(panel.window->mask().isEmpty());
        QVERIFY(save(QStringLiteral("panel-with-compositor.png")));

        WindowControlButton *zoom
            = panel.window->standardWindowButton(WindowControlButton::Kind::zoom);
        movePointer(zoom->mapToGlobal(zoom->rect().center()));
        QVERIFY(save(QStringLiteral("panel-title-buttons-hovered.png")));
        movePointer(QPoint(5, 5));

        // The setting is written before the notification is posted, so that whoever reacts to it
        // reads the new colour.
        UserDefaults::standard().set(SettingsKeys::neonBorderColor, QStringLiteral("blue"));
        NotificationCenter::shared().post(Notifications::updateNeonBorder);
        panel.glass->setProcessing(true);
        QVERIFY(save(QStringLiteral("panel-with-compositor-processing.png")));
        panel.glass->setProcessing(false);

        // Where the desktop's settings cannot be changed, this picture is left out and the test
        // still passes.
        if (DesktopSettings::canChange()) {
            const QString schema = QStringLiteral("org.gnome.desktop.a11y.interface");
            DesktopSettings::set(schema, QStringLiteral("high-contrast"), QStringLiteral("true"));
            QTRY_VERIFY(panel.glass->visualEffect()->isDrawnOpaque());
            QVERIFY(save(QStringLiteral("panel-reduce-transparency.png")));
            // Puts the desktop's own setting back, since it belongs to the session and would
            // outlast the test.
            DesktopSettings::reset(schema, QStringLiteral("high-contrast"));
        }

        compositor.terminate();
        compositor.waitForFinished(5000);
        // The end of the process and the application's notice of it are separate events, so the
        // mask is checked only after the second.
        QTRY_VERIFY_WITH_TIMEOUT(!Compositor::shared().isActive(), 10000);
        QVERIFY(!panel.window->mask().isEmpty());
    }
};

// Widgets need a full QApplication, which this macro creates. The moc file is included below
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestPanelWindow)
#include "tst_PanelWindow_x11.moc"
