/*
 * Runs batches one after another by having each reply start the next request. The state lives in a
 * shared BatchRun, which the pending callback keeps alive after the starting call has returned.
 */
#include "engines/SequentialBatches.h"

#include <memory>

namespace {
struct BatchRun
{
    TextBlocks blocks;
    int batchSize = 0;
    BatchRequest request;
    ResultCompletion<QStringList> completion;
    QStringList results;
    qsizetype next = 0;
};

void sendNextBatch(const std::shared_ptr<BatchRun> &run)
{
    if (run->next >= run->blocks.size())
        return run->completion(run->results, std::nullopt);
    const qsizetype start = run->next;
    // mid() shortens the last batch: 250 blocks at size 100 start at 0, 100 and 200, the last
    // holding 50.
    const TextBlocks batch = run->blocks.mid(start, run->batchSize);
    run->request(
        batch,
        [run, start](std::optional<QStringList> translations, std::optional<AppError> error) {
            if (error)
                return run->completion(std::nullopt, error);
            for (qsizetype i = 0; i < translations->size(); ++i)
                run->results[start + i] = translations->at(i);
            // The position may pass the end, as 300 does for 250 blocks, hence the >= test above.
            // batchSize must be positive for the run to advance.
            run->next = start + run->batchSize;
            sendNextBatch(run);
        });
}
} // namespace

void translateInSequentialBatches(const TextBlocks &blocks, int batchSize, BatchRequest request,
                                  ResultCompletion<QStringList> completion)
{
    auto run = std::make_shared<BatchRun>();
    run->blocks = blocks;
    run->batchSize = batchSize;
    run->request = std::move(request);
    run->completion = std::move(completion);
    // Filling the list with the source texts gives every index a slot to overwrite.
    for (const TextBlock &block : blocks)
        run->results.append(block.text);
    sendNextBatch(run);
}
