#include "capture/FrameDecorationFilter.h"

#include <QTest>

// An area of 400 × 200 root pixels at (100, 50) holding the top of a framed window: its title bar
// runs across the area's first 20 pixel rows, the window's own content below it.
class TestFrameDecorationFilter : public QObject
{
    Q_OBJECT
private:
    const QRect area {100, 50, 400, 200};
    const QList<WindowDecoration> frames {
        {QRegion(100, 50, 400, 20), QStringLiteral("選擇語言 — Settings")}};

    // A line's box in the area's pixels (origin top-left), as the recognizer reports it.
    RecognizedLine line(const QString &text, const QRect &box) const
    {
        const double w = area.width(), h = area.height();
        return {text,
                QRectF(box.x() / w, 1.0 - (box.y() + box.height()) / h, box.width() / w,
                       box.height() / h)};
    }

private slots:
    // What each line reads as; nothing when it is left out.
    void readsFramesAsAPerson_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("box");
        QTest::addColumn<QString>("expected");
        const QString out;
        QTest::newRow("buttons on the title bar") << "回回園" << QRect(340, 3, 50, 14) << out;
        QTest::newRow("a mark mostly on the title bar") << "回" << QRect(340, 8, 14, 14) << out;
        QTest::newRow("the whole title, misread")
            << "選挫語言 — Settinqs" << QRect(150, 3, 160, 14) << "選擇語言 — Settings";
        QTest::newRow("a piece of the title") << "選擇語言" << QRect(150, 3, 60, 14) << "選擇語言";
        QTest::newRow("a piece of the title, another case and width")
            << "ＳＥＴＴＩＮＧＳ" << QRect(220, 3, 60, 14) << "ＳＥＴＴＩＮＧＳ";
        QTest::newRow("a piece of the title, half misread")
            << "選擇語吉言" << QRect(150, 3, 60, 14) << "選擇語吉言";
        QTest::newRow("text in the window") << "回答" << QRect(20, 40, 30, 14) << "回答";
        QTest::newRow("text mostly in the window") << "回答" << QRect(20, 16, 30, 14) << "回答";
    }
    void readsFramesAsAPerson()
    {
        QFETCH(QString, text);
        QFETCH(QRect, box);
        QFETCH(QString, expected);
        const RecognizedLine read = line(text, box);
        const QList<RecognizedLine> kept = FrameDecorationFilter::filter({read}, frames, area);
        QCOMPARE(kept.isEmpty() ? QString() : kept.first().text, expected);
        if (!kept.isEmpty())
            QCOMPARE(kept.first().normBox, read.normBox);
    }

    // Without frames, or with a frame elsewhere on the screen, every line stays, in its order.
    void keepsEverythingAwayFromFrames()
    {
        const QList<RecognizedLine> lines {line(QStringLiteral("回回園"), QRect(340, 3, 50, 14)),
                                           line(QStringLiteral("Name"), QRect(20, 40, 40, 14))};
        for (const QList<WindowDecoration> &elsewhere :
             {QList<WindowDecoration> {},
              QList<WindowDecoration> {{QRegion(600, 50, 300, 20), QString()}}}) {
            const QList<RecognizedLine> kept
                = FrameDecorationFilter::filter(lines, elsewhere, area);
            QCOMPARE(kept.size(), 2);
            QCOMPARE(kept.at(0).text, lines.at(0).text);
            QCOMPARE(kept.at(1).normBox, lines.at(1).normBox);
        }
    }
};

QTEST_APPLESS_MAIN(TestFrameDecorationFilter)
#include "tst_FrameDecorationFilter.moc"
