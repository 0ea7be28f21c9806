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

// The free endpoint's reply: an array whose first element lists segments, each an array led by
// a translated piece. The pieces, joined, split back at the separator; none unless there are
// expectedCount of them.
std::optional<QStringList> readFreeReply(const QByteArray &body, qsizetype expectedCount);
// One string per text of a Cloud batch of count from a 2xx reply's body, or the error.
std::optional<QStringList> readCloudReply(const QByteArray &body, qsizetype count, AppError *error);

QString googleCloudLanguageCode(const QString &targetLanguageCode);

void translateWithGoogleFree(const TextBlocks &blocks, const QString &targetLanguageCode,
                             ResultCompletion<QStringList> completion);
void translateWithGoogleCloud(const TextBlocks &blocks, const QString &apiKey,
                              const QString &targetLanguageCode,
                              ResultCompletion<QStringList> completion);
} // namespace GoogleTranslateProvider
