// Opening the settings window: the first time in a fresh process (the window, its five tabs and
// the seven key fields read from the keyring) and again after it was closed, each until the
// window is exposed on screen. Prints p50 and p90 of each.
// Run it on an X display with a keyring: scripts/with-test-session build/bench/bench_SettingsWindow
#include "settingswindow/SettingsWindowController.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr int processes = 15;
constexpr int reopenings = 30;
const char *const childFlag = "--child";

// Runs the event loop until the window is exposed; the elapsed milliseconds since start.
double untilExposed(QWidget *window, const QElapsedTimer &start)
{
    while (!window->windowHandle() || !window->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return start.nsecsElapsed() / 1e6;
}

double percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(fraction * (values.size() - 1) + 0.5)];
}

int runChild()
{
    TestEnvironment::isolate();
    QElapsedTimer start;
    start.start();
    auto *controller = new SettingsWindowController;
    controller->showWindow();
    std::printf("first %.3f\n", untilExposed(controller->window(), start));
    for (int i = 0; i < reopenings; ++i) {
        controller->window()->close();
        QCoreApplication::processEvents();
        start.restart();
        controller->showWindow();
        std::printf("again %.3f\n", untilExposed(controller->window(), start));
    }
    delete controller;
    return 0;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], childFlag) == 0)
        return runChild();
    std::vector<double> first;
    std::vector<double> again;
    for (int i = 0; i < processes; ++i) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(childFlag)});
        child.waitForFinished(60000);
        for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> parts = line.split(' ');
            if (parts.size() != 2)
                continue;
            (parts[0] == "first" ? first : again).push_back(parts[1].toDouble());
        }
    }
    if (first.empty() || again.empty()) {
        std::fprintf(stderr, "no figures: is there an X display and a keyring?\n");
        return 1;
    }
    std::printf("settings window, first open: p50 %.1f ms, p90 %.1f ms (%zu processes)\n",
                percentile(first, 0.5), percentile(first, 0.9), first.size());
    std::printf("settings window, open again: p50 %.1f ms, p90 %.1f ms (%zu openings)\n",
                percentile(again, 0.5), percentile(again, 0.9), again.size());
    return 0;
}
