#pragma once

#include "engines/BlocksCompletion.h"
#include "engines/TextBlock.h"

// The work each remote engine does for a list of blocks. Every function returns at once and
// calls its completion later, on the main thread, exactly once, with the engine's errors
// (provider errors, transport errors) unchanged.
namespace EngineTasks {
// Google: the free endpoint when the key is empty, Cloud Translation otherwise.
void runGoogle(const TextBlocks &blocks, const QString &apiKey, const QString &target,
               BlocksCompletion completion);
void runMicrosoft(const TextBlocks &blocks, const QString &apiKey, const QString &target,
                  BlocksCompletion completion);
void startGemini(const TextBlocks &blocks, const QString &apiKey, const QString &target,
                 BlocksCompletion completion);
void runDeepL(const TextBlocks &blocks, const QString &apiKey, const QString &target,
              BlocksCompletion completion);
void runOpenAI(const TextBlocks &blocks, const QString &target, const QString &apiKey,
               BlocksCompletion completion);
void runAnthropic(const TextBlocks &blocks, const QString &target, const QString &apiKey,
                  BlocksCompletion completion);
void runCompatible(const TextBlocks &blocks, const QString &target, const QString &apiKey,
                   BlocksCompletion completion);
} // namespace EngineTasks
