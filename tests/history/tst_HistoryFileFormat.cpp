/*
 * Pins down the JSON form of the history in both directions: the exact bytes encode writes, the
 * looser input decode accepts, and the input each of them refuses. The helpers build files from
 * one complete entry and change a single member, so a failing row points at that member. Encoding
 * and decoding report failure through an empty optional and a message, and the tests check parts
 * of that message. The remaining tests cover timestamp precision and the defaults of a new entry.
 */
#include "history/HistoryFileFormat.h"
#include "support/TestEnvironment.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTest>

#include <bit>
#include <cmath>
#include <limits>

namespace {

// A fixed id lets the expected bytes be written out literally. Entries share it unless a row
// passes another, and the format does not object to repeats.
const QUuid sampleId = QUuid::fromString(QStringLiteral("6F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8"));

// A default HistoryItem gets a random id, so the id is always overwritten here to keep the output
// predictable.
HistoryItem item(const QString &original, const QString &translated, double timestamp,
                 bool starred = false, const QUuid &id = sampleId)
{
    HistoryItem entry;
    entry.id = id;
    entry.originalText = original;
    entry.translatedText = translated;
    entry.timestamp = timestamp;
    entry.isStarred = starred;
    return entry;
}

// One complete member set as an earlier installation writes it; rows change single members.
QJsonObject completeObject()
{
    // QJsonObject keeps its members sorted by name, so files built from this have the order id,
    // isStarred, originalText, timestamp, translatedText. That differs from the order encode
    // writes, and decode has to cope with both.
    return QJsonObject {{"id", "6F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8"},
                        {"originalText", "Hello"},
                        {"translatedText", QString::fromUtf8("你好")},
                        {"timestamp", 787654321.25},
                        {"isStarred", false}};
}

QByteArray arrayOf(const QList<QJsonObject> &objects)
{
    QByteArray out = "[";
    for (const QJsonObject &object : objects) {
        // The opening bracket alone has size 1, so the comma is left out before the first object
        // only. An empty list gives "[]".
        if (out.size() > 1)
            out += ',';
        out += QJsonDocument(object).toJson(QJsonDocument::Compact);
    }
    return out + ']';
}

QJsonObject objectWith(const char *name, const QJsonValue &value)
{
    QJsonObject object = completeObject();
    // Inserting under an existing name replaces that value, while a new name such as "engine" adds
    // a sixth member.
    object.insert(QLatin1String(name), value);
    return object;
}

QJsonObject objectWithout(const char *name)
{
    QJsonObject object = completeObject();
    object.remove(QLatin1String(name));
    return object;
}

// Gives a file with a single entry, so decode's messages about it speak of entry 0.
QByteArray withMember(const char *name, const QJsonValue &value)
{
    return arrayOf({objectWith(name, value)});
}

QByteArray withoutMember(const char *name)
{
    return arrayOf({objectWithout(name)});
}

} // namespace

