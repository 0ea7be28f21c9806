// How long one capture of a 480 x 280 panel takes on the X server, and how long the panel is
// off the screen for it. Run inside scripts/with-test-session (or any X11 session).
#include "capture/CaptureGeometry.h"
#include "platform/ScreenGrabber.h"
#include "support/PatternWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {
class TimedPanel : public QWidget
{
public:
    TimedPanel()
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    { }
    double hiddenMs = 0;

protected:
    void hideEvent(QHideEvent *) override { m_clock.start(); }
    void showEvent(QShowEvent *) override
    {
        if (m_clock.isValid())
            hiddenMs = m_clock.nsecsElapsed() / 1e6;
    }

private:
    QElapsedTimer m_clock;
};

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values.at(static_cast<size_t>(p * (values.size() - 1)));
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "needs an X11 display\n");
        return 1;
    }
    PatternWindow beneath(QRect(600, 300, 720, 480));
    TimedPanel panel;
    panel.setGeometry(720, 400, 480, 280);
    beneath.show();
    panel.show();
    if (!QTest::qWaitForWindowExposed(&panel))
        return 1;
    QTest::qWait(300);

    const GrabDisplay display = ScreenGrabber::displays().first();
    const QRectF source = ScreenGrabber::toDisplaySpace(panel.geometry()).adjusted(2, 2, -2, -2);
    const QSize pixels = CaptureGeometry::pixelSize(source, display.scale);
    std::vector<double> grabMs;
    std::vector<double> hiddenMs;
    for (int run = 0; run < 20; ++run) {
        QElapsedTimer clock;
        clock.start();
        const QImage image = ScreenGrabber::grab(display, source, pixels, &panel);
        grabMs.push_back(clock.nsecsElapsed() / 1e6);
        hiddenMs.push_back(panel.hiddenMs);
        if (image.isNull())
            return 1;
        QTest::qWait(50);
    }
    std::printf("grab of %dx%d: p50 %.2f ms, p90 %.2f ms\n", pixels.width(), pixels.height(),
                percentile(grabMs, 0.5), percentile(grabMs, 0.9));
    std::printf("panel off the screen: p50 %.2f ms, p90 %.2f ms\n", percentile(hiddenMs, 0.5),
                percentile(hiddenMs, 0.9));
    return 0;
}
