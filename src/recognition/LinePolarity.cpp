/*
 * Measures how far each pixel of a text line stands from the colour around it. The constructor
 * works in a fixed order, each step resting on the one before: the ground colour, the strongest
 * distance from it, then the mean grey of the ink, which decides the polarity. darkOnLight()
 * redraws the line from the stored ground and contrast alone, without asking the polarity.
 */
#include "recognition/LinePolarity.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {
int distance(QRgb a, QRgb b)
{
    // The largest channel difference, so ink that differs from its ground in hue but not in grey
    // still shows.
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

int median(std::vector<int> &values)
{
    if (values.empty())
        return 0;
    // Reorders the caller's vector; an even count gives the upper middle, 30 for 10, 20, 30, 40.
    std::nth_element(values.begin(), values.begin() + long(values.size() / 2), values.end());
    return values[values.size() / 2];
}
} // namespace

LinePolarity::LinePolarity(const QImage &image, const QRect &lineBox)
    : m_rgb(image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
                ? image
                : image.convertToFormat(QImage::Format_RGB32))
    , m_box(lineBox.intersected(image.rect()))
{
    // An empty box keeps the default members, and darkOnLight() then returns a null image.
    if (m_box.isEmpty())
        return;
    // The ground: the median colour of the box's own edge (the line finder leaves a pixel
    // around the ink) and a ring just outside it.
    const QRect ring = m_box.adjusted(-2, -2, 2, 2).intersected(m_rgb.rect());
    std::vector<int> reds, greens, blues;
    for (int y = ring.top(); y <= ring.bottom(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(m_rgb.constScanLine(y));
        for (int x = ring.left(); x <= ring.right(); ++x) {
            // Skips the inside of the box, where ink would sway the median.
            if (m_box.contains(x, y)
                && !(y == m_box.top() || y == m_box.bottom() || x == m_box.left()
                     || x == m_box.right()))
                continue;
            reds.push_back(qRed(row[x]));
            greens.push_back(qGreen(row[x]));
            blues.push_back(qBlue(row[x]));
        }
    }
    m_groundColour = qRgb(median(reds), median(greens), median(blues));

    int strongest = 0;
    for (int y = m_box.top(); y <= m_box.bottom(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(m_rgb.constScanLine(y));
        for (int x = m_box.left(); x <= m_box.right(); ++x)
            strongest = std::max(strongest, distance(row[x], m_groundColour));
    }
    m_contrast = strongest;
    qint64 inkGrey = 0, inkPixels = 0;
    for (int y = m_box.top(); y <= m_box.bottom(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(m_rgb.constScanLine(y));
        for (int x = m_box.left(); x <= m_box.right(); ++x) {
            // Ink lies beyond half the strongest distance: at contrast 200, 101 counts and 100
            // does not. A flat box has contrast 0 and so no ink, and stays darkOnLight.
            if (distance(row[x], m_groundColour) * 2 > m_contrast) {
                inkGrey += qGray(row[x]);
                ++inkPixels;
            }
        }
    }
    if (inkPixels > 0 && inkGrey / inkPixels > qGray(m_groundColour))
        m_polarity = Kind::lightOnDark;
}

QImage LinePolarity::darkOnLight(int margin, double scale) const
{
    if (m_box.isEmpty())
        return {};
    QImage grey(m_box.width() + 2 * margin, m_box.height() + 2 * margin, QImage::Format_Grayscale8);
    grey.fill(255);
    // Full contrast a little below the strongest step, so thin strokes come out black too.
    const int full = std::max(1, m_contrast * 8 / 10);
    for (int y = 0; y < m_box.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(m_rgb.constScanLine(m_box.top() + y));
        uchar *out = grey.scanLine(y + margin) + margin;
        for (int x = 0; x < m_box.width(); ++x) {
            // With contrast 200, full is 160: distance 80 gives ink 127 and grey 128, and 160 or
            // more is clamped to black.
            const int ink
                = std::min(255, distance(row[m_box.left() + x], m_groundColour) * 255 / full);
            out[x] = uchar(255 - ink);
        }
    }
    if (scale == 1.0)
        return grey;
    return grey.scaled(qRound(grey.width() * scale), qRound(grey.height() * scale),
                       Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
