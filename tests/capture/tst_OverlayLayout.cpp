/*
 * Turns text blocks into overlay placements and compares them with readable strings. Block boxes
 * are fractions of the captured area with y counted up from its bottom, while placements,
 * exclusions and limits are points from the panel's top-left corner, so each expected y comes from
 * a flip. describe prints a placement as one line; the copy list is checked apart, because a text
 * may be copied without being drawn.
 */
#include "capture/OverlayLayout.h"

#include <QTest>

#include <cmath>

Q_DECLARE_METATYPE(TextBlocks)

namespace {
// One placement as "text (x, y, w × h) ↓ limit", with "← left" and "→ right" when a block
// beside it limits its widening, so a failure shows what went where.
QStringList describe(const QList<OverlayLayout::Placement> &placements)
{
    QStringList lines;
    for (const OverlayLayout::Placement &p : placements) {
        QString line = QStringLiteral("%1 (%2, %3, %4 × %5) ↓ %6")
                           .arg(p.text)
                           .arg(p.rect.x())
                           .arg(p.rect.y())
                           .arg(p.rect.width())
                           .arg(p.rect.height())
                           .arg(p.bottomLimit);
        // An infinite limit means that no block restricts that side. It is left out, so rows
        // without neighbours stay short.
        if (std::isfinite(p.leftLimit))
            line += QStringLiteral(" ← %1").arg(p.leftLimit);
        if (std::isfinite(p.rightLimit))
            line += QStringLiteral(" → %1").arg(p.rightLimit);
        lines << line;
    }
    return lines;
}

// The box is given in fractions of the captured area: y is its lower edge, measured upwards from
// the bottom.
TextBlock block(const QString &text, double x, double y, double width, double height)
{
    return {text, QRectF(x, y, width, height)};
}
} // namespace

