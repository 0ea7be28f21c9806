/*
 * Checks how stored JSON settings turn into the values the program uses, and what a store does
 * with a settings file it cannot use. The table-driven test writes a fixture, opens a UserDefaults
 * on it, calls one Settings reader picked by name, then compares the file with what was written at
 * the start. The other tests take a store through typed writes, damaged or oversized files and
 * things that are not regular files; several open a second store on the same path, so that the
 * result comes from disk and not from memory.
 */
#include "settings/JsonSettingsFormat.h"
#include "settings/SettingsKeys.h"
#include "settings/UserDefaults.h"
#include "support/NonRegularFile.h"
#include "support/StdoutCapture.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <limits>

#include <sys/stat.h>

namespace {
using Reader = std::function<QVariant(const UserDefaults &)>;

// Turns the enum into text so that a table row can state the expected colour as a plain string and
// a failed comparison prints a readable name.
QString colorName(NeonBorderColor color)
{
    // There is no default branch, which lets a compiler with switch warnings on point here when
    // the enum gains a value.
    switch (color) {
    case NeonBorderColor::white:
        return "white";
    case NeonBorderColor::blue:
        return "blue";
    case NeonBorderColor::pink:
        return "pink";
    case NeonBorderColor::none:
        return "none";
    }
    // Only a value outside the listed enumerators gets here; the null string then matches no row's
    // expected colour.
    return {};
}

// Finds the Settings call for a row's reader name. These names are labels of this table and not
// always the stored key: "manualTrigger" reads what is stored as triggerMode, "doubleClick"
// translationClickGesture and "overlayFontSize" fontSize.
Reader readerFor(const QString &name)
{
    // Built once, at the first call, and shared by the rows after it. Each result is wrapped in a
    // QVariant, so readers of different return types fit one signature.
    static const QHash<QString, Reader> readers = {
        {"translationEngine",
         [](auto &s) { return QVariant(Settings::translationEngineRawValue(s)); }},
        {"targetLanguageCode", [](auto &s) { return QVariant(Settings::targetLanguageCode(s)); }},
        {"targetLanguageFollowsInterface",
         [](auto &s) { return QVariant(Settings::targetLanguageFollowsInterface(s)); }},
        {"manualTrigger", [](auto &s) { return QVariant(Settings::isManualTriggerMode(s)); }},
        {"doubleClick", [](auto &s) { return QVariant(Settings::usesDoubleClickGesture(s)); }},
        {"neonBorderColor",
         [](auto &s) { return QVariant(colorName(Settings::neonBorderColor(s))); }},
        {"glassOpacity", [](auto &s) { return QVariant(Settings::glassOpacity(s)); }},
        {"overlayFontSize", [](auto &s) { return QVariant(Settings::overlayFontSize(s)); }},
        {"isFontSizeAuto", [](auto &s) { return QVariant(Settings::isFontSizeAuto(s)); }},
        {"autoCopy", [](auto &s) { return QVariant(Settings::autoCopy(s)); }},
        {"autoHide", [](auto &s) { return QVariant(Settings::autoHide(s)); }},
        {"showInDock", [](auto &s) { return QVariant(Settings::showInDock(s)); }},
        {"hotkeyCode", [](auto &s) { return QVariant(Settings::hotkeyCode(s)); }},
        {"hotkeyModifiers", [](auto &s) { return QVariant(Settings::hotkeyModifiers(s)); }},
        {"microsoftApiRegion", [](auto &s) { return QVariant(Settings::microsoftApiRegion(s)); }},
        {"openAIModel", [](auto &s) { return QVariant(Settings::openAIModel(s)); }},
        {"anthropicModel", [](auto &s) { return QVariant(Settings::anthropicModel(s)); }},
        {"compatibleBaseURL", [](auto &s) { return QVariant(Settings::compatibleBaseURL(s)); }},
        {"compatibleModel", [](auto &s) { return QVariant(Settings::compatibleModel(s)); }},
    };
    // An unknown name yields an empty function, and calling that would throw, so the caller must
    // test the result first.
    return readers.value(name);
}

// Looks at the path without opening it, since opening a FIFO for reading can block until a writer
// appears. lstat also does not follow a symbolic link, so a link to a FIFO does not count; a
// missing path gives false.
bool isFifo(const QString &path)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}
} // namespace

