// How long one capture of a 480 x 280 panel takes on the X server, how long the panel is off
// the screen for it, and how often the grab missed what lies beneath, over a window of this
// program, another program's window that repaints at once and one that repaints 100 ms late,
// each without and with a compositor (xcompmgr). Run inside scripts/with-test-session.
#include "capture/CaptureGeometry.h"
#include "platform/ScreenGrabber.h"
#include "support/PatternWindow.h"
#include "support/SlowRepaintWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {
// A panel that times how long it is off the screen, from its hide event to the next show event.
class TimedPanel : public QWidget
{
public:
    TimedPanel()
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    { }
    // Holds the last hide-to-show time and is not reset here, so measure() zeroes it before each
    // grab.
    double hiddenMs = 0;

protected:
    void hideEvent(QHideEvent *) override { m_clock.start(); }
    void showEvent(QShowEvent *) override
    {
        // The first show has no hide before it, so the clock is still invalid and nothing is
        // recorded.
        if (m_clock.isValid())
            hiddenMs = m_clock.nsecsElapsed() / 1e6;
    }

private:
    QElapsedTimer m_clock;
};

// Sorts its own copy and truncates the index: of 20 samples, 0.5 gives 9.5 and so the 10th
// smallest, 0.9 gives 17.1 and so the 18th. The list must not be empty, as size() - 1 would wrap
// around.
double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values.at(static_cast<size_t>(p * (values.size() - 1)));
}

int countNot(const QImage &image, QRgb colour)
{
    // One known layout lets each pixel be read as a QRgb; the mask below then leaves the alpha
    // byte out of the comparison.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            count += (row[x] & 0xffffff) != (colour & 0xffffff);
    }
    return count;
}

// Grabs what lies under the panel 20 times and prints one row; holdsBeneath gets the image and the
// grabbed area and tells whether the content was right.
void measure(const char *name, TimedPanel &panel,
             const std::function<bool(const QImage &, const QRect &)> &holdsBeneath)
{
    const GrabDisplay display = ScreenGrabber::displays().first();
    // Two pixels in from each edge: the 480 x 280 panel at 720,400 gives 476 x 276 at 722,402.
    const QRect area = panel.geometry().adjusted(2, 2, -2, -2);
    const QRectF source = ScreenGrabber::toDisplaySpace(area);
    const QSize pixels = CaptureGeometry::pixelSize(source, display.scale);
    std::vector<double> grabMs;
    std::vector<double> hiddenMs;
    int missed = 0;
    for (int run = 0; run < 20; ++run) {
        QElapsedTimer clock;
        // Stays 0 when the grab reads the windows beneath without hiding the panel.
        panel.hiddenMs = 0;
        clock.start();
        const QImage image = ScreenGrabber::grab(display, source, pixels, &panel);
        grabMs.push_back(clock.nsecsElapsed() / 1e6);
        // Counts only a hide and show that both happen inside grab(); the next run zeroes anything
        // later.
        hiddenMs.push_back(panel.hiddenMs);
        // The null test must come first: countNot() finds no pixels in a null image and returns 0,
        // which would pass as a perfect grab.
        missed += image.isNull() || !holdsBeneath(image, area);
        QTest::qWait(150);
    }
    std::printf("%-44s grab p50 %6.1f p90 %6.1f ms | off screen p50 %6.1f p90 %6.1f ms | "
                "missed %d of 20\n",
                name, percentile(grabMs, 0.5), percentile(grabMs, 0.9), percentile(hiddenMs, 0.5),
                percentile(hiddenMs, 0.9), missed);
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "needs an X11 display\n");
        return 1;
    }
    TimedPanel panel;
    // Lies wholly inside the 720 x 480 windows placed at 600,300 below, with 120 pixels to spare
    // at the sides and 100 above and below.
    panel.setGeometry(720, 400, 480, 280);
    const QRgb ink = qRgb(200, 30, 120);
    for (const bool composited : {false, true}) {
        QProcess compositor;
        if (composited) {
            compositor.start(QStringLiteral("xcompmgr"), {});
            if (!compositor.waitForStarted(5000)) {
                std::fprintf(stderr, "xcompmgr did not start\n");
                return 1;
            }
            // A started process is not yet a compositing one, so it gets time to take over the
            // screen.
            QTest::qWait(500);
        }
        const char *suffix = composited ? ", xcompmgr" : "";
        {
            // The block destroys this window before the other program's windows are measured.
            PatternWindow beneath(QRect(600, 300, 720, 480));
            beneath.show();
            panel.show();
            if (!QTest::qWaitForWindowExposed(&panel))
                return 1;
            QTest::qWait(300);
            measure(qPrintable(QStringLiteral("this program's window%1").arg(suffix)), panel,
                    [&](const QImage &image, const QRect &area) {
                        return differingShare(image, beneath.expectedContent(area)) < 0.01;
                    });
        }
        for (const int delayMs : {0, 100}) {
            SlowRepaintWindow beneath(QRect(600, 300, 720, 480), ink, delayMs);
            QTest::qWait(delayMs + 300);
            // The temporary string lives until measure() returns, so the name pointer stays valid.
            // The match is exact here: a single pixel of another colour counts as a miss.
            measure(qPrintable(QStringLiteral("another program, repaints after %1 ms%2")
                                   .arg(delayMs)
                                   .arg(suffix)),
                    panel,
                    [&](const QImage &image, const QRect &) { return countNot(image, ink) == 0; });
        }
        if (composited) {
            compositor.terminate();
            compositor.waitForFinished(5000);
        }
    }
    return 0;
}
