#pragma once

#include "panel/ClickCounter.h"
#include "panel/ControlCapsuleView.h"
#include "panel/TranslationActionState.h"

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <functional>
#include <limits>
#include <optional>

class ManualInputView;
class ManualInputViewModel;
class NeonBorderView;
class QPropertyAnimation;
class VisualEffectView;

// The panel's content and the whole visible panel: the frosted glass, its glowing border, the
// control capsule, hints, overlays and cards. A press and drag moves the window; a click (or a
// double click, by the user's setting) runs the translate action.
class GlassView : public QWidget
{
    Q_OBJECT
public:
    explicit GlassView(QWidget *parent = nullptr);
    ~GlassView() override;

    std::function<void()> onSettingsTapped;
    std::function<void()> onHistoryTapped;
    std::function<void()> onTranslateTapped;
    std::function<void(const QString &text, std::function<void(const QString &result)> completion)>
        onManualTextSubmit;

    bool isProcessing() const { return m_isProcessing; }
    // The processing state: the view, the border's pulse and the capsule change together.
    void setProcessing(bool processing);
    TranslationActionState translationActionState() const { return m_translationActionState; }
    void setTranslationActionState(TranslationActionState state);
    bool isInputMode() const { return m_isInputMode; }
    // The pointer is inside the panel; the capsule shows only then (or while processing).
    bool isHovering() const { return m_isHovering; }
    // The button is held on the glass: a click under way or a drag of the window.
    bool isPressed() const { return m_press.has_value(); }

    void refreshControlCapsule();
    void clearOverlays();
    // The visible title-bar buttons' area grown by margin, in this view's coordinates; empty or
    // one.
    QList<QRectF> windowControlExclusionRects(double margin) const;
    void translateTapped();

    // Hints in the middle of the panel: the initial one stays while the panel is pristine;
    // one shown with autoDismiss fades 1.5 seconds later and ends the pristine state.
    void showHint(const QString &text, bool autoDismiss);
    void showInitialHint();
    // Ends the pristine state and fades the initial hint; nothing once the panel is used.
    void dismissInitialHint();
    bool isPristine() const { return m_isPristine; }
    QWidget *activeHintLabel() const { return m_activeHintLabel; }
    void appLanguageChanged();
    void translationClickGestureChanged();

    // The capsule's actions.
    void selectTargetLanguage(const QString &code);
    void targetLanguageChanged(const QVariant &object);
    void triggerModeTapped();
    // Switches between overlays and the typed-input pane.
    void toggleInputMode();
    void showManualInput();
    void hideManualInput();
    bool isManualInputMode() const { return m_isInputMode; }
    ManualInputViewModel *manualInputModel() const { return m_manualInputVM; }
    ManualInputView *inputModeHosting() const;
    // Gives the typed-input editor the keyboard and activates the panel, so what the user types
    // lands there; nothing outside typed-input mode.
    void focusInputEditor();
    QString targetLanguageCode() const { return m_targetLanguageCode; }

    // Returns the card's host view.
    QWidget *showErrorCard(const QString &title, const QString &message, const QString &actionTitle,
                           std::function<void()> action);
    // The overlay widens no further than leftLimit and rightLimit (the blocks beside it).
    void addTranslationOverlay(const QString &text, const QRectF &rect,
                               std::optional<double> bottomLimit,
                               double leftLimit = -std::numeric_limits<double>::infinity(),
                               double rightLimit = std::numeric_limits<double>::infinity());

    QList<QPointer<QWidget>> overlayViews() const { return m_overlayViews; }
    // Adds a hint, overlay, card or pane directly below the capsule, above everything added
    // before it.
    void insertBelowCapsule(QWidget *view);

    // Handlers of the appearance settings and the desktop's accessibility display options.
    void updateGlassOpacity();
    void accessibilityDisplayOptionsChanged();
    void applyAccessibilityAppearance();

    VisualEffectView *visualEffect() const { return m_visualEffect; }
    NeonBorderView *neonBorderView() const { return m_neonBorderView; }
    ControlCapsuleView *controlCapsule() const { return m_controlCapsule; }

signals:
    // Typed-input mode started or ended.
    void inputModeChanged(bool isInputMode);
    // A press on the glass began; it ends with pressEnded, before a click's translate action.
    void pressStarted();
    void pressEnded(bool windowMoved);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Where a press started, so its release can tell a click from a drag of the window.
    struct Press
    {
        QPointF pointerOrigin;
        QPoint windowOrigin;
        int clickCount = 0;
    };

    void setupView();
    void setupControlCapsule();
    void observeNotifications();
    void removeFromPanel(QWidget *hint);
    bool beginPress(QMouseEvent *event);
    // The release of a press, or its loss; returns the press.
    Press endPress();
    void setHovering(bool hovering);
    bool isPointerOverPanel() const;
    void watchPanelWindow();

    bool m_isProcessing = false;
    QList<QPointer<QWidget>> m_overlayViews;
    QPointer<ControlCapsuleView> m_controlCapsule;
    VisualEffectView *m_visualEffect = nullptr;
    NeonBorderView *m_neonBorderView = nullptr;
    bool m_isInputMode = false;
    bool m_isHovering = false;
    QString m_targetLanguageCode;
    TranslationActionState m_translationActionState = TranslationActionState::translate;
    std::optional<Press> m_press;
    ClickCounter m_clickCounter;
    QPropertyAnimation *m_opacityAnimation = nullptr;
    QPointer<QWidget> m_watchedWindow;
    bool m_isPristine = true;
    QPointer<QWidget> m_activeHintLabel;
    QPointer<ManualInputView> m_inputModeHosting;
    ManualInputViewModel *m_manualInputVM = nullptr;
};
