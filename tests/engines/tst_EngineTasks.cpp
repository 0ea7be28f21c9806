/*
 * Puts every remote engine through the same set of bad and good replies and checks that they
 * behave alike. engines() is the table behind all tests: it wraps each engine's start function in
 * one common signature and pairs it with a ReplyShape that words a reply the way that service
 * does. A data function turns the table into rows, and the test then points the engine at a
 * loopback server, runs the task and inspects the single outcome a CompletionRecorder caught. The
 * server's answer, the base URL setting and any short time-out have to be in place before the task
 * starts.
 */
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

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

using namespace std::chrono_literals;
using Response = LoopbackHttpServer::Response;
using EngineTask = std::function<void(const TextBlocks &, const QString &key, BlocksCompletion)>;

// QTest columns store their values as QVariant, which needs these types registered. The macro has
// to stand outside any namespace and before the types are used as columns.
Q_DECLARE_METATYPE(EngineTask)
Q_DECLARE_METATYPE(Response)

namespace {
// Distinctive enough that a plain contains() finds it anywhere in a request or an error text.
const QString secretKey = QStringLiteral("SECRET-KEY-0123456789");
const QString target = QStringLiteral("ja");

// How one engine's service words a reply: the entry that carries one block's translation, and
// the whole reply around a list of entries.
struct ReplyShape
{
    // Takes a JSON value rather than a string, so that a test can also build an entry whose
    // translation has the wrong type.
    std::function<QJsonValue(const QJsonValue &text)> entry;
    std::function<QByteArray(const QJsonArray &entries)> reply;
};

// A QJsonDocument holds an array or an object and nothing else, hence the two branches. A bare
// string or number would come out as an empty object.
QByteArray compact(const QJsonValue &value)
{
    return value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                           : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
}

// The language models answer numbered blocks inside their own reply text.
QJsonValue numberedEntry(const QJsonValue &text)
{
    // The id is fixed at 0, which fits replies for one block. A reply for two blocks has to number
    // its entries itself.
    return QJsonObject {{"id", 0}, {"text", text}};
}

// Builds JSON inside JSON: the entries are written out as text first, and around() then places
// that text as a string in the service's own envelope. The engine therefore has to parse twice,
// and a fault can lie in either layer.
ReplyShape languageModelShape(std::function<QJsonValue(const QString &answer)> around)
{
    return {numberedEntry, [around](const QJsonArray &entries) {
                return compact(
                    around(QString::fromUtf8(compact(QJsonObject {{"translations", entries}}))));
            }};
}

// One engine as the tests see it. The two provider names differ for the language models: a refused
// request names the service, such as "OpenAI", while an unreadable answer names "AI 翻譯", which
// those three share.
struct Engine
{
    const char *name;
    EngineTask task;
    // False for the free endpoint, which is handed the key like the others but must not pass it
    // on.
    bool sendsKey;
    QString provider; // named in its errors
    QString answerProvider; // named when its answer cannot be read
    ReplyShape shape;
};

// The order of this list matters: the unusable-address test pairs its expected errors with the
// engines by position.
QList<Engine> engines()
{
    using namespace EngineTasks;
    // An entry is a pair of translation and source. The source is written as "hello", the text
    // that the single-block tests send.
    const ReplyShape googleFree {
        [](const QJsonValue &text) {
            return QJsonArray {text, "hello"};
        },
        [](const QJsonArray &entries) { return compact(QJsonArray {entries}); }};
    // The list of translations lies one level down, under "data".
    const ReplyShape googleCloud {
        [](const QJsonValue &text) {
            return QJsonObject {{"translatedText", text}};
        },
        [](const QJsonArray &entries) {
            return compact(QJsonObject {{"data", QJsonObject {{"translations", entries}}}});
        }};
    // The reply is itself the list, one element per block, and each element wraps its text in a
    // further list of translations.
    const ReplyShape microsoft {
        [](const QJsonValue &text) {
            return QJsonObject {{"translations", QJsonArray {QJsonObject {{"text", text}}}}};
        },
        [](const QJsonArray &entries) { return compact(entries); }};
    // The model's text is the bare array of numbered entries, without the "translations" object
    // around it, so the helper for the other language models does not fit.
    const ReplyShape gemini {
        numberedEntry, [](const QJsonArray &entries) {
            const QJsonObject part {{"text", QString::fromUtf8(compact(entries))}};
            const QJsonObject content {{"parts", QJsonArray {part}}};
            return compact(
                QJsonObject {{"candidates", QJsonArray {QJsonObject {{"content", content}}}}});
        }};
    const ReplyShape deepL {[](const QJsonValue &text) {
                                return QJsonObject {{"text", text}};
                            },
                            [](const QJsonArray &entries) {
                                return compact(QJsonObject {{"translations", entries}});
                            }};
    // The three remaining models give the same inner answer and differ only in the envelope around
    // it: an output content part, a content list, or a message in a list of choices.
    const ReplyShape openAI = languageModelShape([](const QString &answer) {
        const QJsonObject part {{"type", "output_text"}, {"text", answer}};
        return QJsonObject {{"output", QJsonArray {QJsonObject {{"content", QJsonArray {part}}}}}};
    });
    const ReplyShape anthropic = languageModelShape([](const QString &answer) {
        return QJsonObject {
            {"content", QJsonArray {QJsonObject {{"type", "text"}, {"text", answer}}}}};
    });
    const ReplyShape compatible = languageModelShape([](const QString &answer) {
        const QJsonObject message {{"content", answer}};
        return QJsonObject {{"choices", QJsonArray {QJsonObject {{"message", message}}}}};
    });
    // The lambdas also even out the argument order: the first five engines take the key before the
    // target, the last three the target before the key. Both are QStrings, so a swapped pair would
    // compile and send the key as a language.
    return {
        {"Google free endpoint",
         [](const TextBlocks &b, const QString &, BlocksCompletion c) {
             // An empty key makes runGoogle use the free endpoint; the next entry calls the same
             // function with the key and gets Google Cloud.
             runGoogle(b, QString(), target, std::move(c));
         },
         false, "Google 免費翻譯", "Google 免費翻譯", googleFree},
        {"Google Cloud",
         [](const TextBlocks &b, const QString &k, BlocksCompletion c) {
             runGoogle(b, k, target, std::move(c));
         },
         true, "Google Cloud", "Google Cloud", googleCloud},
        {"Microsoft",
         [](const TextBlocks &b, const QString &k, BlocksCompletion c) {
             runMicrosoft(b, k, target, std::move(c));
         },
         true, "Microsoft Translator", "Microsoft Translator", microsoft},
        {"Gemini",
         [](const TextBlocks &b, const QString &k, BlocksCompletion c) {
             startGemini(b, k, target, std::move(c));
         },
         true, "Gemini", "Gemini", gemini},
        {"DeepL",
         [](const TextBlocks &b, const QString &k, BlocksCompletion c) {
             runDeepL(b, k, target, std::move(c));
         },
         true, "DeepL", "DeepL", deepL},
        {"OpenAI",
         [](const TextBlocks &b, const QString &k, BlocksCompletion c) {
             runOpenAI(b, target, k, std::move(c));
         },
         true, "OpenAI", "AI 翻譯", openAI},
        {"Anthropic",
         [](const TextBlocks &b, const QString &k, BlocksCompletion c) {
             runAnthropic(b, target, k, std::move(c));
         },
         true, "Claude", "AI 翻譯", anthropic},
        {"compatible",
         [](const TextBlocks &b, const QString &k, BlocksCompletion c) {
             runCompatible(b, target, k, std::move(c));
         },
         true, "相容 API", "AI 翻譯", compatible},
    };
}

// For tests that need no more than the engine itself and whether its key should be seen.
void addEngineRows()
{
    QTest::addColumn<EngineTask>("task");
    QTest::addColumn<bool>("sendsKey");
    for (const Engine &engine : engines())
        QTest::newRow(engine.name) << engine.task << engine.sendsKey;
}
// Every engine is answered by the fixture's server; the compatible engine's base URL is the
// user's own setting, so it is pointed there too.
void answerEveryEngine(RemoteServiceFixture &fixture, const Response &response)
{
    // Settings outlive a single test, so this is written anew for each fixture and replaces
    // whatever address an earlier row left behind.
    UserDefaults::standard().set(SettingsKeys::compatibleBaseURL,
                                 fixture.server().baseUrl() + "/v1");
    fixture.server().answerAll(response);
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
            // addRow formats its name like printf, which gives every pairing of engine and silence
            // a name of its own.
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
        answerEveryEngine(fixture, response);
        // Shortens the limit so that the row ends quickly; it has to be set before the task sends
        // its request.
        HttpExchange::setTimeoutForTesting(300ms);
        CompletionRecorder<QStringList> recorder;
        task(RemoteServiceFixture::blocksOf({"hello"}), secretKey, recorder.completion());
        QVERIFY(recorder.wait());
        // Waits longer than the 300 ms limit once more, so that a second time-out or a retry would
        // have happened by now.
        QTest::qWait(500);
        QCOMPARE(recorder.calls(), 1);
        QVERIFY(!recorder.value());
        QCOMPARE(recorder.error()->code, int(QNetworkReply::TimeoutError));
        QCOMPARE(recorder.errorDescription(), localizedString(QStringLiteral("連線逾時")));
        // One request and no more: a time-out is not tried again. The server must also see the
        // connection closed by the client, so no request lingers after its error has been
        // delivered.
        QCOMPARE(fixture.server().requestCount(), 1);
        QVERIFY(fixture.server().requests().first().abortedByClient);
    }

