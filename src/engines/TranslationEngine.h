#pragma once

#include <QtGlobal>

#include <optional>

enum class TranslationEngine : int {
    apple = 0,
    free = 1,
    microsoft = 2,
    customAPI = 3,
    deepl = 4,
    openAI = 5,
    anthropic = 6,
    compatible = 7,
};

namespace TranslationEngines {
// 0...7 give the engine; every other value (compared as unsigned against 8) gives none.
inline std::optional<TranslationEngine> fromRawValue(qint64 raw)
{
    if (static_cast<quint64>(raw) >= 8)
        return std::nullopt;
    return static_cast<TranslationEngine>(raw);
}
// The engine a translation uses: no engine means on-device.
inline TranslationEngine effective(qint64 raw)
{
    return fromRawValue(raw).value_or(TranslationEngine::apple);
}
inline int rawValue(TranslationEngine engine)
{
    return static_cast<int>(engine);
}
} // namespace TranslationEngines
