/*
 * Converts history entries to a JSON array of objects and back. Both directions are all or
 * nothing: the first fault fills errorDescription and ends the work without a result, while
 * success leaves that string untouched. The writer builds the bytes by hand, and the reader lets
 * Qt parse them and then checks each entry member by member. Callers must pass a valid
 * errorDescription pointer.
 */
#include "history/HistoryFileFormat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <charconv>
#include <cmath>

namespace HistoryFileFormat {

namespace {

// QJsonDocument sorts members by name, so the file is written here, in field order.
void appendString(QByteArray &out, const QString &text)
{
    static constexpr char hexDigits[] = "0123456789abcdef";
    out += '"';
    // Works on UTF-8 bytes. The characters that need escaping are all single bytes, and no byte of
    // a longer sequence can be mistaken for one.
    for (const char byte : text.toUtf8()) {
        switch (byte) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            // The cast matters where char is signed: the byte 0xC3 of "é" would be negative there,
            // pass as below 0x20 and be escaped wrongly.
            if (static_cast<unsigned char>(byte) < 0x20) {
                out += "\\u00";
                out += hexDigits[byte >> 4];
                out += hexDigits[byte & 0xf];
            } else {
                out += byte;
            }
        }
    }
    out += '"';
}

// The shortest text that reads back to exactly this double.
void appendNumber(QByteArray &out, double value)
{
    // The longest shortest-form double takes 24 characters, so 32 are enough. The value must be
    // finite, as "inf" and "nan" are not JSON; encode checks that beforehand.
    char buffer[32];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr - buffer);
}

// Accepts exactly the 8-4-4-4-12 form, in either letter case. This is checked apart from
// QUuid::fromString, which also takes braces and answers malformed text with a null UUID instead
// of an error.
bool isUuidText(const QString &text)
{
    if (text.size() != 36)
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != QLatin1Char('-'))
                return false;
        } else if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')
                     || (c >= u'A' && c <= u'F'))) {
            return false;
        }
    }
    return true;
}

std::optional<HistoryItem> decodeItem(const QJsonValue &element, qsizetype index,
                                      QString *errorDescription)
{
    // The index counts from 0, so the first element is reported as "Entry 0".
    const QString where = QStringLiteral("Entry %1").arg(index);
    if (!element.isObject()) {
        *errorDescription = where + QStringLiteral(" is not an object.");
        return std::nullopt;
    }
    const QJsonObject object = element.toObject();
    // Members are checked in field order, and the first fault is the one reported.
    auto member = [&](const char *name, QJsonValue::Type type,
                      const char *typeName) -> std::optional<QJsonValue> {
        // A missing member reads as undefined, which is distinct from an explicit null, so the two
        // get different messages. Members with other names are ignored.
        const QJsonValue value = object.value(QLatin1String(name));
        if (value.isUndefined())
            *errorDescription = where + QStringLiteral(" has no \"%1\".").arg(name);
        else if (value.isNull())
            *errorDescription = where + QStringLiteral(": \"%1\" is null.").arg(name);
        else if (value.type() != type)
            *errorDescription = where + QStringLiteral(": \"%1\" is not %2.").arg(name, typeName);
        else
            return value;
        return std::nullopt;
    };

    HistoryItem item;
    const auto id = member("id", QJsonValue::String, "a string");
    if (!id)
        return std::nullopt;
    if (!isUuidText(id->toString())) {
        *errorDescription = where + QStringLiteral(": \"id\" is not a valid UUID.");
        return std::nullopt;
    }
    item.id = QUuid::fromString(id->toString());
    const auto originalText = member("originalText", QJsonValue::String, "a string");
    if (!originalText)
        return std::nullopt;
    item.originalText = originalText->toString();
    const auto translatedText = member("translatedText", QJsonValue::String, "a string");
    if (!translatedText)
        return std::nullopt;
    item.translatedText = translatedText->toString();
    // Whole numbers pass as well, since QJsonValue reports every JSON number as Double.
    const auto timestamp = member("timestamp", QJsonValue::Double, "a number");
    if (!timestamp)
        return std::nullopt;
    item.timestamp = timestamp->toDouble();
    const auto isStarred = member("isStarred", QJsonValue::Bool, "true or false");
    if (!isStarred)
        return std::nullopt;
    item.isStarred = isStarred->toBool();
    return item;
}

} // namespace

std::optional<QByteArray> encode(const HistoryItems &items, QString *errorDescription)
{
    QByteArray out;
    // 160 bytes per entry is only a starting size; longer texts make the array grow.
    out.reserve(items.size() * 160);
    out += '[';
    for (const HistoryItem &item : items) {
        // One timestamp that is infinite or not a number stops the whole encoding, so a partial
        // list is never returned.
        if (!std::isfinite(item.timestamp)) {
            *errorDescription = QStringLiteral("The timestamp %1 of entry %2 cannot be written "
                                               "as a JSON number.")
                                    .arg(item.timestamp)
                                    .arg(item.id.toString(QUuid::WithoutBraces).toUpper());
            return std::nullopt;
        }
        // More than the opening bracket means an entry came before, so a comma is due. An empty
        // list becomes "[]".
        if (out.size() > 1)
            out += ',';
        out += "{\"id\":\"";
        // Hex digits and hyphens need no escaping, so the id skips appendString.
        out += item.id.toByteArray(QUuid::WithoutBraces).toUpper();
        out += "\",\"originalText\":";
        appendString(out, item.originalText);
        out += ",\"translatedText\":";
        appendString(out, item.translatedText);
        out += ",\"timestamp\":";
        appendNumber(out, item.timestamp);
        out += ",\"isStarred\":";
        out += item.isStarred ? "true" : "false";
        out += '}';
    }
    out += ']';
    return out;
}

std::optional<HistoryItems> decode(const QByteArray &data, QString *errorDescription)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(data, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *errorDescription = QStringLiteral("The file is not valid JSON (%1 at offset %2).")
                                .arg(parseError.errorString())
                                .arg(parseError.offset);
        return std::nullopt;
    }
    // A valid document may also hold an object at the top, which is refused here before array() is
    // called.
    if (!document.isArray()) {
        *errorDescription = QStringLiteral("The file's top-level value is not an array.");
        return std::nullopt;
    }
    const QJsonArray array = document.array();
    HistoryItems items;
    items.reserve(array.size());
    for (qsizetype i = 0; i < array.size(); ++i) {
        std::optional<HistoryItem> item = decodeItem(array.at(i), i, errorDescription);
        // One faulty entry rejects the whole file; decodeItem has already described the fault. The
        // good entries before it are dropped rather than returned as a shortened history.
        if (!item)
            return std::nullopt;
        items.append(std::move(*item));
    }
    return items;
}

} // namespace HistoryFileFormat
