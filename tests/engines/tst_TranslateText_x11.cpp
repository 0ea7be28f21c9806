/*
 * Drives TranslationManager from the text a user typed to what is shown, copied and recorded, with
 * the remote services replaced by one loopback server and the on-device engine left real. A case
 * stores engine, consent and key, sets the answer or error the server is to give, then calls
 * translate and waits on the Delivery it returns. The server's script reads the answer members
 * when a request arrives, so they must be set before the call. init and cleanup put the shared
 * clipboard, history, settings and keys back between cases, because the checks compare whole
 * contents.
 */
#include "engines/APIKeys.h"
#include "engines/AppleTranslationBridge.h"
#include "engines/RemoteConsent.h"
#include "engines/TranslationManager.h"
#include "engines/TranslationProviderError.h"
#include "history/HistoryManager.h"
#include "localization/LocalizationManager.h"
#include "platform/KeychainStore.h"
#include "settings/SettingsKeys.h"
#include "settings/UserDefaults.h"
#include "support/CompletionRecorder.h"
#include "support/RemoteServiceFixture.h"
#include "support/TestEnvironment.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>
#include <QWidget>

using Request = LoopbackHttpServer::Request;
using Response = LoopbackHttpServer::Response;

namespace {
// Put on the clipboard before each case; finding it there afterwards proves that nothing was
// copied.
const QString untouched = QStringLiteral("on the clipboard before");

// One row per way of reaching a remote engine. The name is more than a label: targetEvidence picks
// the expected spelling of the target by it, so the two must change together.
struct Engine
{
    const char *name;
    // The number stored under translationEngine. From index 1 to 7 it equals the row's index in
    // remoteEngines, which is why some cases use at(3) or at(4) for Gemini and DeepL; a row
    // inserted in between would break them.
    int value;
    QString account;
    bool withKey;
};

// Engine 1 twice: the free endpoint without a key, Cloud Translation with one.
const QList<Engine> remoteEngines = {
    {"Google free", 1, APIKeys::googleApiKey, false},
    {"Google Cloud", 1, APIKeys::googleApiKey, true},
    {"Microsoft", 2, APIKeys::microsoftApiKey, true},
    {"Gemini", 3, APIKeys::geminiApiKey, true},
    {"DeepL", 4, APIKeys::deeplApiKey, true},
    {"OpenAI", 5, APIKeys::openAIApiKey, true},
    {"Anthropic", 6, APIKeys::anthropicApiKey, true},
    {"compatible", 7, APIKeys::compatibleApiKey, true},
};

// The first engine of the list stored as value (engine 1 is then Google's free endpoint).
const Engine &engineOfValue(int value)
{
    // The value must be one that the list holds, 1 to 7: the result of find_if is dereferenced
    // without a check. Engine 0, the on-device one, has no row.
    return *std::find_if(remoteEngines.begin(), remoteEngines.end(),
                         [value](const Engine &e) { return e.value == value; });
}

// QJsonDocument is built from an array or an object only, so the value is sorted into one of the
// two; anything else would come out as an empty object.
QByteArray compact(const QJsonValue &value)
{
    return value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                           : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
}

// Each service's reply carrying one answer text.
QByteArray replyBody(const QString &path, const QString &answer)
{
    const QJsonArray oneText {QJsonObject {{"text", answer}}};
    // The free endpoint nests its text: the outer array's first entry lists segments, and each
    // segment has the translation first and the source second.
    if (path == "/translate_a/single")
        return compact(QJsonArray {QJsonArray {QJsonArray {answer, "src"}}, QJsonValue(), "en"});
    if (path == "/language/translate/v2")
        return compact(
            QJsonObject {{"data",
                          QJsonObject {{"translations",
                                        QJsonArray {QJsonObject {{"translatedText", answer}}}}}}});
    if (path == "/translate")
        return compact(QJsonArray {QJsonObject {{"translations", oneText}}});
    if (path == "/v2/translate")
        return compact(QJsonObject {{"translations", oneText}});
    // Matched by its ending, since the part of the path before it names the model.
    if (path.endsWith(":generateContent"))
        return compact(QJsonObject {
            {"candidates",
             QJsonArray {QJsonObject {{"content", QJsonObject {{"parts", oneText}}}}}}});
    if (path == "/v1/responses")
        return compact(QJsonObject {
            {"output",
             QJsonArray {QJsonObject {
                 {"type", "message"},
                 {"content",
                  QJsonArray {QJsonObject {{"type", "output_text"}, {"text", answer}}}}}}}});
    if (path == "/v1/messages")
        return compact(QJsonObject {
            {"content", QJsonArray {QJsonObject {{"type", "text"}, {"text", answer}}}}});
    // Every other path gets the chat completions shape, which is how the compatible engine is
    // answered. A new service needs its own branch above, or it will receive this one.
    return compact(QJsonObject {
        {"choices", QJsonArray {QJsonObject {{"message", QJsonObject {{"content", answer}}}}}}});
}

// Where each service's request names the language to translate into, as that service spells
// it.
QString targetEvidence(const QString &engine, const QString &target)
{
    // Ideograph text is routed to "en-US" while a user may store "en"; both must look the same in
    // a request.
    const bool english = target == "en" || target == "en-US";
    if (engine == "Google free")
        return "tl=" + (english ? QString("en") : target);
    if (engine == "Google Cloud")
        return "\"target\":\"" + (english ? QString("en") : target) + "\"";
    if (engine == "Microsoft")
        return "to=" + (english ? QString("en") : target);
    // DeepL takes upper-case codes, so "ja" is expected as "JA", and both English codes as
    // "EN-US".
    if (engine == "DeepL")
        return "\"target_lang\":\"" + (english ? QString("EN-US") : target.toUpper()) + "\"";
    // The prompts name the language in Chinese because the tests run with the interface in
    // zh-Hant. A new target in routing_data needs an entry here: a missing one gives an empty
    // name, and the check would then match the bare prefix.
    const QHash<QString, QString> names {
        {"en", "英文"}, {"en-US", "英文"}, {"ja", "日文"}, {"ko", "韓文"}};
    if (engine == "Gemini") {
        // Gemini's prompt adds the English name in brackets, so "ja" is looked up twice: first as
        // 日文, then as (Japanese). Inside this block the name english means this table, not the
        // flag above.
        const QHash<QString, QString> english {
            {"英文", "(English)"}, {"日文", "(Japanese)"}, {"韓文", "(Korean)"}};
        return "目標語言：" + names.value(target) + " " + english.value(names.value(target));
    }
    return "翻譯成" + names.value(target);
}
} // namespace

