// Recognition of 480x280 panel scenes: this program's recognizer beside the tesseract
// command-line tool (the way other screen translators call it), on the same images and
// languages. Prints p50/p90 over 20 runs, the ratio, the character error rate per scene kind
// and the memory with every engine warm.
#include "platform/RecognizedTextCleaner.h"
#include "platform/TextRecognizer.h"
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
constexpr int kRuns = 20;
const QString kTc = QStringLiteral("Noto Sans CJK TC");
const QString kJp = QStringLiteral("Noto Sans CJK JP");

struct Scene
{
    QString kind;
    RenderedScene rendered;
};

struct Text
{
    QString text;
    QString family;
};

const QList<Text> kMixed {
    {QStringLiteral("翻譯引擎與目標語言"), kTc},
    {QStringLiteral("Translate the selected area"), kTc},
    {QStringLiteral("翻訳エンジンを選択してください"), kJp},
    {QStringLiteral("顯示歷史紀錄"), kTc},
    {QStringLiteral("Show history window"), kTc},
    {QStringLiteral("履歴を表示します"), kJp},
    {QStringLiteral("請調整玻璃板位置或大小"), kTc},
};

RenderedScene lines(const QColor &ground, const QColor &ink, const QList<int> &sizes)
{
    RenderedScene scene(QSize(480, 280), ground);
    int y = 14;
    for (qsizetype i = 0; i < kMixed.size(); ++i) {
        const int size = sizes[i % sizes.size()];
        scene.addLine(kMixed[i].text, QPoint(18, y), size, ink, kMixed[i].family);
        y += size * 2 - 2;
    }
    return scene;
}

RenderedScene twoColumns()
{
    RenderedScene scene(QSize(480, 280), QColor(0xf5, 0xf5, 0xf7));
    const QList<std::pair<Text, Text>> rows {
        {{QStringLiteral("介面語言"), kTc}, {QStringLiteral("Traditional Chinese"), kTc}},
        {{QStringLiteral("Target language"), kTc}, {QStringLiteral("日本語に翻訳"), kJp}},
        {{QStringLiteral("翻譯引擎"), kTc}, {QStringLiteral("Google Cloud"), kTc}},
        {{QStringLiteral("ホットキー"), kJp}, {QStringLiteral("自動複製結果"), kTc}},
        {{QStringLiteral("Launch at login"), kTc}, {QStringLiteral("開機時啟動"), kTc}},
        {{QStringLiteral("外観モード"), kJp}, {QStringLiteral("Dark appearance"), kTc}},
    };
    int y = 16;
    for (const auto &[left, right] : rows) {
        scene.addLine(left.text, QPoint(18, y), 15, QColor(0x33, 0x33, 0x33), left.family);
        scene.addLine(right.text, QPoint(250, y), 15, QColor(0x55, 0x55, 0x55), right.family);
        y += 42;
    }
    return scene;
}

RenderedScene buttons()
{
    RenderedScene scene(QSize(480, 280), QColor(0xfb, 0xfb, 0xfb));
    scene.addLine(QStringLiteral("請選擇要使用的翻譯引擎"), QPoint(18, 16), 16,
                  QColor(0x22, 0x22, 0x22), kTc);
    const QList<std::tuple<QRect, QColor, Text>> buttons {
        {QRect(18, 60, 130, 34), QColor(0x1a, 0x73, 0xe8), {QStringLiteral("Translate"), kTc}},
        {QRect(170, 60, 130, 34), QColor(0x18, 0x80, 0x38), {QStringLiteral("開始翻譯"), kTc}},
        {QRect(18, 120, 150, 34), QColor(0xd9, 0x30, 0x25), {QStringLiteral("キャンセル"), kJp}},
        {QRect(190, 120, 150, 34), QColor(0x8e, 0x44, 0xad), {QStringLiteral("Settings"), kTc}},
        {QRect(18, 180, 170, 34), QColor(0xf2, 0x99, 0x00), {QStringLiteral("保存する"), kJp}},
        {QRect(210, 180, 170, 34), QColor(0x30, 0x30, 0x30), {QStringLiteral("重新擷取畫面"), kTc}},
    };
    for (const auto &[rect, fill, label] : buttons) {
        scene.fillRect(rect, fill, 6);
        scene.addLine(label.text, QPoint(rect.x() + 14, rect.y() + 8), 15, Qt::white, label.family);
    }
    scene.addLine(QStringLiteral("Changes are saved automatically"), QPoint(18, 240), 13,
                  QColor(0x66, 0x66, 0x66), kTc);
    return scene;
}

