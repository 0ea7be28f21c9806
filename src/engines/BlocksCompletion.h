#pragma once

#include "engines/AppError.h"

#include <QStringList>

#include <functional>
#include <optional>

// The outcome of a block translation: one translation per block, in block order, or an error.
// Exactly one of the two is present; it is called exactly once, on the main thread.
using BlocksCompletion
    = std::function<void(std::optional<QStringList> translations, std::optional<AppError> error)>;
