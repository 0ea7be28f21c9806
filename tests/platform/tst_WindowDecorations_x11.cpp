/*
 * Opens real windows under X11 and checks which parts of their frames WindowDecorations::within
 * reports for an area of the screen. A window manager that draws frames must be running, since the
 * expected regions come from the frame geometry it gives each window. The tests pick their own
 * windows out of the result by title, so other windows on the screen do not disturb them. Each
 * window belongs to its test slot and is gone when the slot ends.
 */
#include "platform/WindowDecorations.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {
// A window the window manager frames; returns once the frame is around it.
std::unique_ptr<QWidget> framedWindow(const QString &title, const QRect &geometry,
                                      Qt::WindowFlags flags = Qt::Window)
{
    // The window has no parent; the returned pointer owns it, so the caller must keep it for as
    // long as the frame is needed on screen.
    auto window = std::make_unique<QWidget>(nullptr, flags);
    window->setWindowTitle(title);
    window->setGeometry(geometry);
    window->show();
    // A null result means the window or its frame did not appear in time, and callers check for it
    // before using the window.
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    // The frame arrives some time after the window is exposed, and until then both geometries are
    // equal. A frameless window would keep them equal and use up the full three seconds, so it
    // skips this wait.
    if (!flags.testFlag(Qt::FramelessWindowHint)
        && !QTest::qWaitFor([&] { return window->frameGeometry() != window->geometry(); }, 3000))
        return nullptr;
    // Keeps the event loop running a little longer, so that late geometry changes reach the window
    // before a test reads its position.
    QTest::qWait(100);
    return window;
}

// Returns the first match, so windows open at the same time need different titles.
std::optional<WindowDecoration> decorationTitled(const QList<WindowDecoration> &decorations,
                                                 const QString &title)
{
    for (const WindowDecoration &decoration : decorations) {
        if (decoration.title == title)
            return decoration;
    }
    return std::nullopt;
}
} // namespace

class TestWindowDecorationsX11 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestEnvironment::isolate();
        // The ids passed to within are X11 window ids, which winId gives on the xcb platform.
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    }

    // The frame's title bar and borders around the window, with the window's title; the window
    // itself is not part of it.
    void frameAroundAWindow()
    {
        // The title mixes Chinese and Latin, so it is found again only if it is decoded without
        // loss.
        const QString title = QStringLiteral("選擇語言 Settings");
        const auto window = framedWindow(title, QRect(120, 140, 300, 160));
        QVERIFY(window);
        const QRect frame = window->frameGeometry();
        QVERIFY(frame.top() < window->geometry().top());
        // The area reaches 20 pixels past the frame on each side, so nothing is clipped; the id 0
        // leaves no window out.
        const auto decoration = decorationTitled(
            WindowDecorations::within(frame.adjusted(-20, -20, 20, 20), 0), title);
        QVERIFY(decoration);
        QCOMPARE(decoration->region.boundingRect(), frame);
        // The region is a ring: the outer frame rectangle with the window's own rectangle cut out.
        QCOMPARE(decoration->region, QRegion(frame) - QRegion(window->geometry()));

        // Only the part inside the area counts.
        const QRect titleBar(frame.left(), frame.top(), frame.width(),
                             window->geometry().top() - frame.top());
        const QRect leftHalf(frame.left(), frame.top(), frame.width() / 2, frame.height());
        const auto half = decorationTitled(WindowDecorations::within(leftHalf, 0), title);
        QVERIFY(half);
        QVERIFY(half->region.boundingRect().right() <= leftHalf.right());
        QVERIFY(half->region.intersects(titleBar));
    }

    // The panel's own frame does not count; a frameless window has none.
    void panelAndFramelessWindowsHaveNone()
    {
        const QString title = QStringLiteral("Panel stand-in");
        const auto panel = framedWindow(title, QRect(500, 140, 200, 120));
        QVERIFY(panel);
        const QRect area = panel->frameGeometry().adjusted(-10, -10, 10, 10);
        // Finding the frame with id 0 first shows that its absence in the next check comes from
        // the panel's id and not from the area.
        QVERIFY(decorationTitled(WindowDecorations::within(area, 0), title));
        QVERIFY(!decorationTitled(WindowDecorations::within(area, quint32(panel->winId())), title));

        const QString bare = QStringLiteral("Frameless");
        const auto frameless
            = framedWindow(bare, QRect(500, 400, 200, 120), Qt::Window | Qt::FramelessWindowHint);
        QVERIFY(frameless);
        // The area surrounds the window by 20 pixels (x 480 to 720 around 500 to 700), so a frame
        // would be found if there were one.
        QVERIFY(!decorationTitled(WindowDecorations::within(QRect(480, 380, 240, 160), 0), bare));
    }

    // A window above takes its part out of the frames below it.
    void windowsAboveCoverFramesBelow()
    {
        const QString lowerTitle = QStringLiteral("Lower");
        const auto lower = framedWindow(lowerTitle, QRect(100, 420, 300, 150));
        QVERIFY(lower);
        const QRect lowerFrame = lower->frameGeometry();
        // The upper window starts 150 pixels in from the lower frame's left edge and above its
        // top. It covers part of the title bar and leaves the left end free, where the point 40
        // pixels in is checked below.
        const auto upper
            = framedWindow(QStringLiteral("Upper"),
                           QRect(lowerFrame.left() + 150, lowerFrame.top() - 10, 250, 80));
        QVERIFY(upper);
        upper->raise();
        // Raising is a request to the window manager; the wait lets the new stacking order take
        // effect before it is read.
        QTest::qWait(100);
        const QList<WindowDecoration> decorations
            = WindowDecorations::within(lowerFrame.united(upper->frameGeometry()), 0);
        const auto below = decorationTitled(decorations, lowerTitle);
        QVERIFY(below);
        QVERIFY(!below->region.intersects(upper->frameGeometry()));
        QVERIFY(below->region.contains(QPoint(lowerFrame.left() + 40, lowerFrame.top() + 3)));
        QVERIFY(decorationTitled(decorations, QStringLiteral("Upper")));
    }
};

QTEST_MAIN(TestWindowDecorationsX11)
#include "tst_WindowDecorations_x11.moc"
