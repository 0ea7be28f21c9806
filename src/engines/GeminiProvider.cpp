/*
 * Builds Gemini requests, sends them through HttpExchange and turns the replies into one text to
 * show or one string per block. Both paths share the request builder, the body builder and
 * readReplyText, but differ in prompt, generation settings and failure reporting: the single path
 * folds a failure into the delivered text, while the batch path hands over an AppError. A batch
 * answer is parsed twice, first as the API's reply and then as the JSON array held in that reply's
 * text.
 */
#include "engines/GeminiProvider.h"

#include "engines/ApiErrorMessage.h"
#include "engines/BlockTranslationJson.h"
#include "engines/EngineTasks.h"
#include "engines/HttpExchange.h"
#include "engines/JsonReply.h"
#include "engines/MainThreadDelivery.h"
#include "engines/ServiceEndpoints.h"
#include "engines/TranslationProviderError.h"
#include "engines/UsableTranslations.h"
#include "localization/LocalizedString.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {
const QString provider = QStringLiteral("Gemini");

AppError geminiError(const char *description)
{
    // The description is read as Latin-1, so it has to be a plain ASCII literal like those passed
    // here; Chinese text would come out garbled.
    return {provider, -1, QString::fromLatin1(description)};
}

QJsonObject textParts(const QString &text)
{
    // For "hi" this gives {"parts":[{"text":"hi"}]}, the shape needed both for the system
    // instruction and for an entry of contents.
    return {{QStringLiteral("parts"), QJsonArray {QJsonObject {{QStringLiteral("text"), text}}}}};
}

// The request of both kinds; none when the endpoint gives no usable URL. The key goes in the
// "x-goog-api-key" header, never in the URL.
std::optional<QNetworkRequest> geminiRequest(const QString &apiKey)
{
    const auto url
        = ServiceEndpoints::url(ServiceEndpoints::current().gemini,
                                QStringLiteral("/v1beta/models/gemini-2.5-flash:generateContent"));
    if (!url)
        return std::nullopt;
    QNetworkRequest request(*url);
    request.setRawHeader("Content-Type", "application/json");
    request.setRawHeader("x-goog-api-key", apiKey.toUtf8());
    return request;
}

QByteArray requestBody(const QString &systemText, const QString &userText,
                       const QJsonObject &generationConfig)
{
    // The instruction travels apart from the user text, and contents holds a single turn, so each
    // request stands alone without earlier conversation.
    const QJsonObject body {{QStringLiteral("system_instruction"), textParts(systemText)},
                            {QStringLiteral("contents"), QJsonArray {textParts(userText)}},
                            {QStringLiteral("generationConfig"), generationConfig}};
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

// Checks from the outside in: transport, HTTP status, then body. The text shown therefore names
// the first layer that failed, and the body is read as a translation only after the other two have
// passed.
QString singleOutcome(const HttpReply &reply)
{
    // Only a reply without an HTTP status is a transport failure; an error status keeps its
    // own text even though Qt reports an error for it too.
    if (reply.transportError)
        return localizedFormat(QStringLiteral("❌ 網路錯誤：%@"),
                               {reply.transportError->description()});
    // A reply with neither a transport error nor a status passes this test and is judged by its
    // body alone.
    if (reply.status && (*reply.status < 200 || *reply.status > 299))
        return localizedFormat(QStringLiteral("❌ Gemini API 錯誤 %d：%@"),
                               {*reply.status, apiErrorMessage(reply.body)});
    // A blank answer is handled like an unreadable one, so the user gets a failure text instead of
    // an empty result.
    if (const auto text = GeminiProvider::readReplyText(reply.body);
        text && !UsableTranslations::isBlank(*text))
        return text->trimmed();
    return localizedString(QStringLiteral("❌ API 回應格式錯誤或金鑰無效"));
}

void handleBatchReply(const HttpReply &reply, const TextBlocks &blocks,
                      const ResultCompletion<QStringList> &completion)
{
    if (reply.transportError)
        return completion(std::nullopt, reply.transportError);
    if (reply.status && (*reply.status < 200 || *reply.status > 299))
        return completion(std::nullopt,
                          TranslationProviderError::requestFailed(provider, *reply.status,
                                                                  apiErrorMessage(reply.body))
                              .toAppError());
    AppError readError;
    const auto translations = GeminiProvider::readBatchReply(reply.body, blocks, &readError);
    // readError is filled only when readBatchReply returns nothing, so it may be used only in this
    // branch.
    if (!translations)
        return completion(std::nullopt, readError);
    completion(translations, std::nullopt);
}
} // namespace

