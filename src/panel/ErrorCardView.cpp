/*
 * Builds and draws the card and keeps it placed on its parent. The constructor fills a column with
 * the title row, the message and perhaps a button; idealWidth later measures these same pieces,
 * widthOnPanel fits the result to the panel, and place turns it into a geometry. Call followParent
 * once the card has its parent: it places the card at once and again on each resize of that
 * parent, seen through eventFilter.
 */
#include "panel/ErrorCardView.h"

#include "panel/PanelTextColors.h"
#include "widgets/PointFont.h"
#include "widgets/SymbolImage.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {
constexpr int padding = 16;
constexpr int spacing = 10;
constexpr int widestCard = 380;
constexpr int narrowestCard = 280;
// Taken off the panel's width as a whole, so the widest centred card leaves 24 pixels free on
// either side: a 400 pixel panel allows 352.
constexpr int panelSideAllowance = 48;
constexpr int belowCentre = 8;
constexpr double cornerRadius = 14;
constexpr double titleSize = 15;
constexpr double messageSize = 13;
constexpr double buttonTextSize = 12;

const QColor primaryColor = PanelTextColors::primary;
const QColor secondaryColor = PanelTextColors::secondary;
// The dark regular material over the panel's glass.
const QColor materialColor = QColor::fromRgbF(0.16f, 0.16f, 0.18f, 0.88f);
} // namespace

ErrorCardView::ErrorCardView(const QString &title, const QString &message,
                             const QString &actionTitle, std::function<void()> action,
                             QWidget *parent)
    : QWidget(parent)
    , m_action(std::move(action))
{
    setAttribute(Qt::WA_NoSystemBackground);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(spacing);

    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(6);
    auto *icon = new QLabel(this);
    icon->setPixmap(SymbolImage::pixmap(QStringLiteral("exclamationmark.triangle.fill"), titleSize,
                                        primaryColor, devicePixelRatioF()));
    m_title = new QLabel(title, this);
    // QLabel would otherwise guess the format and render text that looks like markup instead of
    // showing it as it stands.
    m_title->setTextFormat(Qt::PlainText);
    m_title->setWordWrap(true);
    m_title->setFont(pointFont(titleSize, QFont::DemiBold));
    m_title->setStyleSheet(QStringLiteral("color: %1;").arg(PanelTextColors::css(primaryColor)));
    titleRow->addWidget(icon, 0, Qt::AlignVCenter);
    titleRow->addWidget(m_title, 1, Qt::AlignVCenter);
    column->addLayout(titleRow);

    m_message = new QLabel(message, this);
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    m_message->setFont(pointFont(messageSize));
    m_message->setStyleSheet(
        QStringLiteral("color: %1;").arg(PanelTextColors::css(secondaryColor)));
    column->addWidget(m_message);

    if (!actionTitle.isEmpty() && m_action) {
        m_button = new QPushButton(actionTitle, this);
        m_button->setFont(pointFont(buttonTextSize, QFont::Medium));
        m_button->setCursor(Qt::PointingHandCursor);
        m_button->setStyleSheet(QStringLiteral(
            "QPushButton { color: white; background: #0a84ff; border: none; border-radius: 6px;"
            " padding: 4px 12px; }"
            "QPushButton:hover { background: #2b95ff; }"
            "QPushButton:pressed { background: #0870d8; }"));
        // One run per press; the card stays as it is (a retry's capture clears it).
        connect(m_button, &QPushButton::clicked, this, [this] {
            if (m_action)
                m_action();
        });
        column->addWidget(m_button, 0, Qt::AlignLeft);
    }

    setAccessibleName(title + QLatin1Char('\n') + message);
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(QColor::fromRgbF(0, 0, 0, 0.22f));
    shadow->setBlurRadius(28);
    shadow->setOffset(0, 6);
    setGraphicsEffect(shadow);
}

int ErrorCardView::idealWidth() const
{
    // The card's own width: its content on unwrapped lines, up to 380 with the padding.
    const QFontMetricsF messageMetrics(m_message->font());
    double content = 0;
    for (const QString &line : m_message->text().split(QLatin1Char('\n')))
        content = std::max(content, messageMetrics.horizontalAdvance(line));
    // Item 0 is the title row, so that row must stay the first thing added to the column.
    content = std::max(content, double(layout()->itemAt(0)->sizeHint().width()));
    if (m_button)
        content = std::max(content, double(m_button->sizeHint().width()));
    // Rounding up keeps a line from wrapping for want of a fraction of a pixel: 200.3 becomes 201,
    // and 233 with the padding.
    return std::min(widestCard, int(std::ceil(content)) + 2 * padding);
}

int ErrorCardView::widthOnPanel(int panelWidth) const
{
    // On a panel too narrow for both limits the card keeps inside the panel.
    const int widest = panelWidth - panelSideAllowance;
    // The panel's limit is applied last and so wins over the 280 minimum. With an ideal width of
    // 232, a 600 pixel panel gives 280 and a 300 pixel one 252; a 40 pixel panel would give -8,
    // which the outer max turns into 1.
    return std::max(1, std::min(std::max(idealWidth(), narrowestCard), widest));
}

void ErrorCardView::followParent()
{
    if (QWidget *panel = parentWidget())
        panel->installEventFilter(this);
    place();
}

void ErrorCardView::place()
{
    const QWidget *panel = parentWidget();
    if (!panel)
        return;
    const int width = widthOnPanel(panel->width());
    // The labels wrap, so the height depends on the width and has to be asked for after it.
    const int height = layout()->hasHeightForWidth() ? layout()->heightForWidth(width)
                                                     : layout()->sizeHint().height();
    const double centreY = panel->height() / 2.0 + belowCentre;
    // On a 400 by 300 panel a card of 280 by 100 has its centre at y 158 and lands at x 60, y 108.
    setGeometry(int(std::round((panel->width() - width) / 2.0)),
                int(std::round(centreY - height / 2.0)), width, height);
}

bool ErrorCardView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    return QWidget::eventFilter(watched, event);
}

void ErrorCardView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The 0.5 wide outline is centred on its path, so an inset of half that width keeps the stroke
    // inside the widget instead of cut off at the edges.
    const QRectF card = QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25);
    QPainterPath shape;
    shape.addRoundedRect(card, cornerRadius, cornerRadius);
    painter.fillPath(shape, materialColor);
    painter.setPen(QPen(QColor::fromRgbF(1, 1, 1, 0.18f), 0.5));
    painter.drawPath(shape);
}
