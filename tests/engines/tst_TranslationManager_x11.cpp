/*
 * Drives the shared TranslationManager through whole translation requests, with recording fakes in
 * place of the engines. A test writes the engine number, consent, keys and other settings into the
 * real settings and key stores, calls translateBlocks, then looks at two things: which fake was
 * started and with what, and what the caller's completion received. Refusals must arrive before
 * translateBlocks returns, remote results pass straight through when the engine finishes, and
 * on-device results arrive later through the main thread's event loop. The manager and both stores
 * are shared by all tests, so init and cleanup reset them around each row.
 */
#include "engines/APIKeys.h"
#include "engines/AppleTranslationBridge.h"
#include "engines/RemoteConsent.h"
#include "engines/TranslationManager.h"
#include "localization/LocalizationManager.h"
#include "platform/KeychainStore.h"
#include "settings/SettingsKeys.h"
#include "settings/UserDefaults.h"
#include "support/TestEnvironment.h"

#include <QTest>
#include <QThread>

namespace {
// One start of an engine, with the arguments the manager passed to it. Holding the completion here
// lets a test play the engine: until it calls the completion, the request stays open and the
// caller hears nothing.
struct Started
{
    QString engine;
    QString apiKey;
    QString target;
    QStringList texts;
    BlocksCompletion completion;
};

// What the caller of translateBlocks saw. The count is kept besides the values so that a
// completion called twice, or never, shows up as a wrong number instead of going unnoticed.
struct Outcome
{
    int calls = 0;
    // True when the completion ran inside translateBlocks itself, which is how a refusal is told
    // from a result that was queued.
    bool beforeReturn = false;
    bool onMainThread = false;
    std::optional<QStringList> translations;
    std::optional<AppError> error;
};

// Engines that only record that they were started; the test finishes them when it wants.
class FakeEngines
{
public:
    // In order of starting. An empty list after a request proves that no engine was reached, so no
    // text left the manager through one.
    QList<Started> started;
    // The on-device completion has another type than the remote ones, so it is kept here and not
    // in Started. A new on-device start overwrites it.
    OnDeviceCompletion onDeviceFinish;

    // Builds the set of engines handed to the manager. The lambdas capture this, so the fakes must
    // outlive every use of the runner. Without on-device support both on-device members stay
    // unset, which is a different case from a runner that is present but reports that it is not
    // installed; the tests expect the same error for both.
    EngineRunner runner(bool withOnDevice, bool installed = true)
    {
        EngineRunner runner;
        runner.google = task(QStringLiteral("google"));
        runner.microsoft = task(QStringLiteral("microsoft"));
        runner.gemini = task(QStringLiteral("gemini"));
        runner.deepl = task(QStringLiteral("deepl"));
        runner.openAI = task(QStringLiteral("openAI"));
        runner.anthropic = task(QStringLiteral("anthropic"));
        runner.compatible = task(QStringLiteral("compatible"));
        if (withOnDevice) {
            runner.onDevice = [this](const QStringList &texts, const QString &target,
                                     OnDeviceCompletion completion) {
                // No key exists on the device, and the empty last field marks that the completion
                // went to onDeviceFinish. Calling this entry's own completion would throw
                // std::bad_function_call if it is a std::function, so tests finish through the
                // other field.
                started.append({QStringLiteral("onDevice"), {}, target, texts, {}});
                onDeviceFinish = std::move(completion);
            };
            // Captured by value, because the parameter is gone by the time the manager asks.
            runner.onDeviceInstalled = [installed] { return installed; };
        }
        return runner;
    }

private:
    EngineRunner::RemoteTask task(const QString &name)
    {
        // Only the texts are recorded, in block order; the rectangles are dropped, so these tests
        // say nothing about positions.
        return [this, name](const TextBlocks &blocks, const QString &apiKey, const QString &target,
                            BlocksCompletion completion) {
            QStringList texts;
            for (const TextBlock &block : blocks)
                texts.append(block.text);
            started.append({name, apiKey, target, texts, std::move(completion)});
        };
    }
};

// Two blocks with different texts, so that a swapped or lost block changes the recorded list.
const TextBlocks sampleBlocks = {{QStringLiteral("Hello"), QRectF(0.1, 0.5, 0.3, 0.1)},
                                 {QStringLiteral("World"), QRectF(0.1, 0.2, 0.3, 0.1)}};

// The expected behaviour of one remote engine. The rows stand in order of engine number starting
// at 1, so engine n is at index n - 1; engine 4, for example, reads index 3, DeepL. Inserting or
// reordering a row shifts the expectations of every test that indexes the list.
struct EngineFacts
{
    QString fakeName;
    QString account;
    QString missingDomain; // empty: the key is optional
    QString missingText;
    QString serviceName;
};

// What a user meets per engine 1...7, written out as the texts read.
const QList<EngineFacts> remoteEngines = {
    {"google", APIKeys::googleApiKey, {}, {}, "Google"},
    {"microsoft", APIKeys::microsoftApiKey, "Microsoft", "請至設定填入 Microsoft Azure API Key",
     "Microsoft Azure"},
    {"gemini", APIKeys::geminiApiKey, "Gemini", "請至設定填入 Gemini API Key", "Google Gemini"},
    {"deepl", APIKeys::deeplApiKey, "DeepL", "請至設定填入 DeepL API Key", "DeepL"},
    {"openAI", APIKeys::openAIApiKey, "OpenAI", "請至設定填入 OpenAI API Key", "OpenAI"},
    {"anthropic", APIKeys::anthropicApiKey, "Claude", "請至設定填入 Claude API Key",
     "Anthropic Claude"},
    {"compatible", APIKeys::compatibleApiKey, "相容 API", "請至設定填入 相容 API Key",
     "您設定的相容 API 端點"},
};
} // namespace