class TestOverlayLayout : public QObject
{
    Q_OBJECT
private slots:
    void layout_data()
    {
        QTest::addColumn<QSizeF>("glass");
        QTest::addColumn<TextBlocks>("blocks");
        QTest::addColumn<QStringList>("translations");
        QTest::addColumn<QList<QRectF>>("exclusions");
        QTest::addColumn<QStringList>("placements");
        QTest::addColumn<QStringList>("copyList");

        // 484 × 284 leaves a captured area of 480 × 280 inside the 2-point inset.
        const QSizeF panel(484, 284);
        // x is 2 + 0.5 × 480 = 242, and y is 2 + (1 − 0.5 − 0.1) × 280 = 114, the box's upper edge
        // after the flip. With nothing below, the limit is 284 − 4 = 280.
        QTest::newRow("one block on a 484-point panel; the lowest grows to 4 above the bottom")
            << panel << TextBlocks {block("a", 0.5, 0.5, 0.25, 0.1)} << QStringList {"A"}
            << QList<QRectF>() << QStringList {"A (242, 114, 120 × 28) ↓ 280"} << QStringList {"A"};

        // 516 × 260 gives 512 × 256, so these products fall exactly on halves.
        QTest::newRow("halves round away from zero")
            << QSizeF(516, 260)
            << TextBlocks {block("a", 1.0 / 1024, 0.94921875, 3.0 / 1024, 2.5 / 256)}
            << QStringList {"A"} << QList<QRectF>() << QStringList {"A (3, 13, 2 × 3) ↓ 256"}
            << QStringList {"A"};

        // The centre of a, about (26, 19), falls in the exclusion. That drops its placement but
        // leaves its text in the copy list.
        QTest::newRow("under the window buttons: copied, not drawn")
            << panel << TextBlocks {block("a", 0.0, 0.9, 0.1, 0.08), block("b", 0.3, 0.5, 0.4, 0.1)}
            << QStringList {"A", "B"} << QList<QRectF> {QRectF(3, 3, 78, 30)}
            << QStringList {"B (146, 114, 192 × 28) ↓ 280"} << QStringList {"A", "B"};

        // The centre is at x 2 + 24 = 26, which is the exclusion's right edge. QRectF::contains
        // counts edges as inside, so on its own it would drop this block.
        QTest::newRow("a centre on the exclusion's far edge is outside it")
            << panel << TextBlocks {block("a", 0.0, 0.5, 0.1, 0.1)} << QStringList {"A"}
            << QList<QRectF> {QRectF(0, 0, 26, 300)} << QStringList {"A (2, 114, 48 × 28) ↓ 280"}
            << QStringList {"A"};

        // The blocks share x 98 to 290, so b, whose top is at 142, limits a to 142 − 4 = 138.
        QTest::newRow("stacked: the upper one stops 4 above the lower one")
            << panel << TextBlocks {block("a", 0.1, 0.7, 0.5, 0.1), block("b", 0.2, 0.4, 0.5, 0.1)}
            << QStringList {"A", "B"} << QList<QRectF>()
            << QStringList {"A (50, 58, 240 × 28) ↓ 138", "B (98, 142, 240 × 28) ↓ 280"}
            << QStringList {"A", "B"};

        // The x ranges 2...146 and 242...386 do not meet, so b sets no limit for a although it
        // lies further down.
        QTest::newRow("side by side: no limit on each other")
            << panel << TextBlocks {block("a", 0.0, 0.7, 0.3, 0.1), block("b", 0.5, 0.4, 0.3, 0.1)}
            << QStringList {"A", "B"} << QList<QRectF>()
            << QStringList {"A (2, 58, 144 × 28) ↓ 280", "B (242, 142, 144 × 28) ↓ 280"}
            << QStringList {"A", "B"};

        // Neighbours meet halfway across the gap between them: (98 + 122) / 2 = 110 and (218 +
        // 242) / 2 = 230. c sits 6 points higher but still shares 22 of its 28 points with b,
        // enough for the same row. The limit of a comes from b, the nearer one, not from c.
        QTest::newRow("cells of one row limit each other's widening")
            << panel
            << TextBlocks {block("a", 0.0, 0.7, 0.2, 0.1), block("b", 0.25, 0.7, 0.2, 0.1),
                           block("c", 0.5, 0.72, 0.2, 0.1)}
            << QStringList {"A", "B", "C"} << QList<QRectF>()
            << QStringList {"A (2, 58, 96 × 28) ↓ 280 → 110",
                            "B (122, 58, 96 × 28) ↓ 280 ← 110 → 230",
                            "C (242, 52, 96 × 28) ↓ 280 ← 230"}
            << QStringList {"A", "B", "C"};

        // The rects span y 58...86 and 72...100, so they share 14 of 28 points, and at that
        // overlap neither gets a side limit.
        QTest::newRow("a block sharing less than half its height is not on the row")
            << panel
            << TextBlocks {block("a", 0.0, 0.7, 0.2, 0.1), block("b", 0.25, 0.65, 0.2, 0.1)}
            << QStringList {"A", "B"} << QList<QRectF>()
            << QStringList {"A (2, 58, 96 × 28) ↓ 280", "B (122, 72, 96 × 28) ↓ 280"}
            << QStringList {"A", "B"};

        // a ends at x 122 and b starts at 118. So slight an overlap is ignored, and a keeps the
        // panel's limit of 280 instead of stopping at 138.
        QTest::newRow("sharing only 4 points of width is not below")
            << panel
            << TextBlocks {block("a", 0.0, 0.7, 0.25, 0.1), block("b", 116.0 / 480, 0.4, 0.25, 0.1)}
            << QStringList {"A", "B"} << QList<QRectF>()
            << QStringList {"A (2, 58, 120 × 28) ↓ 280", "B (118, 142, 120 × 28) ↓ 280"}
            << QStringList {"A", "B"};

        // The lower block starts 2 points above the upper one's bottom: still below it, and
        // the limit never rises above the block's own bottom.
        QTest::newRow("touching blocks keep at least their own height")
            << panel
            << TextBlocks {block("a", 0.1, 0.7, 0.5, 0.1),
                           block("b", 0.1, 198.0 / 280 - 0.1, 0.5, 0.1)}
            << QStringList {"A", "B"} << QList<QRectF>()
            << QStringList {"A (50, 58, 240 × 28) ↓ 86", "B (50, 84, 240 × 28) ↓ 280"}
            << QStringList {"A", "B"};

        // far comes before near in the list, so stopping at the first block found below would
        // limit a to 222. The nearest top, 114, gives 110.
        QTest::newRow("the nearest block below sets the limit")
            << panel
            << TextBlocks {block("a", 0.1, 0.8, 0.5, 0.1), block("far", 0.1, 0.1, 0.5, 0.1),
                           block("near", 0.1, 0.5, 0.5, 0.1)}
            << QStringList {"A", "FAR", "NEAR"} << QList<QRectF>()
            << QStringList {"A (50, 30, 240 × 28) ↓ 110", "FAR (50, 226, 240 × 28) ↓ 280",
                            "NEAR (50, 114, 240 × 28) ↓ 222"}
            << QStringList {"A", "FAR", "NEAR"};

        // An empty translation removes its block from both results, while a missing one falls back
        // to the source text. The removed block lies on the same row as a, yet it leaves no left
        // limit on it.
        QTest::newRow("short, empty and surplus translations")
            << panel
            << TextBlocks {block("hidden", 0.0, 0.8, 0.2, 0.1), block("a", 0.5, 0.8, 0.2, 0.1),
                           block("source", 0.0, 0.1, 0.2, 0.1)}
            << QStringList {"", "A"} << QList<QRectF>()
            << QStringList {"A (242, 30, 96 × 28) ↓ 280", "source (2, 226, 96 × 28) ↓ 280"}
            << QStringList {"A", "source"};

        // 3 − 4 is negative on both axes, so the area is held at 1 × 1. The limit, also 3 − 4 =
        // −1, is raised to the block's own bottom, 2 + 1 = 3.
        QTest::newRow("a tiny panel keeps a 1-point area")
            << QSizeF(3, 3) << TextBlocks {block("a", 0.0, 0.0, 1.0, 1.0)} << QStringList {"A"}
            << QList<QRectF>() << QStringList {"A (2, 2, 1 × 1) ↓ 3"} << QStringList {"A"};
    }
    void layout()
    {
        QFETCH(QSizeF, glass);
        QFETCH(TextBlocks, blocks);
        QFETCH(QStringList, translations);
        QFETCH(QList<QRectF>, exclusions);
        QFETCH(QStringList, placements);
        QFETCH(QStringList, copyList);

        const OverlayLayout layout
            = OverlayLayout::make(blocks, translations, glass.width(), glass.height(), exclusions);
        QCOMPARE(describe(layout.placements), placements);
        QCOMPARE(layout.copyList, copyList);
    }

    // A reply may carry megabytes for one block; fitting all of it would stall the panel.
    void aHugeTranslationIsCutForItsOverlayButCopiedWhole()
    {
        // The three leading ideographs take one UTF-16 unit each, so the text has 1,000,003 units
        // and a plain left() gives the expected cut.
        const QString huge = QString(3, QChar(0x6F22)) + QString(1'000'000, QLatin1Char('x'));
        const OverlayLayout layout = OverlayLayout::make(
            TextBlocks {block("a", 0.1, 0.1, 0.5, 0.2)}, QStringList {huge}, 400, 300, {});
        QCOMPARE(layout.placements.size(), 1);
        QCOMPARE(layout.placements.first().text, huge.left(OverlayLayout::maxPlacedCharacters));
        QCOMPARE(layout.copyList, QStringList {huge});
    }
};

QTEST_GUILESS_MAIN(TestOverlayLayout)
#include "tst_OverlayLayout.moc"
