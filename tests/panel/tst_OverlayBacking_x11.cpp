#include "panel/GlassView.h"
#include "panel/TranslationOverlayView.h"
#include "panel/TransparentWindow.h"
#include "platform/Compositor.h"
#include "settings/SettingsKeys.h"
#include "settings/UserDefaults.h"
#include "support/TestEnvironment.h"

#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {
const QRect panelRect(200, 120, 480, 280);
// Where the translation lies on the glass: over three lines of the screen's own text.
const QRectF sourceBlock(24, 60, 300, 24);

// A document beneath the panel, full of text: dark on white, or light on a dark theme.
class DocumentWindow : public QWidget
{
public:
    bool dark = false;

    DocumentWindow()
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    {
        setGeometry(0, 0, 900, 560);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), dark ? QColor(0x1e, 0x1e, 0x22) : QColor(0xfa, 0xfa, 0xfa));
        painter.setPen(dark ? QColor(0xf0, 0xf0, 0xf0) : QColor(0x10, 0x10, 0x10));
        QFont font = painter.font();
        font.setPixelSize(17);
        font.setBold(true);
        painter.setFont(font);
        for (int y = 24; y < height(); y += 22)
            painter.drawText(QPointF(12, y),
                             QStringLiteral("Guardar los cambios antes de cerrar el documento "
                                            "— Preferencias del sistema — Abrir archivo"));
    }
};

int percentile(QList<int> values, double p)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(qsizetype(p * double(values.size() - 1)));
}

// The pixels of an overlay on the screen, split into those of its own letters and those
// around them, where the screen's text may show through.
struct OverlayPixels
{
    QList<int> letters;
    QList<int> around;
};

OverlayPixels pixelsOf(const TranslationOverlayView &overlay, const QImage &screen)
{
    // The letters' ink, drawn alone as the overlay draws it.
    QImage ink(overlay.size(), QImage::Format_ARGB32_Premultiplied);
    ink.fill(Qt::transparent);
    {
        QPainter painter(&ink);
        painter.setRenderHint(QPainter::TextAntialiasing);
        overlay.paintText(painter, overlay.layoutFrame().topLeft() - QPointF(overlay.pos()));
    }
    // Letters, their antialiasing and their shadow keep 3 pixels of room; the frame's rounded
    // corners keep 5.
    constexpr int room = 3;
    constexpr int edge = 5;
    OverlayPixels pixels;
    for (int y = edge; y < ink.height() - edge; ++y) {
        for (int x = edge; x < ink.width() - edge; ++x) {
            const int gray = qGray(screen.pixel(x, y));
            if (qAlpha(ink.pixel(x, y)) > 220) {
                pixels.letters.append(gray);
                continue;
            }
            bool nearLetter = false;
            for (int dy = -room; dy <= room && !nearLetter; ++dy) {
                for (int dx = -room; dx <= room && !nearLetter; ++dx) {
                    const QPoint p(x + dx, y + dy);
                    nearLetter = ink.rect().contains(p) && qAlpha(ink.pixel(p)) > 0;
                }
            }
            if (!nearLetter)
                pixels.around.append(gray);
        }
    }
    return pixels;
}
} // namespace

