/*
 * Builds the tabbed form and keeps its controls in step with the settings store. Tabs register
 * callbacks while they are built: texts to retranslate, handlers for changed settings and
 * refreshes for controls. Changes lead to refresh(), which runs the handlers of settings whose
 * shown value differs from the last pass, then the control refreshes, and repeats while another
 * pass was requested. The view also holds the selected engine's consent and the connection test,
 * whose numbered runs let a late result be told from the current one.
 */
#include "settingswindow/SettingsView.h"

#include "engines/RemoteConsent.h"
#include "engines/TranslationEngine.h"
#include "localization/AppLanguage.h"
#include "localization/LocalizationManager.h"
#include "settings/NotificationCenter.h"
#include "settings/SettingsChanges.h"
#include "settings/SettingsKeys.h"
#include "settings/UserDefaults.h"
#include "settingswindow/APIKeyFields.h"
#include "settingswindow/AboutTab.h"
#include "settingswindow/AppearanceTab.h"
#include "settingswindow/FocusedWheelFilter.h"
#include "settingswindow/GeneralTab.h"
#include "settingswindow/HotkeysTab.h"
#include "settingswindow/SettingsFormDefaults.h"
#include "settingswindow/TranslationTab.h"
#include "widgets/SymbolImage.h"

#include <QEvent>
#include <QPointer>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int formWidth = 520;
constexpr int formHeight = 440;
constexpr int tabIconSize = 16;

bool hasText(const QString &value)
{
    return !value.trimmed().isEmpty();
}
} // namespace

SettingsView::SettingsView(QWidget *parent)
    : QWidget(parent)
    , m_apiKeys(new APIKeyFields(this))
{
    setFixedSize(formWidth, formHeight);
    // Set before the tabs are built, since their refreshes show it. An unrecognised engine, or one
    // without a remote service, needs no consent and counts as granted.
    m_consentGranted = [this] {
        const auto engine
            = TranslationEngines::fromRawValue(shownInteger(SettingsKeys::translationEngine));
        if (!engine || !remoteServiceName(*engine))
            return true;
        return store().boolean(remoteConsentKey(*engine));
    }();

    auto *layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setDocumentMode(true);
    layout->addWidget(m_tabs);

    const auto addTab = [this](QWidget *content, const QString &labelKey, const QString &symbol) {
        auto *scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(content);
        const int index = m_tabs->addTab(scroll, QString());
        m_tabs->setTabIcon(index, SymbolImage::icon(symbol, palette().color(QPalette::WindowText)));
        // The lambda keeps the index from addTab(), which stays right only while no tab is
        // removed, moved or inserted before it.
        m_texts.add(
            [this, index, labelKey] { m_tabs->setTabText(index, localizedString(labelKey)); });
        m_tabs->setIconSize(QSize(tabIconSize, tabIconSize));
    };
    // The tabs receive a view still under construction: m_tabs, m_apiKeys and the consent are
    // ready, but the std::function members, such as testConnection, are still empty.
    addTab(new GeneralTab(*this), QStringLiteral("一般"), QStringLiteral("gearshape"));
    addTab(new TranslationTab(*this), QStringLiteral("翻譯"),
           QStringLiteral("character.book.closed"));
    addTab(new AppearanceTab(*this), QStringLiteral("外觀"), QStringLiteral("paintpalette"));
    addTab(new HotkeysTab(*this), QStringLiteral("快捷鍵"), QStringLiteral("keyboard"));
    addTab(new AboutTab(*this), QStringLiteral("關於"), QStringLiteral("info.circle"));
    FocusedWheelFilter::install(m_tabs);

    connect(m_apiKeys, &APIKeyFields::textChanged, this, [this] {
        abandonRunningTest();
        refresh();
    });
    // retranslate() covers only the texts registered in m_texts; the refresh rewrites those that
    // refresh callbacks compose, such as the privacy notice.
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this, [this] {
        retranslate();
        refresh();
    });
    // Other parts of the program (the panel's capsule, the recorder) and other programs change
    // settings too: every change shows at once, whether the window is in front or not.
    connect(&store().changes(), &SettingsChanges::keysChanged, this, [this] { refresh(); });
    refresh();
}

SettingsView::~SettingsView() = default;

UserDefaults &SettingsView::store() const
{
    return UserDefaults::standard();
}

QVariant SettingsView::shown(const QString &key) const
{
    return SettingsFormDefaults::shownValue(store(), key);
}

void SettingsView::changeSetting(const QString &key, const QVariant &value)
{
    store().set(key, value);
    refresh();
}

// Takes the value shown now as the baseline, so the first pass does not run the handler unless the
// value changed in between.
void SettingsView::onSettingChanged(const QString &key, std::function<void()> handler)
{
    m_changeHandlers.push_back({key, shown(key), std::move(handler)});
}

void SettingsView::addRefresh(std::function<void()> refresh)
{
    m_refreshes.push_back(std::move(refresh));
}

// Refresh callbacks must not call refresh() or changeSetting() unconditionally, or the loop would
// never end. They must not register further callbacks either, since push_back can invalidate the
// running iteration over the vector.
void SettingsView::refresh()
{
    // A handler that changes another setting asks for one more pass instead of nesting.
    if (m_isRefreshing) {
        m_refreshAgain = true;
        return;
    }
    m_isRefreshing = true;
    do {
        m_refreshAgain = false;
        runChangeHandlers();
        for (const auto &update : m_refreshes)
            update();
    } while (m_refreshAgain);
    m_isRefreshing = false;
}

