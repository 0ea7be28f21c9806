#include "recognition/RecognizedTextCleaner.h"
#include "recognition/TextRecognizer.h"
#include "support/CleanExit.h"
#include "support/PanelScenes.h"
#include "support/RenderedScene.h"
#include "support/TestEnvironment.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent>

namespace {
const QString kTc = QStringLiteral("Noto Sans CJK TC");
const QString kJp = QStringLiteral("Noto Sans CJK JP");
// Not a family: the line drawn as a terminal does.
const QString kTerminal = QStringLiteral("terminal");

// The brackets and other marks of a text, in order.
QString marksOf(const QString &text)
{
    QString marks;
    for (const QChar c : text) {
        if (c.isPunct())
            marks += c;
    }
    return marks;
}

// Normalised boxes run from 0 to 1 with the origin at the bottom left, while pixels count from the
// top. That is why bottom(), the larger y, becomes the top edge: y 0.7 and height 0.1 in a picture
// 280 high give a top near (1 - 0.8) * 280 = 56 and a height near 28. toAlignedRect rounds
// outwards, so the result never cuts into the box.
QRect pixelBox(const QRectF &normBox, QSize size)
{
    return QRectF(normBox.x() * size.width(), (1.0 - normBox.bottom()) * size.height(),
                  normBox.width() * size.width(), normBox.height() * size.height())
        .toAlignedRect();
}

// Shared area divided by the area the two boxes cover together: 1 for equal boxes, 0 for boxes
// apart. Two boxes of 100 by 20, one moved down by 4, share 1600 of 2400 pixels and give 0.67. The
// areas are doubles, so the quotient is not cut to a whole number.
double overlap(const QRect &a, const QRect &b)
{
    const QRect common = a.intersected(b);
    const double inter = double(common.width()) * common.height();
    return inter / (double(a.width()) * a.height() + double(b.width()) * b.height() - inter);
}

// A small error allowance: one edit in eight characters, at least one.
bool readWell(const QString &read, const QString &truth)
{
    // toUcs4 counts code points, so a character stored as two UTF-16 units counts once. Nine
    // ideographs allow one edit, the 27 characters of "Translate the selected area" allow three.
    return editDistance(read, truth) <= std::max<int>(1, int(truth.toUcs4().size()) / 8);
}

// Every drawn line read, in reading order, within a small error allowance and in its place.
void checkLines(const RenderedScene &scene)
{
    const QList<RecognizedLine> lines = TextRecognizer::shared().recognize(scene.image());
    QStringList read;
    for (const RecognizedLine &line : lines)
        read << line.text;
    // The loop relies on equal counts to index both lists. A failing check returns from this
    // helper and not from the test that called it, so callers make checkLines their last step.
    QVERIFY2(lines.size() == scene.lines().size(), qPrintable(read.join(QStringLiteral(" / "))));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const RenderedScene::Line &truth = scene.lines()[i];
        QVERIFY2(
            readWell(lines[i].text, truth.text),
            qPrintable(QStringLiteral("read \"%1\" for \"%2\"").arg(lines[i].text, truth.text)));
        const QRect box = pixelBox(lines[i].normBox, scene.image().size());
        // More than half overlap tolerates a box a few pixels off, but not one that sits on a
        // neighbouring line.
        QVERIFY2(overlap(box, truth.box) > 0.5,
                 qPrintable(QStringLiteral("box %1,%2 %3x%4 for %5,%6 %7x%8")
                                .arg(box.x())
                                .arg(box.y())
                                .arg(box.width())
                                .arg(box.height())
                                .arg(truth.box.x())
                                .arg(truth.box.y())
                                .arg(truth.box.width())
                                .arg(truth.box.height())));
    }
}
// Its presence in the environment makes main run quitWhileReading instead of the tests; the value
// is not looked at.
const char kQuitWhileReading[] = "LUMIVANE_TEST_QUIT_WHILE_READING";

