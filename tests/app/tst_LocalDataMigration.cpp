/*
 * Checks how the history and preferences of earlier data folders are brought over to the current
 * ones. Each migration test builds a throwaway home with TemporaryHome, lays out candidate files,
 * runs the migration and looks at what is left on disk or in the store. A history is taken whole
 * from the first usable candidate, and only if nothing is at the destination, while preferences
 * are merged key by key from several files. Skipped history sources are reported on standard
 * output, so those tests capture it. TemporaryHome changes XDG_DATA_HOME for the whole process and
 * must therefore exist before the migration runs or a destination is asked for.
 */
#include "app/LocalDataMigration.h"
#include "history/HistoryFileFormat.h"
#include "settings/UserDefaults.h"
#include "support/NonRegularFile.h"
#include "support/StdoutCapture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <sys/stat.h>

namespace {

// The migration is only ever told the current identifier. The legacy one is used here to lay out
// files that the migration has to find by itself.
const QString current = QStringLiteral("com.qorvel.lumivane");
const QString legacy = QStringLiteral("com.qorvel.Clarivoxen");

// A history of one entry whose source text names where the file was found.
QByteArray historyMarked(const QString &marker)
{
    HistoryItem item;
    item.id = QUuid::createUuid();
    item.originalText = marker;
    item.translatedText = QStringLiteral("translation");
    item.timestamp = 1700000000;
    QString error;
    return *HistoryFileFormat::encode({item}, &error);
}

// Returns nothing because QVERIFY leaves its function with a plain return. The file closes at the
// end of the scope, so the data is on disk before the migration reads it.
void writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}

QByteArray jsonObject(const QVariantMap &values)
{
    // A variant holding nullptr turns into a JSON null here, which the "a null is no value" row
    // depends on.
    return QJsonDocument(QJsonObject::fromVariantMap(values)).toJson();
}

// A home folder of its own whose data folder ($XDG_DATA_HOME) is `dataHome` inside it.
class TemporaryHome
{
public:
    explicit TemporaryHome(const QString &dataHome = QStringLiteral(".local/share"))
        : m_savedDataHome(qgetenv("XDG_DATA_HOME"))
    {
        // m_dir is already constructed at this point, so path() gives a full path inside the
        // temporary folder. The folder named by dataHome is not created here.
        qputenv("XDG_DATA_HOME", path(dataHome).toLocal8Bit());
    }
    // The variable is put back before m_dir deletes the folder, so it does not go on naming a
    // folder that is gone.
    ~TemporaryHome() { qputenv("XDG_DATA_HOME", m_savedDataHome); }

    QString path(const QString &relative = {}) const
    {
        return relative.isEmpty() ? m_dir.path() : m_dir.path() + QLatin1Char('/') + relative;
    }
    QString destination() const
    {
        // Read from the environment, so it follows the dataHome given to the constructor and is
        // valid only while this object lives. With flatpakData it lies under .var/app inside the
        // temporary home.
        return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Lumivane/history.json");
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_savedDataHome;
};

// Passing this as dataHome is how a test plays the sandboxed program; the default .local/share
// plays the program outside a sandbox.
const QString flatpakData = QStringLiteral(".var/app/com.qorvel.lumivane/data");
const QString legacyFlatpakData = QStringLiteral(".var/app/com.qorvel.Clarivoxen/data");

} // namespace

