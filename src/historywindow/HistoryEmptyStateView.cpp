/*
 * Centres a faded symbol over a line of text on the colour used under the list. The symbol and
 * colours are set up at construction; the text is looked up from the stored key each time
 * retranslate runs.
 */
#include "historywindow/HistoryEmptyStateView.h"

#include "historywindow/HistoryColors.h"
#include "localization/LocalizedString.h"
#include "widgets/PointFont.h"
#include "widgets/SymbolImage.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr double symbolSize = 40;
constexpr int spacing = 12;
} // namespace

HistoryEmptyStateView::HistoryEmptyStateView(const QString &symbolName, const QString &textKey,
                                             QWidget *parent)
    : QWidget(parent)
    , m_textKey(textKey)
    , m_text(new QLabel(this))
{
    // Without this the widget would not fill itself with the Window colour set below.
    setAutoFillBackground(true);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, HistoryColors::underPageBackground());
    setPalette(colors);

    auto *column = new QVBoxLayout(this);
    column->setSpacing(spacing);
    // Equal stretches before and after the content keep it vertically centred.
    column->addStretch(1);
    auto *symbol = new QLabel(this);
    QColor faded = HistoryColors::secondary();
    // Halves the secondary colour's own opacity, 0.55 to about 0.275, so the symbol is fainter
    // than the text.
    faded.setAlphaF(faded.alphaF() * 0.5f);
    symbol->setPixmap(SymbolImage::pixmap(symbolName, symbolSize, faded, devicePixelRatioF()));
    column->addWidget(symbol, 0, Qt::AlignHCenter);
    m_text->setFont(pointFont(13));
    QPalette textColors = m_text->palette();
    textColors.setColor(QPalette::WindowText, HistoryColors::secondary());
    m_text->setPalette(textColors);
    m_text->setAlignment(Qt::AlignCenter);
    column->addWidget(m_text, 0, Qt::AlignHCenter);
    column->addStretch(1);
    retranslate();
}

QString HistoryEmptyStateView::text() const
{
    return m_text->text();
}

void HistoryEmptyStateView::retranslate()
{
    m_text->setText(localizedString(m_textKey));
}
