/*
 * Assembles the panel's content: a translucent backdrop, a border, the error or translation
 * overlays and the control capsule on top. State lives in this view's members and is pushed to the
 * capsule by refreshControlCapsule, while the capsule's callbacks lead back into this view or out
 * through its own. A mouse press runs from beginPress to endPress, moves the window while held
 * and, when it counts as a click, takes the same route as the capsule's translate button. An event
 * filter on the enclosing window supplies hover and ends a press when that window hides.
 */
#include "panel/GlassView.h"

#include "panel/ControlCapsuleView.h"
#include "panel/ErrorCardView.h"
#include "panel/ManualInputViewModel.h"
#include "panel/NeonBorderView.h"
#include "panel/TranslationOverlayView.h"
#include "panel/TransparentWindow.h"
#include "panel/VisualEffectView.h"
#include "platform/AccessibilityOptions.h"
#include "settings/NotificationCenter.h"
#include "settings/SettingsKeys.h"
#include "settings/UserDefaults.h"

#include <QApplication>
#include <QCursor>
#include <QGridLayout>
#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>

#include <utility>

namespace {
// A press is a click while the pointer moved less than this and the window less than that.
constexpr double clickPointerSlop = 8;
constexpr double clickWindowSlop = 2;
// The capsule's place: 16 points inside the trailing edge, 5 below the top.
constexpr int capsuleTrailingInset = 16;
constexpr int capsuleTopInset = 5;
// The platform's default duration of an animated property change.
constexpr int opacityAnimationMs = 250;

double storedGlassOpacity()
{
    return Settings::glassOpacity(UserDefaults::standard());
}
} // namespace

GlassView::GlassView(QWidget *parent)
    : QWidget(parent)
    , m_targetLanguageCode(Settings::targetLanguageCode(UserDefaults::standard()))
    , m_manualInputVM(new ManualInputViewModel(this))
{
    setupView();
    watchPanelWindow();
}

GlassView::~GlassView() = default;

void GlassView::setupView()
{
    m_visualEffect = new VisualEffectView(this);
    m_visualEffect->setGeometry(rect());
    m_visualEffect->setCornerRadius(TransparentWindow::cornerRadius);
    m_visualEffect->setMaterial(VisualEffectView::Material::hudWindow);
    m_visualEffect->setBlendingMode(VisualEffectView::BlendingMode::behindWindow);
    m_visualEffect->setState(VisualEffectView::State::active);
    m_visualEffect->setAlphaValue(storedGlassOpacity());
    // Has to exist before applyAccessibilityAppearance runs below, which stops it.
    m_opacityAnimation = new QPropertyAnimation(m_visualEffect, "alphaValue", this);
    m_opacityAnimation->setDuration(opacityAnimationMs);

    // The handler ignores the notification's payload and reads the stored setting, so a new value
    // must be stored before the notification is posted.
    NotificationCenter::shared().addObserver(Notifications::updateGlassOpacity, this,
                                             [this](const QVariant &) { updateGlassOpacity(); });
    connect(&AccessibilityOptions::shared(), &AccessibilityOptions::displayOptionsChanged, this,
            &GlassView::accessibilityDisplayOptionsChanged);
    observeNotifications();

    m_visualEffect->lower();
    applyAccessibilityAppearance();

    m_neonBorderView = new NeonBorderView(this);
    m_neonBorderView->setGeometry(rect());

    setupControlCapsule();
    showInitialHint();
}

void GlassView::setupControlCapsule()
{
    auto *capsule = new ControlCapsuleView(this);
    capsule->setHovering(m_isHovering);
    capsule->setManual(Settings::isManualTriggerMode(UserDefaults::standard()));
    capsule->setInputMode(false);
    capsule->setProcessing(m_isProcessing);
    capsule->setTargetLanguageCode(m_targetLanguageCode);
    capsule->setTranslationActionState(m_translationActionState);
    capsule->setReduceMotion(AccessibilityOptions::shared().reduceMotion());
    // A QPointer turns null once the view is gone, so a late callback does nothing instead of
    // reaching a destroyed object.
    QPointer<GlassView> weakSelf(this);
    capsule->onTranslateTapped = [weakSelf] {
        if (weakSelf)
            weakSelf->translateTapped();
    };
    capsule->onTriggerModeTapped = [weakSelf] {
        if (weakSelf)
            weakSelf->triggerModeTapped();
    };
    capsule->onKeyboardTapped = [weakSelf] {
        if (weakSelf)
            weakSelf->toggleInputMode();
    };
    capsule->onCopyTapped = [weakSelf] {
        if (weakSelf)
            weakSelf->m_manualInputVM->copyTranslation();
    };
    capsule->onTargetLanguageSelected = [weakSelf](const QString &code) {
        if (weakSelf)
            weakSelf->selectTargetLanguage(code);
    };
    capsule->onSettingsTapped = [weakSelf] {
        if (weakSelf && weakSelf->onSettingsTapped)
            weakSelf->onSettingsTapped();
    };
    capsule->onHistoryTapped = [weakSelf] {
        if (weakSelf && weakSelf->onHistoryTapped)
            weakSelf->onHistoryTapped();
    };
    m_controlCapsule = capsule;
    capsule->raise();

    // The layout keeps the capsule at its own size in the corner as both change.
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, capsuleTopInset, capsuleTrailingInset, 0);
    layout->addWidget(capsule, 0, 0, Qt::AlignTop | Qt::AlignTrailing);
}