class TestTranslateText : public QObject
{
    Q_OBJECT
private:
    // Made once in initTestCase and shared by all cases; its script captures this, so it is
    // released in cleanupTestCase while the object still exists.
    std::unique_ptr<RemoteServiceFixture> m_services;
    QString m_answer;
    int m_status = 200;
    // Sent only when m_status is not 200; with 200 the body is built from m_answer instead.
    QByteArray m_errorBody;

    // What one translateText call handed to its callback. calls is counted rather than flagged, so
    // that a second delivery of the same result shows up as a failure.
    struct Delivery
    {
        int calls = 0;
        bool beforeReturn = false;
        QString result;
    };

    // Both the record and the flag are held by shared pointers, because the callback may run long
    // after this function, or even the case, has returned. The flag turns true only after
    // translateText returns, so a callback that still sees false was made from inside the call.
    std::shared_ptr<Delivery> translate(const QString &text)
    {
        auto delivery = std::make_shared<Delivery>();
        auto returned = std::make_shared<bool>(false);
        TranslationManager::shared().translateText(text,
                                                   [delivery, returned](const QString &result) {
                                                       ++delivery->calls;
                                                       delivery->beforeReturn = !*returned;
                                                       delivery->result = result;
                                                   });
        *returned = true;
        return delivery;
    }

