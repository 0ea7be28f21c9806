#include "platform/TerminationSignals.h"
#include "settings/SettingsChanges.h"
#include "settings/SettingsFileWatcher.h"
#include "settings/UserDefaults.h"
#include "support/FileMode.h"
#include "support/StdoutCapture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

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

// A store of its own at the given path that changes a setting at each line on its standard
// input and says so, until a termination signal ends it; at the quit it writes its settings,
// as the program does.
int runOwnChanges(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TerminationSignals::quitApplicationOnTermination();
    UserDefaults store(QString::fromLocal8Bit(argv[2]));
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [&store] { store.sync(); });
    int change = 0;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char line[64];
        if (::read(STDIN_FILENO, line, sizeof line) <= 0)
            return input.setEnabled(false);
        store.set(QStringLiteral("fontSize"), ++change);
        std::printf("changed %d\n", change);
        std::fflush(stdout);
    });
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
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
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0644) == 0);
        const QByteArray damaged = R"({"fontSize": 20,)";
        bool keptAside = false;
        const QStringList lines = capturedStdout([&] {
            edit(path, Edit::replaced, damaged);
            keptAside = QTest::qWaitFor([&] { return !setAside(dir).isEmpty(); });
        });
        QVERIFY(keptAside);
        QCOMPARE(setAside(dir).size(), 1);
        QCOMPARE(fileMode(dir.filePath(setAside(dir).constFirst())), 0600);
        QVERIFY(!store.contains(QStringLiteral("fontSize")));
        QVERIFY2(lines.join(QLatin1Char('\n'))
                     .contains(QStringLiteral("could not be read; kept it as ")),
                 qPrintable(lines.join(QLatin1Char('\n'))));
        store.set(QStringLiteral("autoCopy"), true);
        QCOMPARE(readFile(dir.filePath(setAside(dir).constFirst())), damaged);
        UserDefaults reread(path);
        QCOMPARE(reread.storedKeys(), QStringList {QStringLiteral("autoCopy")});
    }

    // Another program that writes the file in two parts leaves a half file between them: that
    // is read again once the file is quiet, not kept aside as damaged.
    void aFileWrittenInPartsIsReadWhole()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.json"));
        writeFile(path, R"({"fontSize": 14, "translationEngine": 5})");
        UserDefaults store(path);
        QCOMPARE(store.integer(QStringLiteral("fontSize")), 14);
        const QByteArray whole = R"({"fontSize": 20, "translationEngine": 5})";
        QTest::qWait(50);
        {
            QFile writer(path);
            QVERIFY(writer.open(QIODevice::WriteOnly | QIODevice::Truncate));
            writer.write(whole.left(14));
            writer.flush();
            QTest::qWait(400);
            writer.write(whole.mid(14));
        }
        QTRY_COMPARE(store.integer(QStringLiteral("fontSize")), 20);
        QCOMPARE(store.integer(QStringLiteral("translationEngine")), 5);
        // Past the time a file that stayed damaged would have been kept aside.
        QTest::qWait(UserDefaults::unreadableQuietMs + 500);
        QVERIFY(setAside(dir).isEmpty());
        QCOMPARE(readFile(path), whole);
    }

    // A FIFO renamed over the file while the store runs is never opened, by the watcher's read
    // or by a write: the store's own changes go on (kept in memory), it says so once, and a
    // termination signal still ends it.
    void aFifoPutInPlaceWhileRunningHoldsNothingUp()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.json"));
        writeFile(path, R"({"fontSize": 14})");
        QProcess changer;
        const auto stop = qScopeGuard([&changer] {
            changer.kill();
            changer.waitForFinished(10000);
        });
        changer.start(QCoreApplication::applicationFilePath(), {"--own-changes", path});
        QVERIFY(changer.waitForReadyRead(10000));
        const QString fifo = dir.filePath(QStringLiteral("fifo"));
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        QVERIFY(::rename(QFile::encodeName(fifo).constData(), QFile::encodeName(path).constData())
                == 0);
        // The watcher reads the changed file within its settling time.
        QTest::qWait(SettingsFileWatcher::settleMs * 3);
        QByteArray output;
        for (int change = 1; change <= 5; ++change) {
            changer.write("change\n");
            while (!output.contains("changed " + QByteArray::number(change) + '\n')) {
                QVERIFY2(changer.waitForReadyRead(5000), "the store no longer answers");
                output += changer.readAll();
            }
        }
        changer.terminate();
        QVERIFY(changer.waitForFinished(10000));
        QCOMPARE(changer.exitStatus(), QProcess::NormalExit);
        output += changer.readAll();
        QCOMPARE(output.count(" is not a regular file; "), 1);
        QVERIFY(output.contains(path.toUtf8()
                                + " is not a regular file; it is left alone and "
                                  "the settings are not saved."));
        struct stat status
        {
        };
        QVERIFY(::lstat(QFile::encodeName(path).constData(), &status) == 0);
        QVERIFY(S_ISFIFO(status.st_mode));
    }
};

int main(int argc, char **argv)
{
    if (argc >= 3 && qstrcmp(argv[1], "--own-changes") == 0)
        return runOwnChanges(argc, argv);
    QCoreApplication app(argc, argv);
    TestSettingsFile test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_SettingsFile.moc"
