/*
 * Lays out a message and a button inside a capsule that the widget paints itself, shadow included.
 * shadowMargins() ties the parts together: the layout, the painting and the owner that positions
 * the widget all use it to tell the capsule from the widget's bounds. A click is passed on as
 * undoRequested; showing, moving and fading are left to the owner.
 */
#include "historywindow/HistoryUndoBanner.h"

#include "historywindow/HistoryColors.h"
#include "localization/LocalizedString.h"
#include "widgets/PointFont.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {
constexpr int horizontalPadding = 14;
constexpr int verticalPadding = 10;
constexpr int spacing = 12;
constexpr double shadowRadius = 12;
constexpr double shadowOffset = 5;

} // namespace

QMargins HistoryUndoBanner::shadowMargins()
{
    const int radius = static_cast<int>(shadowRadius);
    const int offset = static_cast<int>(shadowOffset);
    // The shadow reaches 12 beyond the capsule and is shifted down by 5, so it needs 7 above, 12
    // at the sides and 17 below.
    return QMargins(radius, radius - offset, radius, radius + offset);
}

HistoryUndoBanner::HistoryUndoBanner(QWidget *parent)
    : QWidget(parent)
    , m_opacity(new QGraphicsOpacityEffect(this))
    , m_message(new QLabel(this))
    , m_undoButton(new QPushButton(this))
{
    auto *row = new QHBoxLayout(this);
    // The texts clear the shadow first and the capsule's padding second: 26 at the sides, 17 above
    // and 27 below.
    row->setContentsMargins(
        shadowMargins()
        + QMargins(horizontalPadding, verticalPadding, horizontalPadding, verticalPadding));
    row->setSpacing(spacing);
    m_message->setFont(pointFont(13, QFont::Medium));
    // Markup characters in a message are shown as they are, not interpreted.
    m_message->setTextFormat(Qt::PlainText);
    row->addWidget(m_message);
    m_undoButton->setFont(pointFont(11));
    m_undoButton->setFocusPolicy(Qt::NoFocus);
    row->addWidget(m_undoButton);
    connect(m_undoButton, &QPushButton::clicked, this, &HistoryUndoBanner::undoRequested);
    // The fade takes the widget's one effect, so the shadow is painted, not an effect.
    setGraphicsEffect(m_opacity);
    retranslate();
}

void HistoryUndoBanner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF capsule = QRectF(rect()).marginsRemoved(QMarginsF(shadowMargins()));
    // A soft shadow below the capsule: rings that grow fainter outwards.
    const int rings = static_cast<int>(shadowRadius);
    // Filled shapes from the largest to the smallest overlap, so the darkness adds up towards the
    // capsule. The outermost has a fade of 1 - 12/13, about 0.08, the innermost about 0.92.
    for (int ring = rings; ring >= 1; --ring) {
        const double fade = 1.0 - double(ring) / (rings + 1);
        painter.setBrush(QColor::fromRgbF(0, 0, 0, 0.18f * float(fade * fade) / 4));
        const QRectF shadow
            = capsule.adjusted(-ring, -ring, ring, ring).translated(0, shadowOffset);
        painter.drawRoundedRect(shadow, shadow.height() / 2, shadow.height() / 2);
    }
    // Half of the 0.5 wide pen falls outside the path, so the inset of 0.25 keeps the stroke
    // within the capsule.
    const QRectF outline = capsule.adjusted(0.25, 0.25, -0.25, -0.25);
    QColor material = HistoryColors::windowBackground();
    material.setAlphaF(0.97f);
    painter.setBrush(material);
    QColor stroke = HistoryColors::primary();
    stroke.setAlphaF(0.12f);
    painter.setPen(QPen(stroke, 0.5));
    painter.drawRoundedRect(outline, outline.height() / 2, outline.height() / 2);
}

void HistoryUndoBanner::setMessage(const QString &message)
{
    m_message->setText(message);
    // Read out as one element: the message, then the button.
    setAccessibleName(message);
    // Only the size follows the new text; the owner has to centre the widget again.
    adjustSize();
}

QString HistoryUndoBanner::message() const
{
    return m_message->text();
}

void HistoryUndoBanner::retranslate()
{
    m_undoButton->setText(localizedString(QStringLiteral("復原")));
    adjustSize();
}