void GlassView::setProcessing(bool processing)
{
    m_isProcessing = processing;
    update();
    m_neonBorderView->setProcessing(processing);
    m_neonBorderView->updatePulseAnimation();
    refreshControlCapsule();
}

// Only records the state: the capsule shows it after the next refreshControlCapsule, which
// showErrorCard therefore calls right away.
void GlassView::setTranslationActionState(TranslationActionState state)
{
    m_translationActionState = state;
}

// Pushes the whole state rather than the part that changed, so a caller sets its member first and
// then calls this. The trigger mode is read anew from the settings each time; reduce motion is not
// included and goes through accessibilityDisplayOptionsChanged.
void GlassView::refreshControlCapsule()
{
    ControlCapsuleView *capsule = m_controlCapsule;
    if (!capsule)
        return;
    const bool manual = Settings::isManualTriggerMode(UserDefaults::standard());
    capsule->setHovering(m_isHovering);
    capsule->setManual(manual);
    capsule->setInputMode(m_isInputMode);
    capsule->setProcessing(m_isProcessing);
    capsule->setTargetLanguageCode(m_targetLanguageCode);
    capsule->setTranslationActionState(m_translationActionState);
}

// setParent comes first because stackUnder needs a sibling, and show comes last because setParent
// hides the widget. The view goes directly beneath the capsule, so it lies above overlays inserted
// earlier.
void GlassView::insertBelowCapsule(QWidget *view)
{
    view->setParent(this);
    if (m_controlCapsule)
        view->stackUnder(m_controlCapsule);
    view->show();
}

void GlassView::clearOverlays()
{
    for (const QPointer<QWidget> &view : std::as_const(m_overlayViews)) {
        if (!view)
            continue;
        // Off the panel at once; deleted later, since a card's own button may be clearing it.
        view->hide();
        view->deleteLater();
    }
    m_overlayViews.clear();
}

// Returns one rectangle in this view's coordinates, or an empty list when the view is not in a
// TransparentWindow, the buttons are all missing or hidden, or the grown area misses the view.
// Buttons that together span x 10 to 64 and y 8 to 22 grow, with a margin of 12, to x -2 to 76 and
// y -4 to 34, which is clipped to 0 to 76 and 0 to 34.
QList<QRectF> GlassView::windowControlExclusionRects(double margin) const
{
    auto *panel = qobject_cast<TransparentWindow *>(window());
    if (!panel)
        return {};
    QRectF united;
    using Kind = WindowControlButton::Kind;
    for (Kind kind : {Kind::close, Kind::minimize, Kind::zoom}) {
        const WindowControlButton *button = panel->standardWindowButton(kind);
        if (!button || button->isHidden() || !button->parentWidget())
            continue;
        const QPoint inWindow = button->mapTo(panel, QPoint(0, 0));
        const QRectF frame(mapFrom(panel, inWindow), QSizeF(button->size()));
        united = united.isNull() ? frame : united.united(frame);
    }
    if (united.isNull())
        return {};
    const QRectF grown = united.adjusted(-margin, -margin, margin, margin).intersected(rect());
    if (grown.isEmpty())
        return {};
    return {grown};
}

// Serves both the capsule's button and a click on the glass. In input mode the view model
// translates the typed text; otherwise the owner's callback, if set, does the work.
void GlassView::translateTapped()
{
    dismissInitialHint();
    if (m_isInputMode)
        m_manualInputVM->translateNow();
    else if (onTranslateTapped)
        onTranslateTapped();
}

