/*
 * Covers the path from a language setting to the text on screen. The first tests turn raw codes
 * and the system's preferred list into language codes without touching stored state. The later
 * ones switch the shared LocalizationManager and look at what it stores, posts and translates, and
 * also check format filling and the target language that follows the interface. The manager and
 * the standard settings are shared by the whole process, so a test that depends on a language sets
 * it first.
 */
#include "localization/AppLanguage.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizedString.h"
#include "settings/NotificationCenter.h"
#include "settings/SettingsKeys.h"
#include "settings/UserDefaults.h"
#include "support/TestEnvironment.h"

#include <QTest>

class TestAppLanguage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestEnvironment::isolate(); }
    // Qt Test calls this after each test function and also after each data row, not only at the
    // end of the run.
    void cleanup() { TestEnvironment::clearSettings(); }

    void rawValues()
    {
        QStringList raws;
        for (AppLanguage language : AppLanguages::allCases())
            raws << AppLanguages::rawValue(language);
        // These strings are also what setLanguage() writes to the settings, so changing one would
        // leave stored choices that no longer read back. The order of allCases() is fixed here as
        // well.
        QCOMPARE(raws, (QStringList {"system", "zh-Hant", "zh-Hans", "en", "ja", "ko"}));
        for (const QString &raw : raws)
            QCOMPARE(AppLanguages::rawValue(*AppLanguages::fromRawValue(raw)), raw);
        // Matching is exact: a bare language without its script, or another letter case, gives no
        // value and no nearest guess.
        QVERIFY(!AppLanguages::fromRawValue("zh").has_value());
        QVERIFY(!AppLanguages::fromRawValue("EN").has_value());
        // Unlike fromRawValue(), this reader has to return some language, so an unknown code
        // becomes system.
        QCOMPARE(AppLanguages::fromSetting("fr"), AppLanguage::system);
    }

    void systemResolution_data()
    {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("resolved");
        QTest::addColumn<QString>("bundle");
        QTest::newRow("zh-Hant-TW") << QStringList {"zh-Hant-TW", "en"} << "zh-Hant"
                                    << "zh-Hant";
        QTest::newRow("zh-Hans-CN") << QStringList {"zh-Hans-CN"} << "zh-Hans"
                                    << "zh-Hans";
        // Without a script in the tag the region decides: SG and CN give Simplified, HK gives
        // Traditional.
        QTest::newRow("zh-SG") << QStringList {"zh-SG"} << "zh-Hans"
                               << "zh-Hans";
        QTest::newRow("zh-CN") << QStringList {"zh-CN"} << "zh-Hans"
                               << "zh-Hans";
        QTest::newRow("zh-HK") << QStringList {"zh-HK"} << "zh-Hant"
                               << "zh-Hant";
        // With neither script nor region, Chinese resolves to Traditional.
        QTest::newRow("bare zh") << QStringList {"zh"} << "zh-Hant"
                                 << "zh-Hant";
        QTest::newRow("ja-JP") << QStringList {"ja-JP"} << "ja"
                               << "ja";
        QTest::newRow("ko-KR") << QStringList {"ko-KR"} << "ko"
                               << "ko";
        // A plain prefix test on "ko" would also accept "kok"; the whole language part has to
        // match.
        QTest::newRow("kok is not Korean") << QStringList {"kok-IN"} << "en"
                                           << "en";
        QTest::newRow("jam is not Japanese") << QStringList {"jam"} << "en"
                                             << "en";
        // The supported "ja" in second place is not used: an unsupported first entry goes straight
        // to English.
        QTest::newRow("fr-FR") << QStringList {"fr-FR", "ja"} << "en"
                               << "en";
        QTest::newRow("only the first counts") << QStringList {"en-US", "ja-JP"} << "en"
                                               << "en";
        // The one row where the two results differ: with no preference at all the language
        // resolves to English, while the bundle is the Traditional Chinese one.
        QTest::newRow("empty list") << QStringList {} << "en"
                                    << "zh-Hant";
    }
    void systemResolution()
    {
        QFETCH(QStringList, preferred);
        QFETCH(QString, resolved);
        QFETCH(QString, bundle);
        QCOMPARE(AppLanguages::resolvedLanguageCode(AppLanguage::system, preferred), resolved);
        QCOMPARE(AppLanguages::bundleLanguageCode(AppLanguage::system, preferred), bundle);
        // The target follows the resolved code, not the bundle, which shows in the empty-list row:
        // "en", not "zh-Hant".
        QCOMPARE(AppLanguages::targetLanguageCode(AppLanguage::system, preferred), resolved);
    }

    void fixedLanguagesIgnoreTheSystem()
    {
        // Japanese differs from all three fixed choices below, so a result that leaked from the
        // system list would show.
        const QStringList preferred {"ja-JP"};
        QCOMPARE(AppLanguages::resolvedLanguageCode(AppLanguage::korean, preferred), "ko");
        QCOMPARE(AppLanguages::bundleLanguageCode(AppLanguage::simplifiedChinese, preferred),
                 "zh-Hans");
        QCOMPARE(AppLanguages::targetLanguageCode(AppLanguage::traditionalChinese, preferred),
                 "zh-Hant");
    }

    void setLanguageStoresAndPostsOnlyOnChange()
    {
        LocalizationManager &manager = LocalizationManager::shared();
        // Starts from a known language before the observer exists, so this call is not counted
        // whether or not it posts.
        manager.setLanguage("en");
        int posts = 0;
        QObject observer;
        NotificationCenter::shared().addObserver(Notifications::appLanguageDidChange, &observer,
                                                 [&posts](const QVariant &) { ++posts; });
        // With the key gone, a needless write by the next call would bring it back and be noticed.
        UserDefaults::standard().remove(SettingsKeys::appLanguage);
        manager.setLanguage("en");
        QCOMPARE(posts, 0);
        QVERIFY(!UserDefaults::standard().contains(SettingsKeys::appLanguage));
        manager.setLanguage("ja");
        QCOMPARE(posts, 1);
        QCOMPARE(manager.language(), AppLanguage::japanese);
        QCOMPARE(UserDefaults::standard().string(SettingsKeys::appLanguage), "ja");
        // An unknown code selects system, and it is the resulting "system" that gets stored, not
        // the text passed in.
        manager.setLanguage("nonsense");
        QCOMPARE(manager.language(), AppLanguage::system);
        QCOMPARE(UserDefaults::standard().string(SettingsKeys::appLanguage), "system");
    }

    // Qt's own texts (the editors' context menu, the standard buttons) follow the interface
    // language too, from the first language on and after every change.
    void toolkitTextsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("undo");
        QTest::newRow("zh-Hant") << "zh-Hant"
                                 << "復原(&U)";
        QTest::newRow("zh-Hans") << "zh-Hans"
                                 << "撤消(&U)";
        QTest::newRow("ja") << "ja"
                            << "元に戻す(&U)";
        QTest::newRow("ko") << "ko"
                            << "실행 취소(&U)";
        // Runs right after Korean and expects Qt's source text, so a Korean catalogue left
        // installed would fail this row.
        QTest::newRow("en") << "en"
                            << "&Undo";
    }
    void toolkitTextsFollowTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, undo);
        LocalizationManager::shared().setLanguage(language);
        // "QLineEdit" is only the translation context here; no widget is created, so the test runs
        // without a GUI application.
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), undo);
    }

    void textsFollowTheLanguage()
    {
        // The lookup key is the Traditional Chinese text itself, which is why zh-Hant below
        // returns the key unchanged.
        LocalizationManager::shared().setLanguage("en");
        QCOMPARE(localizedString("翻譯歷史紀錄"), "Translation History");
        LocalizationManager::shared().setLanguage("zh-Hant");
        QCOMPARE(localizedString("翻譯歷史紀錄"), "翻譯歷史紀錄");
        LocalizationManager::shared().setLanguage("ja");
        // The format is translated first and filled afterwards, so its placeholders must survive
        // in each translation.
        QCOMPARE(localizedFormat("%@ API 錯誤 %d：%@", {"DeepL", 403, "Forbidden"}),
                 "DeepL API エラー 403：Forbidden");
    }

    void formatting_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QVariantList>("arguments");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("object and integer")
            << "%@ API 錯誤 %d：%@" << QVariantList {"DeepL", 403, "Forbidden"} << "zh-Hant"
            << "DeepL API 錯誤 403：Forbidden";
        // The locale must not add separators: 12345 stays "12345", not "12,345".
        QTest::newRow("no grouping in integers") << "%d 筆" << QVariantList {12345} << "en"
                                                 << "12345 筆";
        QTest::newRow("percent sign") << "%d%%" << QVariantList {75} << "en"
                                      << "75%";
        // Positions count from 1, so a translation can reorder its arguments: %2$@ takes "b" and
        // %1$@ takes "a".
        QTest::newRow("positional") << "%2$@ / %1$@" << QVariantList {"a", "b"} << "en"
                                    << "b / a";
        QTest::newRow("long integer") << "%ld" << QVariantList {qint64(7)} << "en"
                                      << "7";
        QTest::newRow("precision") << "%.1f" << QVariantList {0.26} << "en"
                                   << "0.3";
        // A placeholder with no argument left becomes empty text, and the rest of the format is
        // kept.
        QTest::newRow("missing argument") << "%@!" << QVariantList {} << "en"
                                          << "!";
        // A lone percent sign at the end has no conversion after it and is kept as it is.
        QTest::newRow("trailing percent") << "50%" << QVariantList {} << "en"
                                          << "50%";
    }
    void formatting()
    {
        QFETCH(QString, format);
        QFETCH(QVariantList, arguments);
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        QCOMPARE(formatString(format, arguments, locale), expected);
    }

    void targetFollowsInterface_data()
    {
        QTest::addColumn<QVariant>("follows");
        QTest::addColumn<QString>("appLanguage");
        QTest::addColumn<QString>("expectedTarget");
        // An invalid QVariant stands for a key that is not stored, which has to behave like true.
        QTest::newRow("absent follows") << QVariant() << "ko"
                                        << "ko";
        QTest::newRow("true follows") << QVariant(true) << "zh-Hans"
                                      << "zh-Hans";
        QTest::newRow("false leaves it") << QVariant(false) << "ko"
                                         << "ja";
    }
    void targetFollowsInterface()
    {
        QFETCH(QVariant, follows);
        QFETCH(QString, appLanguage);
        QFETCH(QString, expectedTarget);
        UserDefaults &store = UserDefaults::standard();
        // The target starts as Japanese, which no row uses as its interface language, so a result
        // of "ja" can only mean it was left alone.
        store.set(SettingsKeys::targetLanguageCode, "ja");
        store.set(SettingsKeys::appLanguage, appLanguage);
        if (follows.isValid())
            store.set(SettingsKeys::targetLanguageFollowsInterface, follows);
        const auto written = syncTargetLanguageWithInterface(store);
        // The returned optional holds a value exactly when the target follows the interface, so a
        // caller can tell a sync from a skip.
        QCOMPARE(written.has_value(), !follows.isValid() || follows.toBool());
        QCOMPARE(Settings::targetLanguageCode(store), expectedTarget);
    }

    void workerThreadsMayLookUp()
    {
        LocalizationManager::shared().setLanguage("en");
        QString fromWorker;
        QThread *thread
            = QThread::create([&fromWorker] { fromWorker = localizedString("翻譯歷史紀錄"); });
        thread->start();
        // A true result means the worker has finished, so fromWorker can be read below without a
        // race.
        QVERIFY(thread->wait(5000));
        delete thread;
        QCOMPARE(fromWorker, "Translation History");
    }
};

QTEST_GUILESS_MAIN(TestAppLanguage)
#include "tst_AppLanguage.moc"
