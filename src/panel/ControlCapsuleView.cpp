/*
 * Lays out the capsule's bar of buttons and keeps it in step with state that the host pushes in.
 * Each setter ignores an unchanged value, and those that alter the bar's contents go through
 * refresh(), which derives symbols, visibility, texts and the bar's width from the stored fields.
 * Clicks travel the other way, through callbacks the host assigns. Hovering a button feeds the
 * bubble below the bar, and updateVisibility() fades the whole capsule in or out by one opacity
 * effect.
 */
#include "panel/ControlCapsuleView.h"

#include "localization/LocalizationManager.h"
#include "localization/LocalizedString.h"
#include "panel/CapsuleTooltipBubble.h"
#include "panel/ControlCapsuleButton.h"
#include "panel/VisualEffectView.h"
#include "widgets/ActivitySpinner.h"
#include "widgets/SymbolImage.h"

#include <QCursor>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int columnWidth = 280;
constexpr int barHeight = 32;
constexpr int itemSize = 30;
constexpr int barPadding = 6;
constexpr int itemSpacing = 4;
constexpr int stripSpacing = 6;
constexpr int stripHeight = 24;
constexpr int hoverFadeMs = 300;
constexpr int processingFadeMs = 250;
constexpr int actionStateMs = 150;
constexpr int modeIconMs = 200;
constexpr double actionScaleFrom = 0.85;

// The bar's capsule: the translucent popover material, a light black tint and a thin light
// outline. Unlike a bare material it lets its items take presses.
class CapsuleBar : public VisualEffectView
{
public:
    explicit CapsuleBar(QWidget *parent)
        : VisualEffectView(parent)
    {
        // The attribute covers child widgets too, so with it on the bar's buttons would receive no
        // clicks.
        setAttribute(Qt::WA_TransparentForMouseEvents, false);
        setMaterial(Material::popover);
        setBlendingMode(BlendingMode::withinWindow);
        setCornerRadius(barHeight / 2.0);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        // The material has to be painted first, because the tint and the outline are drawn over
        // it.
        VisualEffectView::paintEvent(event);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The inset is half of the 0.8 pen width, which keeps the outline from being cut off at
        // the widget's edge.
        const QRectF bar = QRectF(rect()).adjusted(0.4, 0.4, -0.4, -0.4);
        QPainterPath capsule;
        capsule.addRoundedRect(bar, bar.height() / 2, bar.height() / 2);
        painter.fillPath(capsule, QColor::fromRgbF(0, 0, 0, 0.15f));
        painter.setPen(QPen(QColor::fromRgbF(1, 1, 1, 0.18f), 0.8));
        painter.drawPath(capsule);
    }
};

QString translateSymbol(TranslationActionState state)
{
    switch (state) {
    case TranslationActionState::retranslate:
        return QStringLiteral("arrow.clockwise");
    case TranslationActionState::retry:
        return QStringLiteral("arrow.clockwise.circle");
    case TranslationActionState::translate:
        break;
    }
    // The translate state leaves the switch by its break and ends up here.
    return QStringLiteral("viewfinder");
}
} // namespace

// The order is that of the menu, and the first entry doubles as the fallback for an unknown code.
// Names are lookup keys and pass through localizedString before they are shown; short labels are
// shown as they are.
const QList<ControlCapsuleView::TargetLanguageOption> &ControlCapsuleView::targetLanguageOptions()
{
    static const QList<TargetLanguageOption> options = {
        {QStringLiteral("zh-Hant"), QStringLiteral("繁體中文"), QStringLiteral("繁")},
        {QStringLiteral("zh-Hans"), QStringLiteral("簡體中文"), QStringLiteral("简")},
        {QStringLiteral("en"), QStringLiteral("英文"), QStringLiteral("EN")},
        {QStringLiteral("ja"), QStringLiteral("日文"), QStringLiteral("日")},
        {QStringLiteral("ko"), QStringLiteral("韓文"), QStringLiteral("한")},
    };
    return options;
}

