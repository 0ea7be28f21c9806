// The panel over real windows, without and with a compositor (xcompmgr): xterm showing
// Traditional Chinese, Japanese and English text from files that Debian's gnupg package ships, a
// GTK dialog (yad) with a two-column list and buttons side by side, and a Chromium page made of
// the same files (paragraphs, two columns, a dark table, coloured buttons). Per scene: how many
// of 20 captures found no text, trigger to request p50/p90, the panel's time off the screen, and
// the character error (order-insensitive) of this program and of the tesseract command-line tool
// on the same region. Two more scenes: xterm with a CJK monospace font, where every character
// stands in a full-width cell (Latin words beside CJK ones on a row), and a Spanish GTK dialog
// with a question icon and buttons side by side. Needs `scripts/install-deps --bench`; run inside
// scripts/with-test-session;
// --show prints the truth and both readings, --only=NAME runs the scenes whose name holds NAME.
// The first capture's screenshot and the region the command-line tool read are saved in the
// artifacts folder. At any Qt scale (QT_SCALE_FACTOR) the windows are placed in the root
// window's pixels beneath the capture and drawn at the screen's scale, as a HiDPI desktop draws
// them, and the command-line tool reads the region at the capture's own pixel size.
#include "app/AppDelegate.h"
#include "capture/CaptureGeometry.h"
#include "engines/RemoteConsent.h"
#include "panel/TransparentWindow.h"
#include "panel/WindowControlButton.h"
#include "platform/ScreenGrabber.h"
#include "recognition/TextRecognizer.h"
#include "settings/SettingsKeys.h"
#include "settings/UserDefaults.h"
#include "support/BrowserPage.h"
#include "support/FreeEndpointEcho.h"
#include "support/GnupgHelp.h"
#include "support/OffScreenClock.h"
#include "support/Percentile.h"
#include "support/RemoteServiceFixture.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>

