#pragma once

#include "engines/ResultCompletion.h"
#include "engines/TextBlock.h"

#include <QStringList>

namespace MicrosoftTranslatorProvider {
inline constexpr int textsPerRequest = 100;

// Translates the blocks with Translator v3 in batches of 100, one after another; one string
// per block in block order. Early failures may complete before this returns.
void translateWithMicrosoft(const TextBlocks &blocks, const QString &apiKey, const QString &region,
                            const QString &targetLanguageCode,
                            ResultCompletion<QStringList> completion);
} // namespace MicrosoftTranslatorProvider
