#pragma once

#include "historywindow/HistoryRowLayout.h"

#include <QHash>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QUuid>

#include <functional>
#include <optional>

class HistoryListModel;

// Paints the history list's cards. The height of a card depends only on its entry's texts
// (which never change) and the width, so it is measured once per entry and width.
class HistoryRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // The action bar is drawn at full opacity while the pointer is over the card.
    static constexpr double restingActionBarOpacity = 0.48;

    explicit HistoryRowDelegate(QObject *parent = nullptr);

    // The list's viewport width: every card spans it.
    void setRowWidth(int width);
    int rowWidth() const { return m_rowWidth; }
    // The action bar's opacity of the entry's card, from the list's hover state.
    std::function<double(const QUuid &id)> actionBarOpacity;
    // The button of the focused card the keyboard is on; none while it is on the card itself.
    std::function<std::optional<HistoryRowLayout::Button>()> focusedButton;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

    // The layout of the card at that index in the list, as it is painted now.
    HistoryRowLayout layout(const QModelIndex &index, const QRectF &rowRect) const;
    // The tooltip of a button of the card at that index.
    static QString toolTip(const QModelIndex &index, HistoryRowLayout::Button button);
    // What a screen reader says for the button: the copy buttons' captions, the tooltip of the
    // others.
    static QString accessibleLabel(const QModelIndex &index, HistoryRowLayout::Button button);
    // The action bar's captions of the card at that index, in the interface language.
    static HistoryRowLayout::Captions captions(const QModelIndex &index);

private:
    struct MeasuredCard
    {
        double width = 0;
        double height = 0;
    };
    double cardHeight(const HistoryItem &item, double cardWidth) const;
    QPixmap symbol(const QString &name, double size, const QColor &color, qreal ratio) const;
    void paintFocusRing(QPainter &painter, const HistoryRowLayout &card) const;
    void paintActionButton(QPainter &painter, const QRectF &rect, const QString &symbolName,
                           const QString &caption, const QColor &color, qreal ratio) const;

    int m_rowWidth = 450;
    mutable QHash<QUuid, MeasuredCard> m_measured;
    mutable QHash<QString, QPixmap> m_symbols;
};
