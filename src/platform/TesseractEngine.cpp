#include "platform/TesseractEngine.h"

#include <QDebug>
#include <QFileInfo>

#include <tesseract/baseapi.h>

namespace {
// Screens are shown at roughly this density; it keeps Tesseract from guessing per image.
constexpr int kScreenResolution = 96;
} // namespace

QString TesseractEngine::dataPath()
{
    for (const char *path : {"/usr/share/tesseract-ocr/5/tessdata", "/usr/share/tessdata",
                             "/usr/local/share/tessdata"}) {
        if (QFileInfo::exists(QString::fromLatin1(path) + QStringLiteral("/eng.traineddata")))
            return QString::fromLatin1(path);
    }
    return QStringLiteral("/usr/share/tesseract-ocr/5/tessdata");
}

TesseractEngine::TesseractEngine(const QString &languages)
    : api(std::make_unique<tesseract::TessBaseAPI>())
{
    const QByteArray path = dataPath().toLocal8Bit();
    const QByteArray langs = languages.toLatin1();
    loaded = api->Init(path.constData(), langs.constData(), tesseract::OEM_LSTM_ONLY) == 0;
    if (!loaded) {
        qWarning().noquote() << "Text recognition: cannot load the Tesseract languages"
                             << languages;
        return;
    }
    // Polarity is decided and fixed before an image reaches the engine.
    api->SetVariable("tessedit_do_invert", "0");
    api->SetPageSegMode(tesseract::PSM_SINGLE_LINE);
}

TesseractEngine::~TesseractEngine()
{
    api->End();
}

TesseractEngine::Reading TesseractEngine::readLine(const QImage &grey)
{
    Reading reading;
    if (!loaded || grey.isNull() || grey.format() != QImage::Format_Grayscale8)
        return reading;
    api->SetImage(grey.constBits(), grey.width(), grey.height(), 1,
                  static_cast<int>(grey.bytesPerLine()));
    api->SetSourceResolution(kScreenResolution);
    const std::unique_ptr<char[]> text(api->GetUTF8Text());
    if (text) {
        reading.text = QString::fromUtf8(text.get());
        reading.confidence = api->MeanTextConf();
    }
    api->Clear();
    return reading;
}
