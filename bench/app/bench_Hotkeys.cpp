// Hot key to panel: presses Alt+T with xdotool while the panel is hidden and times it until the
// X server reports the panel mapped; presses Alt+Return while it is shown and times it until
// the capture starts. Also times xdotool by itself, which both figures include.
// Run it on an X display: scripts/with-test-session build/bench/bench_Hotkeys
#include "app/AppDelegate.h"
#include "support/TestEnvironment.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr int rounds = 40;

// Quits the loop when the server reports the window mapped.
class MapWatch : public QAbstractNativeEventFilter
{
public:
    xcb_window_t window = 0;
    QEventLoop *loop = nullptr;
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        auto *event = static_cast<xcb_generic_event_t *>(message);
        if (type == "xcb_generic_event_t" && (event->response_type & 0x7f) == XCB_MAP_NOTIFY
            && reinterpret_cast<xcb_map_notify_event_t *>(event)->window == window && loop)
            loop->quit();
        return false;
    }
};

void pause(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Starts xdotool with keys and returns the milliseconds until loop is quit.
double timeUntil(QEventLoop &loop, const QString &keys)
{
    QProcess xdotool;
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("key"), keys});
    loop.exec();
    const double elapsed = clock.nsecsElapsed() / 1e6;
    xdotool.waitForFinished(5000);
    return elapsed;
}

void print(const char *what, std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    const auto at
        = [&](double q) { return samples[static_cast<size_t>(q * (samples.size() - 1))]; };
    std::printf("%-44s p50 %6.1f ms   p90 %6.1f ms   (%zu rounds)\n", what, at(0.5), at(0.9),
                samples.size());
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    TestEnvironment::isolate();
    AppDelegate delegate;
    delegate.setRecognizerForTesting(
        [](const QImage &, double) { return QList<RecognizedLine>(); });
    delegate.applicationDidFinishLaunching();
    pause(1500);

    MapWatch watch;
    watch.window = static_cast<xcb_window_t>(delegate.window()->winId());
    application.installNativeEventFilter(&watch);

    std::vector<double> toggle;
    std::vector<double> translate;
    std::vector<double> xdotoolAlone;
    for (int i = 0; i < rounds; ++i) {
        delegate.window()->hide();
        pause(500);
        QEventLoop mapped;
        watch.loop = &mapped;
        toggle.push_back(timeUntil(mapped, QStringLiteral("alt+t")));
        watch.loop = nullptr;
        pause(500);

        QEventLoop captured;
        const QMetaObject::Connection connection = QObject::connect(
            &delegate, &AppDelegate::captureStarted, &captured, &QEventLoop::quit);
        translate.push_back(timeUntil(captured, QStringLiteral("alt+Return")));
        QObject::disconnect(connection);
        pause(300);

        QElapsedTimer clock;
        clock.start();
        QProcess::execute(QStringLiteral("xdotool"),
                          {QStringLiteral("key"), QStringLiteral("shift")});
        xdotoolAlone.push_back(clock.nsecsElapsed() / 1e6);
    }
    print("Alt+T pressed -> panel mapped", toggle);
    print("Alt+Return pressed -> capture started", translate);
    print("xdotool key, start to exit (in both above)", xdotoolAlone);
    return 0;
}