    // Whatever a service sends, each engine ends in exactly one outcome, soon: the translation
    // of a good reply, or an error that says what went wrong. A reply without one usable
    // translation is never a success, and no reply grows the program without limit.
    void aHostileReplyEndsInOneClearOutcome_data()
    {
        QTest::addColumn<EngineTask>("task");
        QTest::addColumn<Response>("response");
        QTest::addColumn<QStringList>("translations");
        // Empty for a row that should succeed.
        QTest::addColumn<QString>("error"); // "*": some error, whichever the engine names
        const QString tooLarge = HttpExchange::replyTooLargeError().description();
        const QString timedOut = localizedString(QStringLiteral("連線逾時"));
        // Far longer than any message worth showing. The expected error further down keeps its
        // first 300 characters.
        const QString longMessage(1'000'000, QLatin1Char('x'));
        // The expected error carries the status 302 itself, so the redirect has to be reported and
        // not followed.
        Response redirect = Response::text("", 302);
        redirect.headers.append(
            {QByteArray("Location"), QByteArray("http://127.0.0.1:9/elsewhere")});
        Response html = Response::text("<!doctype html><html><body>Sign in</body></html>");
        html.contentType = "text/html";
        for (const Engine &engine : engines()) {
            const ReplyShape &shape = engine.shape;
            // Built from the answer's provider name, because the rows that use it concern a reply
            // that arrived well but could not be read.
            const QString unreadable
                = TranslationProviderError::invalidResponse(engine.answerProvider)
                      .toAppError()
                      .description();
            // Adds one row for the current engine. It captures by reference and is used only
            // within this turn of the loop, while engine and its shape are alive.
            const auto row = [&](const char *kind, const Response &response,
                                 const QStringList &translations, const QString &error) {
                QTest::addRow("%s, %s", engine.name, kind)
                    << engine.task << response << translations << error;
            };
            // The control row: it shows that the shape is one the engine understands, so the
            // failures below come from the change made to it and not from a wrong envelope.
            row("good reply", Response::text(shape.reply({shape.entry(QStringLiteral("T:hello"))})),
                {"T:hello"}, QString());
            row("empty list", Response::text(shape.reply({})), {}, unreadable);
            // Blank text counts as no translation. With a single block there is then nothing
            // usable left, so the outcome is an error and not an empty success.
            row("empty translation", Response::text(shape.reply({shape.entry(QString())})), {},
                unreadable);
            row("white-space translation",
                Response::text(shape.reply({shape.entry(QStringLiteral(" \n\t "))})), {},
                unreadable);
            // The number 5 stands where a string belongs, inside an otherwise correct reply.
            row("translation of the wrong type", Response::text(shape.reply({shape.entry(5)})), {},
                unreadable);
            // Uses the request's provider name, since a 401 is a refusal. The million characters
            // have to be cut to 300 in the description.
            row("huge error message",
                Response::json(
                    QJsonDocument(QJsonObject {{"error", QJsonObject {{"message", longMessage}}}}),
                    401),
                {},
                TranslationProviderError::requestFailed(engine.provider, 401,
                                                        QString(300, QLatin1Char('x')))
                    .toAppError()
                    .description());
            // The translation alone is as long as the limit allows for the whole reply, so the
            // envelope around it pushes the body over.
            row("huge body",
                Response::text(shape.reply(
                    {shape.entry(QString(int(HttpExchange::maxReplyBytes), QLatin1Char('t')))})),
                {}, tooLarge);
            row("endless body", Response::endless(), {}, tooLarge);
            // Data keeps arriving here, yet the outcome is a time-out: the limit has to cover the
            // whole exchange and must not start again with each piece.
            row("body that trickles on", Response::trickling(20), {}, timedOut);
            row("HTML with 200", html, {}, "*");
            // The redirect has an empty body, so the message is empty and the status is all the
            // error can tell.
            row("redirect", redirect, {},
                TranslationProviderError::requestFailed(engine.provider, 302, QString())
                    .toAppError()
                    .description());
        }
    }
    void aHostileReplyEndsInOneClearOutcome()
    {
        QFETCH(EngineTask, task);
        QFETCH(Response, response);
        QFETCH(QStringList, translations);
        QFETCH(QString, error);
        RemoteServiceFixture fixture;
        answerEveryEngine(fixture, response);
        // Bounds the rows whose body never ends by itself, so that they finish soon.
        HttpExchange::setTimeoutForTesting(1s);
        CompletionRecorder<QStringList> recorder;
        task(RemoteServiceFixture::blocksOf({"hello"}), secretKey, recorder.completion());
        QVERIFY(recorder.wait());
        QTest::qWait(50);
        QCOMPARE(recorder.calls(), 1);
        // The good reply is settled here; everything after this is about errors.
        if (error.isEmpty()) {
            QCOMPARE(recorder.value(), std::optional<QStringList>(translations));
            return;
        }
        QVERIFY(!recorder.value());
        // The error has to exist and say something, even in the "*" rows, where its wording is
        // left open.
        QVERIFY(recorder.error());
        QVERIFY(!recorder.errorDescription().isEmpty());
        if (error != QLatin1String("*"))
            QCOMPARE(recorder.errorDescription(), error);
    }

