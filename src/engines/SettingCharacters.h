#pragma once

#include "engines/AppError.h"
#include "engines/TranslationEngine.h"

#include <optional>

class UserDefaults;

// The Microsoft region travels in a request header, the compatible base URL is the address and
// the model names go into the request: a line break in any of them could end a header and
// start another one, from a hand-edited file or a former installation's settings alike. An
// engine whose setting holds control characters sends nothing.
namespace SettingCharacters {
// The error naming the first such setting of the engine and its characters; none when each of
// its settings can be sent.
std::optional<AppError> unsendableSettingError(TranslationEngine engine,
                                               const UserDefaults &defaults);
} // namespace SettingCharacters
