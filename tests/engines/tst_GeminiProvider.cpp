/*
 * Checks the Gemini translation calls from both ends: the HTTP request a call sends, and the
 * result or error text it makes of a given reply. Most tests create a RemoteServiceFixture, script
 * its server, start a call and let the event loop run until the callback arrives. Batch calls
 * carry JSON inside JSON and finish with a list or an AppError, while single calls finish with one
 * string that holds either the translation or an error message. The endpoint setting is shared by
 * the process, so a test that replaces it has to put it back before it can fail.
 */
#include "engines/BlockTranslationJson.h"
#include "engines/EngineTasks.h"
#include "engines/GeminiProvider.h"
#include "engines/HttpExchange.h"
#include "engines/ServiceEndpoints.h"
#include "engines/TranslationProviderError.h"
#include "localization/LocalizedString.h"
#include "support/BatchReplyCheck.h"
#include "support/CompletionRecorder.h"
#include "support/RemoteServiceFixture.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

using namespace GeminiProvider;
using namespace std::chrono_literals;
using Request = LoopbackHttpServer::Request;
using Response = LoopbackHttpServer::Response;

namespace {
// Wraps text in the smallest reply the provider reads, under candidates, content, parts, text. The
// JSON writer escapes the text, so it can itself be a JSON array with quotes and line breaks.
QByteArray candidateWith(const QString &text)
{
    const QJsonObject part {{"text", text}};
    const QJsonObject candidate {
        {"content", QJsonObject {{"parts", QJsonArray {part}}, {"role", "model"}}},
        {"finishReason", "STOP"}};
    return QJsonDocument(QJsonObject {{"candidates", QJsonArray {candidate}}})
        .toJson(QJsonDocument::Compact);
}

// Expected error for a reply with status 200 that can't be used, which carries -1 where an HTTP
// failure has its status. The text is read as Latin-1, so pass ASCII only.
AppError geminiError(const char *text)
{
    return {"Gemini", -1, QString::fromLatin1(text)};
}
} // namespace

