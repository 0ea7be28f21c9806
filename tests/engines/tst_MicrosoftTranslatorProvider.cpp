/*
 * Runs the Microsoft translation call against a loopback HTTP server and checks both the request
 * that arrives there and the result or error handed back. A case scripts the server's reply first
 * where it needs one, starts the call with the completion of a CompletionRecorder, and waits on
 * the recorder before it looks at results or requests. Settings are cleared before each case, so a
 * region stored by one does not reach the next.
 */
#include "engines/EngineTasks.h"
#include "engines/MicrosoftTranslatorProvider.h"
#include "engines/TranslationProviderError.h"
#include "settings/SettingsKeys.h"
#include "settings/UserDefaults.h"
#include "support/BatchReplyCheck.h"
#include "support/CompletionRecorder.h"
#include "support/RemoteServiceFixture.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

using namespace MicrosoftTranslatorProvider;
using Request = LoopbackHttpServer::Request;
using Response = LoopbackHttpServer::Response;

namespace {
// Answers each text with itself behind "M:", so a result shows which text it belongs to: "Hello"
// comes back as "M:Hello" and an empty text as "M:". The extra translation "second" must never
// turn up in a result, which holds the provider to the first translation of each element.
Response echo(const Request &request, int delayMs = 0)
{
    QJsonArray reply;
    for (const QJsonValue &item : request.json().array())
        reply.append(QJsonObject {
            {"detectedLanguage", QJsonObject {{"language", "en"}}},
            {"translations",
             QJsonArray {QJsonObject {{"text", "M:" + item.toObject().value("text").toString()},
                                      {"to", "ja"}},
                         QJsonObject {{"text", "second"}}}}});
    Response response = Response::json(QJsonDocument(reply));
    response.delayMs = delayMs;
    return response;
}
} // namespace

