#pragma once

#include "localization/AppLanguage.h"

#include <QObject>

class QTranslator;

#include <atomic>

// The interface language of the running program. Changed on the main thread; read from any
// thread (the engines look texts up from their workers).
class LocalizationManager : public QObject
{
    Q_OBJECT
public:
    static LocalizationManager &shared();

    AppLanguage language() const { return m_language.load(std::memory_order_acquire); }
    // The one writer: stores "appLanguage" and posts "AppLanguageDidChange", only on a change.
    void setLanguage(const QString &raw);

    // The language of formatting: resolvedLanguageCode of the current language.
    QString resolvedLanguageCode() const;
    QString bundleLanguageCode() const;
    // The file of Qt's own texts (the editors' context menu, the standard buttons) for an
    // interface language code, as Debian installs them; empty for English, Qt's own language.
    static QString toolkitTranslationFile(const QString &bundleCode);

signals:
    void languageChanged(AppLanguage language);

private:
    LocalizationManager();
    // Qt's own texts follow the interface language, not the system's.
    void loadToolkitTranslations();
    std::atomic<AppLanguage> m_language;
    QTranslator *m_toolkitTranslator = nullptr;
};

// At launch: unless "targetLanguageFollowsInterface" is stored as false, the target language
// follows the interface language. Returns the code written, or nothing.
class UserDefaults;
std::optional<QString> syncTargetLanguageWithInterface(UserDefaults &store);
