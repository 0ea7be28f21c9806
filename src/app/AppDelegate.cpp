#include "app/AppDelegate.h"

#include "app/BuildInformation.h"
#include "app/SettingsKeys.h"
#include "capture/OverlayLayout.h"
#include "history/HistoryManager.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizedString.h"
#include "panel/GlassView.h"
#include "panel/TransparentWindow.h"
#include "platform/UserDefaults.h"
#include "platform/UserHome.h"
#include "platform/WindowManagerHints.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>

#include <cstdio>

namespace {
constexpr int panelWidth = 480;
constexpr int panelHeight = 280;
// Overlays keep clear of the window buttons by this much.
constexpr double windowControlExclusionMargin = 7;
} // namespace

AppDelegate::AppDelegate(QObject *parent)
    : QObject(parent)
{
    m_debounceTimer.setSingleShot(true);
    connect(&m_debounceTimer, &QTimer::timeout, this, &AppDelegate::autoTranslateTimerFired);
}

AppDelegate::~AppDelegate()
{
    delete m_window;
}

void AppDelegate::applicationDidFinishLaunching()
{
    UserDefaults &defaults = UserDefaults::standard();
    m_bundleIdentifier = BuildInformation::current().bundleIdentifier;
    if (m_bundleIdentifier == QLatin1String("Unknown"))
        m_bundleIdentifier = QStringLiteral("com.qorvel.lumivane");
    m_homeFolder = userHomeDirectory();

    std::printf("%s\n", BuildInformation::current().summary().toUtf8().constData());
    std::fflush(stdout);

    syncTargetLanguageWithInterface(defaults);

    createPanel();

    m_window->show();
    m_window->raise();
    m_window->activateWindow();

    Settings::registerDefaults(defaults);
    applyShowInDock();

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
    const QRect content(
        screenFrame.x() + static_cast<int>((screenFrame.width() - panelWidth) * 0.5),
        screenFrame.y() + static_cast<int>((screenFrame.height() - panelHeight) * 0.5), panelWidth,
        panelHeight);
    m_window = new TransparentWindow(content);
    connect(m_window, &TransparentWindow::didMove, this, &AppDelegate::windowDidMove);
    connect(m_window, &TransparentWindow::didEndLiveResize, this,
            &AppDelegate::windowDidEndLiveResize);
    connect(m_window, &TransparentWindow::didResignKey, this, &AppDelegate::windowDidResignKey);
    connect(m_window, &TransparentWindow::didHide, this, &AppDelegate::cancelAutoTranslate);

    m_glassView = new GlassView;
    QPointer<AppDelegate> weakSelf(this);
    m_glassView->onTranslateTapped = [weakSelf] {
        if (weakSelf)
            weakSelf->captureAndTranslate();
    };
    connect(m_glassView, &GlassView::inputModeChanged, this, [this](bool inputMode) {
        if (inputMode)
            cancelAutoTranslate();
    });
    m_window->setContentView(m_glassView);
}

void AppDelegate::applyShowInDock()
{
    WindowManagerHints::setSkipTaskbar(m_window, !Settings::showInDock(UserDefaults::standard()));
}

void AppDelegate::windowDidMove()
{
    scheduleAutoTranslate();
}

void AppDelegate::windowDidEndLiveResize()
{
    scheduleAutoTranslate();
}

void AppDelegate::windowDidResignKey()
{
    if (m_window && Settings::autoHide(UserDefaults::standard()))
        m_window->hide();
}

void AppDelegate::scheduleAutoTranslate()
{
    if (Settings::isManualTriggerMode(UserDefaults::standard()))
        return;
    // A hidden panel or the typed-input pane never captures by itself.
    if (!m_window || !m_window->isVisible() || (m_glassView && m_glassView->isInputMode()))
        return;
    m_debounceTimer.start(m_debounceDelayMs);
}

void AppDelegate::autoTranslateTimerFired()
{
    if (Settings::isManualTriggerMode(UserDefaults::standard()))
        return;
    captureAndTranslate();
}

void AppDelegate::cancelAutoTranslate()
{
    m_debounceTimer.stop();
}

void AppDelegate::captureAndTranslate()
{
    m_debounceTimer.stop();
    // Never grab the screen behind a panel the user has hidden.
    if (!m_window || !m_window->isVisible() || !m_glassView)
        return;
    ++m_captureGeneration;
    emit captureStarted(m_captureGeneration);
}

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
        const QString source = sources.join(QLatin1Char('\n'));
        const QString translation = translations->join(QLatin1Char('\n'));
        if (!source.isEmpty() && !translation.isEmpty())
            emit translationRecorded(source, translation);
        return;
    }
    if (error) {
        QPointer<AppDelegate> weakSelf(this);
        m_glassView->showErrorCard(localizedString(QStringLiteral("翻譯失敗")), error->description,
                                   localizedString(QStringLiteral("重試")), [weakSelf] {
                                       if (weakSelf)
                                           weakSelf->captureAndTranslate();
                                   });
    }
}

void AppDelegate::layoutTranslationOverlays(const TextBlocks &blocks,
                                            const QStringList &translations, double width,
                                            double height)
{
    if (!m_glassView)
        return;
    const OverlayLayout layout = OverlayLayout::make(
        blocks, translations, width, height,
        m_glassView->windowControlExclusionRects(windowControlExclusionMargin));
    for (const OverlayLayout::Placement &placement : layout.placements)
        m_glassView->addTranslationOverlay(placement.text, placement.rect, placement.bottomLimit);

    if (Settings::autoCopy(UserDefaults::standard()) && !layout.copyList.isEmpty())
        QGuiApplication::clipboard()->setText(layout.copyList.join(QLatin1Char('\n')));
}

void AppDelegate::hideWindow()
{
    if (m_window)
        m_window->hide();
}

void AppDelegate::setDebounceDelayForTesting(int milliseconds)
{
    m_debounceDelayMs = milliseconds;
}