class TestTranslationManager : public QObject
{
    Q_OBJECT
private:
    FakeEngines m_engines;

    // Runs one request and returns a snapshot of what the caller saw. It suits refusals and
    // starts; a test that finishes an engine afterwards needs its own shared Outcome, since the
    // copy returned here no longer changes.
    Outcome translate(const TextBlocks &blocks = sampleBlocks)
    {
        // Shared ownership, because a started fake keeps the completion after this function has
        // returned; references to locals would then dangle.
        auto outcome = std::make_shared<Outcome>();
        auto returned = std::make_shared<bool>(false);
        TranslationManager::shared().translateBlocks(
            blocks,
            [outcome, returned](std::optional<QStringList> translations,
                                std::optional<AppError> error) {
                ++outcome->calls;
                // The flag turns true only after translateBlocks has returned, so a false value
                // here means the call is still on the stack.
                outcome->beforeReturn = !*returned;
                outcome->onMainThread
                    = QThread::currentThread() == QCoreApplication::instance()->thread();
                outcome->translations = std::move(translations);
                outcome->error = std::move(error);
            });
        *returned = true;
        // Gives a queued delivery the chance to arrive, so that a second, late completion would
        // still be counted.
        QCoreApplication::processEvents();
        return *outcome;
    }

private slots:
    void initTestCase()
    {
        // Comes before anything else, since every later step writes settings and keys.
        TestEnvironment::isolate();
        LocalizationManager::shared().setLanguage(QStringLiteral("zh-Hant"));
    }
    // Runs before each data row, not just each test function. The default runner has no on-device
    // engine, so a request that falls to the device ends in the Apertium error unless a test
    // installs another runner.
    void init()
    {
        m_engines.started.clear();
        TranslationManager::shared().setEngineRunner(m_engines.runner(false));
    }
    // Runs after a failed row too, so a stored key or consent can't let the next row through a
    // gate. The language is set back because one test switches it to English, and the expected
    // texts elsewhere are Chinese.
    void cleanup()
    {
        for (const QString &account : APIKeys::all)
            KeychainStore::shared().remove(account);
        TestEnvironment::clearSettings();
        LocalizationManager::shared().setLanguage(QStringLiteral("zh-Hant"));
    }