    // Gives an engine what it needs to send text: its number as the chosen engine, the user's
    // consent for that engine, and a key if the row has one. Google free stores none, and that
    // absence is what selects the free endpoint. A failed QVERIFY leaves only this helper, so the
    // calling case runs on although it is already marked as failed.
    static void allow(const Engine &engine, const QString &key = QStringLiteral("sk-TEST-KEY-123"))
    {
        UserDefaults &defaults = UserDefaults::standard();
        defaults.set(SettingsKeys::translationEngine, engine.value);
        defaults.set(remoteConsentKey(static_cast<TranslationEngine>(engine.value)), true);
        if (engine.withKey)
            QVERIFY(KeychainStore::shared().save(key, engine.account));
    }

    // Pending events are handled first, so that history changes still waiting in the event loop
    // are counted.
    static QStringList historyEntries()
    {
        QCoreApplication::processEvents();
        QStringList entries;
        for (const HistoryItem &item : HistoryManager::shared().history())
            entries.append(item.originalText + " → " + item.translatedText);
        return entries;
    }

    // Waits for the one delivery of text's translation and checks what it showed, what the
    // clipboard then holds, and that the history gained "text → result" only when recorded.
    static void expectDelivery(const Delivery &delivery, const QString &text, const QString &result,
                               const QString &clipboard, bool recorded)
    {
        // The 15 seconds are a limit, not a delay: the wait ends as soon as a delivery is there,
        // and at once for a warning delivered inside the call.
        QVERIFY(QTest::qWaitFor([&] { return delivery.calls > 0; }, 15000));
        QCOMPARE(delivery.calls, 1);
        QCOMPARE(delivery.result, result);
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
        // Time for a history write that should not come.
        QTest::qWait(50);
        // The whole list is compared, so a duplicate or a leftover entry fails as well as a
        // missing one. It is retried because a write that should come may take longer than the 50
        // ms above.
        QTRY_COMPARE(historyEntries(),
                     recorded ? QStringList {text + " → " + result} : QStringList {});
    }

private slots:
    void initTestCase()
    {
        // Isolation comes before anything touches the shared managers, so that they are first
        // created inside the test environment.
        TestEnvironment::isolate();
        LocalizationManager::shared().setLanguage(QStringLiteral("zh-Hant"));
        // The store reads what other test programs left in the shared file on its first turn
        // of the event loop; that is over before any case starts.
        HistoryManager::shared();
        QCoreApplication::processEvents();
        m_services = std::make_unique<RemoteServiceFixture>();
        m_services->server().setScript([this](const Request &request) {
            if (m_status != 200)
                return Response::text(m_errorBody, m_status);
            return Response::text(replyBody(request.path, m_answer));
        });
    }
    void cleanupTestCase() { m_services.reset(); }
    void init()
    {
        m_answer = QStringLiteral("譯文");
        m_status = 200;
        m_errorBody = R"({"error":{"message":"quota"}})";
        // Earlier requests are forgotten, so requestCount() and first() speak of the current case
        // alone.
        m_services->server().clearRecords();
        QGuiApplication::clipboard()->setText(untouched);
        HistoryManager::shared().clearUnstarred();
        // The compatible engine takes its address from the settings. cleanup clears them, so the
        // address has to be stored again before each case.
        UserDefaults::standard().set(SettingsKeys::compatibleBaseURL,
                                     m_services->server().baseUrl());
    }
    // Keys go too, since the rows about a missing key and the free Google endpoint depend on
    // finding none. The language is set back because one case switches to English while the
    // expected texts are Chinese.
    void cleanup()
    {
        for (const QString &account : APIKeys::all)
            KeychainStore::shared().remove(account);
        TestEnvironment::clearSettings();
        LocalizationManager::shared().setLanguage(QStringLiteral("zh-Hant"));
    }