    // A blank translation of one block among others keeps that block's source, as a block the
    // reply left out does; the other block keeps its translation.
    void aBlankTranslationKeepsItsSource_data()
    {
        QTest::addColumn<EngineTask>("task");
        QTest::addColumn<Response>("response");
        for (const Engine &engine : engines()) {
            // The free endpoint answers a chunk as one joined text, not one entry per block.
            if (QLatin1String(engine.name) == QLatin1String("Google free endpoint"))
                continue;
            const ReplyShape &shape = engine.shape;
            // Builds a sample entry to learn whether this engine numbers its blocks: the language
            // models' entries have an "id", the others rely on position.
            const bool numbered = shape.entry("x").toObject().contains("id");
            // The shape's own entry would give both blocks the id 0, so the numbered reply is
            // written out with 0 and 1.
            const QJsonArray entries = numbered
                ? QJsonArray {QJsonObject {{"id", 0}, {"text", "T:one"}},
                              QJsonObject {{"id", 1}, {"text", " \n"}}}
                : QJsonArray {shape.entry(QStringLiteral("T:one")),
                              shape.entry(QStringLiteral(" \n"))};
            QTest::newRow(engine.name) << engine.task << Response::text(shape.reply(entries));
        }
    }
    void aBlankTranslationKeepsItsSource()
    {
        QFETCH(EngineTask, task);
        QFETCH(Response, response);
        RemoteServiceFixture fixture;
        answerEveryEngine(fixture, response);
        CompletionRecorder<QStringList> recorder;
        task(RemoteServiceFixture::blocksOf({"one", "two"}), secretKey, recorder.completion());
        QVERIFY(recorder.wait());
        // The blank second translation gives way to the source "two", and the request still counts
        // as a success.
        QCOMPARE(recorder.value(), std::optional<QStringList>({"T:one", "two"}));
    }