void GlassView::updateGlassOpacity()
{
    m_opacityAnimation->stop();
    if (AccessibilityOptions::shared().reduceTransparency()) {
        m_visualEffect->setAlphaValue(1);
        return;
    }
    // Starting from the opacity reached so far avoids a jump: an animation from 0.4 to 0.8 stopped
    // at 0.6 goes on from 0.6 to the new target.
    m_opacityAnimation->setStartValue(m_visualEffect->alphaValue());
    m_opacityAnimation->setEndValue(storedGlassOpacity());
    m_opacityAnimation->start();
}

void GlassView::accessibilityDisplayOptionsChanged()
{
    applyAccessibilityAppearance();
    if (ControlCapsuleView *capsule = m_controlCapsule)
        capsule->setReduceMotion(AccessibilityOptions::shared().reduceMotion());
}

void GlassView::applyAccessibilityAppearance()
{
    // A running animation would go on overwriting the opacity set below.
    m_opacityAnimation->stop();
    const bool reduceTransparency = AccessibilityOptions::shared().reduceTransparency();
    using Effect = VisualEffectView;
    // The other branch of each choice repeats setupView's values, so turning the option off brings
    // the glass back.
    m_visualEffect->setMaterial(reduceTransparency ? Effect::Material::windowBackground
                                                   : Effect::Material::hudWindow);
    m_visualEffect->setBlendingMode(reduceTransparency ? Effect::BlendingMode::withinWindow
                                                       : Effect::BlendingMode::behindWindow);
    m_visualEffect->setState(reduceTransparency ? Effect::State::inactive : Effect::State::active);
    m_visualEffect->setAlphaValue(reduceTransparency ? 1.0 : storedGlassOpacity());
}

// Returns true when the view takes the press and false when the caller should pass the event to
// QWidget. A double-click event that finds no press held starts one itself, so the press is
// counted either way.
bool GlassView::beginPress(QMouseEvent *event)
{
    // The typed-input pane, a view outside the panel window and other buttons keep the
    // platform's handling.
    if (window() == this || m_isInputMode || event->button() != Qt::LeftButton)
        return false;
    // The platform follows the second press of a double click with a double-click event: both
    // are the same press.
    if (event->type() == QEvent::MouseButtonDblClick && m_press)
        return true;
    const int clickCount = m_clickCounter.press(event->timestamp(), event->globalPosition());
    m_press = Press {event->globalPosition(), window()->pos(), clickCount};
    emit pressStarted();
    return true;
}

// Needs a press in progress, since m_press is dereferenced unchecked. It is cleared before the
// signal goes out, so a slot already sees no press; the signal's argument tells whether the window
// stands elsewhere than where the press began.
GlassView::Press GlassView::endPress()
{
    const Press press = *std::exchange(m_press, std::nullopt);
    emit pressEnded(window()->pos() != press.windowOrigin);
    return press;
}

void GlassView::mousePressEvent(QMouseEvent *event)
{
    if (!beginPress(event))
        QWidget::mousePressEvent(event);
}

void GlassView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!beginPress(event))
        QWidget::mouseDoubleClickEvent(event);
}

void GlassView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_press || !(event->buttons() & Qt::LeftButton)) {
        // A release that never reached the panel.
        if (m_press)
            endPress();
        QWidget::mouseMoveEvent(event);
        return;
    }
    // The window follows the pointer while the button is held.
    const QPointF travel = event->globalPosition() - m_press->pointerOrigin;
    // Measuring from the start of the press rather than from the last event keeps rounding from
    // adding up: a window that began at (200, 100) with a travel of (10.4, -5) goes to (210, 95).
    window()->move(m_press->windowOrigin + travel.toPoint());
}

void GlassView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_press || event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const Press press = endPress();
    // Only where the press began and ended counts, not the way in between.
    const double pointerTravel = QLineF(press.pointerOrigin, event->globalPosition()).length();
    const double windowTravel = QLineF(press.windowOrigin, window()->pos()).length();
    const int clickCountForGesture
        = Settings::usesDoubleClickGesture(UserDefaults::standard()) ? 2 : 1;
    // A travel of (1, 1) is 1.41 long and passes both limits; one of (30, 40) is 50 long and
    // counts as a drag. The click count must match exactly, so a press counted as 2 does nothing
    // under the single-click setting.
    if (pointerTravel < clickPointerSlop && windowTravel < clickWindowSlop
        && press.clickCount == clickCountForGesture)
        translateTapped();
}

