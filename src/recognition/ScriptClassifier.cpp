#include "recognition/ScriptClassifier.h"

#include "recognition/InkSegments.h"

#include <algorithm>
#include <vector>

namespace ScriptClassifier {
namespace {

bool isKana(uint c)
{
    return (c >= 0x3041 && c <= 0x30FF && c != 0x30FB) || (c >= 0x31F0 && c <= 0x31FF)
        || (c >= 0xFF66 && c <= 0xFF9D);
}

bool isHan(uint c)
{
    return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF)
        || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x3FFFF) || c == 0x3005;
}

bool isHangul(uint c)
{
    return (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF)
        || (c >= 0x3130 && c <= 0x318F);
}

bool isLatinLetter(uint c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')
        || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0xFF21 && c <= 0xFF3A)
        || (c >= 0xFF41 && c <= 0xFF5A);
}

struct Letters
{
    int kana = 0, hiragana = 0, han = 0, hangul = 0, latin = 0;
};

Letters lettersOf(const QString &text)
{
    Letters letters;
    for (uint c : text.toUcs4()) {
        letters.kana += isKana(c);
        letters.hiragana += c >= 0x3041 && c <= 0x309F;
        letters.han += isHan(c);
        letters.hangul += isHangul(c);
        letters.latin += isLatinLetter(c);
    }
    return letters;
}

// Whether a reading shows the script of the model that made it. The CJK models know Latin
// letters too, so a CJK reading with Latin words fits when its CJK part does.
bool fitsItsModel(const Reading &reading)
{
    const Letters letters = lettersOf(reading.text);
    switch (reading.language) {
    case RecognitionLanguage::latin:
        return letters.kana + letters.han + letters.hangul == 0;
    case RecognitionLanguage::japanese:
        return letters.kana > 0 && letters.hangul == 0;
    case RecognitionLanguage::traditionalChinese:
        break;
    }
    return letters.kana == 0 && letters.hangul == 0 && (letters.han > 0 || letters.latin == 0);
}

// A reading this sure of its own script is not beaten by another model's reading of the line.
constexpr int kSettlingConfidence = 90;

// Japanese writes kanji alone in short labels (設定, 個人情報); a longer line of Han without a
// single kana is Chinese, even on a Japanese screen.
constexpr int kLeastHanOfAChineseSentence = 10;

// On a Japanese screen the Japanese reading of a kanji line counts when it is about as sure as
// the Chinese one: kanji read right score within a few points in both models.
constexpr int kScreenLanguageMargin = 10;

// How many times a column of the segment crosses ink, on average, and how much of the
// segment's cell (its width by the line's height) is ink.
struct Stroke
{
    double crossings = 0;
    double density = 0;
};

Stroke strokeOf(const QImage &grey, const InkSegments::Segment &s, double lineHeight)
{
    int runs = 0, ink = 0;
    for (int x = s.left; x < s.left + s.width; ++x) {
        bool inside = false;
        for (int y = s.top; y <= s.bottom; ++y) {
            const bool on = grey.constScanLine(y)[x] < InkSegments::kInk;
            runs += on && !inside;
            ink += on;
            inside = on;
        }
    }
    return {double(runs) / s.width, ink / (s.width * lineHeight)};
}

} // namespace

Script scriptOf(const QString &text)
{
    const Letters letters = lettersOf(text);
    if (letters.hangul > 0)
        return Script::hangul;
    if ((letters.kana > 0 || letters.han > 0) && letters.latin >= 2)
        return Script::mixed;
    if (letters.kana > 0)
        return Script::kana;
    if (letters.han > 0)
        return Script::han;
    return letters.latin > 0 ? Script::latin : Script::none;
}

QList<RecognitionLanguage> candidatesFor(const QImage &line)
{
    using L = RecognitionLanguage;
    const QList<L> unsure {L::latin, L::japanese, L::traditionalChinese};
    const std::vector<InkSegments::Segment> segments = InkSegments::of(line);
    if (segments.empty())
        return unsure;
    int top = line.height(), bottom = 0;
    for (const InkSegments::Segment &s : segments) {
        top = std::min(top, s.top);
        bottom = std::max(bottom, s.bottom);
    }
    const double height = bottom - top + 1;
    if (height < 6)
        return unsure;
    // Lower-case Latin letters stand on the baseline with their tops well below the line's
    // top; CJK characters fill square cells of the line's full height. Kana are tall but drawn
    // with few strokes: a column crosses ink about once or twice, where it crosses an ideograph
    // three or four times. Kana with more strokes (を, ま) are still narrower and lighter than
    // the ideographs beside them, which fill their cells.
    double total = 0, middleBand = 0, square = 0, tall = 0, simple = 0, kanaLike = 0, slim = 0;
    for (const InkSegments::Segment &s : segments) {
        const double relTop = (s.top - top) / height, relBottom = (s.bottom - top) / height;
        const double h = (s.bottom - s.top + 1) / height, w = s.width / height;
        total += s.width;
        // A monospace font's tall lower case starts a little higher; kana that high are taller.
        const bool lowTop = relTop >= 0.22 || (relTop >= 0.17 && h <= 0.62);
        if (lowTop && relBottom >= 0.55 && h >= 0.3 && h <= 0.75) {
            middleBand += s.width;
            continue;
        }
        if (h >= 0.7 && w >= 0.7 && w <= 1.3)
            square += s.width;
        if (h < 0.6 || w < 0.3)
            continue;
        // Capitals and digits: tall, but about half as wide as a CJK cell. Neither they nor
        // shapes lower than a CJK cell count among the kana, which their few strokes would swell.
        if (w < 0.5) {
            slim += 1;
            continue;
        }
        if (h < 0.75)
            continue;
        tall += 1;
        const Stroke stroke = strokeOf(line, s, height);
        const bool few = stroke.crossings < 2.0 && stroke.density < 0.3;
        simple += few;
        kanaLike += few || (w <= 0.75 && h >= 0.8 && stroke.density <= 0.33);
    }
    const double middleShare = middleBand / total, squareShare = square / total;
    if (squareShare < 0.15 && middleShare >= 0.25)
        return {L::latin};
    if (squareShare < 0.2)
        return unsure;
    // Latin words among the CJK cells are left aside: what the cells show decides, unless the
    // Latin fills so much of the line that a few capitals would.
    const bool cells = tall >= 2 && middleShare < 0.25;
    if (cells && (simple / tall >= 0.3 || kanaLike / tall >= 0.4))
        return {L::japanese};
    // Ideographs alone are most likely Chinese, and so are ideographs among Latin words or
    // digits with hardly a kana-like shape; otherwise either.
    if ((middleBand == 0 && slim <= 1) || (cells && kanaLike / tall <= 0.15))
        return {L::traditionalChinese, L::japanese};
    return {L::japanese, L::traditionalChinese};
}

