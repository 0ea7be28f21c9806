/*
 * Feeds sample texts to dominantLanguage() and compares the language code it returns. Full
 * sentences are followed by short strings in a telling script, then by texts without letters,
 * which have no language to find.
 */
#include "platform/DominantLanguage.h"

#include <QTest>

class TestDominantLanguage : public QObject
{
    Q_OBJECT
private slots:
    void detects_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("language");
        QTest::newRow("Spanish") << "El gato negro duerme en la casa de mi abuela todos los días."
                                 << "es";
        QTest::newRow("English") << "The quick brown fox jumps over the lazy dog every morning."
                                 << "en";
        QTest::newRow("French") << "Je voudrais réserver une table pour deux personnes ce soir."
                                << "fr";
        // The two Chinese rows carry nearly the same sentence, so the forms of the characters must
        // decide: Traditional gets zh-Hant, Simplified plain zh.
        QTest::newRow("Traditional Chinese")
            << "這是一個在螢幕上翻譯文字的程式，它會辨識畫面中的文字並顯示翻譯結果。"
            << "zh-Hant";
        QTest::newRow("Simplified Chinese")
            << "这是一个在屏幕上翻译文字的程序，它会识别画面中的文字并显示翻译结果。"
            << "zh";
        QTest::newRow("Japanese")
            << "これは画面上の文字を翻訳するプログラムで、文字を認識して結果を表示します。"
            << "ja";
        QTest::newRow("Korean")
            << "이것은 화면의 글자를 번역하는 프로그램으로, 글자를 인식하고 결과를 보여 줍니다."
            << "ko";
        // Too short to tell by statistics: the script decides.
        QTest::newRow("Han alone, short") << "東京"
                                          << "zh";
        // Two kana after the same two Han characters are enough to turn zh into ja.
        QTest::newRow("kana with Han, short") << "東京です"
                                              << "ja";
        QTest::newRow("Hangul, short") << "안녕"
                                       << "ko";
        // "und" is the standard tag for an undetermined language, returned here instead of an
        // empty string.
        QTest::newRow("digits and signs") << "12:30 — 45%"
                                          << "und";
        QTest::newRow("empty") << ""
                               << "und";
    }
    void detects()
    {
        QFETCH(QString, text);
        QFETCH(QString, language);
        QCOMPARE(dominantLanguage(text), language);
    }
};

QTEST_GUILESS_MAIN(TestDominantLanguage)
#include "tst_DominantLanguage.moc"
