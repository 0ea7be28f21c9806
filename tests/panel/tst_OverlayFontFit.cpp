/*
 * Checks how a translation's font size, line count and box are chosen, then where the box goes in
 * the panel, and last what is really painted. The first two steps run on a fake measurer with
 * simple arithmetic, so each expected number can be worked out by hand. The last step uses real
 * fonts and looks at pixels, because their metrics differ between machines. In the fake cases a
 * box is the text's height rounded up plus 4, and a frame is 8 wider than the text it holds.
 */
#include "panel/OverlayTextLayout.h"
#include "panel/TranslationOverlayLayout.h"
#include "panel/TranslationOverlayView.h"
#include "support/TestEnvironment.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <limits>

namespace {
// Deterministic metrics: lines 1.2 × the size high, Latin characters half the size wide, CJK
// characters the full size; wrapping breaks between any two characters.
class FakeMeasurer final : public OverlayTextMeasurer
{
public:
    // The one border between half and full width: at size 20 an "a" is 10 wide and a "翻" 20.
    static bool isWide(QChar c) { return c.unicode() >= 0x2E80; }
    static double advance(QChar c, double size) { return isWide(c) ? size : 0.5 * size; }

    // Measures the text as a single line, however long, and rounds both values up to whole pixels:
    // "Hello" at 18 gives 22 high and 45 wide.
    BoldFontMetrics boldFontMetrics(const QString &text, double size) const override
    {
        double width = 0;
        for (const QChar c : text)
            width += advance(c, size);
        return {lineHeight(text, size), std::ceil(width)};
    }
    double lineHeight(const QString &, double size) const override { return std::ceil(1.2 * size); }
    // Fills lines greedily and returns the height unrounded. Forty "a" at 15.5 are 7.75 wide each,
    // so 12 go on a line of 100 and the text takes 4 lines, 74.4 high.
    double wrappedHeight(const QString &text, double size, double width) const override
    {
        wrappedSizes.append(size);
        int lines = 1;
        double x = 0;
        for (const QChar c : text) {
            const double a = advance(c, size);
            // A line takes its first character even if that is too wide, so a zero or negative
            // width gives one character a line and not an empty line before each. A NaN width
            // makes the comparison false, and all stays on one line.
            if (x > 0 && x + a > width) {
                ++lines;
                x = 0;
            }
            x += a;
        }
        return lines * 1.2 * size;
    }

    // Sizes in the order they were tried. It is mutable because the measuring interface is const.
    mutable QList<double> wrappedSizes;
};

const QString cjkLong = QStringLiteral("這是一段很長的中文翻譯文字需要換行才能顯示完整");
const QString cjkShort = QStringLiteral("翻譯文字需要換行顯示");
const QRectF panel(0, 0, 480, 280);
// Used in two ways: as a bad number for the fit, and in the placement table as the mark for no
// bottom limit.
constexpr double noValue = std::numeric_limits<double>::quiet_NaN();
constexpr double infinite = std::numeric_limits<double>::infinity();
} // namespace

class TestOverlayFontFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestEnvironment::isolate(); }

    void fitting_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("blockHeight");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("availableHeight");
        QTest::addColumn<bool>("isAuto");
        QTest::addColumn<double>("fixedSize");
        QTest::addColumn<int>("lines");
        QTest::addColumn<double>("fontSize");
        QTest::addColumn<double>("boxHeight");

        // Automatic sizing starts at 0.9 × the block's height, within 10...48.
        QTest::newRow("short text keeps the base size on one line")
            << "Hello" << 20.0 << 100.0 << 80.0 << true << 0.0 << 1 << 18.0 << 26.0;
        // 0.9 × 60 is 54, cut to 48; a line is 57.6 high, rounded up to 58, and the box is 62.
        QTest::newRow("tall block starts at 48")
            << "Hi" << 60.0 << 400.0 << 80.0 << true << 0.0 << 1 << 48.0 << 62.0;
        // 0.9 × 8 is 7.2, raised to 10, so the box of 12 + 4 ends up higher than the block itself.
        QTest::newRow("low block starts at 10")
            << "Hi" << 8.0 << 400.0 << 80.0 << true << 0.0 << 1 << 10.0 << 16.0;
        // At 18 the ten letters are 90 wide. 18 × 80 / 90 gives 16, where they are exactly 80
        // wide, so a text that just fills the width counts as fitting.
        QTest::newRow("slightly too wide shrinks proportionally on one line")
            << "abcdefghij" << 20.0 << 80.0 << 80.0 << true << 0.0 << 1 << 16.0 << 24.0;
        // At 18 the text is 360 wide, too much for one line, so it steps down by 0.5. At 16 four
        // lines need 77 + 4 = 81, one more than the room; at 15.5 they need 75 + 4 = 79.
        QTest::newRow("long Latin text wraps onto four lines while shrinking")
            << QString(40, QLatin1Char('a')) << 20.0 << 100.0 << 80.0 << true << 0.0 << 4 << 15.5
            << 79.0;
        // 23 characters from 21.6 down: at 20.1 six of them are 120.6 wide, so five go on a line
        // and five lines are needed. At 19.6 six take 117.6, which gives four lines and 95 + 4 =
        // 99.
        QTest::newRow("long CJK text wraps")
            << cjkLong << 24.0 << 120.0 << 120.0 << true << 0.0 << 4 << 19.6 << 99.0;
        // Five characters of 21.6 make 108, so ten take two lines of 51.84 in all, and the box is
        // 52 + 4. No step down is needed.
        QTest::newRow("room below: two lines at the base size")
            << cjkShort << 24.0 << 120.0 << 200.0 << true << 0.0 << 2 << 21.6 << 56.0;
        // Two lines at 15.1 need 37 + 4 = 41, one too many; the next step, 14.6, needs 36 + 4 =
        // 40, which is just the room.
        QTest::newRow("bottom limit forces shrinking until two lines fit")
            << cjkShort << 24.0 << 120.0 << 40.0 << true << 0.0 << 2 << 14.6 << 40.0;
        // The line count of the fallback comes from the height: (30 - 4) / 12 leaves room for two
        // whole lines, and the box is 24 + 4. The rest of the text is cut.
        QTest::newRow("nothing fits: the fallback at 10 fills the height")
            << QString(400, QLatin1Char('x')) << 12.0 << 100.0 << 30.0 << true << 0.0 << 2 << 10.0
            << 28.0;
        // (24 - 4) / 12 leaves one line. It would need a box of just 16, but the box stays as high
        // as the block, so the source text remains covered.
        QTest::newRow("nothing fits in the block's own height")
            << cjkLong << 24.0 << 120.0 << 24.0 << true << 0.0 << 1 << 10.0 << 24.0;
        // One line taller than the room down to the next block shrinks until it fits, never
        // below 10.
        QTest::newRow("one line shrinks to the room below")
            << "Hello" << 20.0 << 100.0 << 20.0 << true << 0.0 << 1 << 13.0 << 20.0;
        // Both ways of shrinking in turn: the width takes 18 to 16, then six half steps lead to
        // 13, where 16 + 4 fills the room of 20.
        QTest::newRow("proportional shrink, then to the room below")
            << "abcdefghij" << 20.0 << 80.0 << 20.0 << true << 0.0 << 1 << 13.0 << 20.0;
        // The limit of 10 wins over the room: the box is 16 high although only 10 are free.
        QTest::newRow("no room even at 10")
            << "Hi" << 10.0 << 400.0 << 10.0 << true << 0.0 << 1 << 10.0 << 16.0;
        QTest::newRow("fixed size is never shrunk to the room")
            << "Hello" << 10.0 << 200.0 << 10.0 << false << 22.0 << 1 << 22.0 << 31.0;

        // Fixed sizing: 20 when not above 0, clamped to 12...48, never shrunk.
        QTest::newRow("fixed size absent")
            << "Hello" << 10.0 << 200.0 << 80.0 << false << 0.0 << 1 << 20.0 << 28.0;
        QTest::newRow("fixed size negative")
            << "Hello" << 10.0 << 200.0 << 80.0 << false << -5.0 << 1 << 20.0 << 28.0;
        QTest::newRow("fixed size below 12")
            << "Hello" << 10.0 << 200.0 << 80.0 << false << 8.0 << 1 << 12.0 << 19.0;
        // 60 is cut to 48, as in automatic sizing; only the lower ends of the two ranges differ,
        // 12 here and 10 there.
        QTest::newRow("fixed size above 48")
            << "Hello" << 10.0 << 400.0 << 80.0 << false << 60.0 << 1 << 48.0 << 62.0;
        // At 20 ten letters go on a line, so the text would take six lines. Four is the most a box
        // gets, even with room for more: 4 × 24 + 4 = 100.
        QTest::newRow("fixed size wraps") << QString(60, QLatin1Char('b')) << 20.0 << 100.0 << 200.0
                                          << false << 20.0 << 4 << 20.0 << 100.0;
        // (50 - 4) / 24 leaves one whole line, so the height decides here and not the limit of
        // four.
        QTest::newRow("fixed size cut by the height")
            << QString(60, QLatin1Char('b')) << 20.0 << 100.0 << 50.0 << false << 20.0 << 1 << 20.0
            << 28.0;
        QTest::newRow("fixed size cut after four lines")
            << QString(200, QLatin1Char('b')) << 20.0 << 100.0 << 400.0 << false << 20.0 << 4
            << 20.0 << 100.0;
    }
    void fitting()
    {
        QFETCH(QString, text);
        QFETCH(double, blockHeight);
        QFETCH(double, width);
        QFETCH(double, availableHeight);
        QFETCH(bool, isAuto);
        QFETCH(double, fixedSize);
        const OverlayFontFit fit = fitOverlayFont(text, blockHeight, width, availableHeight, isAuto,
                                                  fixedSize, FakeMeasurer());
        QTEST(fit.lines, "lines");
        QFETCH(double, fontSize);
        // Sizes such as 19.6 are reached by repeated steps from 21.6 and have no exact binary
        // value, so they are compared with a tolerance.
        QVERIFY2(std::abs(fit.fontSize - fontSize) < 1e-9,
                 qPrintable(QString::number(fit.fontSize)));
        QTEST(fit.boxHeight, "boxHeight");
    }

    void shrinkingMeasuresOncePerHalfStep()
    {
        // A 60-pixel block starts at 48; a text that never fits walks every half step to 10.
        FakeMeasurer measurer;
        const OverlayFontFit fit
            = fitOverlayFont(QString(3000, QLatin1Char('z')), 60, 100, 80, true, 0, measurer);
        // From 48 to 10 there are 76 half steps, so 77 sizes counting both ends. The fallback at
        // 10 must not measure again.
        QCOMPARE(measurer.wrappedSizes.size(), 77);
        QCOMPARE(measurer.wrappedSizes.first(), 48.0);
        QCOMPARE(measurer.wrappedSizes.last(), 10.0);
        // Exact comparison works here: 48 and its half steps are exact in binary, unlike a walk
        // that starts at 21.6.
        for (qsizetype i = 1; i < measurer.wrappedSizes.size(); ++i)
            QCOMPARE(measurer.wrappedSizes[i - 1] - measurer.wrappedSizes[i], 0.5);
        QCOMPARE(fit.fontSize, 10.0);
        // (80 - 4) / 12 would leave room for six lines; the limit of four applies to the fallback
        // too.
        QCOMPARE(fit.lines, 4);
    }

    void unusableInputsStillGiveAFiniteFit_data()
    {
        QTest::addColumn<double>("blockHeight");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("availableHeight");
        QTest::addColumn<double>("fixedSize");
        QTest::addColumn<bool>("isAuto");
        QTest::newRow("block height NaN") << noValue << 100.0 << 80.0 << 0.0 << true;
        QTest::newRow("block height infinite") << infinite << 100.0 << 80.0 << 0.0 << true;
        QTest::newRow("block height negative") << -30.0 << 100.0 << 80.0 << 0.0 << true;
        QTest::newRow("width NaN") << 20.0 << noValue << 80.0 << 0.0 << true;
        QTest::newRow("width negative") << 20.0 << -50.0 << 80.0 << 0.0 << true;
        QTest::newRow("available height NaN") << 20.0 << 100.0 << noValue << 0.0 << true;
        QTest::newRow("available height infinite") << 20.0 << 100.0 << infinite << 0.0 << true;
        QTest::newRow("fixed size NaN") << 20.0 << 100.0 << 80.0 << noValue << false;
        QTest::newRow("fixed size infinite") << 20.0 << 100.0 << 80.0 << infinite << false;
    }
    void unusableInputsStillGiveAFiniteFit()
    {
        QFETCH(double, blockHeight);
        QFETCH(double, width);
        QFETCH(double, availableHeight);
        QFETCH(double, fixedSize);
        QFETCH(bool, isAuto);
        FakeMeasurer measurer;
        const OverlayFontFit fit = fitOverlayFont(QString(80, QLatin1Char('w')), blockHeight, width,
                                                  availableHeight, isAuto, fixedSize, measurer);
        // The exact result is left open for bad numbers. What must hold is the range a painter can
        // use: a finite size of 10 to 48, one to four lines and a box that is not negative.
        QVERIFY(std::isfinite(fit.fontSize));
        QVERIFY(fit.fontSize >= 10 && fit.fontSize <= 48);
        QVERIFY(fit.lines >= 1 && fit.lines <= 4);
        QVERIFY(std::isfinite(fit.boxHeight) && fit.boxHeight >= 0);
        // The walk from 48 to 10 is the longest there is, so an infinite height or width must not
        // lead to more measuring.
        QVERIFY(measurer.wrappedSizes.size() <= 77);
    }

    void placement_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<double>("bottomLimit"); // NaN: none
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QRectF>("frame");

        QTest::newRow("4 wide gets none")
            << "Hi" << QRectF(10, 10, 4, 20) << noValue << false << QRectF();
        QTest::newRow("4 high gets none")
            << "Hi" << QRectF(10, 10, 40, 4) << noValue << false << QRectF();
        // 4.5 high: base 10, "Hi" is 10 wide, natural 18; the box is one line + 4 = 16.
        QTest::newRow("4.5 square gets one")
            << "Hi" << QRectF(10, 10, 4.5, 4.5) << noValue << true << QRectF(10, 10, 18, 16);
        // "Hello world" at 18 is 99 wide: natural 107, so the block widens leftwards and ends
        // 4 inside the right edge.
        QTest::newRow("short block near the right edge widens leftwards")
            << "Hello world" << QRectF(440, 50, 30, 20) << noValue << true
            << QRectF(369, 50, 107, 26);
        QTest::newRow("never left of the side margin") << "Hello world" << QRectF(-10, 50, 30, 20)
                                                       << noValue << true << QRectF(4, 50, 107, 26);
        // The frame is 480 less 4 on each side, which leaves 464 for the text. At 12.5 only 74
        // letters go on a line and five lines are needed; at 12 it is 77, so four lines, 58 + 4
        // high.
        QTest::newRow("never wider than the panel less the margins")
            << QString(300, QLatin1Char('m')) << QRectF(0, 0, 480, 20) << noValue << true
            << QRectF(4, 0, 472, 62);
        // On one line the text would need 540 + 8. Of the 220 allowed, 212 are for text: 23
        // letters a line at 18 give three lines, 65 + 4 high.
        QTest::newRow("a narrow block widens to 220 at most")
            << QString(60, QLatin1Char('m')) << QRectF(100, 50, 40, 20) << noValue << true
            << QRectF(100, 50, 220, 69);
        QTest::newRow("an infinite bottom limit counts as none")
            << "Hello world" << QRectF(-10, 50, 30, 20) << infinite << true
            << QRectF(4, 50, 107, 26);
        QTest::newRow("a block at a non-finite place gets none")
            << "Hi" << QRectF(noValue, 10, 40, 20) << noValue << false << QRectF();
        QTest::newRow("a block of non-finite size gets none")
            << "Hi" << QRectF(10, 10, infinite, 20) << noValue << false << QRectF();
        // 2.25 × 200 = 450 wide, moved left to stay inside; one line would need 22.
        QTest::newRow("bottom limit above the block leaves the block's height")
            << QString(60, QLatin1Char('m')) << QRectF(100, 100, 200, 20) << 90.0 << true
            << QRectF(26, 100, 450, 20);
    }
    void placement()
    {
        QFETCH(QString, text);
        QFETCH(QRectF, rect);
        QFETCH(double, bottomLimit);
        // NaN becomes no limit at all, while an infinite limit is passed on as it is, so the
        // layout itself has to deal with it.
        const std::optional<double> limit
            = std::isnan(bottomLimit) ? std::nullopt : std::optional<double>(bottomLimit);
        const std::optional<TranslationOverlayLayout> layout
            = layoutTranslationOverlay(text, rect, limit, panel, true, 0, FakeMeasurer());
        QTEST(layout.has_value(), "shown");
        // Rows that expect no overlay carry an empty frame, which is never compared.
        if (layout)
            QTEST(layout->frame, "frame");
    }

    // Real fonts: every drawn pixel lies inside the overlay's frame, and a text that fitted is
    // drawn whole (no ellipsis), so the drawing follows the measurement.
    void realFontsDrawInsideTheirFrame_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<bool>("isAuto");
        QTest::addColumn<bool>("fitsWhole");
        QTest::newRow("short Latin") << "Open the door" << QRectF(40, 40, 110, 22) << true << true;
        QTest::newRow("Latin one-line shrink")
            << "Settings and preferences" << QRectF(40, 40, 110, 20) << true << true;
        QTest::newRow("long Latin wraps")
            << "The quick brown fox jumps over the lazy dog while the translation keeps going"
            << QRectF(20, 40, 200, 40) << true << true;
        QTest::newRow("CJK wraps") << cjkLong << QRectF(20, 40, 120, 30) << true << true;
        QTest::newRow("Japanese and Latin mixed")
            << QStringLiteral("画面の文字を翻訳します (OCR + MT)") << QRectF(30, 60, 140, 24)
            << true << true;
        QTest::newRow("fixed size long text is cut")
            << QString::fromUtf8("Lorem ipsum dolor sit amet ").repeated(12)
            << QRectF(20, 40, 200, 30) << false << false;
        QTest::newRow("nothing fits: fallback cut")
            << QString::fromUtf8("文字").repeated(200) << QRectF(20, 260, 100, 12) << true << false;
    }
    void realFontsDrawInsideTheirFrame()
    {
        QFETCH(QString, text);
        QFETCH(QRectF, rect);
        QFETCH(bool, isAuto);
        QFETCH(bool, fitsWhole);
        const std::optional<TranslationOverlayLayout> layout = layoutTranslationOverlay(
            text, rect, std::nullopt, panel, isAuto, 24, OverlayTextLayout());
        QVERIFY(layout);
        const TranslationOverlayView view(text, *layout);

        // Drawn unclipped on a larger canvas, 50 pixels in from its corner.
        QImage canvas(600, 400, QImage::Format_ARGB32_Premultiplied);
        // Starting from full transparency, any pixel with some alpha must come from the text.
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        // The offset leaves room on the left and above as well, so ink that strays out of the
        // frame on those sides lands on the canvas and is found.
        const QPointF origin(50, 50);
        const QList<QRectF> lines = view.paintText(painter, origin);
        // Painting has to be finished before the image's pixels are read.
        painter.end();

        QVERIFY(!lines.isEmpty());
        // The fitted line count is an upper limit: fewer lines may be drawn, but not more.
        QVERIFY(lines.size() <= layout->fit.lines);
        QRect ink;
        for (int y = 0; y < canvas.height(); ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
            for (int x = 0; x < canvas.width(); ++x) {
                if (qAlpha(row[x]) > 0)
                    ink |= QRect(x, y, 1, 1);
            }
        }
        const QRectF frame(origin, layout->frame.size());
        QVERIFY(!ink.isEmpty());
        // Half a pixel of tolerance allows for whole-pixel ink being compared with a frame of
        // fractional size.
        QVERIFY2(frame.adjusted(-0.5, -0.5, 0.5, 0.5).contains(QRectF(ink)),
                 qPrintable(QStringLiteral("ink %1,%2 %3x%4 outside frame %5x%6")
                                .arg(ink.x())
                                .arg(ink.y())
                                .arg(ink.width())
                                .arg(ink.height())
                                .arg(frame.width())
                                .arg(frame.height())));
        // The returned lines are in canvas coordinates while textRect counts from the overlay's
        // corner, so the origin is added before comparing.
        for (const QRectF &line : lines)
            QVERIFY(line.right() <= origin.x() + view.textRect().right() + 0.5);
        if (fitsWhole) {
            // Every line of the measured layout was drawn: nothing was cut.
            const double wrapped = OverlayTextLayout().wrappedHeight(text, layout->fit.fontSize,
                                                                     view.textRect().width());
            QCOMPARE(lines.size(), qsizetype(std::round(wrapped / lines.first().height())));
        }
    }
};

QTEST_MAIN(TestOverlayFontFit)
#include "tst_OverlayFontFit.moc"