class TestSettingsKeys : public QObject
{
    Q_OBJECT
private:
    // Holds the fixtures of the whole run and is deleted with them when the test object goes, so
    // tests must tell their files apart by name.
    QTemporaryDir m_dir;

    // Writes the bytes as they are, valid JSON or not, to a new file and returns its path. The
    // QFile closes on return, so the content is on disk before a store opens it.
    QString writeStore(const QByteArray &json)
    {
        // Counts across all tests and rows, so no two fixtures share a name: settings-1.json, then
        // settings-2.json and so on.
        static int counter = 0;
        const QString path = m_dir.filePath(QStringLiteral("settings-%1.json").arg(++counter));
        QFile file(path);
        // QVERIFY would return without a value, which does not compile in a function returning
        // QString, so a failure ends the run here.
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write the fixture");
        file.write(json);
        return path;
    }

    // The contents of every file kept aside for the store at path.
    QList<QByteArray> keptAside(const QString &path) const
    {
        QList<QByteArray> contents;
        const QDir dir(m_dir.path());
        // The whole file name starts the pattern, so copies made for settings-11.json are not
        // counted for settings-1.json.
        for (const QString &name : dir.entryList({QFileInfo(path).fileName() + ".damaged-*"})) {
            QFile kept(dir.filePath(name));
            // A copy that cannot be opened still adds an empty entry, so it shows up in the
            // comparison and is not silently skipped.
            contents.append(kept.open(QIODevice::ReadOnly) ? kept.readAll() : QByteArray());
        }
        return contents;
    }

private slots:
    void readers_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QVariant>("expected");

