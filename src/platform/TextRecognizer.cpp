/*
 * Recognizes the text in an image with one shared Tesseract engine, loaded once on a background
 * thread. warmUp starts the load and may be called early; recognize calls it too, waits for the
 * engine, and returns cleaned lines with their boxes. A single mutex guards the engine's future
 * and is held during reading, so calls run one after another.
 */
#include "platform/TextRecognizer.h"

#include "platform/RecognizedTextCleaner.h"
#include "platform/TesseractEngine.h"

#include <QMutex>
#include <QtConcurrent>

namespace {
QString languagesOfTheRecognizer()
{
    // "zh-Hant", "en-US", "ja-JP", in this order.
    return QStringLiteral("chi_tra+eng+jpn");
}

QImage darkTextOnLight(const QImage &image)
{
    QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    qint64 sum = 0;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar *row = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x)
            sum += row[x];
    }
    // A mean below 128 is taken as light text on a dark ground and inverted.
    if (sum < qint64(grey.width()) * grey.height() * 128)
        grey.invertPixels();
    return grey;
}
} // namespace

struct TextRecognizerState
{
    QMutex mutex;
    QFuture<std::shared_ptr<TesseractEngine>> engine;
};

static TextRecognizerState &state()
{
    static TextRecognizerState s;
    return s;
}

TextRecognizer &TextRecognizer::shared()
{
    static TextRecognizer instance;
    return instance;
}

void TextRecognizer::warmUp()
{
    QMutexLocker lock(&state().mutex);
    if (state().engine.isValid())
        return;
    state().engine = QtConcurrent::run(
        [] { return std::make_shared<TesseractEngine>(languagesOfTheRecognizer()); });
}

QList<RecognizedLine> TextRecognizer::recognize(const QImage &image, double minimumTextHeight)
{
    // Has to run before the lock below, since it takes the same non-recursive mutex.
    warmUp();
    QList<RecognizedLine> lines;
    if (image.isNull())
        return lines;
    QMutexLocker lock(&state().mutex);
    // Blocks until the background load has finished.
    const std::shared_ptr<TesseractEngine> engine = state().engine.result();
    const double w = image.width(), h = image.height();
    for (const TesseractEngine::Line &line : engine->readPage(darkTextOnLight(image))) {
        const QString text = RecognizedTextCleaner::clean(line.text);
        if (text.trimmed().isEmpty() || line.box.height() < minimumTextHeight * h)
            continue;
        const QRectF box = line.box;
        // Pixels from the top left become fractions from the bottom left: in a 200 by 100 image, a
        // box at (20, 10) of 100 by 20 becomes (0.1, 0.7, 0.5, 0.2).
        lines.append({text,
                      QRectF(box.x() / w, 1.0 - (box.y() + box.height()) / h, box.width() / w,
                             box.height() / h)});
    }
    return lines;
}
