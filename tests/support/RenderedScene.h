#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLine>
#include <QList>
#include <QRect>
#include <QString>

// A screen-like image drawn with the CJK fonts the machine has, and the truth about it: each
// line's text and where it was drawn. Tests and benchmarks feed it to the recognizer.
class RenderedScene
{
public:
    struct Line
    {
        QString text;
        QRect box; // the drawn text's bounds, image pixels, top-left origin
    };

    // Drawn at the device pixel ratio (2 for a HiDPI screen); positions and sizes below are in
    // points, the truth boxes in the image's pixels.
    RenderedScene(QSize size, const QColor &background, qreal devicePixelRatio = 1);

    void fillRect(const QRect &rect, const QColor &colour, int radius = 0);
    // One-pixel strokes: a text field's outline (with rounded corners, anti-aliased, as a
    // toolkit draws a button's), a divider.
    void outlineRect(const QRect &rect, const QColor &colour, int radius = 0);
    void drawLine(const QLine &line, const QColor &colour);
    // Draws one line with its top-left corner at topLeft and returns its bounds. The family is
    // a Noto Sans CJK face ("TC" for Traditional Chinese and Latin, "JP" for Japanese). Toolkits
    // hint their glyphs to the pixel grid; a browser draws them unhinted.
    QRect addLine(const QString &text, QPoint topLeft, int pixelSize, const QColor &colour,
                  const QString &family = QStringLiteral("Noto Sans CJK TC"),
                  QFont::Weight weight = QFont::Normal,
                  QFont::HintingPreference hinting = QFont::PreferFullHinting);

    // Draws one line as a terminal does: every character in its own cell of a fixed grid, CJK
    // characters two cells wide, DejaVu Sans Mono for the others, all on one baseline. With
    // fullWidthCells, as a terminal set in a CJK monospace font draws: every character in that
    // font, and each cell as wide as a CJK character, so Latin letters stand a cell apart too.
    QRect addTerminalLine(const QString &text, QPoint topLeft, int pixelSize, const QColor &colour,
                          bool fullWidthCells = false);

    const QImage &image() const { return canvas; }
    const QList<Line> &lines() const { return truth; }

private:
    QImage canvas;
    QList<Line> truth;
};

// The number of single-character edits that turn one text into the other.
int editDistance(const QString &a, const QString &b);