// The program quitting while captures are still being read: the application object goes while
// the recognitions run on the global pool, as when the user quits right after a capture.
int quitWhileReading(int argc, char *argv[])
{
    {
        // The inner block exists for this object: it is destroyed at the closing brace, before the
        // function returns and static objects are torn down.
        QGuiApplication application(argc, argv);
        application.setAttribute(Qt::AA_Use96Dpi, true);
        const QList<PanelScene> scenes = PanelScenes::all();
        // Every engine warm first, so the quit meets them reading, not loading.
        TextRecognizer::shared().recognize(scenes.first().rendered.image());
        for (const PanelScene &scene : scenes) {
            // Each job holds its own QImage, which shares the pixel data, so it does not depend on
            // the scene list that dies with the block.
            QThreadPool::globalInstance()->start(
                [image = scene.rendered.image()] { TextRecognizer::shared().recognize(image); });
        }
        // Gives the pool's threads time to start reading, but far too little to be sure of
        // finishing.
        QThread::msleep(20);
    }
    return 0;
}
} // namespace

class TestTextRecognizer : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once before the first test. The environment is isolated before the shared
    // recognizer is first used.
    void initTestCase()
    {
        TestEnvironment::isolate();
        TextRecognizer::shared().warmUp();
    }

    void cleansTesseractArtefacts_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("expected");
        QTest::newRow("trailing line feed") << "Settings\n"
                                            << "Settings";
        QTest::newRow("line feeds and paragraph end") << "Settings\n\n"
                                                      << "Settings";
        QTest::newRow("space between ideographs") << "設 定"
                                                  << "設定";
        QTest::newRow("several spaces between kana") << "を  開く"
                                                     << "を開く";
        QTest::newRow("Latin words keep their space") << "Open the window"
                                                      << "Open the window";
        QTest::newRow("CJK beside Latin keeps the space") << "開啟 Wi-Fi 設定"
                                                          << "開啟 Wi-Fi 設定";
        QTest::newRow("full-width punctuation") << "設定 ： 一般"
                                                << "設定：一般";
        QTest::newRow("ASCII marks stay as read") << "[公告] 名稱, 類型: 要儲存嗎?"
                                                  << "[公告] 名稱, 類型: 要儲存嗎?";
        QTest::newRow("a space beside a full-width bracket") << "FILE （デフォルト） に"
                                                             << "FILE（デフォルト）に";
        QTest::newRow("a mnemonic in brackets keeps them") << "否(N) 是(Y)"
                                                           << "否(N) 是(Y)";
        QTest::newRow("colon after a Latin word") << "Wi-Fi: 開啟"
                                                  << "Wi-Fi: 開啟";
        QTest::newRow("Latin punctuation stays") << "Hello, world (draft)?"
                                                 << "Hello, world (draft)?";
        QTest::newRow("colon before a Latin word") << "版本: 5.3"
                                                   << "版本: 5.3";
        QTest::newRow("Hangul words keep their space") << "한국어 설정"
                                                       << "한국어 설정";
        QTest::newRow("surrounding spaces kept") << " OK \n"
                                                 << " OK ";
    }
    void cleansTesseractArtefacts()
    {
        QFETCH(QString, raw);
        QFETCH(QString, expected);
        QCOMPARE(RecognizedTextCleaner::clean(raw), expected);
    }

    void readsRenderedLines_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<QColor>("ink");
        QTest::addColumn<QColor>("ground");
        QTest::addColumn<qreal>("ratio");
        const QStringList zh {QStringLiteral("翻譯引擎與目標語言"), QStringLiteral("顯示歷史紀錄"),
                              QStringLiteral("請調整玻璃板位置")};
        const QStringList en {QStringLiteral("General Settings"),
                              QStringLiteral("Translate the selected area"),
                              QStringLiteral("Show history window")};
        const QStringList ja {QStringLiteral("設定を開く"),
                              QStringLiteral("翻訳エンジンを選択してください"),
                              QStringLiteral("履歴を表示します")};
        // Latin words first: the line's shapes look English, but its CJK words must be read.
        const QStringList latinFirst {QStringLiteral("General Settings 一般設定"),
                                      QStringLiteral("Dark Mode 深色模式"),
                                      QStringLiteral("History 履歴を表示")};
        // The on-device engine's own languages are European ones: accents are read as shown.
        const QStringList es {QStringLiteral("Mañana los niños irán al jardín."),
                              QStringLiteral("¿Cómo estás?"), QStringLiteral("Guardar cambios")};
        const QColor black(0x20, 0x20, 0x20), white(0xf2, 0xf2, 0xf2);
        const QColor paper(0xfa, 0xfa, 0xfa), night(0x1e, 0x1f, 0x22);
        const QString sans = QStringLiteral("DejaVu Sans");
        QTest::newRow("es 13 px light") << es << sans << 13 << black << paper << 1.0;
        QTest::newRow("es 15 px dark") << es << kTc << 15 << white << night << 1.0;
        QTest::newRow("es 13 pt at 2x") << es << sans << 13 << black << paper << 2.0;
        QTest::newRow("zh-Hant 13 px light") << zh << kTc << 13 << black << paper << 1.0;
        QTest::newRow("zh-Hant 20 px dark") << zh << kTc << 20 << white << night << 1.0;
        QTest::newRow("en 13 px light") << en << kTc << 13 << black << paper << 1.0;
        QTest::newRow("en 16 px dark") << en << kTc << 16 << white << night << 1.0;
        QTest::newRow("ja 15 px light") << ja << kJp << 15 << black << paper << 1.0;
        QTest::newRow("ja 20 px dark") << ja << kJp << 20 << white << night << 1.0;
        QTest::newRow("zh-Hant 13 pt at 2x") << zh << kTc << 13 << black << paper << 2.0;
        QTest::newRow("ja 15 pt dark at 2x") << ja << kJp << 15 << white << night << 2.0;
        QTest::newRow("en 13 pt dark at 2x") << en << kTc << 13 << white << night << 2.0;
        QTest::newRow("Latin first, then CJK, 15 px light")
            << latinFirst << kJp << 15 << black << paper << 1.0;
        QTest::newRow("Latin first, then CJK, 13 px dark")
            << latinFirst << kJp << 13 << white << night << 1.0;
        QTest::newRow("Latin first, then CJK, 16 px dark")
            << latinFirst << kJp << 16 << white << night << 1.0;
    }
    void readsRenderedLines()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, family);
        QFETCH(int, pixelSize);
        QFETCH(QColor, ink);
        QFETCH(QColor, ground);
        QFETCH(qreal, ratio);
        RenderedScene scene(QSize(480, 280), ground, ratio);
        for (int i = 0; i < texts.size(); ++i)
            scene.addLine(texts[i], QPoint(16, 24 + i * pixelSize * 3), pixelSize, ink, family);

        checkLines(scene);
    }

    // A terminal set in a CJK monospace font gives every character a full-width cell: each row
    // is still one line, Latin words beside CJK ones included, and reads as shown.
    void readsLetterSpacedTerminalRows_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("Chinese with options") << QStringList {
            QStringLiteral("與 -dR --preserve=all 相同。"), QStringLiteral("複製檔案和目錄。")};
        QTest::newRow("Japanese with a Latin word")
            << QStringList {QStringLiteral("FILE（デフォルトは標準出力）に"),
                            QStringLiteral("ファイルをコピーします。")};
        QTest::newRow("English") << QStringList {QStringLiteral("Copy SOURCE to DEST."),
                                                 QStringLiteral("Remove the file.")};
    }
    void readsLetterSpacedTerminalRows()
    {
        QFETCH(QStringList, texts);
        RenderedScene scene(QSize(560, 120), Qt::white);
        for (int i = 0; i < texts.size(); ++i)
            scene.addTerminalLine(texts[i], QPoint(6, 16 + i * 22), 13, Qt::black, true);
        // Each row one line, read as shown but for the width of its marks and its spaces. Kana
        // a cell apart read less well than set tight: two edits are allowed in a short row.
        const auto plain = [](const QString &text) {
            return text.normalized(QString::NormalizationForm_KC).remove(QLatin1Char(' '));
        };
        const auto readWell = [](const QString &read, const QString &truth) {
            return editDistance(read, truth) <= std::max<int>(2, int(truth.toUcs4().size()) / 6);
        };
        const QList<RecognizedLine> lines = TextRecognizer::shared().recognize(scene.image());
        QCOMPARE(lines.size(), texts.size());
        for (qsizetype i = 0; i < lines.size(); ++i)
            QVERIFY2(
                readWell(plain(lines[i].text), plain(texts[i])),
                qPrintable(QStringLiteral("read \"%1\" for \"%2\"").arg(lines[i].text, texts[i])));
    }

    // Icons are not text: a dialog's question-mark icon beside its message, check boxes and a
    // radio button give no line of their own; a single glyph that reads surely still does.
    void iconsAreNotRead()
    {
        const QColor ink(0x20, 0x20, 0x20);
        RenderedScene scene(QSize(480, 200), QColor(0xf4, 0xf3, 0xf2));
        // A dialog's question icon: a blue disc with a white mark.
        scene.fillRect(QRect(16, 16, 40, 40), QColor(0x3a, 0x6e, 0xc0), 20);
        scene.addLine(QStringLiteral("?"), QPoint(27, 18), 28, Qt::white,
                      QStringLiteral("DejaVu Sans"), QFont::Bold);
        const QStringList labels {QStringLiteral("Mañana los niños irán al jardín."),
                                  QStringLiteral("Dark appearance"),
                                  QStringLiteral("Launch at login")};
        scene.addLine(labels[0], QPoint(72, 28), 15, ink);
        scene.addLine(labels[1], QPoint(60, 90), 15, ink);
        scene.addLine(labels[2], QPoint(60, 130), 15, ink);
        scene.addLine(QStringLiteral("是"), QPoint(400, 170), 15, ink);
        // Check boxes and a radio button far from their labels: outlined squares with white
        // insides, and a circle.
        for (const int y : {90, 130}) {
            scene.fillRect(QRect(24, y + 2, 14, 14), Qt::white, 2);
            scene.outlineRect(QRect(24, y + 2, 14, 14), QColor(0x8a, 0x8a, 0x8a), 2);
        }
        scene.fillRect(QRect(300, 92, 14, 14), Qt::white, 7);
        scene.outlineRect(QRect(300, 92, 14, 14), QColor(0x8a, 0x8a, 0x8a), 7);
        QStringList read;
        for (const RecognizedLine &line : TextRecognizer::shared().recognize(scene.image()))
            read << line.text;
        QCOMPARE(read, labels + QStringList {QStringLiteral("是")});
    }

    // The same screen at a higher scale (its pixels twice the points, or one and a half times)
    // gives the same lines: a dialog with a question icon, a message with accents and a
    // two-column list of English and Chinese names, as a HiDPI desktop draws it, the text at the
    // screen's scale and the icon a bitmap the toolkit scales up, soft-edged.
    void sameLinesAtEveryScale_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("1.5x") << qreal(1.5);
        QTest::newRow("2x") << qreal(2);
    }
    void sameLinesAtEveryScale()
    {
        QFETCH(qreal, scale);
        const auto readAt = [](qreal ratio) {
            const QColor ink(0x2e, 0x34, 0x36);
            RenderedScene scene(QSize(480, 240), QColor(0xf6, 0xf5, 0xf4), ratio);
            scene.addLine(QStringLiteral("Mañana los niños irán al jardín."), QPoint(72, 20), 15,
                          ink);
            scene.addLine(QStringLiteral("¿Cómo estás?"), QPoint(72, 42), 15, ink);
            const QStringList names {QStringLiteral("English"),  QStringLiteral("英文"),
                                     QStringLiteral("Japanese"), QStringLiteral("日文"),
                                     QStringLiteral("Korean"),   QStringLiteral("韓文")};
            for (int row = 0; row < 3; ++row) {
                scene.addLine(names[row * 2], QPoint(24, 100 + row * 26), 14, ink);
                scene.addLine(names[row * 2 + 1], QPoint(160, 100 + row * 26), 14, ink);
            }
            // The icon's bitmap at one pixel per point: a blue diamond with a light rim and a
            // white question mark.
            QImage icon(48, 48, QImage::Format_ARGB32_Premultiplied);
            icon.fill(Qt::transparent);
            {
                QPainter painter(&icon);
                painter.setRenderHint(QPainter::Antialiasing);
                const QPolygonF diamond {{24, 2}, {46, 24}, {24, 46}, {2, 24}};
                QLinearGradient fill(0, 0, 0, 48);
                fill.setColorAt(0, QColor(0x9d, 0xbd, 0xe4));
                fill.setColorAt(1, QColor(0x3d, 0x6c, 0xb0));
                painter.setPen(QPen(QColor(0x52, 0x7d, 0xb8), 2));
                painter.setBrush(fill);
                painter.drawPolygon(diamond);
                painter.setPen(QPen(QColor(0xe8, 0xf0, 0xfa, 200), 1.5));
                painter.setBrush(Qt::NoBrush);
                painter.drawPolygon(QPolygonF {{24, 6}, {42, 24}, {24, 42}, {6, 24}});
                QFont font(QStringLiteral("DejaVu Sans"));
                font.setPixelSize(24);
                font.setBold(true);
                painter.setFont(font);
                painter.setPen(Qt::white);
                painter.drawText(QRect(0, 0, 48, 48), Qt::AlignCenter, QStringLiteral("?"));
            }
            QImage screen = scene.image();
            QPainter painter(&screen);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRect(12, 14, 48, 48), icon);
            painter.end();
            QStringList read;
            for (const RecognizedLine &line : TextRecognizer::shared().recognize(screen))
                read << line.text;
            return read;
        };
        const QStringList atOne = readAt(1);
        const QStringList scaled = readAt(scale);
        const QString shown = atOne.join(QStringLiteral(" / ")) + QStringLiteral(" at 1x, ")
            + scaled.join(QStringLiteral(" / ")) + QStringLiteral(" scaled");
        QVERIFY2(atOne.size() == 8, qPrintable(shown));
        QVERIFY2(scaled == atOne, qPrintable(shown));
    }

    // A line the capture's edge cuts through (only part of its glyphs inside) is left out; the
    // whole lines beside it are read.
    void linesCutByTheEdgeAreLeftOut_data()
    {
        QTest::addColumn<int>("cutAt"); // where the cut line's top is drawn
        QTest::newRow("top half outside") << -9;
        QTest::newRow("bottom half outside") << 111;
    }
    void linesCutByTheEdgeAreLeftOut()
    {
        QFETCH(int, cutAt);
        const QColor ink(0x20, 0x20, 0x20);
        RenderedScene scene(QSize(480, 120), QColor(0xfa, 0xfa, 0xfa));
        scene.addLine(QStringLiteral("顯示歷史紀錄"), QPoint(16, 30), 15, ink);
        scene.addLine(QStringLiteral("Show history window"), QPoint(16, 70), 15, ink);
        RenderedScene withCut = scene;
        withCut.addLine(QStringLiteral("翻譯引擎與目標語言"), QPoint(16, cutAt), 15, ink);
        const QList<RecognizedLine> lines = TextRecognizer::shared().recognize(withCut.image());
        QStringList read;
        for (const RecognizedLine &line : lines)
            read << line.text;
        QCOMPARE(read, (QStringList {scene.lines()[0].text, scene.lines()[1].text}));
    }

    // Marks next to CJK come out as the screen shows them: ASCII brackets and commas stay ASCII,
    // full-width ones full-width, and a bracket never turns into another kind.
    void keepsMarksAsShown_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("family");
        QTest::newRow("ASCII brackets") << QStringLiteral("系統(測試)版本") << kTc;
        QTest::newRow("full-width brackets") << QStringLiteral("系統（測試）版本") << kTc;
        QTest::newRow("ASCII square brackets") << QStringLiteral("[公告]系統版本") << kTc;
        QTest::newRow("full-width comma and colon")
            << QStringLiteral("名稱，類型：一般設定") << kTc;
        QTest::newRow("ASCII comma and colon") << QStringLiteral("名稱, 類型: 一般設定") << kTc;
        QTest::newRow("Japanese full-width brackets")
            << QStringLiteral("ファイル（標準出力）に書き込む") << kJp;
        // A terminal set in a CJK monospace font: every character in a cell as wide as a CJK
        // one, a full-width mark in two.
        QTest::newRow("terminal, full-width brackets")
            << QStringLiteral("FILE（デフォルトは標準出力）に") << kTerminal;
        QTest::newRow("terminal, ASCII brackets")
            << QStringLiteral("FILE(デフォルトは標準出力)に") << kTerminal;
        QTest::newRow("terminal, Chinese full-width brackets")
            << QStringLiteral("複製（檔案）和目錄") << kTerminal;
    }
    void keepsMarksAsShown()
    {
        QFETCH(QString, text);
        QFETCH(QString, family);
        RenderedScene scene(QSize(560, 80), QColor(0xfa, 0xfa, 0xfa));
        const QColor ink(0x20, 0x20, 0x20);
        if (family == kTerminal)
            scene.addTerminalLine(text, QPoint(16, 24), 13, ink, true);
        else
            scene.addLine(text, QPoint(16, 24), 15, ink, family);
        const QList<RecognizedLine> lines = TextRecognizer::shared().recognize(scene.image());
        QCOMPARE(lines.size(), 1);
        // Kana a cell apart read less surely than set tight: there, only the marks must match.
        if (family == kTerminal)
            QCOMPARE(marksOf(lines.first().text), marksOf(text));
        else
            QCOMPARE(lines.first().text, text);
    }

    // A line of kanji alone on a Japanese screen comes out in the Japanese forms the screen
    // shows; such a line on a Chinese screen keeps the Chinese forms.
    void kanjiLinesFollowTheScreen_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("family");
        // The lines that must appear exactly, separated by a vertical bar.
        QTest::addColumn<QString>("kanjiLine");
        // Two lines with kana mark the screen as Japanese, and the two of kanji alone have to
        // follow them.
        QTest::newRow("Japanese screen")
            << QStringList {QStringLiteral("表示の設定を変更します"), QStringLiteral("説明書"),
                            QStringLiteral("文字の大きさを選択してください"),
                            QStringLiteral("検索結果")}
            << kJp << QStringLiteral("説明書|検索結果");
        QTest::newRow("Chinese screen")
            << QStringList {QStringLiteral("說明書"), QStringLiteral("翻譯引擎與目標語言"),
                            QStringLiteral("顯示歷史紀錄")}
            << kTc << QStringLiteral("說明書");
    }
    void kanjiLinesFollowTheScreen()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, family);
        QFETCH(QString, kanjiLine);
        RenderedScene scene(QSize(480, 280), QColor(0xfa, 0xfa, 0xfa));
        for (int i = 0; i < texts.size(); ++i)
            scene.addLine(texts[i], QPoint(16, 24 + i * 45), 15, QColor(0x20, 0x20, 0x20), family);
        QStringList read;
        for (const RecognizedLine &line : TextRecognizer::shared().recognize(scene.image()))
            read.append(line.text);
        // An exact match is needed. readWell allows at least one edit, so it would accept 說明書 for
        // 説明書, the very difference this test is about.
        for (const QString &expected : kanjiLine.split(QLatin1Char('|')))
            QVERIFY2(read.contains(expected), qPrintable(read.join(QLatin1Char('/'))));
    }

    // Light text on a dark fill inside a light page: a table's header, a selected list row, a
    // dark badge.
    void readsLightTextOnDarkFills_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("fill");
        // Pixels of fill above and below the text; the sides get 8 more.
        QTest::addColumn<int>("padding");
        QTest::addColumn<int>("pixelSize");
        const QColor charcoal(0x33, 0x33, 0x33), navy(0x1f, 0x3a, 0x5f), teal(0x00, 0x69, 0x6b);
        QTest::newRow("table header, tight") << QStringLiteral("份數") << charcoal << 2 << 13;
        QTest::newRow("table header") << QStringLiteral("份數") << navy << 5 << 13;
        QTest::newRow("selected row") << QStringLiteral("列印份數與紙張") << teal << 4 << 14;
        QTest::newRow("badge with Latin") << QStringLiteral("Copies 份數") << charcoal << 3 << 13;
    }
    void readsLightTextOnDarkFills()
    {
        QFETCH(QString, text);
        QFETCH(QColor, fill);
        QFETCH(int, padding);
        QFETCH(int, pixelSize);
        RenderedScene scene(QSize(480, 160), QColor(0xfa, 0xfa, 0xfa));
        scene.addLine(QStringLiteral("印表機設定"), QPoint(20, 20), 15, QColor(0x20, 0x20, 0x20));
        // The fill must be drawn before the text but is sized from the text's box. Drawing the
        // text in a throwaway scene of the same size first gives that box.
        RenderedScene probe(QSize(480, 160), Qt::white);
        const QRect box = probe.addLine(text, QPoint(40, 80), pixelSize, Qt::black);
        // With padding 2 the fill leaves 2 pixels above and below the letters and 10 at each side,
        // so the dark edge runs very close to the text.
        scene.fillRect(box.adjusted(-padding - 8, -padding, padding + 8, padding), fill);
        scene.addLine(text, QPoint(40, 80), pixelSize, QColor(0xf5, 0xf5, 0xf5));
        // Two lines are expected, the heading on the light page first and then the one on the
        // fill.
        checkLines(scene);
    }

    // A browser's dark table header: bold, unhinted light text in cells side by side. At 14 px
    // the strokes of a bold 數 leave no gaps; an engine that takes every blob filling more than
    // 70 % of its box for a speck reads "段落數" as nothing.
    void readsEveryCellOfADarkTableHeader()
    {
        RenderedScene scene(QSize(330, 70), Qt::white);
        scene.fillRect(QRect(0, 10, 330, 30), QColor(0x32, 0x3f, 0x4b));
        const QColor border(0x3e, 0x4c, 0x59);
        for (int x : {116, 189, 249})
            scene.drawLine(QLine(x, 10, x, 39), border);
        const QStringList cells {QStringLiteral("檔案"), QStringLiteral("語言"),
                                 QStringLiteral("段落數"), QStringLiteral("行數")};
        const int lefts[] = {10, 126, 199, 259};
        for (qsizetype i = 0; i < cells.size(); ++i)
            scene.addLine(cells[i], QPoint(lefts[i], 14), 14, QColor(0xe4, 0xe7, 0xeb),
                          QStringLiteral("Noto Sans CJK TC"), QFont::Bold, QFont::PreferNoHinting);
        checkLines(scene);
    }

    void readsPanelScenesLineByLine_data()
    {
        QTest::addColumn<int>("index");
        // The column carries an index and not the scene, so PanelScenes::all() must give the same
        // scenes in the same order on each call.
        const QList<PanelScene> scenes = PanelScenes::all();
        for (qsizetype i = 0; i < scenes.size(); ++i)
            QTest::newRow(qPrintable(scenes[i].kind)) << int(i);
    }
    void readsPanelScenesLineByLine()
    {
        QFETCH(int, index);
        // The temporary list lives until the end of the whole statement, so the scene passed by
        // reference stays valid while checkLines runs.
        checkLines(PanelScenes::all()[index].rendered);
    }

    // The capture road may start a new recognition while an older one still runs: they share
    // the engines, and each gets its own lines.
    void concurrentRecognitionsKeepTheirOwnLines()
    {
        const QList<PanelScene> scenes = PanelScenes::all();
        QList<QFuture<QStringList>> runs;
        for (const PanelScene &scene : scenes) {
            // Every scene is started before any result is fetched, so the recognitions overlap and
            // compete for the same engines.
            runs.append(QtConcurrent::run([&scene] {
                QStringList read;
                for (const RecognizedLine &line :
                     TextRecognizer::shared().recognize(scene.rendered.image()))
                    read << line.text;
                return read;
            }));
        }
        for (qsizetype i = 0; i < scenes.size(); ++i) {
            // result() blocks until that run is done. Runs are fetched in scene order, whichever
            // finishes first, so index i names the same scene in both lists.
            const QStringList read = runs[i].result();
            QCOMPARE(read.size(), scenes[i].rendered.lines().size());
            for (qsizetype j = 0; j < read.size(); ++j) {
                const QString &truth = scenes[i].rendered.lines()[j].text;
                // A line that slipped in from another recognition would differ from this scene's
                // text by far more than the allowance.
                QVERIFY2(readWell(read[j], truth), qPrintable(read[j]));
            }
        }
    }

    void dropsLinesBelowTheMinimumHeight()
    {
        RenderedScene scene(QSize(480, 280), Qt::white);
        scene.addLine(QStringLiteral("General Settings"), QPoint(16, 40), 14, Qt::black);
        // The same picture is read twice. The default limit keeps the line, so the empty result at
        // 0.2 comes from the limit and not from a line that could not be read.
        QCOMPARE(TextRecognizer::shared().recognize(scene.image()).size(), 1);
        QVERIFY(TextRecognizer::shared().recognize(scene.image(), 0.2).isEmpty());
    }

    // Engines still reading at the quit are freed while Tesseract's shared dictionaries live.
    void quittingWhileReadingEndsCleanly()
    {
        const QString fault = uncleanExitOfThisProgramWith(kQuitWhileReading);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void emptyImagesGiveNoLines_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::newRow("null image") << QImage();
        QImage plain(480, 280, QImage::Format_RGB32);
        // A new QImage has undefined pixels, so it must be filled before it can count as plain.
        plain.fill(QColor(0x33, 0x66, 0x99));
        QTest::newRow("plain colour") << plain;
    }
    void emptyImagesGiveNoLines()
    {
        QFETCH(QImage, image);
        QVERIFY(TextRecognizer::shared().recognize(image).isEmpty());
    }
};

// Written by hand instead of using QTEST_MAIN, because the child road has to branch off before an
// application object exists.
int main(int argc, char *argv[])
{
    // This check comes first because quitWhileReading creates its own QGuiApplication, and Qt
    // allows one per process at a time.
    if (qEnvironmentVariableIsSet(kQuitWhileReading))
        return quitWhileReading(argc, argv);
    QGuiApplication application(argc, argv);
    // Fixes the logical resolution at 96 DPI, so font sizes do not vary with the machine's screen.
    application.setAttribute(Qt::AA_Use96Dpi, true);
    TestTextRecognizer test;
    // qExec returns a non-zero value when a test failed, which makes it usable as the exit code.
    return QTest::qExec(&test, argc, argv);
}
#include "tst_TextRecognizer.moc"