ControlCapsuleView::ControlCapsuleView(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setFixedSize(sizeHint());

    m_bar = new CapsuleBar(this);
    m_barLayout = new QHBoxLayout(m_bar);
    // The vertical margin is (32 - 30) / 2 = 1, so the items fill the bar's height exactly.
    m_barLayout->setContentsMargins(barPadding, (barHeight - itemSize) / 2, barPadding,
                                    (barHeight - itemSize) / 2);
    m_barLayout->setSpacing(itemSpacing);

    m_spinner = new ActivitySpinner(m_bar);
    m_spinner->setObjectName(QStringLiteral("spinner"));
    m_barLayout->addWidget(m_spinner);

    // Items join the layout as they are created, so the order of these calls is their order in the
    // bar.
    m_translate = addButton(
        QStringLiteral("translate"), [this] { return translateText(); },
        &ControlCapsuleView::onTranslateTapped);
    m_triggerMode = addButton(
        QStringLiteral("triggerMode"), [this] { return triggerModeBubbleText(); },
        &ControlCapsuleView::onTriggerModeTapped);
    m_copy = addButton(
        QStringLiteral("copy"), [] { return localizedString(QStringLiteral("複製翻譯結果")); },
        &ControlCapsuleView::onCopyTapped);
    m_copy->setSymbol(QStringLiteral("doc.on.doc"));
    m_manualInput = addButton(
        QStringLiteral("manualInput"), [this] { return inputModeText(); },
        &ControlCapsuleView::onKeyboardTapped);

    // The language menu's button opens the menu instead of calling back itself.
    m_targetLanguage = addButton(
        QStringLiteral("targetLanguage"), [this] { return targetLanguageText(); }, nullptr);
    m_languageMenu = new QMenu(this);
    connect(m_targetLanguage, &QAbstractButton::clicked, this, [this] {
        m_languageMenu->popup(m_targetLanguage->mapToGlobal(QPoint(0, m_targetLanguage->height())));
    });

    m_history = addButton(
        QStringLiteral("history"), [] { return localizedString(QStringLiteral("翻譯歷史紀錄")); },
        &ControlCapsuleView::onHistoryTapped);
    m_history->setSymbol(QStringLiteral("clock"));
    m_settings = addButton(
        QStringLiteral("settings"), [] { return localizedString(QStringLiteral("設定")); },
        &ControlCapsuleView::onSettingsTapped);
    m_settings->setSymbol(QStringLiteral("gearshape"));

    // The bubble is a child of the capsule, not of the bar, because it is placed below the bar and
    // would be clipped inside it.
    m_bubble = new CapsuleTooltipBubble(this);

    // The effect covers the capsule with all its children, so the bar and the bubble fade
    // together. It starts transparent, and the mouse attribute set below matches that until
    // updateVisibility() first runs.
    m_opacity = new QGraphicsOpacityEffect(this);
    m_opacity->setOpacity(0);
    setGraphicsEffect(m_opacity);
    m_fade.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_fade, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { m_opacity->setOpacity(value.toDouble()); });
    setAttribute(Qt::WA_TransparentForMouseEvents);

    // A new language alters only texts, so symbols and visibility are left alone. The menu is
    // rebuilt because its entries hold translated names.
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this, [this] {
        retranslate();
        rebuildLanguageMenu();
    });
    refresh();
    rebuildLanguageMenu();
}

QSize ControlCapsuleView::sizeHint() const
{
    return {columnWidth, barHeight + stripSpacing + stripHeight};
}

// Creates a button and wires its hovering and clicking. The callback is a pointer to a member, not
// a copy of the function, so it is looked up at each click: the host may assign it after
// construction, and one left empty is skipped.
ControlCapsuleButton *
ControlCapsuleView::addButton(const QString &name, std::function<QString()> bubbleText,
                              std::function<void()> ControlCapsuleView::*callback)
{
    auto *button = new ControlCapsuleButton(m_bar);
    button->setObjectName(name);
    m_barLayout->addWidget(button);
    m_bubbleTexts.insert(button, bubbleText);
    // The bubble's text is taken as the pointer enters, so it follows the current state; the
    // leave clears it only while this item is still the one under the pointer.
    connect(button, &ControlCapsuleButton::hoverChanged, this, [this, button](bool inside) {
        if (inside) {
            m_hoveredButton = button;
            setTooltip(m_bubbleTexts.value(button)(), true);
        } else if (m_hoveredButton == button) {
            m_hoveredButton = nullptr;
            setTooltip(m_hoveredTooltip, false);
        }
    });
    connect(button, &QAbstractButton::clicked, this, [this, callback] {
        if (callback && this->*callback)
            (this->*callback)();
        // Runs after the callback, which may have changed the state and with it the text or the
        // button under a pointer that has not moved.
        updateTooltipUnderPointer();
    });
    return button;
}

void ControlCapsuleView::setHovering(bool hovering)
{
    if (hovering == m_hovering)
        return;
    m_hovering = hovering;
    updateVisibility();
}

void ControlCapsuleView::setManual(bool manual)
{
    if (manual == m_manual)
        return;
    m_manual = manual;
    refresh();
}

