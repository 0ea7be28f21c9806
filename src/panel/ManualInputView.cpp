/*
 * Shows a text editor above its translation and keeps both in step with a view model. Typing goes
 * from the editor to the model, which is then asked to schedule a translation; each change the
 * model reports comes back through render(), which sets texts and visibility. Fixed captions are
 * set apart from that, in retranslate(), which also runs when the interface language changes. The
 * builder methods create the widgets that these two fill, so they must all have run before either
 * is called.
 */
#include "panel/ManualInputView.h"

#include "localization/LocalizationManager.h"
#include "localization/LocalizedString.h"
#include "panel/ManualInputViewModel.h"
#include "panel/PanelTextColors.h"
#include "panel/TransparentWindow.h"
#include "widgets/ActivitySpinner.h"
#include "widgets/PointFont.h"
#include "widgets/SymbolImage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
constexpr int headerHeight = 30;
constexpr int headerSideInset = 14;
constexpr double titleSize = 12;
constexpr double hintSize = 11;
constexpr double textSize = 15;

const QColor primaryColor = PanelTextColors::primary;
const QColor secondaryColor = PanelTextColors::secondary;
const QColor tertiaryColor = PanelTextColors::tertiary;
const QColor dividerColor = QColor::fromRgbF(1, 1, 1, 0.12f);
const QColor copiedColor = QColor(0x34, 0xc7, 0x59);

// Plain text format makes typed or translated markup such as "<b>" appear literally. The parent
// may be null if the caller hands the label to an owner later, as the result text does.
QLabel *textLabel(QWidget *parent, double size, QFont::Weight weight, const QColor &color)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(pointFont(size, weight));
    label->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(PanelTextColors::css(color)));
    return label;
}

// An area whose views lie on top of each other, the last added in front.
QGridLayout *layeredArea(QWidget *parent)
{
    // Only the layout is returned; callers reach the widget through parentWidget() and put each
    // view in cell 0, 0 so that they overlap.
    auto *stack = new QGridLayout(new QWidget(parent));
    stack->setContentsMargins(0, 0, 0, 0);
    return stack;
}

// A grey text in the top-leading corner of a layered area, behind what is added later.
QLabel *placeholder(QGridLayout *stack, int verticalInset)
{
    QLabel *label = textLabel(stack->parentWidget(), textSize, QFont::Normal, secondaryColor);
    label->setContentsMargins(16, verticalInset, 16, verticalInset);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    stack->addWidget(label, 0, 0, Qt::AlignTop | Qt::AlignLeading);
    return label;
}

QHBoxLayout *headerRow(QWidget *row)
{
    row->setFixedHeight(headerHeight);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(headerSideInset, 0, headerSideInset, 0);
    return layout;
}
} // namespace

// The two text areas share the height left by the fixed rows equally: of 261 pixels, the headers
// take 60 and the divider 1, leaving 100 for each area.
ManualInputView::ManualInputView(ManualInputViewModel *viewModel, std::function<void()> onClose,
                                 QWidget *parent)
    : QWidget(parent)
    , onClose(std::move(onClose))
    , m_viewModel(viewModel)
{
    setAttribute(Qt::WA_NoSystemBackground);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The panel decides the pane's size: below the capsule row of a tiny panel it has none.
    column->setSizeConstraint(QLayout::SetNoConstraint);
    column->addWidget(sectionHeader());
    column->addWidget(sourceEditorArea(), 1);
    auto *divider = new QWidget(this);
    divider->setFixedHeight(1);
    divider->setAttribute(Qt::WA_StyledBackground);
    divider->setStyleSheet(
        QStringLiteral("background: %1;").arg(PanelTextColors::css(dividerColor)));
    column->addWidget(divider);
    column->addWidget(resultHeader());
    column->addWidget(resultAreaStack(), 1);

    connect(viewModel, &ManualInputViewModel::changed, this, &ManualInputView::render);
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this,
            &ManualInputView::retranslate);
    // The labels are created empty, so both passes run once here. render() also picks up whatever
    // the model already holds.
    retranslate();
    render();
}

