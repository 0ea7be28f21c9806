/*
 * Looks for control characters in the settings an engine puts into its requests, before anything
 * is sent. A switch gives each engine its service name and a list of reader functions with labels;
 * the check runs the readers in list order and turns the first bad value into an error, so a bad
 * base URL is reported before a bad model name.
 */
#include "engines/SettingCharacters.h"

#include "engines/APIKeyCharacters.h"
#include "localization/LocalizedString.h"
#include "settings/SettingsKeys.h"
#include "settings/UserDefaults.h"

#include <QList>

namespace {
struct SentSetting
{
    // A function rather than a value, so the setting is read from the store handed to the check.
    QString (*read)(const UserDefaults &);
    const char *label; // as the settings window names it
};

// The service names the missing-key texts use, and the settings each engine sends.
std::pair<QString, QList<SentSetting>> sentSettings(TranslationEngine engine)
{
    const SentSetting model {Settings::openAIModel, "模型名稱"};
    switch (engine) {
    case TranslationEngine::microsoft:
        return {QStringLiteral("Microsoft Azure"), {{Settings::microsoftApiRegion, "地區"}}};
    case TranslationEngine::openAI:
        return {QStringLiteral("OpenAI"), {model}};
    case TranslationEngine::anthropic:
        return {QStringLiteral("Claude"), {{Settings::anthropicModel, model.label}}};
    case TranslationEngine::compatible:
        return {QStringLiteral("相容 API"),
                {{Settings::compatibleBaseURL, "API Base URL"},
                 {Settings::compatibleModel, model.label}}};
    // Engines without such settings get an empty list, so the check finds nothing to read and
    // reports no error.
    default:
        return {};
    }
}
} // namespace

namespace SettingCharacters {

std::optional<AppError> unsendableSettingError(TranslationEngine engine,
                                               const UserDefaults &defaults)
{
    const auto [service, settings] = sentSettings(engine);
    for (const SentSetting &setting : settings) {
        const QString found = APIKeyCharacters::controlCharacterNames(setting.read(defaults));
        if (found.isEmpty())
            continue;
        return AppError {
            service, -2,
            localizedFormat(QStringLiteral("請至設定修正 %@ 的「%@」（其中含有無法傳送的字元 %@）"),
                            {service, localizedString(QString::fromUtf8(setting.label)), found})};
    }
    return std::nullopt;
}

} // namespace SettingCharacters
