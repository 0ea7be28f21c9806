// Recognition of 480x280 panel scenes and a dense 480x344 one: this program's recognizer beside the
// tesseract command-line tool (the way other screen translators call it), on the same images and
// languages. Prints p50/p90 over 20 runs, the ratio, the character error rate per scene kind
// and the memory with every engine warm.
#include "recognition/RecognizedTextCleaner.h"
#include "recognition/TextRecognizer.h"
#include "support/PanelScenes.h"
#include "support/RenderedScene.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace {
// With 20 runs, percentile() picks index 10 for p50 and index 18 for p90.
constexpr int kRuns = 20;

QString withoutSpaces(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

// Errors: for every true line the edit distance to the closest line read, plus every character
// of lines read that are the closest to no true line. Spaces are not counted.
std::pair<int, int> errors(const QList<RenderedScene::Line> &truth, const QStringList &read)
{
    // Blank lines are dropped first, so they cost nothing, and the indexes of this list and of the
    // flags below match.
    QStringList got;
    for (const QString &line : read) {
        if (!withoutSpaces(line).isEmpty())
            got << withoutSpaces(line);
    }
    QList<bool> used(got.size(), false);
    int total = 0, length = 0;
    for (const RenderedScene::Line &line : truth) {
        const QString want = withoutSpaces(line.text);
        // Counted in code points, so a character stored as a surrogate pair counts once.
        length += int(want.toUcs4().size());
        // Starts at the cost of missing the whole line. A read line must be strictly closer than
        // that to be chosen, so for a true line of 10 characters a candidate at distance 10 is no
        // match and the line costs 10. Between equal distances the first read line wins.
        int best = int(want.toUcs4().size()), bestIndex = -1;
        for (qsizetype j = 0; j < got.size(); ++j) {
            const int d = editDistance(want, got[j]);
            if (d < best)
                best = d, bestIndex = int(j);
        }
        total += best;
        // Two true lines may choose the same read line; the flag only records that somebody did.
        if (bestIndex >= 0)
            used[bestIndex] = true;
    }
    // Invented text costs its full length. If the true line has 4 characters, the closest read
    // line is at distance 1 and a stray line of 2 characters is left over, the result is 3 errors
    // in 4 characters, or 75%. The rate can therefore pass 100%.
    for (qsizetype j = 0; j < got.size(); ++j) {
        if (!used[j])
            total += int(got[j].toUcs4().size());
    }
    return {total, length};
}

// Starts a new process per call, so the time the caller takes includes loading the language
// models. The lines go through the program's own cleaner before they are scored.
QStringList cliRead(const QString &path)
{
    QProcess tesseract;
    tesseract.start(
        QStringLiteral("tesseract"),
        {path, QStringLiteral("stdout"), QStringLiteral("-l"), QStringLiteral("chi_tra+eng+jpn")});
    tesseract.waitForFinished(60000);
    QStringList lines;
    for (const QString &line : QString::fromUtf8(tesseract.readAllStandardOutput()).split('\n'))
        lines << RecognizedTextCleaner::clean(line);
    return lines;
}

// Cuts p * size down to an index and caps it at the last element, which p = 1 would otherwise
// pass. The list must not be empty, so callers ask for command-line figures only when that tool
// ran.
double percentile(QList<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values[std::min<qsizetype>(values.size() - 1, qsizetype(p * values.size()))];
}

// Returns the number after a field name in the kernel's status file, in kB. The name includes its
// colon: from "VmRSS:   2048 kB" the rest is trimmed and split, giving 2048. An unreadable file or
// an unknown field gives 0.
long memoryKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLong();
    }
    return 0;
}
} // namespace