void SettingsView::runChangeHandlers()
{
    // A handler runs whenever its setting's shown value changed since the last pass, whoever
    // changed it, and never for the value the form started with.
    for (ChangeHandler &entry : m_changeHandlers) {
        const QVariant now = shown(entry.key);
        if (now == entry.lastShown)
            continue;
        // Recorded before the handler runs, so the next pass does not take the same change for a
        // new one. When a setting goes from 0 to 1, the first pass runs the handler and a second
        // pass finds 1 on both sides.
        entry.lastShown = now;
        entry.handler();
    }
}

void SettingsView::retranslate()
{
    m_texts.retranslate();
}

bool SettingsView::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        refresh();
    return QWidget::event(event);
}

// Unlike in the constructor, an unrecognised engine value leaves the flag as it was. The flag
// alone changes here; showing it takes a refresh.
void SettingsView::refreshRemoteConsent()
{
    const auto engine
        = TranslationEngines::fromRawValue(shownInteger(SettingsKeys::translationEngine));
    if (!engine)
        return;
    m_consentGranted
        = remoteServiceName(*engine) ? store().boolean(remoteConsentKey(*engine)) : true;
}

void SettingsView::setRemoteConsent(bool granted)
{
    const auto engine
        = TranslationEngines::fromRawValue(shownInteger(SettingsKeys::translationEngine));
    // Set before the store is written, so a refresh triggered by that write already shows the new
    // choice.
    m_consentGranted = granted;
    if (engine && *engine != TranslationEngine::apple)
        store().set(remoteConsentKey(*engine), granted);
    abandonRunningTest();
    clearConnectionTestMessage();
}

bool SettingsView::canTestConnection() const
{
    if (!testConnection)
        return false;
    const auto engine
        = TranslationEngines::fromRawValue(shownInteger(SettingsKeys::translationEngine));
    if (!engine)
        return false;
    if (remoteServiceName(*engine) && !store().boolean(remoteConsentKey(*engine)))
        return false;
    // A lambda, so the account is looked up and dereferenced only for engines whose case needs a
    // key.
    const auto key = [this, engine] { return m_apiKeys->text(*APIKeyFields::account(*engine)); };
    switch (*engine) {
    case TranslationEngine::apple:
    case TranslationEngine::free:
        return true;
    case TranslationEngine::microsoft:
    case TranslationEngine::customAPI:
    case TranslationEngine::deepl:
        return hasText(key());
    case TranslationEngine::openAI:
        return hasText(key()) && hasText(shownString(SettingsKeys::openAIModel));
    case TranslationEngine::anthropic:
        return hasText(key()) && hasText(shownString(SettingsKeys::anthropicModel));
    case TranslationEngine::compatible:
        return hasText(key()) && hasText(shownString(SettingsKeys::compatibleBaseURL))
            && hasText(shownString(SettingsKeys::compatibleModel));
    }
    return false;
}

void SettingsView::runConnectionTest()
{
    if (m_isTestingConnection || !canTestConnection())
        return;
    // The test reads the keys from the keychain: what was just typed goes there first.
    m_apiKeys->flush();
    // State and generation are set before testConnection is called, so a callback that comes at
    // once finds them in place. The callback has to arrive on the GUI thread, since it refreshes
    // widgets.
    m_isTestingConnection = true;
    m_connectionTestMessage.reset();
    const int generation = ++m_testGeneration;
    refresh();
    // The outcome may arrive after the view is destroyed; the guarded pointer is then null and the
    // outcome is dropped.
    QPointer<SettingsView> self(this);
    testConnection([self, generation](const ConnectionTestOutcome &outcome) {
        if (self)
            self->handleConnectionTestResult(generation, outcome);
    });
}

void SettingsView::handleConnectionTestResult(int generation, const ConnectionTestOutcome &outcome)
{
    // A test started as generation 1 and abandoned by a key edit leaves the counter at 2, so its
    // outcome, still carrying 1, is ignored.
    if (generation != m_testGeneration)
        return;
    m_isTestingConnection = false;
    if (const auto *text = std::get_if<QString>(&outcome)) {
        m_connectionTestSucceeded = true;
        m_connectionTestMessage = localizedFormat(QStringLiteral("連線成功：%@"), {*text});
    } else {
        m_connectionTestSucceeded = false;
        m_connectionTestMessage = localizedFormat(QStringLiteral("連線失敗：%@"),
                                                  {std::get<AppError>(outcome).description()});
    }
    refresh();
}

// The request itself is not cancelled; raising the generation makes its result be ignored. No
// refresh happens here, so callers follow with one.
void SettingsView::abandonRunningTest()
{
    if (!m_isTestingConnection)
        return;
    ++m_testGeneration;
    m_isTestingConnection = false;
}

void SettingsView::clearConnectionTestMessage()
{
    m_connectionTestMessage.reset();
    refresh();
}

void SettingsView::syncTargetLanguageWithInterface()
{
    if (!shownBoolean(SettingsKeys::targetLanguageFollowsInterface))
        return;
    const QString code = AppLanguages::targetLanguageCode(
        AppLanguages::fromSetting(shownString(SettingsKeys::appLanguage)));
    changeSetting(SettingsKeys::targetLanguageCode, code);
    NotificationCenter::shared().post(Notifications::targetLanguageChanged, code);
}

void SettingsView::refreshGlassPanelControls()
{
    // The view as context object cancels the call if it is destroyed first. The callback is
    // checked when the timer fires, so it may be assigned after this call.
    QTimer::singleShot(0, this, [this] {
        if (refreshGlassPanelControlsOnMain)
            refreshGlassPanelControlsOnMain();
    });
}
