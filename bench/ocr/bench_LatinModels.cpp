// The cost of reading Latin lines with English alone, with English first and the models of the
// installed pairs' Latin-script languages after it, and with those models first (the
// recognizer's choice): per line, p50/p90 over 20 runs, and how well each reads English and
// Spanish lines (edits against the truth); and the memory each engine takes. The engines read
// rendered 13 px lines, as the recognizer hands them over.
#include "platform/TesseractEngine.h"
#include "recognition/LinePolarity.h"
#include "recognition/RecognitionLanguage.h"
#include "recognition/RecognizedTextCleaner.h"
#include "support/Percentile.h"
#include "support/RenderedScene.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>
#include <fstream>
#include <string>

namespace {
// The process's resident memory in MB.
double residentMb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}
} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    const QStringList lines {QStringLiteral("Translate the selected area"),
                             QStringLiteral("Show history window"),
                             QStringLiteral("Mañana los niños irán al jardín."),
                             QStringLiteral("¿Cómo estás? Guardar cambios")};
    QList<QImage> images;
    for (const QString &line : lines) {
        RenderedScene scene(QSize(360, 40), QColor(0xfa, 0xfa, 0xfa));
        const QRect box
            = scene.addLine(line, QPoint(8, 12), 13, QColor(0x20, 0x20, 0x20), "DejaVu Sans");
        images.append(LinePolarity(scene.image().convertToFormat(QImage::Format_RGB32), box)
                          .darkOnLight(std::max(4, box.height()), 2.0));
    }
    std::printf("%-10s %-34s %16s  %s\n", "models", "line", "p50 / p90 ms", "edits: read");
    const QString chosen = tesseractLanguages(RecognitionLanguage::latin);
    QStringList englishFirst = chosen.split(QLatin1Char('+'));
    englishFirst.move(englishFirst.size() - 1, 0);
    for (const QString &models :
         QStringList {QStringLiteral("eng"), englishFirst.join(QLatin1Char('+')), chosen}) {
        const double before = residentMb();
        TesseractEngine engine(models);
        std::printf("%-10s loaded: %.0f MB more\n", qPrintable(models), residentMb() - before);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QList<double> times;
            QString read;
            for (int run = 0; run < 20; ++run) {
                QElapsedTimer clock;
                clock.start();
                read = RecognizedTextCleaner::clean(engine.readLine(images[i]).text);
                times.append(clock.nsecsElapsed() / 1e6);
            }
            std::printf("%-10s %-34s %7.1f / %5.1f  %d: %s\n", qPrintable(models),
                        qPrintable(lines[i]), percentile(times, 0.5), percentile(times, 0.9),
                        editDistance(read, lines[i]), qPrintable(read));
        }
    }
    return 0;
}
