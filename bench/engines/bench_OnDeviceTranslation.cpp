// A panel's worth of Spanish lines translated into English on the device: the whole bridge call
// (language detection, grouping, the kept-running Apertium pipeline, the merge) against one fresh
// `apertium -u spa-eng` process per call, side by side in one run. The bridge's first call also
// starts its pipeline, so it is shown on its own.
//   QT_QPA_PLATFORM=offscreen build/bench/bench_OnDeviceTranslation [rounds]
#include "engines/AppleTranslationBridge.h"
#include "platform/ApertiumTranslator.h"
#include "platform/DominantLanguage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QWidget>

#include <algorithm>
#include <cstdio>

namespace {
// The order matters to the check in bridgeMs, which compares only the first line of the answer
// with the first line here.
const QStringList panelLines = {
    "La casa de mi abuela está cerca del río.",
    "El perro duerme en el jardín todas las tardes.",
    "Mañana vamos a comprar pan y leche en el mercado.",
    "Los niños juegan al fútbol en la plaza del pueblo.",
    "Necesito terminar este informe antes del viernes.",
    "El tren sale de la estación a las ocho de la mañana.",
    "Mi hermana trabaja en un hospital de la ciudad.",
    "Este libro cuenta la historia de una familia antigua.",
    "Hace mucho frío en las montañas durante el invierno.",
    "Por favor, cierre la puerta cuando salga de la oficina.",
};

// Times one whole run of the command: starting it, loading its language data, piping the lines
// through and decoding the answer.
double freshProcessMs()
{
    QElapsedTimer clock;
    clock.start();
    QProcess process;
    process.start(QStringLiteral("apertium"), {QStringLiteral("-u"), QStringLiteral("spa-eng")});
    process.write(panelLines.join(QLatin1Char('\n')).toUtf8() + '\n');
    // The end of input lets the command finish; with the pipe left open it would go on waiting for
    // more lines until the 30 s limit below.
    process.closeWriteChannel();
    process.waitForFinished(30000);
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n');
    // A short answer only prints a warning, and its time still goes into the samples.
    if (lines.size() < panelLines.size())
        std::fprintf(stderr, "fresh process: %lld lines back\n", qlonglong(lines.size()));
    return double(clock.nsecsElapsed()) / 1e6;
}

// Turns the asynchronous batch call into a blocking one: the local loop runs until the completion
// quits it. The completion writes to locals by reference, which stay alive because the function
// waits here. It has to arrive while the loop runs, since a quit before exec() has no effect.
double bridgeMs(AppleTranslationBridge &bridge)
{
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    double ms = 0;
    bridge.translateBatch(panelLines, QStringLiteral("en"),
                          [&](std::optional<QStringList> results, QStringList) {
                              // The clock is read first, so neither the check nor leaving the loop
                              // is counted.
                              ms = double(clock.nsecsElapsed()) / 1e6;
                              if (!results || results->first() == panelLines.first())
                                  std::fprintf(stderr, "bridge: not translated\n");
                              loop.quit();
                          });
    loop.exec();
    return ms;
}

// Picks one sample at the rounded rank from a sorted copy. With 30 values and p = 0.9 the index is
// int(0.9 * 29 + 0.5) = 26, the 27th smallest. The list must not be empty.
double percentile(QList<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values.at(qsizetype(p * double(values.size() - 1) + 0.5));
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Text that is not a number becomes 0 and is raised to 5, the smallest number of rounds.
    const int rounds = argc > 1 ? std::max(5, std::atoi(argv[1])) : 30;

    // Declared before the bridge, like the translator, so both outlive the bridge that refers to
    // them.
    QWidget panel;
    panel.resize(480, 280);
    ApertiumTranslator translator;
    AppleTranslationBridge bridge(
        dominantLanguage,
        [&translator](const QString &source, const QString &target, const QStringList &texts,
                      ApertiumTranslator::Completion completion) {
            translator.translate(source, target, texts, std::move(completion));
        });
    bridge.setParentView(&panel);

    // The bridge goes first, so any cold file cache counts against it.
    const double firstBridge = bridgeMs(bridge);
    const double firstFresh = freshProcessMs();
    QList<double> fresh, warm;
    // The two kinds take turns, so a change in the machine's load during the run touches both.
    for (int i = 0; i < rounds; ++i) {
        fresh.append(freshProcessMs());
        warm.append(bridgeMs(bridge));
    }

    std::printf("%lld Spanish lines into English, %d rounds\n", qlonglong(panelLines.size()),
                rounds);
    std::printf("%-34s %9s %9s\n", "", "p50 ms", "p90 ms");
    std::printf("%-34s %9.1f %9.1f\n", "fresh apertium process per call", percentile(fresh, 0.5),
                percentile(fresh, 0.9));
    std::printf("%-34s %9.1f %9.1f\n", "bridge, warm pipeline", percentile(warm, 0.5),
                percentile(warm, 0.9));
    std::printf("warm / fresh (p50): %.3f\n", percentile(warm, 0.5) / percentile(fresh, 0.5));
    std::printf("first call: bridge %.1f ms (starts its pipeline), fresh process %.1f ms\n",
                firstBridge, firstFresh);
    return 0;
}