    // Text with an ideograph goes to English whatever the target; any other text goes to the
    // target, on every engine.
    void routing_data()
    {
        QTest::addColumn<int>("engineIndex");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("storedTarget");
        QTest::addColumn<QString>("effectiveTarget");
        struct Case
        {
            const char *name;
            QString text;
            QString stored;
            QString effective;
        };
        // stored is the user's target and effective the one the request must name. 東京 with target
        // "ja" must go out as "en-US", while ひらがなだけ, which has no ideograph, keeps "ja".
        const QList<Case> cases = {
            {"kanji to English", "東京", "ja", "en-US"},
            {"Chinese to English", "  你好，世界  ", "ko", "en-US"},
            {"kana only to the target", "ひらがなだけ", "ja", "ja"},
            {"hangul to the target", "안녕하세요", "ja", "ja"},
            {"Latin to English target", "Good morning", "en", "en"},
            {"Latin to Korean", "Good morning", "ko", "ko"},
        };
        // Eight engines with six texts each make 48 rows. The index is passed on rather than the
        // engine's value, because value 1 stands for both Google rows.
        for (qsizetype e = 0; e < remoteEngines.size(); ++e) {
            for (const Case &c : cases)
                QTest::addRow("%s, %s", remoteEngines.at(e).name, c.name)
                    << int(e) << c.text << c.stored << c.effective;
        }
    }
    void routing()
    {
        QFETCH(int, engineIndex);
        QFETCH(QString, text);
        QFETCH(QString, storedTarget);
        QFETCH(QString, effectiveTarget);
        const Engine &engine = remoteEngines.at(engineIndex);
        allow(engine);
        UserDefaults::standard().set(SettingsKeys::targetLanguageCode, storedTarget);
        UserDefaults::standard().set(SettingsKeys::autoCopy, true);

        const auto delivery = translate(text);
        const QString expected = QStringLiteral("譯文");
        expectDelivery(*delivery, text, expected, expected, true);
        // A remote answer needs the event loop to arrive, so a delivery inside the call would mean
        // that it did not come from the server.
        QVERIFY(!delivery->beforeReturn);

        QCOMPARE(m_services->server().requestCount(), 1);
        const Request &request = m_services->server().requests().first();
        // Some engines put target and text in the query, others in the body. Joining the decoded
        // query with the body lets one search serve them all.
        const QString sent
            = QUrl::fromPercentEncoding(request.query.toUtf8()) + QString::fromUtf8(request.body);
        QVERIFY2(sent.contains(targetEvidence(engine.name, effectiveTarget)), qPrintable(sent));
        // The text leaves as it was typed; the manager does not trim it.
        QVERIFY2(sent.contains(text), qPrintable(sent));
    }

    void geminiAsksForADictionaryEntry()
    {
        allow(remoteEngines.at(3));
        UserDefaults::standard().set(SettingsKeys::targetLanguageCode, QStringLiteral("zh-Hans"));
        const auto delivery = translate(QStringLiteral("apple"));
        QTRY_COMPARE(delivery->calls, 1);
        // The instruction and the typed text travel in separate fields. The case checks both in
        // full, so that the text is not mixed into the prompt.
        const QJsonObject body = m_services->server().requests().first().json().object();
        const QString instruction = body.value("system_instruction")
                                        .toObject()
                                        .value("parts")
                                        .toArray()
                                        .first()
                                        .toObject()
                                        .value("text")
                                        .toString();
        QCOMPARE(instruction,
                 QStringLiteral("你是一個專業的雙向辭典。請給出最道地、精準的翻譯結果。\n"
                                "目標語言：簡體中文 (Simplified Chinese)\n\n"
                                "除了主要翻譯之外，請務必換行並附上 1~2 "
                                "個同義詞，或是另一種常見的表達方式，讓使用者有不同的詞彙可以選擇"
                                "。版面請保持簡潔乾淨。"));
        QCOMPARE(body.value("contents")
                     .toArray()
                     .first()
                     .toObject()
                     .value("parts")
                     .toArray()
                     .first()
                     .toObject()
                     .value("text")
                     .toString(),
                 QStringLiteral("apple"));
    }

