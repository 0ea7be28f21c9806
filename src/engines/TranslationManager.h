#pragma once

#include "engines/AppError.h"
#include "engines/BlocksCompletion.h"
#include "engines/EngineRunner.h"
#include "engines/TextBlock.h"
#include "engines/TranslationEngine.h"

#include <QObject>

// The one entry to translation. Keeps nothing between calls or per request: every call reads
// the engine, the target, the consent and the keys afresh.
class TranslationManager : public QObject
{
    Q_OBJECT
public:
    static TranslationManager &shared();

    // Main thread. Early failures (consent, key, engine unavailable) call the completion before
    // this returns; every later outcome arrives on the main thread, exactly once.
    void translateBlocks(const TextBlocks &blocks, BlocksCompletion completion);

    // The text shown when the engine's service has not been allowed to receive text.
    static QString remoteConsentMissingMessage(TranslationEngine engine);
    // The error of an engine whose key is missing, named after the engine.
    static AppError missingAPIKeyError(const QString &name);

    // Tests run the manager against engines of their own.
    void setEngineRunner(EngineRunner runner);

private:
    TranslationManager();

    void translateOnDevice(const TextBlocks &blocks, const QString &target,
                           BlocksCompletion completion) const;

    EngineRunner m_runner;
};
