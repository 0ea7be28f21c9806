// Placeholder until the Tesseract recognizer lands.
#include "platform/TextRecognizer.h"

TextRecognizer &TextRecognizer::shared()
{
    static TextRecognizer instance;
    return instance;
}

void TextRecognizer::warmUp() { }

QList<RecognizedLine> TextRecognizer::recognize(const QImage &, double)
{
    return {};
}
