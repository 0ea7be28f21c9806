#pragma once

#include "recognition/RecognitionLanguage.h"

#include <QImage>
#include <QList>
#include <QString>

#include <optional>

// Which model reads a line. Before reading, the line's shapes tell Latin (letters on a baseline
// with a lower middle band) from CJK (square cells of one height), and kana (few strokes) from
// ideographs; where they cannot tell, several models read the line at once and what they read
// decides. A line that no model reads in its own script keeps the surest reading it got.
namespace ScriptClassifier {

enum class Script { none, latin, kana, han, hangul, mixed };

// The script of a text: kana wherever there is kana (Japanese writes Han with kana), mixed when
// CJK stands beside Latin words; digits and punctuation alone are none.
Script scriptOf(const QString &text);

// The models worth trying on a line (dark ink on white), from its shapes, the likeliest first:
// English for Latin; Japanese where many characters are kana; Traditional Chinese, then
// Japanese for ideographs alone; Japanese and Traditional Chinese for CJK lines with Latin
// words or digits among them (both models know Latin letters); all three single models when
// the shapes do not say.
QList<RecognitionLanguage> candidatesFor(const QImage &darkOnLightLine);

// Below this mean word confidence a single-language model has misread the line: a line it
// reads right scores 85 and more, while English reading the CJK words after Latin ones
// ("General Settings 一般設定" as "General Settings —AgaE") still scores 60 to 70.
inline constexpr int kLeastConfidence = 70;

struct Reading
{
    RecognitionLanguage language = RecognitionLanguage::latin;
    QString text;
    int confidence = 0;
};

// Of the readings of one line, the one that decides it (see settlesItsLine), or else the most
// confident one whose script fits its model (a Japanese reading holds kana, a Chinese one Han
// and no kana, an English one no CJK at all). Nothing when no reading fits (Hangul never does)
// or the best one's model was not sure of it.
std::optional<Reading> choose(const QList<Reading> &readings);
// The models that read a line again when `choose` found no reading: English when the CJK models
// read nothing but Latin letters (bold Latin on a button can look like CJK cells); otherwise the
// CJK models that have not read it (both know Latin letters, so a line of English words and then
// Chinese ones, which the English model misreads, is theirs). None when every model has.
QList<RecognitionLanguage> fallbackFor(const QList<Reading> &readings);

// Whether a reading already decides its line, so the line's other readings that have not
// started yet can be left out: a sure English reading of Latin text or digits, a sure Japanese
// reading with kana, a sure Chinese reading of a sentence-long line of Han. (A short Chinese
// reading does not: on a Japanese screen the line's Japanese reading is still wanted.)
bool settlesItsLine(const Reading &reading);

// Whether a screen reads as Japanese: at least a third of its CJK lines, as chosen, hold kana.
bool isJapaneseScreen(const QList<Reading> &chosen);
// The reading a line keeps once the screen's language is known. On a Japanese screen a short
// line of kanji alone is Japanese too (説明, not the Chinese form 說明): its Japanese reading,
// when one was made, reads CJK and is about as sure, takes the place of another model's.
Reading onScreen(const Reading &chosen, const QList<Reading> &readings, bool japaneseScreen);

} // namespace ScriptClassifier
