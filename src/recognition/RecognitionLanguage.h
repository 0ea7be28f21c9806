#pragma once

#include <QString>

// The Tesseract models a line can be read with: the panel reads Latin text (English, and the
// languages the installed on-device pairs translate, so that their accents are read),
// Japanese and Traditional Chinese.
enum class RecognitionLanguage { latin, japanese, traditionalChinese };

inline constexpr RecognitionLanguage kRecognitionLanguages[]
    = {RecognitionLanguage::latin, RecognitionLanguage::japanese,
       RecognitionLanguage::traditionalChinese};

// Tesseract's names of the models ("spa+eng", "jpn", "chi_tra").
QString tesseractLanguages(RecognitionLanguage language);
