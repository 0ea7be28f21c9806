#pragma once

#include "engines/AppError.h"
#include "engines/LLMProviderConfig.h"
#include "engines/ResultCompletion.h"
#include "engines/TextBlock.h"

#include <QJsonObject>
#include <QStringList>
#include <QUrl>

// The language-model engines: OpenAI (Responses API), Anthropic (Messages API) and any
// OpenAI-compatible Chat Completions endpoint. Every request may complete before it returns
// when it cannot be sent at all.
namespace LLMProviders {
QString promptLanguageName(const QString &targetLanguageCode);
QString singleTextSystemPrompt(const QString &targetLanguageCode);
QString blockSystemPrompt(const QString &targetLanguageCode);
QJsonObject openAITranslationSchema();

// The URL to post to for a user's base URL: HTTPS, or plain HTTP to this machine only, with
// "/chat/completions" appended unless it is already there.
std::optional<QUrl> compatibleChatCompletionsURL(const QString &baseURL, AppError *error);

// One answer text, as the model gave it.
void requestOpenAIResponse(const QString &apiKey, const QString &model, const QString &system,
                           const QString &userText, bool jsonMode,
                           ResultCompletion<QString> completion);
void requestClaudeMessage(const QString &apiKey, const QString &model, const QString &system,
                          const QString &userText, ResultCompletion<QString> completion);
void requestCompatibleChatCompletion(const QString &apiKey, const QString &model,
                                     const QString &baseURL, const QString &system,
                                     const QString &userText, bool jsonMode,
                                     ResultCompletion<QString> completion);

// The model's numbered answer, one string per block; blocks it left out keep their text.
// The answer text in each protocol's reply object; none when the reply holds none.
std::optional<QString> openAIAnswer(const QJsonObject &reply);
std::optional<QString> claudeAnswer(const QJsonObject &reply);
std::optional<QString> chatCompletionAnswer(const QJsonObject &reply);

std::optional<QStringList> parseBlockTranslations(const QString &answer, const TextBlocks &blocks,
                                                  AppError *error);

// Dictionary-style translation of one text, trimmed (possibly empty).
void translateTextWithLLM(const QString &text, const QString &targetLanguageCode,
                          const LLMProviderConfig &config, ResultCompletion<QString> completion);
// All blocks in one request; one string per block in block order.
void translateBlocksWithLLM(const TextBlocks &blocks, const QString &targetLanguageCode,
                            const LLMProviderConfig &config,
                            ResultCompletion<QStringList> completion);
} // namespace LLMProviders