class TestHistoryFileFormat : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestEnvironment::isolate(); }

    void writesTheExactForm_data()
    {
        QTest::addColumn<HistoryItems>("items");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("empty history") << HistoryItems {} << QByteArray("[]");
        QTest::newRow("one entry")
            << HistoryItems {item("Hello", "Hallo", 787654321.123456, true)}
            << QByteArray("[{\"id\":\"6F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8\","
                          "\"originalText\":\"Hello\",\"translatedText\":\"Hallo\","
                          "\"timestamp\":787654321.123456,\"isStarred\":true}]");
        // Only the quotation mark, the reverse solidus and control characters are escaped;
        // CJK, emoji and the solidus stay as they are, in UTF-8.
        QTest::newRow("escapes")
            << HistoryItems {item(QString::fromUtf8("行一\n\"引號\"\\ a/b\t\x01\r\b\f"),
                                  QString::fromUtf8("譯文 🌏 \x1f"), 0.5)}
            << QByteArray("[{\"id\":\"6F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8\","
                          "\"originalText\":\"行一\\n\\\"引號\\\"\\\\ a/b\\t\\u0001\\r\\b\\f\","
                          "\"translatedText\":\"譯文 🌏 \\u001f\","
                          "\"timestamp\":0.5,\"isStarred\":false}]");
        // Whole seconds are written without a decimal point, also when negative, and the id given
        // in lower case comes out in upper case. The list order stays as it is although the second
        // entry is far older.
        QTest::newRow("whole seconds, two entries in list order")
            << HistoryItems {item("b", "B", 787654322, false,
                                  QUuid::fromString(
                                      QStringLiteral("00000000-0000-0000-0000-00000000000a"))),
                             item("a", "A", -3, false)}
            << QByteArray("[{\"id\":\"00000000-0000-0000-0000-00000000000A\","
                          "\"originalText\":\"b\",\"translatedText\":\"B\","
                          "\"timestamp\":787654322,\"isStarred\":false},"
                          "{\"id\":\"6F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8\","
                          "\"originalText\":\"a\",\"translatedText\":\"A\","
                          "\"timestamp\":-3,\"isStarred\":false}]");
    }
    void writesTheExactForm()
    {
        QFETCH(HistoryItems, items);
        QFETCH(QByteArray, expected);
        QString error;
        const std::optional<QByteArray> written = HistoryFileFormat::encode(items, &error);
        QVERIFY2(written, qPrintable(error));
        QCOMPARE(*written, expected);
        // Reading the bytes back must give equal entries, so the exact form is also shown to lose
        // nothing.
        const std::optional<HistoryItems> read = HistoryFileFormat::decode(*written, &error);
        QVERIFY2(read, qPrintable(error));
        QCOMPARE(*read, items);
    }

    void timestampsSurviveToTheLastBit()
    {
        // The fixed seed produces the same values in every run, so a failure can be repeated.
        QRandomGenerator random(20011);
        HistoryItems items;
        // These are the edges random values would hardly hit: zero, the largest double and the
        // smallest one above zero, next to ordinary timestamps with and without a fraction.
        for (double fixed :
             {0.0, 1e-9, 0.1, 787654321.0, 787654321.987654321, 1e9, 4.5e15,
              std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min()})
            items.append(item("t", "t", fixed));
        while (items.size() < 3000) {
            // Random bit patterns spread over nearly all exponents and both signs, unlike random
            // numbers from a range. Patterns that stand for NaN or infinity are skipped because
            // encode refuses them.
            const double value = std::bit_cast<double>(random.generate64());
            if (std::isfinite(value))
                items.append(item("t", "t", value));
        }
        // Adds 1000 values between 0 and 1e9, the range real timestamps fall in, which brings the
        // list to 4000 entries.
        for (int i = 0; i < 1000; ++i)
            items.append(item("t", "t", random.bounded(1e9)));
        QString error;
        const std::optional<HistoryItems> read
            = HistoryFileFormat::decode(*HistoryFileFormat::encode(items, &error), &error);
        QVERIFY2(read, qPrintable(error));
        QCOMPARE(read->size(), items.size());
        for (qsizetype i = 0; i < items.size(); ++i) {
            // Comparing bits is stricter than QCOMPARE, which accepts doubles that are merely
            // close, and it also tells -0.0 from 0.0. On failure the value is printed with 17
            // significant digits, enough to identify any double.
            QVERIFY2(std::bit_cast<quint64>(read->at(i).timestamp)
                         == std::bit_cast<quint64>(items.at(i).timestamp),
                     qPrintable(QString::number(items.at(i).timestamp, 'g', 17)));
        }
    }

    // Files as other writers produce them: any member order, blanks and indentation, escapes
    // where raw text would do, lower-case ids, whole-second timestamps, members of later
    // versions.
    void readsWhatOthersWrite_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<HistoryItems>("expected");
        // Holds what encode must produce from the entries just read. An empty value means the row
        // does not check this.
        QTest::addColumn<QByteArray>("rewritten");
        const HistoryItem hello = item("Hello", QString::fromUtf8("你好"), 787654321.25);
        const QByteArray helloWritten
            = "[{\"id\":\"6F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8\",\"originalText\":\"Hello\","
              "\"translatedText\":\"你好\",\"timestamp\":787654321.25,\"isStarred\":false}]";
        QTest::newRow("lower-case id") << withMember("id", "6f1c2a3b-4d5e-4f60-8172-93a4b5c6d7e8")
                                       << HistoryItems {hello} << helloWritten;
        // A number without a fraction must be read as a double and written back without one, so
        // only the digits ".25" vanish from the expected bytes.
        QTest::newRow("integer timestamp")
            << withMember("timestamp", 787654321)
            << HistoryItems {item("Hello", QString::fromUtf8("你好"), 787654321)}
            << QByteArray(helloWritten).replace("787654321.25", "787654321");
        QTest::newRow("unknown member is dropped at the next write")
            << withMember("engine", "deepl") << HistoryItems {hello} << helloWritten;
        QTest::newRow("members sorted by name, indented, escaped solidus and ideographs")
            << QByteArray("[\n  {\n    \"id\" : \"6F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8\",\n"
                          "    \"isStarred\" : true,\n    \"originalText\" : \"a\\/b\",\n"
                          "    \"timestamp\" : 7.8765432125e8,\n"
                          "    \"translatedText\" : \"\\u4f60\\u597d\"\n  }\n]\n")
            << HistoryItems {item("a/b", QString::fromUtf8("你好"), 787654321.25, true)}
            << QByteArray("[{\"id\":\"6F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8\","
                          "\"originalText\":\"a/b\",\"translatedText\":\"你好\","
                          "\"timestamp\":787654321.25,\"isStarred\":true}]");
        QTest::newRow("empty array") << QByteArray(" [ ] ") << HistoryItems {} << QByteArray("[]");
        // The file's order stands: no sorting, no removal of equal entries.
        QTest::newRow("order and repeats kept")
            << arrayOf({completeObject(), objectWith("timestamp", 9.5), completeObject()})
            << HistoryItems {hello, item("Hello", QString::fromUtf8("你好"), 9.5), hello}
            << QByteArray();
    }
    void readsWhatOthersWrite()
    {
        QFETCH(QByteArray, file);
        QFETCH(HistoryItems, expected);
        QFETCH(QByteArray, rewritten);
        QString error;
        const std::optional<HistoryItems> read = HistoryFileFormat::decode(file, &error);
        QVERIFY2(read, qPrintable(error));
        QCOMPARE(*read, expected);
        // Only the row about order and repeats leaves this empty. The empty-array row expects the
        // two bytes "[]", so it is still checked.
        if (!rewritten.isEmpty())
            QCOMPARE(*HistoryFileFormat::encode(*read, &error), rewritten);
    }

    void rejectsWholeFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        // Only a part of the message, enough to tell which rule refused the file.
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty file") << QByteArray() << "not valid JSON";
        QTest::newRow("blanks only") << QByteArray(" \n") << "not valid JSON";
        QTest::newRow("top-level object") << QByteArray("{}") << "not an array";
        QTest::newRow("top-level object of an entry")
            << QJsonDocument(completeObject()).toJson() << "not an array";
        // With members sorted by name, the first 60 bytes end within the value of isStarred, after
        // "fa". The cut falls inside a token, as it may in a half-written file.
        QTest::newRow("cut off half-way")
            << withMember("originalText", "long text").left(60) << "not valid JSON";
        QTest::newRow("garbage after the array") << QByteArray("[] []") << "not valid JSON";
        // The bytes 0xFF and 0xFE cannot occur in UTF-8, so the string is refused rather than read
        // with replacement characters.
        QTest::newRow("invalid UTF-8") << QByteArray("[\"\xff\xfe\"]") << "not valid JSON";
        QTest::newRow("element is a number") << QByteArray("[1]") << "Entry 0 is not an object";
        QTest::newRow("element is null") << QByteArray("[null]") << "Entry 0 is not an object";
        // Each of the five members gets two rows, because a missing member and a null one are
        // reported with different messages. Neither is filled in with a default.
        for (const char *name :
             {"id", "originalText", "translatedText", "timestamp", "isStarred"}) {
            QTest::addRow("missing %s", name)
                << withoutMember(name) << QStringLiteral("has no \"%1\"").arg(name);
            QTest::addRow("null %s", name)
                << withMember(name, QJsonValue::Null) << QStringLiteral("\"%1\" is null").arg(name);
        }
        QTest::newRow("id as number") << withMember("id", 7) << "\"id\" is not a string";
        QTest::newRow("text as number") << withMember("originalText", 7) << "is not a string";
        QTest::newRow("translation as array")
            << withMember("translatedText", QJsonArray {"a"}) << "is not a string";
        QTest::newRow("timestamp as text")
            << withMember("timestamp", "787654321") << "\"timestamp\" is not a number";
        // There is no conversion between types: 1 and "true" are both refused where a boolean
        // belongs.
        QTest::newRow("star as number") << withMember("isStarred", 1) << "is not true or false";
        QTest::newRow("star as text") << withMember("isStarred", "true") << "is not true or false";
        // QUuid's own parser takes the braced form, so this row requires a check of the id's form
        // beyond that parser.
        QTest::newRow("id in braces")
            << withMember("id", "{6F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8}") << "not a valid UUID";
        QTest::newRow("id without hyphens")
            << withMember("id", "6F1C2A3B4D5E4F60817293A4B5C6D7E8") << "not a valid UUID";
        QTest::newRow("id with a non-hex digit")
            << withMember("id", "6F1C2A3B-4D5E-4F60-8172-93A4B5C6D7EG") << "not a valid UUID";
        QTest::newRow("id one digit short")
            << withMember("id", "6F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E") << "not a valid UUID";
        // The text still has 36 characters, with groups of 7, 5, 4, 4 and 12 digits. A check of
        // length and digits alone would let it pass.
        QTest::newRow("id hyphens shifted")
            << withMember("id", "6F1C2A3-B4D5E-4F60-8172-93A4B5C6D7E8") << "not a valid UUID";
        QTest::newRow("empty id") << withMember("id", "") << "not a valid UUID";
        for (const char *number : {"1e400", "-1e400", "NaN", "Infinity", "-Infinity"}) {
            // QJsonValue cannot carry these numbers, so a placeholder is written first and its
            // digits are replaced in the text. This works because 123456 occurs nowhere else in
            // the entry. 1e400 is valid JSON syntax but beyond the largest double, about 1.8e308.
            QTest::addRow("timestamp %s", number)
                << QByteArray(withMember("timestamp", 123456).replace("123456", number))
                << "not valid JSON";
        }
        // One faulty entry spoils the file, however many good ones come before it.
        QTest::newRow("second of three entries without isStarred")
            << arrayOf({completeObject(), objectWithout("isStarred"), completeObject()})
            << "Entry 1 has no \"isStarred\"";
    }
    void rejectsWholeFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, reason);
        QString error;
        // A refusal yields no list at all, so a caller cannot mistake the good entries for the
        // whole history.
        QVERIFY(!HistoryFileFormat::decode(file, &error));
        QVERIFY2(error.contains(reason), qPrintable(error));
    }

    void refusesTimestampsJsonCannotHold_data()
    {
        QTest::addColumn<double>("timestamp");
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
        QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity();
    }
    void refusesTimestampsJsonCannotHold()
    {
        QFETCH(double, timestamp);
        QString error;
        // The good entry comes first, so encode must give up on the whole list even after an entry
        // it could write. The message has to name the id in its upper-case form.
        QVERIFY(!HistoryFileFormat::encode({item("a", "b", 1), item("a", "b", timestamp)}, &error));
        QVERIFY2(error.contains("6F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8"), qPrintable(error));
    }

    void newEntriesGetDistinctIdsAndTheCurrentTime()
    {
        const double before = HistoryItem::currentTimestamp();
        const HistoryItem first;
        const HistoryItem second;
        QVERIFY(first.id != second.id);
        // Random is version 4, which tells a generated id from a null one or a name-based one.
        QCOMPARE(first.id.version(), QUuid::Random);
        // 2001-01-01 is 978307200 seconds after the Unix epoch.
        const double unixNow = QDateTime::currentMSecsSinceEpoch() / 1000.0;
        // Timestamps count seconds from 2001, so adding the offset gives Unix time: 787654321
        // corresponds to 1765961521. The five seconds leave room for a slow machine between the
        // two clock readings.
        QVERIFY(std::abs(before + 978307200.0 - unixNow) < 5);
    }
};

QTEST_GUILESS_MAIN(TestHistoryFileFormat)
#include "tst_HistoryFileFormat.moc"
