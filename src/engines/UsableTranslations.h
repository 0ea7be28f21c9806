#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// A service that answers an empty text, or only white space, has not translated: the block
// keeps its source, as a block the reply left out does. A reply in which no block got a real
// translation is one the engine cannot use.
namespace UsableTranslations {
bool isBlank(const QString &translation);
// The translations with each blank one replaced by its source, in order; none when every one
// was blank.
std::optional<QStringList> keepingSources(const QStringList &translations,
                                          const QStringList &sources);
} // namespace UsableTranslations