namespace {
// One request can carry several blocks of text in its q value. Splitting on this string gets them
// back as separate lines.
const QString chunkSeparator = QStringLiteral("||||");

// Characters compared as a multiset, full-width forms as their ASCII look-alikes, spaces left
// out: the share of the truth's characters that the reading misses or adds.
double characterError(const QStringList &truth, const QString &read)
{
    // The truth counts up and the reading counts down, so what remains above zero was missed and
    // what remains below zero was added. A wrong character therefore counts twice: truth "abc"
    // read as "abd" leaves c at 1 and d at -1, which is 2 errors over a length of 3, or 66.7%. The
    // result can exceed 100%.
    std::map<char32_t, int> counts;
    int length = 0;
    for (const QString &line : truth) {
        // Compatibility normalization folds full-width forms into ASCII, and UCS-4 makes a
        // character outside the basic plane one unit instead of two surrogates. The reading must
        // go through the same steps, or equal characters would not cancel.
        for (const uint c : line.normalized(QString::NormalizationForm_KC).toUcs4()) {
            if (!QChar::isSpace(c))
                ++counts[c], ++length;
        }
    }
    for (const uint c : read.normalized(QString::NormalizationForm_KC).toUcs4()) {
        if (!QChar::isSpace(c))
            --counts[c];
    }
    int errors = 0;
    for (const auto &[c, n] : counts)
        errors += std::abs(n);
    // A truth without any visible character gives 0 instead of a division by zero.
    return length ? 100.0 * errors / length : 0;
}

// Saves the region's image at path, for a person to look at too, and reads it.
QString cliRead(const QImage &image, const QString &path)
{
    image.save(path);
    QProcess tesseract;
    tesseract.start(QStringLiteral("tesseract"),
                    {path, QStringLiteral("stdout"), QStringLiteral("-l"),
                     QStringLiteral("chi_tra+eng+jpn+spa")});
    tesseract.waitForFinished(60000);
    return QString::fromUtf8(tesseract.readAllStandardOutput());
}

// Waits for the page's report on Chromium's console, then until the capture area on the screen
// stops changing, and gives the page's text inside the area.
QStringList pageShown(QProcess &chromium, const QRect &area, bool showing)
{
    QByteArray console;
    std::optional<BrowserPage::Report> report;
    QElapsedTimer clock;
    clock.start();
    while (!report && clock.elapsed() < 30000) {
        QTest::qWait(50);
        console += chromium.readAllStandardError();
        report = BrowserPage::report(console);
    }
    if (!report)
        return {};
    if (report->cut)
        std::fprintf(stderr, "the capture's edges cut %d characters of the page\n", report->cut);
    if (showing)
        std::printf("page at %d,%d, capture at %d,%d\n", report->viewport.x(), report->viewport.y(),
                    area.x(), area.y());
    QScreen *screen = QGuiApplication::primaryScreen();
    QImage last;
    for (int still = 0; still < 2 && clock.elapsed() < 30000;) {
        QTest::qWait(100);
        const QImage now
            = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
        still = now == last && now.pixel(0, 0) != now.pixel(area.width() / 2, area.height() / 2)
            ? still + 1
            : 0;
        last = now;
    }
    return report->lines;
}

// The height of the window manager's title bar in the root window's pixels.
int titleBarPixels()
{
    QWidget probe;
    probe.setGeometry(100, 100, 200, 100);
    probe.show();
    if (!QTest::qWaitForWindowExposed(&probe))
        return 0;
    QTest::qWait(200);
    return qRound((probe.geometry().top() - probe.frameGeometry().top())
                  * probe.devicePixelRatioF());
}
} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    TestEnvironment::isolate();
    TextRecognizer::shared().warmUp();
    const bool showing = application.arguments().contains(QStringLiteral("--show"));
    // --only=TEXT runs the scenes whose name holds TEXT.
    const QString only = application.arguments().filter(QStringLiteral("--only=")).value(0).mid(7);
    const QStringList truth = GnupgHelp::lines(QStringLiteral("zh_TW"), 4, 50)
        + GnupgHelp::lines(QStringLiteral("ja"), 4, 50) + GnupgHelp::lines(QString(), 3, 50);
    QTemporaryDir folder;
    QFile text(folder.filePath(QStringLiteral("text.txt")));
    if (truth.size() < 11 || !text.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "needs gnupg's help files\n");
        return 1;
    }
    text.write(truth.join(QLatin1Char('\n')).toUtf8());
    text.close();
    const QStringList spaced {QStringLiteral("-a  與 -dR --preserve=all 相同。"),
                              QStringLiteral("FILE（デフォルトは標準出力）に"),
                              QStringLiteral("Copy SOURCE to DEST."),
                              QStringLiteral("複製檔案和目錄。"),
                              QStringLiteral("ファイルをコピーします。"),
                              QStringLiteral("Remove the file.")};
    QFile spacedText(folder.filePath(QStringLiteral("spaced.txt")));
    if (!spacedText.open(QIODevice::WriteOnly))
        return 1;
    spacedText.write(spaced.join(QLatin1Char('\n')).toUtf8());
    spacedText.close();

    RemoteServiceFixture services;
    services.server().setScript(freeEndpointEcho);
    UserDefaults &defaults = UserDefaults::standard();
    defaults.set(SettingsKeys::translationEngine, 1);
    defaults.set(remoteConsentKey(TranslationEngine::free), true);
    defaults.set(SettingsKeys::triggerMode, 1);
    AppDelegate delegate;
    delegate.applicationDidFinishLaunching();
    TransparentWindow *panel = delegate.window();
    if (!QTest::qWaitForWindowExposed(panel))
        return 1;
    OffScreenClock offScreen;
    panel->installEventFilter(&offScreen);
    const QRect glass = panel->geometry();
    const GrabDisplay display = ScreenGrabber::displays().first();
    const QRectF region = ScreenGrabber::toDisplaySpace(glass).adjusted(2, 2, -2, -2);
    // The X windows live in the root window's pixels, the screen's points times its scale.
    const double scale = display.scale;
    const QRect rootRegion = ScreenGrabber::rootArea(display, region);
    const auto rootPlace = [&](int x, int y) {
        return rootRegion.topLeft() + QPointF(x * scale, y * scale).toPoint();
    };
    // The window manager draws its title bars as many pixels tall at any scale, where a HiDPI
    // desktop scales them with the rest: a window with a title bar is placed lower by what its
    // title bar would grow, so that its text lies where it lies at scale 1.
    const int titleBarGrowth = scale > 1 ? qRound(titleBarPixels() * (scale - 1)) : 0;
    const auto windowPlace
        = [&](int x, int y) { return rootPlace(x, y) + QPoint(0, titleBarGrowth); };
    const auto scaled = [scale](double points) { return QString::number(points * scale); };
    // GTK scales by whole factors only; a fractional desktop gives it the rest as a text scale,
    // and takes its window geometry in the whole factor's units.
    const int gtkScale = std::max(1, int(scale));
    QProcessEnvironment gtkEnvironment = QProcessEnvironment::systemEnvironment();
    gtkEnvironment.insert(QStringLiteral("GDK_SCALE"), QString::number(gtkScale));
    gtkEnvironment.insert(QStringLiteral("GDK_DPI_SCALE"), QString::number(scale / gtkScale));
    const auto gtkGeometry = [&](int width, int height, int x, int y) {
        const QPoint at = windowPlace(x, y) / gtkScale;
        return QStringLiteral("--geometry=%1x%2+%3+%4")
            .arg(qRound(width * scale / gtkScale))
            .arg(qRound(height * scale / gtkScale))
            .arg(at.x())
            .arg(at.y());
    };
    // The page's text starts below the panel's window buttons and the margin that the capture
    // masks around them.
    int buttonsBottom = 0;
    for (const auto kind : {WindowControlButton::Kind::close, WindowControlButton::Kind::minimize,
                            WindowControlButton::Kind::zoom}) {
        const QWidget *button = panel->standardWindowButton(kind);
        buttonsBottom
            = std::max(buttonsBottom, button->mapToGlobal(QPoint(0, button->height())).y());
    }
    const BrowserPage page(rootRegion, rootPlace(0, buttonsBottom + 12 - int(region.y())).y(),
                           scale);
    const QString pagePath = folder.filePath(QStringLiteral("page.html"));
    const QString profile = folder.filePath(QStringLiteral("chromium"));
    if (!page.write(pagePath))
        return 1;

    std::printf("%-26s %9s %22s %20s %8s %8s\n", "scene", "no text", "trigger to request",
                "off screen", "error", "cli");
    struct Scene
    {
        const char *name;
        QString program;
        QStringList arguments;
        // Waits until the window has shown its text; the text inside the capture area, empty
        // when the window never showed it.
        std::function<QStringList(QProcess &)> shown;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    };
    const auto after = [](int ms, const QStringList &truth) {
        return [ms, truth](QProcess &) {
            QTest::qWait(ms);
            return truth;
        };
    };
    // A GTK dialog: a list of languages, an English and a Chinese name per row in two columns,
    // and buttons side by side.
    const QStringList languages {QStringLiteral("English"),  QStringLiteral("英文"),
                                 QStringLiteral("Japanese"), QStringLiteral("日文"),
                                 QStringLiteral("Korean"),   QStringLiteral("韓文"),
                                 QStringLiteral("French"),   QStringLiteral("法文")};
    const QList<Scene> scenes {
        {"xterm",
         QStringLiteral("xterm"),
         {QStringLiteral("-fa"), QStringLiteral("DejaVu Sans Mono"), QStringLiteral("-fd"),
          QStringLiteral("Noto Sans Mono CJK TC"), QStringLiteral("-fs"), scaled(10),
          QStringLiteral("-geometry"),
          QStringLiteral("54x13+%1+%2").arg(windowPlace(4, 6).x()).arg(windowPlace(4, 6).y()),
          QStringLiteral("-e"), QStringLiteral("sh"), QStringLiteral("-c"),
          QStringLiteral("cat \"$0\"; sleep 600"), text.fileName()},
         // The title bar shows the command's name above the text.
         after(1500, QStringList {QStringLiteral("sh")} + truth)},
        {"GTK dialog", QStringLiteral("yad"),
         QStringList {QStringLiteral("--list"), QStringLiteral("--title=選擇語言"),
                      QStringLiteral("--column=Name"), QStringLiteral("--column=名稱"),
                      QStringLiteral("--button=否(N):1"), QStringLiteral("--button=是(Y):0"),
                      gtkGeometry(440, 240, 14, 8)}
             + languages,
         after(1500,
               QStringList {QStringLiteral("選擇語言"), QStringLiteral("Name"),
                            QStringLiteral("名稱"), QStringLiteral("否(N)"),
                            QStringLiteral("是(Y)")}
                   + languages),
         gtkEnvironment},
        {"letter-spaced xterm",
         QStringLiteral("xterm"),
         {QStringLiteral("-fa"), QStringLiteral("Noto Sans Mono CJK TC"), QStringLiteral("-fs"),
          scaled(10), QStringLiteral("-geometry"),
          QStringLiteral("34x8+%1+%2").arg(windowPlace(4, 6).x()).arg(windowPlace(4, 6).y()),
          QStringLiteral("-e"), QStringLiteral("sh"), QStringLiteral("-c"),
          QStringLiteral("cat \"$0\"; sleep 600"), spacedText.fileName()},
         after(1500, QStringList {QStringLiteral("sh")} + spaced)},
        {"Spanish dialog", QStringLiteral("yad"),
         QStringList {QStringLiteral("--image=dialog-question"),
                      QStringLiteral("--title=Guardar cambios"),
                      QStringLiteral("--text=Mañana los niños irán al jardín.\n¿Cómo estás?"),
                      QStringLiteral("--button=Cancelar:1"), QStringLiteral("--button=Guardar:0"),
                      gtkGeometry(400, 160, 14, 8)},
         after(1500,
               QStringList {QStringLiteral("Guardar cambios"),
                            QStringLiteral("Mañana los niños irán al jardín."),
                            QStringLiteral("¿Cómo estás?"), QStringLiteral("Cancelar"),
                            QStringLiteral("Guardar")}),
         gtkEnvironment},
        // A web page: paragraphs, two columns, a dark table and coloured buttons.
        {"Chromium page", QStringLiteral("chromium"), page.chromiumArguments(pagePath, profile),
         [&](QProcess &chromium) { return pageShown(chromium, region.toRect(), showing); }},
    };

    for (const bool composited : {false, true}) {
        QProcess compositor;
        if (composited) {
            compositor.start(QStringLiteral("xcompmgr"), {});
            if (!compositor.waitForStarted(5000))
                return 1;
        }
        for (const Scene &scene : scenes) {
            if (!QString::fromLatin1(scene.name).contains(only, Qt::CaseInsensitive))
                continue;
            QProcess terminal;
            terminal.setProcessEnvironment(scene.environment);
            terminal.start(scene.program, scene.arguments);
            if (!terminal.waitForStarted(5000)) {
                std::fprintf(stderr, "%s did not start: scripts/install-deps --bench\n",
                             qPrintable(scene.program));
                return 1;
            }
            const QStringList sceneTruth = scene.shown(terminal);
            if (sceneTruth.isEmpty()) {
                std::fprintf(stderr, "%s did not show its text\n", qPrintable(scene.program));
                return 1;
            }
            panel->raise();
            QTest::qWait(300);

            const QString artifact = TestEnvironment::artifactsDir()
                + QStringLiteral("/real-%1%2")
                      .arg(QString::fromLatin1(scene.name)
                               .toLower()
                               .replace(QLatin1Char(' '), QLatin1Char('-')),
                           composited ? QStringLiteral("-xcompmgr") : QString());
            int noText = 0;
            QList<double> toRequest, off;
            QString read;
            int blocks = 0;
            for (int run = 0; run < 20; ++run) {
                const qsizetype before = services.server().requests().size();
                QElapsedTimer clock;
                clock.start();
                // Stays 0 when the grab reads the windows beneath without hiding the panel.
                offScreen.lastOffMs = 0;
                delegate.captureAndTranslate();
                while (services.server().requests().size() == before && clock.elapsed() < 5000)
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
                if (services.server().requests().size() == before) {
                    ++noText;
                } else {
                    toRequest.append(clock.nsecsElapsed() / 1e6);
                    off.append(offScreen.lastOffMs);
                }
                // The engine sends long texts in several requests, one after another.
                QTest::qWait(600);
                QStringList texts;
                for (qsizetype i = before; i < services.server().requests().size(); ++i)
                    texts += QUrl::fromPercentEncoding(
                                 services.server().requests().at(i).rawQueryValue("q").toUtf8())
                                 .split(chunkSeparator);
                read = texts.join(QLatin1Char('\n'));
                blocks = int(texts.size());
                if (run == 0) {
                    panel->screen()
                        ->grabWindow(0, glass.x() - 40, glass.y() - 40, glass.width() + 80,
                                     glass.height() + 80)
                        .save(artifact + QStringLiteral(".png"));
                }
            }
            const QImage image = ScreenGrabber::grab(
                display, region,
                CaptureGeometry::pixelSize(region, CaptureGeometry::captureScale(scale)), panel);
            const QString cli = cliRead(image, artifact + QStringLiteral("-region.png"));
            std::printf("%-26s %6d/20 %9.0f / %4.0f ms %8.0f / %4.0f ms %7.1f%% %7.1f%%\n",
                        qPrintable(QString::fromLatin1(scene.name)
                                   + (composited ? QStringLiteral(", xcompmgr") : QString())),
                        noText, percentile(toRequest, 0.5), percentile(toRequest, 0.9),
                        percentile(off, 0.5), percentile(off, 0.9),
                        characterError(sceneTruth, read), characterError(sceneTruth, cli));
            if (showing)
                std::printf("truth (%d lines):\n%s\nread (%d blocks):\n%s\ncli:\n%s\n",
                            int(sceneTruth.size()), qPrintable(sceneTruth.join(QLatin1Char('\n'))),
                            blocks, qPrintable(read), qPrintable(cli));
            terminal.terminate();
            terminal.waitForFinished(5000);
            QDir(profile).removeRecursively();
        }
        if (composited) {
            compositor.terminate();
            compositor.waitForFinished(5000);
        }
    }
    return 0;
}