        const QByteArray empty = "{}";
        QTest::newRow("engine absent") << empty << "translationEngine" << QVariant(qint64(0));
        QTest::newRow("engine 5") << QByteArray(R"({"translationEngine": 5})")
                                  << "translationEngine" << QVariant(qint64(5));
        // A number too large for the type saturates: 1e300 reads as 9223372036854775807.
        QTest::newRow("engine far out of range")
            << QByteArray(R"({"translationEngine": 1e300})") << "translationEngine"
            << QVariant(std::numeric_limits<qint64>::max());
        // Text holding a number is converted for an integer setting, unlike the boolean rows
        // below, where a value of another type counts as absent.
        QTest::newRow("engine as text") << QByteArray(R"({"translationEngine": "4"})")
                                        << "translationEngine" << QVariant(qint64(4));
        QTest::newRow("target absent") << empty << "targetLanguageCode" << QVariant("zh-Hant");
        QTest::newRow("target other code passes") << QByteArray(R"({"targetLanguageCode": "fr"})")
                                                  << "targetLanguageCode" << QVariant("fr");
        QTest::newRow("follow absent")
            << empty << "targetLanguageFollowsInterface" << QVariant(true);
        QTest::newRow("follow null is absent")
            << QByteArray(R"({"targetLanguageFollowsInterface": null})")
            << "targetLanguageFollowsInterface" << QVariant(true);
        QTest::newRow("follow false") << QByteArray(R"({"targetLanguageFollowsInterface": false})")
                                      << "targetLanguageFollowsInterface" << QVariant(false);
        QTest::newRow("trigger absent") << empty << "manualTrigger" << QVariant(false);
        QTest::newRow("trigger 1")
            << QByteArray(R"({"triggerMode": 1})") << "manualTrigger" << QVariant(true);
        QTest::newRow("trigger 7 is automatic")
            << QByteArray(R"({"triggerMode": 7})") << "manualTrigger" << QVariant(false);
        QTest::newRow("gesture absent") << empty << "doubleClick" << QVariant(true);
        QTest::newRow("gesture 0")
            << QByteArray(R"({"translationClickGesture": 0})") << "doubleClick" << QVariant(false);
        QTest::newRow("gesture null is absent")
            << QByteArray(R"({"translationClickGesture": null})") << "doubleClick"
            << QVariant(true);
        QTest::newRow("gesture 5 is double")
            << QByteArray(R"({"translationClickGesture": 5})") << "doubleClick" << QVariant(true);
        QTest::newRow("border absent") << empty << "neonBorderColor" << QVariant("white");
        QTest::newRow("border pink") << QByteArray(R"({"neonBorderColor": "pink"})")
                                     << "neonBorderColor" << QVariant("pink");
        QTest::newRow("border none") << QByteArray(R"({"neonBorderColor": "none"})")
                                     << "neonBorderColor" << QVariant("none");
        QTest::newRow("border green is white") << QByteArray(R"({"neonBorderColor": "green"})")
                                               << "neonBorderColor" << QVariant("white");
        QTest::newRow("opacity absent") << empty << "glassOpacity" << QVariant(0.75);
        QTest::newRow("opacity -1")
            << QByteArray(R"({"glassOpacity": -1})") << "glassOpacity" << QVariant(0.75);
        // Zero is treated like a missing value, as is a negative one: both give 0.75, not an
        // invisible 0.
        QTest::newRow("opacity 0")
            << QByteArray(R"({"glassOpacity": 0})") << "glassOpacity" << QVariant(0.75);
        QTest::newRow("opacity 0.4")
            << QByteArray(R"({"glassOpacity": 0.4})") << "glassOpacity" << QVariant(0.4);
        QTest::newRow("font absent") << empty << "overlayFontSize" << QVariant(20.0);
        // Zero means unset and gives the default of 20. It is not clamped to the lower limit of
        // 12, as 8 is in the next row.
        QTest::newRow("font 0") << QByteArray(R"({"fontSize": 0})") << "overlayFontSize"
                                << QVariant(20.0);
        QTest::newRow("font 8 clamps")
            << QByteArray(R"({"fontSize": 8})") << "overlayFontSize" << QVariant(12.0);
        QTest::newRow("font 60 clamps")
            << QByteArray(R"({"fontSize": 60})") << "overlayFontSize" << QVariant(48.0);
        QTest::newRow("font 30") << QByteArray(R"({"fontSize": 30})") << "overlayFontSize"
                                 << QVariant(30.0);
        QTest::newRow("auto absent") << empty << "isFontSizeAuto" << QVariant(true);
        QTest::newRow("auto false")
            << QByteArray(R"({"isFontSizeAuto": false})") << "isFontSizeAuto" << QVariant(false);
        // A string is not read as a boolean: "no" gives the default, true. The number 0 in the
        // next row does the same.
        QTest::newRow("auto stored as string")
            << QByteArray(R"({"isFontSizeAuto": "no"})") << "isFontSizeAuto" << QVariant(true);
        QTest::newRow("auto stored as number")
            << QByteArray(R"({"isFontSizeAuto": 0})") << "isFontSizeAuto" << QVariant(true);
        QTest::newRow("autoCopy absent") << empty << "autoCopy" << QVariant(false);
        QTest::newRow("autoCopy true")
            << QByteArray(R"({"autoCopy": true})") << "autoCopy" << QVariant(true);
        QTest::newRow("autoHide absent") << empty << "autoHide" << QVariant(false);
        QTest::newRow("dock registered default") << empty << "showInDock" << QVariant(true);
        QTest::newRow("dock false")
            << QByteArray(R"({"showInDock": false})") << "showInDock" << QVariant(false);
        QTest::newRow("hotkey absent") << empty << "hotkeyCode" << QVariant(17);
        QTest::newRow("hotkey null is absent")
            << QByteArray(R"({"hotkeyCode": null})") << "hotkeyCode" << QVariant(17);
        QTest::newRow("dock null is the registered default")
            << QByteArray(R"({"showInDock": null})") << "showInDock" << QVariant(true);
        // Zero is a valid key code, so a stored 0 must not fall back to 17. Only an absent or null
        // value does.
        QTest::newRow("hotkey 0 stored")
            << QByteArray(R"({"hotkeyCode": 0})") << "hotkeyCode" << QVariant(0);
        QTest::newRow("modifiers absent is option")
            << empty << "hotkeyModifiers" << QVariant(qint64(1 << 19));
        QTest::newRow("modifiers 0 stored")
            << QByteArray(R"({"hotkeyModifiers": 0})") << "hotkeyModifiers" << QVariant(qint64(0));
        QTest::newRow("region absent") << empty << "microsoftApiRegion" << QVariant("global");
        // An empty string counts as a stored value and does not bring the default back; the same
        // holds for the model and URL rows below.
        QTest::newRow("region empty kept")
            << QByteArray(R"({"microsoftApiRegion": ""})") << "microsoftApiRegion" << QVariant("");
        QTest::newRow("openai model absent") << empty << "openAIModel" << QVariant("gpt-5.6-luna");
        QTest::newRow("openai model empty kept")
            << QByteArray(R"({"openAIModel": ""})") << "openAIModel" << QVariant("");
        QTest::newRow("anthropic model absent")
            << empty << "anthropicModel" << QVariant("claude-sonnet-4-6");
        QTest::newRow("compatible url absent")
            << empty << "compatibleBaseURL" << QVariant("https://openrouter.ai/api/v1");
        QTest::newRow("compatible url empty kept")
            << QByteArray(R"({"compatibleBaseURL": ""})") << "compatibleBaseURL" << QVariant("");
        QTest::newRow("compatible model absent")
            << empty << "compatibleModel" << QVariant("~openai/gpt-latest");
    }

    void readers()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, reader);
        QFETCH(QVariant, expected);
        const QString path = writeStore(stored);
        {
            UserDefaults store(path);
            // Must come before the read, because the showInDock rows with an absent or null value
            // expect the registered default.
            Settings::registerDefaults(store);
            const Reader read = readerFor(reader);
            QVERIFY2(read, qPrintable(reader));
            const QVariant actual = read(store);
            // Doubles go through QCOMPARE's tolerant comparison. Everything else is compared as
            // text, so an int 17 matches a qint64 17, while a boolean, printed as "true" or
            // "false", does not match a number.
            if (expected.typeId() == QMetaType::Double)
                QCOMPARE(actual.toDouble(), expected.toDouble());
            else
                QCOMPARE(actual.toString(), expected.toString());
            store.sync();
        }
        // Reading never writes a default, not even the registered one.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Compares parsed objects, so layout does not matter but an added, dropped or converted
        // key does: a stored "4" must still be the string "4".
        QCOMPARE(QJsonDocument::fromJson(file.readAll()).object(),
                 QJsonDocument::fromJson(stored).object());
    }

    void valuesKeepTheirTypes()
    {
        const QString path = writeStore("{}");
        {
            UserDefaults store(path);
            store.set(SettingsKeys::isFontSizeAuto, false);
            store.set(SettingsKeys::translationEngine, 3);
            store.set(SettingsKeys::glassOpacity, 0.5);
            store.set(SettingsKeys::targetLanguageCode, QStringLiteral("ja"));
            store.sync();
        }
        UserDefaults reopened(path);
        QCOMPARE(Settings::isFontSizeAuto(reopened), false);
        QCOMPARE(Settings::translationEngineRawValue(reopened), 3);
        QCOMPARE(Settings::glassOpacity(reopened), 0.5);
        QCOMPARE(Settings::targetLanguageCode(reopened), QStringLiteral("ja"));
        // Checks the raw value, not the reader's. The type matters: a false saved as 0 would read
        // back as true, as the "auto stored as number" row shows.
        QCOMPARE(reopened.object(SettingsKeys::isFontSizeAuto).typeId(), int(QMetaType::Bool));
    }

    void damagedFileIsKeptAside()
    {
        const QByteArray damaged = R"({"appLanguage": "ja", )";
        const QString path = writeStore(damaged);
        {
            UserDefaults store(path);
            // The text breaks off after a complete "ja" entry, yet nothing is salvaged from it:
            // the store starts empty.
            QVERIFY(!store.contains(SettingsKeys::appLanguage));
            store.set(SettingsKeys::autoCopy, true);
            store.sync();
        }
        // The one-element list asks for exactly one copy with the original bytes, even though the
        // store has since written a new file at the path.
        QCOMPARE(keptAside(path), QList<QByteArray> {damaged});
        UserDefaults reopened(path);
        QCOMPARE(Settings::autoCopy(reopened), true);
    }

    // Whatever sits at the settings file's place that is not a plain file stays as it is: the
    // store starts empty, keeps its changes in memory and says so once.
    void notARegularFileIsLeftAlone_data() { NonRegularFile::addRows("writes"); }
    void notARegularFileIsLeftAlone()
    {
        QFETCH(QString, kind);
        QFETCH(bool, writes);
        // A directory of its own instead of m_dir, because the listing at the end expects a single
        // entry.
        QTemporaryDir dir;
        QTemporaryDir elsewhere;
        const QString path = dir.filePath("com.qorvel.lumivane.json");
        const QString missingTarget = elsewhere.filePath("nowhere/settings.json");
        QVERIFY(NonRegularFile::place(kind, path, missingTarget));
        const QFileInfo before = NonRegularFile::snapshot(path);

        // Capturing starts before the store exists. In rows without writes, opening the store and
        // listing its keys must be enough to produce the message.
        StdoutCapture output;
        {
            UserDefaults store(path);
            QVERIFY(store.storedKeys().isEmpty());
            if (writes) {
                store.set(SettingsKeys::autoCopy, true);
                store.sync();
                // The value is still readable after sync, although the path cannot take it.
                QCOMPARE(Settings::autoCopy(store), true);
            }
        }
        QVERIFY2(output.text().contains(path + " is not a regular file"),
                 qPrintable(output.text()));
        QVERIFY(NonRegularFile::isLeftAlone(before, path, missingTarget));
        if (kind == "fifo")
            QVERIFY(isFifo(path));
        // QDir::System is needed for the listing to include FIFOs and broken links. The single
        // name shows that no ".damaged-" copy was made beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                 QStringList {"com.qorvel.lumivane.json"});
    }

    void aFileBeyondTheSizeLimitIsKeptAsideUnread()
    {
        // Valid JSON on purpose, so only its size can be the reason for refusing it: the padding
        // alone fills the limit and the text around it adds 33 bytes.
        const QByteArray huge = "{\"autoCopy\": true, \"padding\": \""
            + QByteArray(JsonSettingsFormat::maxFileBytes, 'p') + "\"}";
        const QString path = writeStore(huge);
        UserDefaults store(path);
        QVERIFY(!store.contains(SettingsKeys::autoCopy));
        // The store has written nothing by now, so looking at the file is enough to have it moved
        // aside, byte for byte.
        QCOMPARE(keptAside(path), QList<QByteArray> {huge});
    }

    void fileDamagedWhileRunningIsKeptAside()
    {
        const QString path = writeStore(R"({"autoCopy": true})");
        UserDefaults store(path);
        QCOMPARE(Settings::autoCopy(store), true);
        // The user breaks the file by hand while the program runs, then the program writes.
        const QByteArray damaged = R"({"autoCopy": true, "autoHide": tru)";
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(damaged);
        }
        // The test does not wait after the damage, so set and sync have to notice it themselves
        // before they replace the file.
        store.set(SettingsKeys::triggerMode, 1);
        store.sync();

        QCOMPARE(keptAside(path), QList<QByteArray> {damaged});
        // The new file must be readable and hold the change made after the damage.
        UserDefaults reopened(path);
        QCOMPARE(reopened.integer(SettingsKeys::triggerMode), 1);
    }
};

QTEST_GUILESS_MAIN(TestSettingsKeys)
#include "tst_SettingsKeys.moc"