    // Crosses 10 engine values with 3 consents and 4 keys, 120 rows in all, and works out each
    // expected result from the rules below. The values 0, 8 and -1 lie outside the remote range 1
    // to 7 and must all end up on the device.
    void gates_data()
    {
        QTest::addColumn<int>("engineValue");
        QTest::addColumn<QVariant>("consent"); // invalid: never asked
        QTest::addColumn<QVariant>("key"); // invalid: none stored
        QTest::addColumn<QString>("startedEngine"); // empty: an error instead
        QTest::addColumn<QString>("startedKey");
        QTest::addColumn<QString>("errorDomain");
        QTest::addColumn<int>("errorCode");
        QTest::addColumn<QString>("errorText");

        const QList<QVariant> consents = {QVariant(), QVariant(false), QVariant(true)};
        const QStringList consentNames = {"no consent", "consent false", "consent true"};
        const QList<QVariant> keys
            = {QVariant(), QVariant(" \t\n "), QVariant("  k-123 \n"), QVariant("k-123")};
        const QStringList keyNames = {"no key", "blank key", "padded key", "key"};

        for (int engineValue : {0, 1, 2, 3, 4, 5, 6, 7, 8, -1}) {
            for (qsizetype c = 0; c < consents.size(); ++c) {
                for (qsizetype k = 0; k < keys.size(); ++k) {
                    const QByteArray name = QStringLiteral("engine %1, %2, %3")
                                                .arg(engineValue)
                                                .arg(consentNames.at(c), keyNames.at(k))
                                                .toUtf8();
                    // Index 0 is no key and 1 is only white space; both count as none. Indexes 2
                    // and 3 must reach the engine as the same "k-123", because the padding is
                    // trimmed.
                    const bool hasKey = k >= 2;
                    auto row
                        = [&](QString engine, QString key, QString domain, int code, QString text) {
                              QTest::newRow(name.constData())
                                  << engineValue << consents.at(c) << keys.at(k) << engine << key
                                  << domain << code << text;
                          };
                    if (engineValue < 1 || engineValue > 7) {
                        // On the device: no consent, no key; no on-device engine here.
                        row({}, {}, "AppleTranslation", -1, "裝置上翻譯需安裝 Apertium");
                        continue;
                    }
                    const EngineFacts &facts = remoteEngines.at(engineValue - 1);
                    // The order of the branches is the order of the gates: consent comes before
                    // the key. Engine 2 with neither reports the consent error, not the missing
                    // key. A stored false counts like no answer. With consent and a blank key,
                    // engine 2 gives the Microsoft error with code -1, while engine 1 starts with
                    // an empty key because its key is optional.
                    if (c != 2)
                        row({}, {}, "RemoteTranslationConsent", 1,
                            "⚠️ 請先在翻譯設定中允許將文字傳送至 "
                                + facts.serviceName + "。");
                    else if (!hasKey && !facts.missingDomain.isEmpty())
                        row({}, {}, facts.missingDomain, -1, facts.missingText);
                    else
                        row(facts.fakeName, hasKey ? "k-123" : "", {}, 0, {});
                }
            }
        }
    }
    void gates()
    {
        QFETCH(int, engineValue);
        QFETCH(QVariant, consent);
        QFETCH(QVariant, key);
        QFETCH(QString, startedEngine);
        QFETCH(QString, startedKey);
        QFETCH(QString, errorDomain);
        QFETCH(int, errorCode);
        QFETCH(QString, errorText);

        UserDefaults &defaults = UserDefaults::standard();
        defaults.set(SettingsKeys::translationEngine, engineValue);
        defaults.set(SettingsKeys::targetLanguageCode, QStringLiteral("ja"));
        const bool remote = engineValue >= 1 && engineValue <= 7;
        // An invalid variant leaves the setting absent, which is what "never asked" means; storing
        // a false would be another row.
        if (consent.isValid() && remote)
            defaults.set(remoteConsentKey(static_cast<TranslationEngine>(engineValue)), consent);
        // A row for the device has no account of its own, so its key goes under Google's. The
        // expected result stays the on-device error, whatever is stored there.
        const QString account
            = remote ? remoteEngines.at(engineValue - 1).account : APIKeys::googleApiKey;
        if (key.isValid())
            QVERIFY(KeychainStore::shared().save(key.toString(), account));

        const Outcome outcome = translate();
        // A refusal has to be complete when translateBlocks returns: exactly one call, an error
        // and no translations.
        if (startedEngine.isEmpty()) {
            QVERIFY(m_engines.started.isEmpty());
            QCOMPARE(outcome.calls, 1);
            QVERIFY(outcome.beforeReturn);
            QVERIFY(!outcome.translations);
            QVERIFY(outcome.error);
            QCOMPARE(outcome.error->domain, errorDomain);
            QCOMPARE(outcome.error->code, errorCode);
            QCOMPARE(outcome.error->description(), errorText);
        } else {
            // Zero calls is right here, as the fake holds the completion and nobody finishes it.
            // The target "ja" set above must arrive unchanged.
            QCOMPARE(outcome.calls, 0);
            QCOMPARE(m_engines.started.size(), 1);
            const Started &started = m_engines.started.first();
            QCOMPARE(started.engine, startedEngine);
            QCOMPARE(started.apiKey, startedKey);
            QCOMPARE(started.target, QStringLiteral("ja"));
            QCOMPARE(started.texts, QStringList({"Hello", "World"}));
        }
    }

