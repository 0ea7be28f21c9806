/*
 * Checks the arithmetic that turns the panel's place into the part of a display to capture.
 * captureRect() insets the panel and flips it into display space, displaySource() finds the one
 * display that holds the result, and captureScale() with pixelSize() gives the size in pixels.
 * Most cases are tables of fixed rectangles that don't depend on the real screen. The last test
 * takes its rectangles from the real primary screen through ScreenGrabber's conversions.
 */
#include "capture/CaptureGeometry.h"
#include "platform/ScreenGrabber.h"
#include "support/TestEnvironment.h"

#include <QGuiApplication>
#include <QTest>

using Frames = QList<QRectF>;
// Lets a list of display rectangles be a column of a test table.
Q_DECLARE_METATYPE(Frames)

namespace {
// A panel that fills its window, placed at topLeft in the display space of a 1080-point-high
// primary display; the panel's and window's rectangles are handed over with y upwards.
struct Placement
{
    // Shares its space with windowFrame, with y counted upwards from the bottom of the primary
    // display. windowOnScreen has y counted downwards from the top.
    QRectF panelRect;
    QRectF windowFrame;
    QRectF windowOnScreen;
};

// The flipped y is the distance from the bottom of the display to the bottom of the panel: for y
// 200 and height 280 it is 1080 - 200 - 280 = 600.
Placement placed(double x, double y, double width, double height, double primaryHeight = 1080)
{
    const QRectF upwards(x, primaryHeight - y - height, width, height);
    return {upwards, upwards, QRectF(x, y, width, height)};
}

// The two displays touch at x = 1920 without overlapping, and the right one is 56 points shorter.
const QRectF primary(0, 0, 1920, 1080);
const QRectF rightOfPrimary(1920, 0, 1280, 1024);
} // namespace

