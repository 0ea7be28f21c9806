/*
 * Checks the rules that decide which Tesseract model reads a line and which reading is kept. They
 * are tested in about the order a line meets them: models suggested by its shapes, whether one
 * reading settles it, the choice among several readings or the models to ask next, and last the
 * correction once the whole screen is known to be Japanese or not. Nearly all rows pass made-up
 * readings, so no engine runs; only the shape tests render text. A reading is a language, its text
 * and a confidence, where -1 stands for a reading that was not made.
 */
#include "recognition/LinePolarity.h"
#include "recognition/ScriptClassifier.h"
#include "support/RenderedScene.h"

#include <QTest>

using ScriptClassifier::Reading;
using ScriptClassifier::Script;
using L = RecognitionLanguage;

Q_DECLARE_METATYPE(ScriptClassifier::Script)
Q_DECLARE_METATYPE(RecognitionLanguage)
Q_DECLARE_METATYPE(ScriptClassifier::Reading)

class TestScriptClassifier : public QObject
{
    Q_OBJECT
private slots:
    void scriptOfText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Script>("script");
        QTest::newRow("Latin") << "Settings" << Script::latin;
        QTest::newRow("Latin with accents") << "Préférences" << Script::latin;
        QTest::newRow("kana alone") << "ホットキー" << Script::kana;
        // Kana decide the script even among many ideographs, as Japanese uses both and Chinese has
        // no kana.
        QTest::newRow("kana with Han") << "履歴を表示します" << Script::kana;
        QTest::newRow("Han") << "翻譯引擎與目標語言" << Script::han;
        QTest::newRow("Hangul") << "한국어 설정" << Script::hangul;
        // A whole Latin word makes the line mixed, whereas the single letter in "設定A" further down
        // leaves it Han.
        QTest::newRow("Han with a Latin word") << "開啟 Wi-Fi 設定" << Script::mixed;
        QTest::newRow("kana with a Latin word") << "Safari で開く" << Script::mixed;
        QTest::newRow("one stray Latin letter") << "設定A" << Script::han;
        // Digits and punctuation occur in each script, so they point to none.
        QTest::newRow("digits and punctuation") << "12:30 — 45%" << Script::none;
    }
    void scriptOfText()
    {
        QFETCH(QString, text);
        QTEST(ScriptClassifier::scriptOf(text), "script");
    }

    // The reading chosen among the models' readings, or (chosen = false) the model that reads
    // the line again, if any.
    void chosenReading_data()
    {
        QTest::addColumn<QList<Reading>>("readings");
        QTest::addColumn<bool>("chosen");
        // Holds the chosen reading's language if there is one, otherwise the models to ask next,
        // in order.
        QTest::addColumn<QList<RecognitionLanguage>>("languages");
        const QList<RecognitionLanguage> none;
        // The CJK models are more sure here (97 against 96), but Latin text counts only from the
        // English model.
        QTest::newRow("Latin line: only English fits")
            << QList<Reading> {{L::latin, "Settings", 96},
                               {L::japanese, "Settings", 97},
                               {L::traditionalChinese, "Settings", 97}}
            << true << QList<L> {L::latin};
        // The Japanese reading has kana and the higher confidence; the Chinese model's 43 shows
        // what it makes of kana.
        QTest::newRow("Japanese line: the reading with kana")
            << QList<Reading> {{L::japanese, "履歴を表示します", 96},
                               {L::traditionalChinese, "履歷砷表示L未才", 43}}
            << true << QList<L> {L::japanese};
        // A Japanese reading without kana gives way to the Chinese one, which is also the surer of
        // the two.
        QTest::newRow("Chinese line: Japanese read no kana")
            << QList<Reading> {{L::japanese, "翻斉引区興目標語吉", 52},
                               {L::traditionalChinese, "翻譯引擎與目標語言", 86}}
            << true << QList<L> {L::traditionalChinese};
        // Kana in a Chinese reading rule it out, so Japanese wins with 89 against 92.
        QTest::newRow("Chinese read kana: does not fit")
            << QList<Reading> {{L::japanese, "日本語に翻訳", 89},
                               {L::traditionalChinese, "日本語に翻訊", 92}}
            << true << QList<L> {L::japanese};
        // The Latin word makes both texts mixed, and the Han part around it still decides for
        // Chinese.
        QTest::newRow("Chinese with a Latin word")
            << QList<Reading> {{L::japanese, "開改 Wi-Fi 設定", 70},
                               {L::traditionalChinese, "開啟 Wi-Fi 設定", 92}}
            << true << QList<L> {L::traditionalChinese};
        QTest::newRow("Japanese with a Latin word")
            << QList<Reading> {{L::japanese, "Bluetooth をオンにする", 95}} << true
            << QList<L> {L::japanese};
        QTest::newRow("digits fit any model")
            << QList<Reading> {{L::latin, "12:30", 90}} << true << QList<L> {L::latin};
        // A Japanese reading of ideographs alone may be a misread Chinese line, so the Chinese
        // model is asked before anything is chosen.
        QTest::newRow("fallback: Japanese alone read only Han")
            << QList<Reading> {{L::japanese, "建接 Apple ID 帳及", 72}} << false
            << QList<L> {L::traditionalChinese};
        // CJK characters from the English model do not fit it at 90 either; both CJK models
        // follow, Chinese first.
        QTest::newRow("fallback: English read CJK")
            << QList<Reading> {{L::latin, "設定", 90}} << false
            << QList<L> {L::traditionalChinese, L::japanese};
        // The Chinese model has had its turn, so Japanese is left. English is not proposed for a
        // line that was read as CJK.
        QTest::newRow("fallback: Hangul fits no model")
            << QList<Reading> {{L::traditionalChinese, "한국어", 90}} << false
            << QList<L> {L::japanese};
        // The text looks Latin, but a confidence of 63 is too low to keep it, and the line goes to
        // the CJK models.
        QTest::newRow("fallback: English misread the CJK words after Latin ones")
            << QList<Reading> {{L::latin, "General Settings —AgaE", 63}} << false
            << QList<L> {L::traditionalChinese, L::japanese};
        // The script fits the model here; the confidence of 40 alone sends the line on.
        QTest::newRow("fallback: the model was unsure")
            << QList<Reading> {{L::traditionalChinese, "設定", 40}} << false
            << QList<L> {L::japanese};
        // A confidence of 0 is a reading that was made and found nothing, so these two models are
        // not asked again.
        QTest::newRow("fallback: nothing read")
            << QList<Reading> {{L::latin, "", 0}, {L::japanese, "", 0}} << false
            << QList<L> {L::traditionalChinese};
        // Latin text from CJK models is not accepted even at 92, but it points to English, which
        // has not read the line yet.
        QTest::newRow("fallback: CJK models read only Latin")
            << QList<Reading> {{L::japanese, "Translate", 92},
                               {L::traditionalChinese, "Translate", 86}}
            << false << QList<L> {L::latin};
        // English is too unsure at 30, and the Latin text of the Japanese model does not count,
        // which leaves the one model that has not read.
        QTest::newRow("fallback: English read Latin, the CJK models too")
            << QList<Reading> {{L::latin, "Settinqs", 30}, {L::japanese, "Settings", 87}} << false
            << QList<L> {L::traditionalChinese};
        // An empty list means that no model is left, which ends the rereading of a line that fits
        // none of them.
        QTest::newRow("fallback: every model has read it")
            << QList<Reading> {{L::latin, "한국", 20},
                               {L::japanese, "한국", 30},
                               {L::traditionalChinese, "한국", 40}}
            << false << none;
        // The -1 marks a reading that was skipped, so Japanese is still among the models to ask;
        // with 0 it would be missing, as in the row where nothing was read.
        QTest::newRow("fallback: a reading left out does not count as made")
            << QList<Reading> {{L::latin, "설정", 50}, {L::japanese, "", -1}} << false
            << QList<L> {L::traditionalChinese, L::japanese};
        // Whether the other reading was made depends on timing; the outcome must not.
        QTest::newRow("a deciding reading beats a more confident one")
            << QList<Reading> {{L::japanese, "今日の天気は晴れのち曇りです", 77},
                               {L::traditionalChinese, "今日天氣晴", 80}}
            << true << QList<L> {L::japanese};
    }
    void chosenReading()
    {
        QFETCH(QList<Reading>, readings);
        QFETCH(bool, chosen);
        QFETCH(QList<RecognitionLanguage>, languages);
        const std::optional<Reading> reading = ScriptClassifier::choose(readings);
        QCOMPARE(reading.has_value(), chosen);
        // If nothing was chosen, the same readings go to fallbackFor, so each row tests either the
        // choice or the fallback.
        QCOMPARE(reading ? QList<L> {reading->language} : ScriptClassifier::fallbackFor(readings),
                 languages);
    }

    // Whether one reading decides its line, so its other readings can be left out.
    void settlingReadings_data()
    {
        QTest::addColumn<Reading>("reading");
        QTest::addColumn<bool>("settles");
        QTest::newRow("sure English of Latin text")
            << Reading {L::latin, "Settings and privacy", 95} << true;
        // The text fits English as in the row above; 80 falls short where 95 was enough.
        QTest::newRow("English not sure enough") << Reading {L::latin, "Settinqs", 80} << false;
        QTest::newRow("English that read CJK") << Reading {L::latin, "設定", 96} << false;
        // Digits are enough to settle an English line, while the row below has punctuation alone
        // and does not settle.
        QTest::newRow("sure English of digits alone") << Reading {L::latin, "12:30", 96} << true;
        QTest::newRow("English of punctuation alone") << Reading {L::latin, "-- :", 96} << false;
        QTest::newRow("sure Japanese with kana")
            << Reading {L::japanese, "履歴を表示します", 94} << true;
        // Kanji alone could just as well be Chinese, so even 95 does not make the Chinese reading
        // unnecessary.
        QTest::newRow("sure Japanese of kanji alone")
            << Reading {L::japanese, "表示設定", 95} << false;
        // Eight of the 14 characters are hiragana, which ideographs are hardly misread as in such
        // numbers, so 77 is enough.
        QTest::newRow("Japanese rich in hiragana, less sure")
            << Reading {L::japanese, "今日の天気は晴れのち曇りです", 77} << true;
        // The same confidence as above, but one hiragana in nine characters is too little
        // evidence.
        QTest::newRow("Japanese with a few hiragana, less sure")
            << Reading {L::japanese, "最後更新時間の設定", 77} << false;
        // A Chinese line the Japanese model misread: katakana and the long-vowel mark look like
        // ideographs with few strokes.
        QTest::newRow("Chinese misread with katakana")
            << Reading {L::japanese, "上ー頁下ー頁ロ", 80} << false;
        // The text that settled at 77 does not settle at 60: hiragana lower the confidence needed
        // but do not replace it.
        QTest::newRow("hiragana-rich Japanese not sure at all")
            << Reading {L::japanese, "今日の天気は晴れのち曇りです", 60} << false;
        // Four ideographs may also be a Japanese label, so the length keeps the line open in spite
        // of the 96.
        QTest::newRow("short sure Chinese")
            << Reading {L::traditionalChinese, "翻譯引擎", 96} << false;
        // Eleven ideographs in a row without kana are unlikely in Japanese, so a sentence of this
        // length settles.
        QTest::newRow("sure Chinese sentence")
            << Reading {L::traditionalChinese, "請選擇要使用的翻譯引擎", 93} << true;
        // Twelve ideographs settle at 72, a confidence that would not do for English.
        QTest::newRow("Chinese sentence read well enough")
            << Reading {L::traditionalChinese, "自動複製翻譯結果到銜貼簿", 72} << true;
        // What the Chinese model makes of a Japanese line.
        QTest::newRow("Chinese sentence not sure enough")
            << Reading {L::traditionalChinese, "文字認識L寬翻訊論表示L款雪", 45} << false;
        // This is what stands in for a reading that was left out; it must not settle the line for
        // others.
        QTest::newRow("an empty reading") << Reading {L::latin, "", -1} << false;
    }
    void settlingReadings()
    {
        QFETCH(Reading, reading);
        QTEST(ScriptClassifier::settlesItsLine(reading), "settles");
    }

    // Whether the screen is Japanese, from the readings chosen for its lines.
    void japaneseScreen_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("japanese");
        // One line with kana against two of kanji alone is enough; the Latin line has no say.
        QTest::newRow("kana lines and kanji headings")
            << QStringList {"表示設定", "言語", "テーマを選択します", "Settings"} << true;
        // One kana line against four kanji lines is not enough, so a stray kana line does not turn
        // a Chinese screen Japanese.
        QTest::newRow("one kana line among many kanji lines")
            << QStringList {"表示設定", "翻譯引擎", "目標語言", "歷史紀錄", "を開く"} << false;
        QTest::newRow("Chinese screen") << QStringList {"翻譯引擎與目標語言", "設定"} << false;
        QTest::newRow("Latin only") << QStringList {"Settings", "Open"} << false;
    }
    void japaneseScreen()
    {
        QFETCH(QStringList, lines);
        // Each line is entered as a Chinese reading with confidence 90, so the answer can come
        // from the texts alone.
        QList<Reading> chosen;
        // as_const keeps the loop from detaching the fetched list, which would copy it.
        for (const QString &line : std::as_const(lines))
            chosen.append({L::traditionalChinese, line, 90});
        QTEST(ScriptClassifier::isJapaneseScreen(chosen), "japanese");
    }

    // The reading a line keeps once the screen's language is known.
    void readingOnTheScreen_data()
    {
        QTest::addColumn<QList<Reading>>("readings");
        QTest::addColumn<bool>("japaneseScreen");
        QTest::addColumn<QString>("expected");
        // One line in both readings: the first characters are the Chinese and the Japanese form of
        // the same ideograph. The Chinese reading comes first and so counts as the one chosen.
        const QList<Reading> kanjiLine {{L::traditionalChinese, "說明", 91},
                                        {L::japanese, "説明", 84}};
        // The screen outweighs the confidence: the Japanese reading replaces the chosen one with
        // 84 against 91.
        QTest::newRow("kanji on a Japanese screen: the Japanese forms")
            << kanjiLine << true << "説明";
        QTest::newRow("kanji on a Chinese screen: the Chinese forms")
            << kanjiLine << false << "說明";
        // With no Japanese reading to change to, the chosen one stays, whatever the screen.
        QTest::newRow("no Japanese reading was made")
            << QList<Reading> {{L::traditionalChinese, "縱", 88}} << true << "縱";
        // The Japanese reading has to contain CJK text itself to replace one that does.
        QTest::newRow("the Japanese reading read no CJK")
            << QList<Reading> {{L::traditionalChinese, "設定", 90}, {L::japanese, "RE", 40}} << true
            << "設定";
        QTest::newRow("a Latin line stays English")
            << QList<Reading> {{L::latin, "Settings", 95}, {L::japanese, "Settings", 90}} << true
            << "Settings";
        // The chosen text contains kana, so it is not an ideograph-only line and the screen has no
        // say in it.
        QTest::newRow("a reading with kana stays as chosen")
            << QList<Reading> {{L::traditionalChinese, "縱書き", 80}, {L::japanese, "縦書き", 75}}
            << true << "縱書き";
        // The Japanese reading is fairly sure at 85, but a sentence of eleven ideographs counts as
        // Chinese even on a Japanese screen.
        QTest::newRow("a Chinese sentence stays Chinese")
            << QList<Reading> {{L::traditionalChinese, "請選擇要使用的翻譯引擎", 92},
                               {L::japanese, "請選択要使用的翻訳引擎", 85}}
            << true << "請選擇要使用的翻譯引擎";
        // At 52 the Japanese reading is too poor to replace one with 86; "說明" above was replaced
        // by a reading at 84.
        QTest::newRow("a Chinese line the Japanese model misread")
            << QList<Reading> {{L::traditionalChinese, "翻譯引擎與目標語言", 86},
                               {L::japanese, "翻斉引区興目標語吉", 52}}
            << true << "翻譯引擎與目標語言";
    }
    void readingOnTheScreen()
    {
        QFETCH(QList<Reading>, readings);
        QFETCH(bool, japaneseScreen);
        // The first reading is the one chosen for the line on its own.
        QTEST(ScriptClassifier::onScreen(readings.first(), readings, japaneseScreen).text,
              "expected");
    }

    // What the line's shapes suggest before anything is read.
    void candidatesFromShapes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixelSize");
        // The order counts: the first model listed is the one to read first, and the comparison
        // below fails if the order is changed.
        QTest::addColumn<QList<RecognitionLanguage>>("expected");
        const QString tc = QStringLiteral("Noto Sans CJK TC"),
                      jp = QStringLiteral("Noto Sans CJK JP");
        // For Latin shapes the English model alone is expected; the rows below repeat this at a
        // smaller size and in another font.
        QTest::newRow("Latin") << "Translate the selected area" << tc << 15 << QList<L> {L::latin};
        QTest::newRow("Latin at 13 px") << "Show history window" << tc << 13 << QList<L> {L::latin};
        // A terminal's monospace font: letters stand apart and lower case is tall.
        QTest::newRow("Latin in a monospace font")
            << "As long as the bar is shown in red"
            << "DejaVu Sans Mono" << 14 << QList<L> {L::latin};
        // Many kana leave the Chinese model out entirely, where lines of ideographs keep both CJK
        // models.
        QTest::newRow("kana-rich Japanese")
            << "翻訳エンジンを選択してください" << jp << 16 << QList<L> {L::japanese};
        // Kana with more strokes, narrower than the ideographs beside them.
        QTest::newRow("Japanese with を and ま")
            << "文字を認識して翻訳を表示します" << jp << 13 << QList<L> {L::japanese};
        QTest::newRow("Han") << "翻譯引擎與目標語言" << tc << 16
                             << QList<L> {L::traditionalChinese, L::japanese};
        // Characters such as 二, 三 and 十 have as few strokes as kana, yet the line must still go to
        // the Chinese model first.
        QTest::newRow("Han with simple characters")
            << "最後更新時間為下午三點二十分" << tc << 13
            << QList<L> {L::traditionalChinese, L::japanese};
        // Latin fills a third of the line: either model first.
        QTest::newRow("Han with a long Latin word")
            << "使用 Google 翻譯引擎" << tc << 16 << QList<L> {L::japanese, L::traditionalChinese};
        // Latin takes a smaller part of this line than in the row above, so Chinese stays first.
        // English is not a candidate, as the CJK models read Latin words within a line.
        QTest::newRow("Han with a Latin word") << "連接 Apple ID 帳號與同步設定" << tc << 16
                                               << QList<L> {L::traditionalChinese, L::japanese};
        QTest::newRow("Han with digits")
            << "版本 1.2.0 更新說明" << tc << 16 << QList<L> {L::traditionalChinese, L::japanese};
        QTest::newRow("kana with a Latin word")
            << "Bluetooth をオンにする" << jp << 16 << QList<L> {L::japanese};
        // Two kana and one ideograph are too little to leave Chinese out, unlike the six kana of
        // the row above, so it follows as second choice.
        QTest::newRow("a few kana with a Latin word")
            << "Safari で開く" << jp << 16 << QList<L> {L::japanese, L::traditionalChinese};
    }
    void candidatesFromShapes()
    {
        QFETCH(QString, text);
        QFETCH(QString, family);
        QFETCH(int, pixelSize);
        QFETCH(QList<RecognitionLanguage>, expected);
        RenderedScene scene(QSize(400, 60), Qt::white);
        const QRect box = scene.addLine(text, QPoint(10, 15), pixelSize, Qt::black, family);
        const QImage rgb = scene.image().convertToFormat(QImage::Format_RGB32);
        // The classifier gets the pixels of the cut-out line and nothing of its text, with one
        // pixel of background around the box.
        const QImage line = LinePolarity(rgb, box.adjusted(-1, -1, 1, 1)).darkOnLight(8, 1.0);
        QCOMPARE(ScriptClassifier::candidatesFor(line), expected);
    }
};

// The full main is needed because rendering text for the shape tests takes a GUI application with
// fonts.
QTEST_MAIN(TestScriptClassifier)
#include "tst_ScriptClassifier.moc"
