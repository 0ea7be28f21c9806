/*
 * Tests the OpenAI, Anthropic and compatible chat back ends from stored settings and prompts to
 * the request sent and the answer read back. A loopback server wraps an answer text in the reply
 * format of the kind under test. The provider code unwraps that text, and block translation then
 * parses it again as JSON and places the entries by id. The two layers can fail separately, so the
 * replies and blockAnswers tables cover them one at a time. Tests that go through EngineTasks
 * write to the shared UserDefaults, which init() clears before each test.
 */
#include "engines/BlockTranslationJson.h"
#include "engines/EngineTasks.h"
#include "engines/LLMProviders.h"
#include "engines/TranslationProviderError.h"
#include "settings/SettingsKeys.h"
#include "settings/UserDefaults.h"
#include "support/CompletionRecorder.h"
#include "support/RemoteServiceFixture.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

using namespace LLMProviders;
using Request = LoopbackHttpServer::Request;
using Response = LoopbackHttpServer::Response;

namespace {
// Puts a reasoning item without content ahead of the message, so the answer is found only if items
// are searched and not just the first one read.
QByteArray openAIReply(const QString &answer)
{
    return QJsonDocument(
               QJsonObject {
                   {"output",
                    QJsonArray {QJsonObject {{"type", "reasoning"}},
                                QJsonObject {{"type", "message"},
                                             {"content",
                                              QJsonArray {QJsonObject {{"type", "output_text"},
                                                                       {"text", answer}}}}}}}})
        .toJson(QJsonDocument::Compact);
}
QByteArray claudeReply(const QString &answer)
{
    return QJsonDocument(
               QJsonObject {
                   {"content", QJsonArray {QJsonObject {{"type", "text"}, {"text", answer}}}}})
        .toJson(QJsonDocument::Compact);
}
QByteArray chatReply(const QString &answer)
{
    return QJsonDocument(
               QJsonObject {
                   {"choices",
                    QJsonArray {QJsonObject {
                        {"message", QJsonObject {{"role", "assistant"}, {"content", answer}}}}}}})
        .toJson(QJsonDocument::Compact);
}
// Wraps the same answer in the format that belongs to the kind. The default branch serves the
// compatible kind, so a new enum value would get a chat reply until it has a case of its own.
QByteArray replyFor(LLMProviderKind kind, const QString &answer)
{
    switch (kind) {
    case LLMProviderKind::openAI:
        return openAIReply(answer);
    case LLMProviderKind::anthropic:
        return claudeReply(answer);
    default:
        return chatReply(answer);
    }
}
// Names as they appear in error messages. They differ from the row labels, with Claude for the
// anthropic kind, and the error comparisons depend on them matching exactly.
QString providerName(LLMProviderKind kind)
{
    switch (kind) {
    case LLMProviderKind::openAI:
        return "OpenAI";
    case LLMProviderKind::anthropic:
        return "Claude";
    default:
        return "相容 API";
    }
}
} // namespace

// Lets QTest keep the enum in a QVariant for addColumn and QFETCH. The macro has to stand at
// global scope, before the first use.
Q_DECLARE_METATYPE(LLMProviderKind)

