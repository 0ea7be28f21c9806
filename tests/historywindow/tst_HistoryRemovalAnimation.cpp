/*
 * Checks the arithmetic that lets a list close up after rows are deleted, with no widget, no timer
 * and null pixmaps. Time is a plain number handed in: removals are added with a start, and
 * offsets, ghosts and the end are then asked for at a chosen moment. Data tables drive the first
 * two tests, which compare row offsets and fading ghosts with worked values and shift a gap as
 * rows leave; the last one steps update() past two overlapping removals.
 */
#include "historywindow/HistoryRemovalAnimation.h"

#include <QTest>

namespace {
constexpr int duration = HistoryRemovalAnimation::durationMs;

struct Removal
{
    int row;
    double gap;
    qint64 start;
};

HistoryRemovalAnimation animation(const QList<Removal> &removals)
{
    HistoryRemovalAnimation animation;
    for (const Removal &removal : removals)
        animation.add(removal.row, removal.gap, QPixmap(), removal.start);
    return animation;
}

// Every row's place is 100 points below the one above.
double placeOf(int row)
{
    return row * 100.0;
}
} // namespace

Q_DECLARE_METATYPE(QList<Removal>)

class TestHistoryRemovalAnimation : public QObject
{
    Q_OBJECT
private slots:
    void rowsCloseTheGap_data()
    {
        QTest::addColumn<QList<Removal>>("removals");
        QTest::addColumn<qint64>("now");
        QTest::addColumn<QList<double>>("offsets"); // of rows 0 to 3
        QTest::addColumn<QList<double>>("ghostTops");
        QTest::addColumn<QList<double>>("ghostOpacities");
        // Row 1 was deleted and left a gap of 80 at time 0, so row 0 stays put and rows 1 to 3
        // start 80 lower. After half the duration 40 is left and the ghost's opacity is 0.5, while
        // the ghost itself stays at 100.
        const QList<Removal> one {{1, 80, 0}};
        QTest::newRow("just deleted: the cards below stay where they were")
            << one << qint64(0) << QList<double> {0, 80, 80, 80} << QList<double> {100}
            << QList<double> {1};
        QTest::newRow("halfway") << one << qint64(duration / 2) << QList<double> {0, 40, 40, 40}
                                 << QList<double> {100} << QList<double> {0.5};
        QTest::newRow("over") << one << qint64(duration) << QList<double> {0, 0, 0, 0}
                              << QList<double> {100} << QList<double> {0};
        // The second card was deleted from under the first one's gap: it lies below it.
        QTest::newRow("two from the same place")
            << QList<Removal> {{1, 80, 0}, {1, 60, 0}} << qint64(0)
            << QList<double> {0, 140, 140, 140} << QList<double> {100, 180} << QList<double> {1, 1};
        // A later gap above an earlier one pushes that one's card down too.
        QTest::newRow("a later one above")
            << QList<Removal> {{2, 50, 0}, {0, 30, duration / 2}} << qint64(duration / 2)
            << QList<double> {30, 30, 55, 55} << QList<double> {230, 0} << QList<double> {0.5, 1};
    }

    void rowsCloseTheGap()
    {
        QFETCH(QList<Removal>, removals);
        QFETCH(qint64, now);
        QFETCH(QList<double>, offsets);
        QFETCH(QList<double>, ghostTops);
        QFETCH(QList<double>, ghostOpacities);
        const HistoryRemovalAnimation running = animation(removals);
        for (int row = 0; row < offsets.size(); ++row)
            QCOMPARE(running.rowOffset(row, now), offsets.at(row));
        // The tables end with a row below the gaps, whose offset is therefore the sum of what is
        // left of them: 80 + 60 = 140, or 25 + 30 = 55.
        QCOMPARE(running.maxOffset(now), offsets.last());
        const QList<HistoryRemovalAnimation::Ghost> ghosts = running.ghosts(now, placeOf);
        QCOMPARE(ghosts.size(), ghostTops.size());
        for (int k = 0; k < ghosts.size(); ++k) {
            QCOMPARE(ghosts.at(k).top, ghostTops.at(k));
            QCOMPARE(ghosts.at(k).opacity, ghostOpacities.at(k));
        }
    }

    void gapsMoveWithTheirRows_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("gapRow");
        // The gap starts at row 4 and moves up by the removed rows that lay above it: 4 - 2 = 2
        // here, and 4 - 1 = 3 when rows 3 to 5 go, since only row 3 was above.
        QTest::newRow("rows above the gap leave") << 0 << 1 << 2;
        QTest::newRow("the row under the gap leaves") << 4 << 4 << 4;
        QTest::newRow("rows around the gap leave") << 3 << 5 << 3;
        QTest::newRow("rows below the gap leave") << 5 << 6 << 4;
    }

    void gapsMoveWithTheirRows()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, gapRow);
        HistoryRemovalAnimation running = animation({{4, 10, 0}});
        running.rowsRemoved(first, last);
        QCOMPARE(running.rowOffset(gapRow - 1, 0), 0.0);
        QCOMPARE(running.rowOffset(gapRow, 0), 10.0);
    }

    void endsWhenTheLastRemovalIsOver()
    {
        HistoryRemovalAnimation running = animation({{0, 10, 0}, {3, 10, 100}});
        // At duration the first removal has run out and update() drops it, leaving one ghost, but
        // the second began at 100 and still runs, so update() returns true.
        QVERIFY(running.update(duration));
        QCOMPARE(running.ghosts(duration, placeOf).size(), 1);
        QVERIFY(!running.update(duration + 100));
        QVERIFY(!running.isRunning());
        QCOMPARE(running.maxOffset(duration + 100), 0.0);
    }
};

QTEST_MAIN(TestHistoryRemovalAnimation)
#include "tst_HistoryRemovalAnimation.moc"
