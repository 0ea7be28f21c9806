/*
 * Maps a translation engine to the service name shown to the user and to the settings key under
 * which consent is stored.
 */
#include "engines/RemoteConsent.h"

#include "localization/LocalizedString.h"

namespace {
// Raising it asks every user again.
constexpr int consentVersion = 1;
} // namespace

std::optional<QString> remoteServiceName(TranslationEngine engine)
{
    // There is no default case, so compilers that check enum switches can point out a newly added
    // engine. The compatible engine leaves the switch for the localized generic name below.
    switch (engine) {
    case TranslationEngine::apple:
        return std::nullopt;
    case TranslationEngine::free:
        return QStringLiteral("Google");
    case TranslationEngine::microsoft:
        return QStringLiteral("Microsoft Azure");
    case TranslationEngine::customAPI:
        return QStringLiteral("Google Gemini");
    case TranslationEngine::deepl:
        return QStringLiteral("DeepL");
    case TranslationEngine::openAI:
        return QStringLiteral("OpenAI");
    case TranslationEngine::anthropic:
        return QStringLiteral("Anthropic Claude");
    case TranslationEngine::compatible:
        break;
    }
    return localizedString(QStringLiteral("您設定的相容 API 端點"));
}

QString remoteConsentKey(TranslationEngine engine)
{
    // The version is part of the key, so with version 2 the lookup moves from "v1" to "v2" and
    // earlier answers no longer match.
    return QStringLiteral("privacy.remoteTranslation.v%1.engine.%2")
        .arg(consentVersion)
        .arg(TranslationEngines::rawValue(engine));
}
