#include "platform/Compositor.h"
#include "platform/ScreenGrabber.h"
#include "support/PatternWindow.h"
#include "support/SlowRepaintWindow.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

namespace {
const QRgb panelGreen = qRgb(0, 255, 0);

// A stand-in for the panel: always on top and solid green, so any of its pixels in a capture
// is easy to find. It notes how long it was hidden.
class GreenPanel : public QWidget
{
public:
    explicit GreenPanel(const QRect &geometry)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    {
        QPalette palette;
        palette.setColor(QPalette::Window, QColor(panelGreen));
        setPalette(palette);
        setAutoFillBackground(true);
        setGeometry(geometry);
    }
    // Stays -1 until the panel has been hidden and shown again.
    qint64 lastHiddenMs = -1;

protected:
    void hideEvent(QHideEvent *event) override
    {
        QWidget::hideEvent(event);
        m_hidden.start();
    }
    void showEvent(QShowEvent *event) override
    {
        QWidget::showEvent(event);
        // The first show has no hide before it, so the timer has not started and there is nothing
        // to measure.
        if (m_hidden.isValid())
            lastHiddenMs = m_hidden.elapsed();
    }

private:
    QElapsedTimer m_hidden;
};

int countPixels(const QImage &image, QRgb colour)
{
    int count = 0;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x)
            count += rgb.pixel(x, y) == colour;
    }
    return count;
}
// Shows the window beneath, then the panel over it; false when either never reached the screen.
bool showPanelOver(QWidget &beneath, QWidget &panel)
{
    beneath.show();
    if (!QTest::qWaitForWindowExposed(&beneath))
        return false;
    panel.show();
    return QTest::qWaitForWindowExposed(&panel);
}
} // namespace

