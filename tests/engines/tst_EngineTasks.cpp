#include "app/SettingsKeys.h"
#include "engines/EngineTasks.h"
#include "engines/HttpExchange.h"
#include "localization/LocalizedString.h"
#include "platform/UserDefaults.h"
#include "support/CompletionRecorder.h"
#include "support/RemoteServiceFixture.h"
#include "support/TestEnvironment.h"

#include <QTest>

using namespace std::chrono_literals;
using Response = LoopbackHttpServer::Response;
using EngineTask = std::function<void(const TextBlocks &, const QString &key, BlocksCompletion)>;

Q_DECLARE_METATYPE(EngineTask)

namespace {
const QString secretKey = QStringLiteral("SECRET-KEY-0123456789");
}

// What every remote engine shares: one time-out error for a silent server, and a key that
// travels only in a header.
class TestEngineTasks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestEnvironment::isolate(); }

    void aSilentServerEndsInOneTimeOut_data() { engines_data(); }
    void aSilentServerEndsInOneTimeOut()
    {
        QFETCH(EngineTask, task);
        RemoteServiceFixture fixture;
        UserDefaults::standard().set(SettingsKeys::compatibleBaseURL,
                                     fixture.server().baseUrl() + "/v1");
        fixture.server().answerAll(Response::hanging());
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

    void theKeyTravelsOnlyInAHeader_data() { engines_data(); }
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

private:
    void engines_data()
    {
        QTest::addColumn<EngineTask>("task");
        QTest::addColumn<bool>("sendsKey");
        const QString target = "ja";
        QTest::newRow("Google free endpoint")
            << EngineTask([target](const TextBlocks &b, const QString &, BlocksCompletion c) {
                   EngineTasks::runGoogle(b, QString(), target, std::move(c));
               })
            << false;
        QTest::newRow("Google Cloud")
            << EngineTask([target](const TextBlocks &b, const QString &k, BlocksCompletion c) {
                   EngineTasks::runGoogle(b, k, target, std::move(c));
               })
            << true;
        QTest::newRow("Microsoft")
            << EngineTask([target](const TextBlocks &b, const QString &k, BlocksCompletion c) {
                   EngineTasks::runMicrosoft(b, k, target, std::move(c));
               })
            << true;
        QTest::newRow("Gemini") << EngineTask(
            [target](const TextBlocks &b, const QString &k, BlocksCompletion c) {
                EngineTasks::startGemini(b, k, target, std::move(c));
            }) << true;
        QTest::newRow("DeepL") << EngineTask(
            [target](const TextBlocks &b, const QString &k, BlocksCompletion c) {
                EngineTasks::runDeepL(b, k, target, std::move(c));
            }) << true;
        QTest::newRow("OpenAI") << EngineTask(
            [target](const TextBlocks &b, const QString &k, BlocksCompletion c) {
                EngineTasks::runOpenAI(b, target, k, std::move(c));
            }) << true;
        QTest::newRow("Anthropic")
            << EngineTask([target](const TextBlocks &b, const QString &k, BlocksCompletion c) {
                   EngineTasks::runAnthropic(b, target, k, std::move(c));
               })
            << true;
        QTest::newRow("compatible")
            << EngineTask([target](const TextBlocks &b, const QString &k, BlocksCompletion c) {
                   EngineTasks::runCompatible(b, target, k, std::move(c));
               })
            << true;
    }
};

QTEST_GUILESS_MAIN(TestEngineTasks)
#include "tst_EngineTasks.moc"
