#pragma once

#include "platform/RecognitionLanguage.h"

#include <QImage>
#include <QList>
#include <QString>

#include <optional>

// Which model reads a line. Before reading, the line's shapes tell Latin (letters on a baseline
// with a lower middle band) from CJK (square cells of one height); what the models then read
// tells kana from Han. A line that mixes scripts, or that no single model reads with its own
// script, goes to the three-language engine.
namespace ScriptClassifier {

enum class Script { none, latin, kana, han, hangul, mixed };

// The script of a text: kana wherever there is kana (Japanese writes Han with kana), mixed when
// CJK stands beside Latin words; digits and punctuation alone are none.
Script scriptOf(const QString &text);
// The model for a script. Hangul has no model among the recognition languages and goes, like
// mixed lines, to the three-language engine.
RecognitionLanguage languageFor(Script script);

// The models worth trying on a line, from its shapes: English for Latin, Japanese and
// Traditional Chinese for CJK (kana and Han look alike at screen sizes), the three-language
// engine for a mix, and all three single models when the shapes do not say.
QList<RecognitionLanguage> candidatesFor(const QImage &darkOnLightLine);

struct Reading
{
    RecognitionLanguage language = RecognitionLanguage::all;
    QString text;
    int confidence = 0;
};

// Of the readings of one line, the one whose script fits its model (a Japanese reading must hold
// kana, a Chinese one Han, an English one Latin), the most confident first. Nothing when the
// line should be read again by the three-language engine: no reading fits, the best one mixes
// scripts or holds Hangul, or its model was not sure of it.
std::optional<Reading> choose(const QList<Reading> &readings);

} // namespace ScriptClassifier
