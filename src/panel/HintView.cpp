/*
 * Draws a centred white text with a dark shadow and fades both by recolouring them. The
 * constructor hands a finished label to the base class, and later calls reach it through label().
 * The unbroken text is kept in m_text, since each resize decides anew where the label's lines
 * break.
 */
#include "panel/HintView.h"

#include "widgets/PointFont.h"

#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QLayout>

namespace {
constexpr double textSize = 18;
constexpr double textAlpha = 0.95;
constexpr double shadowAlpha = 0.65;
} // namespace

HintView::HintView(const QString &text, QWidget *parent)
    : PassThroughHostingView(makeLabel(text), parent)
    , m_text(text)
{
    // The hint fills the panel at any size, however small.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    setOpacity(1);
}

// Static because it runs before the base class is built. label() and setOpacity() cast without
// checking, so the root must stay a QLabel and its effect a drop shadow.
QLabel *HintView::makeLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(pointFont(textSize, QFont::DemiBold));
    label->setContentsMargins(24, 12, 24, 12);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *shadow = new QGraphicsDropShadowEffect(label);
    // The blur radius is the shadow's full spread; a radius of 3 spreads about twice that.
    shadow->setBlurRadius(6);
    shadow->setOffset(0, 1);
    label->setGraphicsEffect(shadow);
    return label;
}

QLabel *HintView::label() const
{
    return static_cast<QLabel *>(rootView());
}

// "A · B" measuring 200 pixels stays whole at width 200 and becomes two lines at 199.
QString HintView::brokenText(const QString &text, const QFontMetrics &metrics, int width)
{
    const QString separator = QStringLiteral(" · ");
    if (!text.contains(separator) || metrics.horizontalAdvance(text) <= width)
        return text;
    return text.split(separator).join(QLatin1Char('\n'));
}

void HintView::resizeEvent(QResizeEvent *event)
{
    PassThroughHostingView::resizeEvent(event);
    const QMargins margins = label()->contentsMargins();
    // Starts from m_text, not the label's text, whose separators may already be line breaks; a
    // widened hint thus returns to one line.
    label()->setText(
        brokenText(m_text, label()->fontMetrics(), width() - margins.left() - margins.right()));
}

// Scales each base alpha: 0.5 gives the text 0.475 and the shadow 0.325.
void HintView::setOpacity(double opacity)
{
    m_opacity = opacity;
    QPalette palette = label()->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgbF(1, 1, 1, float(textAlpha * opacity)));
    label()->setPalette(palette);
    static_cast<QGraphicsDropShadowEffect *>(label()->graphicsEffect())
        ->setColor(QColor::fromRgbF(0, 0, 0, float(shadowAlpha * opacity)));
}
