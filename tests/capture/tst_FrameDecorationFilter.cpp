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
    void keepsTextAndTitle_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("box");
        QTest::addColumn<bool>("kept");
        QTest::newRow("buttons on the title bar")
            << QStringLiteral("回回園") << QRect(340, 3, 50, 14) << false;
        QTest::newRow("the title") << QStringLiteral("選擇語言") << QRect(150, 3, 60, 14) << true;
        QTest::newRow("the title, another case and width")
            << QStringLiteral("ＳＥＴＴＩＮＧＳ") << QRect(220, 3, 60, 14) << true;
        QTest::newRow("the title half misread")
            << QStringLiteral("選擇語吉言") << QRect(150, 3, 60, 14) << true;
        QTest::newRow("text in the window")
            << QStringLiteral("回答") << QRect(20, 40, 30, 14) << true;
        QTest::newRow("text mostly in the window")
            << QStringLiteral("回答") << QRect(20, 16, 30, 14) << true;
        QTest::newRow("a mark mostly on the title bar")
            << QStringLiteral("回") << QRect(340, 8, 14, 14) << false;
    }
    void keepsTextAndTitle()
    {
        QFETCH(QString, text);
        QFETCH(QRect, box);
        QFETCH(bool, kept);
        const QList<RecognizedLine> lines {line(text, box)};
        QCOMPARE(FrameDecorationFilter::withoutFrameMarks(lines, frames, area).size(),
                 kept ? 1 : 0);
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
                = FrameDecorationFilter::withoutFrameMarks(lines, elsewhere, area);
            QCOMPARE(kept.size(), 2);
            QCOMPARE(kept.at(0).text, lines.at(0).text);
            QCOMPARE(kept.at(1).normBox, lines.at(1).normBox);
        }
    }
};

QTEST_APPLESS_MAIN(TestFrameDecorationFilter)
#include "tst_FrameDecorationFilter.moc"
