#pragma once

#include <QString>

// Turns Tesseract's raw output for one line into the text a person sees on screen: without the
// line feeds it ends lines with, without the spaces it puts between two CJK characters (Chinese
// and Japanese are written without spaces between words), and with the full-width punctuation
// that CJK text uses where it read the ASCII look-alike.
namespace RecognizedTextCleaner {
QString clean(const QString &raw);
// Ideographs, kana, CJK punctuation and full-width forms; not Hangul, which spaces its words.
bool isCjk(char32_t c);
} // namespace RecognizedTextCleaner