    // The manager must not reword or wrap what a remote engine reports. Both outcomes are tried in
    // one loop, first the translations, then the error with its domain, code and text.
    void engineOutcomePassesThroughUnchanged()
    {
        UserDefaults &defaults = UserDefaults::standard();
        defaults.set(SettingsKeys::translationEngine, 4);
        defaults.set(remoteConsentKey(TranslationEngine::deepl), true);
        QVERIFY(KeychainStore::shared().save(QStringLiteral("k"), APIKeys::deeplApiKey));
        for (const bool succeeds : {true, false}) {
            // Without this the second pass would find two entries, and first() would be the one
            // already finished.
            m_engines.started.clear();
            auto outcome = std::make_shared<Outcome>();
            TranslationManager::shared().translateBlocks(
                sampleBlocks, [outcome](std::optional<QStringList> t, std::optional<AppError> e) {
                    ++outcome->calls;
                    outcome->translations = t;
                    outcome->error = e;
                });
            QCOMPARE(m_engines.started.size(), 1);
            const AppError failure {QStringLiteral("DeepL"), 3, QStringLiteral("DeepL API 錯誤")};
            if (succeeds)
                m_engines.started.first().completion(QStringList {"你好", "世界"}, std::nullopt);
            else
                m_engines.started.first().completion(std::nullopt, failure);
            // No events are processed between finishing the engine and this check, so a remote
            // result has to reach the caller within the same call. On-device results differ: they
            // are queued.
            QCOMPARE(outcome->calls, 1);
            QCOMPARE(outcome->translations,
                     succeeds ? std::optional<QStringList>(QStringList {"你好", "世界"})
                              : std::nullopt);
            QCOMPARE(outcome->error, succeeds ? std::nullopt : std::optional<AppError>(failure));
        }
    }

    // Cleanup has emptied the settings, so no target language is stored. Engine 1 is used because
    // it starts without a key and needs consent alone.
    void absentTargetIsTraditionalChinese()
    {
        UserDefaults::standard().set(SettingsKeys::translationEngine, 1);
        UserDefaults::standard().set(remoteConsentKey(TranslationEngine::free), true);
        translate();
        QCOMPARE(m_engines.started.size(), 1);
        QCOMPARE(m_engines.started.first().target, QStringLiteral("zh-Hant"));
    }

