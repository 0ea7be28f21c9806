#pragma once

#include <QString>

// Turns Tesseract's raw output for one line into the text a person sees on screen: without the
// line feeds it ends lines with, without the spaces it puts between two CJK characters (Chinese
// and Japanese are written without spaces between words) and beside full-width punctuation.
// Marks stay as read: which of them the screen shows full-width only their ink can tell.
namespace RecognizedTextCleaner {
QString clean(const QString &raw);
// Ideographs, kana, CJK punctuation and full-width forms; not Hangul, which spaces its words.
bool isCjk(char32_t c);
} // namespace RecognizedTextCleaner
