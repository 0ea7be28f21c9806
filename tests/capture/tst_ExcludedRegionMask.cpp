/*
 * Checks that greying excluded view rectangles changes exactly the image pixels they cover. Each
 * data row gives view rectangles and the pixel box expected; the test fills an image with white,
 * masks it and lets greyArea find what is no longer white. Both results of greyArea matter: the
 * box shows where paint landed, the flag that it has one colour and no gaps.
 */
#include "capture/ExcludedRegionMask.h"

#include <QTest>

using Rects = QList<QRectF>;
Q_DECLARE_METATYPE(Rects)

namespace {
const QRgb white = qRgb(255, 255, 255);

// The bounding box of the pixels that are not white, and whether every pixel inside it is the
// mask's grey.
QRect greyArea(const QImage &image, bool *allGrey)
{
    // A default QRect is null, and uniting it with the first coloured pixel gives just that pixel.
    // On an all-white image it stays null with its bottom at -1, so the second loop does not run
    // and the flag stays true.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != white)
                box |= QRect(x, y, 1, 1);
        }
    }
    *allGrey = true;
    const QRgb grey = qRgb(46, 46, 46);
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x)
            *allGrey = *allGrey && image.pixel(x, y) == grey;
    }
    return box;
}
} // namespace

class TestExcludedRegionMask : public QObject
{
    Q_OBJECT
private slots:
    // A 100 x 60 view captured with an inset of 2: the image covers (2, 2, 96, 56) of the view.
    void greyLandsOnTheExcludedPixels_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<Rects>("rects");
        QTest::addColumn<QRect>("expected");
        for (const int scale : {1, 2}) {
            const QByteArray at = " at " + QByteArray::number(scale) + "x";
            QTest::newRow("top-left controls" + at)
                << scale << Rects {QRectF(0, 0, 20, 10)} << QRect(0, 0, 18 * scale, 8 * scale);
            // (90, 50) less the inset of 2 is (88, 48). The rectangle runs past the view's edges,
            // so it is clipped to the 96 × 56 area and 8 × 8 remains, times the scale.
            QTest::newRow("bottom-right corner stays at the bottom" + at)
                << scale << Rects {QRectF(90, 50, 30, 30)}
                << QRect(88 * scale, 48 * scale, 8 * scale, 8 * scale);
            // The strip x 0...2 lies wholly in the inset, so it has no pixels in the image.
            QTest::newRow("outside the captured area" + at)
                << scale << Rects {QRectF(0, 0, 2, 60)} << QRect();
            QTest::newRow("empty rectangle" + at)
                << scale << Rects {QRectF(10, 10, 0, 5)} << QRect();
        }
        // Fractions widen to whole pixels: x 8.25...13.25 covers columns 8 to 13, y 18.5...23.5
        // rows 18 to 23.
        QTest::newRow("fractions made whole outward")
            << 1 << Rects {QRectF(10.25, 20.5, 5, 5)} << QRect(8, 18, 6, 6);
        // x (10.25 − 2) × 2 = 16.5 to 26.5 covers columns 16 to 26, and y 36.6 to 46.6 covers rows
        // 36 to 46. Scaling comes before widening; the other order would give 12 columns instead
        // of 11.
        QTest::newRow("fractions made whole outward at 2x")
            << 2 << Rects {QRectF(10.25, 20.3, 5, 5)} << QRect(16, 36, 11, 11);
        // In the image the first rectangle ends at x 8, where the second begins, and both end at y
        // 8, so together they make one solid box.
        QTest::newRow("two rectangles")
            << 1 << Rects {QRectF(0, 0, 10, 10), QRectF(10, 2, 6, 8)} << QRect(0, 0, 14, 8);
    }
    void greyLandsOnTheExcludedPixels()
    {
        QFETCH(int, scale);
        QFETCH(Rects, rects);
        QFETCH(QRect, expected);
        QImage image(96 * scale, 56 * scale, QImage::Format_RGB32);
        image.fill(white);
        const QImage masked = ExcludedRegionMask::maskExcludedRegions(image, rects, 100, 60, 2);
        QCOMPARE(masked.size(), image.size());
        bool allGrey = false;
        QCOMPARE(greyArea(masked, &allGrey), expected);
        QVERIFY(allGrey);
    }

    void nothingToPaintKeepsTheImage_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<Rects>("rects");
        QImage small(10, 10, QImage::Format_RGB32);
        small.fill(white);
        QTest::newRow("no rectangles") << small << Rects {};
        QTest::newRow("no pixels") << QImage() << Rects {QRectF(0, 0, 20, 10)};
    }
    void nothingToPaintKeepsTheImage()
    {
        QFETCH(QImage, image);
        QFETCH(Rects, rects);
        const QImage masked = ExcludedRegionMask::maskExcludedRegions(image, rects, 100, 60, 2);
        // The key stays the same for a shared copy and changes when the pixels are detached for
        // writing, so this catches even a paint pass that alters no colour.
        QCOMPARE(masked.cacheKey(), image.cacheKey());
    }

    // A view no larger than twice the inset still maps onto its image without dividing by zero.
    void tinyViewMapsOntoTheImage()
    {
        QImage image(2, 2, QImage::Format_RGB32);
        image.fill(white);
        // The view less both insets is 3 − 4 = −1 a side, which cannot serve as a divisor as it
        // stands.
        const QImage masked
            = ExcludedRegionMask::maskExcludedRegions(image, {QRectF(0, 0, 10, 10)}, 3, 3, 2);
        bool allGrey = false;
        QCOMPARE(greyArea(masked, &allGrey), QRect(0, 0, 2, 2));
        QVERIFY(allGrey);
    }
};

QTEST_GUILESS_MAIN(TestExcludedRegionMask)
#include "tst_ExcludedRegionMask.moc"
