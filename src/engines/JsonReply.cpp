/*
 * Parses reply bodies and checks the element types of arrays, so that the engines can reject a
 * malformed reply before reading values from it.
 */
#include "engines/JsonReply.h"

#include "localization/LocalizedString.h"

#include <QJsonArray>
#include <QJsonParseError>

#include <algorithm>

std::optional<QJsonDocument> parseJsonReply(const QByteArray &body, AppError *error)
{
    QJsonParseError parseError;
    QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    // On failure the error is written only if the caller passed one; on success it is left
    // untouched.
    if (parseError.error == QJsonParseError::NoError && !document.isNull())
        return document;
    if (error)
        *error = {QStringLiteral("QJsonParseError"), int(parseError.error),
                  localizedString(QStringLiteral("資料的格式不正確，因此無法讀取。"))};
    return std::nullopt;
}

bool isArrayOf(const QJsonValue &value, QJsonValue::Type elementType)
{
    if (!value.isArray())
        return false;
    // Callers that need at least one element must check for that themselves.
    const QJsonArray array = value.toArray();
    return std::all_of(array.begin(), array.end(), [elementType](const QJsonValue &element) {
        return element.type() == elementType;
    });
}