QWidget *ManualInputView::sectionHeader()
{
    auto *row = new QWidget(this);
    QHBoxLayout *layout = headerRow(row);
    m_sourceTitle = textLabel(row, titleSize, QFont::DemiBold, secondaryColor);
    m_sourceHint = textLabel(row, hintSize, QFont::Normal, tertiaryColor);
    layout->addWidget(m_sourceTitle);
    layout->addStretch(1);
    layout->addWidget(m_sourceHint);
    return row;
}

// The inset of 13 matches the editor's top padding of 9 plus its margin of 4, and the
// placeholder's side inset of 16 matches 12 plus 4. Change them together, or the text shifts when
// typing begins.
QWidget *ManualInputView::sourceEditorArea()
{
    QGridLayout *stack = layeredArea(this);
    QWidget *area = stack->parentWidget();

    // The placeholder lies behind the editor and never takes a click.
    m_sourcePlaceholder = placeholder(stack, 13);

    m_editor = new QPlainTextEdit(area);
    m_editor->setObjectName(QStringLiteral("sourceEditor"));
    m_editor->setFont(pointFont(textSize));
    m_editor->setFrameShape(QFrame::NoFrame);
    // With the editor's own margin of 4 the typed text starts where the placeholder stands.
    m_editor->setStyleSheet(
        QStringLiteral(
            "QPlainTextEdit { background: transparent; color: %1; padding: 9px 12px 0 12px; }")
            .arg(PanelTextColors::css(primaryColor)));
    // The viewport is a widget of its own; if it filled its background it would hide the
    // placeholder behind it.
    m_editor->viewport()->setAutoFillBackground(false);
    stack->addWidget(m_editor, 0, 0);
    m_editor->raise();

    connect(m_editor, &QPlainTextEdit::textChanged, this, [this] {
        // Text set by render() also lands here. It already equals the model's, so it neither goes
        // back to the model nor schedules a translation.
        if (!m_viewModel || m_editor->toPlainText() == m_viewModel->inputText())
            return;
        // The model gets the new text before the translation is scheduled.
        m_viewModel->setInputText(m_editor->toPlainText());
        m_viewModel->scheduleAutoTranslate();
    });
    return area;
}

// The spinner with its caption and the copied badge share the right end of the row; render() shows
// at most one of the two groups.
QWidget *ManualInputView::resultHeader()
{
    auto *row = new QWidget(this);
    QHBoxLayout *layout = headerRow(row);
    layout->setSpacing(8);
    m_resultTitle = textLabel(row, titleSize, QFont::DemiBold, secondaryColor);
    layout->addWidget(m_resultTitle, 0, Qt::AlignVCenter);
    layout->addStretch(1);

    m_spinner = new ActivitySpinner(row);
    m_translatingLabel = textLabel(row, hintSize, QFont::Normal, secondaryColor);
    layout->addWidget(m_spinner, 0, Qt::AlignVCenter);
    layout->addWidget(m_translatingLabel, 0, Qt::AlignVCenter);

    // Tick and caption sit in one widget, so a single setVisible call switches both.
    m_copiedBadge = new QWidget(row);
    auto *badge = new QHBoxLayout(m_copiedBadge);
    badge->setContentsMargins(0, 0, 0, 0);
    badge->setSpacing(4);
    auto *check = new QLabel(m_copiedBadge);
    // Rendered at the widget's pixel ratio to stay sharp on dense screens.
    check->setPixmap(SymbolImage::pixmap(QStringLiteral("checkmark"), hintSize, copiedColor,
                                         devicePixelRatioF()));
    m_copiedLabel = textLabel(m_copiedBadge, hintSize, QFont::Medium, copiedColor);
    badge->addWidget(check);
    badge->addWidget(m_copiedLabel);
    layout->addWidget(m_copiedBadge, 0, Qt::AlignVCenter);
    return row;
}

