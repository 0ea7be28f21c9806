#pragma once

#include "panel/TranslationActionState.h"

#include <QString>
#include <QWidget>

#include <functional>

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

private:
    bool m_hovering = false;
    bool m_manual = false;
    bool m_inputMode = false;
    bool m_processing = false;
    QString m_targetLanguageCode;
    TranslationActionState m_translationActionState = TranslationActionState::translate;
};
