#pragma once

#include <QImage>
#include <QList>
#include <QRect>

// Finds the text lines of a screen image without reading them. Text on screens is flat colour
// on flat colour, so every glyph shows as a cluster of strong colour steps whatever its
// polarity; clusters that sit side by side at the same height make a line. Frames (a button's
// outline, a card's edge) and rules are steps too, but thin ones around or across other
// clusters, and are left out.
namespace TextLineFinder {
// The lines' boxes in pixels (top-left origin), in reading order: rows from top to bottom, the
// lines of a row (two columns of a settings page) from left to right. With lone, whether each
// line is one piece alone, with what lies inside it: a single glyph, or a shape such as an icon.
// The image's device pixel ratio is the screen's pixels per point: the same screen gives the
// same lines at any scale.
QList<QRect> find(const QImage &image, QList<bool> *lone = nullptr);
} // namespace TextLineFinder
