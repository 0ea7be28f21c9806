#include "recognition/LinePolarity.h"
#include "recognition/TextLineFinder.h"
#include "support/RenderedScene.h"

#include <QTest>

namespace {
const QColor kInk(0x22, 0x22, 0x22);
const QColor kPaper(0xfa, 0xfa, 0xfa);
const QColor kDialog(0xf4, 0xf3, 0xf2); // a GTK dialog's ground

// True when the found box, grown by one pixel on each side, contains the drawn one and is at most
// 4 pixels taller. For a drawn box 60 by 15, a found box of 58 by 13 centred on it passes, and one
// 20 high fails because 20 is more than 19. Extra width is not limited, so two lines joined
// sideways show up in the line count instead.
bool covers(const QRect &found, const QRect &drawn)
{
    return found.adjusted(-1, -1, 1, 1).contains(drawn) && found.height() <= drawn.height() + 4;
}
} // namespace

class TestTextLineFinder : public QObject
{
    Q_OBJECT
private slots:
    void twoColumnsStayTwoLinesPerRow()
    {
        RenderedScene scene(QSize(480, 200), kPaper);
        scene.addLine(QStringLiteral("介面語言"), QPoint(16, 20), 15, kInk);
        scene.addLine(QStringLiteral("Traditional Chinese"), QPoint(250, 20), 15, kInk);
        scene.addLine(QStringLiteral("Launch at login"), QPoint(16, 70), 15, kInk);
        scene.addLine(QStringLiteral("開機時啟動"), QPoint(250, 70), 15, kInk);
        // The last row is smaller and in the Japanese font, so one page mixes two text sizes and
        // both regional fonts.
        scene.addLine(QStringLiteral("外観モード"), QPoint(16, 120), 13, kInk,
                      QStringLiteral("Noto Sans CJK JP"));
        scene.addLine(QStringLiteral("Dark appearance"), QPoint(250, 120), 13, kInk);

        const QList<QRect> lines = TextLineFinder::find(scene.image());
        // The count has to be checked first: a mismatch ends the test here, before the loop could
        // index past the shorter list.
        QCOMPARE(lines.size(), scene.lines().size());
        for (qsizetype i = 0; i < lines.size(); ++i)
            QVERIFY2(covers(lines[i], scene.lines()[i].box), qPrintable(scene.lines()[i].text));
    }

