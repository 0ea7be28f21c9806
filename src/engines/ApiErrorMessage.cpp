#include "engines/ApiErrorMessage.h"

#include "localization/LocalizedString.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringConverter>
#include <QTextBoundaryFinder>

namespace {
constexpr int bodyExcerptLength = 300;

// The first characters as a reader counts them, so an emoji or accent is never cut in half.
QString firstCharacters(const QString &text, int count)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int taken = 0;
    while (taken < count && finder.toNextBoundary() != -1)
        ++taken;
    return taken < count ? text : text.left(finder.position());
}
} // namespace

QString apiErrorMessage(const QByteArray &body)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error == QJsonParseError::NoError && document.isObject()) {
        const QJsonObject object = document.object();
        const QJsonValue error = object.value(QLatin1String("error"));
        if (error.isObject() && error.toObject().value(QLatin1String("message")).isString())
            return error.toObject().value(QLatin1String("message")).toString();
        if (object.value(QLatin1String("message")).isString())
            return object.value(QLatin1String("message")).toString();
        return localizedString(QStringLiteral("請檢查 API Key、模型名稱與服務設定"));
    }
    auto decoder = QStringDecoder(QStringDecoder::Utf8);
    const QString text = decoder(body);
    if (decoder.hasError())
        return QStringLiteral("未知錯誤");
    return firstCharacters(text, bodyExcerptLength);
}
