#include "localization/StringTables.h"

#include <QTest>

class TestStringTables : public QObject
{
    Q_OBJECT
private slots:
    void lookUp_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("own table") << "ja"
                                   << "設定"
                                   << "設定（日本語）";
        QTest::newRow("miss falls back to English") << "ja"
                                                    << "只有英文"
                                                    << "English only";
        QTest::newRow("miss everywhere gives the key") << "ja"
                                                       << "沒有的字"
                                                       << "沒有的字";
        QTest::newRow("English table") << "en"
                                       << "設定"
                                       << "Settings";
        QTest::newRow("missing table gives the key") << "ko"
                                                     << "設定"
                                                     << "設定";
        QTest::newRow("Traditional Chinese override") << "zh-Hant"
                                                      << "覆寫"
                                                      << "覆寫後的文字";
        QTest::newRow("Traditional Chinese never falls back to English") << "zh-Hant"
                                                                         << "只有英文"
                                                                         << "只有英文";
    }
    void lookUp()
    {
        QFETCH(QString, code);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        const StringTables tables(QStringLiteral(":/fixture-i18n/fixture_%1.qm"));
        QCOMPARE(tables.lookUp(key, code), expected);
    }

    void bundledTablesAreShipped()
    {
        const StringTables &tables = StringTables::bundled();
        for (const char *code : {"zh-Hans", "en", "ja", "ko"}) {
            QVERIFY2(tables.lookUp(QStringLiteral("%@ 回應格式無法解析"), QLatin1String(code))
                         != QStringLiteral("%@ 回應格式無法解析"),
                     code);
        }
    }
};

QTEST_GUILESS_MAIN(TestStringTables)
#include "tst_StringTables.moc"