std::optional<Reading> choose(const QList<Reading> &readings)
{
    // A reading that decides its line stands whatever else was read: whether the line's other
    // readings were made at all depends on how busy the engines were.
    std::optional<Reading> settling;
    for (const Reading &reading : readings) {
        if (settlesItsLine(reading) && (!settling || reading.confidence > settling->confidence))
            settling = reading;
    }
    if (settling)
        return settling;
    std::optional<Reading> best;
    for (const Reading &reading : readings) {
        if (fitsItsModel(reading) && (!best || reading.confidence > best->confidence))
            best = reading;
    }
    if (best && best->confidence < kLeastConfidence)
        return std::nullopt;
    return best;
}

QList<RecognitionLanguage> fallbackFor(const QList<Reading> &readings)
{
    bool latin = false;
    bool onlyLatin = true;
    QList<RecognitionLanguage> unread {RecognitionLanguage::traditionalChinese,
                                       RecognitionLanguage::japanese};
    for (const Reading &reading : readings) {
        const Letters letters = lettersOf(reading.text);
        onlyLatin = onlyLatin && letters.kana + letters.han + letters.hangul == 0
            && reading.language != RecognitionLanguage::latin;
        latin = latin || letters.latin > 0;
        if (reading.confidence >= 0)
            unread.removeOne(reading.language);
    }
    if (onlyLatin && latin)
        return {RecognitionLanguage::latin};
    return unread;
}

bool settlesItsLine(const Reading &reading)
{
    const Letters letters = lettersOf(reading.text);
    // Hiragana are nothing like ideographs, so a Chinese line never reads as many of them; a
    // fair share of them decides a line the Japanese model read well enough to keep.
    if (reading.language == RecognitionLanguage::japanese && reading.confidence >= kLeastConfidence
        && letters.hiragana >= 2 && letters.hiragana * 4 >= letters.kana + letters.han
        && letters.hangul == 0)
        return true;
    // Kana read by the Chinese model come out as ideographs it is far from sure of: a
    // sentence-long line of Han it read well enough to keep holds none.
    if (reading.language == RecognitionLanguage::traditionalChinese
        && reading.confidence >= kLeastConfidence)
        return letters.han >= kLeastHanOfAChineseSentence && letters.kana + letters.hangul == 0;
    if (reading.confidence < kSettlingConfidence)
        return false;
    switch (reading.language) {
    case RecognitionLanguage::latin:
        // Every model reads digits alike.
        return letters.kana + letters.han + letters.hangul == 0
            && (letters.latin > 0
                || std::any_of(reading.text.begin(), reading.text.end(),
                               [](QChar c) { return c.isDigit(); }));
    case RecognitionLanguage::japanese:
        return letters.kana > 0 && letters.hangul == 0;
    case RecognitionLanguage::traditionalChinese:
        break;
    }
    return false;
}

bool isJapaneseScreen(const QList<Reading> &chosen)
{
    int cjk = 0, kana = 0;
    for (const Reading &reading : chosen) {
        const Letters letters = lettersOf(reading.text);
        cjk += letters.kana + letters.han > 0;
        kana += letters.kana > 0;
    }
    return kana > 0 && kana * 3 >= cjk;
}

Reading onScreen(const Reading &chosen, const QList<Reading> &readings, bool japaneseScreen)
{
    if (!japaneseScreen || chosen.language == RecognitionLanguage::japanese
        || scriptOf(chosen.text) != Script::han || settlesItsLine(chosen))
        return chosen;
    for (const Reading &reading : readings) {
        const Script script = scriptOf(reading.text);
        // A Chinese line the Japanese model misread scores far below the Chinese reading.
        if (reading.language == RecognitionLanguage::japanese
            && (script == Script::han || script == Script::kana)
            && reading.confidence
                >= std::max(kLeastConfidence, chosen.confidence - kScreenLanguageMargin))
            return reading;
    }
    return chosen;
}

} // namespace ScriptClassifier
