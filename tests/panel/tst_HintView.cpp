/*
 * Checks where a hint's text breaks into lines at two panel widths. Each data row gives a text, a
 * width and the expected lines; the test puts a HintView of that width in a panel and finds its
 * label. QLabel does not report its own line breaks, so the helper lays the label's text out again
 * with the label's font, margins and width and compares the result.
 */
#include "panel/HintView.h"
#include "widgets/PointFont.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <QTextLayout>

namespace {
// The label's lines as Qt lays them out at the label's width.
QStringList laidOutLines(const QLabel &label)
{
    const QMargins margins = label.contentsMargins();
    QTextOption option(Qt::AlignCenter);
    option.setWrapMode(QTextOption::WordWrap);
    QStringList lines;
    // A QTextLayout holds a single paragraph and does not break at a line feed, so each piece gets
    // a layout of its own.
    for (const QString &paragraph : label.text().split(QLatin1Char('\n'))) {
        QTextLayout part(paragraph, label.font());
        part.setTextOption(option);
        part.beginLayout();
        for (QTextLine line = part.createLine(); line.isValid(); line = part.createLine()) {
            // The width has to be set before the line is read: only then does Qt decide how many
            // characters the line holds.
            line.setLineWidth(label.width() - margins.left() - margins.right());
            // The blank at which a line wraps still counts as part of that line, so it is trimmed
            // off before comparing.
            lines.append(paragraph.mid(line.textStart(), line.textLength()).trimmed());
        }
        part.endLayout();
    }
    return lines;
}
} // namespace

// A hint of two parts breaks between them, never inside the " · " that joins them.
class TestHintView : public QObject
{
    Q_OBJECT
private slots:
    void twoPartHintBreaksBetweenItsParts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("panelWidth");
        QTest::addColumn<QStringList>("lines");
        const QString automatic
            = QStringLiteral("Translates after you move or resize · Double-click to translate");
        QTest::newRow("fits on one line")
            << QStringLiteral("Double-click to translate · Drag to move") << 480
            << QStringList {"Double-click to translate · Drag to move"};
        QTest::newRow("too long: one part a line")
            << automatic << 480
            << QStringList {"Translates after you move or resize", "Double-click to translate"};
        QTest::newRow("narrow: the parts wrap on their own, the separator is gone")
            << automatic << 300
            << QStringList {"Translates after you", "move or resize", "Double-click to translate"};
        QTest::newRow("one part: wraps as any text")
            << QStringLiteral("Translates after you move or resize") << 300
            << QStringList {"Translates after you", "move or resize"};
    }
    void twoPartHintBreaksBetweenItsParts()
    {
        QFETCH(QString, text);
        QFETCH(int, panelWidth);
        QFETCH(QStringList, lines);
        QWidget panel;
        panel.resize(panelWidth, 280);
        auto *hint = new HintView(text, &panel);
        hint->resize(panel.size());
        panel.show();
        auto *label = hint->findChild<QLabel *>();
        QVERIFY(label);
        QCOMPARE(label->width(), panelWidth);
        // The hint still reports the text it was given, separator included, even in the rows where
        // the label shows the two parts without it.
        QCOMPARE(hint->text(), text);
        QCOMPARE(laidOutLines(*label), lines);
    }
};

QTEST_MAIN(TestHintView)
#include "tst_HintView.moc"