class TestMicrosoftTranslatorProvider : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestEnvironment::isolate(); }
    void init() { TestEnvironment::clearSettings(); }

    void request_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("to");
        QTest::newRow("en-US sent as en") << "en-US"
                                          << "en";
        QTest::newRow("zh-Hant unchanged") << "zh-Hant"
                                           << "zh-Hant";
        QTest::newRow("ko") << "ko"
                            << "ko";
        // Unescaped, this target would end the "to" parameter at "ja" and add a parameter x of its
        // own. With & as %26 and = as %3D it stays one value.
        QTest::newRow("query characters escaped") << "ja&x=1"
                                                  << "ja%26x%3D1";
    }
    void request()
    {
        QFETCH(QString, target);
        QFETCH(QString, to);
        RemoteServiceFixture fixture;
        fixture.server().setScript([](const Request &request) { return echo(request); });
        CompletionRecorder<QStringList> recorder;
        // The empty block is sent like any other. Leaving it out would shorten the reply and shift
        // the results against the blocks.
        translateWithMicrosoft(RemoteServiceFixture::blocksOf({"Hello", ""}), "MS-KEY",
                               "westeurope", target, recorder.completion());
        QVERIFY(recorder.wait());
        QCOMPARE(*recorder.value(), QStringList({"M:Hello", "M:"}));
        const Request &request = fixture.server().requests().first();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, QStringLiteral("/translate"));
        QCOMPARE(request.query, "api-version=3.0&to=" + to);
        QCOMPARE(request.header("Ocp-Apim-Subscription-Key"), QByteArray("MS-KEY"));
        QCOMPARE(request.header("Ocp-Apim-Subscription-Region"), QByteArray("westeurope"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(request.body, QByteArray(R"([{"text":"Hello"},{"text":""}])"));
    }

    void regionFromTheSettings_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("absent: global") << QVariant() << QByteArray("global");
        QTest::newRow("stored") << QVariant("eastasia") << QByteArray("eastasia");
        // An empty region is a stored value, not a missing one: it must not fall back to "global"
        // as the absent row does.
        QTest::newRow("empty stays empty") << QVariant("") << QByteArray("");
    }
    void regionFromTheSettings()
    {
        QFETCH(QVariant, stored);
        QFETCH(QByteArray, sent);
        if (stored.isValid())
            UserDefaults::standard().set(SettingsKeys::microsoftApiRegion, stored);
        RemoteServiceFixture fixture;
        fixture.server().setScript([](const Request &request) { return echo(request); });
        CompletionRecorder<QStringList> recorder;
        // Unlike translateWithMicrosoft, this entry point is given no region, so the header can
        // only show what it took from the settings or its default.
        EngineTasks::runMicrosoft(RemoteServiceFixture::blocksOf({"a"}), "k", "ja",
                                  recorder.completion());
        QVERIFY(recorder.wait());
        const Request &request = fixture.server().requests().first();
        // Presence is checked by itself, because in the empty row the value alone would not tell
        // an empty header from one that was not sent.
        QVERIFY(request.hasHeader("Ocp-Apim-Subscription-Region"));
        QCOMPARE(request.header("Ocp-Apim-Subscription-Region"), sent);
    }

    void reply_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<AppError>("error");
        const AppError unreadable
            = TranslationProviderError::invalidResponse("Microsoft Translator").toAppError();
        QTest::newRow("count differs")
            << 200 << QByteArray(R"([{"translations":[{"text":"A"}]}])") << unreadable;
        // The first element is good here and in the next row, so a fault in the second alone must
        // fail the whole reply, with no partial list.
        QTest::newRow("empty translations")
            << 200 << QByteArray(R"([{"translations":[{"text":"A"}]},{"translations":[]}])")
            << unreadable;
        QTest::newRow("text not a string")
            << 200
            << QByteArray(R"([{"translations":[{"text":"A"}]},{"translations":[{"text":1}]}])")
            << unreadable;
        QTest::newRow("object at the top")
            << 200 << QByteArray(R"({"translations":[]})") << unreadable;
        QTest::newRow("elements not objects") << 200 << QByteArray(R"(["A","B"])") << unreadable;
        QTest::newRow("not JSON") << 200 << QByteArray("A,B") << unreadable;
        // The expected error carries the HTTP status 401 and the service's own message; the 401000
        // inside the body is not used as the code.
        QTest::newRow("401 with the service's message")
            << 401
            << QByteArray(R"({"error":{"code":401000,"message":"The request is not authorized."}})")
            << TranslationProviderError::requestFailed("Microsoft Translator", 401,
                                                       "The request is not authorized.")
                   .toAppError();
    }
    void reply()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(AppError, error);
        checkBatchReply(
            [](const TextBlocks &blocks, ResultCompletion<QStringList> completion) {
                translateWithMicrosoft(blocks, "k", "global", "ja", std::move(completion));
            },
            status, body, QStringList(), error);
    }

    void batchesOf100RunInSequence()
    {
        RemoteServiceFixture fixture;
        // The delay of 20 ms holds each request open long enough for a second one to overlap it,
        // so that maxInFlight would rise above 1 if batches were sent side by side.
        fixture.server().setScript([](const Request &request) { return echo(request, 20); });
        const TextBlocks blocks = RemoteServiceFixture::numberedBlocks(250);
        CompletionRecorder<QStringList> recorder;
        translateWithMicrosoft(blocks, "k", "global", "ja", recorder.completion());
        QVERIFY(recorder.wait());
        const auto &requests = fixture.server().requests();
        QCOMPARE(requests.size(), 3);
        QCOMPARE(requests[0].json().array().size(), 100);
        QCOMPARE(requests[1].json().array().size(), 100);
        QCOMPARE(requests[2].json().array().size(), 50);
        // 250 blocks split into 100, 100 and 50. The third batch therefore starts at index 200,
        // and its last result, "M:t249", must sit at index 249 of the joined list.
        QCOMPARE(requests[2].json().array().first().toObject().value("text").toString(), "t200");
        QCOMPARE(fixture.server().maxInFlight(), 1);
        QCOMPARE(recorder.value()->size(), 250);
        QCOMPARE(recorder.value()->at(249), "M:t249");
    }

    void aShortReplyInALaterBatchFailsTheCall()
    {
        RemoteServiceFixture fixture;
        fixture.server().setScript([](const Request &request) {
            if (request.index == 0)
                return echo(request);
            // 150 blocks make batches of 100 and 50. The first is answered in full, the second
            // with one element for 50 texts, so the call must end in an error and drop the 100
            // good translations.
            return Response::text(R"([{"translations":[{"text":"only one"}]}])");
        });
        CompletionRecorder<QStringList> recorder;
        translateWithMicrosoft(RemoteServiceFixture::numberedBlocks(150), "k", "global", "ja",
                               recorder.completion());
        QVERIFY(recorder.wait());
        QVERIFY(!recorder.value());
        QCOMPARE(*recorder.error(),
                 TranslationProviderError::invalidResponse("Microsoft Translator").toAppError());
    }

    void noBlocksSendNothing()
    {
        RemoteServiceFixture fixture;
        CompletionRecorder<QStringList> recorder;
        // An empty list still has to complete, with an empty result; a caller waiting for the
        // completion would otherwise hang.
        translateWithMicrosoft({}, "k", "global", "ja", recorder.completion());
        QVERIFY(recorder.wait());
        QCOMPARE(*recorder.value(), QStringList());
        QCOMPARE(fixture.server().requestCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TestMicrosoftTranslatorProvider)
#include "tst_MicrosoftTranslatorProvider.moc"
