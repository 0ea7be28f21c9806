#pragma once

#include "engines/TextBlock.h"
#include "recognition/TextRecognizer.h"

#include <QList>

// Keeps the recognized lines that carry real text and turns each into a block, in order.
class RecognizedLineFilter
{
public:
    static TextBlocks collectRecognizedLines(const QList<RecognizedLine> &lines);
    // At least one letter or number; a single character only when it can be a word by itself
    // ("I", "a", "A", kana and the common CJK ideographs).
    static bool carriesText(const QString &text);
};