RenderedScene colouredGrounds()
{
    RenderedScene scene(QSize(480, 280), QColor(0xff, 0xf4, 0xd6));
    scene.fillRect(QRect(0, 100, 480, 80), QColor(0x0f, 0x76, 0x6e));
    scene.fillRect(QRect(0, 180, 480, 100), QColor(0xe3, 0xf2, 0xfd));
    scene.addLine(QStringLiteral("今日の天気は晴れです"), QPoint(18, 18), 17,
                  QColor(0x5d, 0x40, 0x37), kJp);
    scene.addLine(QStringLiteral("Weather forecast for Taipei"), QPoint(18, 56), 15,
                  QColor(0x5d, 0x40, 0x37), kTc);
    scene.addLine(QStringLiteral("系統通知已開啟"), QPoint(18, 112), 18, QColor(0xe0, 0xf2, 0xf1),
                  kTc);
    scene.addLine(QStringLiteral("Notifications are on"), QPoint(18, 146), 14,
                  QColor(0xe0, 0xf2, 0xf1), kTc);
    scene.addLine(QStringLiteral("変更を保存しました"), QPoint(18, 196), 16,
                  QColor(0x0d, 0x47, 0xa1), kJp);
    scene.addLine(QStringLiteral("最後更新時間為下午三點"), QPoint(18, 236), 15,
                  QColor(0x0d, 0x47, 0xa1), kTc);
    return scene;
}

RenderedScene mixedScripts()
{
    RenderedScene scene(QSize(480, 280), Qt::white);
    const QList<Text> texts {
        {QStringLiteral("開啟 Wi-Fi 設定"), kTc},
        {QStringLiteral("使用 Google 翻譯引擎"), kTc},
        {QStringLiteral("Bluetooth をオンにする"), kJp},
        {QStringLiteral("版本 1.2.0 已可下載"), kTc},
        {QStringLiteral("Safari で開く"), kJp},
        {QStringLiteral("連接 Apple ID 帳號"), kTc},
    };
    int y = 16;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const int size = 14 + int(i % 3) * 2;
        scene.addLine(texts[i].text, QPoint(18, y), size, QColor(0x20, 0x20, 0x20),
                      texts[i].family);
        y += 42;
    }
    return scene;
}

QList<Scene> scenes()
{
    const QColor ink(0x1f, 0x1f, 0x1f), paper(0xfa, 0xfa, 0xfa);
    return {
        {QStringLiteral("light, 13-20 px"), lines(paper, ink, {13, 15, 17, 20})},
        {QStringLiteral("dark theme"),
         lines(QColor(0x1e, 0x1f, 0x22), QColor(0xe8, 0xe8, 0xe8), {14, 16, 18, 20})},
        {QStringLiteral("13 px text"), lines(paper, QColor(0x44, 0x44, 0x44), {13})},
        {QStringLiteral("two columns"), twoColumns()},
        {QStringLiteral("buttons"), buttons()},
        {QStringLiteral("coloured grounds"), colouredGrounds()},
        {QStringLiteral("mixed scripts"), mixedScripts()},
    };
}

QString withoutSpaces(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

// Errors: for every true line the edit distance to the closest line read, plus every character
// of lines read that are the closest to no true line. Spaces are not counted.
std::pair<int, int> errors(const QList<RenderedScene::Line> &truth, const QStringList &read)
{
    QStringList got;
    for (const QString &line : read) {
        if (!withoutSpaces(line).isEmpty())
            got << withoutSpaces(line);
    }
    QList<bool> used(got.size(), false);
    int total = 0, length = 0;
    for (const RenderedScene::Line &line : truth) {
        const QString want = withoutSpaces(line.text);
        length += int(want.toUcs4().size());
        int best = int(want.toUcs4().size()), bestIndex = -1;
        for (qsizetype j = 0; j < got.size(); ++j) {
            const int d = editDistance(want, got[j]);
            if (d < best)
                best = d, bestIndex = int(j);
        }
        total += best;
        if (bestIndex >= 0)
            used[bestIndex] = true;
    }
    for (qsizetype j = 0; j < got.size(); ++j) {
        if (!used[j])
            total += int(got[j].toUcs4().size());
    }
    return {total, length};
}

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

double percentile(QList<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values[std::min<qsizetype>(values.size() - 1, qsizetype(p * values.size()))];
}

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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const bool withCli = !app.arguments().contains(QStringLiteral("--no-cli"));
    const long startKb = memoryKb("VmRSS:");

    QElapsedTimer warm;
    warm.start();
    TextRecognizer::shared().warmUp();
    const QList<Scene> all = scenes();
    TextRecognizer::shared().recognize(all.first().rendered.image());
    std::printf("first recognition, engines loading included: %.0f ms (%d cores)\n",
                double(warm.elapsed()), QThread::idealThreadCount());
    QThread::msleep(1500);
    const long loadedKb = memoryKb("VmRSS:");
    for (const Scene &scene : all)
        TextRecognizer::shared().recognize(scene.rendered.image());

    QTemporaryDir dir;
    QList<double> ourTimes, cliTimes;
    std::printf("\n%-18s %8s %8s %8s %8s %8s %8s\n", "scene kind", "p50 ms", "p90 ms", "cli p50",
                "cli p90", "CER", "cli CER");
    for (const Scene &scene : all) {
        QList<double> times, cli;
        QStringList read;
        for (int run = 0; run < kRuns; ++run) {
            QElapsedTimer timer;
            timer.start();
            const QList<RecognizedLine> lines
                = TextRecognizer::shared().recognize(scene.rendered.image());
            times << timer.nsecsElapsed() / 1e6;
            if (run == 0) {
                for (const RecognizedLine &line : lines)
                    read << line.text;
            }
        }
        QStringList cliText;
        if (withCli) {
            const QString path = dir.filePath(QStringLiteral("scene.png"));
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
