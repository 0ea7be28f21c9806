#pragma once

#include "engines/BlocksCompletion.h"
#include "engines/TextBlock.h"

#include <QObject>

// The one entry to translation. Keeps no state between calls.
class TranslationManager : public QObject
{
    Q_OBJECT
public:
    static TranslationManager &shared();

    // Main thread. Early failures (consent, key, engine unavailable) call the completion before
    // this returns; every later outcome arrives on the main thread, exactly once.
    void translateBlocks(const TextBlocks &blocks, BlocksCompletion completion);

private:
    TranslationManager() = default;
};
