/*
 * Builds the bar from two parts in a row: a rounded field that takes the spare width and a button
 * at its right. The field's background is painted by a plain container, and the widgets on it are
 * transparent so that it shows through. The clear button follows the text through textChanged, and
 * clearing goes through the line edit, so whoever listens to that signal learns of it too. The bar
 * itself neither searches nor deletes: its owner connects to the widgets it hands out.
 */
#include "historywindow/HistorySearchBar.h"

#include "historywindow/HistoryColors.h"
#include "localization/LocalizedString.h"
#include "widgets/PointFont.h"
#include "widgets/SymbolImage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

namespace {
constexpr int barPadding = 12;
constexpr int fieldPadding = 8;
constexpr int cornerRadius = 8;
constexpr int symbolSize = 14;

// Writes the colour for a style sheet, with alpha on the same 0 to 255 scale as the other
// channels.
QString rgba(const QColor &color)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

// Works on its own copy, so one base colour can serve several strengths.
QColor withAlpha(QColor color, float alpha)
{
    color.setAlphaF(alpha);
    return color;
}

// The rounded field behind the magnifying glass, the text and the clear button.
class FieldGroup : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    // Paints only the shape; the children draw themselves on top of it afterwards.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(HistoryColors::controlBackground());
        painter.drawRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    }
};
} // namespace

HistorySearchBar::HistorySearchBar(QWidget *parent)
    : QWidget(parent)
    , m_fieldGroup(new FieldGroup(this))
    , m_searchField(new QLineEdit(m_fieldGroup))
    , m_clearSearchButton(new QToolButton(m_fieldGroup))
    , m_clearUnstarredButton(new QPushButton(this))
{
    // Without this the widget would not fill itself with the Window colour set below.
    setAutoFillBackground(true);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, HistoryColors::windowBackground());
    setPalette(colors);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(barPadding, barPadding, barPadding, barPadding);

    auto *field = new QHBoxLayout(m_fieldGroup);
    field->setContentsMargins(fieldPadding, fieldPadding, fieldPadding, fieldPadding);
    auto *magnifier = new QLabel(m_fieldGroup);
    // The pixmap is made once, for the pixel ratio the bar has at construction.
    magnifier->setPixmap(SymbolImage::pixmap(QStringLiteral("magnifyingglass"), symbolSize,
                                             HistoryColors::secondary(), devicePixelRatioF()));
    field->addWidget(magnifier);
    // The frame and the opaque background would cover the rounded shape painted by the container.
    m_searchField->setFrame(false);
    m_searchField->setFont(pointFont(13));
    m_searchField->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    field->addWidget(m_searchField, 1);
    m_clearSearchButton->setAutoRaise(true);
    m_clearSearchButton->setIcon(
        SymbolImage::icon(QStringLiteral("xmark.circle.fill"), HistoryColors::secondary()));
    m_clearSearchButton->setIconSize(QSize(symbolSize, symbolSize));
    m_clearSearchButton->setCursor(Qt::PointingHandCursor);
    // A click leaves the keyboard focus in the search field, so typing can go on at once.
    m_clearSearchButton->setFocusPolicy(Qt::NoFocus);
    m_clearSearchButton->setStyleSheet(
        QStringLiteral("QToolButton { border: none; background: transparent; padding: 0; }"));
    // Matches the field's empty start, for which no textChanged arrives.
    m_clearSearchButton->hide();
    field->addWidget(m_clearSearchButton);
    // textChanged also reports text set by code, so the button is right in that case as well.
    connect(m_searchField, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_clearSearchButton->setVisible(!text.isEmpty()); });
    connect(m_clearSearchButton, &QToolButton::clicked, m_searchField, &QLineEdit::clear);
    row->addWidget(m_fieldGroup, 1);

    const QColor red = HistoryColors::red();
    m_clearUnstarredButton->setIcon(SymbolImage::icon(QStringLiteral("trash"), red));
    m_clearUnstarredButton->setIconSize(QSize(symbolSize, symbolSize));
    m_clearUnstarredButton->setFont(pointFont(13));
    m_clearUnstarredButton->setCursor(Qt::PointingHandCursor);
    m_clearUnstarredButton->setFocusPolicy(Qt::NoFocus);
    // One arg() call fills all six places in order: the resting, pressed and disabled backgrounds
    // use the red at 10, 18 and 5 percent, and the disabled caption at 45.
    m_clearUnstarredButton->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: %3px;"
                       " padding: 8px 12px; }"
                       "QPushButton:pressed { background: %4; }"
                       "QPushButton:disabled { background: %5; color: %6; }")
            .arg(rgba(withAlpha(red, 0.10f)), rgba(red), QString::number(cornerRadius),
                 rgba(withAlpha(red, 0.18f)), rgba(withAlpha(red, 0.05f)),
                 rgba(withAlpha(red, 0.45f))));
    row->addWidget(m_clearUnstarredButton);
    // Sets the first texts by the same path as a later change of language.
    retranslate();
}

// Replaces the placeholder and the caption only; what the user has typed stays, and so does the
// filter.
void HistorySearchBar::retranslate()
{
    m_searchField->setPlaceholderText(localizedString(QStringLiteral("搜尋紀錄...")));
    m_clearUnstarredButton->setText(localizedString(QStringLiteral("清除未收藏")));
}