    // The on-device runner is present here but says it isn't installed, and it must not be started
    // to find that out. No engine is set either, so the test also relies on an absent engine
    // setting meaning the device.
    void onDeviceEngineWithoutApertiumFailsAtOnce()
    {
        TranslationManager::shared().setEngineRunner(m_engines.runner(true, false));
        const Outcome outcome = translate();
        QVERIFY(m_engines.started.isEmpty());
        QCOMPARE(outcome.calls, 1);
        QVERIFY(outcome.beforeReturn);
        QCOMPARE(outcome.error, AppError({"AppleTranslation", -1, "裝置上翻譯需安裝 Apertium"}));
    }

    // Each row gives what the on-device engine hands back and the error text expected from it.
    // Without a result list the text depends on the pairs: an empty list gives the general
    // failure, while two pairs are joined with a comma and a space into one sentence.
    void onDeviceResultsArriveLaterOnTheMainThread_data()
    {
        QTest::addColumn<bool>("fromWorker");
        QTest::addColumn<bool>("hasResults");
        QTest::addColumn<QStringList>("missingPairs");
        QTest::addColumn<QString>("failure");
        QTest::newRow("results, main thread") << false << true << QStringList() << QString();
        QTest::newRow("results, worker thread") << true << true << QStringList() << QString();
        QTest::newRow("no result list") << false << false << QStringList() << "Apertium 翻譯失敗";
        // What a new user meets first on Chinese or Japanese text: no such pair in Debian.
        QTest::newRow("no result list, pairs missing")
            << false << false << QStringList({"ja → zh-Hant", "ko → zh-Hant"})
            << "裝置上沒有 ja → zh-Hant, ko → zh-Hant 的 Apertium "
               "語言對，可在設定中改選遠端翻譯引擎。";
    }
    // The same rule holds from either thread: the completion is never called from inside the
    // engine's finish call, and it runs on the main thread.
    void onDeviceResultsArriveLaterOnTheMainThread()
    {
        QFETCH(bool, fromWorker);
        QFETCH(bool, hasResults);
        QFETCH(QStringList, missingPairs);
        QFETCH(QString, failure);
        TranslationManager::shared().setEngineRunner(m_engines.runner(true));
        // A remote engine's consent and key stay unasked on the device.
        UserDefaults::standard().set(SettingsKeys::translationEngine, 0);

        auto outcome = std::make_shared<Outcome>();
        TranslationManager::shared().translateBlocks(
            sampleBlocks, [outcome](std::optional<QStringList> t, std::optional<AppError> e) {
                ++outcome->calls;
                outcome->onMainThread
                    = QThread::currentThread() == QCoreApplication::instance()->thread();
                outcome->translations = t;
                outcome->error = e;
            });
        QCOMPARE(m_engines.started.size(), 1);
        QCOMPARE(m_engines.started.first().texts, QStringList({"Hello", "World"}));
        QCOMPARE(m_engines.started.first().target, QStringLiteral("zh-Hant"));

        const std::optional<QStringList> results
            = hasResults ? std::optional<QStringList>(QStringList {"哈囉", "世界"}) : std::nullopt;
        if (fromWorker) {
            // The lambda refers to locals, so the thread has to end before this scope does;
            // destroying a QThread that still runs would also abort the process. Waiting blocks
            // the main thread without running its event loop, so a queued delivery stays queued
            // for the check below.
            std::unique_ptr<QThread> worker(
                QThread::create([&] { m_engines.onDeviceFinish(results, missingPairs); }));
            worker->start();
            worker->wait();
        } else {
            m_engines.onDeviceFinish(results, missingPairs);
        }
        // The hand-over to the main thread is queued: nothing has arrived yet.
        QCOMPARE(outcome->calls, 0);
        // Runs the event loop until the count is 1 or the time limit passes.
        QTRY_COMPARE(outcome->calls, 1);
        QVERIFY(outcome->onMainThread);
        // Covers both cases: without results, both sides are empty optionals.
        QCOMPARE(outcome->translations, results);
        if (!hasResults) {
            QVERIFY(outcome->error);
            QCOMPARE(outcome->error->domain, QStringLiteral("AppleTranslation"));
            // Only an error that names missing pairs is told apart, for its card's button.
            QCOMPARE(AppleTranslationBridge::namesMissingPairs(*outcome->error),
                     !missingPairs.isEmpty());
            QCOMPARE(outcome->error->description(), failure);
        }
    }

