/*
 * Pins down how the shared POST helper behaves: what it sends, which status codes count as
 * success, how an error body becomes a message and how transport failures are worded. Network
 * tests use a local port, and a recorder catches the completion, which has to be waited for before
 * its value or error is read. apiErrorMessage and HttpExchange::transportError are called
 * directly. The interface language is shared state, so the test that switches it sets it back
 * before comparing.
 */
#include "engines/ApiErrorMessage.h"
#include "engines/HttpExchange.h"
#include "engines/PostJSON.h"
#include "engines/ServiceEndpoints.h"
#include "engines/TranslationProviderError.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizedString.h"
#include "support/CompletionRecorder.h"
#include "support/RemoteServiceFixture.h"
#include "support/TestEnvironment.h"

#include <QJsonObject>
#include <QTcpServer>
#include <QTest>

using namespace std::chrono_literals;
using Response = LoopbackHttpServer::Response;

class TestHttpExchange : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestEnvironment::isolate(); }

    // The order of sources is error.message, then a top-level message, then a hint to check the
    // settings. That hint is for JSON objects that offer neither; other bodies are shown as text,
    // cut to 300 characters.
    void apiErrorMessage_data()
    {
        const QString checkSettings
            = localizedString(QStringLiteral("請檢查 API Key、模型名稱與服務設定"));
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::newRow("error object with message")
            << QByteArray(R"({"error":{"message":"Invalid key","code":401}})") << "Invalid key";
        QTest::newRow("top-level message")
            << QByteArray(R"({"message":"Quota exceeded"})") << "Quota exceeded";
        QTest::newRow("error object without message falls back to top-level")
            << QByteArray(R"({"error":{"code":1},"message":"outer"})") << "outer";
        // A plain string under error isn't used as the message, so this ends in the hint as well.
        QTest::newRow("error is a string") << QByteArray(R"({"error":"bad"})") << checkSettings;
        QTest::newRow("empty object") << QByteArray("{}") << checkSettings;
        QTest::newRow("json array is read as text") << QByteArray(R"(["a","b"])") << R"(["a","b"])";
        QTest::newRow("plain text") << QByteArray("Service Unavailable") << "Service Unavailable";
        QTest::newRow("long text cut to 300 characters")
            << QByteArray(400, 'x') << QString(300, QLatin1Char('x'));
        // Each of the 301 characters takes three bytes in UTF-8. A cut by bytes would stop after
        // 100 of them; 300 must remain.
        QTest::newRow("cut counts characters, not bytes")
            << QString(301, QChar(0x6F22)).toUtf8() << QString(300, QChar(0x6F22));
        // The emoji with its skin tone is two code points and four UTF-16 units, but one character
        // to a reader. 299 letters plus the emoji make 300, so only the final b is cut and the
        // emoji stays whole.
        QTest::newRow("an emoji is one character")
            << (QString(299, QLatin1Char('a')) + QString::fromUtf8("👍🏽") + QLatin1Char('b'))
                   .toUtf8()
            << QString(299, QLatin1Char('a')) + QString::fromUtf8("👍🏽");
        QTest::newRow("a JSON error message is cut too") << QByteArray(R"({"error":{"message":")")
                + QByteArray(100'000, 'm') + "\"}}" << QString(300, QLatin1Char('m'));
        QTest::newRow("so is a top-level message") << QByteArray(R"({"message":")")
                + QByteArray(301, 'm') + "\"}" << QString(300, QLatin1Char('m'));
        // Nothing received gives an empty message, not the hint that an empty JSON object gets.
        QTest::newRow("empty body") << QByteArray() << QString();
        // These bytes can't occur in UTF-8, so there is no text to show and a fixed message takes
        // its place.
        QTest::newRow("not UTF-8") << QByteArray("\xff\xfe\xfd") << QStringLiteral("未知錯誤");
    }
    void apiErrorMessage()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        // The leading :: is needed because the test slot has the same name and would hide the
        // function under test.
        QCOMPARE(::apiErrorMessage(body), expected);
    }

    void postJSONSendsTheRequestAsGiven()
    {
        RemoteServiceFixture fixture;
        fixture.server().answerAll(Response::text("{}"));
        CompletionRecorder<QByteArray> recorder;
        postJSON(QUrl(fixture.server().baseUrl() + "/v1/thing"),
                 {{"Authorization", "Bearer k"}, {"Content-Type", "application/json; x=1"}},
                 QJsonDocument(QJsonObject {{"a", 1}, {"b", "two"}}), "P", recorder.completion());
        QVERIFY(recorder.wait());
        QCOMPARE(fixture.server().requestCount(), 1);
        const auto &request = fixture.server().requests().first();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, QStringLiteral("/v1/thing"));
        // Header names ignore case in HTTP, so the lower-case lookup has to find what was passed
        // as Authorization.
        QCOMPARE(request.header("authorization"), QByteArray("Bearer k"));
        // A caller header of the same name replaces the default one.
        QCOMPARE(request.header("content-type"), QByteArray("application/json; x=1"));
        // A byte-for-byte comparison works because QJsonObject keeps its keys sorted and the body
        // is written compactly.
        QCOMPARE(request.body, QByteArray(R"({"a":1,"b":"two"})"));
    }

    // Success means 200 to 299, with 299 and 300 marking the edge. An empty body is a valid
    // success, and a failure without a body carries an empty message.
    void postJSONStatusRules_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QString>("message");
        QTest::newRow("200 with an empty body") << 200 << QByteArray() << true << QString();
        QTest::newRow("299") << 299 << QByteArray("ok") << true << QString();
        QTest::newRow("300") << 300 << QByteArray("moved") << false << "moved";
        QTest::newRow("401 with a JSON error")
            << 401 << QByteArray(R"({"error":{"message":"bad key"}})") << false << "bad key";
        QTest::newRow("500 without a body") << 500 << QByteArray() << false << QString();
    }
    void postJSONStatusRules()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, succeeds);
        QFETCH(QString, message);
        RemoteServiceFixture fixture;
        fixture.server().answerAll(Response::text(body, status));
        CompletionRecorder<QByteArray> recorder;
        postJSON(QUrl(fixture.server().baseUrl() + "/x"), {}, QJsonDocument(QJsonObject()), "DeepL",
                 recorder.completion());
        QVERIFY(recorder.wait());
        if (succeeds) {
            QVERIFY(!recorder.error());
            QCOMPARE(*recorder.value(), body);
        } else {
            QVERIFY(!recorder.value());
            QCOMPARE(
                *recorder.error(),
                TranslationProviderError::requestFailed("DeepL", status, message).toAppError());
        }
    }

    // Following a redirect would hand the key headers to another host.
    void aRedirectIsReportedNotFollowed()
    {
        RemoteServiceFixture fixture;
        // A second server plays the redirect target, so a followed redirect would be seen there as
        // a request.
        LoopbackHttpServer elsewhere;
        elsewhere.answerAll(Response::text("{}"));
        Response redirect = Response::text("", 307);
        redirect.headers.append({"Location", (elsewhere.baseUrl() + "/steal").toUtf8()});
        fixture.server().answerAll(redirect);
        CompletionRecorder<QByteArray> recorder;
        postJSON(QUrl(fixture.server().baseUrl() + "/x"), {{"x-api-key", "K"}},
                 QJsonDocument(QJsonObject()), "P", recorder.completion());
        QVERIFY(recorder.wait());
        // The completion may run before a stray second request arrives, so the target server is
        // given time before it is checked.
        QTest::qWait(100);
        QCOMPARE(elsewhere.requestCount(), 0);
        QCOMPARE(*recorder.error(),
                 TranslationProviderError::requestFailed("P", 307, "").toAppError());
    }

    void aHangingServerEndsInOneTimeOut()
    {
        RemoteServiceFixture fixture;
        fixture.server().answerAll(Response::hanging());
        // Must come before postJSON so that this exchange starts with the short limit.
        HttpExchange::setTimeoutForTesting(300ms);
        CompletionRecorder<QByteArray> recorder;
        postJSON(QUrl(fixture.server().baseUrl() + "/slow"), {}, QJsonDocument(QJsonObject()), "P",
                 recorder.completion());
        QVERIFY(recorder.wait());
        // Longer than the 300 ms limit, so a second time-out report for the same request would
        // have been counted by now.
        QTest::qWait(400);
        QCOMPARE(recorder.calls(), 1);
        QCOMPARE(recorder.error()->code, int(QNetworkReply::TimeoutError));
        QCOMPARE(recorder.errorDescription(), localizedString(QStringLiteral("連線逾時")));
        // The client has to close the connection as well as report the error. The server notices
        // that a little later, hence the retrying check.
        QTRY_VERIFY(fixture.server().requests().first().abortedByClient);
    }

    void aTransportErrorNeverShowsTheURL()
    {
        QTcpServer closed;
        // Port 0 lets the system choose a free port. Closing the server again leaves a port where
        // nobody listens, so the connection fails without any outside host.
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const quint16 port = closed.serverPort();
        closed.close();
        CompletionRecorder<QByteArray> recorder;
        postJSON(QUrl(QStringLiteral("http://127.0.0.1:%1/secret-path?key=SECRET").arg(port)), {},
                 QJsonDocument(QJsonObject()), "P", recorder.completion());
        QVERIFY(recorder.wait());
        QCOMPARE(recorder.errorDescription(), localizedString(QStringLiteral("無法連線到伺服器")));
        QVERIFY(!recorder.errorDescription().contains("127.0.0.1"));
        QVERIFY(!recorder.errorDescription().contains("SECRET"));
    }

    // Qt reports an aborted request as OperationCanceledError whatever the cause. The timedOut
    // flag separates the first two rows, which share the code but need different texts.
    void transportErrorTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("timedOut");
        QTest::addColumn<QString>("key");
        QTest::newRow("time-out") << int(QNetworkReply::OperationCanceledError) << true
                                  << "連線逾時";
        QTest::newRow("cancelled")
            << int(QNetworkReply::OperationCanceledError) << false << "要求已取消";
        QTest::newRow("no such host")
            << int(QNetworkReply::HostNotFoundError) << false << "找不到伺服器";
        QTest::newRow("TLS") << int(QNetworkReply::SslHandshakeFailedError) << false
                             << "無法建立安全連線";
    }
    void transportErrorTexts()
    {
        QFETCH(int, code);
        QFETCH(bool, timedOut);
        QFETCH(QString, key);
        const AppError error
            = HttpExchange::transportError(QNetworkReply::NetworkError(code), timedOut);
        // The key is translated here and not in the table, so both sides use the language in force
        // when the row runs.
        QCOMPARE(error.description(), localizedString(key));
        QCOMPARE(error.domain, QStringLiteral("QNetworkReply"));
    }

    void transportTextsSpeakTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zh-Hant") << "zh-Hant"
                                 << "連線逾時";
        QTest::newRow("zh-Hans") << "zh-Hans"
                                 << "连接超时";
        QTest::newRow("en") << "en"
                            << "The connection timed out";
        QTest::newRow("ja") << "ja"
                            << "接続がタイムアウトしました";
        QTest::newRow("ko") << "ko"
                            << "연결 시간이 초과되었습니다";
    }
    void transportTextsSpeakTheInterfaceLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, expected);
        LocalizationManager::shared().setLanguage(language);
        const QString description
            = HttpExchange::transportError(QNetworkReply::TimeoutError, true).description();
        // Reset before the comparison, because a failing QCOMPARE returns at once and would leave
        // later tests in the wrong language.
        LocalizationManager::shared().setLanguage("system");
        QCOMPARE(description, expected);
    }

    // Looks at the production addresses without contacting them.
    void theRealHostsAreHTTPS()
    {
        const ServiceEndpoints real = ServiceEndpoints::production();
        for (const QString &base :
             {real.deepLFree, real.deepLPro, real.googleFree, real.googleCloud,
              real.microsoftTranslator, real.gemini, real.openAI, real.anthropic}) {
            const QUrl url(base);
            QCOMPARE(url.scheme(), QStringLiteral("https"));
            QVERIFY(url.host().contains(QLatin1Char('.')));
            QVERIFY(url.path().isEmpty());
        }
    }
};

QTEST_GUILESS_MAIN(TestHttpExchange)
#include "tst_HttpExchange.moc"
