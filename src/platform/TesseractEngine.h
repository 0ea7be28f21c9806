#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

#include <memory>

namespace tesseract {
class TessBaseAPI;
}

// One loaded Tesseract engine for a fixed set of languages ("eng", "chi_tra"). Loading
// takes a while and a fair amount of memory, so engines are made once and kept; one engine
// serves one caller at a time, from any thread.
class TesseractEngine
{
public:
    // One character as read, and where its ink lies in the image read.
    struct Symbol
    {
        QString text;
        QRect box;
    };
    struct Reading
    {
        QString text; // as Tesseract gives it, line feed included
        int confidence = 0; // 0...100
        QList<Symbol> symbols; // in reading order, spaces aside
    };

    explicit TesseractEngine(const QString &languages);
    ~TesseractEngine();
    TesseractEngine(const TesseractEngine &) = delete;
    TesseractEngine &operator=(const TesseractEngine &) = delete;

    bool isLoaded() const { return m_loaded; }

    // Reads an 8-bit grey image holding one line of dark text on a light ground.
    Reading readLine(const QImage &grey);

    static QString dataPath();

private:
    std::unique_ptr<tesseract::TessBaseAPI> m_api;
    bool m_loaded = false;
};
