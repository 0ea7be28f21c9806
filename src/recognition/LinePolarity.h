#pragma once

#include <QImage>
#include <QRect>

// Each line of a screen sits on its own ground: dark text on a light page, light text in a dark
// theme, white text on a coloured button. The ground is the colour just around the line; the
// ink is what differs from it. The line is handed to the engine as dark ink on white, measured
// as the distance from its ground, so it is inverted exactly once when it was light on dark.
class LinePolarity
{
public:
    enum class Kind { darkOnLight, lightOnDark };

    // The line's box (pixels) of a screen image; RGB32 is used as it is, other formats are
    // converted.
    LinePolarity(const QImage &image, const QRect &lineBox);

    Kind kind() const { return m_polarity; }
    QRgb ground() const { return m_groundColour; }
    // The line as 8-bit grey, dark ink on a white ground, with a white margin of `margin`
    // pixels and scaled by `scale`.
    QImage darkOnLight(int margin, double scale) const;

private:
    QImage m_rgb;
    QRect m_box;
    QRgb m_groundColour = 0;
    int m_contrast = 0;
    Kind m_polarity = Kind::darkOnLight;
};