namespace GeminiProvider {

std::optional<QString> readReplyText(const QByteArray &body)
{
    const auto document = parseJsonReply(body);
    if (!document || !document->isObject())
        return std::nullopt;
    const QJsonValue candidates = document->object().value(QLatin1String("candidates"));
    // The emptiness test has to come before first() below, which must not be called on an empty
    // array.
    if (!isArrayOf(candidates, QJsonValue::Object) || candidates.toArray().isEmpty())
        return std::nullopt;
    const QJsonValue content
        = candidates.toArray().first().toObject().value(QLatin1String("content"));
    // toObject() on a missing or non-object value yields an empty object, so this lookup can run
    // before content itself is checked on the next line.
    const QJsonValue parts = content.toObject().value(QLatin1String("parts"));
    if (!content.isObject() || !isArrayOf(parts, QJsonValue::Object) || parts.toArray().isEmpty())
        return std::nullopt;
    // Only the first part of the first candidate is read; further candidates or parts are ignored.
    const QJsonValue text = parts.toArray().first().toObject().value(QLatin1String("text"));
    if (!text.isString())
        return std::nullopt;
    return text.toString();
}

std::optional<QStringList> readBatchReply(const QByteArray &body, const TextBlocks &blocks,
                                          AppError *error)
{
    const auto text = readReplyText(body);
    if (!text) {
        *error = geminiError("Response parse error");
        return std::nullopt;
    }
    // The model's text is itself a JSON document and needs its own parse. The prompt forbids
    // Markdown, but the fence removal still runs in case the model adds it anyway.
    const auto answer = parseJsonReply(BlockTranslationJson::withoutCodeFences(*text).toUtf8());
    // array() on a document that holds an object returns an empty array, so isArray() is needed to
    // tell an object answer from an empty list.
    if (!answer || !isArrayOf(answer->array(), QJsonValue::Object) || !answer->isArray()) {
        *error = geminiError("JSON Array parse error");
        return std::nullopt;
    }
    const auto translations = BlockTranslationJson::translationsById(answer->array(), blocks);
    if (!translations)
        *error = TranslationProviderError::invalidResponse(provider).toAppError();
    return translations;
}

QString geminiPromptLanguageName(const QString &targetLanguageCode)
{
    // Keys match exactly. Any code outside these four, "zh-Hant" included, gets the Traditional
    // Chinese name. The names are in Chinese because they are inserted into a Chinese prompt.
    static const QHash<QString, QString> names {
        {QStringLiteral("zh-Hans"), QStringLiteral("簡體中文")},
        {QStringLiteral("en"), QStringLiteral("英文")},
        {QStringLiteral("ja"), QStringLiteral("日文")},
        {QStringLiteral("ko"), QStringLiteral("韓文")}};
    return names.value(targetLanguageCode, QStringLiteral("繁體中文"));
}

// The wording forms a contract with readBatchReply: a bare JSON array, unchanged ids and the
// translation under "text". Changing the output rules means changing the parser too. The language
// name is inserted in four places, so the role, the input description and the rules agree on the
// target.
QString batchSystemPrompt(const QString &targetLanguageCode)
{
    const QString name = geminiPromptLanguageName(targetLanguageCode);
    const QStringList lines {
        QStringLiteral("你是一個專業的 macOS 介面與文章翻譯助理，擅長將各種語言翻譯成流暢的") + name
            + QStringLiteral("。"),
        QStringLiteral("【輸入格式】"), QStringLiteral("你將收到一個 JSON 陣列，每個元素有："),
        QStringLiteral("- \"id\"：整數，代表文字區塊的唯一識別碼，絕對不可更動"),
        QStringLiteral("- \"text\"：原文字串，需要翻譯成") + name,
        QStringLiteral("【輸出規則】（務必嚴格遵守）"),
        QStringLiteral("1. 直接回傳同樣結構的 JSON 陣列，id 保持不變，text 替換為") + name
            + QStringLiteral("譯文。"),
        // Text already in the target language stays; Chinese on screen is still translated
        // when the target is another language.
        QStringLiteral("2. 若原文已是") + name
            + QStringLiteral("、或為商標/數字/程式碼/email，則 text 保持原文不變。"),
        QStringLiteral("3. 可參考上下文修正明顯的 OCR 辨識錯誤（如 \"l\" 誤辨為 \"I\"）。"),
        QStringLiteral("4. 【嚴格禁止】輸出中絕對不可包含任何 Markdown 標記，例如 ```json 或 "
                       "``` 或 ---。"),
        QStringLiteral("5. 【JSON 跳脫】譯文中若含有雙引號 \" 必須寫成 \\\"；含有換行必須寫成 "
                       "\\n。確保每個 JSON 字串合法。"),
        QStringLiteral("6. 只輸出完整合法的 JSON 陣列，不得有任何前言或後記。")};
    return lines.join(QLatin1Char('\n'));
}

void sendGeminiSingleRequest(const QString &text, const QString &systemInstruction,
                             const QString &apiKey, std::function<void(QString)> deliver)
{
    const auto request = geminiRequest(apiKey);
    if (!request)
        return deliver(localizedString(QStringLiteral("❌ 網路請求準備失敗")));
    // The cap is 1024 tokens for one text, against 8192 in the batch request, where one answer has
    // to hold all blocks plus their JSON.
    const QJsonObject config {{QStringLiteral("temperature"), 0.2},
                              {QStringLiteral("maxOutputTokens"), 1024}};
    HttpExchange::send(
        *request, "POST", requestBody(systemInstruction, text, config), RequestTimeouts::gemini,
        [deliver = std::move(deliver)](const HttpReply &reply) { deliver(singleOutcome(reply)); });
}

void sendGeminiBatchRequest(const TextBlocks &blocks, const QString &apiKey,
                            const QString &targetLanguageCode,
                            ResultCompletion<QStringList> completion)
{
    // Wrapped before the URL check, so the early "Request prepare error" also arrives after this
    // function has returned, unlike the early failure of the single request.
    auto delivered = deliverOnMainThreadLater(std::move(completion));
    const auto request = geminiRequest(apiKey);
    if (!request)
        return delivered(std::nullopt, geminiError("Request prepare error"));
    // Asking for a JSON MIME type backs up the prompt's rule that nothing but the array is
    // returned.
    const QJsonObject config {
        {QStringLiteral("temperature"), 0.1},
        {QStringLiteral("maxOutputTokens"), 8192},
        {QStringLiteral("responseMimeType"), QStringLiteral("application/json")}};
    // The handler keeps its own copy of blocks, because the caller's reference may be gone when
    // the reply arrives and the answer is still to be checked against them.
    HttpExchange::send(*request, "POST",
                       requestBody(batchSystemPrompt(targetLanguageCode),
                                   BlockTranslationJson::input(blocks), config),
                       RequestTimeouts::gemini,
                       [blocks, delivered = std::move(delivered)](const HttpReply &reply) {
                           handleBatchReply(reply, blocks, delivered);
                       });
}

} // namespace GeminiProvider

// The completion is passed on unwrapped, since sendGeminiBatchRequest already defers it to the
// main thread.
void EngineTasks::startGemini(const TextBlocks &blocks, const QString &apiKey,
                              const QString &target, BlocksCompletion completion)
{
    GeminiProvider::sendGeminiBatchRequest(blocks, apiKey, target, std::move(completion));
}
