/*
 * Draws symbols by name through SymbolImage::pixmap and checks the size, pixel ratio and colour of
 * the result, one data row per name, and that an unknown name yields a null pixmap. It needs
 * QTEST_MAIN because pixmaps require a GUI application.
 */
#include "widgets/SymbolImage.h"

#include <QImage>
#include <QTest>

class TestSymbolImage : public QObject
{
    Q_OBJECT
private slots:
    // Every symbol the capsule, its menu and the error card ask for is drawn, in the colour
    // asked for, at the screen's pixel ratio.
    void drawsEverySymbolInUse_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name :
             {"viewfinder", "arrow.clockwise", "arrow.clockwise.circle", "bolt.fill",
              "hand.point.up.left.fill", "doc.on.doc", "camera.viewfinder", "keyboard", "clock",
              "gearshape", "checkmark", "exclamationmark.triangle.fill"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void drawsEverySymbolInUse()
    {
        QFETCH(QString, name);
        const QColor colour(255, 128, 0);
        const QPixmap pixmap = SymbolImage::pixmap(name, 16, colour, 2);
        QVERIFY(!pixmap.isNull());
        // The size asked for is in points: 16 at ratio 2 makes 32 pixels a side.
        QCOMPARE(pixmap.size(), QSize(32, 32));
        QCOMPARE(pixmap.devicePixelRatio(), 2.0);
        const QImage image = pixmap.toImage();
        int covered = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // Only fully opaque pixels are compared, since anti-aliased edges have partial
                // alpha and their colour may be rounded.
                if (pixel.alpha() == 255) {
                    ++covered;
                    QCOMPARE(pixel.rgb(), colour.rgb());
                }
            }
        }
        // A blank pixmap would skip every colour comparison, so more than 20 of the 1024 pixels
        // must be opaque.
        QVERIFY2(covered > 20, qPrintable(QString::number(covered)));
    }

    void unknownNameGivesNothing()
    {
        QVERIFY(SymbolImage::pixmap(QStringLiteral("no.such.symbol"), 16, Qt::white, 1).isNull());
    }
};

QTEST_MAIN(TestSymbolImage)
#include "tst_SymbolImage.moc"
