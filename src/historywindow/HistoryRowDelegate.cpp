/*
 * Draws each history card straight from its HistoryItem and answers the questions of size, layout
 * and wording about it. Measuring, painting and layout all go through HistoryRowLayout with the
 * same item, so the heights, the drawn buttons and the places to click agree. The row width has to
 * be set before sizes are asked for. Whether a text was just copied comes from the model, while
 * the action bar's opacity and the focused button come from optional callbacks. Card heights and
 * rendered symbols are kept between calls.
 */
#include "historywindow/HistoryRowDelegate.h"

#include "historywindow/HistoryColors.h"
#include "historywindow/HistoryListModel.h"
#include "localization/LocalizedString.h"
#include "widgets/SymbolImage.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// The index has to come straight from a HistoryListModel: with a proxy model in between the cast
// gives null, and the callers here rely on a model being there.
const HistoryListModel *listModel(const QModelIndex &index)
{
    return qobject_cast<const HistoryListModel *>(index.model());
}

bool isCopied(const QModelIndex &index, HistoryListModel::CopiedText which)
{
    return listModel(index)->isShowingCopied(index.row(), which);
}

bool isLastRow(const QModelIndex &index)
{
    return index.row() == index.model()->rowCount() - 1;
}

} // namespace

HistoryRowDelegate::HistoryRowDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{ }

void HistoryRowDelegate::setRowWidth(int width)
{
    // The heights measured so far may stay, since cardHeight compares the width of each before
    // using it.
    m_rowWidth = width;
}

double HistoryRowDelegate::cardHeight(const HistoryItem &item, double cardWidth) const
{
    // One height is kept per entry id, and a different width replaces it. Comparing the doubles
    // exactly works because sizeHint derives the same width from the same row width each time. The
    // item's texts are not compared.
    auto measured = m_measured.find(item.id);
    if (measured == m_measured.end() || measured->width != cardWidth)
        measured = m_measured.insert(
            item.id, MeasuredCard {cardWidth, HistoryRowLayout::cardHeight(item, cardWidth)});
    return measured->height;
}

QSize HistoryRowDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const HistoryItem &item = listModel(index)->item(index.row());
    const double cardWidth = m_rowWidth - 2 * HistoryRowLayout::sidePadding;
    // The list's outer padding belongs to its end rows, so a single row gets it twice. When a row
    // comes or goes at either end, the height of its neighbour changes too.
    const double height = cardHeight(item, cardWidth) + HistoryRowLayout::rowSpacing
        + (index.row() == 0 ? HistoryRowLayout::listPadding : 0)
        + (isLastRow(index) ? HistoryRowLayout::listPadding : 0);
    // Rounded up because QSize holds whole numbers: a height of 80.2 becomes 81, where 80 would
    // cut into the spacing.
    return QSize(m_rowWidth, static_cast<int>(std::ceil(height)));
}

HistoryRowLayout HistoryRowDelegate::layout(const QModelIndex &index, const QRectF &rowRect) const
{
    // Has to be given the same item, first-row flag and captions as in paint, or the button rects
    // would part from what is drawn.
    return HistoryRowLayout(listModel(index)->item(index.row()), rowRect, index.row() == 0,
                            captions(index));
}

HistoryRowLayout::Captions HistoryRowDelegate::captions(const QModelIndex &index)
{
    using CopiedText = HistoryListModel::CopiedText;
    return {localizedString(isCopied(index, CopiedText::original) ? QStringLiteral("已複製原文")
                                                                  : QStringLiteral("複製原文")),
            localizedString(isCopied(index, CopiedText::translated) ? QStringLiteral("已複製翻譯")
                                                                    : QStringLiteral("複製翻譯")),
            localizedString(QStringLiteral("刪除"))};
}

QString HistoryRowDelegate::accessibleLabel(const QModelIndex &index,
                                            HistoryRowLayout::Button button)
{
    using Button = HistoryRowLayout::Button;
    // The copy buttons are read with their current caption, so the copied state is heard as well.
    // The star has no caption, and the tooltip of the delete button says more than its caption.
    // There is no default case, so a compiler can warn when a new button is not handled.
    switch (button) {
    case Button::copyOriginal:
        return captions(index).copyOriginal;
    case Button::copyTranslated:
        return captions(index).copyTranslated;
    case Button::star:
    case Button::remove:
        return toolTip(index, button);
    }
    return {};
}

QString HistoryRowDelegate::toolTip(const QModelIndex &index, HistoryRowLayout::Button button)
{
    using Button = HistoryRowLayout::Button;
    switch (button) {
    case Button::star:
        // The text names what a press will do, not the present state: a starred entry offers to
        // take the star away.
        return localizedString(listModel(index)->item(index.row()).isStarred
                                   ? QStringLiteral("取消收藏")
                                   : QStringLiteral("收藏"));
    case Button::copyOriginal:
        return localizedString(QStringLiteral("複製原文"));
    case Button::copyTranslated:
        return localizedString(QStringLiteral("複製翻譯"));
    case Button::remove:
        return localizedString(QStringLiteral("刪除此筆翻譯"));
    }
    return {};
}

