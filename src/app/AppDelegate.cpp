/*
 * Runs the panel from launch to exit: moves, resizes, hotkeys, menu picks and buttons become
 * screen captures of the area beneath it, and the translation or an error card goes back onto it.
 * A capture starts in captureAndTranslate, grabs the screen on the main thread, masks and reads
 * the image on a pool thread, and returns through queued calls to be translated and laid out.
 * m_captureGeneration ties these steps together: a new capture or a switch to typed input raises
 * it, and a result carrying an older number is dropped before it touches the panel. Launch order
 * matters, since stored data is migrated before settings are read and the panel must exist before
 * menus and hotkeys are attached to it.
 */
#include "app/AppDelegate.h"

#include "app/BuildInformation.h"
#include "app/HotkeyManager.h"
#include "app/LocalDataMigration.h"
#include "app/MainMenu.h"
#include "app/PanelContextMenu.h"
#include "app/StatusMenu.h"
#include "app/WindowCommands.h"
#include "capture/CaptureGeometry.h"
#include "capture/ExcludedRegionMask.h"
#include "capture/FrameDecorationFilter.h"
#include "capture/OverlayLayout.h"
#include "capture/RecognizedLineFilter.h"
#include "capture/ScreenCaptureError.h"
#include "engines/AppleTranslationBridge.h"
#include "engines/TranslationManager.h"
#include "history/HistoryManager.h"
#include "historywindow/HistoryWindowController.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizedString.h"
#include "panel/GlassView.h"
#include "panel/ManualInputViewModel.h"
#include "panel/TransparentWindow.h"
#include "platform/ScreenGrabber.h"
#include "platform/UserHome.h"
#include "platform/VirtualKeyTable.h"
#include "platform/WindowDecorations.h"
#include "platform/WindowManagerHints.h"
#include "settings/NotificationCenter.h"
#include "settings/SettingsKeys.h"
#include "settings/UserDefaults.h"
#include "settingswindow/SettingsView.h"
#include "widgets/WindowPlacement.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QThreadPool>
#include <QtConcurrent>

#include <cstdio>
#include <utility>

namespace {
// The size at launch only; createPanel centres a rectangle of this size on the primary screen.
constexpr int panelWidth = 480;
constexpr int panelHeight = 280;
// The panel's title-bar buttons, grown by this margin, are masked out of the capture and kept
// clear of overlays.
constexpr double windowControlExclusionMargin = 7;
// Lines lower than this fraction of the capture's height are not read.
constexpr double minimumTextHeight = 0.008;
constexpr int permissionAlertDelayMs = 500;

// Keeps the order of the displays, because capturePanelArea takes the index found among these
// frames and uses it on the display list itself.
QList<QRectF> displayFrames(const QList<GrabDisplay> &displays)
{
    QList<QRectF> frames;
    for (const GrabDisplay &display : displays)
        frames.append(display.frame);
    return frames;
}
} // namespace

AppDelegate::AppDelegate(QObject *parent)
    : QObject(parent)
{
    // A coarse timer may end the 0.8-second wait 5 % early.
    m_debounceTimer.setTimerType(Qt::PreciseTimer);
    // Starting a single-shot timer that is already running restarts it, so a row of moves ends in
    // one timeout and one capture.
    m_debounceTimer.setSingleShot(true);
    connect(&m_debounceTimer, &QTimer::timeout, this, &AppDelegate::autoTranslateTimerFired);
}

// The window is created without this object as its parent, so the QObject child cleanup would not
// reach it.
AppDelegate::~AppDelegate()
{
    delete m_window;
}

