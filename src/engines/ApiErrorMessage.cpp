/*
 * Picks the text to show for a failed request, from the most specific source to the least: a
 * message inside an "error" object, a message at the top level, a general hint, and for a body
 * that is not a JSON object the body itself.
 */
#include "engines/ApiErrorMessage.h"

#include "engines/TextExcerpt.h"
#include "localization/LocalizedString.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringConverter>

namespace {
// A message longer than an error card can show would only stall its layout.
constexpr int messageLength = 300;
} // namespace

QString apiErrorMessage(const QByteArray &body)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error == QJsonParseError::NoError && document.isObject()) {
        const QJsonObject object = document.object();
        // A missing member gives an undefined value, which fails the type tests, so no separate
        // check is needed.
        const QJsonValue error = object.value(QLatin1String("error"));
        if (error.isObject() && error.toObject().value(QLatin1String("message")).isString())
            return firstCharacters(error.toObject().value(QLatin1String("message")).toString(),
                                   messageLength);
        if (object.value(QLatin1String("message")).isString())
            return firstCharacters(object.value(QLatin1String("message")).toString(),
                                   messageLength);
        // An object without a message gets this hint instead of showing its raw JSON.
        return localizedString(QStringLiteral("請檢查 API Key、模型名稱與服務設定"));
    }
    auto decoder = QStringDecoder(QStringDecoder::Utf8);
    const QString text = decoder(body);
    // The error state is known only after the text has been decoded. An empty body decodes without
    // error and gives an empty message.
    if (decoder.hasError())
        return QStringLiteral("未知錯誤");
    return firstCharacters(text, messageLength);
}
