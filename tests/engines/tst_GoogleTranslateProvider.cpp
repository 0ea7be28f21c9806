/*
 * Checks the two Google translation paths, the free endpoint and the keyed cloud endpoint, against
 * a scripted server that echoes texts with a prefix. The free path joins six texts into one GET
 * request with a separator and sends up to three such chunks at once, with a pause before the next
 * wave. The cloud path posts arrays of up to 128 texts, one request after another. On both paths a
 * result is complete or an error, never a partial list. Tests start a call, wait on a recorder and
 * then read what the server logged about order, overlap and aborted requests.
 */
#include "engines/EngineTasks.h"
#include "engines/GoogleTranslateProvider.h"
#include "engines/TranslationProviderError.h"
#include "support/BatchReplyCheck.h"
#include "support/CompletionRecorder.h"
#include "support/RemoteServiceFixture.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>
#include <QUrl>

using namespace GoogleTranslateProvider;
using Request = LoopbackHttpServer::Request;
using Response = LoopbackHttpServer::Response;

namespace {
// Built when a test runs, so the description comes from the isolated settings.
AppError unreadable(const QString &provider)
{
    // The expected error for a reply with status 200 whose content can't be used. Failed statuses
    // are compared with requestFailed instead.
    return TranslationProviderError::invalidResponse(provider).toAppError();
}

QString decodedQ(const Request &request)
{
    // Works on the raw query value so that decoding happens exactly once. fromPercentEncoding
    // leaves "+" alone, so a space sent as "+" would not come back as a space.
    return QUrl::fromPercentEncoding(request.rawQueryValue("q").toUtf8());
}

// Plays the free endpoint: each text comes back as "T:" + text, the joined answer split over
// two segments (as the service splits sentences) plus one segment without text.
Response freeEcho(const Request &request, int delayMs = 0)
{
    QStringList pieces = decodedQ(request).split(chunkSeparator);
    for (QString &piece : pieces)
        piece = "T:" + piece;
    const QString joined = pieces.join(chunkSeparator);
    // The cut ignores where texts end. For "t0" to "t5" the joined answer has 44 characters and is
    // cut at 22, in the middle of the third separator (20 to 23). The provider therefore has to
    // join the segments before it splits them.
    const qsizetype middle = joined.size() / 2;
    // The middle segment has null in place of text and must add nothing to the answer.
    const QJsonArray segments {QJsonArray {joined.left(middle), "src1"},
                               QJsonArray {QJsonValue(), "src2"},
                               QJsonArray {joined.mid(middle), "src3"}};
    Response response = Response::json(QJsonDocument(QJsonArray {segments, QJsonValue(), "en"}));
    // Holds the reply back, so that a test can see which requests are open at the same time.
    response.delayMs = delayMs;
    return response;
}

Response cloudEcho(const Request &request)
{
    // One entry per text in the order sent, since the cloud reply has no ids and is matched by
    // position.
    QJsonArray translations;
    for (const QJsonValue &text : request.json().object().value("q").toArray())
        translations.append(QJsonObject {{"translatedText", "C:" + text.toString()}});
    return Response::json(
        QJsonDocument(QJsonObject {{"data", QJsonObject {{"translations", translations}}}}));
}

// The expected result in block order. The prefix also shows which endpoint answered: "T:" for the
// free one and "C:" for the cloud one.
QStringList translated(const QString &prefix, const TextBlocks &blocks)
{
    QStringList texts;
    for (const TextBlock &block : blocks)
        texts.append(prefix + block.text);
    return texts;
}
} // namespace