void AppDelegate::applicationDidFinishLaunching()
{
    const BuildInformation build = BuildInformation::current();
    // The identifier is needed by both migrations below, so a build that reports none gets a fixed
    // one instead of the placeholder text.
    m_bundleIdentifier = build.bundleIdentifier;
    if (m_bundleIdentifier == QLatin1String("Unknown"))
        m_bundleIdentifier = QStringLiteral("com.qorvel.lumivane");
    m_homeFolder = userHomeDirectory();

    // Before anything reads a setting or opens the history.
    LocalDataMigration::migrateHistoryIfNeeded(m_bundleIdentifier, m_homeFolder);
    UserDefaults &defaults = UserDefaults::standard();
    LocalDataMigration::migratePreferencesIfNeeded(defaults, m_bundleIdentifier, m_homeFolder);

    std::printf("%s\n", build.summary().toUtf8().constData());
    // Output to a pipe or a file is buffered in blocks; the flush makes the build line appear at
    // launch, not at exit.
    std::fflush(stdout);
    // The recognizer loads in the background so the first capture does not wait for it.
    TextRecognizer::shared().warmUp();

    syncTargetLanguageWithInterface(defaults);

    // From here on m_window and m_glassView are set. The dock setting, the menu shortcuts and the
    // hotkey actions below all work on them.
    createPanel();

    m_window->show();
    m_window->raise();
    m_window->activateWindow();

    Settings::registerDefaults(defaults);
    // Showing the panel may already have applied this through didMap, but the defaults were
    // registered only on the line above, so the setting is read again here.
    applyShowInDock();

    checkScreenRecordingPermission();

    setupMainMenu();
    setupStatusItem();
    // The hotkey manager is a shared object that keeps these callbacks, so they hold a guarded
    // pointer, which reads as null once the delegate is destroyed.
    QPointer<AppDelegate> weakSelf(this);
    HotkeyManager &hotkeys = HotkeyManager::shared();
    hotkeys.onToggleWindow = [weakSelf] {
        if (weakSelf)
            weakSelf->toggleWindow();
    };
    hotkeys.onHideWindow = [weakSelf] {
        if (weakSelf)
            weakSelf->hideWindow();
    };
    hotkeys.onTranslateCurrentArea = [weakSelf] {
        if (weakSelf)
            weakSelf->translateCurrentArea();
    };
    NotificationCenter::shared().addObserver(Notifications::updateGlobalHotkey, this,
                                             [this](const QVariant &) { updateGlobalHotkey(); });
    NotificationCenter::shared().addObserver(Notifications::appLanguageDidChange, this,
                                             [this](const QVariant &) { appLanguageDidChange(); });
    // The observer above handles later changes; this call makes the first registration. The status
    // item exists by now, so the reported shortcut can go straight onto its menu.
    updateGlobalHotkey();

    // Through a lambda, so the history store is created (and its file read) at the first
    // translation, not at launch.
    connect(this, &AppDelegate::translationRecorded, this,
            [](const QString &source, const QString &translation) {
                HistoryManager::shared().add(source, translation);
            });
}

void AppDelegate::createPanel()
{
    // Centred on the primary screen: its origin is added, so on a multi-screen desktop the
    // panel does not land across two screens.
    QRect screenFrame(0, 0, 1440, 900);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        screenFrame = screen->geometry();
    // With the fallback screen of 1440 by 900 the panel lands at x = (1440 - 480) / 2 = 480 and y
    // = (900 - 280) / 2 = 310. On a primary screen that starts at x = 1920 and is 1920 wide, x is
    // 1920 + 720 = 2640.
    const QRect content(
        screenFrame.x() + static_cast<int>((screenFrame.width() - panelWidth) * 0.5),
        screenFrame.y() + static_cast<int>((screenFrame.height() - panelHeight) * 0.5), panelWidth,
        panelHeight);
    m_window = new TransparentWindow(content);
    connect(m_window, &TransparentWindow::didMove, this, &AppDelegate::windowDidMove);
    connect(m_window, &TransparentWindow::didEndLiveResize, this,
            &AppDelegate::windowDidEndLiveResize);
    connect(m_window, &TransparentWindow::didResignKey, this, &AppDelegate::windowDidResignKey);
    // Without this, a panel hidden and shown again within the delay would still be captured by the
    // wait that began before it was hidden.
    connect(m_window, &TransparentWindow::didHide, this, &AppDelegate::cancelAutoTranslate);
    // The window manager forgets the taskbar state whenever the panel is hidden.
    connect(m_window, &TransparentWindow::didMap, this, &AppDelegate::applyShowInDock);

    m_glassView = new GlassView;
    QPointer<AppDelegate> weakSelf(this);
    m_glassView->onSettingsTapped = [weakSelf] {
        if (weakSelf)
            weakSelf->openSettings();
    };
    m_glassView->onHistoryTapped = [this] { showHistoryWindow(); };
    m_glassView->onTranslateTapped = [weakSelf] {
        if (weakSelf)
            weakSelf->captureAndTranslate();
    };
    m_glassView->onManualTextSubmit
        = [weakSelf](const QString &text, std::function<void(const QString &)> completion) {
              if (weakSelf)
                  weakSelf->handleManualTextSubmit(text, std::move(completion));
          };
    connect(m_glassView, &GlassView::inputModeChanged, this, &AppDelegate::inputModeDidChange);
    // The panel is captured only once the button is up: a drag held still is not a stop.
    connect(m_glassView, &GlassView::pressStarted, this, [this] {
        // The press interrupts a wait that may already be running. Remembering it lets a plain
        // click, which moves nothing, resume the wait at release, while a click with no wait
        // pending starts none.
        m_autoTranslateHeldByPress = m_debounceTimer.isActive();
        cancelAutoTranslate();
    });
    connect(m_glassView, &GlassView::pressEnded, this, [this](bool windowMoved) {
        // The exchange stands first so that it runs on every release. Behind windowMoved it would
        // be skipped after a drag, and the flag would stay set and make the next plain click
        // schedule a capture.
        if (std::exchange(m_autoTranslateHeldByPress, false) || windowMoved)
            scheduleAutoTranslate();
    });
    m_window->setContentView(m_glassView);
    // On-device translation places its hidden per-language hosts in the glass view.
    AppleTranslationBridge::shared().setParentView(m_glassView);

    m_glassView->setContextMenuPolicy(Qt::CustomContextMenu);
    // Both menus are looked up at the moment of the click, because a language change replaces them
    // and the status item does not exist until later in the launch.
    connect(m_glassView, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        PanelContextMenu::popup(m_statusItem ? m_statusItem->menu() : nullptr, m_mainMenu.get(),
                                m_glassView->mapToGlobal(pos));
    });
}