    void theKeyTravelsOnlyInAHeader_data() { addEngineRows(); }
    void theKeyTravelsOnlyInAHeader()
    {
        QFETCH(EngineTask, task);
        QFETCH(bool, sendsKey);
        RemoteServiceFixture fixture;
        // All engines get the same error body here, whichever form their service uses, and each
        // must bring its message through to the user.
        answerEveryEngine(
            fixture, Response::text(R"({"error":{"message":"The API key is not valid."}})", 401));
        CompletionRecorder<QStringList> recorder;
        task(RemoteServiceFixture::blocksOf({"hello"}), secretKey, recorder.completion());
        QVERIFY(recorder.wait());
        QVERIFY(recorder.error());
        // The description is shown to users, so it must carry the service's message but not the
        // key.
        QVERIFY(!recorder.errorDescription().contains(secretKey));
        QVERIFY(recorder.errorDescription().contains("The API key is not valid."));
        const auto &request = fixture.server().requests().first();
        // Path and query are joined, so one check covers the whole address.
        QVERIFY(!(request.path + request.query).contains(secretKey));
        bool inHeader = false;
        for (const QByteArray &value : request.headers)
            inHeader = inHeader || value.contains(secretKey.toUtf8());
        // Works in both directions: an engine with a key must put it in a header, and the free
        // endpoint must not send it even though it was given one.
        QCOMPARE(inHeader, sendsKey);
        // The body is the third place a key could slip into.
        QVERIFY(!request.body.contains(secretKey.toUtf8()));
    }

