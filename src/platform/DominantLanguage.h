#pragma once

#include <QString>

// The dominant language of a text as a language code ("en", "es", "zh", "zh-Hant", "ja", "ko"),
// or "und" when it cannot be told. Texts too short for a reliable statistical answer fall back
// on their script: any Hangul means Korean, any kana Japanese, Han ideographs alone Chinese.
QString dominantLanguage(const QString &text);