// The hint is the inverse of the setting: shown in the dock means not skipped by the taskbar. It
// is applied at launch, each time the window is mapped, and when the settings window reports a
// change.
void AppDelegate::applyShowInDock()
{
    WindowManagerHints::setSkipTaskbar(m_window, !Settings::showInDock(UserDefaults::standard()));
}

// Each move restarts the wait, so the capture follows only when the panel has come to rest.
void AppDelegate::windowDidMove()
{
    scheduleAutoTranslate();
}

void AppDelegate::windowDidEndLiveResize()
{
    scheduleAutoTranslate();
}

// With auto-hide on, losing the focus hides the panel, and through didHide that also drops a wait
// still pending.
void AppDelegate::windowDidResignKey()
{
    if (m_window && Settings::autoHide(UserDefaults::standard()))
        m_window->hide();
}

// Starts the wait, or starts it over, unless the mode or the panel's state rules out an automatic
// capture. With a wait of 800 ms, calls at 0, 300 and 600 ms lead to a single capture at about
// 1400 ms.
void AppDelegate::scheduleAutoTranslate()
{
    if (Settings::isManualTriggerMode(UserDefaults::standard()))
        return;
    // A hidden panel or the typed-input pane never captures by itself.
    if (!m_window || !m_window->isVisible() || (m_glassView && m_glassView->isInputMode()))
        return;
    // A drag in progress starts the wait at its release.
    if (m_glassView && m_glassView->isPressed())
        return;
    m_debounceTimer.start(m_debounceDelayMs);
}

void AppDelegate::autoTranslateTimerFired()
{
    // Checked again because the user may have switched to manual triggering while the wait was
    // running.
    if (Settings::isManualTriggerMode(UserDefaults::standard()))
        return;
    captureAndTranslate();
}

// Ends only the wait. A capture already under way goes on, and its result is dropped only if
// m_captureGeneration moves on.
void AppDelegate::cancelAutoTranslate()
{
    m_debounceTimer.stop();
}

// The typed-input pane owns the panel: a pending automatic capture is dropped, and whatever a
// capture still running brings back is too, so no overlay or card lands on the pane.
void AppDelegate::inputModeDidChange(bool isInputMode)
{
    // Leaving the pane captures nothing by itself; the next move, resize or translate command
    // does.
    if (!isInputMode)
        return;
    cancelAutoTranslate();
    // No capture carries this new number, so a result still on its way fails the comparison in its
    // handler.
    ++m_captureGeneration;
    // The dropped result returns before it reaches its own setProcessing(false), so the busy state
    // has to end here.
    if (m_glassView)
        m_glassView->setProcessing(false);
}

// Typed text goes straight to the translator and answers through its own completion. It takes no
// capture generation and leaves overlays and cards alone.
void AppDelegate::handleManualTextSubmit(const QString &text,
                                         std::function<void(const QString &result)> completion)
{
    TranslationManager::shared().translateText(text, std::move(completion));
}

// The common entry for the translate button, the timer and the retry action. The checks come
// before the generation is raised, so a call that is refused leaves a running capture and the
// overlays on the panel as they are.
void AppDelegate::captureAndTranslate()
{
    // A capture started by hand uses up the pending wait; otherwise the same spot would be
    // captured a second time when the timer fired.
    m_debounceTimer.stop();
    // Never grab the screen behind a panel the user has hidden.
    if (!m_window || !m_window->isVisible() || !m_glassView)
        return;
    if (!CaptureGeometry::isOnAnyDisplay(ScreenGrabber::toDisplaySpace(m_window->frameGeometry()),
                                         displayFrames(ScreenGrabber::displays())))
        return;
    // From this line on, results of earlier captures are out of date, even those still being read
    // or translated.
    ++m_captureGeneration;
    emit captureStarted(m_captureGeneration);
    m_glassView->dismissInitialHint();
    m_glassView->clearOverlays();
    m_glassView->setProcessing(true);
    const CaptureRequest request = takeCaptureRequest(m_captureGeneration);
    // The grab hides the panel, so it waits until the trigger's own event is handled.
    QMetaObject::invokeMethod(
        this, [this, request] { capturePanelArea(request); }, Qt::QueuedConnection);
}