class TestLocalDataMigration : public QObject
{
    Q_OBJECT
private slots:
    void history_data()
    {
        // Where the data folder is, which history files exist (relative path → marker), and
        // which marker the destination ends with (empty: no destination).
        QTest::addColumn<QString>("dataHome");
        // A QVariantMap is sorted by key, so the files are written in path order, and the order in
        // which a row lists them says nothing about which should win.
        QTest::addColumn<QVariantMap>("files");
        QTest::addColumn<QString>("expected");

        QTest::newRow("nothing anywhere") << ".local/share" << QVariantMap {} << "";
        QTest::newRow("outside a sandbox the data folder itself is no source")
            << ".local/share"
            << QVariantMap {{".local/share/Clarivoxen/history.json", "own folder"},
                            {legacyFlatpakData + "/Lumivane/history.json", "legacy sandbox"}}
            << "legacy sandbox";
        // With the data folder inside the sandbox, the home's .local/share is no longer the
        // program's own folder and becomes the first source. In the row above it was the data
        // folder itself, so its file was passed over.
        QTest::newRow("in a sandbox the home folder's data comes before a legacy sandbox")
            << flatpakData
            << QVariantMap {{".local/share/Clarivoxen/history.json", "home"},
                            {legacyFlatpakData + "/Lumivane/history.json", "legacy sandbox"}}
            << "home";
        QTest::newRow("Lumivane before Clarivoxen in one folder")
            << flatpakData
            << QVariantMap {{".local/share/Clarivoxen/history.json", "Clarivoxen"},
                            {".local/share/Lumivane/history.json", "Lumivane"}}
            << "Lumivane";
        // The folder outranks the file's place within it: the legacy sandbox holds the preferred
        // Lumivane name and the current one only the Clarivoxen name, yet the current sandbox
        // wins.
        QTest::newRow("the current sandbox before the legacy one")
            << ".local/share"
            << QVariantMap {{legacyFlatpakData + "/Lumivane/history.json", "legacy"},
                            {flatpakData + "/Clarivoxen/history.json", "current"}}
            << "current";
        QTest::newRow("an existing history is never replaced")
            << ".local/share"
            << QVariantMap {{".local/share/Lumivane/history.json", "existing"},
                            {legacyFlatpakData + "/Lumivane/history.json", "legacy"}}
            << "existing";
    }
    void history()
    {
        QFETCH(QString, dataHome);
        QFETCH(QVariantMap, files);
        QFETCH(QString, expected);
        const TemporaryHome home(dataHome);
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            writeFile(home.path(it.key()), historyMarked(it.value().toString()));
        // Must be noted before the migration runs, as afterwards a copied history and one that was
        // there already look alike.
        const bool existed = QFileInfo::exists(home.destination());

        const QStringList lines = capturedStdout(
            [&] { LocalDataMigration::migrateHistoryIfNeeded(current, home.path()); });

        // A successful copy and a run with nothing to do are both silent; only skipped sources
        // print a line.
        QCOMPARE(lines, QStringList {});
        if (expected.isEmpty()) {
            QVERIFY(!QFileInfo::exists(home.destination()));
            return;
        }
        QFile copied(home.destination());
        QVERIFY(copied.open(QIODevice::ReadOnly));
        QString error;
        const auto items = HistoryFileFormat::decode(copied.readAll(), &error);
        QVERIFY2(items, qPrintable(error));
        QCOMPARE(items->first().originalText, expected);
        // 0x0077 covers the read, write and execute bits of group and others, so a migrated
        // history must be open to its owner alone. A history that existed before was made by
        // writeFile with ordinary permissions and is not held to this.
        if (!existed)
            QCOMPARE(copied.permissions() & 0x0077, QFileDevice::Permissions {});
        // Nothing but the history is left beside it: the copy was renamed into place.
        QCOMPARE(QDir(QFileInfo(home.destination()).absolutePath()).entryList(QDir::Files),
                 QStringList {"history.json"});
    }

    void damagedSourceIsSkippedWithItsLine()
    {
        const TemporaryHome home(flatpakData);
        const QString damaged = home.path(".local/share/Lumivane/history.json");
        // The array is never closed, so it does not parse. The file sits under the preferred name
        // in the first source folder, which means the migration meets it before the good one and
        // has to go on after it fails.
        writeFile(damaged, "[{\"id\": 1}");
        writeFile(home.path(".local/share/Clarivoxen/history.json"), historyMarked("good"));

        const QStringList lines = capturedStdout(
            [&] { LocalDataMigration::migrateHistoryIfNeeded(current, home.path()); });

        QCOMPARE(lines.size(), 1);
        // Only the start of the line is compared, because the reason after the colon is left open
        // here.
        QVERIFY2(lines.first().startsWith("Local data migration skipped history source " + damaged
                                          + ": "),
                 qPrintable(lines.first()));
        QVERIFY(QFileInfo::exists(home.destination()));
        // A skipped source stays where it is, so the user's damaged history is not lost.
        QVERIFY(QFileInfo::exists(damaged));
    }

