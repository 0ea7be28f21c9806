#pragma once

#include "platform/TesseractEngine.h"
#include "recognition/LineImage.h"

#include <QImage>
#include <QList>
#include <QString>

// The models read a CJK text's full-width punctuation as its ASCII look-alike, and ASCII marks
// as ASCII. A mark is shown full-width where its glyph stands in a whole CJK cell: the blank
// around its ink, beyond the line's own spacing between glyphs, is half a CJK character or
// more; on a terminal's grid of cells, where every glyph stands a cell apart, where the mark
// stands its neighbours a CJK cell further apart than their own cells do. Elsewhere, and where the
// ink cannot tell (at either end of the line, on a line without CJK), a mark stays as read; each
// has its own full-width form, so a bracket stays the same kind of bracket. A mark the model read
// where the line shows no ink of its own is left out.
namespace FullWidthMarks {
// raw as the engine read the line, with its characters.
QString asShown(const QString &raw, const QList<TesseractEngine::Symbol> &symbols,
                const LineImage &line);
} // namespace FullWidthMarks