// Notes the panel's geometry at the moment of the trigger, with the rectangles turned to a
// bottom-left origin. The grab runs later and compares them with where the window then is.
CaptureRequest AppDelegate::takeCaptureRequest(int generation) const
{
    CaptureRequest request;
    request.generation = generation;
    request.panelRect = ScreenGrabber::toBottomLeftOrigin(
        QRectF(m_glassView->mapToGlobal(QPoint(0, 0)), m_glassView->size()));
    request.windowFrame = ScreenGrabber::toBottomLeftOrigin(m_window->geometry());
    request.windowNumber = static_cast<quint32>(m_window->winId());
    // Copied because the pool thread computes the image scale from it and widgets may be used only
    // on the main thread. The overlays are later laid out for this same size.
    request.size = m_glassView->size();
    request.exclusionRects = m_glassView->windowControlExclusionRects(windowControlExclusionMargin);
    return request;
}

// Does the grab itself, on the main thread. Each way out before the grab reports an error for the
// request, so the busy state set by captureAndTranslate does not stay on.
void AppDelegate::capturePanelArea(const CaptureRequest &request)
{
    // A request that comes in during a grab is put aside and started when the grab ends. There is
    // one slot: a newer request replaces the waiting one, which its higher generation has made
    // obsolete anyway.
    if (m_isGrabbing) {
        m_deferredCapture = request;
        return;
    }
    // Asked for now and not taken from the request, because the panel may have moved or gone since
    // the trigger.
    const std::optional<QRectF> windowOnScreen
        = ScreenGrabber::windowOnScreen(request.windowNumber);
    if (!windowOnScreen) {
        handleCaptureResult(request, ScreenCaptureError::make(-1));
        return;
    }
    const QRectF rect
        = CaptureGeometry::captureRect(request.panelRect, request.windowFrame, *windowOnScreen);
    // One list serves both the search and the lookup by index below. Asking twice could give a
    // different list if a display were plugged in or removed in between.
    const QList<GrabDisplay> displays = ScreenGrabber::displays();
    const CaptureGeometry::DisplaySource source
        = CaptureGeometry::displaySource(rect, displayFrames(displays));
    // The display index is used only after this test; a non-zero code means that no usable source
    // was found.
    if (source.errorCode != 0) {
        handleCaptureResult(request, ScreenCaptureError::make(source.errorCode));
        return;
    }
    const GrabDisplay &display = displays.at(source.displayIndex);
    const QSize pixelSize = CaptureGeometry::pixelSize(
        source.sourceRect, CaptureGeometry::captureScale(display.scale));
    // The flag is raised before the panel is hidden and lowered after it is back, so isPanelShown
    // does not mistake the grab's own hiding for the user's.
    m_isGrabbing = true;
    m_window->setHiddenForGrab(true);
    const QImage image = ScreenGrabber::grab(display, source.sourceRect, pixelSize, m_window);
    m_window->setHiddenForGrab(false);
    m_isGrabbing = false;
    // The screen area is known only once the display has been chosen. The lookup of window frames
    // and the filter that drops their text both need it.
    CaptureRequest grabbed = request;
    grabbed.screenArea = ScreenGrabber::rootArea(display, source.sourceRect);
    handleScreenshotResult(grabbed, image);
    if (m_deferredCapture) {
        // The exchange empties the slot, so the waiting request runs once. Queuing it lets this
        // call return before the next grab begins.
        const CaptureRequest deferred = *std::exchange(m_deferredCapture, std::nullopt);
        QMetaObject::invokeMethod(
            this, [this, deferred] { capturePanelArea(deferred); }, Qt::QueuedConnection);
    }
}

// A null image is the grabber's failure and gets an error code of its own; any other image goes on
// to be read.
void AppDelegate::handleScreenshotResult(const CaptureRequest &request, const QImage &image)
{
    if (image.isNull())
        handleCaptureResult(request, ScreenCaptureError::make(-4));
    else
        handleCaptureResult(request, image);
}

