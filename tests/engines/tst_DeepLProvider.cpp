/*
 * Drives the DeepL provider over real HTTP against loopback servers, checking what it sends and
 * how it turns replies into results. A script plays the service: it either echoes the texts it
 * received or returns a fixed reply, and a CompletionRecorder waits for the provider's single
 * outcome. The endpoints are global state, so a test that points them at its own servers has to
 * put the production ones back. Later tests cover batching, where a long list goes out as several
 * requests in turn and one failure ends them all.
 */
#include "engines/DeepLProvider.h"
#include "engines/EngineTasks.h"
#include "engines/ServiceEndpoints.h"
#include "engines/TranslationProviderError.h"
#include "support/BatchReplyCheck.h"
#include "support/CompletionRecorder.h"
#include "support/RemoteServiceFixture.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

using Response = LoopbackHttpServer::Response;

namespace {
// Answers every request with one "T:" translation per text it carried.
Response echoTranslations(const LoopbackHttpServer::Request &request)
{
    // The translations follow the order of the texts in the request, so a result that ends up at
    // the wrong position shows in its wording.
    QJsonArray translations;
    for (const QJsonValue &text : request.json().object().value("text").toArray())
        translations.append(QJsonObject {{"text", "T:" + text.toString()}});
    return Response::json(QJsonDocument(QJsonObject {{"translations", translations}}));
}
} // namespace

