#pragma once

#include "engines/AppError.h"
#include "engines/BlocksCompletion.h"
#include "engines/EngineRunner.h"
#include "engines/ResultCompletion.h"
#include "engines/TextBlock.h"
#include "engines/TranslationEngine.h"

#include <QObject>

#include <functional>

class UserDefaults;

// True when any character of the text lies in U+4E00...U+9FFF (CJK ideographs); kana, hangul
// and CJK punctuation alone are not ideographs.
bool containsCJKIdeograph(const QString &text);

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

    using TextCompletion = std::function<void(const QString &result)>;

    // Translates one typed text like a two-way dictionary: text with a CJK ideograph goes to
    // English, any other text to the target language. Main thread; returns at once. The
    // completion runs exactly once, on the main thread, with the translation or a text that
    // begins with "⚠️" (something to set up) or "❌" (the request failed). A translation is
    // recorded in the history and, with auto-copy on, copied; the missing-consent and
    // missing-Gemini-key warnings arrive directly, uncopied. A superseded request still runs.
    void translateText(const QString &text, TextCompletion completion);

    // Checks the chosen engine with a sample sentence ("這是一個連線測試。" when the target is
    // English, otherwise "This is a connection test."), through the block translation and its
    // consent and key rules. Main thread; returns at once. Success carries the reply, trimmed;
    // failure carries the engine's error unchanged, or the error of domain
    // "TranslationConnectionTest" (code -1) when the reply is empty or merely the sample
    // again. Early failures complete before this returns. Stores and copies nothing.
    void testConnection(ResultCompletion<QString> completion);

    // The end of every single-text request that got this far: with auto-copy on a non-empty
    // result goes to the clipboard; one that is neither a warning nor a failure goes to the
    // history (before the completion runs); then the completion. Main thread.
    static void deliverSingleResult(const QString &result, const UserDefaults &defaults,
                                    const QString &sourceText, const TextCompletion &completion);

    // The text shown when the engine's service has not been allowed to receive text.
    static QString remoteConsentMissingMessage(TranslationEngine engine);
    // The error of an engine whose key is missing, named after the engine.
    static AppError missingAPIKeyError(const QString &name);

    // Tests run the manager against engines of their own.
    void setEngineRunner(EngineRunner runner);

private:
    TranslationManager();

    // The on-device engine is there: wired, and its translator installed.
    bool isOnDeviceInstalled() const;
    void translateOnDevice(const TextBlocks &blocks, const QString &target,
                           BlocksCompletion completion) const;
    void translateTextOnDevice(const QString &text, const QString &target,
                               TextCompletion deliver) const;
    void translateTextRemotely(TranslationEngine engine, const QString &text, const QString &target,
                               const QString &apiKey, TextCompletion deliver) const;

    EngineRunner m_runner;
};
