// The glass view's hints, target-language choice, trigger-mode switch and typed-input mode.
#include "localization/LocalizationManager.h"
#include "localization/LocalizedString.h"
#include "panel/GlassView.h"
#include "panel/HintView.h"
#include "panel/ManualInputView.h"
#include "panel/ManualInputViewModel.h"
#include "panel/ParentGeometryFollower.h"
#include "platform/AccessibilityOptions.h"
#include "settings/NotificationCenter.h"
#include "settings/SettingsKeys.h"
#include "settings/UserDefaults.h"
#include "widgets/ViewFade.h"

#include <QPlainTextEdit>
#include <QTimer>

#include <algorithm>

namespace {
// Each hint and pane picks its fade time when the fade starts; with reduced motion,
// reducedMotionFadeMs replaces both hint fades, while the pane fades drop to 0.
constexpr int hintShownMs = 1500;
constexpr int hintFadeMs = 500;
constexpr int initialHintFadeMs = 400;
constexpr int reducedMotionFadeMs = 120;
constexpr int paneFadeInMs = 250;
constexpr int paneFadeOutMs = 200;
// The pane fills the panel below the capsule's row.
constexpr int capsuleRowHeight = 40;

// Asked anew for each fade, so a changed desktop setting applies from the next fade on.
bool reduceMotion()
{
    return AccessibilityOptions::shared().reduceMotion();
}

} // namespace

// Routes three app-wide notifications to this view's methods. Only the target-language one uses
// its payload; the other two handlers read the current state themselves.
void GlassView::observeNotifications()
{
    NotificationCenter &center = NotificationCenter::shared();
    center.addObserver(Notifications::targetLanguageChanged, this,
                       [this](const QVariant &object) { targetLanguageChanged(object); });
    center.addObserver(Notifications::translationClickGestureChanged, this,
                       [this](const QVariant &) { translationClickGestureChanged(); });
    center.addObserver(Notifications::appLanguageDidChange, this,
                       [this](const QVariant &) { appLanguageChanged(); });
}

// At most one hint is active: the former one is hidden at once, without a fade. With autoDismiss,
// a hint shown at 0 ms starts fading at 1500 ms and is removed at 2000 ms. If another replaces it
// at 1000 ms, the first timer finds its pointer null and does nothing, and the second hint starts
// fading at 2500 ms.
void GlassView::showHint(const QString &text, bool autoDismiss)
{
    if (m_activeHintLabel)
        removeFromPanel(m_activeHintLabel);
    auto *hint = new HintView(text);
    insertBelowCapsule(hint);
    ParentGeometryFollower::attach(hint, [](const QSize &size) { return QRect(QPoint(), size); });
    m_activeHintLabel = hint;
    if (!autoDismiss)
        return;
    m_isPristine = false;
    // Only the hint this fade was started for goes; a newer one keeps its own full time.
    QTimer::singleShot(hintShownMs, Qt::PreciseTimer, this, [this, hint = QPointer<QWidget>(hint)] {
        if (!hint)
            return;
        ViewFade::fade(hint, 1, 0, reduceMotion() ? reducedMotionFadeMs : hintFadeMs,
                       QEasingCurve::OutQuad, [this, hint] { removeFromPanel(hint); });
    });
}

// Hides at once but deletes through the event loop, because fade completions call this while the
// view may still be in use. Null is accepted, as a view can be gone before its fade ends.
void GlassView::removeFromPanel(QWidget *hint)
{
    if (!hint)
        return;
    hint->hide();
    hint->deleteLater();
}

void GlassView::showInitialHint()
{
    // Set before showHint, which leaves the flag alone when autoDismiss is false.
    m_isPristine = true;
    const UserDefaults &store = UserDefaults::standard();
    const QString gesture
        = localizedString(Settings::usesDoubleClickGesture(store) ? QStringLiteral("雙擊翻譯")
                                                                  : QStringLiteral("單擊翻譯"));
    const QString format = Settings::isManualTriggerMode(store)
        ? QStringLiteral("%@・拖曳移動")
        : QStringLiteral("移動或縮放後自動翻譯・%@");
    // The gesture is localized by itself and then replaces %@ in the localized format: double
    // click with manual trigger gives "雙擊翻譯・拖曳移動" before translation.
    showHint(localizedFormat(format, {gesture}), false);
}

void GlassView::dismissInitialHint()
{
    if (!m_isPristine)
        return;
    m_isPristine = false;
    // Held apart from m_activeHintLabel, which may point to a newer hint by the time the fade
    // ends.
    QPointer<QWidget> hint = m_activeHintLabel;
    if (!hint)
        return;
    // The fade ends with the initial hint alone: a hint shown meanwhile stays.
    ViewFade::fade(hint, ViewFade::opacity(hint), 0,
                   reduceMotion() ? reducedMotionFadeMs : initialHintFadeMs,
                   QEasingCurve::InOutQuad, [this, hint] {
                       // Clearing here makes activeHintLabel() null right away instead of when the
                       // deferred deletion runs.
                       if (m_activeHintLabel == hint)
                           m_activeHintLabel.clear();
                       removeFromPanel(hint);
                   });
}