class TestScreenGrabberX11 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestEnvironment::isolate();
        // On another platform plugin the windows would not be X11 windows. A failure here makes Qt
        // Test skip the tests that follow.
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    }

    // The grab shows what lies beneath the panel, pixel for pixel, and nothing of the panel.
    void grabShowsTheWindowBeneathWithoutThePanel()
    {
        PatternWindow beneath(QRect(300, 200, 800, 500));
        GreenPanel panel(QRect(420, 230, 480, 280));
        QVERIFY(showPanelOver(beneath, panel));
        QTest::qWait(200);

        const QList<GrabDisplay> displays = ScreenGrabber::displays();
        QCOMPARE(displays.size(), 1);
        const QRect area = panel.geometry().adjusted(2, 2, -2, -2);
        const QRectF source = ScreenGrabber::toDisplaySpace(area);

        // Without hiding the panel the grab is the panel itself: the test sees what it claims.
        const QImage covered = ScreenGrabber::grab(displays.first(), source, area.size(), nullptr);
        QCOMPARE(countPixels(covered, panelGreen), area.width() * area.height());

        const QImage image = ScreenGrabber::grab(displays.first(), source, area.size(), &panel);
        image.save(TestEnvironment::artifactsDir() + QStringLiteral("/grab-beneath-panel.png"));
        QCOMPARE(image.size(), area.size());
        QCOMPARE(countPixels(image, panelGreen), 0);
        QCOMPARE(differingShare(image, beneath.expectedContent(area)), 0.0);

        QVERIFY(panel.isVisible());
        qInfo("panel hidden for %lld ms", panel.lastHiddenMs);
        QTRY_VERIFY(ScreenGrabber::windowOnScreen(static_cast<quint32>(panel.winId())));
    }

    // A program that repaints slowly after the panel uncovers it is waited for: the grab holds
    // what it paints, not the blank ground the server fills in first.
    void grabWaitsForASlowRepaintBeneath()
    {
        const QRgb ink = qRgb(200, 30, 120);
        SlowRepaintWindow beneath(QRect(300, 200, 800, 500), ink, 100);
        // The window must have painted once before the panel covers it, or a late first paint
        // could be mistaken for the repaint under test.
        QTRY_COMPARE(beneath.paints(), 1);
        GreenPanel panel(QRect(420, 230, 480, 280));
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QTest::qWait(300);
        // Counted only after things have settled, because covering the window might itself cause a
        // paint.
        const int paintsBefore = beneath.paints();

        const QRect area = panel.geometry().adjusted(2, 2, -2, -2);
        const QRectF source = ScreenGrabber::toDisplaySpace(area);
        const GrabDisplay display = ScreenGrabber::displays().first();
        QCOMPARE(
            countPixels(ScreenGrabber::grab(display, source, area.size(), nullptr), panelGreen),
            area.width() * area.height());

        const QImage image = ScreenGrabber::grab(display, source, area.size(), &panel);
        image.save(TestEnvironment::artifactsDir() + QStringLiteral("/grab-slow-repaint.png"));
        // Exactly one more paint, already finished when grab() returns: hiding the panel caused it
        // and the grab waited for it.
        QCOMPARE(beneath.paints(), paintsBefore + 1);
        QCOMPARE(countPixels(image, ink), area.width() * area.height());
        qInfo("panel hidden for %lld ms", panel.lastHiddenMs);
    }

    // With a compositor the windows beneath are read from their own pixmaps: the grab holds
    // them pixel for pixel while the panel stays on the screen. Where the bare desktop shows
    // through, the panel is hidden for the grab as without one.
    void compositedGrabLeavesThePanelOnTheScreen()
    {
        QProcess compositor;
        compositor.start(QStringLiteral("xcompmgr"), {});
        QVERIFY(compositor.waitForStarted(5000));
        const auto stop = qScopeGuard([&compositor] {
            compositor.terminate();
            compositor.waitForFinished(5000);
            QTRY_VERIFY(!Compositor::shared().isActive());
        });
        QTRY_VERIFY_WITH_TIMEOUT(Compositor::shared().isActive(), 5000);

        PatternWindow beneath(QRect(300, 200, 800, 500));
        GreenPanel panel(QRect(420, 230, 480, 280));
        QVERIFY(showPanelOver(beneath, panel));
        QTest::qWait(300);
        const GrabDisplay display = ScreenGrabber::displays().first();
        const QRect area = panel.geometry().adjusted(2, 2, -2, -2);
        const QImage image = ScreenGrabber::grab(display, ScreenGrabber::toDisplaySpace(area),
                                                 area.size(), &panel);
        image.save(TestEnvironment::artifactsDir() + QStringLiteral("/grab-composed.png"));
        QCOMPARE(countPixels(image, panelGreen), 0);
        QCOMPARE(differingShare(image, beneath.expectedContent(area)), 0.0);
        QCOMPARE(panel.lastHiddenMs, -1);

        // Half of the panel over the bare desktop.
        panel.move(beneath.geometry().right() - 200, 300);
        QTest::qWait(300);
        const QRect overDesktop = panel.geometry().adjusted(2, 2, -2, -2);
        const QImage fallback = ScreenGrabber::grab(
            display, ScreenGrabber::toDisplaySpace(overDesktop), overDesktop.size(), &panel);
        QCOMPARE(countPixels(fallback, panelGreen), 0);
        QVERIFY(panel.lastHiddenMs >= 0);
    }

    // A grab at a larger pixel size than the display's comes back at that size.
    void grabComesBackAtThePixelSizeAskedFor()
    {
        PatternWindow beneath(QRect(100, 100, 300, 200));
        beneath.show();
        QVERIFY(QTest::qWaitForWindowExposed(&beneath));
        // At scale 1 the 100 x 50 area has half the pixels asked for in each direction, so the
        // grab has to be enlarged. Only the size is checked here.
        const QImage image = ScreenGrabber::grab(
            ScreenGrabber::displays().first(), QRectF(110, 110, 100, 50), QSize(200, 100), nullptr);
        QCOMPARE(image.size(), QSize(200, 100));
    }

    void windowOnScreenFollowsTheMappedWindow()
    {
        GreenPanel panel(QRect(200, 150, 320, 240));
        // winId() creates the native window without showing it, so the id is real while the window
        // is not yet on the screen.
        const auto id = static_cast<quint32>(panel.winId());
        QVERIFY(!ScreenGrabber::windowOnScreen(id));
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // The empty rectangle stands for "not on screen yet" and lets the comparison be repeated
        // until the window appears.
        QTRY_COMPARE(ScreenGrabber::windowOnScreen(id).value_or(QRectF()),
                     ScreenGrabber::toDisplaySpace(panel.geometry()));
        panel.hide();
        QTRY_VERIFY(!ScreenGrabber::windowOnScreen(id));
        // Zero is no window in X11 and must give no result rather than an error.
        QVERIFY(!ScreenGrabber::windowOnScreen(0));
    }

    void coordinatesOfThePrimaryDisplay()
    {
        QScreen *primary = QGuiApplication::primaryScreen();
        QCOMPARE(primary->geometry(), QRect(0, 0, 1920, 1080));
        // The y axis is turned over and measured to the lower edge: 1080 - 20 - 50 = 1010.
        QCOMPARE(ScreenGrabber::toBottomLeftOrigin(QRectF(10, 20, 100, 50)),
                 QRectF(10, 1010, 100, 50));
        QCOMPARE(ScreenGrabber::displays().first().frame, QRectF(0, 0, 1920, 1080));
        QCOMPARE(ScreenGrabber::displays().first().scale, 1.0);
    }

    void accessIsGrantedOnX11Only()
    {
        QVERIFY(ScreenGrabber::isCaptureAccessGranted());
        const QByteArray session = qgetenv("XDG_SESSION_TYPE");
        qputenv("XDG_SESSION_TYPE", "wayland");
        // The answer is kept and checked only after the variable is put back, since a failed
        // QVERIFY would return with the session still set to wayland.
        const bool underWayland = ScreenGrabber::isCaptureAccessGranted();
        qputenv("XDG_SESSION_TYPE", session);
        QVERIFY(!underWayland);
    }
};

QTEST_MAIN(TestScreenGrabberX11)
#include "tst_ScreenGrabber_x11.moc"
