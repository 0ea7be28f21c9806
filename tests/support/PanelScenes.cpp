/*
 * Draws fixed screens of text with RenderedScene and hands them out with a label. Each builder
 * fills its grounds first and adds the text on top, from top to bottom and left to right. That
 * order matters, because addLine() also appends the line to the scene's truth list. Positions are
 * worked out by hand to fit the canvas, so a longer text, a larger size or another row needs its
 * space checked.
 */
#include "support/PanelScenes.h"

#include <tuple>
#include <utility>

namespace PanelScenes {
namespace {
// Chinese and Japanese share code points whose glyphs differ in shape, so each text names the
// family of its language. Lines in English alone use the Chinese family.
const QString kTc = QStringLiteral("Noto Sans CJK TC");
const QString kJp = QStringLiteral("Noto Sans CJK JP");

// A line to draw and the font family to draw it with.
struct Text
{
    QString text;
    QString family;
};

// Seven lines shared by the scenes that lines() builds, so those differ only in colour and text
// size.
const QList<Text> kMixed {
    {QStringLiteral("翻譯引擎與目標語言"), kTc},
    {QStringLiteral("Translate the selected area"), kTc},
    {QStringLiteral("翻訳エンジンを選択してください"), kJp},
    {QStringLiteral("顯示歷史紀錄"), kTc},
    {QStringLiteral("Show history window"), kTc},
    {QStringLiteral("履歴を表示します"), kJp},
    {QStringLiteral("請調整玻璃板位置或大小"), kTc},
};

// Draws kMixed down a single column. sizes must not be empty, as its length is the divisor that
// picks each line's size.
RenderedScene lines(const QColor &ground, const QColor &ink, const QList<int> &sizes)
{
    RenderedScene scene(QSize(480, 280), ground);
    int y = 14;
    for (qsizetype i = 0; i < kMixed.size(); ++i) {
        const int size = sizes[i % sizes.size()];
        scene.addLine(kMixed[i].text, QPoint(18, y), size, ink, kMixed[i].family);
        // The step grows with the line just drawn, 24 pixels after a 13 px line and 38 after a 20
        // px one. With those four sizes the last line starts at y = 188, well inside the 280
        // pixels.
        y += size * 2 - 2;
    }
    return scene;
}

RenderedScene twoColumns()
{
    RenderedScene scene(QSize(480, 280), QColor(0xf5, 0xf5, 0xf7));
    // Several rows put different languages side by side, so a reader that merges the columns would
    // mix scripts within a line.
    const QList<std::pair<Text, Text>> rows {
        {{QStringLiteral("介面語言"), kTc}, {QStringLiteral("Traditional Chinese"), kTc}},
        {{QStringLiteral("Target language"), kTc}, {QStringLiteral("日本語に翻訳"), kJp}},
        {{QStringLiteral("翻譯引擎"), kTc}, {QStringLiteral("Google Cloud"), kTc}},
        {{QStringLiteral("ホットキー"), kJp}, {QStringLiteral("自動複製結果"), kTc}},
        {{QStringLiteral("Launch at login"), kTc}, {QStringLiteral("開機時啟動"), kTc}},
        {{QStringLiteral("外観モード"), kJp}, {QStringLiteral("Dark appearance"), kTc}},
    };
    // Six rows at a pitch of 42 start at 16 and end with one at 226.
    int y = 16;
    for (const auto &[left, right] : rows) {
        // Left comes before right within each row, so the truth runs row by row and not column by
        // column. A left text has to end before x = 250, where the right one starts.
        scene.addLine(left.text, QPoint(18, y), 15, QColor(0x33, 0x33, 0x33), left.family);
        scene.addLine(right.text, QPoint(250, y), 15, QColor(0x55, 0x55, 0x55), right.family);
        y += 42;
    }
    return scene;
}

RenderedScene buttons()
{
    RenderedScene scene(QSize(480, 280), QColor(0xfb, 0xfb, 0xfb));
    scene.addLine(QStringLiteral("請選擇要使用的翻譯引擎"), QPoint(18, 16), 16,
                  QColor(0x22, 0x22, 0x22), kTc);
    // Listed two to a row from left to right, as the loop adds the labels to the truth in this
    // order.
    const QList<std::tuple<QRect, QColor, Text>> buttons {
        {QRect(18, 60, 130, 34), QColor(0x1a, 0x73, 0xe8), {QStringLiteral("Translate"), kTc}},
        {QRect(170, 60, 130, 34), QColor(0x18, 0x80, 0x38), {QStringLiteral("開始翻譯"), kTc}},
        {QRect(18, 120, 150, 34), QColor(0xd9, 0x30, 0x25), {QStringLiteral("キャンセル"), kJp}},
        {QRect(190, 120, 150, 34), QColor(0x8e, 0x44, 0xad), {QStringLiteral("Settings"), kTc}},
        {QRect(18, 180, 170, 34), QColor(0xf2, 0x99, 0x00), {QStringLiteral("保存する"), kJp}},
        {QRect(210, 180, 170, 34), QColor(0x30, 0x30, 0x30), {QStringLiteral("重新擷取畫面"), kTc}},
    };
    for (const auto &[rect, fill, label] : buttons) {
        // The fill has to come first, or it would cover the label. The label starts 14 pixels in
        // and 8 down, so the first button's is at (32, 68).
        scene.fillRect(rect, fill, 6);
        scene.addLine(label.text, QPoint(rect.x() + 14, rect.y() + 8), 15, Qt::white, label.family);
    }
    // Added last because it lies below the buttons.
    scene.addLine(QStringLiteral("Changes are saved automatically"), QPoint(18, 240), 13,
                  QColor(0x66, 0x66, 0x66), kTc);
    return scene;
}

RenderedScene colouredGrounds()
{
    RenderedScene scene(QSize(480, 280), QColor(0xff, 0xf4, 0xd6));
    // Both bands are painted before any text. The background stays visible in the top 100 rows,
    // this band takes rows 100 to 179 and the next one the remaining 100.
    scene.fillRect(QRect(0, 100, 480, 80), QColor(0x0f, 0x76, 0x6e));
    scene.fillRect(QRect(0, 180, 480, 100), QColor(0xe3, 0xf2, 0xfd));
    scene.addLine(QStringLiteral("今日の天気は晴れです"), QPoint(18, 18), 17,
                  QColor(0x5d, 0x40, 0x37), kJp);
    scene.addLine(QStringLiteral("Weather forecast for Taipei"), QPoint(18, 56), 15,
                  QColor(0x5d, 0x40, 0x37), kTc);
    // The two lines on the dark band use light ink, the other four dark ink on light grounds.
    scene.addLine(QStringLiteral("系統通知已開啟"), QPoint(18, 112), 18, QColor(0xe0, 0xf2, 0xf1),
                  kTc);
    scene.addLine(QStringLiteral("Notifications are on"), QPoint(18, 146), 14,
                  QColor(0xe0, 0xf2, 0xf1), kTc);
    scene.addLine(QStringLiteral("変更を保存しました"), QPoint(18, 196), 16,
                  QColor(0x0d, 0x47, 0xa1), kJp);
    scene.addLine(QStringLiteral("最後更新時間為下午三點"), QPoint(18, 236), 15,
                  QColor(0x0d, 0x47, 0xa1), kTc);
    return scene;
}

RenderedScene mixedScripts()
{
    RenderedScene scene(QSize(480, 280), Qt::white);
    // Each line is drawn in one call with one family, so its Latin words and digits come from the
    // same font request as the characters around them.
    const QList<Text> texts {
        {QStringLiteral("開啟 Wi-Fi 設定"), kTc},
        {QStringLiteral("使用 Google 翻譯引擎"), kTc},
        {QStringLiteral("Bluetooth をオンにする"), kJp},
        {QStringLiteral("版本 1.2.0 已可下載"), kTc},
        {QStringLiteral("Safari で開く"), kJp},
        {QStringLiteral("連接 Apple ID 帳號"), kTc},
    };
    int y = 16;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        // The sizes cycle through 14, 16 and 18, while the pitch stays at 42 whatever the size.
        const int size = 14 + int(i % 3) * 2;
        scene.addLine(texts[i].text, QPoint(18, y), size, QColor(0x20, 0x20, 0x20),
                      texts[i].family);
        y += 42;
    }
    return scene;
}

} // namespace

