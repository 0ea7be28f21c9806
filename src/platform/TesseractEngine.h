#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

#include <memory>

namespace tesseract {
class TessBaseAPI;
}

// One loaded Tesseract engine for a fixed set of languages ("eng", "chi_tra+eng+jpn"). Loading
// takes a while and a fair amount of memory, so engines are made once and kept; one engine
// serves one caller at a time.
class TesseractEngine
{
public:
    struct Line
    {
        QString text;
        QRect box; // pixels, top-left origin
    };

    explicit TesseractEngine(const QString &languages);
    ~TesseractEngine();
    TesseractEngine(const TesseractEngine &) = delete;
    TesseractEngine &operator=(const TesseractEngine &) = delete;

    bool isLoaded() const { return loaded; }
    const QString &languages() const { return languageList; }

    // Reads an 8-bit grey image holding one line of dark text on a light ground.
    QString readLine(const QImage &grey);
    // Finds and reads every line of an 8-bit grey image of dark text on a light ground.
    QList<Line> readPage(const QImage &grey);

    static QString dataPath();

private:
    void setImage(const QImage &grey);

    std::unique_ptr<tesseract::TessBaseAPI> api;
    QString languageList;
    bool loaded = false;
};
