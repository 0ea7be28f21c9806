#include "platform/DominantLanguage.h"

#include <QTest>

class TestDominantLanguage : public QObject
{
    Q_OBJECT
private slots:
    void detects_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("hints");
        QTest::addColumn<QString>("language");
        QTest::newRow("Spanish") << "El gato negro duerme en la casa de mi abuela todos los días."
                                 << QStringList() << "es";
        QTest::newRow("English") << "The quick brown fox jumps over the lazy dog every morning."
                                 << QStringList() << "en";
        QTest::newRow("French") << "Je voudrais réserver une table pour deux personnes ce soir."
                                << QStringList() << "fr";
        QTest::newRow("Traditional Chinese")
            << "這是一個在螢幕上翻譯文字的程式，它會辨識畫面中的文字並顯示翻譯結果。"
            << QStringList() << "zh-Hant";
        QTest::newRow("Simplified Chinese")
            << "这是一个在屏幕上翻译文字的程序，它会识别画面中的文字并显示翻译结果。"
            << QStringList() << "zh";
        QTest::newRow("Japanese")
            << "これは画面上の文字を翻訳するプログラムで、文字を認識して結果を表示します。"
            << QStringList() << "ja";
        QTest::newRow("Korean")
            << "이것은 화면의 글자를 번역하는 프로그램으로, 글자를 인식하고 결과를 보여 줍니다."
            << QStringList() << "ko";
        // Too short to tell by statistics: the script decides.
        QTest::newRow("Han alone, short") << "東京" << QStringList() << "zh";
        QTest::newRow("kana with Han, short") << "東京です" << QStringList() << "ja";
        QTest::newRow("Hangul, short") << "안녕" << QStringList() << "ko";
        QTest::newRow("digits and signs") << "12:30 — 45%" << QStringList() << "und";
        QTest::newRow("empty") << "" << QStringList() << "und";
        // Short labels CLD2 cannot judge alone; the hints tip the balance, never more.
        const QStringList pairs = {"es", "en"};
        QTest::newRow("short Spanish label") << "Guardar" << pairs << "es";
        QTest::newRow("a word CLD2 alone calls Galician") << "Cancelar" << pairs << "es";
        QTest::newRow("words CLD2 alone calls Guarani") << "Guardar cambios" << pairs << "es";
        QTest::newRow("short Spanish question") << "¿Cómo estás?" << pairs << "es";
        QTest::newRow("short Spanish thanks") << "Muchas gracias" << pairs << "es";
        QTest::newRow("short English label") << "Save" << pairs << "en";
        QTest::newRow("short French among Spanish hints") << "Bonjour" << pairs << "fr";
        QTest::newRow("a long text keeps its own language")
            << "The quick brown fox jumps over the lazy dog every morning." << QStringList {"es"}
            << "en";
        QTest::newRow("Han alone, with hints") << "東京" << pairs << "zh";
        QTest::newRow("no letters, with hints") << "12:30 — 45%" << pairs << "und";
        QTest::newRow("a lone abbreviation") << "OK" << pairs << "und";
    }
    void detects()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, hints);
        QFETCH(QString, language);
        QCOMPARE(dominantLanguage(text, hints), language);
    }
};

QTEST_GUILESS_MAIN(TestDominantLanguage)
#include "tst_DominantLanguage.moc"
