// Figures for the history window on a full history of 1000 entries: the time from asking for
// the window to its first painted list, the time from a keystroke in the search field to the
// filtered list on screen, and the memory the window adds. Run it under the display the user
// has (scripts/with-test-session for X11) or with QT_QPA_PLATFORM=offscreen.
#include "historywindow/HistoryEmptyStateView.h"
#include "historywindow/HistoryListView.h"
#include "historywindow/HistorySearchBar.h"
#include "historywindow/HistoryView.h"
#include "historywindow/HistoryWindowController.h"
#include "localization/LocalizationManager.h"
#include "support/HistoryStoreFixture.h"
#include "support/Percentile.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

// A target of 0 is a figure without one.
void printFigures(const char *what, const QList<double> &ms, double target = 0)
{
    std::printf("%-40s p50 %7.2f ms  p90 %7.2f ms  max %7.2f ms  (%lld runs)%s\n", what,
                percentile(ms, 0.5), percentile(ms, 0.9), percentile(ms, 1.0), qlonglong(ms.size()),
                target > 0 ? qPrintable(QStringLiteral("  target <= %1 ms").arg(target)) : "");
}

double residentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() * sysconf(_SC_PAGESIZE) / (1024.0 * 1024.0)
                             : 0;
}

// Counts the paints of a widget, so a measurement ends only once the screen shows the result.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Runs the event loop until the widget has been painted once more than `before`.
void waitForPaint(const PaintCounter &counter, int before)
{
    QElapsedTimer limit;
    limit.start();
    while (counter.paints <= before && limit.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Opens a window on the store and returns the milliseconds until its list was painted.
double openWindow(HistoryStoreFixture &fixture, std::unique_ptr<HistoryWindowController> &window)
{
    PaintCounter counter;
    QElapsedTimer timer;
    timer.start();
    window = std::make_unique<HistoryWindowController>(fixture.store());
    window->historyView()->listView()->viewport()->installEventFilter(&counter);
    window->showWindow();
    waitForPaint(counter, 0);
    const double ms = timer.nsecsElapsed() / 1e6;
    window->historyView()->listView()->viewport()->removeEventFilter(&counter);
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestEnvironment::isolate();
    LocalizationManager::shared().setLanguage(QStringLiteral("en"));
    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));

    HistoryStoreFixture fixture(HistoryStoreFixture::mixedLanguages(1000));
    std::printf("history: %lld entries\n", qlonglong(fixture.store().history().size()));

    // The first window of the process pays for fonts and styles once, as the user's does.
    const double before = residentMiB();
    std::unique_ptr<HistoryWindowController> window;
    const double firstOpen = openWindow(fixture, window);
    std::printf("%-40s %7.2f ms\n", "first window of the process, first paint", firstOpen);

    // Typing a search word by word: each keystroke, then the erasing back to an empty field.
    const QStringList words {"network", "the", "settings", "ok", "file", "xyz"};
    QList<double> typing;
    QList<double> erasing;
    PaintCounter contentPaints;
    HistoryView *view = window->historyView();
    QLineEdit *field = view->searchBar()->searchField();
    const auto watchContent = [&] {
        view->listView()->viewport()->installEventFilter(&contentPaints);
        view->noMatchView()->installEventFilter(&contentPaints);
    };
    watchContent();
    // A keystroke ends when the list (or the no-match message) has been painted anew; one that
    // keeps the no-match message paints nothing new and ends once its events are handled.
    const auto keystroke = [&](QList<double> &samples, auto press) {
        const int paintsBefore = contentPaints.paints;
        const bool hadNoMatch = view->content() == HistoryView::Content::noMatch;
        QElapsedTimer timer;
        timer.start();
        press();
        if (hadNoMatch && view->content() == HistoryView::Content::noMatch)
            QCoreApplication::processEvents();
        else
            waitForPaint(contentPaints, paintsBefore);
        samples.append(timer.nsecsElapsed() / 1e6);
    };
    for (int round = 0; round < 5; ++round) {
        for (const QString &word : words) {
            for (const QChar letter : word)
                keystroke(typing, [&] { QTest::keyClick(field, letter.toLatin1()); });
            for (int i = 0; i < word.size(); ++i)
                keystroke(erasing, [&] { QTest::keyClick(field, Qt::Key_Backspace); });
        }
    }
    const double after = residentMiB();

    // After a resize the list lays every card out again at the new width, once the resize
    // has rested; this is that layout and the paint that follows it.
    QList<double> relayout;
    for (int step = 0; step < 20; ++step) {
        window->window()->resize(460 + step * 10, 600);
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        view->listView()->doItemsLayout();
        view->listView()->viewport()->repaint();
        relayout.append(timer.nsecsElapsed() / 1e6);
    }

    QList<double> opening;
    for (int run = 0; run < 30; ++run) {
        window.reset();
        opening.append(openWindow(fixture, window));
    }
    printFigures("open the window, first paint", opening, 150);
    printFigures("keystroke that narrows the search", typing, 16);
    printFigures("keystroke that widens the search", erasing, 16);
    printFigures("cards laid out anew after a resize", relayout);
    std::printf("%-40s %7.1f MiB  target <= 30 MiB\n", "memory added by the window",
                after - before);
    return 0;
}
