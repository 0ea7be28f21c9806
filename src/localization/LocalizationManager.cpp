/*
 * Holds the current interface language, loaded from the settings and changed through setLanguage,
 * which saves it and tells listeners. The atomic member lets other threads read it during a
 * change. syncTargetLanguageWithInterface reads the language from the store it is given and
 * doesn't consult the manager.
 */
#include "localization/LocalizationManager.h"

#include "settings/NotificationCenter.h"
#include "settings/SettingsKeys.h"
#include "settings/UserDefaults.h"

#include <QCoreApplication>

LocalizationManager::LocalizationManager()
    : m_language(
        AppLanguages::fromSetting(UserDefaults::standard().string(SettingsKeys::appLanguage)))
{ }

LocalizationManager &LocalizationManager::shared()
{
    static LocalizationManager *instance = [] {
        auto *manager = new LocalizationManager;
        manager->setParent(QCoreApplication::instance());
        return manager;
    }();
    return *instance;
}

void LocalizationManager::setLanguage(const QString &raw)
{
    // An unknown value becomes system, so it too can count as a change.
    const AppLanguage next = AppLanguages::fromSetting(raw);
    if (next == language())
        return;
    // Stored before either announcement, so a listener that asks for the language gets the new
    // one.
    m_language.store(next, std::memory_order_release);
    UserDefaults::standard().set(SettingsKeys::appLanguage, AppLanguages::rawValue(next));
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

std::optional<QString> syncTargetLanguageWithInterface(UserDefaults &store)
{
    if (!Settings::targetLanguageFollowsInterface(store))
        return std::nullopt;
    const AppLanguage language = AppLanguages::fromSetting(store.string(SettingsKeys::appLanguage));
    // With system chosen and "ja-JP" preferred first, the code is "ja".
    const QString code = AppLanguages::targetLanguageCode(language);
    store.set(SettingsKeys::targetLanguageCode, code);
    return code;
}
