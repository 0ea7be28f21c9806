#include "recognition/LatinRunJoiner.h"

#include <QTest>

using Boxes = QList<QRect>;

class TestLatinRunJoiner : public QObject
{
    Q_OBJECT
private slots:
    // Runs on one row of a terminal at 17 px: words a character apart, in reading order.
    void readLines_data()
    {
        QTest::addColumn<Boxes>("boxes");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("joined");
        QTest::newRow("words of a monospace sentence")
            << Boxes {{0, 24, 40, 16}, {52, 28, 21, 12}, {85, 24, 90, 16}}
            << QStringList {"Necesito", "una", "ciudad."} << QStringList {"Necesito una ciudad."};
        QTest::newRow("a Latin name beside its Chinese one")
            << Boxes {{0, 24, 60, 16}, {73, 24, 30, 16}} << QStringList {"English", "英文"}
            << QStringList {"English", "英文"};
        QTest::newRow("a label and its value far apart")
            << Boxes {{0, 24, 60, 16}, {120, 24, 40, 16}} << QStringList {"Version", "5.3.0"}
            << QStringList {"Version", "5.3.0"};
        QTest::newRow("two rows stay two lines")
            << Boxes {{0, 0, 60, 16}, {0, 24, 60, 16}} << QStringList {"first", "second"}
            << QStringList {"first", "second"};
        QTest::newRow("a run between two rows' runs keeps its row")
            << Boxes {{0, 0, 40, 16}, {0, 24, 40, 16}, {52, 0, 40, 16}, {52, 24, 40, 16}}
            << QStringList {"top", "bottom", "left", "right"}
            << QStringList {"top left", "bottom right"};
    }
    void readLines()
    {
        QFETCH(Boxes, boxes);
        QFETCH(QStringList, texts);
        LatinRunJoiner::joinReadLines(boxes, texts);
        QTEST(texts, "joined");
        QCOMPARE(boxes.size(), texts.size());
    }

    // Before reading, a short lower-case word counts as Latin beside the row's taller runs,
    // whatever the classifier thought of its squares; a run as tall as the row does not.
    void shapes()
    {
        const Boxes row {{0, 24, 40, 16}, {52, 28, 21, 11}, {85, 24, 40, 16}};
        QCOMPARE(LatinRunJoiner::join(row, {true, false, true}), Boxes {QRect(0, 24, 125, 16)});
        QCOMPARE(LatinRunJoiner::join(row, {true, true, false}),
                 (Boxes {QRect(0, 24, 73, 16), QRect(85, 24, 40, 16)}));
    }
};

QTEST_GUILESS_MAIN(TestLatinRunJoiner)
#include "tst_LatinRunJoiner.moc"
