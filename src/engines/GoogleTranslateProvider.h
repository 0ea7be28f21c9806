#pragma once

#include "engines/ResultCompletion.h"
#include "engines/TextBlock.h"

#include <QStringList>

// Google: the free public endpoint (no key; several blocks per request, a few requests at once
// in paced waves) and Cloud Translation v2 (with a key; batches one after another). Both return
// one string per block in block order; early failures may complete before the call returns.
namespace GoogleTranslateProvider {
inline constexpr int textsPerChunk = 6;
inline constexpr int chunksPerWave = 3;
inline constexpr int pauseBetweenWavesMs = 120;
inline constexpr int textsPerCloudBatch = 128;
inline const QString chunkSeparator = QStringLiteral("||||");

QString googleCloudLanguageCode(const QString &targetLanguageCode);

void translateWithGoogleFree(const TextBlocks &blocks, const QString &targetLanguageCode,
                             ResultCompletion<QStringList> completion);
void translateWithGoogleCloud(const TextBlocks &blocks, const QString &apiKey,
                              const QString &targetLanguageCode,
                              ResultCompletion<QStringList> completion);
} // namespace GoogleTranslateProvider
