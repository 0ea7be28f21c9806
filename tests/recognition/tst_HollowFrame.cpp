/*
 * Draws small shapes and glyphs and checks which of them HollowFrame::isFrame takes for an empty
 * control frame instead of text. The outline and glyph helpers both go through shape, which
 * supplies the white background and smooth edges, so rows differ only in what is drawn. Rows with
 * something inside the outline call shape directly.
 */
#include "recognition/HollowFrame.h"

#include <QPainter>
#include <QTest>

#include <functional>

namespace {
// A line image as the recognizer cuts it out: dark ink on white, a margin around the shape.
QImage shape(const std::function<void(QPainter &)> &draw, QSize size = {48, 48})
{
    QImage image(size, QImage::Format_Grayscale8);
    // A new QImage has undefined pixels, so the background has to be filled before anything is
    // drawn.
    image.fill(255);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return image;
}

QImage glyph(const QString &text)
{
    // A 28 pixel font centred in 48 pixels leaves about 10 pixels of margin on each side, close to
    // the 12 of the drawn boxes.
    return shape([&text](QPainter &p) {
        QFont font(QStringLiteral("Noto Sans CJK TC"));
        font.setPixelSize(28);
        p.setFont(font);
        p.drawText(QRect(0, 0, 48, 48), Qt::AlignCenter, text);
    });
}

QImage outline(const QRect &rect, int radius, int stroke = 2)
{
    // The pen runs along the middle of the rectangle's edge, so a stroke of 2 reaches one pixel
    // outwards and one inwards. Capturing by reference is fine because shape calls the function
    // before it returns.
    return shape([&](QPainter &p) {
        p.setPen(QPen(Qt::black, stroke));
        p.drawRoundedRect(rect, radius, radius);
    });
}
} // namespace

// Check boxes, rings and buttons with a dot or an arrow inside are frames; glyphs with strokes
// inside them, open shapes and fields are not.
class TestHollowFrame : public QObject
{
    Q_OBJECT
private slots:
    void shapes_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<bool>("frame");
        QTest::newRow("square check box") << outline(QRect(12, 12, 24, 24), 0) << true;
        QTest::newRow("rounded check box") << outline(QRect(12, 12, 24, 24), 5) << true;
        // A radius of 12 is half of the 24 pixel side, which turns the rounded rectangle into a
        // circle.
        QTest::newRow("radio button ring") << outline(QRect(12, 12, 24, 24), 12) << true;
        QTest::newRow("radio button with its dot") << shape([](QPainter &p) {
            p.setPen(QPen(Qt::black, 2));
            p.drawEllipse(QRect(12, 12, 24, 24));
            // The brush is set after the ring is drawn, or the ring would be filled. The ring's
            // stroke ends at 13 and the dot's begins at 18, which leaves 5 pixels of white between
            // them.
            p.setBrush(Qt::black);
            p.drawEllipse(QRect(19, 19, 10, 10));
        }) << true;
        QTest::newRow("drop-down button with its arrow") << shape([](QPainter &p) {
            p.setPen(QPen(Qt::black, 2));
            p.drawRoundedRect(QRect(10, 10, 28, 28), 4, 4);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            // The arrow spans 17 to 31 in a box from 10 to 38, so it stands free of the outline on
            // each side.
            p.drawPolygon(QPolygon({QPoint(17, 20), QPoint(31, 20), QPoint(24, 28)}));
        }) << true;
        QTest::newRow("checked box") << shape([](QPainter &p) {
            p.setPen(QPen(Qt::black, 2));
            p.drawRect(12, 12, 24, 24);
            // The tick is a thin stroke across the inside, as in a character, where the dot and
            // the arrow are compact filled shapes.
            p.drawPolyline(QPolygon({QPoint(17, 24), QPoint(22, 30), QPoint(31, 17)}));
        }) << false;
        QTest::newRow("open on one side") << shape([](QPainter &p) {
            p.setPen(QPen(Qt::black, 2));
            // A polyline does not join its last point to its first, so the left side stays open.
            p.drawPolyline(
                QPolygon({QPoint(12, 12), QPoint(36, 12), QPoint(36, 36), QPoint(12, 36)}));
        }) << false;
        // Closed and empty like a check box, but 40 by 14: its proportions rule it out.
        QTest::newRow("text field") << outline(QRect(4, 16, 40, 14), 3) << false;
        QTest::newRow("filled square")
            << shape([](QPainter &p) { p.fillRect(12, 12, 24, 24, Qt::black); }) << false;
        // This and the next two glyphs have a closed outer box, so only the strokes inside tell
        // them from a frame.
        QTest::newRow("回") << glyph(QStringLiteral("回")) << false;
        QTest::newRow("日") << glyph(QStringLiteral("日")) << false;
        QTest::newRow("國") << glyph(QStringLiteral("國")) << false;
        QTest::newRow("A") << glyph(QStringLiteral("A")) << false;
    }
    void shapes()
    {
        QFETCH(QImage, image);
        QTEST(HollowFrame::isFrame(image), "frame");
    }
};

QTEST_MAIN(TestHollowFrame)
#include "tst_HollowFrame.moc"
