/*
 * Recognises warning and failure texts by their first whole character and blanks the key and
 * addresses in just those.
 */
#include "engines/SingleResultText.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

namespace {
const QString elision = QStringLiteral("…");

QString firstCharacter(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    const qsizetype end = finder.toNextBoundary();
    return end <= 0 ? QString() : text.left(end);
}
} // namespace

namespace SingleResultText {

bool isWarningOrFailure(const QString &text)
{
    // Taking the whole grapheme keeps the sign and its variation selector together, so "⚠" without
    // the selector does not match.
    const QString first = firstCharacter(text);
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
