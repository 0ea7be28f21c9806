#pragma once

#include "engines/ResultCompletion.h"
#include "engines/TextBlock.h"

#include <QStringList>

// Sends one batch and reports exactly one translation per text of the batch.
using BatchRequest
    = std::function<void(const TextBlocks &batch, ResultCompletion<QStringList> completion)>;

// Translates the blocks in consecutive batches of batchSize, each request starting only after
// the previous reply was applied. The first failure ends the call and drops what came before;
// no blocks give an empty list at once, without a request.
void translateInSequentialBatches(const TextBlocks &blocks, int batchSize, BatchRequest request,
                                  ResultCompletion<QStringList> completion);