    // What reaches the pane, the clipboard and the history when no translation comes back.
    void warningsAndFailures_data()
    {
        QTest::addColumn<int>("engineValue");
        QTest::addColumn<bool>("consent");
        QTest::addColumn<bool>("withKey");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("beforeReturn");
        QTest::addColumn<bool>("copied");
        QTest::addColumn<bool>("recorded");

        // A key is stored here, so the missing consent alone must stop the call. The warning
        // reaches the pane but leaves the clipboard as it was, even with auto-copy on.
        QTest::newRow("no consent: shown only")
            << 4 << false << true << 200 << ""
            << "⚠️ 請先在翻譯設定中允許將文字傳送至 DeepL。" << true << false
            << false;
        // Gemini's missing-key warning is not copied, while the same warning of the engines in the
        // rows below is. Both behaviours are pinned here, so making them alike changes these rows.
        QTest::newRow("no Gemini key: shown only")
            << 3 << true << false << 200 << ""
            << "⚠️ 請至設定填入 Gemini API Key" << true << false << false;
        QTest::newRow("no DeepL key: copied, not recorded")
            << 4 << true << false << 200 << ""
            << "⚠️ 請至設定填入 DeepL API Key" << true << true << false;
        QTest::newRow("no Microsoft key")
            << 2 << true << false << 200 << ""
            << "⚠️ 請至設定填入 Microsoft Azure API Key" << true << true << false;
        QTest::newRow("no OpenAI key")
            << 5 << true << false << 200 << ""
            << "⚠️ 請至設定填入 OpenAI API Key" << true << true << false;
        QTest::newRow("no Claude key")
            << 6 << true << false << 200 << ""
            << "⚠️ 請至設定填入 Claude API Key" << true << true << false;
        QTest::newRow("no compatible key")
            << 7 << true << false << 200 << ""
            << "⚠️ 請至設定填入相容 API Key" << true << true << false;
        // The service answered properly, yet a result starting with ❌ is kept out of the history,
        // as failures are told by that sign. It is still copied.
        QTest::newRow("answer that begins with the failure sign")
            << 5 << true << true << 200 << "❌ 不是錯誤"
            << "❌ 不是錯誤" << false << true << false;
        // This sign is the single character U+26A0, while the app's own warnings add a variation
        // selector after it. Only the longer form counts as a warning, so this answer is recorded.
        QTest::newRow("answer that begins with a bare warning sign is a translation")
            << 5 << true << true << 200 << "⚠ 注意"
            << "⚠ 注意" << false << true << true;
        QTest::newRow("service error")
            << 4 << true << true << 403 << ""
            << "❌ 翻譯失敗：DeepL API 錯誤 403：quota" << false << true << false;
        // Gemini's failure text has no 翻譯失敗 part, unlike DeepL's above. The word quota in both
        // comes from the error body set in init.
        QTest::newRow("Gemini service error")
            << 3 << true << true << 500 << ""
            << "❌ Gemini API 錯誤 500：quota" << false << true << false;
    }
    void warningsAndFailures()
    {
        QFETCH(int, engineValue);
        QFETCH(bool, consent);
        QFETCH(bool, withKey);
        QFETCH(int, status);
        QFETCH(QString, answer);
        QFETCH(QString, result);
        QFETCH(bool, beforeReturn);
        QFETCH(bool, copied);
        QFETCH(bool, recorded);
        UserDefaults &defaults = UserDefaults::standard();
        defaults.set(SettingsKeys::translationEngine, engineValue);
        defaults.set(SettingsKeys::autoCopy, true);
        if (engineValue > 0) {
            const auto engine = static_cast<TranslationEngine>(engineValue);
            defaults.set(remoteConsentKey(engine), consent);
            if (withKey)
                QVERIFY(KeychainStore::shared().save(QStringLiteral("k-1"),
                                                     engineOfValue(engineValue).account));
        }
        m_status = status;
        m_answer = answer;

        const auto delivery = translate(QStringLiteral("hello"));
        // Checked before anything runs the event loop: a delivery already present here was made
        // inside the call, one still missing has to come later.
        QCOMPARE(delivery->calls > 0, beforeReturn);
        expectDelivery(*delivery, QStringLiteral("hello"), result, copied ? result : untouched,
                       recorded);
        // A warning given inside the call must also mean that no text left the machine.
        if (beforeReturn)
            QCOMPARE(m_services->server().requestCount(), 0);
    }