    // Old keys sit in the plain settings under the same names as their key store accounts. A
    // request must move every one of them, even though engine 0 needs no key and this request
    // itself fails for want of an on-device engine.
    void everyLegacyKeyMovesWhateverTheEngine()
    {
        UserDefaults &defaults = UserDefaults::standard();
        defaults.set(SettingsKeys::translationEngine, 0);
        for (const QString &account : APIKeys::all)
            defaults.set(account, QStringLiteral("legacy-") + account);
        translate();
        for (const QString &account : APIKeys::all) {
            // Both halves matter: the plain copy is gone and the value can be read from the key
            // store. The account name is printed because a bare failure in the loop wouldn't tell
            // which key stayed behind.
            QVERIFY2(!defaults.contains(account), qPrintable(account));
            QCOMPARE(KeychainStore::shared().read(account), QStringLiteral("legacy-") + account);
        }
    }

    // A line break in a key would end its header and start one of the key's own making.
    void aKeyWithControlCharactersIsNeverSent_data()
    {
        QTest::addColumn<int>("engineValue");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("errorText");
        // Indexed by engine number minus 1 like remoteEngines, but kept apart because this message
        // uses other names: "Gemini" here, "Google Gemini" in the consent text.
        const QStringList names {"Google", "Microsoft Azure", "Gemini", "DeepL",
                                 "OpenAI", "Claude",          "相容"};
        for (int engine = 1; engine <= 7; ++engine)
            QTest::addRow("%s, CR LF", qPrintable(remoteEngines.at(engine - 1).fakeName))
                << engine << QStringLiteral("key\r\nX-Injected: yes")
                << "請至設定重新填入 " + names.at(engine - 1)
                    + " API Key（其中含有無法傳送的字元 U+000D U+000A）";
        // The tab occurs twice and is listed once, and the codes follow the order in which the
        // characters appear: U+0009, then U+007F.
        QTest::newRow("tabs and a DEL, each named once")
            << 4 << QStringLiteral("a\tb\tc\x7f")
            << QStringLiteral("請至設定重新填入 DeepL API Key（其中含有無法傳送的字元 U+0009 "
                              "U+007F）");
    }
    void aKeyWithControlCharactersIsNeverSent()
    {
        QFETCH(int, engineValue);
        QFETCH(QString, key);
        QFETCH(QString, errorText);
        UserDefaults &defaults = UserDefaults::standard();
        defaults.set(SettingsKeys::translationEngine, engineValue);
        // With consent given and a key stored, the characters in the key are the only thing left
        // that can stop the request. Saving such a key succeeds; the refusal comes when it is
        // about to be used.
        defaults.set(remoteConsentKey(static_cast<TranslationEngine>(engineValue)), true);
        QVERIFY(KeychainStore::shared().save(key, remoteEngines.at(engineValue - 1).account));
        const Outcome outcome = translate();
        QVERIFY(m_engines.started.isEmpty());
        QCOMPARE(outcome.calls, 1);
        QVERIFY(outcome.error);
        QCOMPARE(outcome.error->description(), errorText);
    }

