#pragma once

#include <QString>

#include <cstdint>
#include <optional>

enum class LLMProviderKind : std::uint8_t { openAI = 0, anthropic = 1, compatible = 2 };

// The settings one language-model request is made with, built afresh per request.
struct LLMProviderConfig
{
    QString apiKey;
    QString model;
    std::optional<QString> baseURL; // only for compatible
    LLMProviderKind kind = LLMProviderKind::openAI;
};
