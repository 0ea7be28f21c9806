#include "engines/SingleResultText.h"

#include "engines/TextExcerpt.h"

#include <QRegularExpression>

namespace {
const QString elision = QStringLiteral("…");
} // namespace

namespace SingleResultText {

bool isWarningOrFailure(const QString &text)
{
    const QString first = firstCharacters(text, 1);
    return first == QStringLiteral("⚠️") || first == QStringLiteral("❌");
}

QString withoutSecrets(const QString &text, const QString &apiKey)
{
    if (!isWarningOrFailure(text))
        return text;
    QString cleaned = text;
    // An empty search string would match at every position and scatter "…" through the text.
    if (!apiKey.isEmpty())
        cleaned.replace(apiKey, elision);
    // Any scheme followed by "://", up to the next blank or closing bracket or quote.
    static const QRegularExpression address(
        QStringLiteral(R"([A-Za-z][A-Za-z0-9+.\-]*://[^\s"'<>()\[\]{}]+)"));
    cleaned.replace(address, elision);
    return cleaned;
}

} // namespace SingleResultText