class TestGeminiProvider : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestEnvironment::isolate(); }

    void batchRequest()
    {
        RemoteServiceFixture fixture;
        // Only id 0 is answered although two blocks are sent, so the second result has to fall
        // back to its source text "b".
        fixture.server().answerAll(Response::text(candidateWith(R"([{"id":0,"text":"A"}])")));
        const TextBlocks blocks = RemoteServiceFixture::blocksOf({"Hello \"you\"", "b"});
        CompletionRecorder<QStringList> recorder;
        EngineTasks::startGemini(blocks, "GEMINI-KEY", "ja", recorder.completion());
        // The completion must not run inside the start call. It may arrive only once wait() lets
        // the event loop turn.
        QCOMPARE(recorder.calls(), 0);
        QVERIFY(recorder.wait());
        QCOMPARE(*recorder.value(), QStringList({"A", "b"}));
        const Request &request = fixture.server().requests().first();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, QStringLiteral("/v1beta/models/gemini-2.5-flash:generateContent"));
        // The key travels in a header, so the query has to stay empty.
        QVERIFY(request.query.isEmpty());
        QCOMPARE(request.header("x-goog-api-key"), QByteArray("GEMINI-KEY"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
        const QJsonObject body = request.json().object();
        // QJsonObject returns its keys sorted, so this list is alphabetical whatever order the
        // request was built in. An additional top-level key would fail here.
        QCOMPARE(body.keys(), QStringList({"contents", "generationConfig", "system_instruction"}));
        QCOMPARE(body["system_instruction"]["parts"][0]["text"].toString(),
                 batchSystemPrompt("ja"));
        QCOMPARE(body["contents"].toArray().size(), 1);
        // The blocks travel as a JSON array inside a JSON string. Reading the body removes one
        // level of escaping, so the quotes around "you" still have their inner backslashes.
        QCOMPARE(body["contents"][0]["parts"][0]["text"].toString(),
                 QStringLiteral(
                     "[{\"id\":0,\"text\":\"Hello \\\"you\\\"\"},{\"id\":1,\"text\":\"b\"}]"));
        // Whole objects are compared, so an added or missing setting fails as well as a changed
        // value.
        const QJsonObject config {{"temperature", 0.1},
                                  {"maxOutputTokens", 8192},
                                  {"responseMimeType", "application/json"}};
        QCOMPARE(body["generationConfig"].toObject(), config);
    }

    void batchPrompt_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("name");
        QTest::newRow("en") << "en"
                            << "英文";
        // Names are looked up by exact code. "en-US" doesn't fall back to "en" but gets the same
        // name as zh-Hant.
        QTest::newRow("en-US is not in the table") << "en-US"
                                                   << "繁體中文";
        QTest::newRow("ja") << "ja"
                            << "日文";
        QTest::newRow("ko") << "ko"
                            << "韓文";
        QTest::newRow("zh-Hans") << "zh-Hans"
                                 << "簡體中文";
        QTest::newRow("zh-Hant") << "zh-Hant"
                                 << "繁體中文";
    }
    void batchPrompt()
    {
        QFETCH(QString, target);
        QFETCH(QString, name);
        const QString prompt = batchSystemPrompt(target);
        const QStringList lines = prompt.split('\n');
        QCOMPARE(lines.size(), 12);
        // Needed beside the line count: eleven lines plus a final line break would also split into
        // twelve pieces.
        QVERIFY(!prompt.endsWith('\n'));
        QVERIFY(lines[0].endsWith("翻譯成流暢的" + name + "。"));
        QCOMPARE(lines[4], "- \"text\"：原文字串，需要翻譯成" + name);
        QCOMPARE(lines[6],
                 "1. 直接回傳同樣結構的 JSON 陣列，id 保持不變，text 替換為" + name + "譯文。");
        // Text already in the target language stays; Chinese is translated to other targets.
        QCOMPARE(lines[7],
                 "2. 若原文已是" + name + "、或為商標/數字/程式碼/email，則 text 保持原文不變。");
        // In the prompt itself these are a backslash with a quote and a backslash with the letter
        // n. A real line break here would add a line and shift the indexes used above.
        QCOMPARE(lines[10],
                 QStringLiteral("5. 【JSON 跳脫】譯文中若含有雙引號 \" 必須寫成 "
                                "\\\"；含有換行必須寫成 \\n。確保每個 JSON 字串合法。"));
    }

    void batchReply_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("translations");
        QTest::addColumn<AppError>("error");
        // A default-built AppError marks the rows that are expected to succeed.
        const AppError none;
        // Fence marks are removed from the whole answer before it is parsed, so a translation that
        // contains them loses them too: "A```" becomes "A".
        QTest::newRow("fenced answer, fences inside removed too")
            << 200
            << candidateWith(
                   "```json\n[{\"id\":0,\"text\":\"A```\"},{\"id\":1,\"text\":\"B\"}]\n```")
            << QStringList {"A", "B"} << none;
        // Traced for two blocks: id 1 gives "B", id 0 gives "x" and is then overwritten by "A".
        // The string id "1" is not taken as a number, or "no" would replace "B", and id 9 has no
        // block.
        QTest::newRow("placed by id, last duplicate wins, string id skipped")
            << 200
            << candidateWith(
                   R"([{"id":1,"text":"B"},{"id":0,"text":"x"},{"id":0,"text":"A"},{"id":"1","text":"no"},{"id":9,"text":"out"}])")
            << QStringList {"A", "B"} << none;
        QTest::newRow("missing ids keep the source")
            << 200 << candidateWith(R"([{"id":1,"text":"B"},{"text":"no id"}])")
            << QStringList {"one", "B"} << none;
        // The outer reply is readable in this row and the next, but the text inside it is not an
        // array. That gives a different error from a reply whose outer structure is broken.
        QTest::newRow("an object instead of an array")
            << 200 << candidateWith(R"({"translations":[]})") << QStringList()
            << geminiError("JSON Array parse error");
        QTest::newRow("answer is no JSON")
            << 200 << candidateWith("Sure! Here you go") << QStringList()
            << geminiError("JSON Array parse error");
        QTest::newRow("candidate without content")
            << 200 << QByteArray(R"({"candidates":[{"finishReason":"SAFETY"}]})") << QStringList()
            << geminiError("Response parse error");
        QTest::newRow("empty parts")
            << 200 << QByteArray(R"({"candidates":[{"content":{"parts":[]}}]})") << QStringList()
            << geminiError("Response parse error");
        QTest::newRow("body not JSON")
            << 200 << QByteArray("<html>") << QStringList() << geminiError("Response parse error");
        // For a failed status the message is taken from error.message when the body is JSON.
        // Otherwise the body text itself is used, as the next row shows.
        QTest::newRow("429 with a JSON error")
            << 429 << QByteArray(R"({"error":{"code":429,"message":"Resource exhausted"}})")
            << QStringList()
            << TranslationProviderError::requestFailed("Gemini", 429, "Resource exhausted")
                   .toAppError();
        QTest::newRow("400 with plain text")
            << 400 << QByteArray("Bad Request") << QStringList()
            << TranslationProviderError::requestFailed("Gemini", 400, "Bad Request").toAppError();
    }
    void batchReply()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QStringList, translations);
        QFETCH(AppError, error);
        checkBatchReply(
            [](const TextBlocks &blocks, ResultCompletion<QStringList> completion) {
                sendGeminiBatchRequest(blocks, "k", "en", std::move(completion));
            },
            status, body, translations, error);
    }

    void singleRequest()
    {
        RemoteServiceFixture fixture;
        // Blanks are trimmed at both ends only. The line break between the two words has to
        // survive.
        fixture.server().answerAll(Response::text(candidateWith("  蘋果\n同義詞  \n")));
        QString outcome;
        sendGeminiSingleRequest("apple", "INSTRUCTION", "GEMINI-KEY",
                                [&outcome](QString text) { outcome = text; });
        QTRY_COMPARE(outcome, QStringLiteral("蘋果\n同義詞"));
        const Request &request = fixture.server().requests().first();
        QVERIFY(request.query.isEmpty());
        QCOMPARE(request.header("x-goog-api-key"), QByteArray("GEMINI-KEY"));
        const QJsonObject body = request.json().object();
        QCOMPARE(body["system_instruction"]["parts"][0]["text"].toString(), "INSTRUCTION");
        QCOMPARE(body["contents"][0]["parts"][0]["text"].toString(), "apple");
        // Unlike a batch, a single request asks for no JSON reply type, and its source text is
        // sent as it is.
        const QJsonObject config {{"temperature", 0.2}, {"maxOutputTokens", 1024}};
        QCOMPARE(body["generationConfig"].toObject(), config);
    }

    void singleOutcome_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        // Only blanks is no translation: the reply is one it cannot use.
        QTest::newRow("blanks only")
            << 200 << candidateWith(" \n ") << localizedString("❌ API 回應格式錯誤或金鑰無效");
        // Only a failed status shows the code and the service's message. The status 200 rows share
        // one general text.
        QTest::newRow("429 keeps its own text")
            << 429 << QByteArray(R"({"error":{"message":"Resource exhausted"}})")
            << localizedFormat("❌ Gemini API 錯誤 %d：%@", {429, "Resource exhausted"});
        QTest::newRow("no text in the reply") << 200 << QByteArray(R"({"candidates":[]})")
                                              << localizedString("❌ API 回應格式錯誤或金鑰無效");
        QTest::newRow("not JSON") << 200 << QByteArray("oops")
                                  << localizedString("❌ API 回應格式錯誤或金鑰無效");
    }
    void singleOutcome()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        RemoteServiceFixture fixture;
        fixture.server().answerAll(Response::text(body, status));
        // The optional tells "not called yet" from "called with an empty string", which a plain
        // QString could not.
        std::optional<QString> outcome;
        sendGeminiSingleRequest("apple", "I", "k", [&outcome](QString text) { outcome = text; });
        QTRY_VERIFY(outcome);
        QCOMPARE(*outcome, expected);
    }

    void anUnusableAddressFailsTheSingleRequestAtOnce()
    {
        ServiceEndpoints::setForTesting(ServiceEndpoints::allAt("not an address"));
        QString outcome;
        sendGeminiSingleRequest("apple", "I", "k", [&outcome](QString text) { outcome = text; });
        // Restored before the comparison, because a failing QCOMPARE returns at once and would
        // leave the bad address to later tests. No event loop runs in between, so the callback
        // must already have been called inside the send call.
        ServiceEndpoints::setForTesting(ServiceEndpoints::production());
        QCOMPARE(outcome, localizedString("❌ 網路請求準備失敗"));
    }

    void singleTimeOutIsANetworkErrorText()
    {
        RemoteServiceFixture fixture;
        fixture.server().answerAll(Response::hanging());
        HttpExchange::setTimeoutForTesting(300ms);
        // A list rather than one string, so that a second call of the callback can be counted.
        QStringList outcomes;
        sendGeminiSingleRequest("apple", "I", "k", [&outcomes](QString text) { outcomes << text; });
        QTRY_COMPARE(outcomes.size(), 1);
        // Waits longer than the 300 ms timeout, so a second report after the first would still be
        // caught.
        QTest::qWait(400);
        QCOMPARE(outcomes,
                 QStringList(localizedFormat("❌ 網路錯誤：%@", {localizedString("連線逾時")})));
    }
};

// The guiless main supplies the event loop that the network calls need without a display. The moc
// file is included below because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestGeminiProvider)
#include "tst_GeminiProvider.moc"
