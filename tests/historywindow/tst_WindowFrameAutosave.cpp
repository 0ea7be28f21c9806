/*
 * Checks the text form in which a window frame and its screen are stored, and the rule that turns
 * a saved frame into the one to restore. encode() and decode() are tested as a round trip, then
 * decode() alone against malformed strings. restoredFrame() takes the saved frame and screen, the
 * current screens and a minimum size, and each data row names the exact rectangle it must return.
 * The screens are passed in as plain values.
 */
#include "historywindow/WindowFrameAutosave.h"

#include <QTest>

namespace {
const QRect left(0, 0, 1920, 1080);
// Spans x 1920 to 3200 and y 0 to 1024, touching left's far edge; the expected positions follow
// from these bounds.
const QRect right(1920, 0, 1280, 1024);
const QSize minimum(400, 500);
} // namespace

class TestWindowFrameAutosave : public QObject
{
    Q_OBJECT
private slots:
    void storedFormReadsBack()
    {
        // A screen left of the primary has negative coordinates, so the minus signs must survive.
        const QRect frame(-1200, 35, 450, 600);
        const QRect screen(-1280, 0, 1280, 1024);
        const QString stored = WindowFrameAutosave::encode(frame, screen);
        QCOMPARE(stored, QStringLiteral("-1200 35 450 600 -1280 0 1280 1024"));
        const auto read = WindowFrameAutosave::decode(stored);
        QVERIFY(read);
        QCOMPARE(read->first, frame);
        QCOMPARE(read->second, screen);
    }

    void unreadableValues_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty") << QString();
        QTest::newRow("too few numbers") << "10 20 450 600";
        QTest::newRow("too many numbers") << "10 20 450 600 0 0 1920 1080 5";
        QTest::newRow("not a number") << "10 20 wide 600 0 0 1920 1080";
        // Zero parses as a number, so the size needs a check of its own.
        QTest::newRow("no size") << "10 20 0 600 0 0 1920 1080";
        QTest::newRow("negative size") << "10 20 450 -600 0 0 1920 1080";
    }

    void unreadableValues()
    {
        QFETCH(QString, stored);
        QVERIFY(!WindowFrameAutosave::decode(stored));
    }

    void restoredFrame_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("savedScreen");
        QTest::addColumn<QList<QRect>>("screens"); // primary first
        QTest::addColumn<QRect>("expected");
        QTest::newRow("on its screen, unchanged")
            << QRect(2100, 100, 450, 600) << right << QList<QRect> {left, right}
            << QRect(2100, 100, 450, 600);
        // The size stays: x becomes 3200 - 450 = 2750 and y 1024 - 600 = 424.
        QTest::newRow("partly over the edge of its screen, pulled in")
            << QRect(3000, 900, 450, 600) << right << QList<QRect> {left, right}
            << QRect(2750, 424, 450, 600);
        QTest::newRow("its screen is gone, the frame lies on another")
            << QRect(300, 200, 450, 600) << QRect(0, 0, 2560, 1440) << QList<QRect> {left}
            << QRect(300, 200, 450, 600);
        // Centring gives x (1920 - 450) / 2 = 735 and y (1080 - 600) / 2 = 240.
        QTest::newRow("its screen is gone, the frame is off every screen: centred on the primary")
            << QRect(2100, 100, 450, 600) << right << QList<QRect> {left}
            << QRect(735, 240, 450, 600);
        // The list's order picks the primary, not its position: x is 1920 + (1280 - 450) / 2 =
        // 2335.
        QTest::newRow("the primary screen is not the first by position")
            << QRect(-3000, -3000, 450, 600) << QRect(-3000, -3000, 800, 800)
            << QList<QRect> {right, left} << QRect(2335, 212, 450, 600);
        QTest::newRow("too big for the screen it moves to, shrunk to fit")
            << QRect(5000, 0, 1500, 1200) << QRect(5000, 0, 2560, 1440) << QList<QRect> {right}
            << QRect(1920, 0, 1280, 1024);
        // The minimum wins over the screen: 450x600 shrinks to 400x500, which still overhangs
        // 320x240.
        QTest::newRow("never below the window's minimum size")
            << QRect(100, 100, 450, 600) << QRect(0, 0, 320, 240)
            << QList<QRect> {QRect(0, 0, 320, 240)} << QRect(0, 0, 400, 500);
    }

    void restoredFrame()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, savedScreen);
        QFETCH(QList<QRect>, screens);
        QFETCH(QRect, expected);
        QCOMPARE(WindowFrameAutosave::restoredFrame(frame, savedScreen, screens, minimum),
                 expected);
    }
};

QTEST_MAIN(TestWindowFrameAutosave)
#include "tst_WindowFrameAutosave.moc"
