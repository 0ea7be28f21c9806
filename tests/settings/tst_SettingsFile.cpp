#include "settings/SettingsChanges.h"
#include "settings/UserDefaults.h"
#include "support/FileMode.h"
#include "support/StdoutCapture.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// How another program changes the file while the store runs.
enum class Edit { inPlace, replaced, deletedThenWritten };

void edit(const QString &path, Edit how, const QByteArray &bytes)
{
    // A change is told by the file's size and time, and file times move in clock ticks of a
    // few milliseconds: an edit of the same size needs a tick of its own.
    QTest::qWait(50);
    switch (how) {
    case Edit::inPlace:
        writeFile(path, bytes);
        break;
    case Edit::replaced: {
        QSaveFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        QVERIFY(file.commit());
        break;
    }
    case Edit::deletedThenWritten:
        QVERIFY(QFile::remove(path));
        QTest::qWait(400);
        writeFile(path, bytes);
        break;
    }
}

QStringList setAside(const QTemporaryDir &dir)
{
    return QDir(dir.path()).entryList({QStringLiteral("*.damaged-*")}, QDir::Files);
}
} // namespace

class TestSettingsFile : public QObject
{
    Q_OBJECT
private slots:
    // The settings are the user's alone; a file made wider before is narrowed by the next
    // write and keeps what it held.
    void fileIsPrivate_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::newRow("new file") << false;
        QTest::newRow("existing wide file") << true;
    }
    void fileIsPrivate()
    {
        QFETCH(bool, existing);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.json"));
        if (existing) {
            writeFile(path, R"({"fontSize": 18})");
            QVERIFY(::chmod(QFile::encodeName(path).constData(), 0644) == 0);
        }
        UserDefaults store(path);
        store.set(QStringLiteral("autoCopy"), true);
        QCOMPARE(fileMode(path), 0600);
        UserDefaults reread(path);
        QVERIFY(reread.boolean(QStringLiteral("autoCopy")));
        QCOMPARE(reread.integer(QStringLiteral("fontSize")), existing ? 18 : 0);
        // A removal writes too.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0664) == 0);
        store.remove(QStringLiteral("autoCopy"));
        QCOMPARE(fileMode(path), 0600);
    }

    // Every key is read again at its next use, so another program's change counts at once,
    // however the program writes the file, and again after the first change.
    void changesOfAnotherProgramAreRead_data()
    {
        QTest::addColumn<Edit>("how");
        QTest::newRow("rewritten in place") << Edit::inPlace;
        QTest::newRow("replaced by a rename") << Edit::replaced;
        QTest::newRow("deleted, then written anew") << Edit::deletedThenWritten;
    }
    void changesOfAnotherProgramAreRead()
    {
        QFETCH(Edit, how);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.json"));
        writeFile(path, R"({"fontSize": 14})");
        UserDefaults store(path);
        QCOMPARE(store.integer(QStringLiteral("fontSize")), 14);
        for (int fontSize : {20, 22}) {
            edit(path, how, QStringLiteral(R"({"fontSize": %1})").arg(fontSize).toUtf8());
            QTRY_COMPARE(store.integer(QStringLiteral("fontSize")), fontSize);
        }
        // A change of the store's own still keeps the other program's.
        store.set(QStringLiteral("autoCopy"), true);
        UserDefaults reread(path);
        QCOMPARE(reread.integer(QStringLiteral("fontSize")), 22);
        QVERIFY(reread.boolean(QStringLiteral("autoCopy")));
        QVERIFY(setAside(dir).isEmpty());
    }

    // Listeners hear which keys changed value, from the store's own writes and from another
    // program's; a write that changes nothing is not told.
    void listenersAreToldWhichKeysChanged()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.json"));
        writeFile(path, R"({"fontSize": 14, "autoCopy": true})");
        UserDefaults store(path);
        QSignalSpy told(&store.changes(), &SettingsChanges::keysChanged);
        const auto lastTold = [&] {
            QStringList keys = told.takeLast().constFirst().toStringList();
            keys.sort();
            return keys;
        };

        store.set(QStringLiteral("triggerMode"), 1);
        QCOMPARE(told.size(), 1);
        QCOMPARE(lastTold(), QStringList {QStringLiteral("triggerMode")});
        store.set(QStringLiteral("triggerMode"), 1);
        store.remove(QStringLiteral("absent"));
        QCOMPARE(told.size(), 0);
        store.remove(QStringLiteral("autoCopy"));
        QCOMPARE(lastTold(), QStringList {QStringLiteral("autoCopy")});

        edit(path, Edit::replaced, R"({"fontSize": 20, "triggerMode": 1, "glassOpacity": 0.5})");
        QTRY_COMPARE(told.size(), 1);
        QCOMPARE(lastTold(),
                 (QStringList {QStringLiteral("fontSize"), QStringLiteral("glassOpacity")}));
    }

    void aFileCreatedAfterLaunchIsRead()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.json"));
        UserDefaults store(path);
        QVERIFY(!store.contains(QStringLiteral("fontSize")));
        writeFile(path, R"({"fontSize": 16})");
        QTRY_COMPARE(store.integer(QStringLiteral("fontSize")), 16);
    }

    // A change that leaves the file unreadable is kept aside as one found at launch: the
    // store goes on empty, and its next write never replaces what the user wrote.
    void anUnreadableChangeIsKeptAside()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.json"));
        writeFile(path, R"({"fontSize": 14})");
        UserDefaults store(path);
        QCOMPARE(store.integer(QStringLiteral("fontSize")), 14);
        const QByteArray damaged = R"({"fontSize": 20,)";
        bool keptAside = false;
        const QStringList lines = capturedStdout([&] {
            edit(path, Edit::replaced, damaged);
            keptAside = QTest::qWaitFor([&] { return !setAside(dir).isEmpty(); });
        });
        QVERIFY(keptAside);
        QCOMPARE(setAside(dir).size(), 1);
        QVERIFY(!store.contains(QStringLiteral("fontSize")));
        QVERIFY2(lines.join(QLatin1Char('\n'))
                     .contains(QStringLiteral("could not be read; kept it as ")),
                 qPrintable(lines.join(QLatin1Char('\n'))));
        store.set(QStringLiteral("autoCopy"), true);
        QCOMPARE(readFile(dir.filePath(setAside(dir).constFirst())), damaged);
        UserDefaults reread(path);
        QCOMPARE(reread.storedKeys(), QStringList {QStringLiteral("autoCopy")});
    }
};

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_SettingsFile.moc"