void ControlCapsuleView::setInputMode(bool inputMode)
{
    if (inputMode == m_inputMode)
        return;
    m_inputMode = inputMode;
    refresh();
}

void ControlCapsuleView::setProcessing(bool processing)
{
    if (processing == m_processing)
        return;
    m_processing = processing;
    // Contents are brought up to date before the fade starts, so a capsule that appears for
    // processing already shows its spinner.
    refresh();
    updateVisibility();
}

void ControlCapsuleView::setTargetLanguageCode(const QString &code)
{
    if (code == m_targetLanguageCode)
        return;
    m_targetLanguageCode = code;
    refresh();
    // The check mark belongs to one entry, so a new code means new menu entries.
    rebuildLanguageMenu();
}

void ControlCapsuleView::setTranslationActionState(TranslationActionState state)
{
    if (state == m_translationActionState)
        return;
    m_translationActionState = state;
    refresh();
}

void ControlCapsuleView::setReduceMotion(bool reduceMotion)
{
    // Takes effect at the next change; a fade already running is not cut short.
    m_reduceMotion = reduceMotion;
}

ControlCapsuleView::TargetLanguageOption ControlCapsuleView::currentLanguageOption() const
{
    for (const TargetLanguageOption &option : targetLanguageOptions()) {
        if (option.code == m_targetLanguageCode)
            return option;
    }
    // An unknown or empty code is labelled as the first option. The menu compares the raw code
    // instead, so it marks no entry in that case.
    return targetLanguageOptions().first();
}

QString ControlCapsuleView::targetLanguageText() const
{
    // The name is translated first and then put into the translated pattern: in Traditional
    // Chinese the code "en" gives "目標語言：英文".
    return localizedFormat(QStringLiteral("目標語言：%@"),
                           {localizedString(currentLanguageOption().name)});
}

QString ControlCapsuleView::translateText() const
{
    switch (m_translationActionState) {
    case TranslationActionState::retranslate:
        return localizedString(QStringLiteral("重新翻譯"));
    case TranslationActionState::retry:
        return localizedString(QStringLiteral("重試翻譯"));
    case TranslationActionState::translate:
        break;
    }
    return localizedString(QStringLiteral("翻譯目前區域"));
}

QString ControlCapsuleView::triggerModeText() const
{
    // The text names what a click will do, not the present mode, so manual mode offers the switch
    // to automatic.
    return localizedString(m_manual ? QStringLiteral("切換為自動辨識")
                                    : QStringLiteral("切換為框選翻譯"));
}

QString ControlCapsuleView::triggerModeBubbleText() const
{
    return localizedString(m_manual ? QStringLiteral("切換為自動辨識 (當前:框選翻譯)")
                                    : QStringLiteral("切換為框選翻譯 (當前:自動辨識)"));
}

QString ControlCapsuleView::inputModeText() const
{
    return localizedString(m_inputMode ? QStringLiteral("切換回框選翻譯")
                                       : QStringLiteral("切換到手動輸入"));
}

void ControlCapsuleView::setTooltip(const QString &text, bool entering)
{
    // Entering replaces the text. Leaving clears it only if it is still the one on show, and
    // otherwise the bubble isn't touched.
    if (entering)
        m_hoveredTooltip = text;
    else if (m_hoveredTooltip == text)
        m_hoveredTooltip.clear();
    else
        return;
    m_bubble->setText(m_hoveredTooltip, QPoint(width(), barHeight + stripSpacing), !m_reduceMotion);
}

// Corrects the bubble after the bar has changed under a resting pointer. It acts only if an item
// was already hovered, so a change of state never opens the bubble by itself.
void ControlCapsuleView::updateTooltipUnderPointer()
{
    if (!m_hoveredButton || !m_bubble)
        return;
    ControlCapsuleButton *under = nullptr;
    for (auto it = m_bubbleTexts.cbegin(); it != m_bubbleTexts.cend(); ++it) {
        ControlCapsuleButton *button = it.key();
        // Hidden buttons keep their old rectangle, so without the visibility test one could be
        // found under the pointer.
        if (button->isVisible() && button->rect().contains(button->mapFromGlobal(QCursor::pos())))
            under = button;
    }
    m_hoveredButton = under;
    const QString text = under ? m_bubbleTexts.value(under)() : QString();
    if (text == m_hoveredTooltip)
        return;
    m_hoveredTooltip = text;
    m_bubble->setText(m_hoveredTooltip, QPoint(width(), barHeight + stripSpacing), !m_reduceMotion);
}

