#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

// One recognized line: its text as read, and its box in normalized image coordinates (0...1 on
// both axes, origin at the bottom-left of the image).
struct RecognizedLine
{
    QString text;
    QRectF normBox;
};

// The text recognizer for the languages the panel reads (Traditional Chinese, English,
// Japanese). Its engines load once, in the background, so the first capture does not pay for it.
class TextRecognizer
{
public:
    static TextRecognizer &shared();

    // Starts loading the engines on a background thread and returns at once.
    void warmUp();
    // Recognizes the image on the calling thread (never the main thread), waiting for the
    // engines when they are still loading. Lines come in reading order; lines whose height is
    // below minimumTextHeight (a fraction of the image height) are not read.
    QList<RecognizedLine> recognize(const QImage &image, double minimumTextHeight = 0.008);

private:
    TextRecognizer() = default;
};
