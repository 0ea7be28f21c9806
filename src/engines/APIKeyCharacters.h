#pragma once

#include "engines/AppError.h"

#include <QString>

#include <optional>

// A key travels in a request header: a line break in it would end that header and start another
// one of the key's choosing, so a key holding control characters is never sent.
namespace APIKeyCharacters {
// The control characters the text holds, each named once in order of appearance
// ("U+000D U+000A"); empty when there are none.
QString controlCharacterNames(const QString &text);
// The error for a key of the given account that holds control characters, naming them
// ("U+000D U+000A"); none for a key that can be sent.
std::optional<AppError> unsendableKeyError(const QString &account, const QString &key);
} // namespace APIKeyCharacters
