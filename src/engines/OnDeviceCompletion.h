#pragma once

#include <QStringList>

#include <functional>
#include <optional>

// The outcome of an on-device translation: one result per text, in the caller's order (a text
// that was not translated keeps its source), or no list when every text sent for translation
// failed. missingPairs names the directions ("ja → en") that no installed language pair
// translates; the caller's failure message uses them.
using OnDeviceCompletion
    = std::function<void(std::optional<QStringList> results, QStringList missingPairs)>;
