/*
 * Puts each parser of outside data behind a uniform call on raw bytes and checks the result
 * against a promise. The translation readers run once for one block and once for three, and their
 * results go through expectCount(); the error message, history and settings entries have bodies of
 * their own. Rejected input is a normal outcome, and a broken promise ends the process through
 * breach(). Callers get at the table through all() or named().
 */
#include "support/OutsideInputReaders.h"

#include "engines/ApiErrorMessage.h"
#include "engines/DeepLProvider.h"
#include "engines/GeminiProvider.h"
#include "engines/GoogleTranslateProvider.h"
#include "engines/LLMProviders.h"
#include "engines/MicrosoftTranslatorProvider.h"
#include "engines/TextExcerpt.h"
#include "history/HistoryFileFormat.h"
#include "settings/JsonSettingsFormat.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {
// Prints before aborting, because abort() ends the process at once and the message is the only
// trace of which promise failed.
void breach(const char *promise)
{
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    std::abort();
}

// The texts are numbered and the rectangles left empty: blocks(3) holds t0, t1 and t2.
TextBlocks blocks(int count)
{
    TextBlocks result;
    for (int i = 0; i < count; ++i)
        result.append({QStringLiteral("t%1").arg(i), QRectF()});
    return result;
}

// A reader handed n blocks gives n translations or none.
void expectCount(const std::optional<QStringList> &translations, qsizetype count)
{
    // nullopt means the reader refused the reply and passes. An empty list is not a refusal: for
    // one block its size of 0 is a breach.
    if (translations && translations->size() != count)
        breach("one translation per block");
}

// Each call reads the same bytes as a reply for one block and for several.
template<typename Read> void forBlockCounts(Read read)
{
    // The same bytes can fit at most one of the two counts, so a reader that ignores how many
    // blocks were asked for shows up.
    for (const int count : {1, 3})
        expectCount(read(blocks(count)), count);
}

// Handles replies that wrap the model's text in a JSON object: answer takes the text out of the
// service's own wrapping, then the shared block parser splits it into translations.
void readLanguageModelReply(const QByteArray &data,
                            std::optional<QString> (*answer)(const QJsonObject &))
{
    const QJsonDocument document = QJsonDocument::fromJson(data);
    // Malformed JSON gives a null document and so ends here too, as does a top-level array.
    if (!document.isObject())
        return;
    const std::optional<QString> text = answer(document.object());
    if (!text)
        return;
    forBlockCounts([&](const TextBlocks &asked) {
        AppError error;
        return LLMProviders::parseBlockTranslations(*text, asked, &error);
    });
}

// Reader holds a plain function pointer, so these lambdas can't capture anything; a new entry has
// to work from data alone. The names are the keys named() looks up.
const QList<OutsideInputReaders::Reader> readers = {
    {QStringLiteral("google-free"),
     [](const QByteArray &data) {
         forBlockCounts([&](const TextBlocks &asked) {
             return GoogleTranslateProvider::readFreeReply(data, asked.size());
         });
     }},
    {QStringLiteral("google-cloud"),
     [](const QByteArray &data) {
         forBlockCounts([&](const TextBlocks &asked) {
             AppError error;
             return GoogleTranslateProvider::readCloudReply(data, asked.size(), &error);
         });
     }},
    {QStringLiteral("deepl"),
     [](const QByteArray &data) {
         forBlockCounts([&](const TextBlocks &asked) {
             AppError error;
             return DeepLProvider::readReply(data, asked, &error);
         });
     }},
    {QStringLiteral("microsoft"),
     [](const QByteArray &data) {
         forBlockCounts([&](const TextBlocks &asked) {
             AppError error;
             return MicrosoftTranslatorProvider::readReply(data, asked.size(), &error);
         });
     }},
    {QStringLiteral("gemini-single"),
     [](const QByteArray &data) { GeminiProvider::readReplyText(data); }},
    {QStringLiteral("gemini-batch"),
     [](const QByteArray &data) {
         forBlockCounts([&](const TextBlocks &asked) {
             AppError error;
             return GeminiProvider::readBatchReply(data, asked, &error);
         });
     }},
    {QStringLiteral("openai"),
     [](const QByteArray &data) { readLanguageModelReply(data, LLMProviders::openAIAnswer); }},
    {QStringLiteral("anthropic"),
     [](const QByteArray &data) { readLanguageModelReply(data, LLMProviders::claudeAnswer); }},
    {QStringLiteral("compatible"),
     [](const QByteArray &data) {
         readLanguageModelReply(data, LLMProviders::chatCompletionAnswer);
     }},
    {QStringLiteral("block-answer"),
     [](const QByteArray &data) {
         // Here the bytes stand for the model's text itself, without a service's wrapping, so
         // input reaches the block parser directly. Invalid UTF-8 is replaced during decoding and
         // doesn't stop the run.
         forBlockCounts([&](const TextBlocks &asked) {
             AppError error;
             return LLMProviders::parseBlockTranslations(QString::fromUtf8(data), asked, &error);
         });
     }},
    {QStringLiteral("api-error-message"),
     [](const QByteArray &data) {
         const QString message = apiErrorMessage(data);
         // Only the service's own text is cut; the fixed fallbacks are short anyway.
         if (firstCharacters(message, 300) != message)
             breach("an error message is at most 300 characters");
     }},
    {QStringLiteral("history-file"),
     [](const QByteArray &data) {
         QString error;
         const std::optional<HistoryItems> items = HistoryFileFormat::decode(data, &error);
         // Only a history that decodes has to survive the round trip.
         if (!items)
             return;
         const std::optional<QByteArray> written = HistoryFileFormat::encode(*items, &error);
         if (!written)
             breach("a history that was read can be written");
         // Compares the decoded items, not the bytes, so the written file may be laid out
         // differently from the input. A second decode that fails gives nullopt, which differs
         // from items and is a breach as well.
         if (HistoryFileFormat::decode(*written, &error) != items)
             breach("a history reads back as it was written");
     }},
    {QStringLiteral("settings-file"),
     [](const QByteArray &data) {
         // QBuffer takes a pointer to a non-const array, hence the copy, which has to outlive the
         // buffer.
         QByteArray bytes = data;
         QBuffer buffer(&bytes);
         buffer.open(QIODevice::ReadOnly);
         QSettings::SettingsMap map;
         // No promise is checked on the result; this entry only shows that reading comes to an end
         // without a crash.
         JsonSettingsFormat::read(buffer, map);
     }},
};
} // namespace

namespace OutsideInputReaders {

const QList<Reader> &all()
{
    return readers;
}

// The pointer leads into the constant table, so it stays valid as long as the table does and the
// caller must not delete it.
const Reader *named(const QString &name)
{
    for (const Reader &reader : readers) {
        if (reader.name == name)
            return &reader;
    }
    return nullptr;
}

} // namespace OutsideInputReaders