int main(int argc, char **argv)
{
    // Must be set before the application object is built, since that is when Qt picks its platform
    // plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const bool withCli = !app.arguments().contains(QStringLiteral("--no-cli"));
    // Read before the recognizer is first touched, as the baseline for the memory line at the end.
    const long startKb = memoryKb("VmRSS:");

    QElapsedTimer warm;
    warm.start();
    TextRecognizer::shared().warmUp();
    const QList<PanelScene> all = PanelScenes::all() << PanelScenes::dense();
    // The result is dropped; this call is here to be timed together with the loading of the
    // engines.
    TextRecognizer::shared().recognize(all.first().rendered.image());
    std::printf("first recognition, engines loading included: %.0f ms (%d cores)\n",
                double(warm.elapsed()), QThread::idealThreadCount());
    QThread::msleep(1500);
    const long loadedKb = memoryKb("VmRSS:");
    // One untimed pass over every scene, so the measured runs do not pay for first-time work.
    for (const PanelScene &scene : all)
        TextRecognizer::shared().recognize(scene.rendered.image());

    QTemporaryDir dir;
    QList<double> ourTimes, cliTimes;
    std::printf("\n%-18s %8s %8s %8s %8s %8s %8s\n", "scene kind", "p50 ms", "p90 ms", "cli p50",
                "cli p90", "CER", "cli CER");
    for (const PanelScene &scene : all) {
        QList<double> times, cli;
        QStringList read;
        for (int run = 0; run < kRuns; ++run) {
            QElapsedTimer timer;
            timer.start();
            const QList<RecognizedLine> lines
                = TextRecognizer::shared().recognize(scene.rendered.image());
            // The time is taken before the text is copied out, and only the first run's text is
            // scored.
            times << timer.nsecsElapsed() / 1e6;
            if (run == 0) {
                for (const RecognizedLine &line : lines)
                    read << line.text;
            }
        }
        QStringList cliText;
        if (withCli) {
            const QString path = dir.filePath(QStringLiteral("scene.png"));
            // Saved once per scene outside the timer, so writing the PNG is not charged to the
            // command-line tool.
            scene.rendered.image().save(path);
            for (int run = 0; run < kRuns; ++run) {
                QElapsedTimer timer;
                timer.start();
                cliText = cliRead(path);
                cli << timer.nsecsElapsed() / 1e6;
            }
        }
        ourTimes << times;
        cliTimes << cli;
        const auto [ourErrors, length] = errors(scene.rendered.lines(), read);
        // The second value is the same true length as above. With --no-cli the text is empty and
        // every character would count as an error, so the table prints 0.0 instead.
        const auto [cliErrors, unused] = errors(scene.rendered.lines(), cliText);
        std::printf("%-18s %8.1f %8.1f %8.1f %8.1f %7.1f%% %7.1f%%\n", qPrintable(scene.kind),
                    percentile(times, 0.5), percentile(times, 0.9),
                    withCli ? percentile(cli, 0.5) : 0.0, withCli ? percentile(cli, 0.9) : 0.0,
                    100.0 * ourErrors / length, withCli ? 100.0 * cliErrors / length : 0.0);
        if (app.arguments().contains(QStringLiteral("--show"))) {
            for (const QString &line : read)
                std::printf("    | %s\n", qPrintable(line));
            for (const QString &line : cliText)
                if (!line.trimmed().isEmpty())
                    std::printf("    cli| %s\n", qPrintable(line));
        }
    }
    // The median over the runs of all scenes pooled together, not a mean of the medians per scene.
    const double ours = percentile(ourTimes, 0.5);
    std::printf("\nall scenes: p50 %.1f ms, p90 %.1f ms", ours, percentile(ourTimes, 0.9));
    if (withCli) {
        const double cli = percentile(cliTimes, 0.5);
        std::printf("; command line p50 %.1f ms, p90 %.1f ms; ratio %.3f", cli,
                    percentile(cliTimes, 0.9), ours / cli);
    }
    std::printf("\nmemory: %ld MB before the engines, %ld MB with every engine loaded, %ld MB "
                "after the runs (peak %ld MB)\n",
                startKb / 1024, loadedKb / 1024, memoryKb("VmRSS:") / 1024,
                memoryKb("VmHWM:") / 1024);
    return 0;
}
