#pragma once

#include <QString>

// The Tesseract models a line can be read with: the panel reads English, Japanese and
// Traditional Chinese.
enum class RecognitionLanguage { english, japanese, traditionalChinese };

inline constexpr RecognitionLanguage kRecognitionLanguages[]
    = {RecognitionLanguage::english, RecognitionLanguage::japanese,
       RecognitionLanguage::traditionalChinese};

inline QString tesseractLanguages(RecognitionLanguage language)
{
    switch (language) {
    case RecognitionLanguage::english:
        return QStringLiteral("eng");
    case RecognitionLanguage::japanese:
        return QStringLiteral("jpn");
    case RecognitionLanguage::traditionalChinese:
        break;
    }
    return QStringLiteral("chi_tra");
}
