/*
 * Asks a language model for translations over three protocols: OpenAI's Responses API, Anthropic's
 * Messages API and Chat Completions at a user-given URL. The EngineTasks functions at the end
 * build a configuration from the key and stored settings and pass it through
 * translateBlocksWithLLM to requestWithConfig, which picks the protocol. That protocol's request
 * function builds URL and body, and postForAnswer sends them and applies the matching reader to
 * the reply. The answer text returns through the completions, where block answers are parsed as
 * JSON. A completion gets a value or an error, so the error is tested before the value is
 * unwrapped.
 */
#include "engines/LLMProviders.h"

#include "engines/BlockTranslationJson.h"
#include "engines/EngineTasks.h"
#include "engines/JsonReply.h"
#include "engines/MainThreadDelivery.h"
#include "engines/PostJSON.h"
#include "engines/ServiceEndpoints.h"
#include "engines/TranslationProviderError.h"
#include "engines/UsableTranslations.h"
#include "settings/SettingsKeys.h"
#include "settings/UserDefaults.h"

#include <QJsonArray>

namespace {
const QString openAIProvider = QStringLiteral("OpenAI");
const QString claudeProvider = QStringLiteral("Claude");
const QString compatibleProvider = QStringLiteral("相容 API");
// Names the source when the model's answer text, not the HTTP reply around it, is malformed.
// parseBlockTranslations does not know which protocol was used, so one name serves all three.
const QString blockProvider = QStringLiteral("AI 翻譯");
// Sent as max_output_tokens to OpenAI and as max_tokens to the other two. A block answer that runs
// into the limit can end in the middle of its JSON and then fails to parse.
constexpr int maxTokens = 8192;

AppError unreadable(const QString &provider)
{
    return TranslationProviderError::invalidResponse(provider).toAppError();
}

AppError invalidConfiguration(const QString &message)
{
    return TranslationProviderError::invalidConfiguration(message).toAppError();
}

// Posts the body and hands the reply's JSON object to the reader, which picks the answer out
// of it. A body that is no JSON fails with the JSON reader's error, an empty or non-object
// top level, or an answer that is blank, as unreadable.
void postForAnswer(const QUrl &url, const HeaderList &headers, const QJsonObject &body,
                   const QString &provider,
                   std::function<std::optional<QString>(const QJsonObject &)> reader,
                   ResultCompletion<QString> completion)
{
    postJSON(url, headers, QJsonDocument(body), provider,
             [provider, reader = std::move(reader), completion = std::move(completion)](
                 std::optional<QByteArray> data, std::optional<AppError> error) {
                 // The data is unwrapped below without a test of its own, so this check has to
                 // come first.
                 if (error)
                     return completion(std::nullopt, error);
                 AppError parseError;
                 const auto document = parseJsonReply(*data, &parseError);
                 if (!document)
                     return completion(std::nullopt, parseError);
                 // The reader sees only a non-empty object: a top level of [] or {} skips it and
                 // ends as unreadable below, while a body that does not parse has already left
                 // with the parser's own error.
                 const auto answer = document->isObject() && !document->object().isEmpty()
                     ? reader(document->object())
                     : std::nullopt;
                 if (!answer || UsableTranslations::isBlank(*answer))
                     return completion(std::nullopt, unreadable(provider));
                 completion(*answer, std::nullopt);
             });
}

} // namespace

// Takes the first usable output_text part, searching the output items in order. With a first item
// that has no content array and a second holding an output_text part, the text of the second is
// returned.
std::optional<QString> LLMProviders::openAIAnswer(const QJsonObject &reply)
{
    const QJsonValue output = reply.value(QLatin1String("output"));
    if (!isArrayOf(output, QJsonValue::Object))
        return std::nullopt;
    for (const QJsonValue &item : output.toArray()) {
        const QJsonValue content = item.toObject().value(QLatin1String("content"));
        // An item without a content array, such as a reasoning item, is passed over instead of
        // failing the whole reply.
        if (!isArrayOf(content, QJsonValue::Object))
            continue;
        for (const QJsonValue &part : content.toArray()) {
            if (part.toObject().value(QLatin1String("type")) != QLatin1String("output_text"))
                continue;
            const QJsonValue text = part.toObject().value(QLatin1String("text"));
            if (text.isString())
                return text.toString();
            // An output_text part whose text is not a string ends the search in this item only;
            // the outer loop goes on with the next one.
            break;
        }
    }
    return std::nullopt;
}