    // An answer that is empty or white space is no translation, on every engine: the pane shows
    // the engine's error for a reply it cannot use, and nothing reaches the history.
    void aBlankAnswerIsTheEnginesError_data()
    {
        QTest::addColumn<int>("engineIndex");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("result");
        // Builds the expected text from the same error the providers return, so a change of its
        // wording does not break these rows.
        const auto unreadable = [](const char *provider) {
            return "❌ 翻譯失敗："
                + TranslationProviderError::invalidResponse(QString::fromUtf8(provider))
                      .toAppError()
                      .description();
        };
        // Matched to remoteEngines by position, so both lists need the same order and length.
        // Gemini's entry is a fixed text because it words an unusable reply in its own way.
        const QList<QString> results {unreadable("Google 免費翻譯"),
                                      unreadable("Google Cloud"),
                                      unreadable("Microsoft Translator"),
                                      QStringLiteral("❌ API 回應格式錯誤或金鑰無效"),
                                      unreadable("DeepL"),
                                      unreadable("OpenAI"),
                                      unreadable("Claude"),
                                      unreadable("相容 API")};
        for (qsizetype i = 0; i < remoteEngines.size(); ++i) {
            QTest::addRow("%s, empty", remoteEngines.at(i).name) << int(i) << "" << results.at(i);
            QTest::addRow("%s, white space", remoteEngines.at(i).name)
                << int(i) << " \n\t" << results.at(i);
        }
    }
    void aBlankAnswerIsTheEnginesError()
    {
        QFETCH(int, engineIndex);
        QFETCH(QString, answer);
        QFETCH(QString, result);
        allow(remoteEngines.at(engineIndex));
        m_answer = answer;
        const auto delivery = translate(QStringLiteral("hello"));
        QTRY_COMPARE(delivery->calls, 1);
        QCOMPARE(delivery->result, result);
        QTest::qWait(50);
        QCOMPARE(historyEntries(), QStringList {});
    }

    // A line break in a key would end its header and start one of the key's own making: typed
    // text is never sent with such a key either.
    void aKeyWithControlCharactersIsNeverSent_data()
    {
        QTest::addColumn<int>("engineIndex");
        QTest::addColumn<QString>("name");
        for (const auto &[index, name] :
             {std::pair {4, "DeepL"}, std::pair {3, "Gemini"}, std::pair {7, "相容"}})
            QTest::newRow(remoteEngines.at(index).name) << index << QString::fromUtf8(name);
    }
    void aKeyWithControlCharactersIsNeverSent()
    {
        QFETCH(int, engineIndex);
        QFETCH(QString, name);
        // Saving such a key succeeds; it is refused when it is about to be used. The error lists
        // the offending characters by code point in the order they occur, here U+000D and then
        // U+000A, without showing the key.
        allow(remoteEngines.at(engineIndex), QStringLiteral("key\r\nX-Injected: yes"));

        const auto delivery = translate(QStringLiteral("hello"));
        QTRY_COMPARE(delivery->calls, 1);
        QCOMPARE(delivery->result,
                 "❌ 翻譯失敗：請至設定重新填入 " + name
                     + " API Key（其中含有無法傳送的字元 U+000D U+000A）");
        // A request that should not be sent gets time to arrive before the count is read.
        QTest::qWait(50);
        QCOMPARE(m_services->server().requestCount(), 0);
    }

