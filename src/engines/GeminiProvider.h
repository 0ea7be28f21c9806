#pragma once

#include "engines/ResultCompletion.h"
#include "engines/TextBlock.h"

#include <QStringList>

#include <functional>

// Google Gemini's generateContent call, always with the model "gemini-2.5-flash".
namespace GeminiProvider {
// candidates[0].content.parts[0].text of a reply body, when every step is there.
std::optional<QString> readReplyText(const QByteArray &body);
// One string per block from a 2xx batch reply's body, or the error it amounts to.
std::optional<QStringList> readBatchReply(const QByteArray &body, const TextBlocks &blocks,
                                          AppError *error);

QString geminiPromptLanguageName(const QString &targetLanguageCode);
QString batchSystemPrompt(const QString &targetLanguageCode);

// One text with the caller's instruction. The outcome is always a text to show: the
// translation, or a failure text beginning with "❌". It arrives on the main thread after this
// returns, except "❌ 網路請求準備失敗", which is handed over before it returns.
void sendGeminiSingleRequest(const QString &text, const QString &systemInstruction,
                             const QString &apiKey, std::function<void(QString)> deliver);

// All blocks of a capture in one request; one string per block, or an error. The completion
// runs once, on the main thread, after this returns.
void sendGeminiBatchRequest(const TextBlocks &blocks, const QString &apiKey,
                            const QString &targetLanguageCode,
                            ResultCompletion<QStringList> completion);
} // namespace GeminiProvider