QPixmap HistoryRowDelegate::symbol(const QString &name, double size, const QColor &color,
                                   qreal ratio) const
{
    // Rendering an SVG for every card on every paint would cost more than the rest of the card.
    const QString key
        = QStringLiteral("%1|%2|%3|%4").arg(name).arg(size).arg(color.rgba()).arg(ratio);
    // The key holds everything the pixmap is rendered from, so a screen with another pixel ratio
    // gets its own entry instead of a scaled one. The colour's alpha is part of rgba(), which
    // keeps a translucent red apart from a solid one.
    auto found = m_symbols.constFind(key);
    if (found == m_symbols.cend())
        found = m_symbols.insert(key, SymbolImage::pixmap(name, size, color, ratio));
    return *found;
}

// Draws with whatever opacity the painter has; paint sets that beforehand for all three buttons.
// The icon sits at the left edge, centred in height, and the caption gets the rest of the rect.
void HistoryRowDelegate::paintActionButton(QPainter &painter, const QRectF &rect,
                                           const QString &symbolName, const QString &caption,
                                           const QColor &color, qreal ratio) const
{
    const double iconSize = HistoryRowLayout::actionIconSize;
    painter.drawPixmap(QPointF(rect.left(), rect.center().y() - iconSize / 2),
                       symbol(symbolName, iconSize, color, ratio));
    painter.setPen(color);
    painter.setFont(HistoryRowLayout::actionFont());
    painter.drawText(rect.adjusted(iconSize + HistoryRowLayout::captionSpacing, 0, 0, 0),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption);
}

void HistoryRowDelegate::paintFocusRing(QPainter &painter, const HistoryRowLayout &card) const
{
    constexpr double ringWidth = 2;
    // Without a callback, or with no button focused, the ring goes round the whole card.
    const std::optional<HistoryRowLayout::Button> button
        = focusedButton ? focusedButton() : std::nullopt;
    const QRectF around = button ? card.buttonRect(*button).adjusted(-3, -2, 3, 2)
                                 : card.card.adjusted(-1, -1, 1, 1);
    const double radius = button ? 4 : HistoryRowLayout::cornerRadius + 1;
    // The painter still has the action bar's opacity here, and the ring would fade along with the
    // bar.
    painter.setOpacity(1);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(HistoryColors::accent(), ringWidth));
    painter.drawRoundedRect(around, radius, radius);
}

void HistoryRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    using CopiedText = HistoryListModel::CopiedText;
    const HistoryItem &item = listModel(index)->item(index.row());
    const HistoryRowLayout::Captions texts = captions(index);
    const HistoryRowLayout card(item, option.rect, index.row() == 0, texts);
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;

    // The painter may go on to draw other rows, so the opacity, pen, brush and font set below must
    // not stay behind.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    // A soft shadow a point below the card.
    for (int ring = 2; ring >= 1; --ring) {
        // The wider ring comes first: ring 2 reaches 1 out at the sides and 2 below the card, ring
        // 1 reaches 0.5 and 1.5. Where they overlap the faint alpha adds up, so the shadow darkens
        // towards the card.
        painter->setBrush(QColor(0, 0, 0, 6));
        painter->drawRoundedRect(
            card.card.adjusted(-ring * 0.5, 1 - ring * 0.5 + 0.5, ring * 0.5, 1 + ring * 0.5),
            HistoryRowLayout::cornerRadius + ring * 0.5,
            HistoryRowLayout::cornerRadius + ring * 0.5);
    }
    // Painted over the rings, so that only their rims show as the shadow.
    painter->setBrush(HistoryColors::controlBackground());
    painter->drawRoundedRect(card.card, HistoryRowLayout::cornerRadius,
                             HistoryRowLayout::cornerRadius);

    painter->setPen(HistoryColors::secondary());
    HistoryRowLayout::drawWrappedText(*painter, item.originalText, HistoryRowLayout::sourceFont(),
                                      card.sourceText);
    painter->drawPixmap(
        card.star.topLeft(),
        symbol(item.isStarred ? QStringLiteral("star.fill") : QStringLiteral("star"),
               HistoryRowLayout::starSize,
               item.isStarred ? HistoryColors::yellow() : HistoryColors::gray(), ratio));
    painter->setPen(HistoryColors::primary());
    HistoryRowLayout::drawWrappedText(*painter, item.translatedText,
                                      HistoryRowLayout::translationFont(), card.translationText);

    // From here on the opacity applies to the buttons alone; the texts and the star, drawn before,
    // stay at full strength.
    painter->setOpacity(actionBarOpacity ? actionBarOpacity(item.id) : restingActionBarOpacity);
    const bool copiedOriginal = isCopied(index, CopiedText::original);
    const bool copiedTranslated = isCopied(index, CopiedText::translated);
    paintActionButton(*painter, card.copyOriginal,
                      copiedOriginal ? QStringLiteral("checkmark") : QStringLiteral("doc.on.doc"),
                      texts.copyOriginal,
                      copiedOriginal ? HistoryColors::green() : HistoryColors::secondary(), ratio);
    paintActionButton(
        *painter, card.copyTranslated,
        copiedTranslated ? QStringLiteral("checkmark") : QStringLiteral("doc.on.doc.fill"),
        texts.copyTranslated,
        copiedTranslated ? HistoryColors::green() : HistoryColors::secondary(), ratio);
    QColor red = HistoryColors::red();
    // This alpha multiplies with the painter's opacity: with the bar at 0.5 the delete button is
    // drawn at 0.4.
    red.setAlphaF(0.8f);
    paintActionButton(*painter, card.remove, QStringLiteral("trash"), texts.remove, red, ratio);
    // Only the keyboard's place is marked; a click leaves no ring behind.
    if (option.state & QStyle::State_HasFocus)
        paintFocusRing(*painter, card);
    painter->restore();
}