    // The on-device engine is the real Apertium: a pair it has translates and is recorded; a
    // missing pair, or a text of no language a pair knows, becomes a warning that names it.
    void onDeviceEngine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("recorded");
        const QString sentence = "The house is very big and the garden is beautiful.";
        QTest::newRow("installed pair") << sentence << "es"
                                        << "La casa es muy grande y el jardín es bello." << true;
        QTest::newRow("missing pair") << sentence << "zh-Hant"
                                      << "⚠️ 裝置上沒有 en → zh-Hant 的 Apertium "
                                         "語言對，可在設定中改選遠端翻譯引擎。"
                                      << false;
        // Too short for the detector alone: the pairs' source languages decide.
        QTest::newRow("short Spanish") << "Muchas gracias"
                                       << "en"
                                       << "Thank you very much" << true;
        // With no source language found, the warning shows ? in its place: "? → en", where the
        // missing pair above reads "en → zh-Hant".
        QTest::newRow("no language at all") << "OK"
                                            << "en"
                                            << "⚠️ 裝置上沒有 ? → en 的 Apertium "
                                               "語言對，可在設定中改選遠端翻譯引擎。"
                                            << false;
    }
    void onDeviceEngine()
    {
        QFETCH(QString, text);
        QFETCH(QString, target);
        QFETCH(QString, result);
        QFETCH(bool, recorded);
        UserDefaults &defaults = UserDefaults::standard();
        // Neither consent nor a key is stored: engine 0 has to work without them.
        defaults.set(SettingsKeys::translationEngine, 0);
        defaults.set(SettingsKeys::targetLanguageCode, target);
        defaults.set(SettingsKeys::autoCopy, true);
        // At launch the glass view hosts the on-device sessions.
        QWidget host;
        AppleTranslationBridge::shared().setParentView(&host);

        expectDelivery(*translate(text), text, result, result, recorded);
        // host is destroyed when the case ends, so the shared bridge must let go of it first. This
        // line runs even after a failed check, because a QVERIFY inside expectDelivery returns
        // only from that helper.
        AppleTranslationBridge::shared().setParentView(nullptr);
    }

    // A service's error message may quote the address or the key it was sent: neither reaches
    // the pane or the clipboard.
    void failureTextsCarryNoAddressOrKey_data()
    {
        QTest::addColumn<int>("engineValue");
        QTest::addRow("DeepL") << 4;
        QTest::addRow("Gemini") << 3;
        QTest::addRow("OpenAI") << 5;
        QTest::addRow("Microsoft") << 2;
    }
    void failureTextsCarryNoAddressOrKey()
    {
        QFETCH(int, engineValue);
        const QString key = QStringLiteral("sk-SECRET-0123456789");
        allow(engineOfValue(engineValue), key);
        UserDefaults::standard().set(SettingsKeys::autoCopy, true);
        m_status = 401;
        // The key appears twice, once in plain text and once inside a link, so removing only one
        // of the two forms is not enough.
        m_errorBody = compact(QJsonObject {
            {"error",
             QJsonObject {{"message",
                           "Incorrect API key provided: " + key
                               + ". See https://example.com/keys?token=" + key + " for help."}}}});
        const auto delivery = translate(QStringLiteral("hello"));
        QTRY_COMPARE(delivery->calls, 1);
        QVERIFY2(delivery->result.startsWith(QStringLiteral("❌")), qPrintable(delivery->result));
        // The key is replaced by … while the words around it stay, so the user can still read what
        // went wrong.
        QVERIFY2(delivery->result.contains(QStringLiteral("Incorrect API key provided: …")),
                 qPrintable(delivery->result));
        QVERIFY2(!delivery->result.contains(key), qPrintable(delivery->result));
        QVERIFY2(!delivery->result.contains(QStringLiteral("://")), qPrintable(delivery->result));
        QVERIFY2(!delivery->result.contains(QStringLiteral("example.com")),
                 qPrintable(delivery->result));
        QCOMPARE(QGuiApplication::clipboard()->text(), delivery->result);
    }

    void translationWithoutAutoCopyIsRecordedOnly()
    {
        // Auto-copy is not set, and the cleared settings leave it off: the clipboard keeps its old
        // text while the history still gains the entry.
        allow(remoteEngines.at(4));
        expectDelivery(*translate(QStringLiteral("hello")), QStringLiteral("hello"),
                       QStringLiteral("譯文"), untouched, true);
    }

    void failureTextsFollowTheInterfaceLanguage()
    {
        LocalizationManager::shared().setLanguage(QStringLiteral("en"));
        UserDefaults::standard().set(SettingsKeys::translationEngine, 6);
        UserDefaults::standard().set(remoteConsentKey(TranslationEngine::anthropic), true);
        const auto delivery = translate(QStringLiteral("hello"));
        // Read without waiting, since the missing-key warning is delivered inside the call.
        QCOMPARE(delivery->result, QStringLiteral("⚠️ Enter your Claude API Key in Settings"));
    }

    void containsCJKIdeograph_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("contains");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("CJK punctuation") << "「」、。・" << false;
        QTest::newRow("kana") << "ひらがなカタカナ" << false;
        QTest::newRow("hangul") << "안녕하세요" << false;
        QTest::newRow("Latin") << "Hello" << false;
        // These four rows fix the range at U+4E00 to U+9FFF with both ends included: U+4DFF and
        // U+A000, one step outside, must not count.
        QTest::newRow("first ideograph") << "abc\u4E00" << true;
        QTest::newRow("last ideograph") << "\u9FFF" << true;
        QTest::newRow("just above the range") << "\uA000" << false;
        QTest::newRow("just below the range") << "\u4DFF" << false;
        QTest::newRow("kana with one kanji") << "ひらがな字" << true;
    }
    void containsCJKIdeograph()
    {
        QFETCH(QString, text);
        QFETCH(bool, contains);
        // The leading :: is needed, because this slot has the same name and would hide the
        // function under test.
        QCOMPARE(::containsCJKIdeograph(text), contains);
    }

    void connectionTest_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("sample");
        QTest::addColumn<QString>("success"); // empty: the connection-test error
        QTest::newRow("reply padded with blanks") << "ja"
                                                  << "  これは接続テストです。\n"
                                                  << "This is a connection test."
                                                  << "これは接続テストです。";
        // The sample is chosen so that there is something to translate: Chinese for an English
        // target, English for "ja".
        QTest::newRow("English target gets the Chinese sample") << "en"
                                                                << "This is a connection test."
                                                                << "這是一個連線測試。"
                                                                << "This is a connection test.";
        // A reply that differs from the sample only in case means the text came back untranslated,
        // so it counts as a failed test.
        QTest::newRow("reply equal to the sample but for case") << "ja"
                                                                << "THIS IS A CONNECTION TEST."
                                                                << "This is a connection test."
                                                                << "";
    }
    void connectionTest()
    {
        QFETCH(QString, target);
        QFETCH(QString, answer);
        QFETCH(QString, sample);
        QFETCH(QString, success);
        // DeepL is used because its request holds the texts in a plain "text" array, which makes
        // the sample easy to read back.
        allow(remoteEngines.at(4));
        UserDefaults::standard().set(SettingsKeys::targetLanguageCode, target);
        // Turned on so that the untouched clipboard checked below proves something; with it off,
        // nothing would be copied anyway.
        UserDefaults::standard().set(SettingsKeys::autoCopy, true);
        m_answer = answer;
        CompletionRecorder<QString> recorder;
        TranslationManager::shared().testConnection(recorder.completion());
        QVERIFY(recorder.wait());
        QCOMPARE(recorder.calls(), 1);
        const QJsonArray sent
            = m_services->server().requests().first().json().object().value("text").toArray();
        QCOMPARE(sent, QJsonArray {sample});
        if (success.isEmpty()) {
            QVERIFY(!recorder.value());
            QCOMPARE(recorder.error(),
                     std::optional<AppError>(AppError {
                         QStringLiteral("TranslationConnectionTest"), -1,
                         QStringLiteral("服務沒有回傳有效譯文，請檢查金鑰、模型與網路設定")}));
        } else {
            QCOMPARE(recorder.value(), std::optional<QString>(success));
            QVERIFY(!recorder.error());
        }
        // The test stores and copies nothing.
        QCOMPARE(QGuiApplication::clipboard()->text(), untouched);
        QTest::qWait(50);
        QCOMPARE(historyEntries(), QStringList {});
    }

    void connectionTestPassesEarlyErrorsOnUnchanged()
    {
        UserDefaults::standard().set(SettingsKeys::translationEngine, 5);
        CompletionRecorder<QString> recorder;
        TranslationManager::shared().testConnection(recorder.completion());
        // Without consent the error arrives before the call returns.
        QCOMPARE(recorder.calls(), 1);
        // The consent error keeps its own domain. Only an unusable answer is reported as
        // TranslationConnectionTest.
        QCOMPARE(recorder.error()->domain, QStringLiteral("RemoteTranslationConsent"));
        QCOMPARE(m_services->server().requestCount(), 0);
    }
};

// The clipboard and the host widget need a GUI application, so the guiless main will not do here.
QTEST_MAIN(TestTranslateText)
#include "tst_TranslateText_x11.moc"
