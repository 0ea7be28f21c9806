#include "engines/BlockTranslationJson.h"

#include "engines/UsableTranslations.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace BlockTranslationJson {

QString input(const TextBlocks &blocks)
{
    QJsonArray array;
    for (qsizetype i = 0; i < blocks.size(); ++i)
        array.append(
            QJsonObject {{QStringLiteral("id"), i}, {QStringLiteral("text"), blocks[i].text}});
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

QString withoutCodeFences(const QString &answer)
{
    QString text = answer.trimmed();
    // The longer marker goes first; removing the bare fence before it would leave the word "json"
    // in front of the array.
    text.remove(QStringLiteral("```json"));
    text.remove(QStringLiteral("```"));
    return text.trimmed();
}

std::optional<QStringList> translationsById(const QJsonArray &entries, const TextBlocks &blocks)
{
    QHash<qint64, QString> byId;
    for (const QJsonValue &entry : entries) {
        const QJsonValue id = entry.toObject().value(QLatin1String("id"));
        const QJsonValue text = entry.toObject().value(QLatin1String("text"));
        const double number = id.toDouble(-1);
        // Only ids of blocks matter; checking the range first also keeps a huge id from being
        // converted to an integer it does not fit.
        // A blank text is no translation: the block keeps its source, as a missing one does.
        if (id.isDouble() && number >= 0 && number < double(blocks.size())
            && std::floor(number) == number && text.isString()
            && !UsableTranslations::isBlank(text.toString()))
            byId.insert(qint64(number), text.toString());
    }
    if (byId.isEmpty() && !blocks.isEmpty())
        return std::nullopt;
    QStringList results;
    for (qsizetype i = 0; i < blocks.size(); ++i)
        results.append(byId.value(i, blocks[i].text));
    return results;
}

} // namespace BlockTranslationJson
