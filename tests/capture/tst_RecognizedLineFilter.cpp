/*
 * Checks which recognized lines count as text and that the kept ones become blocks. carriesText is
 * tried on single strings: one without a letter or digit is dropped, one of two or more characters
 * with a letter or digit is kept, and a lone character passes just in certain cases.
 * collectRecognizedLines then runs on a mixed list to show the same choice being made there.
 */
#include "capture/RecognizedLineFilter.h"

#include <QTest>

class TestRecognizedLineFilter : public QObject
{
    Q_OBJECT
private slots:
    void carriesText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("kept");
        QTest::newRow("dash and ellipsis") << QStringLiteral("—…") << false;
        QTest::newRow("punctuation, symbols and spaces") << QStringLiteral(" %-+ ·") << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("lone I") << QStringLiteral("I") << true;
        QTest::newRow("lone a") << QStringLiteral("a") << true;
        QTest::newRow("lone A") << QStringLiteral("A") << true;
        // Of the lone Latin letters tried, I, a and A pass and x does not. A lone digit fails too,
        // although two digits pass.
        QTest::newRow("lone x") << QStringLiteral("x") << false;
        QTest::newRow("lone 7") << QStringLiteral("7") << false;
        QTest::newRow("lone %") << QStringLiteral("%") << false;
        QTest::newRow("hiragana a U+3042") << QStringLiteral("\u3042") << true;
        QTest::newRow("katakana a U+30A2") << QStringLiteral("\u30A2") << true;
        QTest::newRow("ideograph U+4E2D") << QStringLiteral("\u4E2D") << true;
        QTest::newRow("hangul U+D55C") << QStringLiteral("\uD55C") << false;
        // This single ideograph takes two UTF-16 units. Counting units would make it two
        // characters and keep it, so the row checks the way of counting as well as the range.
        QTest::newRow("ideograph above U+9FFF") << QString::fromUcs4(U"\U00020000", 1) << false;
        // One grapheme of two code points is still one character.
        QTest::newRow("e with a combining accent") << QStringLiteral("e\u0301") << false;
        // The selector belongs to the ideograph's grapheme, so this is still a lone character, and
        // it passes as the ideograph alone does.
        QTest::newRow("ideograph with a variation selector")
            << QStringLiteral("\u4E2D\uFE00") << true;
        QTest::newRow("OK") << QStringLiteral("OK") << true;
        QTest::newRow("two digits") << QStringLiteral("42") << true;
        QTest::newRow("I with a space") << QStringLiteral(" I") << true;
        // Punctuation counts towards the length: x alone fails, but the period makes it two
        // characters, one of them a letter.
        QTest::newRow("x and a period") << QStringLiteral("x.") << true;
        QTest::newRow("two hangul syllables") << QStringLiteral("\uD55C\uAE00") << true;
    }
    void carriesText()
    {
        QFETCH(QString, text);
        QFETCH(bool, kept);
        QCOMPARE(RecognizedLineFilter::carriesText(text), kept);
    }

    // Kept lines become blocks in their order, text and box untouched (spaces included).
    void collectKeepsOrderTextAndBoxes()
    {
        // The dash has no letter and x stands alone, so two of the five lines go and three remain.
        const QList<RecognizedLine> lines {
            {QStringLiteral("  Hello world  "), QRectF(0.1, 0.8, 0.5, 0.1)},
            {QStringLiteral("—"), QRectF(0.1, 0.6, 0.1, 0.1)},
            {QStringLiteral("\u4E2D\u6587"), QRectF(0.2, 0.4, 0.3, 0.1)},
            {QStringLiteral("x"), QRectF(0.2, 0.2, 0.05, 0.1)},
            {QStringLiteral("OK"), QRectF(0.6, 0.1, 0.1, 0.05)},
        };
        const TextBlocks blocks = RecognizedLineFilter::collectRecognizedLines(lines);
        // The size is checked first because a failing QCOMPARE leaves the function, so at() is not
        // reached with a list that is too short.
        QCOMPARE(blocks.size(), 3);
        QCOMPARE(blocks.at(0).text, QStringLiteral("  Hello world  "));
        QCOMPARE(blocks.at(0).normBox, QRectF(0.1, 0.8, 0.5, 0.1));
        QCOMPARE(blocks.at(1).text, QStringLiteral("\u4E2D\u6587"));
        QCOMPARE(blocks.at(1).normBox, QRectF(0.2, 0.4, 0.3, 0.1));
        QCOMPARE(blocks.at(2).text, QStringLiteral("OK"));
        QVERIFY(RecognizedLineFilter::collectRecognizedLines({}).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestRecognizedLineFilter)
#include "tst_RecognizedLineFilter.moc"