// Splits the outcome. An error goes to the card through a queued call, after the current step has
// returned, while an image goes to the thread pool so that the panel stays responsive.
void AppDelegate::handleCaptureResult(const CaptureRequest &request, const CaptureOutcome &outcome)
{
    if (const AppError *error = std::get_if<AppError>(&outcome)) {
        const int generation = request.generation;
        const AppError failure = *error;
        QMetaObject::invokeMethod(
            this, [this, generation, failure] { handleCaptureFailure(generation, failure); },
            Qt::QueuedConnection);
        return;
    }
    // Masking and recognition run off the main thread; a superseded request still runs them.
    QThreadPool::globalInstance()->start([delegate = QPointer<AppDelegate>(this),
                                          recognize = m_recognize, request,
                                          image = std::get<QImage>(outcome)] {
        // The frames beneath are looked up while the text is read.
        QFuture<QList<WindowDecoration>> decorations = QtConcurrent::run([request] {
            return WindowDecorations::within(request.screenArea, request.windowNumber);
        });
        // The image leaves out a margin on each side of the panel, so the mask needs the panel's
        // size and the inset to find the excluded rectangles in it. The same margin enters the
        // ratio below: if the inset were 6, a 480-point panel would give 468 points, and an image
        // 936 pixels wide a ratio of 2. The lower bound of 1 keeps a tiny panel from dividing by
        // zero or less.
        QImage masked = ExcludedRegionMask::maskExcludedRegions(
            image, request.exclusionRects, request.size.width(), request.size.height(),
            CaptureGeometry::inset);
        // The recognizer measures the screen's text in points: the image's pixels per point.
        masked.setDevicePixelRatio(
            image.width() / std::max(1.0, request.size.width() - 2 * CaptureGeometry::inset));
        recognizeText(delegate, recognize, masked, request, decorations);
    });
}

// Tells two kinds of failure apart. With screen access a second try can help, so the card offers a
// retry; without it the card explains which session is needed and offers the system settings.
void AppDelegate::handleCaptureFailure(int generation, const AppError &error)
{
    if (generation != m_captureGeneration || !m_glassView)
        return;
    m_glassView->setProcessing(false);
    if (ScreenGrabber::isCaptureAccessGranted()) {
        showRetryCard(localizedString(QStringLiteral("無法擷取畫面")), error.description());
        return;
    }
    showErrorCard(localizedString(QStringLiteral("需要 X11 工作階段")),
                  localizedString(QStringLiteral(
                      "請在登入畫面的工作階段清單中選擇 X11（Xorg）。若清單尚未出現，"
                      "請安裝 Xorg 工作階段，接著重新登入並啟動 Lumivane。")),
                  localizedString(QStringLiteral("開啟系統設定")), ErrorCardAction::openSettings);
}

// Uses m_glassView without a test, so a caller must have checked it first, as the capture and
// translation handlers do.
void AppDelegate::showErrorCard(const QString &title, const QString &message,
                                const QString &actionTitle, ErrorCardAction action)
{
    m_glassView->showErrorCard(title, message, actionTitle,
                               [weakSelf = QPointer<AppDelegate>(this), action] {
                                   if (weakSelf)
                                       weakSelf->performErrorCardAction(action);
                               });
}

void AppDelegate::showRetryCard(const QString &title, const QString &message)
{
    showErrorCard(title, message, localizedString(QStringLiteral("重試")), ErrorCardAction::retry);
}

void AppDelegate::performErrorCardAction(ErrorCardAction action)
{
    switch (action) {
    case ErrorCardAction::retry:
        captureAndTranslate();
        break;
    case ErrorCardAction::openSettings:
        openScreenRecordingSettings();
        break;
    case ErrorCardAction::openTranslationSettings:
        // Must come before the tab is selected, because openSettings creates m_settingsController
        // at its first use.
        openSettings();
        m_settingsController->selectTranslationTab();
        break;
    }
}

// Runs on a pool thread and takes all it needs as arguments, so that it reads no member of the
// delegate from there.
void AppDelegate::recognizeText(QPointer<AppDelegate> delegate, const RecognizeFunction &recognize,
                                const QImage &image, const CaptureRequest &request,
                                QFuture<QList<WindowDecoration>> decorations)
{
    // The height limit is a fraction of the image: in a capture 500 pixels high, 0.008 stands for
    // lines of 4 pixels.
    const QList<RecognizedLine> lines = recognize(image, minimumTextHeight);
    // Waits here if the frame lookup has not finished. It was started before the reading, so the
    // two overlap and the wait costs only what the lookup takes longer.
    const TextBlocks blocks = RecognizedLineFilter::collectRecognizedLines(
        FrameDecorationFilter::filter(lines, decorations.result(), request.screenArea));
    const int generation = request.generation;
    const QSizeF glassSize = request.size;
    // The delegate is only looked at on the main thread.
    QMetaObject::invokeMethod(
        qApp,
        [delegate, blocks, generation, glassSize] {
            // The call is posted to the application object, not to the delegate, so it arrives
            // even if the delegate has been destroyed meanwhile; this test covers that case.
            if (!delegate)
                return;
            if (blocks.isEmpty())
                delegate->showNoTextDetected(generation);
            else
                delegate->translateRecognizedBlocks(generation, blocks, glassSize);
        },
        Qt::QueuedConnection);
}

