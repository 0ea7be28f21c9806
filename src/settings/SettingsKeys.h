#pragma once

#include <QString>
#include <QStringList>

class UserDefaults;

// The catalogue of setting names and notification names, and one reader per key that applies
// the key's own fallback. Readers never write anything.
namespace SettingsKeys {
inline const QString appLanguage = QStringLiteral("appLanguage");
inline const QString translationEngine = QStringLiteral("translationEngine");
inline const QString targetLanguageCode = QStringLiteral("targetLanguageCode");
inline const QString targetLanguageFollowsInterface
    = QStringLiteral("targetLanguageFollowsInterface");
inline const QString triggerMode = QStringLiteral("triggerMode");
inline const QString translationClickGesture = QStringLiteral("translationClickGesture");
inline const QString neonBorderColor = QStringLiteral("neonBorderColor");
inline const QString glassOpacity = QStringLiteral("glassOpacity");
inline const QString fontSize = QStringLiteral("fontSize");
inline const QString isFontSizeAuto = QStringLiteral("isFontSizeAuto");
inline const QString autoCopy = QStringLiteral("autoCopy");
inline const QString autoHide = QStringLiteral("autoHide");
inline const QString showInDock = QStringLiteral("showInDock");
inline const QString hotkeyString = QStringLiteral("hotkeyString");
inline const QString hotkeyCode = QStringLiteral("hotkeyCode");
inline const QString hotkeyModifiers = QStringLiteral("hotkeyModifiers");
inline const QString microsoftApiRegion = QStringLiteral("microsoftApiRegion");
inline const QString openAIModel = QStringLiteral("openAIModel");
inline const QString anthropicModel = QStringLiteral("anthropicModel");
inline const QString compatibleBaseURL = QStringLiteral("compatibleBaseURL");
inline const QString compatibleModel = QStringLiteral("compatibleModel");

// The form defaults, which are also the readers' fallbacks where the two agree.
inline const QString defaultTargetLanguageCode = QStringLiteral("zh-Hant");
inline const QString defaultMicrosoftApiRegion = QStringLiteral("global");
inline const QString defaultOpenAIModel = QStringLiteral("gpt-5.6-luna");
inline const QString defaultAnthropicModel = QStringLiteral("claude-sonnet-4-6");
inline const QString defaultCompatibleBaseURL = QStringLiteral("https://openrouter.ai/api/v1");
inline const QString defaultCompatibleModel = QStringLiteral("~openai/gpt-latest");
inline constexpr double defaultGlassOpacity = 0.75;
// The fixed overlay font size while none is stored: the size the settings slider shows.
inline constexpr double defaultFontSize = 20.0;
inline constexpr int defaultHotkeyCode = 17; // the T key
inline constexpr qint64 optionModifierFlag = 1 << 19;

// The target languages offered on the panel and in the settings.
inline const QStringList targetLanguageCodes
    = {QStringLiteral("zh-Hant"), QStringLiteral("zh-Hans"), QStringLiteral("en"),
       QStringLiteral("ja"), QStringLiteral("ko")};
} // namespace SettingsKeys

namespace Notifications {
inline const QString updateGlobalHotkey = QStringLiteral("UpdateGlobalHotkey");
inline const QString appLanguageDidChange = QStringLiteral("AppLanguageDidChange");
inline const QString updateGlassOpacity = QStringLiteral("UpdateGlassOpacity");
inline const QString updateNeonBorder = QStringLiteral("UpdateNeonBorder");
inline const QString translationClickGestureChanged
    = QStringLiteral("TranslationClickGestureChanged");
inline const QString targetLanguageChanged = QStringLiteral("TargetLanguageChanged");
} // namespace Notifications

enum class NeonBorderColor { white, blue, pink, none };

// Typed readers; each takes the store so tests can hand in their own file.
namespace Settings {
qint64 translationEngineRawValue(const UserDefaults &store);
QString targetLanguageCode(const UserDefaults &store);
bool targetLanguageFollowsInterface(const UserDefaults &store);
bool isManualTriggerMode(const UserDefaults &store);
bool usesDoubleClickGesture(const UserDefaults &store);
NeonBorderColor neonBorderColor(const UserDefaults &store);
double glassOpacity(const UserDefaults &store);
// The overlay's fixed font size: 20 when absent or not above 0, clamped to 12...48.
double overlayFontSize(const UserDefaults &store);
// The same rule applied to a value already read.
double overlayFontSizeFromValue(double value);
bool isFontSizeAuto(const UserDefaults &store);
bool autoCopy(const UserDefaults &store);
bool autoHide(const UserDefaults &store);
bool showInDock(const UserDefaults &store);
QString hotkeyString(const UserDefaults &store);
int hotkeyCode(const UserDefaults &store);
qint64 hotkeyModifiers(const UserDefaults &store);
QString microsoftApiRegion(const UserDefaults &store);
QString openAIModel(const UserDefaults &store);
QString anthropicModel(const UserDefaults &store);
QString compatibleBaseURL(const UserDefaults &store);
QString compatibleModel(const UserDefaults &store);
// Registers the one default that lives in the registration domain ("showInDock" = true).
void registerDefaults(UserDefaults &store);
} // namespace Settings