// The first block of type text decides the result. Blocks of other types before it are skipped,
// but if its own text is not a string the reply counts as having no answer, and later blocks are
// not tried.
std::optional<QString> LLMProviders::claudeAnswer(const QJsonObject &reply)
{
    const QJsonValue content = reply.value(QLatin1String("content"));
    if (!isArrayOf(content, QJsonValue::Object))
        return std::nullopt;
    for (const QJsonValue &block : content.toArray()) {
        if (block.toObject().value(QLatin1String("type")) != QLatin1String("text"))
            continue;
        const QJsonValue text = block.toObject().value(QLatin1String("text"));
        if (!text.isString())
            return std::nullopt;
        return text.toString();
    }
    return std::nullopt;
}

std::optional<QString> LLMProviders::chatCompletionAnswer(const QJsonObject &reply)
{
    const QJsonValue choices = reply.value(QLatin1String("choices"));
    // isArrayOf accepts an empty array, so emptiness is tested separately; first() below must not
    // be called on an empty array.
    if (!isArrayOf(choices, QJsonValue::Object) || choices.toArray().isEmpty())
        return std::nullopt;
    const QJsonValue message = choices.toArray().first().toObject().value(QLatin1String("message"));
    const QJsonValue content = message.toObject().value(QLatin1String("content"));
    // Checking after the lookups is fine because toObject() on anything but an object gives an
    // empty object, whose content is undefined and so not a string. A null content, too, yields no
    // answer.
    if (!message.isObject() || !content.isString())
        return std::nullopt;
    return content.toString();
}

namespace {
// No line break goes between the language name and the first line, which is why both prompts start
// their list with a lone full stop. For "ja" the text runs "…翻譯成日文。", then a newline and the
// second line.
QString promptWithLines(const QString &opening, const QString &targetLanguageCode,
                        const QStringList &lines)
{
    return opening + LLMProviders::promptLanguageName(targetLanguageCode)
        + lines.join(QLatin1Char('\n'));
}

// Sends the system prompt and user text with the provider the configuration names.
void requestWithConfig(const LLMProviderConfig &config, const QString &system,
                       const QString &userText, bool jsonMode, ResultCompletion<QString> completion)
{
    using namespace LLMProviders;
    switch (config.kind) {
    case LLMProviderKind::openAI:
        return requestOpenAIResponse(config.apiKey, config.model, system, userText, jsonMode,
                                     std::move(completion));
    case LLMProviderKind::anthropic:
        // Anthropic has no JSON mode: the prompt alone asks for JSON.
        return requestClaudeMessage(config.apiKey, config.model, system, userText,
                                    std::move(completion));
    // Takes the compatible kind and any value outside the enumeration. A configuration without a
    // base URL becomes an empty string here, which compatibleChatCompletionsURL rejects for having
    // no host, so the request ends in a configuration error and nothing is sent.
    default:
        return requestCompatibleChatCompletion(config.apiKey, config.model,
                                               config.baseURL.value_or(QString()), system, userText,
                                               jsonMode, std::move(completion));
    }
}

// The completion is wrapped before the request starts because a bad URL makes the request
// functions complete before they return. The wrapper turns that into a later call from the event
// loop, so callers of the EngineTasks functions see one order of events.
void runBlocks(const TextBlocks &blocks, const QString &target, LLMProviderConfig config,
               BlocksCompletion completion)
{
    LLMProviders::translateBlocksWithLLM(blocks, target, config,
                                         deliverOnMainThreadLater(std::move(completion)));
}
} // namespace