// The blocks and the panel size travel with the request, because the layout must pair the
// translations with the positions of the capture they came from, whatever the panel looks like by
// then.
void AppDelegate::translateRecognizedBlocks(int generation, const TextBlocks &blocks,
                                            const QSizeF &glassSize)
{
    // No generation is compared here: the completion drops a superseded outcome.
    TranslationManager::shared().translateBlocks(
        blocks,
        [weakSelf = QPointer<AppDelegate>(this), generation, blocks,
         glassSize](std::optional<QStringList> translations, std::optional<AppError> error) {
            if (weakSelf)
                weakSelf->handleTranslationResult(generation, blocks, glassSize, translations,
                                                  error);
        });
}

void AppDelegate::showNoTextDetected(int generation)
{
    // An older capture that found nothing must not end the busy state of a newer one or cover it
    // with a card.
    if (generation != m_captureGeneration || !m_glassView)
        return;
    m_glassView->setProcessing(false);
    showRetryCard(
        localizedString(QStringLiteral("沒有偵測到文字")),
        localizedString(QStringLiteral("請調整玻璃板位置或大小，讓文字完整落在框內後再試一次。")));
}

void AppDelegate::checkScreenRecordingPermission()
{
    // Nothing can be granted from here: a session without X11 access only gets the alert.
    if (ScreenGrabber::isCaptureAccessGranted())
        return;
    // The timer fires from the event loop, so the rest of the launch is done and the panel is up
    // before the alert appears.
    QTimer::singleShot(permissionAlertDelayMs, this,
                       &AppDelegate::showScreenRecordingPermissionAlert);
}

void AppDelegate::showScreenRecordingPermissionAlert()
{
    // Created on the heap because show() returns at once and the alert outlives this method; it
    // deletes itself when closed.
    auto *alert = new QMessageBox(QMessageBox::Warning, QString(),
                                  localizedString(QStringLiteral("需要「X11」工作階段")));
    alert->setInformativeText(localizedString(
        QStringLiteral("請在登入畫面的「工作階段」清單中選擇 X11（Xorg）。若清單尚未出現，"
                       "請安裝 Xorg 工作階段，接著重新登入並啟動 Lumivane。")));
    QPushButton *openButton = alert->addButton(localizedString(QStringLiteral("開啟系統設定")),
                                               QMessageBox::AcceptRole);
    alert->addButton(localizedString(QStringLiteral("稍後")), QMessageBox::RejectRole);
    alert->setDefaultButton(openButton);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    // Modal without a nested event loop, so the panel's timers and replies keep running.
    alert->setWindowModality(Qt::ApplicationModal);
    // The other button needs no handling: pressing it just closes the alert.
    connect(alert, &QMessageBox::buttonClicked, this, [this, openButton](QAbstractButton *button) {
        if (button == openButton)
            openScreenRecordingSettings();
    });
    alert->show();
}

void AppDelegate::openScreenRecordingSettings()
{
    // Without a known settings program there is nothing to open.
    ScreenGrabber::openDesktopSettings();
}

// Ends a capture in one of three ways: translations become overlays, an error becomes a card, and
// when neither came only the busy state is cleared.
void AppDelegate::handleTranslationResult(int generation, const TextBlocks &blocks,
                                          const QSizeF &glassSize,
                                          const std::optional<QStringList> &translations,
                                          const std::optional<AppError> &error)
{
    // A newer capture owns the panel; whatever this older one brought is dropped.
    if (generation != m_captureGeneration || !m_glassView)
        return;
    m_glassView->setProcessing(false);

    if (translations) {
        layoutTranslationOverlays(blocks, *translations, glassSize.width(), glassSize.height());
        m_glassView->setTranslationActionState(TranslationActionState::retranslate);
        m_glassView->refreshControlCapsule();
        QStringList sources;
        sources.reserve(blocks.size());
        for (const TextBlock &block : blocks)
            sources.append(block.text);
        // A whole capture makes one history entry: blocks reading "Open" and "Save" are recorded
        // as a single source of two lines, with their translations joined the same way.
        const QString source = sources.join(QLatin1Char('\n'));
        const QString translation = translations->join(QLatin1Char('\n'));
        // An entry with an empty side is not recorded.
        if (!source.isEmpty() && !translation.isEmpty())
            emit translationRecorded(source, translation);
        return;
    }
    if (!error)
        return;
    // No retry can bring a language pair that is not installed.
    if (AppleTranslationBridge::namesMissingPairs(*error))
        showErrorCard(localizedString(QStringLiteral("翻譯失敗")), error->description(),
                      localizedString(QStringLiteral("開啟設定")),
                      ErrorCardAction::openTranslationSettings);
    else
        showRetryCard(localizedString(QStringLiteral("翻譯失敗")), error->description());
}

