// The free Google endpoint's planner against a loopback server: how many requests and waves a
// capture of n blocks makes, and what the pacing costs in wall time beyond the pauses between
// waves and the server's own answer time.
#include "engines/GoogleTranslateProvider.h"
#include "support/RemoteServiceFixture.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QUrl>

#include <cstdio>

using namespace GoogleTranslateProvider;
using Request = LoopbackHttpServer::Request;
using Response = LoopbackHttpServer::Response;

namespace {
Response echo(const Request &request, int delayMs)
{
    const QString q = QUrl::fromPercentEncoding(request.rawQueryValue("q").toUtf8());
    Response response
        = Response::json(QJsonDocument(QJsonArray {QJsonArray {QJsonArray {"T:" + q, q}}}));
    response.delayMs = delayMs;
    return response;
}

struct Run
{
    int requests = 0;
    int waves = 0;
    int maxInFlight = 0;
    double wallMs = 0;
};

Run measure(int blockCount, int serverDelayMs)
{
    RemoteServiceFixture fixture;
    fixture.server().setScript(
        [serverDelayMs](const Request &request) { return echo(request, serverDelayMs); });
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    Run run;
    translateWithGoogleFree(
        RemoteServiceFixture::numberedBlocks(blockCount), "en",
        [&](std::optional<QStringList> translations, std::optional<AppError> error) {
            run.wallMs = double(clock.nsecsElapsed()) / 1e6;
            if (!translations)
                std::fprintf(stderr, "request failed: %s\n", qPrintable(error->description()));
            loop.quit();
        });
    loop.exec();
    run.requests = fixture.server().requestCount();
    // The planner's waves; the server can tell them apart only while its answers take time.
    run.waves = (run.requests + chunksPerWave - 1) / chunksPerWave;
    run.maxInFlight = fixture.server().maxInFlight();
    return run;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TestEnvironment::isolate();
    constexpr int repetitions = 5;
    measure(7, 0); // warm the connections once
    std::printf("%-7s %-9s %-9s %-6s %-10s %-12s %-12s %-10s\n", "blocks", "server", "requests",
                "waves", "in flight", "floor ms", "median ms", "overhead");
    for (const int serverDelayMs : {0, 20}) {
        for (const int blocks : {1, 7, 19, 60}) {
            QList<double> walls;
            Run run;
            for (int i = 0; i < repetitions; ++i) {
                run = measure(blocks, serverDelayMs);
                walls.append(run.wallMs);
            }
            std::sort(walls.begin(), walls.end());
            const double median = walls[repetitions / 2];
            // The least any paced planner could take: one answer per wave and the pauses.
            const double floorMs
                = run.waves * serverDelayMs + (run.waves - 1) * pauseBetweenWavesMs;
            std::printf("%-7d %-9s %-9d %-6d %-10d %-12.1f %-12.1f %-10.1f\n", blocks,
                        qPrintable(QString::number(serverDelayMs) + " ms"), run.requests, run.waves,
                        run.maxInFlight, floorMs, median, median - floorMs);
        }
    }
    return 0;
}