// A hint's text is fixed when it is built, so the lasting initial hint is built again in the new
// language; timed hints are left to run out.
void GlassView::appLanguageChanged()
{
    if (m_isPristine)
        showInitialHint();
}

void GlassView::translationClickGestureChanged()
{
    showHint(localizedString(Settings::usesDoubleClickGesture(UserDefaults::standard())
                                 ? QStringLiteral("雙擊玻璃板即可翻譯")
                                 : QStringLiteral("單擊玻璃板即可翻譯")),
             true);
}

// Both settings are stored before the notification goes out, so an observer that reads them back
// finds the new choice. An explicit choice also ends following the interface language.
void GlassView::selectTargetLanguage(const QString &code)
{
    m_targetLanguageCode = code;
    UserDefaults &store = UserDefaults::standard();
    store.set(SettingsKeys::targetLanguageFollowsInterface, false);
    store.set(SettingsKeys::targetLanguageCode, code);
    NotificationCenter::shared().post(Notifications::targetLanguageChanged, code);
    refreshControlCapsule();
    // The capsule now names the same language, in the same words.
    if (ControlCapsuleView *capsule = m_controlCapsule)
        showHint(capsule->targetLanguageText(), true);
}

// A string payload is taken as the language code itself, as selectTargetLanguage posts it; any
// other payload, such as an empty QVariant, makes the view read the code from the settings.
void GlassView::targetLanguageChanged(const QVariant &object)
{
    if (object.typeId() == QMetaType::QString)
        m_targetLanguageCode = object.toString();
    else
        m_targetLanguageCode = Settings::targetLanguageCode(UserDefaults::standard());
    refreshControlCapsule();
}

void GlassView::triggerModeTapped()
{
    UserDefaults &store = UserDefaults::standard();
    // The stored value 1 means manual; every other value counts as automatic here and turns into
    // 1. The hint below is chosen after the write, so it names the new mode.
    const bool wasManual = store.integer(SettingsKeys::triggerMode) == 1;
    store.set(SettingsKeys::triggerMode, wasManual ? 0 : 1);
    refreshControlCapsule();
    showHint(localizedString(Settings::isManualTriggerMode(store) ? QStringLiteral("框選翻譯")
                                                                  : QStringLiteral("自動辨識")),
             true);
}

void GlassView::toggleInputMode()
{
    // Flipped first, so that the capsule refresh and everything after it see the new mode.
    m_isInputMode = !m_isInputMode;
    refreshControlCapsule();
    if (!m_isInputMode) {
        // The model is kept from one pane to the next, so it is emptied here, or the next pane
        // would open with the old text.
        m_manualInputVM->clear();
        hideManualInput();
        showHint(localizedString(QStringLiteral("框選翻譯")), true);
    } else {
        dismissInitialHint();
        clearOverlays();
        showManualInput();
        // Shown after the pane, because each inserted view goes above the earlier ones and the
        // pane would otherwise cover the hint.
        showHint(localizedString(QStringLiteral("手動輸入")), true);
    }
    // Emitted last, once the pane has been handled and the mode hint is up.
    emit inputModeChanged(m_isInputMode);
}

// Builds a new pane around the lasting model, and none when no submit handler is set. The handler
// is copied to the model at each opening, so one assigned since the last time takes effect.
void GlassView::showManualInput()
{
    if (!onManualTextSubmit)
        return;
    m_manualInputVM->onTranslate = onManualTextSubmit;
    QPointer<GlassView> weakSelf(this);
    auto *pane = new ManualInputView(m_manualInputVM, [weakSelf] {
        if (weakSelf)
            weakSelf->toggleInputMode();
    });
    insertBelowCapsule(pane);
    // A 300 by 200 panel gives the pane 300 by 160 at y 40; a panel lower than 40 gives it height
    // 0, not a negative one.
    ParentGeometryFollower::attach(pane, [](const QSize &size) {
        return QRect(0, capsuleRowHeight, size.width(),
                     std::max(0, size.height() - capsuleRowHeight));
    });
    ViewFade::fade(pane, 0, 1, reduceMotion() ? 0 : paneFadeInMs, QEasingCurve::OutQuad);
    // Must precede focusInputEditor, which returns early while this pointer is null.
    m_inputModeHosting = pane;
    focusInputEditor();
}

void GlassView::focusInputEditor()
{
    if (!m_inputModeHosting)
        return;
    m_inputModeHosting->sourceEditor()->setFocus(Qt::OtherFocusReason);
    window()->activateWindow();
}

void GlassView::hideManualInput()
{
    QPointer<QWidget> pane = m_inputModeHosting.data();
    if (!pane)
        return;
    // Cleared before the fade, so the leaving pane no longer counts as the input pane and a pane
    // opened meanwhile is not touched; the completion removes only the one it captured.
    m_inputModeHosting.clear();
    // Starts from the current opacity, so closing a pane that is still fading in causes no jump.
    ViewFade::fade(pane, ViewFade::opacity(pane), 0, reduceMotion() ? 0 : paneFadeOutMs,
                   QEasingCurve::Linear, [this, pane] { removeFromPanel(pane); });
}

ManualInputView *GlassView::inputModeHosting() const
{
    return m_inputModeHosting;
}