class TestGoogleTranslateProvider : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestEnvironment::isolate(); }

    void freeRequest_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("tl");
        QTest::addColumn<QString>("q");
        // "%7C" is an escaped "|", so the separator is four bars. Spaces must be sent as "%20".
        QTest::newRow("three texts joined by the separator")
            << QStringList {"a", "b c", "d"} << "zh-Hant"
            << "zh-TW"
            << "a%7C%7C%7C%7Cb%20c%7C%7C%7C%7Cd";
        // Left unescaped, "&" or "#" would end the q value early, and "+" or "%" could be decoded
        // into something else.
        QTest::newRow("query characters escaped") << QStringList {"x&y+z=1#2?3/4%5"} << "zh-Hans"
                                                  << "zh-CN"
                                                  << "x%26y%2Bz%3D1%232%3F3%2F4%255";
        QTest::newRow("unreserved characters kept") << QStringList {"A-z_0.9~"} << "en-US"
                                                    << "en"
                                                    << "A-z_0.9~";
        QTest::newRow("non-ASCII as UTF-8 bytes") << QStringList {"漢字"} << "ja"
                                                  << "ja"
                                                  << "%E6%BC%A2%E5%AD%97";
        // An unknown target passes through without mapping, but still escaped. Otherwise "x&q=1"
        // would add a second q parameter to the request.
        QTest::newRow("target code escaped too") << QStringList {"a"} << "x&q=1"
                                                 << "x%26q%3D1"
                                                 << "a";
    }
    void freeRequest()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, target);
        QFETCH(QString, tl);
        QFETCH(QString, q);
        RemoteServiceFixture fixture;
        fixture.server().setScript([](const Request &request) { return freeEcho(request); });
        const TextBlocks blocks = RemoteServiceFixture::blocksOf(texts);
        CompletionRecorder<QStringList> recorder;
        translateWithGoogleFree(blocks, target, recorder.completion());
        QVERIFY(recorder.wait());
        // Several short texts have to share a single request.
        QCOMPARE(fixture.server().requestCount(), 1);
        const Request &request = fixture.server().requests().first();
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(request.path, QStringLiteral("/translate_a/single"));
        // Compared as raw text, so the order of the parameters and the exact escapes count, not
        // just the decoded values.
        QCOMPARE(request.query, "client=gtx&sl=auto&tl=" + tl + "&dt=t&q=" + q);
        QCOMPARE(request.header("User-Agent"), QByteArray("Mozilla/5.0"));
        QVERIFY(request.body.isEmpty());
        QCOMPARE(decodedQ(request), texts.join(chunkSeparator));
        QCOMPARE(*recorder.value(), translated("T:", blocks));
    }

    void freeReply_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("translations");
        QTest::addColumn<AppError>("error");
        const AppError none;
        // Joined, the segments read "A ||||  B\n". Splitting leaves blanks around both pieces, and
        // these are trimmed away.
        QTest::newRow("pieces trimmed around the separator")
            << 200 << QByteArray(R"([[["A |||| ","x"],[" B\n","y"]],null,"en"])")
            << QStringList {"A", "B"} << none;
        // Null, an empty segment and a number all count as no text. They are skipped without
        // making the reply invalid.
        QTest::newRow("segments without text skipped")
            << 200 << QByteArray(R"([[[null,"x"],[],["A||||B","y"],[5]]])")
            << QStringList {"A", "B"} << none;
        // This splits into "A", "B" and an empty piece, three for two texts. The empty last piece
        // is not dropped, so the count is wrong and the reply is refused.
        QTest::newRow("separator at the end adds a piece")
            << 200 << QByteArray(R"([[["A||||B||||"]]])") << QStringList()
            << unreadable("Google 免費翻譯");
        QTest::newRow("too few pieces")
            << 200 << QByteArray(R"([[["A"]]])") << QStringList() << unreadable("Google 免費翻譯");
        QTest::newRow("not JSON") << 200 << QByteArray("<html>") << QStringList()
                                  << unreadable("Google 免費翻譯");
        QTest::newRow("empty array")
            << 200 << QByteArray("[]") << QStringList() << unreadable("Google 免費翻譯");
        // Here the segment is a bare string instead of an array that starts with one, so no text
        // is read from it.
        QTest::newRow("first element not a list of segments")
            << 200 << QByteArray(R"([["A||||B"]])") << QStringList()
            << unreadable("Google 免費翻譯");
        QTest::newRow("object at the top")
            << 200 << QByteArray(R"({"a":1})") << QStringList() << unreadable("Google 免費翻譯");
        QTest::newRow("429 with a JSON error")
            << 429 << QByteArray(R"({"error":{"message":"Slow down"}})") << QStringList()
            << TranslationProviderError::requestFailed("Google 免費翻譯", 429, "Slow down")
                   .toAppError();
        // A body that isn't JSON is used unchanged as the message, tags included.
        QTest::newRow("503 with a page")
            << 503 << QByteArray("<p>busy</p>") << QStringList()
            << TranslationProviderError::requestFailed("Google 免費翻譯", 503, "<p>busy</p>")
                   .toAppError();
    }
    void freeReply()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QStringList, translations);
        QFETCH(AppError, error);
        checkBatchReply(
            [](const TextBlocks &blocks, ResultCompletion<QStringList> completion) {
                translateWithGoogleFree(blocks, "en", std::move(completion));
            },
            status, body, translations, error);
    }

    // The echo splits "a||||b||||c" into three pieces for two texts. Nothing tells which bars came
    // from the text, so the call ends in an error instead of shifting translations onto the wrong
    // blocks.
    void aTextHoldingTheSeparatorFailsItsChunk()
    {
        RemoteServiceFixture fixture;
        fixture.server().setScript([](const Request &request) { return freeEcho(request); });
        CompletionRecorder<QStringList> recorder;
        translateWithGoogleFree(RemoteServiceFixture::blocksOf({"a||||b", "c"}), "en",
                                recorder.completion());
        QVERIFY(recorder.wait());
        QCOMPARE(*recorder.error(), unreadable("Google 免費翻譯"));
    }

    void noBlocksSendNothing()
    {
        RemoteServiceFixture fixture;
        CompletionRecorder<QStringList> free;
        CompletionRecorder<QStringList> cloud;
        translateWithGoogleFree({}, "en", free.completion());
        translateWithGoogleCloud({}, "key", "en", cloud.completion());
        // An empty list still has to complete, with an empty result and no error. A caller waiting
        // for the completion would otherwise hang.
        QVERIFY(free.wait() && cloud.wait());
        QCOMPARE(*free.value(), QStringList());
        QCOMPARE(*cloud.value(), QStringList());
        // Gives a request that was sent by mistake time to reach the server before the count is
        // read.
        QTest::qWait(50);
        QCOMPARE(fixture.server().requestCount(), 0);
    }

    // Requests are blocks divided by six, rounded up, and waves are requests divided by three,
    // rounded up. So 19 blocks make chunks of 6, 6, 6 and 1 in two waves, and 60 blocks make 10
    // requests in four waves.
    void freePacing_data()
    {
        QTest::addColumn<int>("blockCount");
        QTest::addColumn<int>("requestCount");
        QTest::addColumn<int>("waveCount");
        QTest::newRow("1 block") << 1 << 1 << 1;
        QTest::newRow("7 blocks: two requests at once") << 7 << 2 << 1;
        QTest::newRow("18 blocks: one full wave") << 18 << 3 << 1;
        QTest::newRow("19 blocks: three, a pause, the fourth") << 19 << 4 << 2;
        QTest::newRow("60 blocks") << 60 << 10 << 4;
    }
    void freePacing()
    {
        QFETCH(int, blockCount);
        QFETCH(int, requestCount);
        QFETCH(int, waveCount);
        RemoteServiceFixture fixture;
        // The delay keeps a wave's requests open together, so overlap is visible.
        fixture.server().setScript([](const Request &request) { return freeEcho(request, 60); });
        const TextBlocks blocks = RemoteServiceFixture::numberedBlocks(blockCount);
        CompletionRecorder<QStringList> recorder;
        translateWithGoogleFree(blocks, "ko", recorder.completion());
        QVERIFY(recorder.wait());
        // Chunks may be answered in any order, but the result has to follow the order of the
        // blocks.
        QCOMPARE(*recorder.value(), translated("T:", blocks));

        const auto &requests = fixture.server().requests();
        QCOMPARE(requests.size(), requestCount);
        QVERIFY(fixture.server().maxInFlight() <= chunksPerWave);
        const QList<QList<Request>> waves = fixture.server().waves();
        for (qsizetype w = 1; w < waves.size(); ++w) {
            // The requests of a wave can end in any order, so the pause is measured from the
            // latest end.
            double previousEnded = 0;
            for (const Request &request : waves[w - 1])
                previousEnded = std::max(previousEnded, request.endedMs);
            const double gap = waves[w].first().arrivedMs - previousEnded;
            // The measured gap is printed on failure, as a bare true or false would not show how
            // far off the timing was.
            QVERIFY2(gap >= pauseBetweenWavesMs, qPrintable(QString::number(gap)));
        }
        QCOMPARE(waves.size(), waveCount);
        for (qsizetype w = 0; w < waves.size(); ++w) {
            // Each wave carries the next three chunks of six texts.
            QStringList firsts;
            // The first text of a request identifies its chunk.
            for (const Request &request : waves[w])
                firsts.append(decodedQ(request).split(chunkSeparator).first());
            // Requests of one wave may arrive in any order, so both lists are sorted. Sorting is
            // by text, which puts "t12" before "t6" on both sides alike.
            firsts.sort();
            QStringList expected;
            // A full wave holds 18 texts, three chunks of six. For 19 blocks and w = 1 the loop
            // runs from 18 to below 19 and expects only "t18".
            for (qsizetype start = w * 18; start < std::min<qsizetype>(blockCount, w * 18 + 18);
                 start += 6)
                expected.append(QStringLiteral("t%1").arg(start));
            expected.sort();
            QCOMPARE(firsts, expected);
        }
        // With a single wave, all requests must have been open together, for example both of them
        // for 7 blocks.
        if (waveCount == 1 && requestCount > 1)
            QCOMPARE(fixture.server().maxInFlight(), requestCount);
        // From 18 blocks on there is at least one full wave, so the limit must be reached exactly
        // and not merely respected.
        if (blockCount >= 18)
            QCOMPARE(fixture.server().maxInFlight(), chunksPerWave);
    }

    void oneFailingChunkAbortsItsSiblingsAndLaterWaves()
    {
        RemoteServiceFixture fixture;
        fixture.server().setScript([](const Request &request) {
            // The separator is part of the match, so only the chunk that starts with exactly "t6"
            // fails, the second of the first wave.
            if (decodedQ(request).startsWith("t6" + chunkSeparator)) {
                Response failure = Response::text(R"({"error":{"message":"blocked"}})", 403);
                // The delay lets the two sibling requests reach the server and hang before the
                // failure arrives. Without it there might be nothing open to abort.
                failure.delayMs = 100;
                return failure;
            }
            return Response::hanging();
        });
        CompletionRecorder<QStringList> recorder;
        // An empty key makes runGoogle take the free path. The 19 blocks leave a fourth chunk for
        // a second wave, which must not be sent after the failure.
        EngineTasks::runGoogle(RemoteServiceFixture::numberedBlocks(19), QString(), "en",
                               recorder.completion());
        QVERIFY(recorder.wait());
        QCOMPARE(*recorder.error(),
                 TranslationProviderError::requestFailed("Google 免費翻譯", 403, "blocked")
                     .toAppError());
        // The server notices closed connections a little after the client drops them, so this
        // polls instead of checking once.
        QTRY_COMPARE(fixture.server().inFlight(), 0);
        // Gives a second completion or a further request a chance to show up before the counts
        // below are read.
        QTest::qWait(300);
        QCOMPARE(recorder.calls(), 1);
        const auto &requests = fixture.server().requests();
        QCOMPARE(requests.size(), 3);
        int aborted = 0;
        for (const Request &request : requests)
            aborted += request.abortedByClient ? 1 : 0;
        // The two hanging siblings were closed by the client, while the failing request ended with
        // its reply.
        QCOMPARE(aborted, 2);
    }

    void cloudRequest()
    {
        RemoteServiceFixture fixture;
        fixture.server().setScript(cloudEcho);
        CompletionRecorder<QStringList> recorder;
        const TextBlocks blocks = RemoteServiceFixture::blocksOf({"Hello", "a&b"});
        // A key that isn't empty makes runGoogle take the cloud path, which the "C:" prefix below
        // confirms.
        EngineTasks::runGoogle(blocks, "CLOUD-KEY-42", "zh-Hant", recorder.completion());
        QVERIFY(recorder.wait());
        QCOMPARE(*recorder.value(), translated("C:", blocks));
        const Request &request = fixture.server().requests().first();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, QStringLiteral("/language/translate/v2"));
        QVERIFY(request.query.isEmpty());
        QCOMPARE(request.header("x-goog-api-key"), QByteArray("CLOUD-KEY-42"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
        // The texts go out as separate array entries, so no separator is needed, and "a&b" is sent
        // unescaped. Comparing the whole object also rules out additional fields such as a source
        // language.
        const QJsonObject expected {
            {"q", QJsonArray {"Hello", "a&b"}}, {"target", "zh-TW"}, {"format", "text"}};
        QCOMPARE(request.json().object(), expected);
    }

    // No column for translations, since every row here ends in an error.
    void cloudReply_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<AppError>("error");
        QTest::newRow("count differs")
            << 200 << QByteArray(R"({"data":{"translations":[{"translatedText":"A"}]}})")
            << unreadable("Google Cloud");
        // One usable entry doesn't save the reply: a single missing text makes the whole batch
        // unreadable.
        QTest::newRow("entry without translatedText")
            << 200 << QByteArray(R"({"data":{"translations":[{"translatedText":"A"},{}]}})")
            << unreadable("Google Cloud");
        QTest::newRow("no data") << 200 << QByteArray(R"({"translations":[]})")
                                 << unreadable("Google Cloud");
        QTest::newRow("data not an object")
            << 200 << QByteArray(R"({"data":[1]})") << unreadable("Google Cloud");
        QTest::newRow("not JSON") << 200 << QByteArray("nope") << unreadable("Google Cloud");
        QTest::newRow("400 with the service's message")
            << 400 << QByteArray(R"({"error":{"code":400,"message":"API key not valid."}})")
            << TranslationProviderError::requestFailed("Google Cloud", 400, "API key not valid.")
                   .toAppError();
        // An empty body still gives the error for a failed request, just with an empty message.
        QTest::newRow("500 with an empty body")
            << 500 << QByteArray()
            << TranslationProviderError::requestFailed("Google Cloud", 500, "").toAppError();
    }
    void cloudReply()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(AppError, error);
        checkBatchReply(
            [](const TextBlocks &blocks, ResultCompletion<QStringList> completion) {
                translateWithGoogleCloud(blocks, "k", "en", std::move(completion));
            },
            status, body, QStringList(), error);
    }

    void cloudBatchesRunOneAfterAnother()
    {
        RemoteServiceFixture fixture;
        fixture.server().setScript([](const Request &request) {
            Response response = cloudEcho(request);
            // Keeps the first request open for a while. If the second were sent too early, it
            // would arrive before the first had ended.
            response.delayMs = 30;
            return response;
        });
        // One text more than the 128 a request takes, so the second request carries only "t128".
        const TextBlocks blocks = RemoteServiceFixture::numberedBlocks(129);
        CompletionRecorder<QStringList> recorder;
        translateWithGoogleCloud(blocks, "k", "en-US", recorder.completion());
        QVERIFY(recorder.wait());
        QCOMPARE(*recorder.value(), translated("C:", blocks));
        const auto &requests = fixture.server().requests();
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests[0].json().object().value("q").toArray().size(), 128);
        QCOMPARE(requests[1].json().object().value("q").toArray(), QJsonArray {"t128"});
        QCOMPARE(requests[1].json().object().value("target").toString(), "en");
        // Start and end times prove that the batches don't overlap, which the request count alone
        // would not.
        QVERIFY(requests[1].arrivedMs >= requests[0].endedMs);
    }

    void aFailingSecondCloudBatchDiscardsTheFirst()
    {
        RemoteServiceFixture fixture;
        fixture.server().setScript([](const Request &request) {
            // The first batch of 128 succeeds and the second, with one text, fails.
            return request.index == 0 ? cloudEcho(request) : Response::text("oops", 500);
        });
        CompletionRecorder<QStringList> recorder;
        translateWithGoogleCloud(RemoteServiceFixture::numberedBlocks(129), "k", "en",
                                 recorder.completion());
        QVERIFY(recorder.wait());
        // No value at all may be delivered, not even the 128 finished translations. The caller
        // gets only the error of the second batch.
        QVERIFY(!recorder.value());
        QCOMPARE(*recorder.error(),
                 TranslationProviderError::requestFailed("Google Cloud", 500, "oops").toAppError());
    }

    void languageCodes_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("code");
        QTest::newRow("zh-Hant") << "zh-Hant"
                                 << "zh-TW";
        QTest::newRow("zh-Hans") << "zh-Hans"
                                 << "zh-CN";
        // The region is dropped for "en-US", while codes such as "ja" pass through unchanged. The
        // free path expects the same codes in its tl parameter.
        QTest::newRow("en-US") << "en-US"
                               << "en";
        QTest::newRow("en") << "en"
                            << "en";
        QTest::newRow("ja") << "ja"
                            << "ja";
    }
    void languageCodes()
    {
        QFETCH(QString, target);
        QFETCH(QString, code);
        QCOMPARE(googleCloudLanguageCode(target), code);
    }
};

QTEST_GUILESS_MAIN(TestGoogleTranslateProvider)
#include "tst_GoogleTranslateProvider.moc"