// Derives the whole bar from the stored state. It can be repeated freely, because setSymbol and
// setLabelText ignore values they already have.
void ControlCapsuleView::refresh()
{
    m_spinner->setVisible(m_processing);
    // Manual input swaps the translate and mode buttons for the copy button; the other buttons
    // stay in both modes.
    m_translate->setVisible(!m_inputMode);
    m_translate->setEnabled(!m_processing);
    m_translate->setSymbol(translateSymbol(m_translationActionState),
                           m_reduceMotion ? 0 : actionStateMs, actionScaleFrom);
    m_triggerMode->setVisible(!m_inputMode);
    // The mode icons cross-fade even with reduced motion: they are the only sign of the change.
    m_triggerMode->setSymbol(m_manual ? QStringLiteral("bolt.fill")
                                      : QStringLiteral("hand.point.up.left.fill"),
                             modeIconMs);
    m_copy->setVisible(m_inputMode);
    m_manualInput->setSymbol(
        m_inputMode ? QStringLiteral("camera.viewfinder") : QStringLiteral("keyboard"), modeIconMs);
    m_targetLanguage->setLabelText(currentLanguageOption().shortLabel);
    retranslate();

    // The layout must take in the items just shown or hidden before its width is read. Hidden
    // items take no space: with six buttons the bar is 6 × 30 + 5 × 4 + 2 × 6 = 212 wide and
    // starts at 280 - 212 = 68; in input mode five buttons need 178 and it starts at 102. The
    // right edge stays put.
    m_barLayout->activate();
    const QSize bar(m_barLayout->sizeHint().width(), barHeight);
    m_bar->setGeometry(width() - bar.width(), 0, bar.width(), bar.height());
    // Has to come last, since it tests the buttons' new positions.
    updateTooltipUnderPointer();
}

// Sets tooltips and accessible names from both the language and the state, which is why refresh()
// calls it as well as the language signal.
void ControlCapsuleView::retranslate()
{
    const QString spinnerText = localizedString(QStringLiteral("正在辨識與翻譯"));
    m_spinner->setToolTip(spinnerText);
    m_spinner->setAccessibleName(spinnerText);
    const auto label = [](QWidget *item, const QString &text) {
        item->setToolTip(text);
        item->setAccessibleName(text);
    };
    label(m_translate, translateText());
    label(m_triggerMode, triggerModeText());
    label(m_copy, localizedString(QStringLiteral("複製翻譯結果")));
    label(m_manualInput, inputModeText());
    // The tooltip names the action, while the accessible name also tells which language is
    // selected.
    m_targetLanguage->setToolTip(localizedString(QStringLiteral("切換目標語言")));
    m_targetLanguage->setAccessibleName(targetLanguageText());
    label(m_history, localizedString(QStringLiteral("翻譯歷史紀錄")));
    label(m_settings, localizedString(QStringLiteral("設定")));
}

void ControlCapsuleView::rebuildLanguageMenu()
{
    // Clearing deletes the actions the menu owns, and their connections go with them.
    m_languageMenu->clear();
    for (const TargetLanguageOption &option : targetLanguageOptions()) {
        QAction *action = m_languageMenu->addAction(localizedString(option.name));
        action->setData(option.code);
        if (option.code == m_targetLanguageCode)
            action->setIcon(SymbolImage::icon(QStringLiteral("checkmark"),
                                              palette().color(QPalette::WindowText)));
        // The capsule changes nothing itself: the host stores the choice and pushes it back.
        const QString code = option.code;
        connect(action, &QAction::triggered, this, [this, code] {
            if (onTargetLanguageSelected)
                onTargetLanguageSelected(code);
        });
    }
}

// Moves the capsule towards the opacity its state calls for. Mouse handling switches at once and
// does not wait for the fade, so a capsule that is fading out already ignores presses.
void ControlCapsuleView::updateVisibility()
{
    const double target = isShown() ? 1.0 : 0.0;
    // An invisible capsule lets presses through to the glass.
    setAttribute(Qt::WA_TransparentForMouseEvents, !isShown());
    // A fade left running would overwrite the opacity set below with its next step.
    m_fade.stop();
    if (m_reduceMotion || m_opacity->opacity() == target) {
        m_opacity->setOpacity(target);
        return;
    }
    // Processing without the pointer fades in over 250 ms. Every other change takes 300 ms,
    // including the fade-out once processing ends.
    m_fade.setDuration(m_processing && !m_hovering ? processingFadeMs : hoverFadeMs);
    // Starting from the present opacity avoids a jump on reversal: a fade-out interrupted at 0.4
    // climbs back from 0.4.
    m_fade.setStartValue(m_opacity->opacity());
    m_fade.setEndValue(target);
    m_fade.start();
}
