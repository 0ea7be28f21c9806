#pragma once

#include "panel/TranslationActionState.h"

#include <QList>
#include <QPointer>
#include <QRectF>
#include <QWidget>

#include <functional>
#include <optional>

// The panel's content: the glass pane, its border, the capsule, hints, overlays and cards.
class GlassView : public QWidget
{
    Q_OBJECT
public:
    explicit GlassView(QWidget *parent = nullptr);
    ~GlassView() override;

    std::function<void()> onSettingsTapped;
    std::function<void()> onTranslateTapped;
    std::function<void(const QString &text, std::function<void(const QString &result)> completion)>
        onManualTextSubmit;

    bool isProcessing() const { return m_isProcessing; }
    // The processing state: the view, the border's pulse and the capsule change together.
    void setProcessing(bool processing);
    TranslationActionState translationActionState() const { return m_translationActionState; }
    void setTranslationActionState(TranslationActionState state);
    bool isInputMode() const { return m_isInputMode; }

    void refreshControlCapsule();
    void clearOverlays();
    // The visible title-bar buttons' area grown by margin, in this view's coordinates; empty or
    // one.
    QList<QRectF> windowControlExclusionRects(double margin) const;
    void dismissInitialHint();
    void translateTapped();

    // Returns the card's host view.
    QWidget *showErrorCard(const QString &title, const QString &message, const QString &actionTitle,
                           std::function<void()> action);
    void addTranslationOverlay(const QString &text, const QRectF &rect,
                               std::optional<double> bottomLimit);

    QList<QPointer<QWidget>> overlayViews() const { return m_overlayViews; }
    // Adds a hint, overlay, card or pane directly below the capsule, above everything added
    // before it.
    void insertBelowCapsule(QWidget *view);

signals:
    // Typed-input mode started or ended.
    void inputModeChanged(bool isInputMode);

private:
    bool m_isProcessing = false;
    bool m_isInputMode = false;
    TranslationActionState m_translationActionState = TranslationActionState::translate;
    QList<QPointer<QWidget>> m_overlayViews;
    QPointer<QWidget> m_controlCapsuleHosting;
};