namespace LLMProviders {

// The codes are compared exactly and with case, and the name goes into the prompt in Chinese like
// the text around it. A code not listed, zh-Hant among them, gives Traditional Chinese, so a new
// target language needs its own branch here.
QString promptLanguageName(const QString &targetLanguageCode)
{
    if (targetLanguageCode == QLatin1String("zh-Hans"))
        return QStringLiteral("簡體中文");
    if (targetLanguageCode == QLatin1String("en") || targetLanguageCode == QLatin1String("en-US"))
        return QStringLiteral("英文");
    if (targetLanguageCode == QLatin1String("ja"))
        return QStringLiteral("日文");
    if (targetLanguageCode == QLatin1String("ko"))
        return QStringLiteral("韓文");
    return QStringLiteral("繁體中文");
}

// Asks for bare text because translateTextWithLLM passes the answer on with only its outer white
// space trimmed; a preface or Markdown would reach the caller as part of the translation.
QString singleTextSystemPrompt(const QString &targetLanguageCode)
{
    return promptWithLines(
        QStringLiteral("你是一個專業的雙向辭典。將使用者文字翻譯成"), targetLanguageCode,
        {QStringLiteral("。"),
         QStringLiteral(
             "先提供精準自然的主要譯文；如適合，再換行補充一至兩個常見同義詞或替代表達。"),
         QStringLiteral("只輸出翻譯內容，不要加前言、Markdown 標記或解釋。")});
}

// The JSON shape spelled out here has to agree with openAITranslationSchema and with what
// parseBlockTranslations reads. For Anthropic this text is the only statement of the shape, and a
// compatible endpoint's JSON mode does not convey it either. The ids must come back unchanged
// because answers are matched to blocks by id.
QString blockSystemPrompt(const QString &targetLanguageCode)
{
    return promptWithLines(
        QStringLiteral("你是專業的 OCR 翻譯引擎。將每個文字區塊翻譯成"), targetLanguageCode,
        {QStringLiteral("。"),
         QStringLiteral("保持每個 id 不變；商標、數字、程式碼與 email 可保留原文。"),
         QStringLiteral("可依上下文修正常見 OCR 錯字，但不可合併、刪除或新增區塊。"),
         QStringLiteral(
             "只輸出 JSON 物件，格式為 {\"translations\":[{\"id\":0,\"text\":\"譯文\"}]}。")});
}

// Describes {"translations":[{"id":0,"text":"…"}]} for OpenAI's structured output. Strict mode
// demands that an object list all its properties as required and forbid additional ones, so a
// property added to either object must also go into its required array. The list sits inside an
// object because strict schemas need an object at the top.
QJsonObject openAITranslationSchema()
{
    const QJsonObject entry {
        {QStringLiteral("type"), QStringLiteral("object")},
        {QStringLiteral("properties"),
         QJsonObject {{QStringLiteral("id"),
                       QJsonObject {{QStringLiteral("type"), QStringLiteral("integer")}}},
                      {QStringLiteral("text"),
                       QJsonObject {{QStringLiteral("type"), QStringLiteral("string")}}}}},
        {QStringLiteral("required"), QJsonArray {QStringLiteral("id"), QStringLiteral("text")}},
        {QStringLiteral("additionalProperties"), false}};
    const QJsonObject translations {{QStringLiteral("type"), QStringLiteral("array")},
                                    {QStringLiteral("items"), entry}};
    const QJsonObject schema {
        {QStringLiteral("type"), QStringLiteral("object")},
        {QStringLiteral("properties"),
         QJsonObject {{QStringLiteral("translations"), translations}}},
        {QStringLiteral("required"), QJsonArray {QStringLiteral("translations")}},
        {QStringLiteral("additionalProperties"), false}};
    return {{QStringLiteral("type"), QStringLiteral("json_schema")},
            {QStringLiteral("name"), QStringLiteral("translation_blocks")},
            {QStringLiteral("strict"), true},
            {QStringLiteral("schema"), schema}};
}

// On failure it fills error, which must not be null, and returns none; on success error is left
// alone. A query in the base URL survives, since only the path is replaced.
std::optional<QUrl> compatibleChatCompletionsURL(const QString &baseURL, AppError *error)
{
    QUrl url(baseURL.trimmed(), QUrl::StrictMode);
    // Scheme and host are lowered so that the comparisons below ignore case. The IPv6 loopback is
    // compared without brackets because QUrl::host() leaves them out.
    const QString scheme = url.scheme().toLower();
    const QString host = url.host().toLower();
    const bool localHost = host == QLatin1String("localhost") || host == QLatin1String("127.0.0.1")
        || host == QLatin1String("::1");
    // Plain HTTP would send the key and the user's text in the clear; only this machine may
    // be reached that way.
    if (!url.isValid() || host.isEmpty()
        || !(scheme == QLatin1String("https") || (scheme == QLatin1String("http") && localHost))) {
        *error = invalidConfiguration(
            QStringLiteral("相容 API URL 必須使用 HTTPS；本機 localhost 可使用 HTTP"));
        return std::nullopt;
    }
    // One trailing slash is dropped before the suffix test, so "/v1/" becomes
    // "/v1/chat/completions", "/v1/chat/completions/" just loses its slash, and an empty path
    // becomes "/chat/completions".
    QString path = url.path();
    if (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    if (!path.endsWith(QLatin1String("/chat/completions")))
        path += QLatin1String("/chat/completions");
    url.setPath(path);
    // Tested again because setPath can turn a valid URL into an invalid one.
    if (!url.isValid()) {
        *error = invalidConfiguration(QStringLiteral("相容 API URL 無效"));
        return std::nullopt;
    }
    return url;
}

void requestOpenAIResponse(const QString &apiKey, const QString &model, const QString &system,
                           const QString &userText, bool jsonMode,
                           ResultCompletion<QString> completion)
{
    const auto url = ServiceEndpoints::url(ServiceEndpoints::current().openAI,
                                           QStringLiteral("/v1/responses"));
    if (!url)
        return completion(std::nullopt,
                          invalidConfiguration(QStringLiteral("OpenAI API URL 無效")));
    // The system prompt goes in instructions and the user's text in input, so the two stay
    // separate. Setting store to false asks the service not to keep the response for later
    // retrieval.
    QJsonObject body {{QStringLiteral("model"), model},
                      {QStringLiteral("instructions"), system},
                      {QStringLiteral("input"), userText},
                      {QStringLiteral("store"), false},
                      {QStringLiteral("max_output_tokens"), maxTokens}};
    // Without this the answer is free text, as translateTextWithLLM wants; with it the answer is
    // held to the block schema.
    if (jsonMode)
        body.insert(QStringLiteral("text"),
                    QJsonObject {{QStringLiteral("format"), openAITranslationSchema()}});
    postForAnswer(*url, {{"Authorization", "Bearer " + apiKey.toUtf8()}}, body, openAIProvider,
                  LLMProviders::openAIAnswer, std::move(completion));
}

void requestClaudeMessage(const QString &apiKey, const QString &model, const QString &system,
                          const QString &userText, ResultCompletion<QString> completion)
{
    const auto url = ServiceEndpoints::url(ServiceEndpoints::current().anthropic,
                                           QStringLiteral("/v1/messages"));
    if (!url)
        return completion(std::nullopt,
                          invalidConfiguration(QStringLiteral("Claude API URL 無效")));
    // The Messages API takes the system prompt as a top-level field, not as a message with a
    // system role, and it refuses a request without max_tokens.
    const QJsonObject body {
        {QStringLiteral("model"), model},
        {QStringLiteral("max_tokens"), maxTokens},
        {QStringLiteral("temperature"), 0.1},
        {QStringLiteral("system"), system},
        {QStringLiteral("messages"),
         QJsonArray {QJsonObject {{QStringLiteral("role"), QStringLiteral("user")},
                                  {QStringLiteral("content"), userText}}}}};
    postForAnswer(*url, {{"x-api-key", apiKey.toUtf8()}, {"anthropic-version", "2023-06-01"}}, body,
                  claudeProvider, LLMProviders::claudeAnswer, std::move(completion));
}

void requestCompatibleChatCompletion(const QString &apiKey, const QString &model,
                                     const QString &baseURL, const QString &system,
                                     const QString &userText, bool jsonMode,
                                     ResultCompletion<QString> completion)
{
    AppError error;
    const auto url = compatibleChatCompletionsURL(baseURL, &error);
    if (!url)
        return completion(std::nullopt, error);
    // Here the system prompt is the first message. Streaming is turned off because postForAnswer
    // parses the body as one JSON document, which a stream of events is not.
    QJsonObject body {{QStringLiteral("model"), model},
                      {QStringLiteral("messages"),
                       QJsonArray {QJsonObject {{QStringLiteral("role"), QStringLiteral("system")},
                                                {QStringLiteral("content"), system}},
                                   QJsonObject {{QStringLiteral("role"), QStringLiteral("user")},
                                                {QStringLiteral("content"), userText}}}},
                      {QStringLiteral("temperature"), 0.1},
                      {QStringLiteral("max_tokens"), maxTokens},
                      {QStringLiteral("stream"), false}};
    // json_object promises valid JSON but no particular shape, so blockSystemPrompt still has to
    // describe it. OpenAI's version of this mode also requires the word JSON to appear in the
    // messages, which that prompt provides.
    if (jsonMode)
        body.insert(QStringLiteral("response_format"),
                    QJsonObject {{QStringLiteral("type"), QStringLiteral("json_object")}});
    postForAnswer(*url, {{"Authorization", "Bearer " + apiKey.toUtf8()}}, body, compatibleProvider,
                  LLMProviders::chatCompletionAnswer, std::move(completion));
}

std::optional<QStringList> parseBlockTranslations(const QString &answer, const TextBlocks &blocks,
                                                  AppError *error)
{
    // Models often wrap JSON in a Markdown code fence even when told not to, so fences are removed
    // before parsing. If the text still does not parse, error already holds the parser's error.
    const auto document
        = parseJsonReply(BlockTranslationJson::withoutCodeFences(answer).toUtf8(), error);
    if (!document)
        return std::nullopt;
    const QJsonValue translations = document->object().value(QLatin1String("translations"));
    // An array at the top level gives an empty object above, so it is turned away here. An empty
    // translations array passes the shape test and is left to translationsById to judge.
    const auto results = document->isObject() && isArrayOf(translations, QJsonValue::Object)
        ? BlockTranslationJson::translationsById(translations.toArray(), blocks)
        : std::nullopt;
    if (!results)
        *error = unreadable(blockProvider);
    return results;
}

// Unlike the path through runBlocks, the completion is not deferred: when no URL can be built it
// runs before this function returns.
void translateTextWithLLM(const QString &text, const QString &targetLanguageCode,
                          const LLMProviderConfig &config, ResultCompletion<QString> completion)
{
    requestWithConfig(config, singleTextSystemPrompt(targetLanguageCode), text, false,
                      [completion = std::move(completion)](std::optional<QString> answer,
                                                           std::optional<AppError> error) {
                          if (error)
                              return completion(std::nullopt, error);
                          completion(answer->trimmed(), std::nullopt);
                      });
}

void translateBlocksWithLLM(const TextBlocks &blocks, const QString &targetLanguageCode,
                            const LLMProviderConfig &config,
                            ResultCompletion<QStringList> completion)
{
    // The blocks are captured by copy because the answer arrives after this function has returned,
    // when the caller's reference may no longer be valid, and the parser needs them to match ids.
    requestWithConfig(config, blockSystemPrompt(targetLanguageCode),
                      BlockTranslationJson::input(blocks), true,
                      [blocks, completion = std::move(completion)](std::optional<QString> answer,
                                                                   std::optional<AppError> error) {
                          if (error)
                              return completion(std::nullopt, error);
                          AppError parseError;
                          const auto results = parseBlockTranslations(*answer, blocks, &parseError);
                          if (!results)
                              return completion(std::nullopt, parseError);
                          completion(*results, std::nullopt);
                      });
}

} // namespace LLMProviders

// The braces fill LLMProviderConfig by position: key, model, base URL, kind. The model is read
// from the settings at this call, so a changed setting takes effect with the next run.
void EngineTasks::runOpenAI(const TextBlocks &blocks, const QString &target, const QString &apiKey,
                            BlocksCompletion completion)
{
    runBlocks(blocks, target,
              {apiKey, Settings::openAIModel(UserDefaults::standard()), std::nullopt,
               LLMProviderKind::openAI},
              std::move(completion));
}

void EngineTasks::runAnthropic(const TextBlocks &blocks, const QString &target,
                               const QString &apiKey, BlocksCompletion completion)
{
    runBlocks(blocks, target,
              {apiKey, Settings::anthropicModel(UserDefaults::standard()), std::nullopt,
               LLMProviderKind::anthropic},
              std::move(completion));
}

void EngineTasks::runCompatible(const TextBlocks &blocks, const QString &target,
                                const QString &apiKey, BlocksCompletion completion)
{
    // The base URL is handed on as the settings give it; compatibleChatCompletionsURL checks it
    // once the request is made.
    const UserDefaults &store = UserDefaults::standard();
    runBlocks(blocks, target,
              {apiKey, Settings::compatibleModel(store), Settings::compatibleBaseURL(store),
               LLMProviderKind::compatible},
              std::move(completion));
}
