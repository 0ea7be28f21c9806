#pragma once

#include "engines/TextBlock.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <limits>

// Where the translations of one capture go on the glass view (points, origin top-left), and
// the texts that auto-copy puts on the clipboard.
struct OverlayLayout
{
    struct Placement
    {
        QString text;
        QRectF rect;
        // How far down the overlay may grow before it would cover the block below it.
        double bottomLimit = 0;
        // How far it may widen sideways: the middle of the gap to a block beside it on its row.
        double leftLimit = -std::numeric_limits<double>::infinity();
        double rightLimit = std::numeric_limits<double>::infinity();

        bool operator==(const Placement &) const = default;
    };

    // More than any overlay can show; a longer text is cut to this many characters, so fitting
    // a huge translation never stalls the panel.
    static constexpr int maxPlacedCharacters = 2000;

    QList<Placement> placements;
    // Every non-empty text in block order, including blocks that got no placement.
    QStringList copyList;

    // translations[i] belongs to blocks[i]; a block without one shows its own text. Blocks
    // whose centre falls inside one of exclusionRects (the window buttons, already grown by
    // their margin) are copied but not placed. width and height are the glass view's size at
    // capture time.
    static OverlayLayout make(const TextBlocks &blocks, const QStringList &translations,
                              double width, double height, const QList<QRectF> &exclusionRects);
};