    // A setting that reaches a header or the request (the Microsoft region, the compatible base
    // URL, a model) is held to the keys' rule, whoever wrote it: nothing is sent, and the card
    // names the setting and its characters.
    void aSettingWithControlCharactersIsNeverSent_data()
    {
        QTest::addColumn<int>("engineValue");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("errorText");
        const auto row = [&](const char *name, int engine, const QString &setting,
                             const QString &service, const QString &label) {
            QTest::newRow(name) << engine << setting
                                << "請至設定修正 " + service + " 的「" + label
                    + "」（其中含有無法傳送的字元 U+000D U+000A）";
        };
        row("Microsoft region", 2, SettingsKeys::microsoftApiRegion, "Microsoft Azure", "地區");
        row("OpenAI model", 5, SettingsKeys::openAIModel, "OpenAI", "模型名稱");
        row("Claude model", 6, SettingsKeys::anthropicModel, "Claude", "模型名稱");
        row("compatible base URL", 7, SettingsKeys::compatibleBaseURL, "相容 API", "API Base URL");
        row("compatible model", 7, SettingsKeys::compatibleModel, "相容 API", "模型名稱");
    }
    void aSettingWithControlCharactersIsNeverSent()
    {
        QFETCH(int, engineValue);
        QFETCH(QString, setting);
        QFETCH(QString, errorText);
        UserDefaults &defaults = UserDefaults::standard();
        defaults.set(SettingsKeys::translationEngine, engineValue);
        defaults.set(remoteConsentKey(static_cast<TranslationEngine>(engineValue)), true);
        // The same value serves every row, even where it makes no sense as a URL or a model, since
        // only its characters count.
        defaults.set(setting, QStringLiteral("eastus\r\nX-Injected: yes"));
        QVERIFY(KeychainStore::shared().save(QStringLiteral("k-1"),
                                             remoteEngines.at(engineValue - 1).account));
        const Outcome outcome = translate();
        // Removed before the checks, because a failing QVERIFY or QCOMPARE returns from the test
        // at once.
        defaults.remove(setting);
        QVERIFY(m_engines.started.isEmpty());
        QCOMPARE(outcome.calls, 1);
        QVERIFY(outcome.error);
        QCOMPARE(outcome.error->description(), errorText);
    }

    // The two leading spaces and the line break at the end go, so "  abc:fx\n" is stored as
    // "abc:fx". No engine is set, which shows again that the move doesn't depend on one.
    void aLegacyKeyIsTrimmedBeforeItMoves()
    {
        UserDefaults &defaults = UserDefaults::standard();
        defaults.set(APIKeys::deeplApiKey, QStringLiteral("  abc:fx\n"));
        translate();
        QVERIFY(!defaults.contains(APIKeys::deeplApiKey));
        QCOMPARE(KeychainStore::shared().read(APIKeys::deeplApiKey), QStringLiteral("abc:fx"));
    }

    // The texts are built at the time of the call, so a language switch shows in the very next
    // message. The device engine has no service name of its own and gets the general "所選服務"; the
    // compatible engine's name is itself translated.
    void consentTextsFollowTheInterfaceLanguage()
    {
        QCOMPARE(TranslationManager::remoteConsentMissingMessage(TranslationEngine::apple),
                 QStringLiteral(
                     "⚠️ 請先在翻譯設定中允許將文字傳送至 所選服務。"));
        LocalizationManager::shared().setLanguage(QStringLiteral("en"));
        QCOMPARE(TranslationManager::remoteConsentMissingMessage(TranslationEngine::deepl),
                 QStringLiteral(
                     "⚠️ First allow sending text to DeepL in the translation settings."));
        QCOMPARE(
            TranslationManager::remoteConsentMissingMessage(TranslationEngine::compatible),
            QStringLiteral("⚠️ First allow sending text to your compatible API endpoint in "
                           "the translation settings."));
        QCOMPARE(TranslationManager::missingAPIKeyError(QStringLiteral("OpenAI")),
                 AppError({QStringLiteral("OpenAI"), -1,
                           QStringLiteral("Enter your OpenAI API Key in Settings")}));
    }

    // The stored name ends in the engine's number, 3 and 7 here. Renumbering the enum or changing
    // the prefix would make consents already given unreadable, or apply them to another engine.
    void consentKeysNameTheEngine()
    {
        QCOMPARE(remoteConsentKey(TranslationEngine::customAPI),
                 QStringLiteral("privacy.remoteTranslation.v1.engine.3"));
        QCOMPARE(remoteConsentKey(TranslationEngine::compatible),
                 QStringLiteral("privacy.remoteTranslation.v1.engine.7"));
    }
};

// Creates a QCoreApplication without a GUI, which the tests need for the main thread and its event
// loop. The moc file is included because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_GUILESS_MAIN(TestTranslationManager)
#include "tst_TranslationManager_x11.moc"
