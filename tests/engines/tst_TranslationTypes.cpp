/*
 * Checks how a stored engine number becomes an engine and how provider errors become text in the
 * interface language. The tests are data-driven: a _data slot fills a table, and the slot of the
 * same name runs once per row. They share LocalizationManager's language, so a test that needs a
 * certain language sets it before it reads a text, or relies on the zh-Hant that cleanup leaves
 * behind.
 */
#include "engines/TranslationEngine.h"
#include "engines/TranslationManager.h"
#include "engines/TranslationProviderError.h"
#include "localization/LocalizationManager.h"
#include "support/TestEnvironment.h"

#include <QTest>

// Test columns are typed through Qt's meta-type system; this declaration lets addColumn and QFETCH
// carry the error by value.
Q_DECLARE_METATYPE(TranslationProviderError)

class TestTranslationTypes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestEnvironment::isolate(); }
    // QTest calls this after each data row too, so a row that switched to ja or ko does not leak
    // into the next one.
    void cleanup() { LocalizationManager::shared().setLanguage(QStringLiteral("zh-Hant")); }

    void storedEngineValue_data()
    {
        QTest::addColumn<qint64>("raw");
        QTest::addColumn<int>("expected"); // -1: no engine
        // The values 0 to 7 each name an engine and must come back unchanged from the round trip.
        for (int raw = 0; raw < 8; ++raw)
            QTest::addRow("%d", raw) << qint64(raw) << raw;
        QTest::newRow("8") << qint64(8) << -1;
        QTest::newRow("100") << qint64(100) << -1;
        QTest::newRow("-1") << qint64(-1) << -1;
        // The low 32 bits of 2^32 are all zero, so a narrowing to int before the range check would
        // accept it as engine 0.
        QTest::newRow("2^32") << (qint64(1) << 32) << -1;
    }
    void storedEngineValue()
    {
        QFETCH(qint64, raw);
        QFETCH(int, expected);
        const std::optional<TranslationEngine> engine = TranslationEngines::fromRawValue(raw);
        QCOMPARE(engine ? TranslationEngines::rawValue(*engine) : -1, expected);
        // A number without an engine falls back to apple: 100 gives an empty optional above and
        // apple here.
        QCOMPARE(TranslationEngines::effective(raw), engine.value_or(TranslationEngine::apple));
    }

    void providerErrorDescriptions_data()
    {
        QTest::addColumn<TranslationProviderError>("error");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        // Both rows below use this one value, so the difference between their texts comes from the
        // language alone.
        const auto forbidden
            = TranslationProviderError::requestFailed("DeepL", 403, QStringLiteral("Forbidden"));
        QTest::newRow("request failed")
            << forbidden << "zh-Hant" << QStringLiteral("DeepL API 錯誤 403：Forbidden");
        QTest::newRow("request failed, English")
            << forbidden << "en" << QStringLiteral("DeepL API error 403: Forbidden");
        // Five digits are enough to reveal a grouping separator, as in 12,345.
        QTest::newRow("a large status is one plain number")
            << TranslationProviderError::requestFailed("Gemini", 12345, QStringLiteral("x")) << "en"
            << QStringLiteral("Gemini API error 12345: x");
        QTest::newRow("invalid response")
            << TranslationProviderError::invalidResponse("Google Cloud") << "zh-Hant"
            << QStringLiteral("Google Cloud 回應格式無法解析");
        QTest::newRow("invalid response, English")
            << TranslationProviderError::invalidResponse("Google Cloud") << "en"
            << QStringLiteral("Could not read the Google Cloud response");
        // The program's own provider names are looked up, and none says "API" twice.
        const auto compatible401
            = TranslationProviderError::requestFailed("相容 API", 401, QStringLiteral("bad key"));
        // The name goes in as 相容 API and comes out translated. DeepL gets an "API" added after it,
        // while this name already ends in one.
        QTest::newRow("compatible endpoint, English")
            << compatible401 << "en" << QStringLiteral("OpenAI-compatible API error 401: bad key");
        QTest::newRow("compatible endpoint, Traditional Chinese")
            << compatible401 << "zh-Hant" << QStringLiteral("相容 API 錯誤 401：bad key");
        QTest::newRow("compatible endpoint, Japanese")
            << compatible401 << "ja" << QStringLiteral("OpenAI 互換 API エラー 401：bad key");
        QTest::newRow("unreadable compatible reply, English")
            << TranslationProviderError::invalidResponse("相容 API") << "en"
            << QStringLiteral("Could not read the OpenAI-compatible API response");
        QTest::newRow("unreadable block reply, Korean")
            << TranslationProviderError::invalidResponse("AI 翻譯") << "ko"
            << QStringLiteral("AI 번역 응답 형식을 해석할 수 없습니다");
        // A message without a translation is shown as it was given, even in Japanese.
        QTest::newRow("configuration message no table holds")
            << TranslationProviderError::invalidConfiguration("No such text here") << "ja"
            << QStringLiteral("No such text here");
    }
    void providerErrorDescriptions()
    {
        QFETCH(TranslationProviderError, error);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        // The errors were built while the table was filled, so the language set here can only
        // matter when the description is read.
        LocalizationManager::shared().setLanguage(language);
        QCOMPARE(error.errorDescription(), expected);
        // The conversion to AppError must not change the wording.
        QCOMPARE(error.toAppError().description(), expected);
    }

    void missingKeyTextsNameTheProviderOnce_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Traditional Chinese") << "zh-Hant"
                                             << "請至設定填入 相容 API Key";
        QTest::newRow("English") << "en"
                                 << "Enter your OpenAI-compatible API Key in Settings";
        QTest::newRow("Korean") << "ko"
                                << "설정에서 OpenAI 호환 API Key를 입력하세요";
    }
    void missingKeyTextsNameTheProviderOnce()
    {
        QFETCH(QString, language);
        LocalizationManager::shared().setLanguage(language);
        const AppError error = TranslationManager::missingAPIKeyError(QStringLiteral("相容 API"));
        // QTEST compares with the "expected" column directly, which is why that column has no
        // QFETCH.
        QTEST(error.description(), "expected");
        // The domain keeps the provider name as passed in, whatever the language of the
        // description.
        QCOMPARE(error.domain, QStringLiteral("相容 API"));
    }

    // The error a completion carries is built once but read later, after the user may have
    // switched the interface language.
    void convertedErrorSpeaksTheLanguageOfItsReading()
    {
        // Built while zh-Hant is set, as the first description below shows.
        const AppError converted
            = TranslationProviderError::requestFailed("DeepL", 403, QStringLiteral("Forbidden"))
                  .toAppError();
        QCOMPARE(converted.domain, QStringLiteral("TranslationProviderError"));
        QCOMPARE(converted.code, 1);
        QCOMPARE(converted.description(), QStringLiteral("DeepL API 錯誤 403：Forbidden"));
        LocalizationManager::shared().setLanguage(QStringLiteral("en"));
        // The same object now answers in English, so it cannot hold a finished text from its
        // construction.
        QCOMPARE(converted.description(), QStringLiteral("DeepL API error 403: Forbidden"));
    }
};

// Runs with a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestTranslationTypes)
#include "tst_TranslationTypes.moc"