    // A FIFO, a device, a folder or a link to nothing is no history to copy: it is skipped with
    // its line and the next candidate is taken.
    void aCandidateThatIsNoFileIsSkippedWithItsLine_data() { NonRegularFile::addRows("unused"); }
    void aCandidateThatIsNoFileIsSkippedWithItsLine()
    {
        QFETCH(QString, kind);
        const TemporaryHome home(flatpakData);
        const QTemporaryDir elsewhere;
        const QString candidate = home.path(".local/share/Lumivane/history.json");
        QVERIFY(QDir().mkpath(QFileInfo(candidate).absolutePath()));
        // The nowhere folder is not created here, so a migration that wrote through a dangling
        // link would have to leave something behind in a place that should stay empty.
        const QString missingTarget = elsewhere.filePath("nowhere/history.json");
        QVERIFY(NonRegularFile::place(kind, candidate, missingTarget));
        // Taken before the migration so that isLeftAlone has a state to compare with.
        const QFileInfo before = NonRegularFile::snapshot(candidate);
        writeFile(home.path(".local/share/Clarivoxen/history.json"), historyMarked("good"));

        const QStringList lines = capturedStdout(
            [&] { LocalDataMigration::migrateHistoryIfNeeded(current, home.path()); });

        // The full line is compared here, reason included. For a FIFO this also shows that the
        // kind of file is settled without a blocking read, which would never return with no writer
        // at the other end.
        QCOMPARE(lines,
                 QStringList {"Local data migration skipped history source " + candidate + ": "
                              + candidate + " is not a regular file."});
        QVERIFY(NonRegularFile::isLeftAlone(before, candidate, missingTarget));
        QFile copied(home.destination());
        QVERIFY(copied.open(QIODevice::ReadOnly));
        QVERIFY(copied.readAll().contains("good"));
    }

    // Whatever is at the destination, a link to nothing too, counts as a history there: the
    // migration neither writes through it nor replaces it.
    void nothingIsWrittenThroughTheDestination_data() { NonRegularFile::addRows("unused"); }
    void nothingIsWrittenThroughTheDestination()
    {
        QFETCH(QString, kind);
        const TemporaryHome home(flatpakData);
        const QTemporaryDir elsewhere;
        QVERIFY(QDir().mkpath(QFileInfo(home.destination()).absolutePath()));
        const QString missingTarget = elsewhere.filePath("nowhere/history.json");
        // A check that follows links, as QFileInfo::exists does, reports a link to nothing as
        // absent. The migration has to notice the link itself, or it would take the destination
        // for free.
        QVERIFY(NonRegularFile::place(kind, home.destination(), missingTarget));
        const QFileInfo before = NonRegularFile::snapshot(home.destination());
        // A sound source is available, so the occupied destination is the only thing that can keep
        // the migration from copying.
        writeFile(home.path(legacyFlatpakData + "/Lumivane/history.json"), historyMarked("old"));

        const QStringList lines = capturedStdout(
            [&] { LocalDataMigration::migrateHistoryIfNeeded(current, home.path()); });

        // An occupied destination is no skipped source, so nothing is printed, just as with an
        // ordinary existing history.
        QCOMPARE(lines, QStringList {});
        QVERIFY(NonRegularFile::isLeftAlone(before, home.destination(), missingTarget));
    }

    void unwritableDestinationSkipsEverySourceAndStartsNothing()
    {
        const TemporaryHome home;
        // A file where the history folder belongs: the folder cannot be made.
        writeFile(home.path(".local/share/Lumivane"), "in the way");
        // Both sources are valid, so each is tried and fails only when the destination's folder
        // cannot be made. That gives two lines, the current sandbox before the legacy one.
        const QString first = home.path(flatpakData + "/Lumivane/history.json");
        const QString second = home.path(legacyFlatpakData + "/Clarivoxen/history.json");
        writeFile(first, historyMarked("first"));
        writeFile(second, historyMarked("second"));

        const QStringList lines = capturedStdout(
            [&] { LocalDataMigration::migrateHistoryIfNeeded(current, home.path()); });

        QCOMPARE(lines.size(), 2);
        QVERIFY(lines.at(0).startsWith("Local data migration skipped history source " + first));
        QVERIFY(lines.at(1).startsWith("Local data migration skipped history source " + second));
    }

    void sourceFoldersAreUniqueInOrder()
    {
        // /a/./b/ and /a/x/../b both reduce to /a/b, which is already in the list, so the first
        // spelling stays in its place and the later ones are dropped.
        QCOMPARE(LocalDataMigration::uniqueByStandardizedPath(
                     {"/a/b", "/c", "/a/./b/", "/a/x/../b", "/d"}),
                 (QStringList {"/a/b", "/c", "/d"}));
        const TemporaryHome home;
        // .local/share is listed even though it is the data folder of this home. Passing over the
        // program's own folder, as the history rows expect, is therefore not done by this list.
        QCOMPARE(LocalDataMigration::historySourceDirectories(current, home.path()),
                 (QStringList {home.path(".local/share"), home.path(flatpakData),
                               home.path(legacyFlatpakData)}));
    }

