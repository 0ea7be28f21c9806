// Placeholder implementations until the remote engines land; replaced by one file per provider.
#include "engines/EngineTasks.h"

#include <QTimer>

namespace {
// Reports an error with code -1 and a message such as "Gemini is not available yet". The zero
// timer holds the completion back until the event loop runs again, so the caller has returned by
// then, as EngineTasks requires; the calling thread therefore needs an event loop.
void unavailable(const QString &name, BlocksCompletion completion)
{
    QTimer::singleShot(0, [name, completion = std::move(completion)] {
        completion(std::nullopt,
                   AppError {name, -1, name + QStringLiteral(" is not available yet")});
    });
}
} // namespace

namespace EngineTasks {
// The parameters are unnamed because nothing is sent: blocks, key and target have no influence on
// the outcome.
void runGoogle(const TextBlocks &, const QString &, const QString &, BlocksCompletion c)
{
    unavailable("Google", std::move(c));
}
void runMicrosoft(const TextBlocks &, const QString &, const QString &, BlocksCompletion c)
{
    unavailable("Microsoft", std::move(c));
}
void startGemini(const TextBlocks &, const QString &, const QString &, BlocksCompletion c)
{
    unavailable("Gemini", std::move(c));
}
void runDeepL(const TextBlocks &, const QString &, const QString &, BlocksCompletion c)
{
    unavailable("DeepL", std::move(c));
}
void runOpenAI(const TextBlocks &, const QString &, const QString &, BlocksCompletion c)
{
    unavailable("OpenAI", std::move(c));
}
void runAnthropic(const TextBlocks &, const QString &, const QString &, BlocksCompletion c)
{
    // The user sees the name given here, not that of the function.
    unavailable("Claude", std::move(c));
}
void runCompatible(const TextBlocks &, const QString &, const QString &, BlocksCompletion c)
{
    unavailable("Compatible", std::move(c));
}
} // namespace EngineTasks