void AppDelegate::layoutTranslationOverlays(const TextBlocks &blocks,
                                            const QStringList &translations, double width,
                                            double height)
{
    if (!m_glassView)
        return;
    // Blocks and translations must be in the same order, as the layout receives them as two
    // parallel lists. The width and height are those of the capture, while the button areas are
    // read from the panel as it is now.
    const OverlayLayout layout = OverlayLayout::make(
        blocks, translations, width, height,
        m_glassView->windowControlExclusionRects(windowControlExclusionMargin));
    for (const OverlayLayout::Placement &placement : layout.placements)
        m_glassView->addTranslationOverlay(placement.text, placement.rect, placement.bottomLimit,
                                           placement.leftLimit, placement.rightLimit);

    // The test for an empty list keeps a capture that yields nothing to copy from wiping the
    // user's clipboard.
    if (Settings::autoCopy(UserDefaults::standard()) && !layout.copyList.isEmpty())
        QGuiApplication::clipboard()->setText(layout.copyList.join(QLatin1Char('\n')));
}

void AppDelegate::hideWindow()
{
    if (m_window)
        m_window->hide();
}

// Counts from the next start of the wait; one already running keeps its length.
void AppDelegate::setDebounceDelayForTesting(int milliseconds)
{
    m_debounceDelayMs = milliseconds;
}

// The function is copied into each pool task and runs there, so it must not depend on the main
// thread. A change does not reach a task that has already started.
void AppDelegate::setRecognizerForTesting(RecognizeFunction recognize)
{
    m_recognize = std::move(recognize);
}

// Builds and wires the settings window at its first use and keeps it, so the callbacks below are
// set once and later calls only show it again.
void AppDelegate::openSettings()
{
    if (!m_settingsController) {
        m_settingsController = new SettingsWindowController(this);
        SettingsView *view = m_settingsController->view();
        QPointer<GlassView> glass = m_glassView;
        view->refreshGlassPanelControlsOnMain = [glass] {
            if (glass)
                glass->refreshControlCapsule();
        };
        view->dockIconVisibilityChanged = [this] { applyShowInDock(); };
        view->hotkeyRefusal = [](quint32 modifiers, quint16 keyCode) {
            // The braces take the key code first, while the callback receives the modifiers first.
            return HotkeyManager::shared().refusal({keyCode, modifiers});
        };
        view->testConnection = [](ConnectionTestCompletion completion) {
            TranslationManager::shared().testConnection(
                [completion](std::optional<QString> text, std::optional<AppError> error) {
                    // Turns two optional results into the single value that the view expects. A
                    // text wins, and if neither came an empty error is passed, so the completion
                    // is called in any case.
                    if (text)
                        completion(*text);
                    else
                        completion(error.value_or(AppError {}));
                });
        };
        view->programVersion = [] {
            const BuildInformation build = BuildInformation::current();
            return ProgramVersion {build.version, build.build};
        };
        addApplicationShortcuts(m_settingsController->window());
    }
    showWindowController(m_settingsController);
}

void AppDelegate::showWindowController(SettingsWindowController *controller)
{
    if (!controller)
        return;
    WindowPlacement::placeClearOf(controller->window(), m_window);
    controller->showWindow();
}

void AppDelegate::showHistoryWindow()
{
    HistoryWindowController &history = HistoryWindowController::shared();
    // A stored frame means the user has already placed this window; only without one is it moved
    // clear of the panel.
    if (UserDefaults::standard().string(HistoryWindowController::frameAutosaveKey()).isEmpty())
        WindowPlacement::placeClearOf(history.window(), m_window);
    // Done at each opening because the window may have been created after the menu was built. A
    // widget holds an action only once, so repeating it adds no duplicates.
    addApplicationShortcuts(history.window());
    history.showWindow();
}

void AppDelegate::addApplicationShortcuts(QWidget *window) const
{
    if (window)
        window->addActions(MainMenu::applicationShortcuts(m_mainMenu.get()));
}

// Both the main menu and the status menu are built from this one set, so a command behaves the
// same in either.
MenuCommands AppDelegate::menuCommands()
{
    QPointer<AppDelegate> weakSelf(this);
    // Turns a member function into a callback that does nothing once the delegate is gone.
    const auto call = [weakSelf](void (AppDelegate::*action)()) {
        return [weakSelf, action] {
            if (weakSelf)
                (weakSelf->*action)();
        };
    };
    MenuCommands commands;
    commands.toggleWindow = call(&AppDelegate::toggleWindow);
    commands.translateCurrentArea = call(&AppDelegate::translateCurrentArea);
    commands.openSettingsMenu = call(&AppDelegate::openSettingsMenu);
    commands.orderFrontAboutPanel = [weakSelf] {
        WindowCommands::orderFrontAboutPanel(weakSelf ? weakSelf->m_window : nullptr);
    };
    commands.hide = WindowCommands::hideApplication;
    // quit() would first ask every window to close, and the panel refuses (it only hides).
    commands.terminate = [] { QCoreApplication::exit(0); };
    commands.miniaturize = WindowCommands::miniaturizeActiveWindow;
    commands.performClose = WindowCommands::closeActiveWindow;
    return commands;
}

