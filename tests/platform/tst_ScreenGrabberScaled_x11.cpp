/*
 * Grabs an area covered by a green panel on a display scaled by two and compares it with the
 * pattern that lies beneath. The scale comes from QT_SCALE_FACTOR, set in main(). The panel's
 * rectangle passes through toDisplaySpace() and pixelSize() before it reaches grab(), so an error
 * in any of these steps changes the image.
 */
#include "capture/CaptureGeometry.h"
#include "platform/ScreenGrabber.h"
#include "support/PatternWindow.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QTest>

// The grab on a display of scale 2: the image has the display's own pixels, twice the points.
class TestScreenGrabberScaledX11 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestEnvironment::isolate(); }

    void grabHasTheDisplaysPixels()
    {
        const QList<GrabDisplay> displays = ScreenGrabber::displays();
        QCOMPARE(displays.size(), 1);
        QCOMPARE(displays.first().scale, 2.0);
        // The frame is in points: 960 x 540 at scale 2 is a screen of 1920 x 1080 pixels.
        QCOMPARE(displays.first().frame, QRectF(0, 0, 960, 540));

        PatternWindow beneath(QRect(100, 100, 400, 250));
        QWidget panel(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        panel.setGeometry(150, 130, 300, 180);
        panel.setStyleSheet(QStringLiteral("background: #00ff00"));
        beneath.show();
        QVERIFY(QTest::qWaitForWindowExposed(&beneath));
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QTest::qWait(200);

        const QRect area = panel.geometry().adjusted(2, 2, -2, -2);
        const QRectF source = ScreenGrabber::toDisplaySpace(area);
        const QSize pixels = CaptureGeometry::pixelSize(
            source, CaptureGeometry::captureScale(displays.first().scale));
        // The 300 x 180 panel less 2 points on each side is 296 x 176 points, and twice that in
        // pixels.
        QCOMPARE(pixels, QSize(592, 352));
        const QImage image = ScreenGrabber::grab(displays.first(), source, pixels, &panel);
        image.save(TestEnvironment::artifactsDir() + QStringLiteral("/grab-scaled.png"));
        QCOMPARE(image.size(), pixels);
        // The fast transformation repeats pixels without blending them, so the images can match
        // exactly.
        const QImage expected = beneath.expectedContent(area).scaled(pixels, Qt::IgnoreAspectRatio,
                                                                     Qt::FastTransformation);
        QCOMPARE(differingShare(image, expected), 0.0);
    }
};

int main(int argc, char *argv[])
{
    // Qt reads this while the application object is built, so it must be set first.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    TestScreenGrabberScaledX11 test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_ScreenGrabberScaled_x11.moc"
