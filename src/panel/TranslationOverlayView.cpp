#include "panel/TranslationOverlayView.h"

#include "panel/OverlayTextLayout.h"
#include "panel/PanelTextColors.h"
#include "settings/SettingsKeys.h"
#include "settings/UserDefaults.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {
constexpr double horizontalPadding = 4;
constexpr double verticalPadding = 2;
constexpr double backingRadius = 4;
const QColor textColor = QColor::fromRgbF(0.96f, 0.96f, 0.96f, 1.0f);
} // namespace

TranslationOverlayView::TranslationOverlayView(const QString &text,
                                               const TranslationOverlayLayout &layout,
                                               QWidget *parent)
    : PassThroughContainerView(parent)
    , m_text(text)
    , m_layout(layout)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    // Integer geometry: the frame's origin rounds down and its far edge rounds up, so the
    // widget always covers the rectangle the text was fitted to.
    const QRectF frame = layout.frame;
    // A frame from 10.6 to 60.6 gives a widget from 10 to 61.
    const QPoint topLeft(int(std::floor(frame.left())), int(std::floor(frame.top())));
    const QPoint bottomRight(int(std::ceil(frame.right())), int(std::ceil(frame.bottom())));
    setGeometry(
        QRect(topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y())));

    // The effect works on what the widget paints; with no background drawn, the shadow follows the
    // glyphs.
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(Qt::black);
    shadow->setBlurRadius(4);
    shadow->setOffset(0, 1);
    setGraphicsEffect(shadow);
}

TranslationOverlayView *TranslationOverlayView::create(const QString &text, const QRectF &rect,
                                                       std::optional<double> bottomLimit,
                                                       const QRectF &bounds)
{
    const UserDefaults &store = UserDefaults::standard();
    const std::optional<TranslationOverlayLayout> layout
        = layoutTranslationOverlay(text, rect, bottomLimit, bounds, Settings::isFontSizeAuto(store),
                                   Settings::overlayFontSize(store), OverlayTextLayout());
    // The view is created without a parent, so the caller has to give it one or delete it.
    return layout ? new TranslationOverlayView(text, *layout) : nullptr;
}

QRectF TranslationOverlayView::textRect() const
{
    return QRectF(QPointF(0, 0), m_layout.frame.size())
        .adjusted(horizontalPadding, verticalPadding, -horizontalPadding, -verticalPadding);
}

QList<QRectF> TranslationOverlayView::paintText(QPainter &painter, const QPointF &origin) const
{
    // Saving and restoring keeps the pen change out of the caller's painter.
    painter.save();
    painter.setPen(textColor);
    const QList<QRectF> lines = OverlayTextLayout::draw(
        painter, m_text, m_layout.fit.fontSize, textRect().translated(origin), m_layout.fit.lines);
    painter.restore();
    return lines;
}

void TranslationOverlayView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // The glass has no blur behind it: over the whole frame, where the source text lies, a dark
    // backing keeps the translation readable over light and dark screens alike.
    QPainterPath backing;
    backing.addRoundedRect(QRectF(rect()), backingRadius, backingRadius);
    painter.fillPath(backing, PanelTextColors::backing);
    // The widget's origin is the frame's, rounded down.
    paintText(painter, m_layout.frame.topLeft() - QPointF(pos()));
}
