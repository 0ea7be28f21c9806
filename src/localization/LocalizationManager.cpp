/*
 * Holds the current interface language and spreads a change of it through the program. setLanguage
 * updates the atomic value, the settings store and Qt's own translator before it tells listeners,
 * so whoever reacts already finds the new state. The code lookups are derived from the current
 * value at each call and nothing is cached. syncTargetLanguageWithInterface stands apart from the
 * object and works only on the store it is given.
 */
#include "localization/LocalizationManager.h"

#include "settings/NotificationCenter.h"
#include "settings/SettingsKeys.h"
#include "settings/UserDefaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

LocalizationManager::LocalizationManager()
    : m_language(
        AppLanguages::fromSetting(UserDefaults::standard().string(SettingsKeys::appLanguage)))
{ }

LocalizationManager &LocalizationManager::shared()
{
    // The initializer of a local static runs once, so later calls neither read the setting nor
    // load the translator again.
    static LocalizationManager *instance = [] {
        auto *manager = new LocalizationManager;
        manager->setParent(QCoreApplication::instance());
        manager->loadToolkitTranslations();
        return manager;
    }();
    return *instance;
}

void LocalizationManager::setLanguage(const QString &raw)
{
    const AppLanguage next = AppLanguages::fromSetting(raw);
    // Unknown text has already become system here, and rawValue(next) is stored instead of the
    // input. The comparison is between settings, not resolved languages: going from system to an
    // explicit choice of the same language is still a change.
    if (next == language())
        return;
    // The release store pairs with the acquire load in language(), which worker threads call
    // without a lock.
    m_language.store(next, std::memory_order_release);
    UserDefaults::standard().set(SettingsKeys::appLanguage, AppLanguages::rawValue(next));
    loadToolkitTranslations();
    emit languageChanged(next);
    NotificationCenter::shared().post(Notifications::appLanguageDidChange);
}

QString LocalizationManager::resolvedLanguageCode() const
{
    return AppLanguages::resolvedLanguageCode(language());
}

QString LocalizationManager::bundleLanguageCode() const
{
    return AppLanguages::bundleLanguageCode(language());
}

QString LocalizationManager::toolkitTranslationFile(const QString &bundleCode)
{
    QString suffix = bundleCode;
    // Qt names its Chinese files by region, so "zh-Hant" leads to qtbase_zh_TW.qm, while a code
    // such as "ja" goes in unchanged and gives qtbase_ja.qm.
    if (bundleCode == QLatin1String("zh-Hant"))
        suffix = QStringLiteral("zh_TW");
    else if (bundleCode == QLatin1String("zh-Hans"))
        suffix = QStringLiteral("zh_CN");
    else if (bundleCode == QLatin1String("en"))
        return {};
    return QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        .filePath(QStringLiteral("qtbase_%1.qm").arg(suffix));
}

void LocalizationManager::loadToolkitTranslations()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    // The old translator goes first because the new language may install none; a switch from
    // Japanese to English would otherwise keep Japanese button texts.
    if (m_toolkitTranslator) {
        QCoreApplication::removeTranslator(m_toolkitTranslator);
        delete m_toolkitTranslator;
        m_toolkitTranslator = nullptr;
    }
    const QString file = toolkitTranslationFile(bundleLanguageCode());
    if (file.isEmpty())
        return;
    auto *translator = new QTranslator(this);
    // A file that is missing or can't be read leaves no translator installed, and Qt shows its
    // built-in English texts.
    if (!translator->load(file)) {
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
    m_toolkitTranslator = translator;
}

std::optional<QString> syncTargetLanguageWithInterface(UserDefaults &store)
{
    if (!Settings::targetLanguageFollowsInterface(store))
        return std::nullopt;
    // The language comes from the given store, not from the shared manager, so the result depends
    // on that store's contents and the system's preferred languages.
    const AppLanguage language = AppLanguages::fromSetting(store.string(SettingsKeys::appLanguage));
    const QString code = AppLanguages::targetLanguageCode(language);
    store.set(SettingsKeys::targetLanguageCode, code);
    return code;
}
