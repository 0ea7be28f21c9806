/*
 * Narrows down which languages to read a text line with, then picks the reading to keep.
 * candidatesFor works on the image alone, from the shapes of its ink, before there is any text.
 * choose works on the finished readings, checking through scriptOf and languageFor that each text
 * is in the script its language would produce. Nothing is kept between calls.
 */
#include "platform/ScriptClassifier.h"

#include <algorithm>
#include <vector>

namespace ScriptClassifier {
namespace {

// Below this mean word confidence a single-language model has misread the line.
constexpr int kLeastConfidence = 50;

bool isKana(uint c)
{
    // U+30FB, the middle dot, is punctuation, so it alone does not make a line kana.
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
    // The two code points left out are the multiplication and division signs, which sit among the
    // accented letters. The last two ranges are the full-width forms.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')
        || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0xFF21 && c <= 0xFF3A)
        || (c >= 0xFF41 && c <= 0xFF5A);
}

// One run of inked columns of a line image: a glyph, part of one, or touching glyphs.
struct Segment
{
    int left = 0, width = 0, top = 0, bottom = 0;
};

std::vector<Segment> segmentsOf(const QImage &grey)
{
    std::vector<Segment> segments;
    Segment current;
    bool open = false;
    for (int x = 0; x < grey.width(); ++x) {
        int top = -1, bottom = -1;
        for (int y = 0; y < grey.height(); ++y) {
            // Reads one byte per pixel, so the image must be 8-bit greyscale with dark ink on a
            // light ground.
            if (grey.constScanLine(y)[x] < 128) {
                if (top < 0)
                    top = y;
                bottom = y;
            }
        }
        if (top >= 0 && !open) {
            current = {x, 0, top, bottom};
            open = true;
        }
        if (top >= 0) {
            ++current.width;
            current.top = std::min(current.top, top);
            current.bottom = std::max(current.bottom, bottom);
        } else if (open) {
            segments.push_back(current);
            open = false;
        }
    }
    // A glyph touching the right edge has no blank column after it to close its segment.
    if (open)
        segments.push_back(current);
    return segments;
}

} // namespace

Script scriptOf(const QString &text)
{
    int kana = 0, han = 0, hangul = 0, latin = 0;
    for (uint c : text.toUcs4()) {
        kana += isKana(c);
        han += isHan(c);
        hangul += isHangul(c);
        latin += isLatinLetter(c);
    }
    if (hangul > 0)
        return Script::hangul;
    // The order of these tests matters. One stray Latin letter is tolerated, so two Han characters
    // with "A" stay han, but with "PC" they are mixed. Kana comes before han because Japanese uses
    // both.
    if ((kana > 0 || han > 0) && latin >= 2)
        return Script::mixed;
    if (kana > 0)
        return Script::kana;
    if (han > 0)
        return Script::han;
    return latin > 0 ? Script::latin : Script::none;
}

RecognitionLanguage languageFor(Script script)
{
    switch (script) {
    case Script::none:
    case Script::latin:
        return RecognitionLanguage::english;
    case Script::kana:
        return RecognitionLanguage::japanese;
    case Script::han:
        return RecognitionLanguage::traditionalChinese;
    case Script::hangul:
    case Script::mixed:
        break;
    }
    return RecognitionLanguage::all;
}

QList<RecognitionLanguage> candidatesFor(const QImage &line)
{
    using L = RecognitionLanguage;
    const QList<L> unsure {L::english, L::japanese, L::traditionalChinese};
    const std::vector<Segment> segments = segmentsOf(line);
    if (segments.empty())
        return unsure;
    int top = line.height(), bottom = 0;
    for (const Segment &s : segments) {
        top = std::min(top, s.top);
        bottom = std::max(bottom, s.bottom);
    }
    const double height = bottom - top + 1;
    // With so few rows, one pixel shifts the ratios below too far to tell shapes apart.
    if (height < 6)
        return unsure;
    // Lower-case Latin letters stand on the baseline with their tops well below the line's
    // top; CJK characters fill square cells of the line's full height.
    double total = 0, middleBand = 0, square = 0;
    // Shares are weighted by width, so narrow marks count little. With ink 40 rows high, a glyph
    // on rows 12 to 35 has relTop 0.3 and h 0.6 and falls in the middle band; one 38 by 38 has
    // 0.95 both ways and is square.
    for (const Segment &s : segments) {
        const double relTop = (s.top - top) / height, relBottom = (s.bottom - top) / height;
        const double h = (s.bottom - s.top + 1) / height, w = s.width / height;
        total += s.width;
        if (relTop >= 0.22 && relBottom >= 0.55 && h >= 0.3 && h <= 0.75)
            middleBand += s.width;
        if (h >= 0.7 && w >= 0.7 && w <= 1.3)
            square += s.width;
    }
    const double middleShare = middleBand / total, squareShare = square / total;
    if (squareShare < 0.15 && middleShare >= 0.25)
        return {L::english};
    if (squareShare >= 0.4 && middleShare < 0.12)
        return {L::japanese, L::traditionalChinese};
    if (squareShare >= 0.2 && middleShare >= 0.15)
        return {L::all};
    return unsure;
}

std::optional<Reading> choose(const QList<Reading> &readings)
{
    std::optional<Reading> best;
    for (const Reading &reading : readings) {
        const Script script = scriptOf(reading.text);
        // A reading made with all languages fits any script, and so does text without letters,
        // such as digits. An English reading that contains kana is dropped however confident it
        // is.
        const bool fits = reading.language == RecognitionLanguage::all || script == Script::none
            || languageFor(script) == reading.language;
        // On equal confidence the earlier reading stays, so the order of the list breaks ties.
        if (fits && (!best || reading.confidence > best->confidence))
            best = reading;
    }
    // The confidence floor is for single-language readings only; one made with all languages is
    // returned even below 50.
    if (!best || best->language == RecognitionLanguage::all)
        return best;
    if (best->confidence < kLeastConfidence)
        return std::nullopt;
    return best;
}

} // namespace ScriptClassifier