// The glass has no blur behind it, so each translation lies on a backing of its own: its
// letters stand out and the screen's text beneath stays faint, over light and dark screens,
// with and without a compositor.
class TestOverlayBacking : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestEnvironment::isolate();
        m_document.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_document));
        m_window.setContentView(m_glass);
        m_window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_window));
        m_window.raise();
    }
    void cleanupTestCase()
    {
        m_window.hide();
        m_document.hide();
        stopCompositor();
    }

    void translationReadsOverAnyScreen_data()
    {
        QTest::addColumn<bool>("composited");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<double>("glassOpacity"); // 0: the default
        QTest::newRow("light screen, no compositor") << false << false << 0.0;
        QTest::newRow("dark screen, no compositor") << false << true << 0.0;
        QTest::newRow("light screen, compositor") << true << false << 0.0;
        QTest::newRow("dark screen, compositor") << true << true << 0.0;
        QTest::newRow("light screen, compositor, faint glass") << true << false << 0.3;
        QTest::newRow("dark screen, compositor, faint glass") << true << true << 0.3;
    }
    void translationReadsOverAnyScreen()
    {
        QFETCH(bool, composited);
        QFETCH(bool, dark);
        QFETCH(double, glassOpacity);
        if (composited)
            startCompositor();
        else
            QTRY_VERIFY_WITH_TIMEOUT(!Compositor::shared().isActive(), 10000);
        m_document.dark = dark;
        m_document.update();
        m_glass->clearOverlays();
        m_glass->addTranslationOverlay(QStringLiteral("Save the changes before closing"),
                                       sourceBlock, std::nullopt);
        QCOMPARE(m_glass->overlayViews().size(), 1);
        auto *overlay = qobject_cast<TranslationOverlayView *>(m_glass->overlayViews().first());
        QVERIFY(overlay);

        const int defaultGlass = glassLevel();
        if (glassOpacity > 0) {
            UserDefaults::standard().set(SettingsKeys::glassOpacity, glassOpacity);
            m_glass->updateGlassOpacity();
            // The setting still applies to the glass itself.
            QTRY_VERIFY_WITH_TIMEOUT(std::abs(glassLevel() - defaultGlass) >= 20, 5000);
        }

        QTest::qWait(600);
        const QRect onScreen(overlay->mapToGlobal(QPoint(0, 0)), overlay->size());
        QScreen *screen = QGuiApplication::primaryScreen();
        const QImage shot
            = screen->grabWindow(0, onScreen.x(), onScreen.y(), onScreen.width(), onScreen.height())
                  .toImage();
        const QRect panel = panelRect.adjusted(-20, -20, 20, 20);
        screen->grabWindow(0, panel.x(), panel.y(), panel.width(), panel.height())
            .save(TestEnvironment::artifactsDir() + QStringLiteral("/overlay-backing-")
                  + (dark ? "dark" : "light") + (composited ? "-composited" : "")
                  + (glassOpacity > 0 ? "-faint-glass" : "") + ".png");
        TestEnvironment::clearSettings();
        m_glass->updateGlassOpacity();

        const OverlayPixels pixels = pixelsOf(*overlay, shot);
        QVERIFY(pixels.letters.size() > 50);
        QVERIFY(pixels.around.size() > 200);
        const int lettersLevel = percentile(pixels.letters, 0.5);
        const int aroundBright = percentile(pixels.around, 0.95);
        const int aroundDark = percentile(pixels.around, 0.05);
        const QString levels = QStringLiteral("letters %1, around them %2 to %3")
                                   .arg(lettersLevel)
                                   .arg(aroundDark)
                                   .arg(aroundBright);
        // The letters are far brighter than anything around them...
        QVERIFY2(lettersLevel - aroundBright >= 160, qPrintable(levels));
        // ...and what shows through of the screen's own text is faint.
        QVERIFY2(aroundBright - aroundDark <= 40, qPrintable(levels));
    }

private:
    // The mean grey of a stretch of bare glass, away from the overlay and the hint.
    int glassLevel() const
    {
        const QRect bare(panelRect.topLeft() + QPoint(40, 220), QSize(400, 40));
        const QImage shot = QGuiApplication::primaryScreen()
                                ->grabWindow(0, bare.x(), bare.y(), bare.width(), bare.height())
                                .toImage();
        qint64 sum = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x)
                sum += qGray(shot.pixel(x, y));
        }
        return int(sum / std::max(1, shot.width() * shot.height()));
    }

    void startCompositor()
    {
        if (m_compositor.state() != QProcess::NotRunning)
            return;
        const QString program = QStandardPaths::findExecutable(QStringLiteral("xcompmgr"));
        QVERIFY2(!program.isEmpty(), "xcompmgr is part of the test session's packages");
        m_compositor.start(program, {});
        QVERIFY(m_compositor.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(Compositor::shared().isActive(), 10000);
    }
    void stopCompositor()
    {
        if (m_compositor.state() == QProcess::NotRunning)
            return;
        m_compositor.terminate();
        m_compositor.waitForFinished(3000);
    }

    QProcess m_compositor;
    DocumentWindow m_document;
    TransparentWindow m_window {panelRect};
    GlassView *m_glass = new GlassView;
};

QTEST_MAIN(TestOverlayBacking)
#include "tst_OverlayBacking_x11.moc"
