#include "recognition/FullWidthMarks.h"

#include <QPainter>
#include <QTest>

using Symbols = QList<TesseractEngine::Symbol>;

namespace {
// A line of glyphs drawn as blocks of ink, 20 pixels tall for CJK, each symbol's box its block:
// a letter is "A".."z" or a mark, a CJK character anything wider.
struct Line
{
    QImage image {320, 40, QImage::Format_Grayscale8};
    Symbols symbols;

    Line() { image.fill(255); }
    Line &add(const QString &text, int left, int width, int height = 20)
    {
        const QRect box(left, 30 - height, width, height);
        QPainter(&image).fillRect(box, Qt::black);
        symbols.append({text, box});
        return *this;
    }
    // A symbol whose box the model placed away from its ink, or that has no ink of its own.
    Line &read(const QString &text, const QRect &box)
    {
        symbols.append({text, box});
        return *this;
    }
    Line &ink(int left, int width, int height)
    {
        QPainter(&image).fillRect(QRect(left, 30 - height, width, height), Qt::black);
        return *this;
    }
};
} // namespace

// A mark is full-width where its ink stands in a whole CJK cell, beyond the line's own spacing,
// and as read everywhere else; a bracket keeps its kind; a mark without ink is no mark.
class TestFullWidthMarks : public QObject
{
    Q_OBJECT
private slots:
    void marksWithTheirInk_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QImage>("image");
        QTest::addColumn<Symbols>("symbols");
        QTest::addColumn<QString>("shown");
        const auto row
            = [](const char *name, const QString &raw, const Line &line, const QString &shown) {
                  QTest::newRow(name) << raw << line.image << line.symbols << shown;
              };
        // CJK blocks 20 wide, 2 apart; a bracket's ink 4 wide.
        row("ASCII bracket between CJK", "系統(測試",
            Line()
                .add("系", 10, 20)
                .add("統", 32, 20)
                .add("(", 54, 4, 16)
                .add("測", 60, 20)
                .add("試", 82, 20),
            "系統(測試");
        row("full-width bracket in its own cell", "系統(測試",
            Line()
                .add("系", 10, 20)
                .add("統", 32, 20)
                .add("(", 66, 4, 16)
                .add("測", 72, 20)
                .add("試", 94, 20),
            "系統（測試");
        row("a square bracket stays square", "系統]測試",
            Line()
                .add("系", 10, 20)
                .add("統", 32, 20)
                .add("]", 54, 4, 16)
                .add("測", 72, 20)
                .add("試", 94, 20),
            "系統］測試");
        row("a full-width comma", "名稱,類型",
            Line()
                .add("名", 10, 20)
                .add("稱", 32, 20)
                .add(",", 54, 3, 5)
                .add("類", 74, 20)
                .add("型", 96, 20),
            "名稱，類型");
        // A terminal's full-width cells: every glyph 14 apart, a full-width bracket two cells.
        row("ASCII bracket a cell apart", "E(デフ",
            Line().add("E", 10, 8, 14).add("(", 32, 4, 16).add("デ", 50, 20).add("フ", 84, 20),
            "E(デフ");
        row("full-width bracket two cells wide", "E(デフ",
            Line().add("E", 10, 8, 14).add("(", 50, 4, 16).add("デ", 68, 20).add("フ", 102, 20),
            "E（デフ");
        row("the engine's box on the glyph after the bracket", "E(デフ",
            Line()
                .add("E", 10, 8, 14)
                .ink(50, 4, 16)
                .read("(", QRect(62, 10, 30, 20))
                .add("デ", 68, 20)
                .add("フ", 102, 20),
            "E（デフ");
        row("a mark at the line's end stays as read", "要儲存嗎?",
            Line()
                .add("要", 10, 20)
                .add("儲", 32, 20)
                .add("存", 54, 20)
                .add("嗎", 76, 20)
                .add("?", 110, 8, 16),
            "要儲存嗎?");
        row("no CJK on the line", "Hi (x) ok",
            Line()
                .add("H", 10, 8, 14)
                .add("i", 20, 3, 14)
                .add("(", 60, 4, 16)
                .add("x", 80, 8, 10)
                .add(")", 120, 4, 16)
                .add("o", 130, 8, 10)
                .add("k", 140, 8, 14),
            "Hi (x) ok");
        row("a mark read where the line shows none", "與。-dR",
            Line()
                .add("與", 10, 20)
                .read("。", QRect(40, 24, 1, 8))
                .add("-", 40, 6, 3)
                .add("d", 50, 8, 14)
                .add("R", 62, 8, 14),
            "與-dR");
        row("symbols that are not the text's", "系統(測試",
            Line().add("系", 10, 20).add("(", 66, 4, 16).add("測", 72, 20), "系統(測試");
    }
    void marksWithTheirInk()
    {
        QFETCH(QString, raw);
        QFETCH(QImage, image);
        QFETCH(Symbols, symbols);
        QTEST(FullWidthMarks::asShown(raw, symbols, image), "shown");
    }
};

QTEST_GUILESS_MAIN(TestFullWidthMarks)
#include "tst_FullWidthMarks.moc"
