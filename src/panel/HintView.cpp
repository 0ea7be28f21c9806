#include "panel/HintView.h"

#include "panel/PointFont.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>

namespace {
constexpr double textSize = 18;
} // namespace

HintView::HintView(const QString &text, QWidget *parent)
    : PassThroughHostingView(makeLabel(text), parent)
{ }

QLabel *HintView::makeLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(pointFont(textSize, QFont::DemiBold));
    label->setContentsMargins(24, 12, 24, 12);
    label->setStyleSheet(
        QStringLiteral("color: rgba(255, 255, 255, 0.95); background: transparent;"));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *shadow = new QGraphicsDropShadowEffect(label);
    shadow->setColor(QColor::fromRgbF(0, 0, 0, 0.65f));
    // The blur radius is the shadow's full spread; a radius of 3 spreads about twice that.
    shadow->setBlurRadius(6);
    shadow->setOffset(0, 1);
    label->setGraphicsEffect(shadow);
    return label;
}

QString HintView::text() const
{
    return static_cast<QLabel *>(rootView())->text();
}
