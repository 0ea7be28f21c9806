/*
 * Checks SolidShape::isSolid against small grayscale images, most of them painted on the spot and
 * one loaded from a fixture. QTest runs shapes_data() first to fill a table of images and expected
 * answers, then calls shapes() once per row. The painted rows go through shape(), and those with
 * text reach it through glyph().
 */
#include "recognition/SolidShape.h"

#include <QPainter>
#include <QPainterPath>
#include <QTest>

#include <functional>

namespace {
// A line image as the recognizer cuts it out: dark ink on white, a margin around the shape.
QImage shape(const std::function<void(QPainter &)> &draw)
{
    QImage image(QSize(64, 48), QImage::Format_Grayscale8);
    // A new QImage holds uninitialized pixels, so the white ground has to be laid before anything
    // is drawn.
    image.fill(255);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    draw(painter);
    return image;
}

QImage glyph(const QString &text, QFont::Weight weight = QFont::Normal)
{
    return shape([&](QPainter &p) {
        QFont font(QStringLiteral("Noto Sans CJK TC"));
        font.setPixelSize(28);
        font.setWeight(weight);
        p.setFont(font);
        // Text is drawn with the pen, not the brush, and shape() has set Qt::NoPen; without this
        // line the glyph would leave no ink.
        p.setPen(Qt::black);
        p.drawText(QRect(0, 0, 64, 48), Qt::AlignCenter, text);
    });
}
} // namespace

// Arrows, dots and lights are solid shapes; glyphs, bold ones too, and bars are not.
class TestSolidShape : public QObject
{
    Q_OBJECT
private slots:
    void shapes_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<bool>("solid");
        QTest::newRow("a drop-down's arrow") << shape([](QPainter &p) {
            p.drawPolygon(QPolygon({QPoint(20, 20), QPoint(34, 20), QPoint(27, 28)}));
        }) << true;
        QTest::newRow("a radio button's dot")
            << shape([](QPainter &p) { p.drawEllipse(QRect(24, 16, 12, 12)); }) << true;
        QTest::newRow("a filled square")
            << shape([](QPainter &p) { p.drawRect(QRect(20, 14, 20, 20)); }) << true;
        QTest::newRow("a ring") << shape([](QPainter &p) {
            // QPainterPath fills odd-even by default, so the inner ellipse becomes a hole: 28
            // across outside and 22 inside leaves a band 3 pixels wide.
            QPainterPath ring;
            ring.addEllipse(QRect(16, 8, 28, 28));
            ring.addEllipse(QRect(19, 11, 22, 22));
            p.drawPath(ring);
        }) << false;
        // This bar fills its whole 56 by 3 box, while the arrow above covers about half of its
        // own, so the share of ink alone can't tell solid from not.
        QTest::newRow("a divider")
            << shape([](QPainter &p) { p.drawRect(QRect(4, 22, 56, 3)); }) << false;
        QTest::newRow("マ") << glyph(QStringLiteral("マ")) << false;
        QTest::newRow("bold 國") << glyph(QStringLiteral("國"), QFont::Black) << false;
        QTest::newRow("bold T") << glyph(QStringLiteral("T"), QFont::Black) << false;
        QTest::newRow("bold I") << glyph(QStringLiteral("I"), QFont::Black) << false;
        QTest::newRow("一") << glyph(QStringLiteral("一"), QFont::Bold) << false;
        QTest::newRow("bold o") << glyph(QStringLiteral("o"), QFont::Black) << false;
        // A browser's bold table header "行數" as cut out for reading, enlarged twice: the
        // strokes of 數 run together.
        QTest::newRow("a dense bold header")
            << QImage(QStringLiteral(LUMIVANE_SOURCE_DIR
                                     "/tests/recognition/fixtures/bold-header-line.png"))
                   .convertToFormat(QImage::Format_Grayscale8)
            << false;
    }
    void shapes()
    {
        QFETCH(QImage, image);
        QTEST(SolidShape::isSolid(image), "solid");
    }
};

// Drawing text needs the GUI application object this macro creates before the rows are built.
QTEST_MAIN(TestSolidShape)
#include "tst_SolidShape.moc"