// Runs at launch and again after a language change, and replaces the whole menu. The new actions
// must then be given to each open window, or its shortcuts would be lost with the old ones.
void AppDelegate::setupMainMenu()
{
    // The old menu's actions leave the panel with it.
    m_mainMenu.reset(MainMenu::make(menuCommands()));
    addApplicationShortcuts(m_window);
    if (m_settingsController)
        addApplicationShortcuts(m_settingsController->window());
    // The history window is made at its first use; it takes the keys then.
    if (HistoryWindowController::exists())
        addApplicationShortcuts(HistoryWindowController::shared().window());
}

// The status item is made once; only its menu is replaced when the language changes.
void AppDelegate::setupStatusItem()
{
    if (!m_statusItem)
        m_statusItem = new StatusItem(this);
    m_statusItem->setMenu(StatusMenu::make(menuCommands()));
    // A fresh menu knows nothing of the hotkey, so the last reported shortcut is put back. Before
    // the first report there is no stored value and the item is left as built.
    if (m_toggleShortcut) {
        if (QAction *toggle = StatusMenu::toggleItem(m_statusItem->menu()))
            toggle->setShortcut(*m_toggleShortcut);
    }
    // The flag keeps the message to one per run, since this method is called again at each
    // language change.
    if (!StatusItem::isTrayAvailable() && !m_toldNoTray) {
        m_toldNoTray = true;
        std::printf("%s\n",
                    QStringLiteral("  ⚠ 桌面沒有系統匣：狀態選單改由翻譯板的右鍵選單開啟")
                        .toUtf8()
                        .constData());
        std::fflush(stdout);
    }
}

void AppDelegate::updateToggleMenuShortcut(qint64 modifiers, int qtKey)
{
    // A key of 0 stores an empty sequence, which clears the shortcut shown in the menu. The value
    // is kept even if there is no menu yet, so that setupStatusItem can apply it.
    m_toggleShortcut = qtKey
        ? QKeySequence(QKeyCombination(VirtualKeyTable::qtModifiersForMacFlags(modifiers),
                                       static_cast<Qt::Key>(qtKey)))
        : QKeySequence();
    if (QAction *toggle = StatusMenu::toggleItem(m_statusItem ? m_statusItem->menu() : nullptr))
        toggle->setShortcut(*m_toggleShortcut);
}

void AppDelegate::updateGlobalHotkey()
{
    QPointer<AppDelegate> weakSelf(this);
    HotkeyManager::shared().registerHotkeys(
        UserDefaults::standard(), [weakSelf](qint64 modifiers, int qtKey) {
            if (weakSelf)
                weakSelf->updateToggleMenuShortcut(modifiers, qtKey);
        });
}

// Menu texts are fixed when the menus are built, so both are made anew, while the windows only
// have their titles changed.
void AppDelegate::appLanguageDidChange()
{
    setupMainMenu();
    setupStatusItem();
    if (m_settingsController)
        m_settingsController->retitle();
    // Created here when it does not exist yet, so it is ready in the new language.
    HistoryWindowController::shared().updateTitle();
}

void AppDelegate::showPanel()
{
    if (!m_window)
        return;
    // A minimized window has to be restored first; show() alone would leave it minimized.
    if (m_window->isMinimized())
        m_window->showNormal();
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    // Shown again within a moment of hiding, the window still holds the toolkit's focus, so
    // the activation that follows changes nothing and the panel would stay inactive.
    if (QGuiApplication::focusWindow() == m_window->windowHandle()
        && QApplication::activeWindow() != m_window)
        QApplication::setActiveWindow(m_window);
    if (m_glassView)
        m_glassView->focusInputEditor();
}

// A minimized panel counts as not shown, so the toggle brings it back instead of hiding it.
bool AppDelegate::isPanelShown() const
{
    // The grab's brief hide is not the user's: showing the panel then would put it in the grab.
    return m_window && ((m_window->isVisible() && !m_window->isMinimized()) || m_isGrabbing);
}

void AppDelegate::toggleWindow()
{
    if (isPanelShown())
        m_window->hide();
    else
        showPanel();
}

void AppDelegate::translateCurrentArea()
{
    if (!m_window || !m_glassView)
        return;
    // With the panel out of sight, the command only brings it up, so the user can see which area
    // is covered; calling it again translates.
    if (!isPanelShown()) {
        showPanel();
        return;
    }
    m_glassView->dismissInitialHint();
    // On the typed-input pane the same command translates the text entered there. Otherwise it
    // takes the button's own path, which ends in captureAndTranslate with its checks.
    if (m_glassView->isManualInputMode())
        m_glassView->manualInputModel()->translateNow();
    else if (m_glassView->onTranslateTapped)
        m_glassView->onTranslateTapped();
}

void AppDelegate::openSettingsMenu()
{
    openSettings();
}
