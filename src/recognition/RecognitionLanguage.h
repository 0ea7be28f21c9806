#pragma once

#include <QString>

// The Tesseract models a line can be read with. `all` is the three-language engine
// ("zh-Hant", "en-US", "ja-JP", in this order) for lines that mix scripts or that no single
// model reads.
enum class RecognitionLanguage { english, japanese, traditionalChinese, all };

inline constexpr RecognitionLanguage kRecognitionLanguages[]
    = {RecognitionLanguage::english, RecognitionLanguage::japanese,
       RecognitionLanguage::traditionalChinese, RecognitionLanguage::all};

inline QString tesseractLanguages(RecognitionLanguage language)
{
    switch (language) {
    case RecognitionLanguage::english:
        return QStringLiteral("eng");
    case RecognitionLanguage::japanese:
        return QStringLiteral("jpn");
    case RecognitionLanguage::traditionalChinese:
        return QStringLiteral("chi_tra");
    case RecognitionLanguage::all:
        break;
    }
    return QStringLiteral("chi_tra+eng+jpn");
}
