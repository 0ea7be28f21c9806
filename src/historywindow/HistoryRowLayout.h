#pragma once

#include "history/HistoryItem.h"

#include <QFont>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

// Where everything of one history card lies: the card inside its row, the two texts shown in
// full, the star and the action bar's three buttons at the trailing edge. Painting, the row's
// height and the hit test of a click or a tooltip all come from this one layout.
struct HistoryRowLayout
{
    enum class Button { star, copyOriginal, copyTranslated, remove };

    // The captions of the action bar in the interface language; they change while a copy
    // confirmation shows.
    struct Captions
    {
        QString copyOriginal;
        QString copyTranslated;
        QString remove;
    };

    // The room around the cards: at the sides of each card, between two cards, and above the
    // first and below the last.
    static constexpr double sidePadding = 16;
    static constexpr double rowSpacing = 12;
    static constexpr double listPadding = 10;
    static constexpr double cardPadding = 12;
    static constexpr double stackSpacing = 8;
    static constexpr double sourceRowSpacing = 8;
    static constexpr double actionBarTopPadding = 4;
    static constexpr double actionBarSpacing = 12;
    static constexpr double captionSpacing = 4;
    static constexpr double cornerRadius = 8;
    static constexpr double starSize = 14;
    static constexpr double actionIconSize = 12;

    static QFont sourceFont();
    static QFont translationFont();
    static QFont actionFont();

    // The row's height at that width (the list's viewport width); the first row has the
    // list's padding above it and the last one below it.
    static double rowHeight(const HistoryItem &item, double rowWidth, bool first, bool last);
    // The height of the card itself, without any room around it.
    static double cardHeight(const HistoryItem &item, double cardWidth);

    HistoryRowLayout(const HistoryItem &item, const QRectF &rowRect, bool first,
                     const Captions &captions);

    std::optional<Button> buttonAt(const QPointF &point) const;
    QRectF buttonRect(Button button) const;

    QRectF card;
    QRectF sourceText;
    QRectF translationText;
    QRectF star;
    QRectF actionBar;
    QRectF copyOriginal;
    QRectF copyTranslated;
    QRectF remove;

    // Wrapped text: at word boundaries where it can, anywhere where a word is wider than the
    // room; line feeds start new lines.
    static double wrappedTextHeight(const QString &text, const QFont &font, double width);
    static void drawWrappedText(QPainter &painter, const QString &text, const QFont &font,
                                const QRectF &rect);
    // The width of an action button: its icon, the spacing and its caption.
    static double actionButtonWidth(const QString &caption);
    static double actionBarHeight();
};