QWidget *ManualInputView::resultAreaStack()
{
    QGridLayout *stack = layeredArea(this);
    QWidget *area = stack->parentWidget();

    m_resultPlaceholder = placeholder(stack, 10);

    // Created without a parent, because the scroll area takes ownership in setWidget below.
    m_resultText = textLabel(nullptr, textSize, QFont::Normal, primaryColor);
    m_resultText->setObjectName(QStringLiteral("resultText"));
    m_resultText->setWordWrap(true);
    m_resultText->setAlignment(Qt::AlignTop | Qt::AlignLeading);
    m_resultText->setContentsMargins(14, 8, 14, 8);
    // Lets the user select part of the result with mouse or keyboard, which a plain label does not
    // offer.
    m_resultText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_resultText->setCursor(Qt::IBeamCursor);

    m_resultScroll = new QScrollArea(area);
    m_resultScroll->setFrameShape(QFrame::NoFrame);
    // The label follows the viewport's width, so long results wrap and scroll vertically only; the
    // horizontal bar can therefore stay off.
    m_resultScroll->setWidgetResizable(true);
    m_resultScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_resultScroll->setStyleSheet(QStringLiteral(
        "QScrollArea { background: transparent; }"
        "QScrollBar:vertical { background: transparent; width: 8px; margin: 2px 2px 2px 0; }"
        "QScrollBar::handle:vertical { background: rgba(255, 255, 255, 0.3); border-radius: 3px;"
        " min-height: 24px; }"
        "QScrollBar::add-line, QScrollBar::sub-line { height: 0; }"
        "QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }"));
    m_resultScroll->viewport()->setAutoFillBackground(false);
    m_resultScroll->setWidget(m_resultText);
    // Must follow setWidget, which turns background filling on for the widget it receives.
    m_resultText->setAutoFillBackground(false);
    stack->addWidget(m_resultScroll, 0, 0);
    return area;
}

// Sets every fixed caption, so a new one belongs here to follow a language change. The editor gets
// an accessible name because its placeholder is a separate label that assistive tools do not link
// to it.
void ManualInputView::retranslate()
{
    m_sourceTitle->setText(localizedString(QStringLiteral("原文")));
    m_sourceHint->setText(localizedString(QStringLiteral("停止輸入後自動翻譯")));
    m_sourcePlaceholder->setText(localizedString(QStringLiteral("輸入或貼上要翻譯的文字")));
    m_editor->setAccessibleName(localizedString(QStringLiteral("翻譯原文")));
    m_resultTitle->setText(localizedString(QStringLiteral("翻譯")));
    m_translatingLabel->setText(localizedString(QStringLiteral("翻譯中")));
    m_copiedLabel->setText(localizedString(QStringLiteral("已複製")));
    m_resultPlaceholder->setText(localizedString(QStringLiteral("翻譯結果會顯示在這裡")));
}

// Brings all widgets in line with the model, whatever changed. The editor is written only when its
// text differs, since setPlainText would reset the cursor and the undo history with each key
// typed. After the model is cleared, "abc" differs from "" and the editor is emptied.
void ManualInputView::render()
{
    if (!m_viewModel)
        return;
    const ManualInputViewModel &model = *m_viewModel;
    // The model changes the text only by clearing it; typing already matches.
    if (m_editor->toPlainText() != model.inputText())
        m_editor->setPlainText(model.inputText());
    // Follows the input text, not the focus: the placeholder stays in an empty editor even while
    // it has the keyboard.
    m_sourcePlaceholder->setVisible(model.inputText().isEmpty());

    m_spinner->setVisible(model.isTranslating());
    m_translatingLabel->setVisible(model.isTranslating());
    // A running translation hides the badge even if the model still counts as copied.
    m_copiedBadge->setVisible(!model.isTranslating() && model.isCopied());

    // The placeholder stands only for an idle, empty result. During a first translation the area
    // is blank; if the model still holds an earlier result, that stays visible while the next one
    // runs.
    const bool showsPlaceholder = model.translatedText().isEmpty() && !model.isTranslating();
    m_resultPlaceholder->setVisible(showsPlaceholder);
    m_resultScroll->setVisible(!showsPlaceholder);
    m_resultText->setText(model.translatedText());
}

// Only the area inside the path is painted; the strip and corners outside it stay unpainted, as
// the pane has no system background.
void ManualInputView::paintEvent(QPaintEvent *)
{
    // Inside the panel's border, following its rounded bottom corners.
    const double radius = TransparentWindow::cornerRadius - 1;
    QPainterPath backing;
    // The rectangle begins one radius above the pane, so its upper rounded corners fall outside
    // the clip and the top edge is straight. The other three sides are inset by 1, and the radius
    // is reduced by the same 1 to keep the curves parallel.
    backing.addRoundedRect(QRectF(rect()).adjusted(1, -radius, -1, -1), radius, radius);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(rect());
    painter.fillPath(backing, PanelTextColors::backing);
}
