#pragma once

#include "engines/AppError.h"

#include <QString>

#include <functional>
#include <variant>

// The outcome of a connection test: the translated sample text or the error that stopped it.
using ConnectionTestOutcome = std::variant<QString, AppError>;
using ConnectionTestCompletion = std::function<void(const ConnectionTestOutcome &outcome)>;
// Tests the selected engine with the stored settings and keys; calls the completion exactly
// once on the main thread, possibly before it returns.
using ConnectionTest = std::function<void(ConnectionTestCompletion completion)>;
