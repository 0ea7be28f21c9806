#pragma once

#include "engines/ResultCompletion.h"
#include "engines/TextBlock.h"

#include <QStringList>

namespace DeepLProvider {
// The code DeepL expects for one of the program's target codes.
QString targetCode(const QString &targetLanguageCode);

// One string per block of the batch from a 2xx reply's body, or the error it amounts to.
std::optional<QStringList> readReply(const QByteArray &body, const TextBlocks &batch,
                                     AppError *error);
// Translates the blocks, one string per block in block order. DeepL takes at most 50 texts per
// request, so longer lists go in batches of 50, one after another; any failing batch fails the
// whole call. Early failures may call the completion before this returns.
void translateWithDeepL(const TextBlocks &blocks, const QString &apiKey,
                        const QString &targetLanguageCode,
                        ResultCompletion<QStringList> completion);
} // namespace DeepLProvider
