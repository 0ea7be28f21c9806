/*
 * Checks where a 520 x 440 window is placed for a given panel and available area, by comparing
 * exact rectangles. The rows step through the order of choice: centred if that is clear, then
 * beside the panel, then above or below it, and finally overlapping it but still on the screen.
 */
#include "widgets/WindowPlacement.h"

#include <QTest>

using WindowPlacement::gapToPanel;

// Where a window opens so the panel, above every window, leaves it clear.
class TestWindowPlacement : public QObject
{
    Q_OBJECT
private slots:
    void frameClearOfThePanel_data()
    {
        QTest::addColumn<QRect>("panel");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("expected");
        const QRect screen(0, 0, 1920, 1080);
        // The settings window, 520 x 440.
        QTest::newRow("panel in a corner: centred")
            << QRect(0, 0, 480, 280) << screen << QRect(700, 320, 520, 440);
        // The panel spans x 720 to 1200, leaving 720 on either side, and the tie goes right. The
        // height stays centred: (1080 - 440) / 2 = 320.
        QTest::newRow("panel centred: beside it, on the right when both sides are alike")
            << QRect(720, 400, 480, 280) << screen << QRect(1200 + gapToPanel, 320, 520, 440);
        QTest::newRow("panel right of centre: on the left")
            << QRect(900, 400, 480, 280) << screen << QRect(900 - gapToPanel - 520, 320, 520, 440);
        // The 100 pixels left on each side cannot hold 520, so the window goes below, where 600
        // are free against 200 above. It stays centred across: (1920 - 520) / 2 = 700.
        QTest::newRow("wide panel: below it, where there is more room than above")
            << QRect(100, 200, 1720, 280) << screen << QRect(700, 480 + gapToPanel, 520, 440);
        QTest::newRow("wide panel low down: above it")
            << QRect(100, 700, 1720, 280) << screen << QRect(700, 700 - gapToPanel - 440, 520, 440);
        // No side has room, so the frame is held at the right edge, 1920 - 520 = 1400, and covers
        // part of the panel, which ends at 1520.
        QTest::newRow("too little room beside it: kept on the screen")
            << QRect(400, 100, 1120, 900) << screen << QRect(1400, 320, 520, 440);
        QTest::newRow("second screen: on that screen")
            << QRect(1920 + 720, 400, 480, 280) << QRect(1920, 0, 1920, 1080)
            << QRect(1920 + 1200 + gapToPanel, 320, 520, 440);
        // Centring uses the area, not the full screen: 32 + (1048 - 440) / 2 = 336.
        QTest::newRow("screen with a panel bar: within the available area")
            << QRect(1200, 400, 480, 280) << QRect(0, 32, 1920, 1048)
            << QRect(1200 - gapToPanel - 520, 336, 520, 440);
    }
    void frameClearOfThePanel()
    {
        QFETCH(QRect, panel);
        QFETCH(QRect, area);
        QFETCH(QRect, expected);
        const QRect frame = WindowPlacement::frameClearOf(QSize(520, 440), panel, area);
        QCOMPARE(frame, expected);
        QVERIFY(area.contains(frame));
        // The 1120-wide panel cannot be avoided, so the overlap check is limited to narrower ones;
        // wider rows rest on the exact comparison above.
        if (panel.width() < 1000)
            QVERIFY(!frame.intersects(panel));
    }
};

QTEST_GUILESS_MAIN(TestWindowPlacement)
#include "tst_WindowPlacement.moc"