// Kept apart from all(), whose scenes share one canvas size; this one is 64 pixels taller.
PanelScene dense()
{
    RenderedScene scene(QSize(480, 344), QColor(0xfa, 0xfa, 0xfa));
    const QList<Text> texts {
        {QStringLiteral("翻譯引擎與目標語言設定"), kTc},
        {QStringLiteral("Translate the selected area of the screen"), kTc},
        {QStringLiteral("翻訳エンジンを選択してください"), kJp},
        {QStringLiteral("顯示歷史紀錄與最近的翻譯結果"), kTc},
        {QStringLiteral("Show the history window after each capture"), kTc},
        {QStringLiteral("履歴を表示します。削除もできます"), kJp},
        {QStringLiteral("請調整玻璃板位置或大小後再試一次"), kTc},
        {QStringLiteral("Changes are saved automatically"), kTc},
        {QStringLiteral("ホットキーを変更するにはクリック"), kJp},
        {QStringLiteral("系統通知已開啟，可以在設定中關閉"), kTc},
        {QStringLiteral("Launch Lumivane when you log in"), kTc},
        {QStringLiteral("外観モードとフォントの大きさ"), kJp},
        {QStringLiteral("自動複製翻譯結果到剪貼簿"), kTc},
        {QStringLiteral("Remote engines need your permission"), kTc},
        {QStringLiteral("文字を認識して翻訳を表示します"), kJp},
        {QStringLiteral("最後更新時間為下午三點二十分"), kTc},
        {QStringLiteral("Weather forecast for Taipei and Tokyo"), kTc},
        {QStringLiteral("今日の天気は晴れのち曇りです"), kJp},
        {QStringLiteral("選擇介面語言與字型大小"), kTc},
        {QStringLiteral("Double-click the glass to translate"), kTc},
        {QStringLiteral("変更を保存しました"), kJp},
    };
    // The last of the 21 lines starts at 4 + 20 * 16 = 324, which leaves 20 pixels for it. One
    // more line would start at 340 and be cut off.
    int y = 4;
    for (const Text &text : texts) {
        scene.addLine(text.text, QPoint(12, y), 13, QColor(0x22, 0x22, 0x22), text.family);
        y += 16;
    }
    return {QStringLiteral("dense 480x344 13 px"), scene};
}

// Renders every scene anew on each call, so a caller that needs them repeatedly should keep the
// list.
QList<PanelScene> all()
{
    const QColor ink(0x1f, 0x1f, 0x1f), paper(0xfa, 0xfa, 0xfa);
    // The first three scenes have the same texts and isolate one change each: the first is the
    // base, the second swaps the colours, the third holds the text at 13 px.
    return {
        {QStringLiteral("light, 13-20 px"), lines(paper, ink, {13, 15, 17, 20})},
        {QStringLiteral("dark theme"),
         lines(QColor(0x1e, 0x1f, 0x22), QColor(0xe8, 0xe8, 0xe8), {13, 15, 17, 20})},
        {QStringLiteral("13 px text"), lines(paper, QColor(0x44, 0x44, 0x44), {13})},
        {QStringLiteral("two columns"), twoColumns()},
        {QStringLiteral("buttons"), buttons()},
        {QStringLiteral("coloured grounds"), colouredGrounds()},
        {QStringLiteral("mixed scripts"), mixedScripts()},
    };
}

} // namespace PanelScenes