    void anUnusableAddressIsAClearError_data()
    {
        QTest::addColumn<EngineTask>("task");
        QTest::addColumn<AppError>("error");
        // Two engines below do not use this form: the free Google endpoint reports an unreadable
        // response, and Gemini an error of its own.
        const auto configuration = [](const char *message) {
            return TranslationProviderError::invalidConfiguration(QString::fromUtf8(message))
                .toAppError();
        };
        // Matched with engines() by index, so a new engine needs its error at the same position
        // here.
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
        // The compatible engine takes its address from the user's setting and not from the
        // endpoints, so both have to be spoiled.
        ServiceEndpoints::setForTesting(ServiceEndpoints::allAt("not an address"));
        UserDefaults::standard().set(SettingsKeys::compatibleBaseURL, "not an address");
        CompletionRecorder<QStringList> recorder;
        task(RemoteServiceFixture::blocksOf({"hello"}), secretKey, recorder.completion());
        // The task has returned but its error is still on the way. The good addresses can come
        // back already because an engine takes its address during the call, and no later check can
        // leave the bad ones in place.
        ServiceEndpoints::setForTesting(ServiceEndpoints::production());
        // Even an error that is known at once arrives later from the event loop, so a caller never
        // sees its completion run inside the call.
        QCOMPARE(recorder.calls(), 0);
        QVERIFY(recorder.wait());
        QCOMPARE(*recorder.error(), error);
    }
};

// These tests use the event loop, network and settings but no windows, so no GUI application is
// created.
QTEST_GUILESS_MAIN(TestEngineTasks)
#include "tst_EngineTasks.moc"