    void preferences_data()
    {
        // Which settings files hold which values, what the store holds before, and what it
        // must hold after.
        QTest::addColumn<QVariantMap>("files");
        QTest::addColumn<QVariantMap>("before");
        QTest::addColumn<QVariantMap>("after");

        const QString ownFile = ".config/" + current + ".json";
        const QString legacyFile = ".config/" + legacy + ".json";
        const QString legacySandbox = ".var/app/" + legacy + "/config/" + legacy + ".json";

        QTest::newRow("an absent key is copied")
            << QVariantMap {{legacyFile, QVariantMap {{"glassOpacity", 0.5}}}} << QVariantMap {}
            << QVariantMap {{"glassOpacity", 0.5}};
        QTest::newRow("a key the store has stays")
            << QVariantMap {{legacyFile, QVariantMap {{"glassOpacity", 0.5}}}}
            << QVariantMap {{"glassOpacity", 0.9}} << QVariantMap {{"glassOpacity", 0.9}};
        // The identifier counts for more than the location: the current sandbox's file beats the
        // legacy file in .config, so fontSize ends as 18 and not 30.
        QTest::newRow("the current identifier's file wins")
            << QVariantMap {{legacyFile, QVariantMap {{"fontSize", 30}}},
                            {".var/app/" + current + "/config/" + current + ".json",
                             QVariantMap {{"fontSize", 18}}}}
            << QVariantMap {} << QVariantMap {{"fontSize", 18}};
        QTest::newRow("the legacy identifier's own file before its sandbox")
            << QVariantMap {{legacySandbox, QVariantMap {{"triggerMode", 0}}},
                            {legacyFile, QVariantMap {{"triggerMode", 1}}}}
            << QVariantMap {} << QVariantMap {{"triggerMode", 1}};
        // Keys are copied selectively. A stored API key or an unknown key that slipped through
        // would make the store larger than expected, which the size check in preferences()
        // catches.
        QTest::newRow("consent keys are carried, API keys and unknown keys are not")
            << QVariantMap {{legacyFile,
                             QVariantMap {{"privacy.remoteTranslation.v1.engine.4", true},
                                          {"deeplApiKey", "secret"},
                                          {"somethingElse", 1}}}}
            << QVariantMap {} << QVariantMap {{"privacy.remoteTranslation.v1.engine.4", true}};
        // The null in the earlier file must not claim the key; the later file still supplies true.
        // This shows that files are merged key by key and not chosen as a whole.
        QTest::newRow("a null is no value")
            << QVariantMap {{legacyFile, QVariantMap {{"autoCopy", QVariant::fromValue(nullptr)}}},
                            {legacySandbox, QVariantMap {{"autoCopy", true}}}}
            << QVariantMap {} << QVariantMap {{"autoCopy", true}};
    }
    void preferences()
    {
        QFETCH(QVariantMap, files);
        QFETCH(QVariantMap, before);
        QFETCH(QVariantMap, after);
        const TemporaryHome home;
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            writeFile(home.path(it.key()), jsonObject(it.value().toMap()));
        // Kept under store/, apart from the .config and .var folders the rows fill. It is declared
        // after home and so is destroyed first, while its folder still exists.
        UserDefaults store(home.path("store/settings.json"));
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            store.set(it.key(), it.value());

        LocalDataMigration::migratePreferencesIfNeeded(store, current, home.path());

        // The loop below looks only at the expected keys, so the size is what reveals any extra
        // key that was copied.
        QCOMPARE(store.storedKeys().size(), after.size());
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            QCOMPARE(store.object(it.key()), it.value());
    }

    void unreadablePreferenceFilesAreSkippedAndLeftAlone()
    {
        const TemporaryHome home;
        const QString damaged = home.path(".config/" + current + ".json");
        // The damaged file and the FIFO take both places of the current identifier, so the pink
        // value can only arrive if the migration gets past the two of them to the legacy file.
        writeFile(damaged, "{ not json");
        // A FIFO would block a reader for ever.
        const QString fifo = home.path(".var/app/" + current + "/config/" + current + ".json");
        // mkfifo does not create parent folders, so they have to exist first.
        QDir().mkpath(QFileInfo(fifo).absolutePath());
        QCOMPARE(::mkfifo(qPrintable(fifo), 0600), 0);
        writeFile(home.path(".config/" + legacy + ".json"),
                  jsonObject({{"neonBorderColor", "pink"}}));
        UserDefaults store(home.path("store/settings.json"));

        LocalDataMigration::migratePreferencesIfNeeded(store, current, home.path());

        QCOMPARE(store.storedKeys(), QStringList {"neonBorderColor"});
        QFile file(damaged);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Comparing the content shows that the unreadable file was neither repaired nor emptied.
        QCOMPARE(file.readAll(), QByteArray("{ not json"));
    }
};

// Nothing here uses widgets, so a QCoreApplication is enough and the test runs without a display.
QTEST_GUILESS_MAIN(TestLocalDataMigration)
#include "tst_LocalDataMigration.moc"
