#pragma once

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
    ControlCapsuleView *controlCapsule() const { return m_controlCapsuleHosting; }

signals:
    // Typed-input mode started or ended.
    void inputModeChanged(bool isInputMode);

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
    bool beginPress(QMouseEvent *event, int clickCount);
    void setHovering(bool hovering);
    bool isPointerOverPanel() const;
    void watchPanelWindow();

    bool m_isProcessing = false;
    QList<QPointer<QWidget>> m_overlayViews;
    QPointer<ControlCapsuleView> m_controlCapsuleHosting;
    VisualEffectView *m_visualEffect = nullptr;
    NeonBorderView *m_neonBorderView = nullptr;
    bool m_isInputMode = false;
    bool m_isHovering = false;
    QString m_targetLanguageCode;
    TranslationActionState m_translationActionState = TranslationActionState::translate;
    std::optional<Press> m_press;
    QPropertyAnimation *m_opacityAnimation = nullptr;
    QPointer<QWidget> m_watchedWindow;
};
