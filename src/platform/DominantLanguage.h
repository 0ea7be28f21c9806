#pragma once

#include <QString>
#include <QStringList>

// The dominant language of a text as a language code ("en", "es", "zh", "zh-Hant", "ja", "ko"),
// or "und" when it cannot be told.
//
// A short label ("Guardar", "¿Cómo estás?") is too little for a statistical answer of its own;
// hints, the languages the text is likely written in ("es", "en"), then tip the balance. A
// text hints cannot settle either falls back on its script: any Hangul means Korean, any kana
// Japanese, Han ideographs alone Chinese.
QString dominantLanguage(const QString &text, const QStringList &hints = {});