bool GlassView::event(QEvent *event)
{
    // A new parent can bring a new window, and the hover filter has to follow it.
    if (event->type() == QEvent::ParentChange)
        watchPanelWindow();
    return QWidget::event(event);
}

// Hover is tracked on the whole panel window: the pointer over the title-bar buttons, which lie
// above this view, is still inside the panel.
void GlassView::watchPanelWindow()
{
    if (m_watchedWindow == window())
        return;
    if (m_watchedWindow)
        m_watchedWindow->removeEventFilter(this);
    m_watchedWindow = window();
    m_watchedWindow->installEventFilter(this);
}

bool GlassView::eventFilter(QObject *watched, QEvent *event)
{
    // Two kinds of object reach this filter: the panel window and, from a Leave under a popup
    // until that popup hides, the popup itself.
    if (watched == m_watchedWindow) {
        if (event->type() == QEvent::Enter) {
            setHovering(true);
        } else if (event->type() == QEvent::Hide) {
            // A hidden window gets no release.
            if (m_press)
                endPress();
            setHovering(false);
        } else if (event->type() == QEvent::Leave) {
            // A popup such as the capsule's language menu takes the pointer while it is still
            // over the panel; the pointer is judged again when the popup closes.
            QWidget *popup = QApplication::activePopupWidget();
            if (popup && isPointerOverPanel())
                popup->installEventFilter(this);
            else
                setHovering(false);
        }
    } else if (event->type() == QEvent::Hide) {
        // The popup is watched for one closing only. If the pointer is outside the panel by then,
        // this is where the hover skipped at the Leave gets cleared.
        watched->removeEventFilter(this);
        setHovering(isPointerOverPanel());
    }
    return QWidget::eventFilter(watched, event);
}

bool GlassView::isPointerOverPanel() const
{
    return m_watchedWindow && m_watchedWindow->isVisible()
        && m_watchedWindow->rect().contains(m_watchedWindow->mapFromGlobal(QCursor::pos()));
}

void GlassView::setHovering(bool hovering)
{
    m_isHovering = hovering;
    refreshControlCapsule();
}

void GlassView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The layout manages the capsule alone, so the backdrop and the border have to be resized by
    // hand.
    m_visualEffect->setGeometry(rect());
    m_neonBorderView->setGeometry(rect());
}

void GlassView::paintEvent(QPaintEvent *)
{
    // The resize grip: one short diagonal stroke in the bottom-right corner.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(
        QPen(QColor::fromRgbF(0.5f, 0.5f, 0.5f, 0.4f), 1.5, Qt::SolidLine, Qt::RoundCap));
    const QRectF bounds(rect());
    // In a 400 by 300 view the stroke runs from (394, 294) to (380, 280). The right and bottom of
    // a QRectF are the true edges, where those of a QRect would be one less.
    painter.drawLine(QPointF(bounds.right() - 6, bounds.bottom() - 6),
                     QPointF(bounds.right() - 20, bounds.bottom() - 20));
}

// Replaces whatever overlays were showing. The view owns the card as its parent, and the next
// clearOverlays deletes it, so the returned pointer must not be used beyond that.
QWidget *GlassView::showErrorCard(const QString &title, const QString &message,
                                  const QString &actionTitle, std::function<void()> action)
{
    setTranslationActionState(TranslationActionState::retry);
    refreshControlCapsule();
    clearOverlays();
    auto *card = new ErrorCardView(title, message, actionTitle, std::move(action));
    insertBelowCapsule(card);
    // Needs the parent that insertBelowCapsule has just set.
    card->followParent();
    m_overlayViews.append(card);
    return card;
}

// Adds to the overlays already shown rather than replacing them; when create returns null, nothing
// is added.
void GlassView::addTranslationOverlay(const QString &text, const QRectF &rect,
                                      std::optional<double> bottomLimit, double leftLimit,
                                      double rightLimit)
{
    // The limits can only narrow the view's own area: at a width of 400, a left limit of 50 and a
    // right limit of 500 give bounds from 50 to 400.
    QRectF bounds(QPointF(), size());
    bounds.setLeft(std::max(bounds.left(), leftLimit));
    bounds.setRight(std::min(bounds.right(), rightLimit));
    TranslationOverlayView *overlay
        = TranslationOverlayView::create(text, rect, bottomLimit, bounds);
    if (!overlay)
        return;
    insertBelowCapsule(overlay);
    m_overlayViews.append(overlay);
}
