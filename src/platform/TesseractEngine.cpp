/*
 * Wraps one TessBaseAPI so that a greyscale line image goes in and text, mean confidence and
 * per-symbol boxes come out. The constructor loads the language data and sets the recognition
 * options once; m_loaded records whether that worked, and readLine() returns an empty Reading when
 * it did not. Each reading sets an image, recognizes it, copies the results into Qt types and then
 * clears the engine, so nothing carries over to the next call.
 */
#include "platform/TesseractEngine.h"

#include <QDebug>
#include <QFileInfo>

#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

namespace {
// Screens are shown at roughly this density; it keeps Tesseract from guessing per image.
constexpr int kScreenResolution = 96;
} // namespace

QString TesseractEngine::dataPath()
{
    // The first folder holding the English data wins, even when the languages asked for are
    // installed only in a later one.
    for (const char *path : {"/usr/share/tesseract-ocr/5/tessdata", "/usr/share/tessdata",
                             "/usr/local/share/tessdata"}) {
        if (QFileInfo::exists(QString::fromLatin1(path) + QStringLiteral("/eng.traineddata")))
            return QString::fromLatin1(path);
    }
    // With no English data anywhere a path is still returned, never an empty string.
    return QStringLiteral("/usr/share/tesseract-ocr/5/tessdata");
}

TesseractEngine::TesseractEngine(const QString &languages)
    : m_api(std::make_unique<tesseract::TessBaseAPI>())
{
    const QByteArray path = dataPath().toLocal8Bit();
    const QByteArray langs = languages.toLatin1();
    m_loaded = m_api->Init(path.constData(), langs.constData(), tesseract::OEM_LSTM_ONLY) == 0;
    if (!m_loaded) {
        qWarning().noquote() << "Text recognition: cannot load the Tesseract languages"
                             << languages;
        return;
    }
    // Polarity is decided and fixed before an image reaches the engine.
    m_api->SetVariable("tessedit_do_invert", "0");
    // On screens a bold ideograph at 14 px fills nearly all of its box; it is text, not the
    // speckle a scanned page would have.
    m_api->SetVariable("textord_noise_area_ratio", "1");
    m_api->SetPageSegMode(tesseract::PSM_SINGLE_LINE);
}

TesseractEngine::~TesseractEngine()
{
    m_api->End();
}

TesseractEngine::Reading TesseractEngine::readLine(const QImage &grey)
{
    Reading reading;
    // SetImage() below is told one byte per pixel, so an image in another format would be misread.
    if (!m_loaded || grey.isNull() || grey.format() != QImage::Format_Grayscale8)
        return reading;
    // The stride is passed separately because QImage pads rows to four bytes: a row 10 pixels wide
    // takes 12 bytes.
    m_api->SetImage(grey.constBits(), grey.width(), grey.height(), 1,
                    static_cast<int>(grey.bytesPerLine()));
    m_api->SetSourceResolution(kScreenResolution);
    const std::unique_ptr<char[]> text(m_api->GetUTF8Text());
    if (text) {
        reading.text = QString::fromUtf8(text.get());
        reading.confidence = m_api->MeanTextConf();
        // The iterator reads the engine's own results, so it has to be finished with before
        // Clear().
        const std::unique_ptr<tesseract::ResultIterator> symbol(m_api->GetIterator());
        for (bool more = symbol && !symbol->Empty(tesseract::RIL_SYMBOL); more;
             more = symbol->Next(tesseract::RIL_SYMBOL)) {
            const std::unique_ptr<char[]> character(symbol->GetUTF8Text(tesseract::RIL_SYMBOL));
            // Tesseract's right and bottom lie one past the ink, while QRect's corner points are
            // inclusive: left 10 and right 18 become columns 10 to 17, width 8.
            int left = 0, top = 0, right = 0, bottom = 0;
            if (character
                && symbol->BoundingBox(tesseract::RIL_SYMBOL, &left, &top, &right, &bottom))
                reading.symbols.append({QString::fromUtf8(character.get()),
                                        QRect(QPoint(left, top), QPoint(right - 1, bottom - 1))});
        }
    }
    m_api->Clear();
    return reading;
}
