#pragma once

#include "engines/AppError.h"
#include "engines/TextBlock.h"
#include "panel/GlassView.h"
#include "panel/TransparentWindow.h"

#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <optional>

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
    // The completion of one capture's block translation; glassSize is the panel's size when
    // the capture was taken.
    void handleTranslationResult(int generation, const TextBlocks &blocks, const QSizeF &glassSize,
                                 const std::optional<QStringList> &translations,
                                 const std::optional<AppError> &error);
    void layoutTranslationOverlays(const TextBlocks &blocks, const QStringList &translations,
                                   double width, double height);
    void hideWindow();

    bool isAutoTranslatePending() const { return m_debounceTimer.isActive(); }
    // Tests shorten the 0.8-second wait.
    void setDebounceDelayForTesting(int milliseconds);

signals:
    // A capture was started (the generation is already incremented).
    void captureStarted(int generation);
    // A capture's translation is on the panel: its blocks' texts and the translations, each
    // joined with line feeds, for the translation history.
    void translationRecorded(const QString &source, const QString &translation);

private:
    void createPanel();
    void applyShowInDock();
    void cancelAutoTranslate();

    QPointer<TransparentWindow> m_window;
    QPointer<GlassView> m_glassView;
    QTimer m_debounceTimer;
    int m_debounceDelayMs = 800;
    int m_captureGeneration = 0;
    QString m_bundleIdentifier;
    QString m_homeFolder;
};
