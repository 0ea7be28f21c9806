#pragma once

#include <QImage>

// A line cut out for reading (dark ink on a light ground, 8-bit grey): the image the models
// read, and the line as the screen spaces it, whose ink says how wide each mark stands. The two
// are one image unless the line's letter spacing was narrowed for reading, which keeps every
// glyph and the order of its ink.
struct LineImage
{
    QImage read;
    QImage shown;

    LineImage() = default;
    // A line read as it is shown.
    LineImage(const QImage &image)
        : read(image)
        , shown(image)
    { }
    LineImage(const QImage &read, const QImage &shown)
        : read(read)
        , shown(shown)
    { }
};
