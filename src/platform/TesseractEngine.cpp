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
    for (const char *path : {"/usr/share/tesseract-ocr/5/tessdata", "/usr/share/tessdata",
                             "/usr/local/share/tessdata"}) {
        if (QFileInfo::exists(QString::fromLatin1(path) + QStringLiteral("/eng.traineddata")))
            return QString::fromLatin1(path);
    }
    return QStringLiteral("/usr/share/tesseract-ocr/5/tessdata");
}

TesseractEngine::TesseractEngine(const QString &languages)
    : api(std::make_unique<tesseract::TessBaseAPI>())
    , languageList(languages)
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
    api->SetVariable("debug_file", "/dev/null");
}

TesseractEngine::~TesseractEngine()
{
    api->End();
}

void TesseractEngine::setImage(const QImage &grey)
{
    api->SetImage(grey.constBits(), grey.width(), grey.height(), 1,
                  static_cast<int>(grey.bytesPerLine()));
    api->SetSourceResolution(kScreenResolution);
}

QString TesseractEngine::readLine(const QImage &grey)
{
    if (!loaded || grey.isNull())
        return {};
    api->SetPageSegMode(tesseract::PSM_SINGLE_LINE);
    setImage(grey);
    std::unique_ptr<char[]> text(api->GetUTF8Text());
    api->Clear();
    return text ? QString::fromUtf8(text.get()) : QString();
}

QList<TesseractEngine::Line> TesseractEngine::readPage(const QImage &grey)
{
    QList<Line> lines;
    if (!loaded || grey.isNull())
        return lines;
    api->SetPageSegMode(tesseract::PSM_AUTO);
    setImage(grey);
    if (api->Recognize(nullptr) == 0) {
        std::unique_ptr<tesseract::ResultIterator> it(api->GetIterator());
        if (it && !it->Empty(tesseract::RIL_TEXTLINE)) {
            do {
                std::unique_ptr<char[]> text(it->GetUTF8Text(tesseract::RIL_TEXTLINE));
                int left = 0, top = 0, right = 0, bottom = 0;
                if (text && it->BoundingBox(tesseract::RIL_TEXTLINE, &left, &top, &right, &bottom))
                    lines.append({QString::fromUtf8(text.get()),
                                  QRect(QPoint(left, top), QPoint(right - 1, bottom - 1))});
            } while (it->Next(tesseract::RIL_TEXTLINE));
        }
    }
    api->Clear();
    return lines;
}