class TestDeepLProvider : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestEnvironment::isolate(); }

    // The key's ending picks the host and a table turns the target into DeepL's code; the rows
    // probe the edges of both.
    void request_data()
    {
        QTest::addColumn<QString>("apiKey");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("freeHost");
        QTest::addColumn<QString>("targetLang");
        // Plain "en" is sent as "EN-US", the same code that "en-US" gives below.
        QTest::newRow("free key, en") << "abc:fx"
                                      << "en" << true << "EN-US";
        // The ending is matched exactly: neither "FX" in capitals nor "fx" without its colon leads
        // to the free host.
        QTest::newRow("upper-case suffix is Pro") << "abc:FX"
                                                  << "en-US" << false << "EN-US";
        QTest::newRow("suffix without colon is Pro") << "abcfx"
                                                     << "ja" << false << "JA";
        QTest::newRow("traditional Chinese") << "k"
                                             << "zh-Hant" << false << "ZH-HANT";
        QTest::newRow("simplified Chinese") << "k"
                                            << "zh-Hans" << false << "ZH-HANS";
        QTest::newRow("Korean") << "k"
                                << "ko" << false << "KO";
        // A target the table does not hold is passed on in upper case rather than refused.
        QTest::newRow("outside the table: upper-cased") << "k"
                                                        << "pt-br" << false << "PT-BR";
    }
    void request()
    {
        QFETCH(QString, apiKey);
        QFETCH(QString, target);
        QFETCH(bool, freeHost);
        QFETCH(QString, targetLang);
        // With a server for each host, a request to the wrong one is seen and counted instead of
        // going astray.
        LoopbackHttpServer freeServer;
        LoopbackHttpServer proServer;
        // Starts from the production set, so the two DeepL addresses are the only ones that
        // differ.
        ServiceEndpoints endpoints = ServiceEndpoints::production();
        endpoints.deepLFree = freeServer.baseUrl();
        endpoints.deepLPro = proServer.baseUrl();
        ServiceEndpoints::setForTesting(endpoints);
        freeServer.setScript(echoTranslations);
        proServer.setScript(echoTranslations);

        CompletionRecorder<QStringList> recorder;
        DeepLProvider::translateWithDeepL(RemoteServiceFixture::blocksOf({"Hello", "a & b"}),
                                          apiKey, target, recorder.completion());
        QVERIFY(recorder.wait());
        // Restored ahead of the comparisons, because a failing QCOMPARE returns from the function
        // at once and would skip a later restore.
        ServiceEndpoints::setForTesting(ServiceEndpoints::production());
        QCOMPARE(*recorder.value(), QStringList({"T:Hello", "T:a & b"}));
        LoopbackHttpServer &used = freeHost ? freeServer : proServer;
        // The other host must have stayed silent, which rules out a try at one host followed by
        // the other.
        QCOMPARE((freeHost ? proServer : freeServer).requestCount(), 0);
        QCOMPARE(used.requestCount(), 1);
        const auto &request = used.requests().first();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, QStringLiteral("/v2/translate"));
        QVERIFY(request.query.isEmpty());
        QCOMPARE(request.header("Authorization"), ("DeepL-Auth-Key " + apiKey).toUtf8());
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
        // The whole object is compared, so an extra field fails the test as surely as a missing
        // one. "a & b" has to arrive unescaped.
        const QJsonObject expected {{"text", QJsonArray {"Hello", "a & b"}},
                                    {"target_lang", targetLang},
                                    {"preserve_formatting", true},
                                    {"model_type", "prefer_quality_optimized"}};
        QCOMPARE(request.json().object(), expected);
    }

    // The rows stand for two source blocks, "one" and "two". A row expects either translations or
    // an error: an error left at its default means success.
    void reply_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("translations");
        QTest::addColumn<AppError>("error");
        const AppError none;
        const AppError unreadable = TranslationProviderError::invalidResponse("DeepL").toAppError();
        QTest::newRow("good") << 200
                              << QByteArray(R"({"translations":[{"text":"A"},{"text":"B"}]})")
                              << QStringList {"A", "B"} << none;
        // A flaw inside one entry costs that entry alone: its block falls back to the source and
        // the other keeps its translation.
        QTest::newRow("missing text keeps the source")
            << 200 << QByteArray(R"({"translations":[{"detected":"en"},{"text":"B"}]})")
            << QStringList {"one", "B"} << none;
        QTest::newRow("text not a string keeps the source")
            << 200 << QByteArray(R"({"translations":[{"text":"A"},{"text":7}]})")
            << QStringList {"A", "two"} << none;
        // A wrong number of entries makes the whole reply unreadable, even though the one
        // translation in it is good.
        QTest::newRow("one translation short")
            << 200 << QByteArray(R"({"translations":[{"text":"A"}]})") << QStringList()
            << unreadable;
        QTest::newRow("translations not an array")
            << 200 << QByteArray(R"({"translations":"A"})") << QStringList() << unreadable;
        // The count is right here, but an entry that is no object is not forgiven the way an
        // object without text is.
        QTest::newRow("entries not objects")
            << 200 << QByteArray(R"({"translations":["A","B"]})") << QStringList() << unreadable;
        QTest::newRow("top level is an array")
            << 200 << QByteArray(R"([{"text":"A"},{"text":"B"}])") << QStringList() << unreadable;
        QTest::newRow("403 with a JSON message")
            << 403 << QByteArray(R"({"message":"Forbidden"})") << QStringList()
            << TranslationProviderError::requestFailed("DeepL", 403, "Forbidden").toAppError();
        // A body that is not JSON becomes the error message as it stands, where the 403 row takes
        // the message from its JSON field.
        QTest::newRow("456 with plain text")
            << 456 << QByteArray("Quota exceeded") << QStringList()
            << TranslationProviderError::requestFailed("DeepL", 456, "Quota exceeded").toAppError();
    }
    void reply()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QStringList, translations);
        QFETCH(AppError, error);
        // The request is passed as a function, so the shared check can start it once its server is
        // ready to answer with the row's status and body.
        checkBatchReply(
            [](const TextBlocks &blocks, ResultCompletion<QStringList> completion) {
                DeepLProvider::translateWithDeepL(blocks, "k", "en", std::move(completion));
            },
            status, body, translations, error);
    }

    void aReplyThatIsNoJSONFailsWithTheReadersError()
    {
        RemoteServiceFixture fixture;
        fixture.server().answerAll(Response::text("<html>oops</html>"));
        CompletionRecorder<QStringList> recorder;
        DeepLProvider::translateWithDeepL(RemoteServiceFixture::blocksOf({"one"}), "k", "en",
                                          recorder.completion());
        QVERIFY(recorder.wait());
        // Text that does not parse keeps the JSON reader's own error domain. The
        // unreadable-response error is for JSON that parses but has the wrong shape.
        QCOMPARE(recorder.error()->domain, QStringLiteral("QJsonParseError"));
    }

    // DeepL refuses a request without texts, so none is sent.
    void noBlocksSendNothing()
    {
        // The fixture's server is there to be counted: a request sent by mistake would show up in
        // requestCount().
        RemoteServiceFixture fixture;
        CompletionRecorder<QStringList> recorder;
        DeepLProvider::translateWithDeepL({}, "k", "en", recorder.completion());
        QVERIFY(recorder.wait());
        // An empty input succeeds with an empty list; it is not an error.
        QCOMPARE(*recorder.value(), QStringList());
        QCOMPARE(fixture.server().requestCount(), 0);
    }

    void longListsGoInSequentialBatchesOf50()
    {
        RemoteServiceFixture fixture;
        fixture.server().setScript([](const LoopbackHttpServer::Request &request) {
            Response response = echoTranslations(request);
            // The delay keeps a request open long enough for an overlapping one to be noticed.
            // With instant replies, parallel batches could pass as sequential.
            response.delayMs = 30;
            return response;
        });
        const TextBlocks blocks = RemoteServiceFixture::numberedBlocks(120);
        CompletionRecorder<QStringList> recorder;
        DeepLProvider::translateWithDeepL(blocks, "k", "ja", recorder.completion());
        QVERIFY(recorder.wait());
        const auto &requests = fixture.server().requests();
        QCOMPARE(requests.size(), 3);
        QList<qsizetype> sizes;
        for (const auto &request : requests)
            sizes.append(request.json().object().value("text").toArray().size());
        // 120 blocks split into 50 + 50 + 20. The blocks are numbered from t0, so the second batch
        // has to begin with t50.
        QCOMPARE(sizes, QList<qsizetype>({50, 50, 20}));
        QCOMPARE(requests[1].json().object().value("text").toArray().first().toString(), "t50");
        // Two proofs of the same rule: never more than one request open, and no request arriving
        // before the one ahead of it has ended.
        QCOMPARE(fixture.server().maxInFlight(), 1);
        QVERIFY(requests[1].arrivedMs >= requests[0].endedMs);
        QVERIFY(requests[2].arrivedMs >= requests[1].endedMs);
        // The three replies are joined in batch order, so the first and last translations sit at 0
        // and 119.
        QCOMPARE(recorder.value()->size(), 120);
        QCOMPARE(recorder.value()->at(0), "T:t0");
        QCOMPARE(recorder.value()->at(119), "T:t119");
    }

    void aFailingBatchFailsTheWholeRequest()
    {
        RemoteServiceFixture fixture;
        fixture.server().setScript([](const LoopbackHttpServer::Request &request) {
            // The index counts from 0, so the second batch is refused after the first has
            // succeeded.
            return request.index == 1 ? Response::text(R"({"message":"Too many"})", 429)
                                      : echoTranslations(request);
        });
        CompletionRecorder<QStringList> recorder;
        EngineTasks::runDeepL(RemoteServiceFixture::numberedBlocks(120), "k", "ja",
                              recorder.completion());
        QCOMPARE(recorder.calls(), 0); // always delivered later, from the event loop
        QVERIFY(recorder.wait());
        // Leaves time for a third request or a second completion to turn up before both are
        // counted.
        QTest::qWait(50);
        QCOMPARE(recorder.calls(), 1);
        // The 50 translations of the first batch are dropped: a partly translated list is not
        // handed out.
        QVERIFY(!recorder.value());
        QCOMPARE(*recorder.error(),
                 TranslationProviderError::requestFailed("DeepL", 429, "Too many").toAppError());
        // Two requests of the three that 120 blocks need: the last batch is not sent after a
        // failure.
        QCOMPARE(fixture.server().requestCount(), 2);
    }
};

// Networking and timers need an event loop but no windows, so a core application is enough.
QTEST_GUILESS_MAIN(TestDeepLProvider)
#include "tst_DeepLProvider.moc"
