#pragma once

#include "panel/TranslationActionState.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QVariantAnimation>
#include <QWidget>

#include <functional>

class ActivitySpinner;
class CapsuleTooltipBubble;
class ControlCapsuleButton;
class QGraphicsOpacityEffect;
class QHBoxLayout;
class QMenu;

// The capsule of controls in the panel's top-right corner.
class ControlCapsuleView : public QWidget
{
    Q_OBJECT
public:
    explicit ControlCapsuleView(QWidget *parent = nullptr);

    void setHovering(bool hovering);
    void setManual(bool manual);
    void setInputMode(bool inputMode);
    void setProcessing(bool processing);
    void setTargetLanguageCode(const QString &code);
    void setTranslationActionState(TranslationActionState state);

    std::function<void()> onTranslateTapped;
    std::function<void()> onTriggerModeTapped;
    std::function<void()> onKeyboardTapped;
    std::function<void()> onHistoryTapped;
    std::function<void()> onCopyTapped;
    std::function<void()> onSettingsTapped;
    std::function<void(const QString &code)> onTargetLanguageSelected;

    // The system's reduce-motion option: state changes then take effect without animation
    // (the trigger-mode and input-mode icons still cross-fade).
    void setReduceMotion(bool reduceMotion);

    // One row of the target-language menu.
    struct TargetLanguageOption
    {
        QString code;
        QString name; // an interface-text key
        QString shortLabel; // shown as it stands in every language
    };
    static const QList<TargetLanguageOption> &targetLanguageOptions();
    // The option of the current code, the Traditional Chinese one for any other code.
    TargetLanguageOption currentLanguageOption() const;
    // "目標語言：" with the current option's name, in the interface language.
    QString targetLanguageText() const;

    // The text of the hover bubble; empty while no bubble shows.
    QString hoveredTooltip() const { return m_hoveredTooltip; }
    // Whether the capsule shows (the pointer is over the panel or a capture is being processed).
    bool isShown() const { return m_hovering || m_processing; }
    QMenu *targetLanguageMenu() const { return m_languageMenu; }

    QSize sizeHint() const override;

private:
    ControlCapsuleButton *addButton(const QString &name, std::function<QString()> bubbleText,
                                    std::function<void()> ControlCapsuleView::*callback);
    // The hover bubble: entering an item shows its text; leaving clears it only when it is
    // still that item's text, so moving straight onto the next item keeps the next one's.
    void setTooltip(const QString &text, bool entering);
    // After a click or a change of state the item under the pointer may be another one, or
    // the same one with a new text: the bubble shows that item's text, or goes.
    void updateTooltipUnderPointer();
    void refresh();
    void retranslate();
    void rebuildLanguageMenu();
    void updateVisibility();
    QString translateText() const;
    QString triggerModeText() const;
    QString triggerModeBubbleText() const;
    QString inputModeText() const;

    bool m_hovering = false;
    bool m_manual = false;
    bool m_inputMode = false;
    bool m_processing = false;
    QString m_targetLanguageCode;
    TranslationActionState m_translationActionState = TranslationActionState::translate;
    bool m_reduceMotion = false;
    QString m_hoveredTooltip;
    ControlCapsuleButton *m_hoveredButton = nullptr;
    QHash<ControlCapsuleButton *, std::function<QString()>> m_bubbleTexts;

    QWidget *m_bar = nullptr;
    QHBoxLayout *m_barLayout = nullptr;
    ActivitySpinner *m_spinner = nullptr;
    ControlCapsuleButton *m_translate = nullptr;
    ControlCapsuleButton *m_triggerMode = nullptr;
    ControlCapsuleButton *m_copy = nullptr;
    ControlCapsuleButton *m_manualInput = nullptr;
    ControlCapsuleButton *m_targetLanguage = nullptr;
    ControlCapsuleButton *m_history = nullptr;
    ControlCapsuleButton *m_settings = nullptr;
    QMenu *m_languageMenu = nullptr;
    CapsuleTooltipBubble *m_bubble = nullptr;
    QGraphicsOpacityEffect *m_opacity = nullptr;
    QVariantAnimation m_fade;
};
