#pragma once

#include "engines/ResultCompletion.h"
#include "engines/TextBlock.h"

#include <QStringList>

namespace MicrosoftTranslatorProvider {
inline constexpr int textsPerRequest = 100;

// One string per text of a batch of count from a 2xx reply's body, or the error it amounts to.
std::optional<QStringList> readReply(const QByteArray &body, qsizetype count, AppError *error);
// Translates the blocks with Translator v3 in batches of 100, one after another; one string
// per block in block order. Early failures may complete before this returns.
void translateWithMicrosoft(const TextBlocks &blocks, const QString &apiKey, const QString &region,
                            const QString &targetLanguageCode,
                            ResultCompletion<QStringList> completion);
} // namespace MicrosoftTranslatorProvider