class TestLLMProviders : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestEnvironment::isolate(); }
    // QTest calls this before every test and every data row, so a model or URL stored by one test
    // can't influence the next.
    void init() { TestEnvironment::clearSettings(); }

    void requests_data()
    {
        QTest::addColumn<LLMProviderKind>("kind");
        QTest::addColumn<bool>("blockMode");
        // Three kinds in two modes give six rows. The label is used for the row name only; the
        // test itself works from the kind.
        for (const auto &[kind, name] : {std::pair {LLMProviderKind::openAI, "OpenAI"},
                                         std::pair {LLMProviderKind::anthropic, "Anthropic"},
                                         std::pair {LLMProviderKind::compatible, "compatible"}}) {
            QTest::addRow("%s single text", name) << kind << false;
            QTest::addRow("%s blocks", name) << kind << true;
        }
    }
    void requests()
    {
        QFETCH(LLMProviderKind, kind);
        QFETCH(bool, blockMode);
        RemoteServiceFixture fixture;
        // In block mode the model answers for id 0 alone, which also tests the fallback for the
        // other block. In single-text mode the answer carries white space that must be trimmed.
        const QString answer = blockMode ? R"({"translations":[{"id":0,"text":"A"}]})" : " 蘋果 \n";
        fixture.server().answerAll(Response::text(replyFor(kind, answer)));
        // The compatible kind brings its own base URL. The other two have none and take the
        // service endpoints, which lead to the same local server while the fixture exists.
        const LLMProviderConfig config {
            "LLM-KEY", "model-x",
            kind == LLMProviderKind::compatible
                ? std::optional<QString>(fixture.server().baseUrl() + "/api/v1")
                : std::nullopt,
            kind};
        const TextBlocks blocks = RemoteServiceFixture::blocksOf({"apple", "pear"});
        QString system;
        QString user;
        if (blockMode) {
            CompletionRecorder<QStringList> recorder;
            translateBlocksWithLLM(blocks, "ja", config, recorder.completion());
            QVERIFY(recorder.wait());
            // Block 1 got no entry in the answer and keeps its source text, so the list still has
            // one text per block.
            QCOMPARE(*recorder.value(), QStringList({"A", "pear"}));
            // The expected prompts come from the same functions the provider uses. This test
            // therefore checks where they are placed in the request; their wording is covered by
            // prompts().
            system = blockSystemPrompt("ja");
            user = BlockTranslationJson::input(blocks);
        } else {
            CompletionRecorder<QString> recorder;
            translateTextWithLLM("apple", "ja", config, recorder.completion());
            QVERIFY(recorder.wait());
            QCOMPARE(*recorder.value(), QStringLiteral("蘋果"));
            system = singleTextSystemPrompt("ja");
            user = "apple";
        }
        QCOMPARE(fixture.server().requestCount(), 1);
        const Request &request = fixture.server().requests().first();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
        QVERIFY(request.query.isEmpty());
        const QJsonObject body = request.json().object();
        QJsonObject expected;
        switch (kind) {
        case LLMProviderKind::openAI:
            QCOMPARE(request.path, QStringLiteral("/v1/responses"));
            QCOMPARE(request.header("Authorization"), QByteArray("Bearer LLM-KEY"));
            expected = {{"model", "model-x"},
                        {"instructions", system},
                        {"input", user},
                        {"store", false},
                        {"max_output_tokens", 8192}};
            // The schema is sent for blocks only, since a single text is answered in plain words
            // and not as JSON.
            if (blockMode)
                expected["text"] = QJsonObject {{"format", openAITranslationSchema()}};
            break;
        case LLMProviderKind::anthropic:
            QCOMPARE(request.path, QStringLiteral("/v1/messages"));
            QCOMPARE(request.header("x-api-key"), QByteArray("LLM-KEY"));
            QCOMPARE(request.header("anthropic-version"), QByteArray("2023-06-01"));
            // Anthropic takes the key in x-api-key, so the bearer header of the other two kinds
            // must not be sent along.
            QVERIFY(!request.hasHeader("Authorization"));
            // The system prompt is a field of its own here, while the chat format below sends it
            // as the first message.
            expected
                = {{"model", "model-x"},
                   {"max_tokens", 8192},
                   {"temperature", 0.1},
                   {"system", system},
                   {"messages", QJsonArray {QJsonObject {{"role", "user"}, {"content", user}}}}};
            break;
        default:
            // The path of the configured base, /api/v1, is kept and the fixed ending is added to
            // it.
            QCOMPARE(request.path, QStringLiteral("/api/v1/chat/completions"));
            QCOMPARE(request.header("Authorization"), QByteArray("Bearer LLM-KEY"));
            expected = {{"model", "model-x"},
                        {"messages",
                         QJsonArray {QJsonObject {{"role", "system"}, {"content", system}},
                                     QJsonObject {{"role", "user"}, {"content", user}}}},
                        {"temperature", 0.1},
                        {"max_tokens", 8192},
                        {"stream", false}};
            // The compatible kind asks for a JSON object without giving a schema, so the shape of
            // the answer rests on the prompt.
            if (blockMode)
                expected["response_format"] = QJsonObject {{"type", "json_object"}};
            break;
        }
        // Compares the whole object, so a field added to a request without being expected here
        // fails the test.
        QCOMPARE(body, expected);
    }

    // Fixes the prompt wording and the answer schema, because the parser depends on the model
    // following them.
    void prompts()
    {
        QCOMPARE(singleTextSystemPrompt("en-US"),
                 QStringLiteral(
                     "你是一個專業的雙向辭典。將使用者文字翻譯成英文。\n"
                     "先提供精準自然的主要譯文；如適合，再換行補充一至兩個常見同義詞或替代表達。\n"
                     "只輸出翻譯內容，不要加前言、Markdown 標記或解釋。"));
        // Four lines in total; the two checks below cover the first and the last of them.
        QCOMPARE(blockSystemPrompt("ko").split('\n').size(), 4);
        QVERIFY(blockSystemPrompt("ko").startsWith(
            "你是專業的 OCR 翻譯引擎。將每個文字區塊翻譯成韓文。\n"));
        QVERIFY(blockSystemPrompt("zh-Hant").endsWith(
            "只輸出 JSON 物件，格式為 {\"translations\":[{\"id\":0,\"text\":\"譯文\"}]}。"));
        QCOMPARE(promptLanguageName("zh-Hans"), "簡體中文");
        QCOMPARE(promptLanguageName("en"), "英文");
        QCOMPARE(promptLanguageName("ja"), "日文");
        // A language outside the known ones falls back to the name for Traditional Chinese.
        QCOMPARE(promptLanguageName("pt-BR"), "繁體中文");
        const QJsonObject schema = openAITranslationSchema();
        QCOMPARE(schema["type"].toString(), "json_schema");
        QCOMPARE(schema["name"].toString(), "translation_blocks");
        // OpenAI's strict mode accepts a schema only if its objects forbid additional properties
        // and list each property as required, so the checks below belong together.
        QCOMPARE(schema["strict"].toBool(), true);
        QCOMPARE(schema["schema"]["additionalProperties"].toBool(), false);
        QCOMPARE(schema["schema"]["required"].toArray(), QJsonArray {"translations"});
        const QJsonObject items
            = schema["schema"]["properties"]["translations"]["items"].toObject();
        QCOMPARE(schema["schema"]["properties"]["translations"]["type"].toString(), "array");
        QCOMPARE(items["required"].toArray(), QJsonArray({"id", "text"}));
        QCOMPARE(items["properties"]["id"]["type"].toString(), "integer");
        QCOMPARE(items["properties"]["text"]["type"].toString(), "string");
        QCOMPARE(items["additionalProperties"].toBool(), false);
    }

    // The body goes through the provider's own reader. A body that isn't JSON gives a
    // QJsonParseError, while JSON without a usable answer gives the provider's "invalid response"
    // error, marked by the unreadable column. For a failed status the answer column holds the
    // expected message.
    void replies_data()
    {
        QTest::addColumn<LLMProviderKind>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("errorDomain"); // empty for success
        QTest::addColumn<bool>("unreadable");
        const QString reader = "QJsonParseError";
        const QString provider = "TranslationProviderError";
        // The reasoning item has no content and the refusal is another type of part, so both are
        // passed over until the output_text part is reached.
        QTest::newRow("OpenAI: the first item with output_text")
            << LLMProviderKind::openAI << 200
            << QByteArray(
                   R"({"output":[{"type":"reasoning"},{"content":[{"type":"refusal","text":"no"},{"type":"output_text","text":"A"}]}]})")
            << "A" << QString() << false;
        // Finding the right type isn't enough: the first part has no text, so the search goes on
        // to the next item and returns B.
        QTest::newRow("OpenAI: a part without text tries the next item")
            << LLMProviderKind::openAI << 200
            << QByteArray(
                   R"({"output":[{"content":[{"type":"output_text"}]},{"content":[{"type":"output_text","text":"B"}]}]})")
            << "B" << QString() << false;
        QTest::newRow("OpenAI: no answer")
            << LLMProviderKind::openAI << 200 << QByteArray(R"({"output":[]})") << QString()
            << provider << true;
        QTest::newRow("OpenAI: empty object")
            << LLMProviderKind::openAI << 200 << QByteArray("{}") << QString() << provider << true;
        QTest::newRow("OpenAI: not JSON")
            << LLMProviderKind::openAI << 200 << QByteArray("hi") << QString() << reader << false;
        QTest::newRow("Claude: first text block")
            << LLMProviderKind::anthropic << 200
            << QByteArray(R"({"content":[{"type":"thinking"},{"type":"text","text":"C"}]})") << "C"
            << QString() << false;
        // Unlike the OpenAI search, this one settles on the first block of type text. Its text is
        // a number, so the reply is refused although a later block holds "C".
        QTest::newRow("Claude: first text block without a string wins")
            << LLMProviderKind::anthropic << 200
            << QByteArray(R"({"content":[{"type":"text","text":1},{"type":"text","text":"C"}]})")
            << QString() << provider << true;
        QTest::newRow("Claude: empty content")
            << LLMProviderKind::anthropic << 200 << QByteArray(R"({"content":[]})") << QString()
            << provider << true;
        // Further choices are ignored, so D is the answer and E isn't looked at.
        QTest::newRow("compatible: first choice")
            << LLMProviderKind::compatible << 200
            << QByteArray(
                   R"({"choices":[{"message":{"content":"D"}},{"message":{"content":"E"}}]})")
            << "D" << QString() << false;
        // A null content counts as no answer and is reported as an error, not returned as an empty
        // translation.
        QTest::newRow("compatible: null content")
            << LLMProviderKind::compatible << 200
            << QByteArray(R"({"choices":[{"message":{"content":null}}]})") << QString() << provider
            << true;
        QTest::newRow("compatible: no choices")
            << LLMProviderKind::compatible << 200 << QByteArray(R"({"choices":[]})") << QString()
            << provider << true;
        // This body is well-formed JSON, so it isn't a parse error; an array just can't hold the
        // expected choices.
        QTest::newRow("compatible: top-level array")
            << LLMProviderKind::compatible << 200 << QByteArray("[1]") << QString() << provider
            << true;
        QTest::newRow("401 with a JSON error")
            << LLMProviderKind::anthropic << 401
            << QByteArray(
                   R"({"type":"error","error":{"type":"authentication_error","message":"invalid x-api-key"}})")
            << "invalid x-api-key" << provider << false;
    }
    void replies()
    {
        QFETCH(LLMProviderKind, kind);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, answer);
        QFETCH(QString, errorDomain);
        QFETCH(bool, unreadable);
        RemoteServiceFixture fixture;
        fixture.server().answerAll(Response::text(body, status));
        CompletionRecorder<QString> recorder;
        const QString base = fixture.server().baseUrl() + "/v1";
        // Calls the request functions directly, below the prompt and block handling, with short
        // placeholder strings because only the reading of the reply matters. The base address is
        // needed by the compatible kind alone.
        switch (kind) {
        case LLMProviderKind::openAI:
            requestOpenAIResponse("k", "m", "s", "u", false, recorder.completion());
            break;
        case LLMProviderKind::anthropic:
            requestClaudeMessage("k", "m", "s", "u", recorder.completion());
            break;
        default:
            requestCompatibleChatCompletion("k", "m", base, "s", "u", false, recorder.completion());
            break;
        }
        QVERIFY(recorder.wait());
        if (errorDomain.isEmpty()) {
            QCOMPARE(*recorder.value(), answer);
            // Success rows end here; the checks after this point read an error that such a row
            // doesn't have.
            return;
        }
        QVERIFY(!recorder.value());
        QCOMPARE(recorder.error()->domain, errorDomain);
        // Separates the two provider errors: an unreadable reply or a failed status. A parse error
        // fits neither branch, and for it the domain checked above is enough.
        if (unreadable)
            QCOMPARE(*recorder.error(),
                     TranslationProviderError::invalidResponse(providerName(kind)).toAppError());
        else if (status != 200)
            QCOMPARE(*recorder.error(),
                     TranslationProviderError::requestFailed(providerName(kind), status, answer)
                         .toAppError());
    }

    // Answers for the three blocks one, two and three. A block without a usable entry keeps its
    // source text, but an answer in the wrong overall shape is an error and produces no fallback
    // list.
    void blockAnswers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("translations");
        QTest::addColumn<QString>("errorDomain");
        // The fence marks are removed wherever they occur, also within the text, so "A```" comes
        // back as "A". Ids 1 and 2 don't appear and keep two and three.
        QTest::newRow("fenced, with a fence inside a text")
            << "```json\n{\"translations\":[{\"id\":0,\"text\":\"A```\"}]}\n```"
            << QStringList {"A", "two", "three"} << QString();
        // Entries go to the block their id names, not to their position: C lands at 2, and A
        // overwrites x at 0. Block 1 keeps "two", since one entry gives its id as a string and the
        // other has no text. The ids 7, -1, 1e300 and 1.5 name no block and are skipped, which
        // includes a number far too large for an integer.
        QTest::newRow("placed by id, last duplicate wins, unreadable entries skipped")
            << R"({"translations":[{"id":2,"text":"C"},{"id":0,"text":"x"},{"id":0,"text":"A"},{"id":"1","text":"no"},{"id":1},{"id":7,"text":"out"},{"id":-1,"text":"out"},{"id":1e300,"text":"out"},{"id":1.5,"text":"out"}]})"
            << QStringList {"A", "two", "C"} << QString();
        QTest::newRow("bare array")
            << R"([{"id":0,"text":"A"}])" << QStringList() << "TranslationProviderError";
        QTest::newRow("empty object") << "{}" << QStringList() << "TranslationProviderError";
        // Strings in place of entry objects make the answer as a whole unreadable, whereas single
        // bad entries among objects are skipped.
        QTest::newRow("translations not objects")
            << R"({"translations":["A"]})" << QStringList() << "TranslationProviderError";
        QTest::newRow("not JSON") << "Here are your translations" << QStringList()
                                  << "QJsonParseError";
    }
    void blockAnswers()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, translations);
        QFETCH(QString, errorDomain);
        AppError error;
        const auto results = parseBlockTranslations(
            answer, RemoteServiceFixture::blocksOf({"one", "two", "three"}), &error);
        if (errorDomain.isEmpty()) {
            QVERIFY(results);
            QCOMPARE(*results, translations);
        } else {
            QVERIFY(!results);
            QCOMPARE(error.domain, errorDomain);
            // The parser isn't told which back end gave the answer, so its errors carry a general
            // provider name. Parse errors are compared by domain only.
            if (errorDomain == "TranslationProviderError")
                QCOMPARE(error, TranslationProviderError::invalidResponse("AI 翻譯").toAppError());
        }
    }

    // HTTPS is accepted for any host in the table, plain HTTP only for the local machine. Refused
    // rows leave the expected URL empty and share one message, whichever part of the address was
    // at fault.
    void compatibleURL_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("expected"); // empty: refused
        QTest::addColumn<QString>("error");
        const QString https = "相容 API URL 必須使用 HTTPS；本機 localhost 可使用 HTTP";
        // White space around the address is removed first, then the closing slash, so the ending
        // is joined with a single slash.
        QTest::newRow("trimmed, one slash dropped")
            << "  https://example.com/api/v1/ \n"
            << "https://example.com/api/v1/chat/completions" << QString();
        // An address that already ends in /chat/completions is used as it is and doesn't get the
        // ending twice.
        QTest::newRow("already complete") << "https://example.com/v1/chat/completions"
                                          << "https://example.com/v1/chat/completions" << QString();
        // The ending belongs to the path, so it goes in before the question mark; the port is kept
        // too.
        QTest::newRow("query kept")
            << "https://example.com:8443/v1?tenant=a"
            << "https://example.com:8443/v1/chat/completions?tenant=a" << QString();
        QTest::newRow("no path") << "https://example.com"
                                 << "https://example.com/chat/completions" << QString();
        // The host is matched regardless of case and comes back in lower case.
        QTest::newRow("http to localhost")
            << "http://LocalHost:11434/v1"
            << "http://localhost:11434/v1/chat/completions" << QString();
        QTest::newRow("http to 127.0.0.1") << "http://127.0.0.1/v1"
                                           << "http://127.0.0.1/v1/chat/completions" << QString();
        QTest::newRow("http to ::1") << "http://[::1]:8080/v1"
                                     << "http://[::1]:8080/v1/chat/completions" << QString();
        QTest::newRow("http to another host") << "http://example.com/v1" << QString() << https;
        // A private network address isn't the local machine, so HTTP is refused here as well.
        QTest::newRow("http to the local network") << "http://192.168.1.5/v1" << QString() << https;
        // Being local doesn't help another scheme; the exception covers HTTP only.
        QTest::newRow("another scheme") << "ftp://localhost/v1" << QString() << https;
        // Without a scheme the text is parsed as a relative path, leaving neither scheme nor host
        // to accept.
        QTest::newRow("no scheme") << "example.com/v1" << QString() << https;
        QTest::newRow("no host") << "https:///v1" << QString() << https;
        QTest::newRow("empty") << "" << QString() << https;
    }
    void compatibleURL()
    {
        QFETCH(QString, base);
        QFETCH(QString, expected);
        QFETCH(QString, error);
        AppError failure;
        const auto url = compatibleChatCompletionsURL(base, &failure);
        if (expected.isEmpty()) {
            QVERIFY(!url);
            QCOMPARE(failure, TranslationProviderError::invalidConfiguration(error).toAppError());
        } else {
            QVERIFY(url);
            // The test compares the finished address as text, so changes in host case, port or
            // query order would be noticed.
            QCOMPARE(url->toString(), expected);
        }
    }

    void engineTasksReadTheirSettings()
    {
        RemoteServiceFixture fixture;
        // One server stands in for all three services, so the script picks the reply format by the
        // path of the request.
        fixture.server().setScript([](const Request &request) {
            const QString answer = R"({"translations":[{"id":0,"text":"A"}]})";
            if (request.path == "/v1/responses")
                return Response::text(openAIReply(answer));
            if (request.path == "/v1/messages")
                return Response::text(claudeReply(answer));
            return Response::text(chatReply(answer));
        });
        UserDefaults &store = UserDefaults::standard();
        // Covers three cases: an empty model is stored for OpenAI, none for Anthropic, and a model
        // with a base URL for the compatible kind. The slash at the end of that URL must not lead
        // to a double slash in the path.
        store.set(SettingsKeys::openAIModel, "");
        store.set(SettingsKeys::compatibleBaseURL, fixture.server().baseUrl() + "/router/v1/");
        store.set(SettingsKeys::compatibleModel, "local-model");
        const TextBlocks blocks = RemoteServiceFixture::blocksOf({"a"});
        CompletionRecorder<QStringList> openAI, anthropic, compatible;
        // The three runs are started without waiting in between, so their requests may overlap and
        // arrive in a varying order.
        EngineTasks::runOpenAI(blocks, "en", "k1", openAI.completion());
        EngineTasks::runAnthropic(blocks, "en", "k2", anthropic.completion());
        EngineTasks::runCompatible(blocks, "en", "k3", compatible.completion());
        QVERIFY(openAI.wait() && anthropic.wait() && compatible.wait());
        QCOMPARE(*compatible.value(), QStringList {"A"});
        // Keyed by path because the arrival order isn't fixed; position in the request list would
        // say nothing about the engine.
        QHash<QString, QString> models;
        for (const Request &request : fixture.server().requests())
            models.insert(request.path, request.json().object().value("model").toString());
        QCOMPARE(models.value("/v1/responses"), QString()); // a stored empty model is used as is
        QCOMPARE(models.value("/v1/messages"), SettingsKeys::defaultAnthropicModel);
        QCOMPARE(models.value("/router/v1/chat/completions"), "local-model");
    }

    // A configuration error found before any request must still reach the caller like a network
    // error, from the event loop after the call has returned. Callers then never see their
    // completion run inside runCompatible.
    void aRefusedBaseURLIsReportedLater()
    {
        // Plain HTTP to a host other than the local machine is refused, so this test sends nothing
        // and needs no fixture.
        UserDefaults::standard().set(SettingsKeys::compatibleBaseURL, "http://example.com/v1");
        CompletionRecorder<QStringList> recorder;
        EngineTasks::runCompatible(RemoteServiceFixture::blocksOf({"a"}), "en", "k",
                                   recorder.completion());
        // Must stay directly behind the call: wait() runs the event loop and would deliver the
        // completion.
        QCOMPARE(recorder.calls(), 0);
        QVERIFY(recorder.wait());
        QCOMPARE(*recorder.error(),
                 TranslationProviderError::invalidConfiguration(
                     "相容 API URL 必須使用 HTTPS；本機 localhost 可使用 HTTP")
                     .toAppError());
    }
};

// No window system is needed, since the recorders wait on a plain QCoreApplication event loop.
QTEST_GUILESS_MAIN(TestLLMProviders)
#include "tst_LLMProviders.moc"
