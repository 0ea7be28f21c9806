/*
 * Swaps each blank translation for the source at the same index, and gives nothing for a reply
 * blank throughout.
 */
#include "engines/UsableTranslations.h"

namespace UsableTranslations {

bool isBlank(const QString &translation)
{
    return translation.trimmed().isEmpty();
}

std::optional<QStringList> keepingSources(const QStringList &translations,
                                          const QStringList &sources)
{
    QStringList kept;
    bool anyTranslated = false;
    for (qsizetype i = 0; i < translations.size(); ++i) {
        const bool blank = isBlank(translations.at(i));
        anyTranslated = anyTranslated || !blank;
        // value() yields an empty string when sources is shorter; at() would be out of range.
        kept.append(blank ? sources.value(i) : translations.at(i));
    }
    // An empty input returns an empty list, not nullopt.
    if (!anyTranslated && !translations.isEmpty())
        return std::nullopt;
    return kept;
}

} // namespace UsableTranslations