class TestCaptureGeometry : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestEnvironment::isolate(); }

    void captureRectInsetsThePanelAndFlipsItsOrigin_data()
    {
        QTest::addColumn<QRectF>("panelRect");
        QTest::addColumn<QRectF>("windowFrame");
        QTest::addColumn<QRectF>("windowOnScreen");
        QTest::addColumn<QRectF>("expected");
        const Placement whole = placed(100, 200, 480, 280);
        // The inset is 2 points on each side, so 100, 200, 480, 280 becomes 102, 202, 476, 276.
        QTest::newRow("panel fills its window")
            << whole.panelRect << whole.windowFrame << whole.windowOnScreen
            << QRectF(102, 202, 476, 276);
        // A glass view below a 28-point strip at the top of its window.
        QTest::newRow("panel below a strip of the window")
            << QRectF(100, 600, 480, 252) << QRectF(100, 600, 480, 280)
            << QRectF(100, 200, 480, 280) << QRectF(102, 230, 476, 248);
        // The display server placed the window elsewhere than the panel's own idea of it:
        // the server's position wins, the panel's offset inside its window is kept.
        QTest::newRow("window placed by the server")
            << QRectF(110, 600, 470, 280) << QRectF(100, 600, 480, 280) << QRectF(300, 50, 480, 280)
            << QRectF(312, 52, 466, 276);
    }
    void captureRectInsetsThePanelAndFlipsItsOrigin()
    {
        QFETCH(QRectF, panelRect);
        QFETCH(QRectF, windowFrame);
        QFETCH(QRectF, windowOnScreen);
        QFETCH(QRectF, expected);
        // In the strip row the window's top is at 880 and the panel's at 852, an offset of 28, so
        // y is 200 + 28 + 2 = 230. In the server row the panel starts 10 to the right of its
        // window, so x is 300 + 10 + 2 = 312.
        QCOMPARE(CaptureGeometry::captureRect(panelRect, windowFrame, windowOnScreen), expected);
    }

    void displaySource_data()
    {
        QTest::addColumn<QRectF>("window");
        QTest::addColumn<Frames>("displays");
        QTest::addColumn<double>("displayScale");
        // The rows use 0 for a display found, -2 where the rectangle meets no display, and -3
        // where it doesn't fit on one or is empty.
        QTest::addColumn<int>("errorCode");
        QTest::addColumn<int>("displayIndex");
        QTest::addColumn<QRectF>("sourceRect");
        QTest::addColumn<QSize>("pixelSize");
        const Frames two {primary, rightOfPrimary};

        QTest::newRow("inside one display") << QRectF(100, 200, 480, 280) << two << 1.0 << 0 << 0
                                            << QRectF(102, 202, 476, 276) << QSize(476, 276);
        // The source rectangle counts from the display's own corner: 2000 + 2 - 1920 = 82.
        QTest::newRow("inside the second display, in its own coordinates")
            << QRectF(2000, 100, 480, 280) << two << 1.0 << 0 << 1 << QRectF(82, 102, 476, 276)
            << QSize(476, 276);
        // The captured part runs from x 1702 to 2178 and crosses the shared edge at 1920.
        QTest::newRow("across two displays")
            << QRectF(1700, 100, 480, 280) << two << 1.0 << -3 << -1 << QRectF() << QSize();
        // The captured part runs from 1682 to 2158, so its centre is exactly 1920. It reaches past
        // that edge on both sides and fits on neither display.
        QTest::newRow("centre on the shared edge belongs to the right display")
            << QRectF(1680, 100, 480, 280) << two << 1.0 << -3 << -1 << QRectF() << QSize();
        // The right edge would be 1444.5 + 476 = 1920.5. The half point is cut off, leaving 475.5,
        // which rounds up to 476 pixels.
        QTest::newRow("half a point past the right edge is clipped")
            << QRectF(1442.5, 200, 480, 280) << Frames {primary} << 1.0 << 0 << 0
            << QRectF(1444.5, 202, 475.5, 276) << QSize(476, 276);
        // The bottom edge is 803 + 2 + 276 = 1081, one point past 1080, which is too far to be
        // clipped.
        QTest::newRow("a whole point past the bottom edge")
            << QRectF(100, 803, 480, 280) << Frames {primary} << 1.0 << -3 << -1 << QRectF()
            << QSize();
        QTest::newRow("off every display")
            << QRectF(5000, 5000, 480, 280) << two << 1.0 << -2 << -1 << QRectF() << QSize();
        QTest::newRow("no displays at all")
            << QRectF(100, 200, 480, 280) << Frames {} << 1.0 << -2 << -1 << QRectF() << QSize();
        // A display above the primary one has negative y: -600 + 2 + 1024 = 426 from its own top.
        QTest::newRow("display above the primary one")
            << QRectF(100, -600, 480, 280) << Frames {primary, QRectF(0, -1024, 1280, 1024)} << 1.0
            << 0 << 1 << QRectF(102, 426, 476, 276) << QSize(476, 276);
        // The inset is taken in points before scaling: 404 - 4 = 400, and twice that is 800.
        QTest::newRow("2x display doubles the pixels")
            << QRectF(100, 200, 404, 204) << Frames {primary} << 2.0 << 0 << 0
            << QRectF(102, 202, 400, 200) << QSize(800, 400);
        // The width is exact at 476 * 1.5 = 714, while the height of 275 * 1.5 = 412.5 becomes
        // 413.
        QTest::newRow("1.5x display rounds up to whole pixels")
            << QRectF(100, 200, 480, 279) << Frames {primary} << 1.5 << 0 << 0
            << QRectF(102, 202, 476, 275) << QSize(714, 413);
        QTest::newRow("a scale below 1 counts as 1")
            << QRectF(100, 200, 480, 280) << Frames {primary} << 0.5 << 0 << 0
            << QRectF(102, 202, 476, 276) << QSize(476, 276);
        // Taking 2 points from each side of a 4 by 4 panel leaves nothing, which gives -3 even
        // though it lies on a display.
        QTest::newRow("a panel no larger than the inset is not captured")
            << QRectF(100, 200, 4, 4) << Frames {primary} << 1.0 << -3 << -1 << QRectF() << QSize();
    }
    void displaySource()
    {
        QFETCH(QRectF, window);
        QFETCH(Frames, displays);
        QFETCH(double, displayScale);
        QFETCH(int, errorCode);
        QFETCH(int, displayIndex);
        QFETCH(QRectF, sourceRect);
        QFETCH(QSize, pixelSize);

        // The rows give the window with y downwards. The flip in placed() and the one in
        // captureRect() cancel out, so the rectangle is the row's window inset by 2.
        const Placement placement = placed(window.x(), window.y(), window.width(), window.height());
        const QRectF rect = CaptureGeometry::captureRect(placement.panelRect, placement.windowFrame,
                                                         placement.windowOnScreen);
        const CaptureGeometry::DisplaySource source
            = CaptureGeometry::displaySource(rect, displays);
        QCOMPARE(source.errorCode, errorCode);
        // Where an error is expected, the remaining columns are only fillers and are not compared.
        if (errorCode != 0)
            return;
        QCOMPARE(source.displayIndex, displayIndex);
        QCOMPARE(source.sourceRect, sourceRect);
        // The scale passes through captureScale() first, which is where 0.5 is raised to 1.
        QCOMPARE(CaptureGeometry::pixelSize(source.sourceRect,
                                            CaptureGeometry::captureScale(displayScale)),
                 pixelSize);
    }

    void onAnyDisplay_data()
    {
        QTest::addColumn<QRectF>("frame");
        QTest::addColumn<bool>("onDisplay");
        QTest::newRow("inside") << QRectF(10, 10, 480, 280) << true;
        // Its right edge is at -400 + 480 = 80, so a strip of 80 points is still on the primary
        // display, and that is enough.
        QTest::newRow("partly past the left edge") << QRectF(-400, 10, 480, 280) << true;
        // Its right edge is at -600 + 480 = -120, short of the first display.
        QTest::newRow("entirely left of every display") << QRectF(-600, 10, 480, 280) << false;
        QTest::newRow("entirely below") << QRectF(10, 1100, 480, 280) << false;
    }
    void onAnyDisplay()
    {
        QFETCH(QRectF, frame);
        QFETCH(bool, onDisplay);
        QCOMPARE(CaptureGeometry::isOnAnyDisplay(frame, {primary, rightOfPrimary}), onDisplay);
    }

    // Qt's top-left global coordinates turned into the capture's spaces and back through the
    // arithmetic land on the panel's own pixels, inset.
    void platformCoordinatesRoundTrip()
    {
        QScreen *screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        // Offset from the screen's own corner, so the test also holds where the primary screen
        // does not begin at 0, 0.
        const QRectF window(screen->geometry().topLeft() + QPointF(40, 30), QSizeF(300, 200));
        // The panel starts 20 points below the top of its window, so mixing up the two rectangles
        // would shift the result.
        const QRectF panel = window.adjusted(0, 20, 0, 0);
        const QRectF rect = CaptureGeometry::captureRect(ScreenGrabber::toBottomLeftOrigin(panel),
                                                         ScreenGrabber::toBottomLeftOrigin(window),
                                                         ScreenGrabber::toDisplaySpace(window));
        QCOMPARE(rect, ScreenGrabber::toDisplaySpace(panel).adjusted(2, 2, -2, -2));
    }
};

QTEST_MAIN(TestCaptureGeometry)
#include "tst_CaptureGeometry.moc"