    // Runs of text on one row stand apart as a person sees them: the words of a sentence and
    // CJK text after its punctuation are one line; table cells, a label and its value, and
    // buttons side by side are separate lines.
    void runsOnOneRow_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<int>("gap");
        QTest::addColumn<QString>("buttons"); // none, filled or outlined
        QTest::addColumn<int>("lines");
        QTest::newRow("one sentence") << "Open the selected"
                                      << "window" << 4 << "none" << 1;
        QTest::newRow("CJK after full-width punctuation") << "設定，一般選項。顯示「歷史」"
                                                          << "紀錄" << 0 << "none" << 1;
        QTest::newRow("CJK after a Latin word") << "Wi-Fi"
                                                << "網路設定" << 4 << "none" << 1;
        QTest::newRow("list cells: a name and its Chinese one") << "English"
                                                                << "英文" << 13 << "none" << 2;
        // A straight stroke at a cell's end is no bracket: its blank is the space between cells.
        QTest::newRow("list cells: a name ending in l") << "Mail"
                                                        << "郵件" << 13 << "none" << 2;
        QTest::newRow("a label and its value") << "Version"
                                               << "5.3.0" << 60 << "none" << 2;
        QTest::newRow("buttons side by side") << "否(N)"
                                              << "是(Y)" << 40 << "filled" << 2;
        // A GTK dialog's buttons: their rounded corners break each outline into a top, a
        // bottom and two sides, and two sides stand a few pixels apart between the labels.
        QTest::newRow("outlined buttons side by side") << "否(N)"
                                                       << "是(Y)" << 38 << "outlined" << 2;
        QTest::newRow("outlined Latin buttons side by side") << "Cancel"
                                                             << "OK" << 38 << "outlined" << 2;
    }
    void runsOnOneRow()
    {
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(int, gap);
        QFETCH(QString, buttons);
        QFETCH(int, lines);
        // Where the labels will stand, measured on a scratch image, so the buttons are drawn
        // first and the labels over them.
        RenderedScene measure(QSize(480, 100), kPaper);
        const QRect first = measure.addLine(left, QPoint(36, 38), 15, kInk);
        const QPoint secondAt(first.right() + 1 + gap, 38);
        const QRect second = measure.addLine(right, secondAt, 15, kInk);
        RenderedScene scene(QSize(480, 100), buttons == "outlined" ? kDialog : kPaper);
        // Each button 16 pixels wider than its label on either side, 32 tall.
        for (const QRect &label : {first, second}) {
            const QRect button(label.left() - 16, 30, label.width() + 32, 32);
            if (buttons == "filled")
                scene.fillRect(button, QColor(0xe0, 0xe0, 0xe0), 4);
            else if (buttons == "outlined")
                scene.outlineRect(button, QColor(0xcd, 0xc7, 0xc2), 5);
        }
        scene.addLine(left, QPoint(36, 38), 15, kInk);
        scene.addLine(right, secondAt, 15, kInk);

        const QList<QRect> found = TextLineFinder::find(scene.image());
        QCOMPARE(found.size(), lines);
        if (lines == 2) {
            QVERIFY2(covers(found[0], first), qPrintable(left));
            QVERIFY2(covers(found[1], second), qPrintable(right));
        }
    }

    // Pieces side by side on one row (glyphs drawn as blocks), with the blanks between them:
    // the lines they make, as piece counts from the left. A row spaced like a terminal that
    // gives every character a full-width cell is one line whatever its gap; only a gap much
    // wider than the row's own splits it. Rows of ordinary text keep splitting where a table's
    // cells or buttons stand apart.
    void rowsOfPieces_data()
    {
        QTest::addColumn<QList<QSize>>("pieces"); // cycled through
        QTest::addColumn<QList<int>>("gaps");
        QTest::addColumn<QList<int>>("lines");
        const QSize latin(7, 13), cjk(13, 13), glyph(6, 13);
        QTest::newRow("letter-spaced Latin words")
            << QList<QSize> {latin} << QList<int> {9, 9, 9, 23, 9, 9, 9, 9, 9, 23, 9, 9}
            << QList<int> {13};
        QTest::newRow("CJK a cell apart")
            << QList<QSize> {cjk} << QList<int> {17, 16, 18, 17, 16, 17} << QList<int> {7};
        QTest::newRow("CJK, a space, Latin, full-width cells")
            << QList<QSize> {cjk, latin, latin, latin, latin, latin, cjk, cjk}
            << QList<int> {31, 9, 9, 23, 9, 31, 17} << QList<int> {8};
        QTest::newRow("a letter-spaced heading")
            << QList<QSize> {QSize(9, 16)} << QList<int> {14, 14, 14, 14, 14, 14} << QList<int> {7};
        QTest::newRow("columns on a letter-spaced row")
            << QList<QSize> {latin} << QList<int> {9, 9, 9, 80, 9, 9} << QList<int> {4, 3};
        QTest::newRow("CJK columns on a letter-spaced row")
            << QList<QSize> {cjk} << QList<int> {17, 100, 17} << QList<int> {2, 2};
        QTest::newRow("ordinary words")
            << QList<QSize> {glyph} << QList<int> {1, 2, 1, 4, 1, 2} << QList<int> {7};
        QTest::newRow("table cells")
            << QList<QSize> {glyph} << QList<int> {1, 2, 1, 16, 1, 2} << QList<int> {4, 3};
        QTest::newRow("buttons side by side")
            << QList<QSize> {glyph} << QList<int> {1, 1, 1, 40, 1, 1} << QList<int> {4, 3};
        QTest::newRow("two lone glyphs far apart")
            << QList<QSize> {cjk} << QList<int> {120} << QList<int> {1, 1};
    }
    void rowsOfPieces()
    {
        QFETCH(QList<QSize>, pieces);
        QFETCH(QList<int>, gaps);
        QFETCH(QList<int>, lines);
        RenderedScene scene(QSize(640, 60), kPaper);
        QList<QRect> drawn;
        int x = 10;
        for (qsizetype i = 0; i <= gaps.size(); ++i) {
            const QSize size = pieces[i % pieces.size()];
            // Latin blocks stand on the baseline, as tall as capitals.
            drawn.append(QRect(QPoint(x, 40 - size.height()), size));
            scene.fillRect(drawn.last(), kInk);
            x += size.width() + gaps.value(i);
        }
        const QList<QRect> found = TextLineFinder::find(scene.image());
        QCOMPARE(found.size(), lines.size());
        qsizetype first = 0;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QRect expected = drawn[first] | drawn[first + lines[i] - 1];
            QVERIFY2(covers(found[i], expected), qPrintable(QString::number(i)));
            first += lines[i];
        }
    }

    // A terminal sets every character in a cell of a fixed grid: the space before an opening
    // bracket or after a closing one is a whole cell plus the bracket's own side bearing, and
    // the blank after a comma or a semicolon the rest of its cell and a space's. Such a row is
    // one line still, at any size and scale; words in cells further apart are not.
    void terminalRows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<int>("lines");
        const QString semicolon
            = QStringLiteral("在這裡指派的數值完全是看妳自己決定; 這些數值永遠不");
        const QString comma = QStringLiteral("要建立起信任網絡, GnuPG 需要知道哪些金鑰");
        QTest::newRow("a space before a bracket")
            << QStringLiteral("我們需要它來實施信任網絡; 這跟 (自動建立起的) 憑證") << 13 << 1.0
            << 1;
        QTest::newRow("a space after a bracket") << QStringLiteral("(預設) 憑證") << 13 << 1.0 << 1;
        QTest::newRow("full-width brackets")
            << QStringLiteral("這跟（自動建立起的）憑證") << 13 << 1.0 << 1;
        QTest::newRow("Latin beside a bracket")
            << QStringLiteral("金鑰 (GnuPG) 憑證") << 13 << 1.0 << 1;
        QTest::newRow("a semicolon and a space, larger") << semicolon << 16 << 1.0 << 1;
        QTest::newRow("a comma and a space, larger") << comma << 16 << 1.0 << 1;
        QTest::newRow("a semicolon and a space at 2x") << semicolon << 13 << 2.0 << 1;
        QTest::newRow("a comma and a space at 1.5x") << comma << 16 << 1.5 << 1;
        QTest::newRow("columns three cells apart")
            << QStringLiteral("名稱   說明") << 13 << 1.0 << 2;
        QTest::newRow("a bracketed column three cells apart")
            << QStringLiteral("名稱   (說明)") << 13 << 1.0 << 2;
        QTest::newRow("a colon before a column three cells apart")
            << QStringLiteral("名稱:   說明") << 16 << 1.0 << 2;
        QTest::newRow("a colon before a column at 2x")
            << QStringLiteral("名稱:   說明") << 13 << 2.0 << 2;
    }
    void terminalRows()
    {
        QFETCH(QString, text);
        QFETCH(int, pixelSize);
        QFETCH(qreal, scale);
        RenderedScene scene(QSize(560, 60), Qt::white, scale);
        scene.addTerminalLine(text, QPoint(6, 20), pixelSize, Qt::black);

        const QList<QRect> lines = TextLineFinder::find(scene.image());
        QTEST(int(lines.size()), "lines");
        if (lines.size() == 1)
            QVERIFY(covers(lines.first(), scene.lines().first().box));
    }

    // Small text at tight line spacing: descenders touch the line below, and a tall heading
    // among small lines stays one line.
    void tightlySpacedLinesStayApart_data()
    {
        QTest::addColumn<QStringList>("texts");
        // May be shorter than the texts; the last size then holds for the remaining lines.
        QTest::addColumn<QList<int>>("sizes");
        // The distance between line tops for 13 px text; larger text gets proportionally more.
        QTest::addColumn<int>("pitch");
        QTest::newRow("descenders over CJK")
            << QStringList {"Launch when you log in", "外観モードとフォント",
                            "Copy the typing guide", "顯示歷史紀錄"}
            << QList<int> {13} << 16;
        QTest::newRow("descenders over Latin")
            << QStringList {"Copy the typing guide", "Remote engines apply", "Jumpy quails"}
            << QList<int> {13} << 15;
        QTest::newRow("a heading twice as tall")
            << QStringList {"設定 Settings", "Launch at login", "開機時啟動", "Dark appearance"}
            << QList<int> {26, 13, 13, 13} << 30;
    }
    void tightlySpacedLinesStayApart()
    {
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, sizes);
        QFETCH(int, pitch);
        RenderedScene scene(QSize(480, 200), kPaper);
        int y = 10;
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const int size = sizes.value(i, sizes.last());
            scene.addLine(texts[i], QPoint(16, y), size, kInk);
            // For the heading row, pitch 30 and size 26 give 60, then 30 for each 13 px line, so
            // the tops are 10, 70, 100 and 130. The maximum keeps text smaller than 13 px from
            // getting less than the plain pitch.
            y += std::max(pitch * size / 13, pitch);
        }
        const QList<QRect> lines = TextLineFinder::find(scene.image());
        QCOMPARE(lines.size(), scene.lines().size());
        for (qsizetype i = 0; i < lines.size(); ++i)
            QVERIFY2(covers(lines[i], scene.lines()[i].box), qPrintable(scene.lines()[i].text));
    }

    void buttonTextIsFoundWithoutItsButton_data()
    {
        QTest::addColumn<QColor>("fill");
        QTest::newRow("blue") << QColor(0x1a, 0x73, 0xe8);
        QTest::newRow("green") << QColor(0x18, 0x80, 0x38);
        QTest::newRow("orange") << QColor(0xf2, 0x99, 0x00);
    }
    // White text on a saturated fill of middling brightness, inside a light page. Finding the
    // button instead of its text would still give one line, but its height of 34 is far beyond
    // what covers allows for 15 px text.
    void buttonTextIsFoundWithoutItsButton()
    {
        QFETCH(QColor, fill);
        RenderedScene scene(QSize(300, 120), kPaper);
        scene.fillRect(QRect(40, 40, 150, 34), fill, 6);
        scene.addLine(QStringLiteral("開始翻譯"), QPoint(56, 48), 15, Qt::white);

        const QList<QRect> lines = TextLineFinder::find(scene.image());
        QCOMPARE(lines.size(), 1);
        QVERIFY(covers(lines.first(), scene.lines().first().box));
    }

    void framesAndRulesAreNotLines()
    {
        RenderedScene scene(QSize(400, 160), kPaper);
        scene.addLine(QStringLiteral("Notifications"), QPoint(30, 30), 15, kInk);
        const QColor grey(0x99, 0x99, 0x99);
        // The frame runs close around the first text, so a finder that merges them returns a box
        // too tall for covers.
        scene.outlineRect(QRect(20, 22, 200, 34), grey); // a text field
        scene.drawLine(QLine(0, 90, 399, 90), grey);
        // The vertical rule spans the whole picture and crosses the horizontal one, so the two
        // form a single connected shape.
        scene.drawLine(QLine(300, 0, 300, 159), grey);
        scene.addLine(QStringLiteral("通知已開啟"), QPoint(30, 110), 15, kInk);

        const QList<QRect> lines = TextLineFinder::find(scene.image());
        QCOMPARE(lines.size(), 2);
        QVERIFY(covers(lines[0], scene.lines()[0].box));
        QVERIFY(covers(lines[1], scene.lines()[1].box));
    }

    // A list row: a filled icon beside a title and a subtitle, a toggle at the end.
    void iconsAndTogglesAreNotLines_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1x") << 1.0;
        QTest::newRow("2x") << 2.0;
    }
    void iconsAndTogglesAreNotLines()
    {
        QFETCH(qreal, ratio);
        RenderedScene scene(QSize(400, 80), kPaper, ratio);
        // The icon ends 12 pixels before the title and is as tall as parts of both text lines
        // together, so joining it to either would spoil that line's box.
        scene.fillRect(QRect(16, 20, 28, 28), QColor(0x1a, 0x73, 0xe8), 6);
        scene.addLine(QStringLiteral("Wi-Fi 網路"), QPoint(56, 18), 15, kInk);
        scene.addLine(QStringLiteral("已連線到 Home"), QPoint(56, 38), 12,
                      QColor(0x66, 0x66, 0x66));
        // A corner radius of 11 is half the height of 22, which gives the toggle fully round ends.
        scene.fillRect(QRect(330, 24, 40, 22), QColor(0x34, 0xc7, 0x59), 11);

        const QList<QRect> lines = TextLineFinder::find(scene.image());
        QCOMPARE(lines.size(), 2);
        QVERIFY(covers(lines[0], scene.lines()[0].box));
        QVERIFY(covers(lines[1], scene.lines()[1].box));
    }

    void plainImagesHaveNoLines()
    {
        // A null image must give an empty list, as a picture of one even colour does.
        QVERIFY(TextLineFinder::find(QImage()).isEmpty());
        RenderedScene scene(QSize(200, 100), QColor(0x33, 0x66, 0x99));
        QVERIFY(TextLineFinder::find(scene.image()).isEmpty());
    }

    void polarityPerLine_data()
    {
        QTest::addColumn<QColor>("ground");
        QTest::addColumn<QColor>("ink");
        QTest::addColumn<bool>("lightOnDark");
        QTest::newRow("dark text on a light page") << kPaper << kInk << false;
        QTest::newRow("light text in a dark theme")
            << QColor(0x1e, 0x1f, 0x22) << QColor(0xe8, 0xe8, 0xe8) << true;
        QTest::newRow("white text on a blue button")
            << QColor(0x1a, 0x73, 0xe8) << QColor(Qt::white) << true;
        QTest::newRow("brown text on a cream ground")
            << QColor(0xff, 0xf4, 0xd6) << QColor(0x5d, 0x40, 0x37) << false;
        QTest::newRow("dark blue text on light blue")
            << QColor(0xe3, 0xf2, 0xfd) << QColor(0x0d, 0x47, 0xa1) << false;
    }
    // The page colour follows from the ground's brightness. qGray gives 102 for the blue button,
    // so its page is white; the cream ground gives 243, so its page is black. A polarity judged
    // from the page instead of the line's own surroundings would therefore come out wrong.
    void polarityPerLine()
    {
        QFETCH(QColor, ground);
        QFETCH(QColor, ink);
        QFETCH(bool, lightOnDark);
        // The line sits on its own ground inside a page of the opposite brightness, as a
        // button or a dark card does.
        RenderedScene scene(QSize(300, 100), qGray(ground.rgb()) > 128 ? Qt::black : Qt::white);
        scene.fillRect(QRect(20, 20, 240, 50), ground);
        scene.addLine(QStringLiteral("設定 Settings"), QPoint(40, 34), 16, ink);
        // Finder and polarity get the same converted image, so the found box refers to exactly the
        // pixels that are then judged.
        const QImage rgb = scene.image().convertToFormat(QImage::Format_RGB32);
        const QList<QRect> lines = TextLineFinder::find(rgb);
        QCOMPARE(lines.size(), 1);

        const LinePolarity polarity(rgb, lines.first());
        QCOMPARE(polarity.kind() == LinePolarity::Kind::lightOnDark, lightOnDark);
        // Whatever the polarity, the engine gets dark ink on white: inverted exactly once.
        const QImage grey = polarity.darkOnLight(8, 1.0);
        // The loops below read one byte per pixel, which holds for this format alone. A null image
        // has no valid format and also stops here, before the division by the pixel count.
        QCOMPARE(grey.format(), QImage::Format_Grayscale8);
        int darkest = 255;
        qint64 sum = 0;
        for (int y = 0; y < grey.height(); ++y) {
            for (int x = 0; x < grey.width(); ++x) {
                darkest = std::min<int>(darkest, grey.constScanLine(y)[x]);
                sum += grey.constScanLine(y)[x];
            }
        }
        // The corner lies outside the letters, so it must be pure white ground.
        QCOMPARE(int(grey.constScanLine(0)[0]), 255);
        // The darkest pixel shows that the ink stayed dark, and the mean that the ground is light.
        // A light-on-dark line left as it was would fail the mean, because most of its pixels
        // would be dark.
        QVERIFY(darkest < 60);
        QVERIFY(sum / (grey.width() * grey.height()) > 180); // mostly white ground
    }
};

QTEST_MAIN(TestTextLineFinder)
#include "tst_TextLineFinder.moc"
