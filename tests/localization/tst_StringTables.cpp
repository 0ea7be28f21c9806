/*
 * Checks the lookup rules on small fixture tables, then the application's real tables in two ways:
 * the translation sources must list the same texts, and the compiled tables must be reachable at
 * run time. The lookup tries a language's own table, then in some cases English, and finally
 * returns the key itself. Because a miss gives back the key, a result that differs from the key is
 * proof that a table was found.
 */
#include "localization/StringTables.h"

#include <QFile>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

namespace {
// The source texts of one table, in order; a message that holds more or fewer than one source
// and one translation fails the test, since the table compiler keeps only one of them.
QStringList sourcesOf(const QString &path)
{
    QFile file(path);
    // The error text is returned as if it were a source. It contains the path, so two files that
    // cannot be opened still give different lists.
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("cannot open ") + path};
    QStringList sources;
    QXmlStreamReader xml(&file);
    int sourcesInMessage = 0, translationsInMessage = 0;
    while (!xml.atEnd()) {
        // atEnd also becomes true on a parse error, so malformed XML ends the loop and is reported
        // after it.
        xml.readNext();
        // Counts restart with each message and are judged at its end tag. Sources "A" and "B" with
        // one translation add "A", "B" and then "a message with 2 sources and 1 translations after
        // B". Only the presence of a translation element is counted, not its text. If no source
        // has been read yet, value() gets index -1 and returns an empty string.
        if (xml.isStartElement() && xml.name() == QLatin1String("message"))
            sourcesInMessage = translationsInMessage = 0;
        else if (xml.isStartElement() && xml.name() == QLatin1String("source"))
            ++sourcesInMessage, sources.append(xml.readElementText());
        else if (xml.isStartElement() && xml.name() == QLatin1String("translation"))
            ++translationsInMessage;
        else if (xml.isEndElement() && xml.name() == QLatin1String("message")
                 && (sourcesInMessage != 1 || translationsInMessage != 1))
            sources.append(QStringLiteral("a message with %1 sources and %2 translations after ")
                               .arg(sourcesInMessage)
                               .arg(translationsInMessage)
                           + sources.value(sources.size() - 1));
    }
    if (xml.hasError())
        sources.append(xml.errorString());
    return sources;
}
} // namespace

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
        // A language without a table does not fall back to English, although the English table has
        // this key.
        QTest::newRow("missing table gives the key") << "ko"
                                                     << "設定"
                                                     << "設定";
        QTest::newRow("Traditional Chinese override") << "zh-Hant"
                                                      << "覆寫"
                                                      << "覆寫後的文字";
        // The key is already Traditional Chinese, so it serves better than an English text.
        QTest::newRow("Traditional Chinese never falls back to English") << "zh-Hant"
                                                                         << "只有英文"
                                                                         << "只有英文";
    }
    void lookUp()
    {
        QFETCH(QString, code);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        // The language code takes the place of %1 in the path.
        const StringTables tables(QStringLiteral(":/fixture-i18n/fixture_%1.qm"));
        QCOMPARE(tables.lookUp(key, code), expected);
    }

    // Every interface text is in each language's table, once.
    void bundledTablesHoldTheSameTexts()
    {
        // The folder is fixed when the test is built, so the source tree must still be there when
        // it runs.
        const QString folder = QStringLiteral(LUMIVANE_SOURCE_DIR "/resources/translations/");
        QStringList english = sourcesOf(folder + QStringLiteral("lumivane_en.ts"));
        // A set drops duplicates, so equal sizes mean that no text occurs twice.
        QCOMPARE(QSet<QString>(english.begin(), english.end()).size(), english.size());
        english.sort();
        for (const char *code : {"zh-Hans", "ja", "ko"}) {
            QStringList sources = sourcesOf(folder + QStringLiteral("lumivane_%1.ts").arg(code));
            // Sorting ignores the order in the files but keeps duplicates, so a text listed twice
            // in one language makes its list differ from the English one.
            sources.sort();
            QCOMPARE(sources, english);
        }
    }

    void bundledTablesAreShipped()
    {
        const StringTables &tables = StringTables::bundled();
        // Traditional Chinese is left out, since its texts may equal their keys and would prove
        // nothing.
        for (const char *code : {"zh-Hans", "en", "ja", "ko"}) {
            QVERIFY2(tables.lookUp(QStringLiteral("%@ 回應格式無法解析"), QLatin1String(code))
                         != QStringLiteral("%@ 回應格式無法解析"),
                     code);
        }
    }
};

QTEST_GUILESS_MAIN(TestStringTables)
#include "tst_StringTables.moc"
