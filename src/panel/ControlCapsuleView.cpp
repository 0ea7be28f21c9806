// Placeholder until the capsule's controls land.
#include "panel/ControlCapsuleView.h"

ControlCapsuleView::ControlCapsuleView(QWidget *parent)
    : QWidget(parent)
{ }

void ControlCapsuleView::setHovering(bool hovering)
{
    m_hovering = hovering;
}
void ControlCapsuleView::setManual(bool manual)
{
    m_manual = manual;
}
void ControlCapsuleView::setInputMode(bool inputMode)
{
    m_inputMode = inputMode;
}
void ControlCapsuleView::setProcessing(bool processing)
{
    m_processing = processing;
}
void ControlCapsuleView::setTargetLanguageCode(const QString &code)
{
    m_targetLanguageCode = code;
}
void ControlCapsuleView::setTranslationActionState(TranslationActionState state)
{
    m_translationActionState = state;
}
