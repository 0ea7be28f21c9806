#include "capture/CaptureGeometry.h"
#include "platform/Compositor.h"
#include "platform/ScreenGrabber.h"
#include "support/SlowRepaintWindow.h"
#include "support/SplitScreen.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>

#include <cstdio>

namespace {
// A stand-in for the panel, solid green and on top, that counts how often it was hidden.
class HideCounter : public QWidget
{
public:
    int hides = 0;
    HideCounter()
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    {
        setStyleSheet(QStringLiteral("background: #00ff00"));
    }

protected:
    void hideEvent(QHideEvent *event) override
    {
        ++hides;
        QWidget::hideEvent(event);
    }
};

// The display at the given root pixel.
GrabDisplay displayAt(int rootX)
{
    for (const GrabDisplay &display : ScreenGrabber::displays()) {
        if (display.screen && display.screen->geometry().x() == rootX)
            return display;
    }
    return {};
}
} // namespace

// The grab at scale 2 on a desktop of two displays, each 960 root pixels wide: Qt keeps a
// screen's origin in root pixels and scales only what lies within it, so the right-hand
// display starts at 960 both in Qt's coordinates and in the root window's.
class TestScreenGrabberScaledDisplaysX11 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestEnvironment::isolate();
        QCOMPARE(QGuiApplication::screens().size(), 2);
    }

    void rootAreaStartsAtTheDisplaysOwnOrigin_data()
    {
        QTest::addColumn<int>("display");
        QTest::addColumn<QRectF>("source");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("left display") << 0 << QRectF(10, 20, 100, 50) << QRect(20, 40, 200, 100);
        QTest::newRow("right display")
            << 960 << QRectF(10, 20, 100, 50) << QRect(960 + 20, 40, 200, 100);
        QTest::newRow("right display, fractional points")
            << 960 << QRectF(10.5, 20, 100, 50) << QRect(960 + 20, 40, 202, 100);
    }
    void rootAreaStartsAtTheDisplaysOwnOrigin()
    {
        QFETCH(int, display);
        QFETCH(QRectF, source);
        QFETCH(QRect, expected);
        const GrabDisplay grabDisplay = displayAt(display);
        QVERIFY(grabDisplay.screen);
        QCOMPARE(grabDisplay.scale, 2.0);
        QCOMPARE(ScreenGrabber::rootArea(grabDisplay, source), expected);
    }

    // A slow window of another program beneath the panel on the right-hand display: the
    // redraw watch waits for it to repaint what the panel uncovered, and a compositor's grab
    // reads it without hiding the panel, both looking at the area under the panel.
    void grabOnTheRightDisplayHoldsTheWindowBeneath_data()
    {
        QTest::addColumn<bool>("composited");
        QTest::newRow("without a compositor") << false;
        QTest::newRow("with a compositor") << true;
    }
    void grabOnTheRightDisplayHoldsTheWindowBeneath()
    {
        QFETCH(bool, composited);
        QProcess compositor;
        const auto stop = qScopeGuard([&compositor] {
            if (compositor.state() == QProcess::NotRunning)
                return;
            compositor.terminate();
            compositor.waitForFinished(5000);
            QTRY_VERIFY(!Compositor::shared().isActive());
        });
        if (composited) {
            compositor.start(QStringLiteral("xcompmgr"), {});
            QVERIFY(compositor.waitForStarted(5000));
            QTRY_VERIFY_WITH_TIMEOUT(Compositor::shared().isActive(), 5000);
        }
        const GrabDisplay display = displayAt(960);
        QVERIFY(display.screen);
        const QRgb ink = qRgb(30, 60, 200);
        // In root pixels: 40 points right of the display's left edge, 30 points down.
        SlowRepaintWindow beneath(QRect(960 + 80, 60, 800, 500), ink, 100);
        QTRY_COMPARE(beneath.paints(), 1);
        HideCounter panel;
        const QPoint origin = display.screen->geometry().topLeft();
        panel.setGeometry(QRect(origin + QPoint(90, 90), QSize(300, 180)));
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QTest::qWait(300);

        const QRect area = panel.geometry().adjusted(2, 2, -2, -2);
        const QRectF source = QRectF(area).translated(-QPointF(origin));
        const QSize pixels
            = CaptureGeometry::pixelSize(source, CaptureGeometry::captureScale(display.scale));
        const QImage image = ScreenGrabber::grab(display, source, pixels, &panel)
                                 .convertToFormat(QImage::Format_RGB32);
        image.save(TestEnvironment::artifactsDir()
                   + (composited ? QStringLiteral("/grab-scaled-right-composed.png")
                                 : QStringLiteral("/grab-scaled-right.png")));
        QCOMPARE(image.size(), pixels);
        qsizetype inked = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                inked += image.pixel(x, y) == ink;
        }
        QCOMPARE(inked, qsizetype(image.width()) * image.height());
        QCOMPARE(panel.hides > 0, !composited);
    }
};

int main(int argc, char *argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    return SplitScreen::runTests<TestScreenGrabberScaledDisplaysX11>(argc, argv);
}
#include "tst_ScreenGrabberScaledDisplays_x11.moc"
