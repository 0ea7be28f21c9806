#pragma once

#include "app/MenuCommands.h"
#include "app/StatusItem.h"
#include "capture/CaptureRequest.h"
#include "engines/AppError.h"
#include "engines/TextBlock.h"
#include "panel/GlassView.h"
#include "panel/TransparentWindow.h"
#include "platform/WindowDecorations.h"
#include "recognition/TextRecognizer.h"
#include "settingswindow/SettingsWindowController.h"

#include <QFuture>
#include <QKeySequence>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

// The spine of the program: builds what lives for the whole run at launch, wires it together,
// and owns the state of the overlay road (the auto-translate timer, the capture generation).
class AppDelegate : public QObject
{
    Q_OBJECT
public:
    explicit AppDelegate(QObject *parent = nullptr);
    ~AppDelegate() override;

    void applicationDidFinishLaunching();

    TransparentWindow *window() const { return m_window; }
    GlassView *glassView() const { return m_glassView; }
    int captureGeneration() const { return m_captureGeneration; }
    QString homeFolder() const { return m_homeFolder; }

    // Window-delegate duties of the panel.
    void windowDidMove();
    void windowDidEndLiveResize();
    void windowDidResignKey();

    void scheduleAutoTranslate();
    void autoTranslateTimerFired();
    void captureAndTranslate();
    // A failed capture's card, for the current generation only: the capture card while the
    // screen can be read, otherwise the card that asks for an X11 session.
    void handleCaptureFailure(int generation, const AppError &error);
    // The "no text" card, for the current generation only.
    void showNoTextDetected(int generation);
    void checkScreenRecordingPermission();
    void showScreenRecordingPermissionAlert();
    void openScreenRecordingSettings();
    // The completion of one capture's block translation; glassSize is the panel's size when
    // the capture was taken.
    void handleTranslationResult(int generation, const TextBlocks &blocks, const QSizeF &glassSize,
                                 const std::optional<QStringList> &translations,
                                 const std::optional<AppError> &error);
    void layoutTranslationOverlays(const TextBlocks &blocks, const QStringList &translations,
                                   double width, double height);
    void hideWindow();
    // Follows a change of the interface language in the windows the delegate looks after.
    void appLanguageDidChange();
    // The glass view's typed-input callback: the text and the completion go to the translation
    // manager's single-text translation unchanged.
    void handleManualTextSubmit(const QString &text,
                                std::function<void(const QString &result)> completion);
    // Shows the settings window, made on the first call and kept for the rest of the run.
    void openSettings();
    // Brings the panel back, from hidden or minimized, in front and active.
    void showPanel();
    // Shows the history window in front, clear of the panel the first time unless it opens at
    // the frame it saved.
    void showHistoryWindow();

    // The menus and the hot keys.
    void setupMainMenu();
    void setupStatusItem();
    void toggleWindow();
    void translateCurrentArea();
    void openSettingsMenu();
    void updateGlobalHotkey();
    // Shows the registered toggle key beside the status menu's toggle item; qtKey 0 shows none.
    void updateToggleMenuShortcut(qint64 modifiers, int qtKey);
    StatusItem *statusItem() const { return m_statusItem; }
    QMenu *mainMenu() const { return m_mainMenu.get(); }

    bool isAutoTranslatePending() const { return m_debounceTimer.isActive(); }
    // Tests shorten the 0.8-second wait.
    void setDebounceDelayForTesting(int milliseconds);
    // Reads the lines of a capture; called on a worker thread.
    using RecognizeFunction
        = std::function<QList<RecognizedLine>(const QImage &image, double minimumTextHeight)>;
    // Tests read captures with their own recognizer instead of the shared one.
    void setRecognizerForTesting(RecognizeFunction recognize);

signals:
    // A capture was started (the generation is already incremented).
    void captureStarted(int generation);
    // A capture's translation is on the panel: its blocks' texts and the translations, each
    // joined with line feeds, for the translation history.
    void translationRecorded(const QString &source, const QString &translation);

private:
    void createPanel();
    void showWindowController(SettingsWindowController *controller);
    // The main menu's keys work in every window of the program, the panel shown or not.
    void addApplicationShortcuts(QWidget *window) const;
    void applyShowInDock();
    void cancelAutoTranslate();
    void inputModeDidChange(bool isInputMode);

    enum class ErrorCardAction { retry, openSettings, openTranslationSettings };
    using CaptureOutcome = std::variant<QImage, AppError>;
    CaptureRequest takeCaptureRequest(int generation) const;
    void capturePanelArea(const CaptureRequest &request);
    void handleScreenshotResult(const CaptureRequest &request, const QImage &image);
    void handleCaptureResult(const CaptureRequest &request, const CaptureOutcome &outcome);
    static void recognizeText(QPointer<AppDelegate> delegate, const RecognizeFunction &recognize,
                              const QImage &image, const CaptureRequest &request,
                              QFuture<QList<WindowDecoration>> decorations);
    void translateRecognizedBlocks(int generation, const TextBlocks &blocks,
                                   const QSizeF &glassSize);
    void performErrorCardAction(ErrorCardAction action);
    // An error card whose button holds the delegate weakly.
    void showErrorCard(const QString &title, const QString &message, const QString &actionTitle,
                       ErrorCardAction action);
    void showRetryCard(const QString &title, const QString &message);
    MenuCommands menuCommands();
    bool isPanelShown() const;

    QPointer<TransparentWindow> m_window;
    QPointer<GlassView> m_glassView;
    QTimer m_debounceTimer;
    int m_debounceDelayMs = 800;
    int m_captureGeneration = 0;
    // An auto-translate was pending when a press on the glass began; it resumes at release.
    bool m_autoTranslateHeldByPress = false;
    RecognizeFunction m_recognize = [](const QImage &image, double minimumTextHeight) {
        return TextRecognizer::shared().recognize(image, minimumTextHeight);
    };
    // The grab runs the event loop while the panel is hidden; a capture asked for meanwhile
    // waits for it to end.
    bool m_isGrabbing = false;
    std::optional<CaptureRequest> m_deferredCapture;
    QPointer<SettingsWindowController> m_settingsController;
    QString m_bundleIdentifier;
    QString m_homeFolder;
    QPointer<StatusItem> m_statusItem;
    std::unique_ptr<QMenu> m_mainMenu;
    // The toggle key of the last registration, which a rebuilt status menu shows again.
    std::optional<QKeySequence> m_toggleShortcut;
    bool m_toldNoTray = false;
};
