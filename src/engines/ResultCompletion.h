#pragma once

#include "engines/AppError.h"

#include <functional>
#include <optional>

// An asynchronous outcome: the value or the error, exactly one of them present.
template<typename T>
using ResultCompletion = std::function<void(std::optional<T> value, std::optional<AppError> error)>;
