/*
 * Draws a floating pill with a message and an undo button, and passes clicks on as undoRequested;
 * bringing entries back is left to whoever listens. The constructor builds the row once, and later
 * setMessage and retranslate each change one text and refit the widget to it.
 */
#include "history/HistoryUndoBanner.h"

#include "history/HistoryColors.h"
#include "localization/LocalizedString.h"
#include "panel/PointFont.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {
constexpr int horizontalPadding = 14;
constexpr int verticalPadding = 10;
constexpr int spacing = 12;
} // namespace

HistoryUndoBanner::HistoryUndoBanner(QWidget *parent)
    : QWidget(parent)
    , m_message(new QLabel(this))
    , m_undoButton(new QPushButton(this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(horizontalPadding, verticalPadding, horizontalPadding, verticalPadding);
    row->setSpacing(spacing);
    m_message->setFont(pointFont(13, QFont::Medium));
    // Shown literally, so characters in the message that look like markup are not interpreted.
    m_message->setTextFormat(Qt::PlainText);
    row->addWidget(m_message);
    m_undoButton->setFont(pointFont(11));
    // A click on the button leaves the keyboard focus where it was.
    m_undoButton->setFocusPolicy(Qt::NoFocus);
    row->addWidget(m_undoButton);
    connect(m_undoButton, &QPushButton::clicked, this, &HistoryUndoBanner::undoRequested);

    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(QColor::fromRgbF(0, 0, 0, 0.18f));
    shadow->setBlurRadius(12 * 2);
    shadow->setOffset(0, 5);
    // The effect derives the shadow from the painted pixels, so it follows the rounded outline and
    // not the widget's rectangle.
    setGraphicsEffect(shadow);
    setAccessibleName(QString());
    retranslate();
}

void HistoryUndoBanner::setMessage(const QString &message)
{
    m_message->setText(message);
    setAccessibleName(message);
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

void HistoryUndoBanner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel of inset keeps the antialiased outline inside the widget. The radius is half
    // the inset height, which makes the ends semicircles: a height of 40 gives 39 and a radius of
    // 19.5.
    const QRectF capsule = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = capsule.height() / 2;
    QColor material = HistoryColors::windowBackground();
    material.setAlphaF(0.96f);
    painter.setBrush(material);
    QColor outline = HistoryColors::primary();
    outline.setAlphaF(0.12f);
    painter.setPen(QPen(outline, 0.5));
    painter.drawRoundedRect(capsule, radius, radius);
}
