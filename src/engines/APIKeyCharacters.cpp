/*
 * Looks for control characters in an API key and, when there are some, builds the error that names
 * both the key and those characters. unsendableKeyError scans the key first; an empty scan result
 * is what lets a key through, and the display name is looked up only after a hit. The key itself
 * is never changed here.
 */
#include "engines/APIKeyCharacters.h"

#include "engines/APIKeys.h"
#include "engines/ProviderDisplayName.h"
#include "localization/LocalizedString.h"

#include <QHash>
#include <QStringList>

namespace {
// The names the missing-key texts give each key.
QString keyName(const QString &account)
{
    static const QHash<QString, QString> names {
        {APIKeys::googleApiKey, QStringLiteral("Google")},
        {APIKeys::microsoftApiKey, QStringLiteral("Microsoft Azure")},
        {APIKeys::geminiApiKey, QStringLiteral("Gemini")},
        {APIKeys::deeplApiKey, QStringLiteral("DeepL")},
        {APIKeys::openAIApiKey, QStringLiteral("OpenAI")},
        {APIKeys::anthropicApiKey, QStringLiteral("Claude")},
        {APIKeys::compatibleApiKey, QStringLiteral("相容 API")}};
    // An account missing from the table appears under its raw name.
    return names.value(account, account);
}
} // namespace

namespace APIKeyCharacters {

QString controlCharacterNames(const QString &text)
{
    QStringList found;
    for (const char32_t character : text.toUcs4()) {
        // Tab and U+007F count as well; invisible format characters such as U+200B are in another
        // category and pass.
        if (QChar::category(character) != QChar::Other_Control)
            continue;
        // Padded to four digits, so a line feed gives "U+000a", which toUpper turns into "U+000A".
        const QString name = QStringLiteral("U+%1").arg(uint(character), 4, 16, QLatin1Char('0'));
        if (!found.contains(name.toUpper()))
            found.append(name.toUpper());
    }
    return found.join(QLatin1Char(' '));
}

std::optional<AppError> unsendableKeyError(const QString &account, const QString &key)
{
    const QString found = controlCharacterNames(key);
    if (found.isEmpty())
        return std::nullopt;
    const QString name = keyName(account);
    return AppError {
        name, -2,
        localizedFormat(QStringLiteral("請至設定重新填入 %@ API Key（其中含有無法傳送的字元 %@）"),
                        {ProviderDisplayName::beforeAPI(name), found})};
}

} // namespace APIKeyCharacters
