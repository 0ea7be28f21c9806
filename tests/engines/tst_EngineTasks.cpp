#include "engines/EngineTasks.h"
#include "engines/HttpExchange.h"
#include "engines/ServiceEndpoints.h"
#include "engines/TranslationProviderError.h"
#include "localization/LocalizedString.h"
#include "settings/SettingsKeys.h"
#include "settings/UserDefaults.h"
#include "support/CompletionRecorder.h"
#include "support/RemoteServiceFixture.h"
#include "support/TestEnvironment.h"

#include <QTest>

using namespace std::chrono_literals;
using Response = LoopbackHttpServer::Response;
using EngineTask = std::function<void(const TextBlocks &, const QString &key, BlocksCompletion)>;

Q_DECLARE_METATYPE(EngineTask)
Q_DECLARE_METATYPE(Response)

namespace {
const QString secretKey = QStringLiteral("SECRET-KEY-0123456789");
const QString target = QStringLiteral("ja");

struct Engine
{
    const char *name;
    EngineTask task;
    bool sendsKey;
};

QList<Engine> engines()
{
    using namespace EngineTasks;
    return {
        {"Google free endpoint",
         [](const TextBlocks &b, const QString &, BlocksCompletion c) {
             runGoogle(b, QString(), target, std::move(c));
         },
         false},
        {"Google Cloud",
         [](const TextBlocks &b, const QString &k, BlocksCompletion c) {
             runGoogle(b, k, target, std::move(c));
         },
         true},
        {"Microsoft",
         [](const TextBlocks &b, const QString &k, BlocksCompletion c) {
             runMicrosoft(b, k, target, std::move(c));
         },
         true},
        {"Gemini",
         [](const TextBlocks &b, const QString &k, BlocksCompletion c) {
             startGemini(b, k, target, std::move(c));
         },
         true},
        {"DeepL",
         [](const TextBlocks &b, const QString &k, BlocksCompletion c) {
             runDeepL(b, k, target, std::move(c));
         },
         true},
        {"OpenAI",
         [](const TextBlocks &b, const QString &k, BlocksCompletion c) {
             runOpenAI(b, target, k, std::move(c));
         },
         true},
        {"Anthropic",
         [](const TextBlocks &b, const QString &k, BlocksCompletion c) {
             runAnthropic(b, target, k, std::move(c));
         },
         true},
        {"compatible",
         [](const TextBlocks &b, const QString &k, BlocksCompletion c) {
             runCompatible(b, target, k, std::move(c));
         },
         true},
    };
}

void addEngineRows()
{
    QTest::addColumn<EngineTask>("task");
    QTest::addColumn<bool>("sendsKey");
    for (const Engine &engine : engines())
        QTest::newRow(engine.name) << engine.task << engine.sendsKey;
}
} // namespace

// What every remote engine shares: one time-out error for a silent server, a key that travels
// only in a header, and a clear error for an unusable address.
class TestEngineTasks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestEnvironment::isolate(); }

    // Silent from the start, or silent after a success status and half its body: either way
    // the request timed out, and a body cut short is no reply to read.
    void aSilentServerEndsInOneTimeOut_data()
    {
        QTest::addColumn<EngineTask>("task");
        QTest::addColumn<Response>("response");
        for (const Engine &engine : engines()) {
            QTest::addRow("%s, no answer", engine.name) << engine.task << Response::hanging();
            QTest::addRow("%s, body stops half-way", engine.name)
                << engine.task << Response::stallingMidBody();
        }
    }
    void aSilentServerEndsInOneTimeOut()
    {
        QFETCH(EngineTask, task);
        QFETCH(Response, response);
        RemoteServiceFixture fixture;
        UserDefaults::standard().set(SettingsKeys::compatibleBaseURL,
                                     fixture.server().baseUrl() + "/v1");
        fixture.server().answerAll(response);
        HttpExchange::setTimeoutForTesting(300ms);
        CompletionRecorder<QStringList> recorder;
        task(RemoteServiceFixture::blocksOf({"hello"}), secretKey, recorder.completion());
        QVERIFY(recorder.wait());
        QTest::qWait(500);
        QCOMPARE(recorder.calls(), 1);
        QVERIFY(!recorder.value());
        QCOMPARE(recorder.error()->code, int(QNetworkReply::TimeoutError));
        QCOMPARE(recorder.errorDescription(), localizedString(QStringLiteral("連線逾時")));
        QCOMPARE(fixture.server().requestCount(), 1);
        QVERIFY(fixture.server().requests().first().abortedByClient);
    }

    void theKeyTravelsOnlyInAHeader_data() { addEngineRows(); }
    void theKeyTravelsOnlyInAHeader()
    {
        QFETCH(EngineTask, task);
        QFETCH(bool, sendsKey);
        RemoteServiceFixture fixture;
        UserDefaults::standard().set(SettingsKeys::compatibleBaseURL,
                                     fixture.server().baseUrl() + "/v1");
        fixture.server().answerAll(
            Response::text(R"({"error":{"message":"The API key is not valid."}})", 401));
        CompletionRecorder<QStringList> recorder;
        task(RemoteServiceFixture::blocksOf({"hello"}), secretKey, recorder.completion());
        QVERIFY(recorder.wait());
        QVERIFY(recorder.error());
        QVERIFY(!recorder.errorDescription().contains(secretKey));
        QVERIFY(recorder.errorDescription().contains("The API key is not valid."));
        const auto &request = fixture.server().requests().first();
        QVERIFY(!(request.path + request.query).contains(secretKey));
        bool inHeader = false;
        for (const QByteArray &value : request.headers)
            inHeader = inHeader || value.contains(secretKey.toUtf8());
        QCOMPARE(inHeader, sendsKey);
        QVERIFY(!request.body.contains(secretKey.toUtf8()));
    }

    void anUnusableAddressIsAClearError_data()
    {
        QTest::addColumn<EngineTask>("task");
        QTest::addColumn<AppError>("error");
        const auto configuration = [](const char *message) {
            return TranslationProviderError::invalidConfiguration(QString::fromUtf8(message))
                .toAppError();
        };
        const QList<AppError> errors {
            TranslationProviderError::invalidResponse("Google 免費翻譯").toAppError(),
            configuration("Google Cloud API URL 無效"),
            configuration("Microsoft Translator API URL 無效"),
            AppError {"Gemini", -1, "Request prepare error"},
            configuration("DeepL API URL 無效"),
            configuration("OpenAI API URL 無效"),
            configuration("Claude API URL 無效"),
            configuration("相容 API URL 必須使用 HTTPS；本機 localhost 可使用 HTTP")};
        const QList<Engine> all = engines();
        for (qsizetype i = 0; i < all.size(); ++i)
            QTest::newRow(all[i].name) << all[i].task << errors[i];
    }
    void anUnusableAddressIsAClearError()
    {
        QFETCH(EngineTask, task);
        QFETCH(AppError, error);
        ServiceEndpoints::setForTesting(ServiceEndpoints::allAt("not an address"));
        UserDefaults::standard().set(SettingsKeys::compatibleBaseURL, "not an address");
        CompletionRecorder<QStringList> recorder;
        task(RemoteServiceFixture::blocksOf({"hello"}), secretKey, recorder.completion());
        ServiceEndpoints::setForTesting(ServiceEndpoints::production());
        QCOMPARE(recorder.calls(), 0);
        QVERIFY(recorder.wait());
        QCOMPARE(*recorder.error(), error);
    }
};

QTEST_GUILESS_MAIN(TestEngineTasks)
#include "tst_EngineTasks.moc"
